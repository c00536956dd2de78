// Generic furnaces and lamps: the furnace against Planck's law and the irradiance of a black
// disc on its axis, its opening and errors; lamps from the installed table and spectra, glazing,
// their block and faulty files; generic sources through the room's source file and their label.
#include "sources/TFourGenerique.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/TMessageLvx.hpp"
#include "hazard/TDomaine.hpp"
#include "hazard/TSpectre.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TCourbe.hpp"
#include "sources/TGrilleDeDefilement.hpp"
#include "sources/TLampeGenerique.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "sources/TSource.hpp"
#include "sources/TTypeDeSource.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/TextesEssai.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <locale>
#include <numbers>
#include <optional>

namespace lvx {
namespace {

namespace fs = std::filesystem;
constexpr double kPi = std::numbers::pi;

// The error `f` raises, worded in `textes` when given (in English, its what(), otherwise).
template <typename F>
void attendreErreur(F&& f, const std::string& texte, const TTextesApplication* textes = nullptr) {
    try {
        f();
        ADD_FAILURE() << "no error, expected: " << texte;
    } catch (const ErreurLvx& e) {
        const std::string lu = texteException(e, textes);
        EXPECT_NE(lu.find(texte), std::string::npos) << lu;
    }
}

// Spectral radiance of a black body, W m^-2 sr^-1 nm^-1, with the exact radiation constants.
double planckCodata(double lambdaNm, double T) {
    // h, c and k are the exactly defined SI values, so this is the reference the rounded model is
    // measured against.
    constexpr double h = 6.62607015e-34;
    constexpr double c = 299792458.0;
    constexpr double k = 1.380649e-23;
    // Wavelength in metres; the final 1e-9 turns the per-metre density back into per-nanometre.
    const double l = lambdaNm * 1e-9;
    // expm1 keeps precision when hc/(λkT) is small, at long wavelengths and high temperatures,
    // where exp(x) - 1 would lose digits.
    return 2 * h * c * c / std::pow(l, 5) / std::expm1(h * c / (l * k * T)) * 1e-9;
}

// The same with the rounded constants the furnace model uses (c1 = 3.742e-16 W m^2,
// c2 = 0.014385 m K).
double planckModele(double lambdaNm, double T) {
    const double l = lambdaNm * 1e-9;
    // 3.742e-16 is the first radiation constant 2πhc², which gives exitance; dividing by pi turns
    // it into the radiance the furnace spectrum is compared with. The plain exp(...) - 1 mirrors
    // the model's form so the 1e-12 comparisons can hold.
    return 3.742e-16 / std::pow(l, 5) / (std::exp(0.014385 / (l * T)) - 1) * 1e-9 / kPi;
}

// Simpson's rule on a 0.05 nm step of planckModele.
double integralePlanck(double de, double a, double T) {
    // Simpson's rule needs an even number of intervals; every span used here gives one: (3000 -
    // 180) / 0.05 = 56400, (3000 - 380) / 0.05 = 52400 and (3000 - 780) / 0.05 = 44400.
    const int n = static_cast<int>(std::lround((a - de) / 0.05));
    // The step is recomputed from the rounded count so that the last node falls exactly on `a`.
    const double pas = (a - de) / n;
    double s = planckModele(de, T) + planckModele(a, T);
    for (int i = 1; i < n; ++i)
        s += (i % 2 == 1 ? 4 : 2) * planckModele(de + i * pas, T);
    return s * pas / 3;
}

// Form 0 reads only the diameter and form 1 only the width and height (see
// OpeningCurveAndDescriptors); the unused dimensions are passed as 0. The temperature is given in
// degrees Celsius.
ModeleFourGenerique four(int forme, double d, double l, double h, double celsius) {
    ModeleFourGenerique f = TFourGenerique::creer();
    f.reflecteur->fixerDescripteur("formeOuverture", forme);
    f.reflecteur->fixerDescripteur("diametreOuvertureMetre", d);
    f.reflecteur->fixerDescripteur("largeurOuvertureMetre", l);
    f.reflecteur->fixerDescripteur("hauteurOuvertureMetre", h);
    f.reflecteur->fixerDescripteur("temperatureDegree", celsius);
    return f;
}

// The installed tree as data root, with its context installed.
class RacineInstallee : public ::testing::Test {
protected:
    // Registers the generic model factory before each test body runs.
    void SetUp() override { enregistrerModelesGeneriques(); }
    // Resets the factory to an empty one so the registration does not leak into later tests.
    void TearDown() override { definirFabriqueModelesGeneriques({}); }
    // Members are initialised in declaration order, so `racine` is set before `contexteInstalle`
    // is built from it, and both exist before SetUp runs.
    const std::string racine = test::racineInstallee();
    const test::ContexteEssai contexteInstalle{racine};
};

// --- Furnace -----------------------------------------------------------------------------------

TEST(FourGenerique, SpectralIntensityIsPlanckTimesTheOpening) {
    // Disc of diameter 0.5 m: radius 0.25, area A = π·0.0625 ≈ 0.196 m².
    const ModeleFourGenerique f = four(0, 0.5, 0, 0, 1050);
    const double A = kPi * 0.25 * 0.25;
    // 1050 °C is 1323.15 K.
    const double T = 1050 + 273.15;
    const TSpectreLampe& s = f.emetteur->fluxEnergetiqueSpectriqueWattParNm();
    ASSERT_EQ(s.nbLongueursOnde(), 841);
    EXPECT_TRUE(s.estSpectrique());
    for (const double l : {300.0, 550.0, 799.0, 1000.0, 2190.0, 3000.0}) {
        SCOPED_TRACE(l);
        // Each sample equals the opening area times the model radiance to 1e-12, so the spectrum
        // is the model's formula itself rather than an interpolation.
        EXPECT_NEAR(s.valeurEn(l) / (A * planckModele(l, T)), 1.0, 1e-12);
        // The rounded constants stay within a few parts per thousand of the exact law here.
        EXPECT_NEAR(s.valeurEn(l) / (A * planckCodata(l, T)), 1.0, 1e-2);
    }
    // The 2e-3 tolerance, against 1e-12 per sample, checks the total only as an integral of the
    // spectrum over 180 - 3000 nm, not digit for digit against this 0.05 nm Simpson sum.
    EXPECT_NEAR(f.emetteur->fluxEmisWatt() / (A * integralePlanck(180, 3000, T)), 1.0, 2e-3);
}

TEST(FourGenerique, AreaAndTemperatureScaleTheSpectrum) {
    // Rectangles (form 1): 0.2 × 0.3 = 0.06 m² and, below, 0.4 × 0.3 = 0.12 m², so the second
    // opening has exactly twice the area.
    const ModeleFourGenerique petit = four(1, 0, 0.2, 0.3, 900);
    const ModeleFourGenerique grand = four(1, 0, 0.4, 0.3, 900);
    const ModeleFourGenerique chaud = four(1, 0, 0.2, 0.3, 1300);
    const std::vector<double> p = petit.emetteur->fluxEnergetiqueSpectriqueWattParNm().valeurs();
    const std::vector<double> g = grand.emetteur->fluxEnergetiqueSpectriqueWattParNm().valeurs();
    const std::vector<double> c = chaud.emetteur->fluxEnergetiqueSpectriqueWattParNm().valeurs();
    for (std::size_t k = 0; k < p.size(); ++k) {
        // Doubling the width doubles every sample to within DOUBLE_EQ's four ulps.
        EXPECT_DOUBLE_EQ(g[k], 2 * p[k]);
        // The hotter furnace is strictly brighter at every wavelength, except where the cooler
        // one's sample has underflowed to zero.
        EXPECT_TRUE(c[k] > p[k] || (p[k] == 0 && c[k] >= 0)) << k;
    }
    EXPECT_DOUBLE_EQ(grand.emetteur->fluxEmisWatt(), 2 * petit.emetteur->fluxEmisWatt());
    // Absolute zero radiates nothing, without dividing by zero.
    const ModeleFourGenerique froid = four(1, 0, 0.2, 0.3, -273.15);
    EXPECT_EQ(froid.emetteur->fluxEmisWatt(), 0.0);
}

TEST(FourGenerique, OpeningCurveAndDescriptors) {
    ModeleFourGenerique f = TFourGenerique::creer();
    // Both halves returned by creer are the same object seen through its two interfaces.
    EXPECT_EQ(f.reflecteur.get(), dynamic_cast<IReflecteur*>(f.emetteur.get()));
    IReflecteur& r = *f.reflecteur;
    EXPECT_EQ(r.codeDeReflecteur(), "Furnace");
    // A new furnace has five descriptors, all at zero.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.valeurDescripteur(r.codeDescripteur(i)), 0.0);
    // The yield on the axis (gamma 0) is 1 whatever the C angle.
    EXPECT_DOUBLE_EQ(r.valeurRendementParSteradian(123, 0), 1.0);
    // At gamma 60 the yield is cos 60° = 0.5, a Lambertian opening.
    EXPECT_NEAR(r.valeurRendementParSteradian(40, 60), 0.5, 1e-15);
    const auto courbe = r.courbeRelativeEmission();
    EXPECT_TRUE(courbe->getIcosGamma());
    EXPECT_EQ(courbe->getFluxRef(), 1.0);

    r.fixerDescripteur("formeOuverture", 1.7);
    // The form is truncated toward zero: 1.7 gives 1 here and -0.5 below gives 0 (the disc).
    EXPECT_EQ(r.valeurDescripteur("formeOuverture"), 1.0);
    r.fixerDescripteur("largeurOuvertureMetre", 0.4);
    r.fixerDescripteur("hauteurOuvertureMetre", 0.3);
    // 0.4 × 0.3 = 0.12 m²; the largest dimension is the width 0.4, not the 0.5 diagonal.
    EXPECT_DOUBLE_EQ(r.surfaceEmissionMetreCarre(), 0.12);
    EXPECT_DOUBLE_EQ(r.plusGrandeDimensionMetre(), 0.4);
    const auto rect = r.surfaceEmission(*courbe);
    // The rectangle is centred on the source: Yr0 = -0.3 / 2 = -0.15.
    EXPECT_DOUBLE_EQ(dynamic_cast<const TSurfRectangle&>(*rect).getRect().Yr0, -0.15);
    r.fixerDescripteur("formeOuverture", -0.5);
    r.fixerDescripteur("diametreOuvertureMetre", 0.6);
    // Disc of diameter 0.6: π·0.3² = π·0.09.
    EXPECT_DOUBLE_EQ(r.surfaceEmissionMetreCarre(), kPi * 0.09);
    EXPECT_DOUBLE_EQ(r.plusGrandeDimensionMetre(), 0.6);
    const auto disque = r.surfaceEmission(*courbe);
    EXPECT_DOUBLE_EQ(dynamic_cast<const TSurfCercle&>(*disque).getCercle().rayon, 0.3);

    r.fixerDescripteur("formeOuverture", 2);
    // Form 2 is accepted when set and refused only when used; the three queries word the message
    // differently, and the test pins each wording.
    attendreErreur([&] { r.surfaceEmission(*courbe); }, "Forme ouverture inconnue : 2");
    attendreErreur([&] { r.plusGrandeDimensionMetre(); }, "Forme ouverture inconnue : 2");
    attendreErreur([&] { r.surfaceEmissionMetreCarre(); }, "forme d ouverture inconnue : 2");
    // Descriptor codes are case-sensitive: "TemperatureDegree" is not "temperatureDegree".
    attendreErreur([&] { r.fixerDescripteur("TemperatureDegree", 1); },
                   "Code de descripteur inconnu : TemperatureDegree");
    // The furnace has no parameters and no parts, so every index is refused.
    attendreErreur([&] { r.valeurReelleDuParametre(0); },
                   "Pas de valeur reelle de parametre pour indice 0");
    attendreErreur([&] { r.valeurTheoriqueDuParametre(1); },
                   "Pas de valeur theorique de parametre pour indice 1");
    attendreErreur([&] { r.borneInfPartie(0); }, "Pas de valeur inf de partie pour indice 0");
    EXPECT_FALSE(r.estRestreint());
    EXPECT_EQ(r.nombreDeParametres() + r.nombreDeParties(), 0);

    // Block: five descriptors; the emitter writes nothing.
    r.fixerDescripteur("formeOuverture", 0);
    EcrivainTexte e;
    // Reflector block then emitter block, in the order a source writes them; the emitter adds no
    // bytes.
    r.sauverReflecteur(e);
    f.emetteur->sauverEmetteurPrimaire(e);
    ModeleFourGenerique g = TFourGenerique::creer();
    // The reader's name, "Source.DAT", is the prefix of every error it raises.
    LecteurTexte l("Source.DAT", e.contenu(), Encodage::Cp1252);
    g.reflecteur->chargerReflecteur(l);
    // Reading consumes the block exactly, leaving nothing unread.
    EXPECT_TRUE(l.finFichier());
    EcrivainTexte e2;
    g.reflecteur->sauverReflecteur(e2);
    // Saving what was read gives the same bytes, so the five descriptors survive a round trip
    // unchanged.
    EXPECT_EQ(e2.contenu(), e.contenu());
}

// A furnace block read from a room file: a form outside its codes, an opening of hundreds of
// metres (its surface would be sampled for hours), no opening at all, or a temperature below
// absolute zero is refused at the descriptor's line.
TEST(FourGenerique, FaultyBlocksAreRefusedAtTheirLine) {
    struct Cas {
        const char* nom;
        double forme, diametre, temperature;
        const char* attendu;
    };
    const Cas cas[] = {
        {"form", 3, 0.5, 1000, "line 2: expected the opening's form (0 or 1), found 3"},
        {"huge", 0, 32767, 1000,
         "line 4: expected the opening's diameter (m) between 0 and 20, found 32767"},
        {"none", 0, 0, 1000, "line 1: expected an opening of some size (m), found 0"},
        {"cold", 0, 0.5, -300, "line 10: expected the furnace's temperature (°C) between"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ModeleFourGenerique f = TFourGenerique::creer();
        // Width and height stay at 0, so with form 0 only the diameter sizes the opening.
        f.reflecteur->fixerDescripteur("formeOuverture", c.forme);
        f.reflecteur->fixerDescripteur("diametreOuvertureMetre", c.diametre);
        f.reflecteur->fixerDescripteur("temperatureDegree", c.temperature);
        EcrivainTexte e;
        // Saving accepts the faulty values without raising; only reading checks them.
        f.reflecteur->sauverReflecteur(e);
        LecteurTexte l("Source.DAT", e.contenu(), Encodage::Cp1252);
        // A fresh furnace reads the block, so nothing of `f` survives into the check.
        attendreErreur([&] { TFourGenerique::creer().reflecteur->chargerReflecteur(l); },
                       std::string("Source.DAT, ") + c.attendu);
    }
}

TEST_F(RacineInstallee, BlackDiscOnItsAxisGivesPiLRSquaredOverRSquaredPlusHSquared) {
    const double R = 0.25;
    const double T = 1050 + 273.15;
    // A disc of radius R = 0.25 m at 1050 °C, the same furnace as in
    // SpectralIntensityIsPlanckTimesTheOpening.
    const ModeleFourGenerique f = four(0, 2 * R, 0, 0, 1050);
    // The type is built from the installed context with both halves of the same furnace model.
    TTypeDeSource type(lvx::contexteInstalle(), f.reflecteur, f.emetteur);
    // The radiance of the type is the black body's, M / pi.
    const RcRayonnement rr = type.getSRayonnement();
    for (const std::size_t i : {200u, 621u, 841u})
        EXPECT_NEAR(rr.S_Spect_Lum.Valeur[i] / planckModele(rr.S_Spect_Lum.Lambda[i], T), 1.0,
                    1e-12);
    // Band radiances of the skin (380 - 3000 nm) and infrared (780 - 3000 nm) domains.
    const double LirPeau = integralePlanck(380, 3000, T);
    const double Lir = integralePlanck(780, 3000, T);
    TAngleAdmission angle;
    angle.initAvecTotaliteDeLaSource();
    for (const double h : {0.5, 1.0, 2.0, 7.5}) {
        SCOPED_TRACE(h);
        // The observer sits on the disc's axis at height h, looking down (0, 0, -1) at the centre
        // of the disc at the origin, and admits the whole source.
        const DomainesSource ecl = type.FacteurConfigEtSurfDansAngAdmissionSurReference(
                                           true, false, TVecteur(0, 0, -1), TPoint3DLvx(0, 0, h),
                                           TPoint3DLvx(0, 0, 0), angle)
                                       .facteurConfig;
        // π times the on-axis view factor of a disc: for h = 0.5, π·0.0625 / (0.0625 + 0.25) =
        // 0.2π ≈ 0.628; it falls toward πR²/h² as h grows.
        const double F = kPi * R * R / (R * R + h * h);
        // The band factor of the type times the configuration factor must give the band radiance
        // times F, to 5e-3.
        EXPECT_NEAR(type.eclairement().FIrPeau * ecl.IrPeau / (F * LirPeau), 1.0, 5e-3);
        EXPECT_NEAR(type.eclairement().FIr * ecl.Ir / (F * Lir), 1.0, 5e-3);
    }
}

// --- Lamps -------------------------------------------------------------------------------------

TEST_F(RacineInstallee, LampTableQueries) {
    const std::vector<std::string> categories =
        TLampeGenerique::categoriesLampesDisponibles(lvx::contexteInstalle());
    // The installed table lists 23 categories, in the order of its rows.
    ASSERT_EQ(categories.size(), 23u);
    EXPECT_EQ(categories[0], "Incandescente claire");
    // categories[4] is the fifth row.
    EXPECT_EQ(TLampeGenerique::codeLampeCorrespondant(lvx::contexteInstalle(), categories[4]),
              "LG05");
    EXPECT_EQ(TLampeGenerique::categorieLampeCorrespondante(lvx::contexteInstalle(), "LG12"),
              "Sodium haute pression");
    EXPECT_EQ(TLampeGenerique::indiceTraductionLampe(lvx::contexteInstalle(), "LG01"), 412);
    EXPECT_EQ(TLampeGenerique::indiceTraductionLampe(lvx::contexteInstalle(), "LG23"), 447);
    // An unknown code raises ErreurLvx instead of returning an empty category.
    attendreErreur(
        [] { TLampeGenerique::categorieLampeCorrespondante(lvx::contexteInstalle(), "LG99"); },
        "Code de lampe inconnu : LG99");
    // The power below which the flux law turns negative.
    EXPECT_EQ(TLampeGenerique::puissanceElectriqueConsommeeMinimum(lvx::contexteInstalle(), "LG01"),
              0.0);
    // For LG05 the zero of the flux law is 0.8 / 0.31 ≈ 2.58 W; LG01's minimum is 0.
    EXPECT_DOUBLE_EQ(
        TLampeGenerique::puissanceElectriqueConsommeeMinimum(lvx::contexteInstalle(), "LG05"),
        0.8 / 0.31);
    // At 2 W, below that minimum, a law 0.31·P - 0.8 would give -0.18 W; the lamp is still built.
    const auto faible = TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), 2, "LG05",
                                                               TypeVitrageProtection::PasDeVitrage);
    EXPECT_LT(faible->fluxEmisWatt(), 0.0);
    // The spectrum follows the flux sign: it is scaled, not clamped at zero.
    EXPECT_LT(faible->fluxEnergetiqueSpectriqueWattParNm().integrale(), 0.0);
    // Runs the table's own checks on the installed data; the test only needs it not to raise.
    TLampeGenerique::testerLampesGeneriques(lvx::contexteInstalle());
}

TEST_F(RacineInstallee, LampSpectrumCarriesItsFluxThroughTheGlazing) {
    const auto nu = TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), 400, "LG09",
                                                           TypeVitrageProtection::PasDeVitrage);
    // A linear flux law: 400 × 0.38 - 4 = 148 W for LG09 with no glazing.
    EXPECT_DOUBLE_EQ(nu->fluxEmisWatt(), 400 * 0.38 - 4);
    const TSpectreLampe& s = nu->fluxEnergetiqueSpectriqueWattParNm();
    ASSERT_EQ(s.nbLongueursOnde(), 841);
    // The spectrum is normalised so that its integral carries the lamp's flux, to 1e-9.
    EXPECT_NEAR(s.integrale() / nu->fluxEmisWatt(), 1.0, 1e-9);
    for (const auto vitrage :
         {TypeVitrageProtection::Polycarbonate, TypeVitrageProtection::VerreMineral}) {
        const auto l =
            TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), 400, "LG09", vitrage);
        EXPECT_EQ(l->vitrageProtection(), vitrage);
        const TSpectreLampe& v = l->fluxEnergetiqueSpectriqueWattParNm();
        // Glazing only takes flux away.
        EXPECT_LT(v.integrale(), s.integrale());
        // The visible passes; a germicide lamp's 254 nm line is stopped.
        EXPECT_GT(v.valeurEn(546), 0.7 * s.valeurEn(546));
        const auto uvc =
            TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), 30, "LG21", vitrage);
        const auto uvcNu = TLampeGenerique::genererLampeGenerique(
            lvx::contexteInstalle(), 30, "LG21", TypeVitrageProtection::PasDeVitrage);
        EXPECT_GT(uvcNu->fluxEnergetiqueSpectriqueWattParNm().valeurEn(254), 0.0);
        // Both glazings cut 254 nm by more than a factor of a million.
        EXPECT_LT(uvc->fluxEnergetiqueSpectriqueWattParNm().valeurEn(254),
                  1e-6 * uvcNu->fluxEnergetiqueSpectriqueWattParNm().valeurEn(254));
        // No sample rises above the bare lamp's, with a 1e-12 relative margin for rounding.
        for (std::size_t k = 0; k < 841; ++k)
            EXPECT_LE(v.valeurs()[k], s.valeurs()[k] * (1 + 1e-12));
    }
    // Polycarbonate transmission starts at 200 nm: nothing below.
    const auto pc = TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), 400, "LG09",
                                                           TypeVitrageProtection::Polycarbonate);
    // The polycarbonate transmission table starts at 200 nm, and below its first wavelength the
    // spectrum is exactly zero.
    EXPECT_EQ(pc->fluxEnergetiqueSpectriqueWattParNm().valeurEn(190), 0.0);
}

TEST_F(RacineInstallee, LampBlockRoundTripWhateverTheLocale) {
    struct Virgule : std::numpunct<char> {
        // A numpunct facet whose decimal point is a comma.
        char do_decimal_point() const override { return ','; }
    };
    // locale::global returns the previous global locale, kept for restoring; the locale owns and
    // deletes the facet passed with new.
    const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new Virgule));
    const auto l = TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), 250.5, "LG01",
                                                          TypeVitrageProtection::VerreMineral);
    EcrivainTexte e;
    l->sauverEmetteurPrimaire(e);
    // Code, power and glazing index, one per CRLF line; the power keeps its decimal point despite
    // the comma locale, and mineral glass is written as 2.
    EXPECT_EQ(e.contenu(), "LG01\r\n250.5\r\n2\r\n");
    LecteurTexte lecteur("Source.DAT", e.contenu(), Encodage::Cp1252);
    // Reading also runs under the comma locale.
    const auto lu = TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), lecteur);
    // Restored before the checks so later tests run under the previous locale.
    std::locale::global(avant);
    // Exact equality holds because 250.5 is representable in binary.
    EXPECT_EQ(lu->puissanceElectriqueConsommee(), 250.5);
    EXPECT_EQ(lu->categorieLampe(), l->categorieLampe());
    EXPECT_EQ(lu->vitrageProtection(), TypeVitrageProtection::VerreMineral);
    EXPECT_EQ(lu->fluxEnergetiqueSpectriqueWattParNm().valeurs(),
              l->fluxEnergetiqueSpectriqueWattParNm().valeurs());

    // Six faulty blocks: an unknown code, a decimal comma, a glazing index of 3, a missing third
    // line, and two checks of the wording in other languages.
    const struct {
        std::string texte;
        std::string attendu;
        IndiceLangue langue = 1; // English, or 0 French, 2 Spanish
    } fautes[] = {
        {"LG99\r\n100\r\n0\r\n", "Source.DAT, line 1: Code de lampe inconnu : LG99"},
        {"LG01\r\n100,5\r\n0\r\n", "Source.DAT, line 2"},
        {"LG01\r\n100\r\n3\r\n", "Source.DAT, line 3: expected the glazing (0, 1 or 2), found 3"},
        {"LG01\r\n100\r\n", "Source.DAT, line 3"},
        {"LG01\r\n100\r\n3\r\n",
         "Source.DAT, ligne 3 : attendu : le vitrage de protection (0, 1 ou 2), trouvé : 3", 0},
        {"LG01\r\n100,5\r\n0\r\n", "la potencia eléctrica de la lámpara (W)", 2},
    };
    for (const auto& f : fautes) {
        SCOPED_TRACE(f.texte);
        // Selects the language of the error texts that attendreErreur reads the messages through.
        const test::ErreursEnLangue langue(f.langue);
        LecteurTexte lf("Source.DAT", f.texte, Encodage::Cp1252);
        attendreErreur([&] { TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), lf); },
                       f.attendu, &langue.textes());
    }
}

// A copy of the installed lamp data in a temporary root whose files the test spoils.
class DonneesLampesEssai : public RacineInstallee {
protected:
    // The base SetUp runs first, so the factory is registered and the installed context exists
    // before the copy.
    void SetUp() override {
        RacineInstallee::SetUp();
        for (const char* d :
             {"LampesGeneriques", "VitragesProtection", "ListeSources", "Filtres", "Nouveautes"})
            fs::copy(fs::path(racine) / d, dossier.chemin() / d);
        test::copierFichiersContexte(dossier.racine());
        // Built only after the files are copied, so it reads the copies.
        contexteDossier.emplace(dossier.racine());
    }
    // Declared before `contexteDossier`, so it is destroyed after it: members go in reverse order.
    test::DossierTemporaire dossier;
    // Ends before the installed tree's context, which it replaced.
    std::optional<test::ContexteEssai> contexteDossier;
};

TEST_F(DonneesLampesEssai, FaultySpectrumAndGlazingFilesNameTheFileAndLine) {
    // Each call reads the lamp's spectrum file and the polycarbonate file again, which is why a
    // file spoiled after the context was built still makes it fail.
    const auto lampe = [] {
        TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), 100, "LG01",
                                               TypeVitrageProtection::Polycarbonate);
    };
    const struct {
        const char* fichier;
        std::string texte;
        std::string attendu;
    } cas[] = {
        {"LampesGeneriques/LG01.lmp", "0.82\r\n3\r\n", "LG01.lmp, line 1"},
        {"LampesGeneriques/LG01.lmp", "0.82 0\r\n1\r\n500 1\r\n",
         "LG01.lmp, line 2: expected the number of samples, at least 2, found 1"},
        {"LampesGeneriques/LG01.lmp", "0.82 0\r\n3\r\n500 1\r\n501 x\r\n502 1\r\n",
         "LG01.lmp, line 4"},
        {"LampesGeneriques/LG01.lmp", "0.82 0\r\n3\r\n500 1\r\n501 1\r\n501 1\r\n",
         "LG01.lmp, line 5: expected a wavelength above 501 nm, found 501"},
        {"LampesGeneriques/LG01.lmp", "0.82 0\r\n3\r\n500 1\r\n501 1\r\n",
         "LG01.lmp, line 5: expected a wavelength (nm) and a relative spectral value, found the "
         "end of the file"},
        {"VitragesProtection/T_PC4mm_200_3000.txt", "2\r\n200 1\r\n300 Nan\r\n",
         "T_PC4mm_200_3000.txt, line 3"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        // The good bytes are kept and written back after each case, so every case starts from
        // valid data.
        const std::string sain = test::lireOctets(dossier.chemin() / c.fichier);
        dossier.ecrire(c.fichier, c.texte);
        attendreErreur(lampe, c.attendu);
        dossier.ecrire(c.fichier, sain);
    }
    // With every file restored the lamp builds again.
    lampe();
    // A missing glazing file is reported by its file name.
    fs::remove(dossier.chemin() / "VitragesProtection" / "T_PC4mm_200_3000.txt");
    attendreErreur(lampe, "T_PC4mm_200_3000.txt");
}

TEST_F(DonneesLampesEssai, CategoryIdentifiesTheLampAndTableValuesMustParse) {
    const fs::path table =
        dossier.chemin() / "LampesGeneriques" / "Repertoire_lampes_generiques.txt";
    const std::string sain = test::lireOctets(table);
    // Appends a row that repeats the first category, "Incandescente claire", under the new code
    // LG24.
    dossier.ecrire("LampesGeneriques/Repertoire_lampes_generiques.txt",
                   sain + "Incandescente claire#LG24#0.5#0#412#1\r\n");
    // A context read from the changed table; it stays in effect for the rest of the test.
    const test::ContexteEssai relu(dossier.racine());
    const auto a = TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), 100, "LG01",
                                                          TypeVitrageProtection::PasDeVitrage);
    const auto b = TLampeGenerique::genererLampeGenerique(lvx::contexteInstalle(), 100, "LG24",
                                                          TypeVitrageProtection::PasDeVitrage);
    // The category identifies the lamp: LG24 resolves to the first row with that category, LG01.
    EXPECT_EQ(b->codeTovelLampe(), "LG01");
    // The same spectrum at 100 W, so the appended row's own numbers do not reach the spectrum.
    EXPECT_EQ(b->fluxEnergetiqueSpectriqueWattParNm().valeurs(),
              a->fluxEnergetiqueSpectriqueWattParNm().valeurs());

    std::string faute = sain;
    // Only the first "#0.82#" is changed; 6 is the length of the replaced text.
    faute.replace(faute.find("#0.82#"), 6, "#0,82#");
    dossier.ecrire("LampesGeneriques/Repertoire_lampes_generiques.txt", faute);
    // The table is parsed when a context is built, and a decimal comma is refused at its line.
    attendreErreur([&] { test::ContexteEssai{dossier.racine()}; },
                   "Repertoire_lampes_generiques.txt, line 2");
}

// --- Generic sources and the room's source file -----------------------------------------------

std::unique_ptr<TSource> lampeEtReflecteur(const std::string& reflecteur,
                                           const std::vector<std::string>& codes,
                                           const std::vector<double>& valeurs, double puissance,
                                           const std::string& lampe,
                                           TypeVitrageProtection vitrage) {
    auto s = std::make_unique<TSource>(lvx::contexteInstalle());
    // The genre is set first, then the generic reflector, lamp and glazing data.
    s->initGenreSource(kGenreLampeEtReflecteurGeneriques);
    s->majSourceGenerique(lvx::contexteInstalle(), reflecteur, codes, valeurs, puissance, lampe,
                          vitrage);
    // Every lamp source sits at (1.5, 2.25, 3) with inclination (180, 0, 0).
    s->positionne(TPoint3DLvx(1.5, 2.25, 3));
    s->initInclinaison(180, 0, 0);
    return s;
}

// Five sources in a base-1 list: 1 parabolic, 2 round projector, 3 tube grid, 4 and 5 the furnaces
// of form 0 and 1.
ListeBase1<std::unique_ptr<TSource>> sourcesGeneriques() {
    ListeBase1<std::unique_ptr<TSource>> l;
    l.ajouter(lampeEtReflecteur(
        "Parabolic projectors",
        {"longeurReflecteurMetre", "largeurReflecteurMetre", "profondeurReflecteurMetre",
         "longueurLumineuseLampeMetre", "brillanceReflecteur01"},
        {0.3, 0.25, 0.15, 0.1, 0.5}, 400, "LG10", TypeVitrageProtection::Polycarbonate));
    l.ajouter(lampeEtReflecteur("Round projectors",
                                {"profondeurReflecteurMetre", "diametreReflecteurMetre",
                                 "longueurVerreLampeMetre", "brillanceReflecteur01"},
                                {0.07, 0.2, 0.04, 0.7}, 250.5, "LG01",
                                TypeVitrageProtection::VerreMineral));
    // The tube grid sets only one of its descriptors; the others keep their defaults, as checked
    // after the reload.
    l.ajouter(lampeEtReflecteur("Tube grids", {"largeurLuminaire"}, {1.2}, 58, "LG06",
                                TypeVitrageProtection::PasDeVitrage));
    for (const int forme : {0, 1}) {
        auto f = std::make_unique<TSource>(lvx::contexteInstalle());
        f->initGenreSource(kGenreFourGenerique);
        // The same opening and 1200 °C for both forms; each form reads only its own dimensions.
        f->majFourGenerique(lvx::contexteInstalle(), forme, 0.5, 0.4, 0.3, 1200);
        f->positionne(TPoint3DLvx(4, 0.5, 1));
        l.ajouter(std::move(f));
    }
    return l;
}

TEST_F(RacineInstallee, GenericSourcesThroughTheRoomFile) {
    test::DossierTemporaire dossier;
    const ListeBase1<std::unique_ptr<TSource>> sources = sourcesGeneriques();
    const std::string chemin = dossier.racine() + "Source.DAT";
    sauvegardeFichierSources(chemin, sources);
    const ListeBase1<std::unique_ptr<TSource>> lues =
        chargeFichierSources(contexteInstalle.contexte(), chemin);
    ASSERT_EQ(lues.nombre(), sources.nombre());
    // ListeBase1 is indexed from 1 to nombre().
    for (std::size_t i = 1; i <= sources.nombre(); ++i) {
        SCOPED_TRACE(i);
        const TSource& a = *sources[i];
        const TSource& b = *lues[i];
        EXPECT_EQ(b.getNumGenreSource(), a.getNumGenreSource());
        EXPECT_EQ(b.getReflecteurGenerique()->codeDeReflecteur(),
                  a.getReflecteurGenerique()->codeDeReflecteur());
        EXPECT_EQ(b.getSRayonnement(), a.getSRayonnement());
        // Compares each domain's value through its pointer to member, for every domain TDomaine
        // lists.
        for (const auto v : TDomaine::kValeurs)
            EXPECT_EQ(b.getEclairement().*v, a.getEclairement().*v);
        const TCourbe& ca = a.getTypeSource().getCourbe();
        const TCourbe& cb = b.getTypeSource().getCourbe();
        EXPECT_EQ(cb.getTabMesure(), ca.getTabMesure());
        EXPECT_EQ(cb.getIcosGamma(), ca.getIcosGamma());
        const RcRectg& ra = a.getTypeSource().getRectangleEnglobantSource();
        const RcRectg& rb = b.getTypeSource().getRectangleEnglobantSource();
        EXPECT_EQ(rb.Xr0, ra.Xr0);
        EXPECT_EQ(rb.Yr1, ra.Yr1);
        EXPECT_EQ(b.getTypeSource().getPlusGrandeDimension(),
                  a.getTypeSource().getPlusGrandeDimension());
        EXPECT_EQ(b.getTypeSource().diametreDeLaSourceSiCirculaire(),
                  a.getTypeSource().diametreDeLaSourceSiCirculaire());
    }
    // The tube grid kept its other descriptors at their defaults.
    EXPECT_EQ(lues[3]->getReflecteurGenerique()->valeurDescripteur("longueurLuminaire"), 0.6);
    EXPECT_EQ(lues[3]->getReflecteurGenerique()->valeurDescripteur("largeurLuminaire"), 1.2);
    // Written again, byte for byte.
    sauvegardeFichierSources(dossier.racine() + "Source2.DAT", lues);
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "Source2.DAT"),
              test::lireOctets(dossier.chemin() / "Source.DAT"));
    // The lamp block of the circular projector's source.
    EXPECT_NE(test::lireOctets(dossier.chemin() / "Source.DAT")
                  .find("Round projectors\r\n4\r\nprofondeurReflecteurMetre\r\n"
                        " 7.00000000000000E-0002\r\n"),
              std::string::npos);
    // The same lamp block as the one written by LampBlockRoundTripWhateverTheLocale.
    EXPECT_NE(test::lireOctets(dossier.chemin() / "Source.DAT").find("LG01\r\n250.5\r\n2\r\n"),
              std::string::npos);

    // Faulty generic blocks stop the reading at their line.
    const std::string sain = test::lireOctets(dossier.chemin() / "Source.DAT");
    // Each fault replaces text that must occur in the saved file: a descriptor count, the
    // reflector header, and the parabolic lamp's glazing index (polycarbonate, 1).
    const struct {
        std::string de, vers, attendu;
    } fautes[] = {
        {"Parabolic projectors\r\n5\r\n", "Parabolic projectors\r\n4\r\n",
         "Faute.DAT, line 4: expected the number of descriptors (5), found 4"},
        {"Parabolic projectors", "Spot projectors",
         "Faute.DAT, line 3: Entete de reflecteur générique inconnu : Spot projectors"},
        {"LG10\r\n400\r\n1", "LG10\r\n400\r\n7",
         "Faute.DAT, line 17: expected the glazing (0, 1 or 2), found 7"},
    };
    for (const auto& f : fautes) {
        SCOPED_TRACE(f.attendu);
        std::string texte = sain;
        // Only the first occurrence is replaced.
        texte.replace(texte.find(f.de), f.de.size(), f.vers);
        dossier.ecrire("Faute.DAT", texte);
        attendreErreur(
            [&] {
                chargeFichierSources(contexteInstalle.contexte(), dossier.racine() + "Faute.DAT");
            },
            f.attendu);
    }
}

TEST_F(RacineInstallee, ProjectorAndLampMakeASourceTypeOfTheirIntensity) {
    const auto sources = sourcesGeneriques();
    // Index 2 of the base-1 list.
    const TSource& s = *sources[2]; // circular projector, 200 mm, clear lamp behind mineral glass
    const TTypeDeSource& type = s.getTypeSource();
    IReflecteur& r = *s.getReflecteurGenerique();
    const TSpectreLampe& phi = s.getEmetteurPrimaire()->fluxEnergetiqueSpectriqueWattParNm();
    EXPECT_EQ(type.getNomFichSource(), "Reflecteur");
    const double d = type.getObservateurDeReference().dist;
    // The reference distance is 15 diameters: 15 × 0.2 = 3 m.
    EXPECT_DOUBLE_EQ(d, 15 * 0.2);
    EXPECT_NEAR(type.diametreDeLaSourceSiCirculaire(), 0.2, 1e-12);
    const RcRayonnement rr = type.getSRayonnement();
    const double R = r.valeurRendementParSteradian(0, 0);
    for (const std::size_t i : {300u, 400u, 700u}) {
        // The axial intensity is the yield per steradian on the axis times the lamp's spectral
        // flux.
        const double I = R * phi.valeurEn(rr.S_Spect_Ecl.Lambda[i]);
        EXPECT_GT(I, 0.0);
        // Illuminance at the reference distance: I / d² = I / 9.
        EXPECT_NEAR(rr.S_Spect_Ecl.Valeur[i] / (I / (d * d)), 1.0, 1e-12);
        // Radiance over the 0.2 m disc: I / (π·0.1²) = I / (π·0.01).
        EXPECT_NEAR(rr.S_Spect_Lum.Valeur[i] / (I / (kPi * 0.01)), 1.0, 1e-12);
    }
    // The type's curve is the model's, sampled every degree of gamma on five C planes.
    const TCourbe& k = type.getCourbe();
    // 91 gamma samples, 0 to 90° in steps of one degree.
    EXPECT_EQ(k.getNg(), 91);
    // Row 2 matches C = 180 and column 12 matches gamma 12°, consistent with C planes 90° apart.
    EXPECT_EQ(k.getTabMesure()[2][12], r.valeurRendementParSteradian(180, 12));
}

TEST_F(RacineInstallee, GenericSourceLabel) {
    const ListeBase1<std::unique_ptr<TSource>> sources = sourcesGeneriques();
    // 412 is the translation index of LG01 (LampTableQueries), the lamp of sources[2].
    const std::string lampe = TMessageLvx::recupererMessage(412, TypeMessage::Intitule);
    const std::string projecteur = TMessageLvx::recupererMessage(373, TypeMessage::Intitule);
    // A non-empty text, so the equality below cannot hold with two empty strings.
    EXPECT_FALSE(projecteur.empty());
    EXPECT_EQ(libelleSourceGenerique(lvx::contexteInstalle(), sources[2].get()),
              lampe + " 250.5W  + " + projecteur);
    struct Virgule : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale avant = std::locale::global(std::locale(std::locale::classic(), new Virgule));
    const std::string local = libelleSourceGenerique(lvx::contexteInstalle(), sources[2].get());
    std::locale::global(avant);
    // The label follows the global locale, unlike the lamp block of the room file.
    EXPECT_EQ(local, lampe + " 250,5W  + " + projecteur);
    // A furnace has no label, and neither does a null pointer.
    EXPECT_EQ(libelleSourceGenerique(lvx::contexteInstalle(), sources[4].get()), "");
    EXPECT_EQ(libelleSourceGenerique(lvx::contexteInstalle(), nullptr), "");
    const TSource catalogue(lvx::contexteInstalle());
    // A source without a generic genre also gets an empty label.
    EXPECT_EQ(libelleSourceGenerique(lvx::contexteInstalle(), &catalogue), "");
}

} // namespace
} // namespace lvx
