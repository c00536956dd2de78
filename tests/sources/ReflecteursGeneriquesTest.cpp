// Generic reflectors: the fitted powers, the circular and parabolic projectors against values
// worked out independently from their tables, clamping and the restricted state, the symmetries
// of the parabolic projector, the tube grid and its table file, the factory and the code tables,
// the descriptor block, and models built from two threads at once.
#include "sources/TContexteApplication.hpp"
#include "sources/TModeleReflecteurMultiParties.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/OutilsModeles.hpp"
#include "sources/TCourbe.hpp"
#include "sources/TFourGenerique.hpp"
#include "sources/TGrilleDeDefilement.hpp"
#include "sources/TReflecteursGeneriques.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <thread>

namespace lvx {
namespace {

constexpr double kPi = std::numbers::pi;

// Expects `f` to raise ErreurLvx whose text contains `texte`.
template <typename F> void attendreErreur(F&& f, const std::string& texte) {
    // Only ErreurLvx is caught here; a call that returns normally is recorded as a failure, and
    // any other exception type leaves the helper and fails the test on its own.
    try {
        f();
        ADD_FAILURE() << "no error, expected: " << texte;
    } catch (const ErreurLvx& e) {
        // Matches a substring, not the whole text, so expected messages can omit prefixes such as
        // the file name and line that the reader adds.
        EXPECT_NE(std::string(e.what()).find(texte), std::string::npos) << e.what();
    }
}

void attendreProche(double obtenu, double attendu, double relatif = 1e-12) {
    // The tolerance scales with |attendu| but never drops below the bare `relatif`, so values
    // under 1 are compared absolutely: for 58.1 and 1e-12 the window is 5.81e-11, and for 0.0039
    // with 1e-10 it is 1e-10.
    EXPECT_NEAR(obtenu, attendu, relatif * std::max(1.0, std::fabs(attendu)));
}

TEST(PuissanceModele, IntegralAndRealExponents) {
    // 0 to the power 0 and any base to the power 0 give 1 exactly.
    EXPECT_EQ(puissanceModele(0, 0), 1.0);
    EXPECT_EQ(puissanceModele(-3, 0), 1.0);
    // A negative base with a whole exponent keeps its sign: (-2)^3 = -8 and (-2)^-2 = 0.25.
    EXPECT_EQ(puissanceModele(-2, 3), -8.0);
    EXPECT_EQ(puissanceModele(-2, -2), 0.25);
    EXPECT_EQ(puissanceModele(0, 0.5), 0.0);
    EXPECT_DOUBLE_EQ(puissanceModele(2, 0.5), std::sqrt(2.0));
    // A large negative exponent is checked against std::pow with a tolerance relative to the
    // result, since the result is large.
    EXPECT_NEAR(puissanceModele(0.97, -200), std::pow(0.97, -200), 1e-12 * std::pow(0.97, -200));
    // 0 to a negative whole power is the infinity of the limit, not a fault.
    EXPECT_EQ(puissanceModele(0, -2), std::numeric_limits<double>::infinity());
    // A negative base with a fractional exponent has no real value and comes back as NaN rather
    // than raising.
    EXPECT_TRUE(std::isnan(puissanceModele(-2, 0.5)));
}

TEST(DomaineDuModele, NanAndInfinitiesLandOnABound) {
    // NaN is pushed onto the upper bound, so a ratio that came out undefined still gives a usable
    // parameter.
    EXPECT_EQ(bornerDansDomaine(std::nan(""), 1, 2), 2.0);
    // A zero denominator gives +infinity from the ratio (1 / 0), which lands on the upper bound 2;
    // -1 / 0 gives -infinity and lands on the lower bound 1.
    EXPECT_EQ(bornerDansDomaine(rapportDescripteurs(1, 0), 1, 2), 2.0);
    EXPECT_EQ(bornerDansDomaine(rapportDescripteurs(-1, 0), 1, 2), 1.0);
    // 0 / 0 stays NaN in the ratio; the clamp above then turns it into the upper bound.
    EXPECT_TRUE(std::isnan(rapportDescripteurs(0, 0)));
    EXPECT_EQ(rapportDescripteurs(3, 2), 1.5);
}

// --- Circular projector ----------------------------------------------------------------------

TEST(ProjecteurCirculaire, PartsAndIntensityAgainstTheFittedLaws) {
    // Depth 70 mm, diameter 200 mm, lamp glass 40 mm, reflectance 0.7: q0 = 1.75, q1 = 0.7,
    // both inside the fit. Parts worked out from the laws by hand.
    TProjecteurCirculaire p(0.07, 0.2, 0.04, 0.7);
    // Both parameters lie within the fit, so the constructor's values are used as they stand: q0 =
    // depth / lamp glass = 0.07 / 0.04 = 1.75, and q1 is the reflectance 0.7.
    EXPECT_FALSE(p.estRestreint());
    attendreProche(p.valeurReelleDuParametre(0), 1.75);
    attendreProche(p.valeurReelleDuParametre(1), 0.7);
    attendreProche(p.valeurPartie(0), 6.020877331758542);
    attendreProche(p.valeurPartie(1), 58.10671494915237);
    // part0 cos(gamma)^part1 times 25/9, whatever C.
    for (const double C : {0.0, 45.0, 270.0}) {
        // At gamma 0, cos^part1 is 1, so the value is part0 times 25/9: 6.0208773 * 25 / 9 =
        // 16.7246593. The same value for every C shows that the law does not depend on the plane.
        attendreProche(p.valeurRendementParSteradian(C, 0), 16.724659254884838);
        // At gamma 30, cos(30 deg)^58.1 is very small, so the relative tolerance is widened to
        // 1e-10.
        attendreProche(p.valeurRendementParSteradian(C, 30), 0.003921637991188553, 1e-10);
    }
    // From gamma 90 onward the cosine is zero or negative and the intensity is exactly 0, not a
    // negative or NaN power.
    EXPECT_EQ(p.valeurRendementParSteradian(0, 90), 0.0);
    EXPECT_EQ(p.valeurRendementParSteradian(120, 135), 0.0);
    EXPECT_EQ(p.codeDeReflecteur(), "Round projectors");
    // The emitting area is the disc of the 0.2 m diameter: pi * 0.1^2.
    EXPECT_DOUBLE_EQ(p.surfaceEmissionMetreCarre(), kPi * 0.01);
    EXPECT_DOUBLE_EQ(p.plusGrandeDimensionMetre(), 0.2);
    // The circular projector's safety coefficient is 25/9, twice the parabolic projector's 25/18.
    EXPECT_DOUBLE_EQ(p.getCoeffMultSecurite(), 25.0 / 9);
}

TEST(ProjecteurCirculaire, FactoryModelIsRestrictedUntilItsDescriptorsAreSet) {
    // The header is matched without regard to case: "ROUND projectors" finds the round model.
    const auto r =
        TReflecteursGeneriques::genereReflecteur(test::contexteFrancais(), "ROUND projectors");
    // A reference dynamic_cast throws std::bad_cast if the factory returned another model, which
    // fails the test.
    auto& p = dynamic_cast<TProjecteurCirculaire&>(*r);
    // No update has run yet.
    EXPECT_EQ(p.valeurReelleDuParametre(0), 0.0);
    // With every factory descriptor at 1, the theoretical ratio is 1 / 1.
    attendreProche(p.valeurTheoriqueDuParametre(0), 1.0);
    // This call runs the update; q0 = 1 falls below the fitted range and q1 = 1 lies above it, so
    // the model is restricted.
    EXPECT_TRUE(p.estRestreint());
    // The clamped values are the fit's bounds, not the theoretical 1 shown above.
    EXPECT_DOUBLE_EQ(p.valeurReelleDuParametre(0), 1.0232558139534884);
    EXPECT_DOUBLE_EQ(p.valeurReelleDuParametre(1), 0.9);
    attendreProche(p.valeurPartie(0), 6.502032105982138);
    attendreProche(p.valeurPartie(1), 65.8069380099922);
    // Inside the fit again; a setter makes the model incoherent, the next query updates it.
    p.fixerDescripteur("profondeurReflecteurMetre", 0.07);
    p.fixerDescripteur("longueurVerreLampeMetre", 0.04);
    p.fixerDescripteur("brillanceReflecteur01", 0.7);
    // The real value still shows the clamped bound from before the three setters.
    EXPECT_DOUBLE_EQ(p.valeurReelleDuParametre(0), 1.0232558139534884);
    // This query runs the update. Depth 0.07 over glass 0.04 gives 1.75 again, inside the fit, so
    // the restriction is lifted.
    EXPECT_FALSE(p.estRestreint());
    attendreProche(p.valeurReelleDuParametre(0), 1.75);
}

TEST(ProjecteurCirculaire, ZeroLampLengthIsClampedNotDivided) {
    // A glass length of 0 makes q0 = 0.07 / 0 = +infinity, which is clamped to the fit's upper
    // bound of about 2.5 instead of faulting.
    TProjecteurCirculaire p(0.07, 0.2, 0.0, 0.7);
    EXPECT_TRUE(p.estRestreint());
    EXPECT_DOUBLE_EQ(p.valeurReelleDuParametre(0), 2.4999999999999996);
    EXPECT_TRUE(std::isfinite(p.valeurRendementParSteradian(0, 0)));
    // Depth and glass both 0 give 0 / 0 = NaN, which the clamp also sends to a bound, so
    // intensities stay finite.
    TProjecteurCirculaire vide(0, 0.2, 0, 0.7);
    EXPECT_TRUE(vide.estRestreint());
    EXPECT_TRUE(std::isfinite(vide.valeurRendementParSteradian(0, 10)));
}

TEST(ProjecteurCirculaire, ErrorsOfIndicesAndCodes) {
    TProjecteurCirculaire p(0.07, 0.2, 0.04, 0.7);
    // Only parameter indices 0 and 1 exist; index 2 raises with the index in the text.
    attendreErreur([&] { p.valeurTheoriqueDuParametre(2); }, "Parametre non pris en charge : 2");
    attendreErreur([&] { p.fixerDescripteur("profondeur", 1); },
                   "Code de descripteur inconnu : profondeur");
    // Descriptor codes are case-sensitive: a leading capital is refused even though
    // "diametreReflecteurMetre" is accepted.
    attendreErreur([&] { p.valeurDescripteur("DiametreReflecteurMetre"); },
                   "Code de descripteur inconnu : DiametreReflecteurMetre");
}

// --- Parabolic projector ---------------------------------------------------------------------

// Length 300 mm, width 250 mm, depth 150 mm, lamp 100 mm, reflectance 0.5: q = (1.2, 2, 3,
// 0.5), every parameter and part inside the fit.
TProjecteurParabolique parabolique() {
    // The ratios are length over width, depth and lamp: 0.3/0.25 = 1.2, 0.3/0.15 = 2, 0.3/0.1 = 3,
    // and the reflectance is 0.5.
    return TProjecteurParabolique(0.3, 0.25, 0.15, 0.1, 0.5);
}

TEST(ProjecteurParabolique, PartsAgainstTheTable) {
    TProjecteurParabolique p = parabolique();
    EXPECT_FALSE(p.estRestreint());
    const struct {
        int partie;
        double valeur;
    } cas[] = {{0, 14.355633692273837},     {1, 0.76484949276051},    {3, 1.691795680473297},
               {7, 75.83134732772801},      {10, 0.6363926794291686}, {12, 0.029595596140295687},
               {13, -0.003337197445929984}, {15, 0.8958618077300141}, {16, 0.8033691671350726},
               {19, 0.9464983581104405},    {21, 2.7234418846712423}, {22, 0.17313242135791387},
               {23, 4.497666501459792}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.partie);
        // Parts are checked at 1e-11 relative, a little looser than the helper's default, since
        // they come from longer fitted sums.
        attendreProche(p.valeurPartie(c.partie), c.valeur, 1e-11);
    }
    // Part 13's lower bound is negative, so the part's negative value above still lies within its
    // range.
    EXPECT_DOUBLE_EQ(p.borneInfPartie(13), -0.0312890625);
    EXPECT_DOUBLE_EQ(p.borneSupPartie(7), 139.77748325892858);
    EXPECT_DOUBLE_EQ(p.borneSupParametreModele(2), 14.0);
    EXPECT_DOUBLE_EQ(p.getCoeffMultSecurite(), 25.0 / 18);
    // The parabolic model's message for a bad index reads differently from the circular one's,
    // with "Indice de parametre".
    attendreErreur([&] { p.valeurTheoriqueDuParametre(4); },
                   "Indice de parametre non pris en charge : 4");
}

TEST(ProjecteurParabolique, ProfilesAgainstTheirFormulas) {
    TProjecteurParabolique p = parabolique();
    // Called only for its side effect: the update fills the profile tables that are read below.
    p.estRestreint();
    const struct {
        int gamma;
        double I0, I90, Cpk, Ipk;
    } cas[] = {
        {0, 0.7262919099966102, 0.7262919099966102, 90, 0.8271367978927263},
        {10, 0.6553569574210228, 0.7625946892619785, 90, 0.8271367978927263},
        {20, 0.563175073730451, 0.7452690025863455, 44.68148918140277, 0.7308394841751746},
        {40, 0.41511124471899186, 0.31035868635795016, 17.75857626642515, 0.5408124394447262},
        {60, 0.09758463521053322, 0.019643306610199994, 8.49724827755879, 0.2801043214823666},
        {90, 0.0, 1.3033051196090835e-08, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.gamma);
        // Profiles hold one entry per whole degree of gamma, 0 to 90, so gamma serves directly as
        // the index.
        const auto k = static_cast<std::size_t>(c.gamma);
        attendreProche(p.profilC0()[k], c.I0, 1e-10);
        attendreProche(p.profilC90()[k], c.I90, 1e-10);
        attendreProche(p.planDuPic()[k], c.Cpk, 1e-10);
        attendreProche(p.profilPic()[k], c.Ipk, 1e-10);
    }
}

TEST(ProjecteurParabolique, SymmetriesAndBlendsOfThePlanes) {
    TProjecteurParabolique p = parabolique();
    const double s = p.getCoeffMultSecurite();
    // The comma operator runs the update before part 0 is read. Part 0 serves as a gamma threshold
    // in degrees (about 14.36 here) that divides the blended planes from the peak-plane path.
    const double p0 = (p.estRestreint(), p.valeurPartie(0));
    for (int g = 0; g <= 90; g += 5) {
        SCOPED_TRACE(g);
        const auto k = static_cast<std::size_t>(g);
        for (const double C : {0.0, 20.0, 45.0, 90.0}) {
            const double I = p.valeurRendementParSteradian(C, g);
            // The intensity is symmetric about the C0 and C90 planes, so C, 180 - C, 180 + C and
            // 360 - C all give the same value.
            EXPECT_DOUBLE_EQ(p.valeurRendementParSteradian(180 - C, g), I);
            EXPECT_DOUBLE_EQ(p.valeurRendementParSteradian(180 + C, g), I);
            EXPECT_DOUBLE_EQ(p.valeurRendementParSteradian(360 - C, g), I);
        }
        // At C = 90 the value is the C90 profile times the safety coefficient, for every gamma.
        EXPECT_DOUBLE_EQ(p.valeurRendementParSteradian(90, g), p.profilC90()[k] * s);
        if (g < 90) {
            // The C0 profile is checked only below gamma 90, because at 90 the C = 0 plane is also
            // the peak plane.
            EXPECT_DOUBLE_EQ(p.valeurRendementParSteradian(0, g), p.profilC0()[k] * s);
        }
        if (g <= p0) {
            // Up to part 0 degrees the planes blend linearly in C. At C = 30 the weight toward C90
            // is 30/90 = 1/3, and 2/3 stays on C0.
            EXPECT_DOUBLE_EQ(p.valeurRendementParSteradian(30, g),
                             (2.0 / 3 * p.profilC0()[k] + 1.0 / 3 * p.profilC90()[k]) * s);
        } else {
            // Through the peak-plane profile at the peak plane, continuously.
            const double Cpic = p.planDuPic()[k];
            // Beyond part 0 the peak-plane profile applies exactly at the peak plane, and values
            // 1e-7 degrees on each side must agree within 1e-6.
            EXPECT_NEAR(p.valeurRendementParSteradian(Cpic, g), p.profilPic()[k] * s, 1e-12);
            EXPECT_NEAR(p.valeurRendementParSteradian(Cpic + 1e-7, g),
                        p.valeurRendementParSteradian(Cpic - 1e-7, g), 1e-6);
        }
    }
    // At gamma 90 the peak plane is C = 0.
    EXPECT_DOUBLE_EQ(p.valeurRendementParSteradian(0, 90), p.profilPic()[90] * s);
    // Gamma is read by its whole degrees.
    EXPECT_EQ(p.valeurRendementParSteradian(35, 10.9), p.valeurRendementParSteradian(35, 10));
}

TEST(ProjecteurParabolique, PeakPlaneAtNinetyBetweenWholeDegreesReadsTheC90Plane) {
    // A gamma just above part 0 whose whole degree lies below it: the peak plane of that degree
    // is C = 90 itself, and C = 90 must read the C90 profile rather than divide 0 by 0.
    TProjecteurParabolique p = parabolique();
    p.estRestreint();
    const double p0 = p.valeurPartie(0);
    // With p0 = 14.3556, g = 14 + (0.3556 + 1) / 2 = 14.678. That lies above p0 while its whole
    // degree, 14, lies below p0.
    const double g = std::floor(p0) + (p0 - std::floor(p0) + 1) / 2; // in (p0, floor(p0) + 1)
    const auto k = static_cast<std::size_t>(std::floor(p0));
    // Without g > p0 the blend path would be taken and the peak-plane case would not be reached.
    ASSERT_GT(g, p0);
    // Degree 14 lies in the blended region, where the recorded peak plane is 90 itself.
    ASSERT_DOUBLE_EQ(p.planDuPic()[k], 90.0);
    // Must equal the C90 profile: the C = 90 plane is read straight from it rather than divided by
    // a zero-width interval.
    EXPECT_DOUBLE_EQ(p.valeurRendementParSteradian(90, g),
                     p.profilC90()[k] * p.getCoeffMultSecurite());
}

TEST(ProjecteurParabolique, OutOfDomainClampsEveryPart) {
    // Everything 1: q = (1, 1, 1, 1), three parameters outside their bounds.
    const auto r =
        TReflecteursGeneriques::genereReflecteur(test::contexteFrancais(), "Parabolic projectors");
    auto& p = dynamic_cast<TProjecteurParabolique&>(*r);
    // Factory values of 1 make every ratio 1 and the reflectance 1. Parameters 1, 2 and 3 fall
    // outside their bounds and are clamped to the values below; parameter 0 stays at 1.
    EXPECT_TRUE(p.estRestreint());
    EXPECT_DOUBLE_EQ(p.valeurReelleDuParametre(0), 1.0);
    EXPECT_DOUBLE_EQ(p.valeurReelleDuParametre(1), 1.1976744186046513);
    EXPECT_DOUBLE_EQ(p.valeurReelleDuParametre(2), 1.776470588235294);
    EXPECT_DOUBLE_EQ(p.valeurReelleDuParametre(3), 0.7);
    // After clamping, every part lies within its own bounds as well, not only the parameters.
    for (int i = 0; i < p.nombreDeParties(); ++i) {
        EXPECT_GE(p.valeurPartie(i), p.borneInfPartie(i));
        EXPECT_LE(p.valeurPartie(i), p.borneSupPartie(i));
    }
    // Even with clamped parameters, every whole degree up to 90 gives a finite intensity in the C
    // = 45 plane.
    for (int g = 0; g <= 90; ++g)
        EXPECT_TRUE(std::isfinite(p.valeurRendementParSteradian(45, g)));
}

TEST(ProjecteurParabolique, SurfaceAndCurve) {
    TProjecteurParabolique p = parabolique();
    // The emitting area is length times width, 0.3 * 0.25.
    EXPECT_DOUBLE_EQ(p.surfaceEmissionMetreCarre(), 0.3 * 0.25);
    EXPECT_DOUBLE_EQ(p.plusGrandeDimensionMetre(), 0.3);
    const auto courbe = p.courbeRelativeEmission();
    // The curve samples 5 C planes, where row i holds C = 90 i (rows 1 and 4 are checked as C 90
    // and C 360), and 91 whole degrees of gamma.
    ASSERT_EQ(courbe->getNc(), 5);
    ASSERT_EQ(courbe->getNg(), 91);
    EXPECT_EQ(courbe->getFluxRef(), 1.0);
    // Curve entries are the model's intensities copied unchanged, compared exactly.
    EXPECT_EQ(courbe->getTabMesure()[1][40], p.valeurRendementParSteradian(90, 40));
    EXPECT_EQ(courbe->getTabMesure()[4][7], p.valeurRendementParSteradian(360, 7));
    const auto surface = p.surfaceEmission(*courbe);
    const auto& rect = dynamic_cast<const TSurfRectangle&>(*surface).getRect();
    // The rectangle is centred on the source: x from -length/2 = -0.15, y up to width/2 = 0.125.
    EXPECT_DOUBLE_EQ(rect.Xr0, -0.15);
    EXPECT_DOUBLE_EQ(rect.Yr1, 0.125);
}

// --- Descriptor block --------------------------------------------------------------------------

TEST(BlocDescripteurs, WriteReadWriteAndFaults) {
    TProjecteurParabolique p = parabolique();
    EcrivainTexte e;
    p.sauverReflecteur(e);
    // The block opens with the descriptor count, 5, and then the first code. "5\r\n" is 3
    // characters and "longeurReflecteurMetre\r\n" is 24, with the code spelled exactly as the
    // model spells it.
    EXPECT_EQ(e.contenu().substr(0, 3 + 24), "5\r\nlongeurReflecteurMetre\r\n");
    // Pairs in any order are accepted.
    const std::string melange =
        "5\r\nbrillanceReflecteur01\r\n 0.5 tail\r\nlongeurReflecteurMetre\r\n"
        "0.3\r\nlargeurReflecteurMetre\r\n0.25\r\n"
        "profondeurReflecteurMetre\r\n0.15\r\n"
        "longueurLumineuseLampeMetre\r\n0.1\r\n";
    const auto r =
        TReflecteursGeneriques::genereReflecteur(test::contexteFrancais(), "parabolic projectors");
    // "Source.DAT" is only the name that error messages quote; the text comes from the string.
    LecteurTexte l("Source.DAT", melange, Encodage::Cp1252);
    // The mixed block has a leading space and trailing text on a value line. Only the number is
    // read, and the rest of the line is ignored.
    r->chargerReflecteur(l);
    EcrivainTexte e2;
    r->sauverReflecteur(e2);
    // The writer uses the model's fixed order whatever the read order was, so the output is
    // identical to the first block.
    EXPECT_EQ(e2.contenu(), e.contenu());
    // The model read from the block gives the same intensity as the one built directly.
    EXPECT_DOUBLE_EQ(r->valeurRendementParSteradian(20, 30), p.valeurRendementParSteradian(20, 30));

    const struct {
        std::string texte;
        std::string attendu;
    } fautes[] = {
        {"4\r\n", "Source.DAT, line 1: expected the number of descriptors (5), found 4"},
        {"5\r\nlongeurReflecteurMetre\r\nabc\r\n", "Source.DAT, line 3"},
        {"5\r\nlongeurReflecteurMetre\r\n", "Source.DAT, line 3"},
        {"5\r\nlongueur\r\n1\r\n", "Source.DAT, line 2: Code de descripteur inconnu : longueur"},
    };
    for (const auto& f : fautes) {
        SCOPED_TRACE(f.texte);
        LecteurTexte lf("Source.DAT", f.texte, Encodage::Cp1252);
        attendreErreur([&] { r->chargerReflecteur(lf); }, f.attendu);
    }
}

// A reflector block read from a room file with a length of zero (an undefined ratio), a negative
// one (the lamp would vanish), a huge one (a surface sampled for hours) or a reflectance outside
// 0 .. 1 is refused at the descriptor's line, for each of the three models.
TEST(BlocDescripteurs, LengthsAndReflectancesOutOfTheirBoundsAreRefusedAtTheirLine) {
    const test::ContexteEssai contexte;
    struct Cas {
        const char* modele;
        const char* code;
        double valeur;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Round projectors", "diametreReflecteurMetre", 65536,
         "expected the reflector's diameter (m) between 0.001 and 20, found 65536"},
        {"Round projectors", "diametreReflecteurMetre", 0,
         "expected the reflector's diameter (m) between 0.001 and 20, found 0"},
        {"Round projectors", "diametreReflecteurMetre", -0.2,
         "expected the reflector's diameter (m) between 0.001 and 20, found -0.2"},
        {"Round projectors", "profondeurReflecteurMetre", 0, "the reflector's depth (m)"},
        {"Round projectors", "longueurVerreLampeMetre", 1e300, "the lamp's glass length (m)"},
        {"Round projectors", "brillanceReflecteur01", 1.5,
         "expected the reflector's reflectance between 0 and 1, found 1.5"},
        {"Parabolic projectors", "longeurReflecteurMetre", -1, "the reflector's length (m)"},
        {"Parabolic projectors", "largeurReflecteurMetre", 0, "the reflector's width (m)"},
        {"Parabolic projectors", "longueurLumineuseLampeMetre", 30,
         "the lamp's luminous length (m)"},
        {"Parabolic projectors", "brillanceReflecteur01", -0.1, "the reflector's reflectance"},
        {"Tube grids", "largeurOptiqueMetre", 0, "the width of one optic (m)"},
        {"Tube grids", "longueurOptiqueMetre", -0.08, "the louvre spacing (m)"},
        {"Tube grids", "largeurLuminaire", 65536, "the luminaire's width (m)"},
        {"Tube grids", "longueurLuminaire", 0, "the luminaire's length (m)"},
        {"Tube grids", "brillantOptique", 2, "the optic's gloss"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.modele) + " " + c.code);
        const auto source =
            TReflecteursGeneriques::genereReflecteur(test::contexteFrancais(), c.modele);
        EcrivainTexte e;
        source->sauverReflecteur(e);
        // The factory's values pass; the faulty value replaces the one of its code.
        const auto bon =
            TReflecteursGeneriques::genereReflecteur(test::contexteFrancais(), c.modele);
        LecteurTexte lb("Source.DAT", e.contenu(), Encodage::Cp1252);
        // The factory's own defaults pass the bounds checks, so a refusal below can only come from
        // the one replaced value.
        bon->chargerReflecteur(lb);
        // The setter itself accepts the out-of-range value; the bounds are checked only when the
        // block is read.
        source->fixerDescripteur(c.code, c.valeur);
        EcrivainTexte f;
        source->sauverReflecteur(f);
        std::int64_t ligne = 0;
        for (std::int32_t i = 0; i < source->nombreDeDescripteurs(); ++i)
            if (source->codeDescripteur(i) == c.code)
                ligne = 2 + 2 * i;
        const auto r = TReflecteursGeneriques::genereReflecteur(test::contexteFrancais(), c.modele);
        LecteurTexte l("Source.DAT", f.contenu(), Encodage::Cp1252);
        attendreErreur([&] { r->chargerReflecteur(l); },
                       "Source.DAT, line " + std::to_string(ligne) + ": ");
        // A fresh reader is needed because the first one was consumed by the failed load; this
        // pass checks the message text apart from the location.
        LecteurTexte l2("Source.DAT", f.contenu(), Encodage::Cp1252);
        attendreErreur([&] { r->chargerReflecteur(l2); }, c.attendu);
    }
}

// --- Factory and code tables -------------------------------------------------------------------

TEST(FabriqueReflecteurs, CodesNamesAndErrors) {
    // The order of the headers fixes their indices: "Furnace" is index 3, the index named in the
    // error below.
    EXPECT_EQ(TReflecteursGeneriques::entetesReflecteursGeneriques(),
              (std::vector<std::string>{"Round projectors", "Parabolic projectors", "Tube grids",
                                        "Furnace"}));
    attendreErreur(
        [] { TReflecteursGeneriques::genereReflecteur(test::contexteFrancais(), "Spot"); },
        "Entete de reflecteur générique inconnu : Spot");
    // Factory lookup ignores case, so "furnace" finds the header but the furnace model is not
    // built here.
    attendreErreur(
        [] { TReflecteursGeneriques::genereReflecteur(test::contexteFrancais(), "furnace"); },
        "Reflecteur générique non pris en charge : Four générique");
    // Each model maps to a fixed type number, 373 to 375 in header order.
    EXPECT_EQ(TReflecteursGeneriques::traduireTypeReflecteur("Round projectors"), 373);
    EXPECT_EQ(TReflecteursGeneriques::traduireTypeReflecteur("Parabolic projectors"), 374);
    EXPECT_EQ(TReflecteursGeneriques::traduireTypeReflecteur("Tube grids"), 375);
    // "Furnace" is a known header, but its index 3 has no type number.
    attendreErreur([] { TReflecteursGeneriques::traduireTypeReflecteur("Furnace"); },
                   "Indice de code de reflecteur non pris en compte : 3");
    // Unlike the factory, this translation is case-sensitive: "tube grids" is not recognised.
    attendreErreur([] { TReflecteursGeneriques::traduireTypeReflecteur("tube grids"); },
                   "Code de reflecteur non reconnu : tube grids");
    const struct {
        const char* reflecteur;
        const char* descripteur;
        int numero;
    } cas[] = {{"Round projectors", "profondeurReflecteurMetre", 400},
               {"Round projectors", "brillanceReflecteur01", 403},
               {"Round projectors", "inconnu", 399},
               {"Parabolic projectors", "longeurReflecteurMetre", 404},
               {"Parabolic projectors", "brillanceReflecteur01", 408},
               {"Tube grids", "largeurOptiqueMetre", 440},
               {"Tube grids", "longueurLuminaire", 444}};
    for (const auto& c : cas)
        EXPECT_EQ(
            TReflecteursGeneriques::traduireDescripteurReflecteur(c.reflecteur, c.descripteur),
            c.numero);
    // Descriptor translation does not cover "Furnace" and raises instead.
    attendreErreur(
        [] { TReflecteursGeneriques::traduireDescripteurReflecteur("Furnace", "formeOuverture"); },
        "Code reflecteur non pris en compte : Furnace");
}

// --- Tube grid ---------------------------------------------------------------------------------

// A table of 3 C nodes (0, 180, 360) and 2 gamma nodes (0, 90); node (i, j) holds
// (i + 10 j, 1, 0.5).
std::string tableEssai(const std::string& nC = "3", const std::string& Cmax = "360") {
    std::string t = "line 1\r\nline 2\r\n\r\nline 4\r\nline 5\r\nline 6\r\n" + nC +
                    "  C nodes\r\n\r\n 2 gamma nodes\r\n\r\n0\r\n" + Cmax +
                    "\r\n\r\n0\r\n90\r\n\r\n";
    // The nodes are written C-major with three lines each (a0, a1, a2). The grid's value is a0 +
    // a1 q0 + a2 q1, as the expected values in the test below show.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            t += std::to_string(i + 10 * j) + "\r\n1\r\n0.5 the rest is ignored\r\n";
    return t;
}

// A root holding what a context reads, with the table the test writes.
class GrilleDeDefilement : public ::testing::Test {
protected:
    // Each test starts from a fresh copy of the context's files, and the table is then overwritten
    // with the test's own text.
    void SetUp() override { test::copierFichiersContexte(dossier.racine()); }
    void ecrireTable(const std::string& texte) const {
        dossier.ecrire("LuminairesGeneriques/GrillesEtTubes.MODEL", texte);
    }
    test::DossierTemporaire dossier;
};

TEST_F(GrilleDeDefilement, LowerNodeWithoutInterpolationAndEdgesBeyond) {
    ecrireTable(tableEssai());
    const test::ContexteEssai contexte(dossier.racine());
    // The grid uses the table that the context loaded, not a separate read of the file.
    TGrilleDeDefilement g(contexte.contexte().tableGrillesEtTubes());
    // Defaults: q0 = 0.14 / 0.08 = 1.75, q1 = 0.75, inside.
    EXPECT_FALSE(g.estRestreint());
    const double k = TGrilleDeDefilement::kCoeffMultSecurite;
    // For example, node (2, 1) gives (2 + 10 + 1.75 + 0.5 * 0.75) * k = 14.125 k.
    const auto attendu = [&](int i, int j) { return (i + 10 * j + 1.75 + 0.5 * 0.75) * k; };
    EXPECT_NEAR(g.valeurRendementParSteradian(0, 0), attendu(0, 0), 1e-12);
    // There is no interpolation: any point below the next node reads the lower node, here (0, 0).
    EXPECT_NEAR(g.valeurRendementParSteradian(179.9, 89.9), attendu(0, 0), 1e-12);
    EXPECT_NEAR(g.valeurRendementParSteradian(180, 45), attendu(1, 0), 1e-12);
    EXPECT_NEAR(g.valeurRendementParSteradian(360, 90), attendu(2, 1), 1e-12);
    // Angles beyond the last node read the last node, and negative ones read the first.
    EXPECT_NEAR(g.valeurRendementParSteradian(400, 120), attendu(2, 1), 1e-12);
    EXPECT_NEAR(g.valeurRendementParSteradian(-10, -5), attendu(0, 0), 1e-12);
    // Out of the fit: clamped and restricted.
    g.fixerDescripteur("brillantOptique", 1.5);
    // A width of 0 and a gloss of 1.5 put both parameters outside the fit, so they are clamped to
    // 0.2523 and 1.0.
    g.fixerDescripteur("largeurOptiqueMetre", 0.0);
    EXPECT_TRUE(g.estRestreint());
    EXPECT_DOUBLE_EQ(g.valeurReelleDuParametre(0), 0.25225225225225223);
    EXPECT_DOUBLE_EQ(g.valeurReelleDuParametre(1), 1.0);
    g.fixerDescripteur("brillantOptique", 0.6);
    g.fixerDescripteur("largeurOptiqueMetre", 0.1);
    EXPECT_FALSE(g.estRestreint());
    // An unknown code is kept, never used.
    g.fixerDescripteur("couleur", 3);
    EXPECT_EQ(g.valeurDescripteur("couleur"), 3.0);
    EXPECT_EQ(g.nombreDeDescripteurs(), 5);
    attendreErreur([&] { g.valeurDescripteur("hauteur"); },
                   "Code de descripteur inconnu : hauteur");
    // The grid has no lower bound for parameter 0 and no upper bound for part 1; asking for them
    // raises.
    attendreErreur([&] { g.borneInfParametreModele(0); },
                   "Pas de valeur inf de parametre pour indice 0");
    attendreErreur([&] { g.borneSupPartie(1); }, "Pas de valeur sup de partie pour indice 1");
    attendreErreur([&] { g.valeurReelleDuParametre(2); },
                   "Grille de defilement : Indice de parametre non pris en charge : 2");
    attendreErreur([&] { g.valeurTheoriqueDuParametre(2); },
                   "Indice de parametre non pris en charge : 2");
    EXPECT_DOUBLE_EQ(g.surfaceEmissionMetreCarre(), 0.36);
    EXPECT_DOUBLE_EQ(g.plusGrandeDimensionMetre(), 0.6);
}

TEST_F(GrilleDeDefilement, FaultyTablesNameTheFileAndLine) {
    const struct {
        std::string texte;
        std::string attendu;
    } cas[] = {
        {tableEssai("1"), "line 7: expected the number of C nodes, at least 2, found 1"},
        {tableEssai("x"), "line 7: expected the number of C nodes"},
        {tableEssai("3", "0"), "line 12: expected the highest C above the lowest (0), found 0"},
        {tableEssai().substr(0, tableEssai().size() - 30),
         "line 32: expected the coefficient a1 of node 3, 2, found the end of the file"},
        {"only one line\r\n", "line 2: expected a line of free text"},
    };
    // The table is read with the context: its faults stop the context.
    const auto contexte = [this] { test::ContexteEssai c(dossier.racine()); };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        ecrireTable(c.texte);
        attendreErreur(contexte, c.attendu);
        // Every fault names the table's file as well as its line.
        attendreErreur(contexte, "GrillesEtTubes.MODEL");
    }
    std::filesystem::remove(dossier.chemin() / "LuminairesGeneriques" / "GrillesEtTubes.MODEL");
    // A missing table also stops the context, and the error names the file.
    attendreErreur(contexte, "GrillesEtTubes.MODEL");
}

TEST(GrilleInstallee, TableLoadsAndGivesAPlausibleLouvre) {
    const TableGrillesEtTubes t = lireTableGrillesEtTubes(
        test::racineInstallee() + "LuminairesGeneriques/GrillesEtTubes.MODEL");
    EXPECT_EQ(t.nC, 25);
    EXPECT_EQ(t.nGamma, 19);
    EXPECT_EQ(t.Cmax, 360.0);
    EXPECT_EQ(t.gammaMax, 90.0);
    // One coefficient set per (C, gamma) node, that is 25 * 19.
    EXPECT_EQ(t.coefficients.size(), 25u * 19u);
    const test::ContexteEssai contexte;
    const auto r = TReflecteursGeneriques::genereReflecteur(test::contexteFrancais(), "Tube grids");
    // Downward intensity largest toward the normal, cut off near the horizontal.
    const double axe = r->valeurRendementParSteradian(0, 0);
    EXPECT_GT(axe, 0.0);
    // Near the horizontal, at gamma 85, the installed table cuts the intensity below 5 % of the
    // axis value.
    EXPECT_LT(r->valeurRendementParSteradian(0, 85), 0.05 * axe);
    EXPECT_GE(r->valeurRendementParSteradian(90, 60), r->valeurRendementParSteradian(0, 60));
    // A grid built on another thread with the context's table gives the same louvre.
    double ailleurs = 0;
    std::thread a([&] {
        // A grid built on another thread from the context's table must give exactly the axis
        // value, compared with EXPECT_EQ.
        ailleurs = TGrilleDeDefilement(contexte.contexte().tableGrillesEtTubes())
                       .valeurRendementParSteradian(0, 0);
    });
    a.join();
    EXPECT_EQ(ailleurs, axe);
}

// --- Two threads build the first models --------------------------------------------------------

TEST(ModelesPartages, TwoThreadsBuildModelsTogether) {
    std::vector<double> a;
    std::vector<double> b;
    const auto construire = [](std::vector<double>& v) {
        // Each pass pushes the circular value and then the parabolic value, so even indices hold
        // circular values and odd ones parabolic values.
        for (int n = 0; n < 20; ++n) {
            TProjecteurCirculaire c(0.07, 0.2, 0.04, 0.7);
            TProjecteurParabolique p(0.3, 0.25, 0.15, 0.1, 0.5);
            v.push_back(c.valeurRendementParSteradian(0, 10));
            v.push_back(p.valeurRendementParSteradian(30, 40));
        }
    };
    std::thread t1(construire, std::ref(a));
    std::thread t2(construire, std::ref(b));
    t1.join();
    t2.join();
    // Both threads must produce bit-identical sequences.
    EXPECT_EQ(a, b);
    // a[1] is the first parabolic value; it must match a model built on this thread.
    EXPECT_EQ(a[1], parabolique().valeurRendementParSteradian(30, 40));
}

} // namespace
} // namespace lvx
