// The installed sample catalogue: every row of the source tables loads into a source type, the
// text and binary forms agree, and the furnaces radiate as black bodies behind their openings.
#include "sources/TTypeDeSource.hpp"

#include "common/ParametresApplication.hpp"
#include "hazard/TDomaine.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TAngleAdmission.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

namespace lvx {
namespace {

constexpr double kPi = std::numbers::pi;

class CatalogueInstalle : public ::testing::Test {
protected:
    void SetUp() override { definirRacineForcee(racine); }
    void TearDown() override { definirRacineForcee(""); }
    TTypeDeSource charge(const std::string& code) const {
        return TTypeDeSource(test::contexteFrancais(), racine + "Source32\\", racine + "Courbes\\",
                             code + ".QZS", code + ".CG");
    }
    const std::string racine = test::racineInstallee();
};

constexpr TableSysteme kTablesSources[] = {TableSysteme::LampesSpeciales,
                                           TableSysteme::LampesGenerales, TableSysteme::Soudage,
                                           TableSysteme::Fours, TableSysteme::AutresSources};

// The filter tables speak the language of the filter databases a user reads: French for
// French, English for English, Spanish and German; the same codes in every language.
TEST_F(CatalogueInstalle, FilterTablesInTheLanguageOfTheirDatabases) {
    const std::pair<IndiceLangue, const char*> cas[] = {
        {0, "Modélisé - "}, {1, "Modelled - "}, {2, "Modelled - "}, {3, "Modelled - "}};
    for (const TableSysteme table :
         {TableSysteme::FiltresIndividuels, TableSysteme::FiltresCollectifs}) {
        const auto francais = creeTableSysteme(table, racine, 0);
        for (const auto& [langue, prefixe] : cas) {
            const auto t = creeTableSysteme(table, racine, langue);
            SCOPED_TRACE(t->getNomDeFichier());
            ASSERT_EQ(t->getEnregistrements().size(), francais->getEnregistrements().size());
            for (std::size_t i = 0; i < t->getEnregistrements().size(); ++i) {
                const auto& ligne = t->getEnregistrements()[i];
                EXPECT_EQ(t->extraireCodeTovel(ligne),
                          francais->extraireCodeTovel(francais->getEnregistrements()[i]));
                EXPECT_TRUE(t->champ(ligne, 2).starts_with(prefixe)) << t->champ(ligne, 2);
                if (langue == 0)
                    continue;
                for (const char* mot : {"minéral", "teinté", "rouge", "échelon", "Modélisé"}) {
                    for (const std::int32_t colonne : {2, 3, 7}) {
                        EXPECT_EQ(t->champ(ligne, colonne).find(mot), std::string::npos)
                            << t->champ(ligne, colonne);
                    }
                }
            }
        }
    }
}

TEST_F(CatalogueInstalle, EveryRowOfTheTablesLoadsIntoASourceType) {
    std::set<std::string> codes;
    for (const TableSysteme table : kTablesSources) {
        const auto t = creeTableSysteme(table, racine);
        SCOPED_TRACE(t->getNomDeFichier());
        EXPECT_FALSE(t->getEnregistrements().empty());
        for (const auto& ligne : t->getEnregistrements()) {
            const std::string code = t->extraireCodeTovel(ligne);
            SCOPED_TRACE(code);
            codes.insert(code);
            TTypeDeSource type = charge(code);
            EXPECT_EQ(type.getNomFichSource(), code + ".QZS");
            EXPECT_EQ(type.getNomCourbe(), code + ".CG");
            EXPECT_TRUE(type.getTousLesSpectreOk());
            EXPECT_GE(type.getNbSurfaces(), 1);
            EXPECT_GT(type.eclairement().FIrPeau, 0.0);
            EXPECT_GT(type.luminance().FLumineux_L + type.luminance().FIra, 0.0);
            const RcRectg& r = type.getRectangleEnglobantSource();
            EXPECT_LT(r.Xr0, r.Xr1);
            EXPECT_LT(r.Yr0, r.Yr1);
            // The binary record written beside the text file gives the same type.
            const TTypeDeSource binaire(test::contexteFrancais(),
                                        chargeFichierQZS(racine + "Source32/" + code + ".QZS"),
                                        racine + "Courbes\\", code + ".QZS", code + ".CG");
            EXPECT_EQ(binaire.getSRayonnement(), type.getSRayonnement());
            EXPECT_EQ(binaire.getFacteurConfig().getFacteurConfigReference(),
                      type.getFacteurConfig().getFacteurConfigReference());
            EXPECT_EQ(binaire.getRectangleEnglobantSource().Xr1, r.Xr1);
            // At its reference observer a type scales its irradiance by 1.
            const RcObservateur& o = type.getObservateurDeReference();
            TAngleAdmission angle;
            angle.initAvecTotaliteDeLaSource();
            const DomainesSource ecl =
                type.FacteurConfigEtSurfDansAngAdmissionSurReference(
                        true, false, TVecteur(o.xn, o.yn, o.zn), TPoint3DLvx(0, 0, o.dist),
                        type.getCentreDansrepereSource(), angle)
                    .facteurConfig;
            EXPECT_NEAR(ecl.IrPeau, 1.0, 1e-9);
        }
    }
    // A source created without argument loads this one.
    EXPECT_EQ(codes.count("00000001"), 1u);
}

// General lighting against the risk groups of the lamp-safety standard (IEC 62471), assessed at
// the distance that gives 500 lx: the exempt group ends at an actinic ultraviolet (S-weighted)
// irradiance of 1 mW/m² and a UVA irradiance of 10 W/m², risk group 1 at 3 mW/m² and 33 W/m².
// Irradiances scale with illuminance for one spectrum, so the ratios at the reference observer
// tell. A workshop's luminaire with a glass cover is exempt; the bare clear lamp, titled so, is
// not, and stays within risk group 1.
TEST_F(CatalogueInstalle, GeneralLightingAgainstTheLampSafetyRiskGroups) {
    struct Cas {
        const char* code;
        double actiniqueMin, actiniqueMax, uvaMax; // W/m² at 500 lx
    };
    for (const Cas& c : {Cas{"00000023", 0, 1e-3, 10}, Cas{"00000004", 1e-3, 3e-3, 33}}) {
        SCOPED_TRACE(c.code);
        const TTypeDeSource t = charge(c.code);
        const double a500 = 500 / t.eclairement().FLumineux_E;
        const double actinique = t.eclairement().FUvr * a500;
        const double uva = t.eclairement().FUva * a500;
        std::printf("%s at 500 lx: actinic UV %.3g mW/m2, UVA %.3g W/m2\n", c.code, actinique * 1e3,
                    uva);
        EXPECT_GE(actinique, c.actiniqueMin);
        EXPECT_LT(actinique, c.actiniqueMax);
        EXPECT_LT(uva, c.uvaMax);
    }
}

// Spectral radiance of a black body, W·m⁻²·sr⁻¹·nm⁻¹, at lambda nm and T kelvin.
double planck(double lambdaNm, double T) {
    constexpr double h = 6.62607015e-34;
    constexpr double c = 299792458.0;
    constexpr double k = 1.380649e-23;
    const double l = lambdaNm * 1e-9;
    return 2 * h * c * c / std::pow(l, 5) / std::expm1(h * c / (l * k * T)) * 1e-9;
}

// Simpson's rule on a 0.05 nm step.
double integralePlanck(double de, double a, double T) {
    const int n = static_cast<int>(std::lround((a - de) / 0.05));
    const double pas = (a - de) / n;
    double s = planck(de, T) + planck(a, T);
    for (int i = 1; i < n; ++i)
        s += (i % 2 == 1 ? 4 : 2) * planck(de + i * pas, T);
    return s * pas / 3;
}

// Configuration factor of a rectangle a x b seen on the normal through one corner at distance c.
double facteurCoin(double a, double b, double c) {
    const double A = a / c;
    const double B = b / c;
    const double rA = std::sqrt(1 + A * A);
    const double rB = std::sqrt(1 + B * B);
    return (A / rA * std::atan(B / rA) + B / rB * std::atan(A / rB)) / (2 * kPi);
}

TEST_F(CatalogueInstalle, FurnacesRadiateAsBlackBodiesBehindTheirOpening) {
    const auto fours = creeTableSysteme(TableSysteme::Fours, racine);
    std::set<int> temperatures;
    for (const auto& ligne : fours->getEnregistrements()) {
        const std::string code = fours->champ(ligne, 1);
        const double celsius = std::stod(fours->champ(ligne, 4));
        SCOPED_TRACE(code);
        temperatures.insert(static_cast<int>(celsius));
        const double T = celsius + 273.15;
        const RcDonneeRef d = chargeFichierRes(racine + "Source32/" + code + ".res");
        const RcGeometrie& g = d.S_Forme;
        const double dist = d.Obs.dist;
        ASSERT_EQ(g.Nrect + g.Ncerc, 1);
        ASSERT_EQ(d.Obs.zn, -1.0);
        double F = 0;
        if (g.Ncerc == 1) {
            const double R = g.TbCercle[1].rayon;
            F = R * R / (R * R + dist * dist);
        } else {
            const RcRectg& r = g.TbRectangle[1];
            F = 4 * facteurCoin((r.Xr1 - r.Xr0) / 2, (r.Yr1 - r.Yr0) / 2, dist);
        }
        const TTypeDeSource type = charge(code);
        const double irPeau = kPi * F * integralePlanck(380, 3000, T);
        const double ir = kPi * F * integralePlanck(780, 3000, T);
        EXPECT_NEAR(type.eclairement().FIrPeau / irPeau, 1.0, 1e-3);
        EXPECT_NEAR(type.eclairement().FIr / ir, 1.0, 1e-3);
        // The surfaces cut into elements give the same factor (a Lambertian opening: the sum of
        // cos θ cos θ' dA / d² is π F).
        EXPECT_NEAR(type.getFacteurConfig().getFacteurConfigReference().IrPeau / (kPi * F), 1.0,
                    0.02);
    }
    EXPECT_EQ(temperatures, (std::set<int>{1000, 1200, 1400, 1600}));
}

// The arcs of the sample table against the published ranges written beside them: effective
// ultraviolet irradiance (S-weighted, W/m²) and blue-light radiance (B-weighted, W/m²/sr) at the
// reference observer, 1 m on the axis; then the ordering the measurements show.
TEST_F(CatalogueInstalle, ArcsFallInThePublishedRangesOfTheirProcess) {
    std::ifstream table(test::racineSources() + "tools/modeles/catalogue_modele.txt");
    ASSERT_TRUE(table.good());
    const auto decoupe = [](const std::string& texte, char separateur) {
        std::vector<std::string> c;
        std::stringstream flux(texte);
        for (std::string champ; std::getline(flux, champ, separateur);)
            c.push_back(champ);
        return c;
    };
    const auto dans = [&](double v, const std::string& plage, const std::string& quoi) {
        if (plage == "-")
            return;
        const std::size_t p = plage.find("..");
        ASSERT_NE(p, std::string::npos) << plage;
        const double bas = std::stod(plage.substr(0, p)), haut = std::stod(plage.substr(p + 2));
        EXPECT_GE(v, bas) << quoi;
        EXPECT_LE(v, haut) << quoi;
    };
    std::map<std::string, std::pair<double, double>> arcs; // code: UV, blue light
    for (std::string ligne; std::getline(table, ligne);) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        const std::vector<std::string> c = decoupe(ligne, '|');
        ASSERT_EQ(c.size(), 18u) << ligne;
        if (c[5].rfind("arc:", 0) != 0)
            continue;
        SCOPED_TRACE(c[0] + " " + c[12]);
        const TTypeDeSource t = charge(c[0]);
        EXPECT_EQ(t.getObservateurDeReference().dist, 1);
        const double uv = t.eclairement().FUvr;
        const double bleu = t.luminance().FVis_L;
        std::printf("%s %-34s UV %.3g W/m2 (published %s), blue light %.3g W/cm2/sr\n",
                    c[0].c_str(), c[12].c_str(), uv, c[14].c_str(), bleu * 1e-4);
        dans(uv, c[14], "effective ultraviolet irradiance at 1 m");
        dans(bleu, c[15], "blue-light radiance");
        arcs[c[0]] = {uv, bleu};
    }
    ASSERT_EQ(arcs.size(), 7u);
    // Each pair: the first below the second, in UV and in blue light.
    struct Ordre {
        const char *bas, *haut, *pourquoi;
        bool bleu;
    };
    for (const Ordre& o :
         {Ordre{"00000010", "00000011", "covered electrode, current", true},
          Ordre{"00000012", "00000013", "MAG, current", true},
          Ordre{"00000014", "00000015", "TIG, current", true},
          Ordre{"00000015", "00000021", "argon arc, current", true},
          Ordre{"00000011", "00000012", "covered electrode 200 A below MAG 150 A", true},
          Ordre{"00000015", "00000010", "TIG 150 A below covered electrode 100 A", false}}) {
        SCOPED_TRACE(o.pourquoi);
        EXPECT_LT(arcs[o.bas].first, arcs[o.haut].first);
        if (o.bleu) {
            EXPECT_LT(arcs[o.bas].second, arcs[o.haut].second);
        }
    }
}

} // namespace
} // namespace lvx
