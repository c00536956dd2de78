// The weighting tables generated into the installation: grid, published spot values of S, B, R,
// R 2013 and V, and the reader's errors on a missing file or a non-numeric field.
#include "hazard/TabEff.hpp"

#include "common/Erreurs.hpp"
#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <map>

namespace lvx {
namespace {

std::size_t indiceDe(const TabEff& t, int lambda) {
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        if (t.Lambda[k] == lambda)
            return k;
    return 0;
}

// Spot values of the published weighting functions, 0 outside their bands:
// - S: Directive 2006/25/EC, Annex I, Table 1.2 (the same points as ICNIRP 2004 and IEC 62471
//   Table 4.1); 271, 299, 312 and 226 nm are values of the Directive's 1 nm table.
// - B and R: Table 1.3 of the same annex (R: 10 B below 500 nm, then 10^((700-λ)/500),
//   0.2, 0.2·10^(0.02(1150-λ)) and 0.02, so 800 nm gives 10^-0.2 = 0.6309573).
// - R 2013: ICNIRP guidelines on limits of exposure to incoherent visible and infrared
//   radiation (2013): the factor 10 of the blue band is gone, 1.0 from 435 to 700 nm.
// - V: the CIE 1924 photopic luminous efficiency, tabulated at 5 nm.
struct Valeur {
    int lambda;
    double attendu;
};
const std::vector<Valeur> kS = {{180, 0.012},  {200, 0.030},   {254, 0.50},     {270, 1.0},
                                {280, 0.88},   {297, 0.46},    {300, 0.30},     {310, 0.015},
                                {320, 0.0010}, {350, 0.00020}, {400, 0.000030}, {401, 0},
                                {271, 0.9919}, {299, 0.3459},  {312, 0.0081},   {226, 0.1583}};
const std::vector<Valeur> kB = {{299, 0},    {300, 0.01},  {380, 0.01},  {400, 0.10},
                                {440, 1.0},  {450, 0.94},  {480, 0.45},  {500, 0.1},
                                {550, 0.01}, {600, 0.001}, {700, 0.001}, {701, 0}};
const std::vector<Valeur> kR = {{380, 0.1},        {435, 10},   {500, 1},          {800, 0.6309573},
                                {1000, 0.2511886}, {1100, 0.2}, {1160, 0.1261915}, {1200, 0.02},
                                {1400, 0.02},      {1410, 0}};
const std::vector<Valeur> kR2013 = {{380, 0.01}, {385, 0.0125}, {430, 0.98},
                                    {435, 1.0},  {700, 1.0},    {800, 0.6309573}};
const std::vector<Valeur> kV = {{380, 0.000039}, {500, 0.323}, {555, 1.0},
                                {600, 0.631},    {650, 0.107}, {700, 0.004102}};

void verifier(const TabEff& t, const TableauBase1<long double, kNbLongueursOnde>& col,
              const std::vector<Valeur>& valeurs, const char* nom) {
    for (const Valeur& v : valeurs) {
        const std::size_t k = indiceDe(t, v.lambda);
        ASSERT_NE(k, 0u) << v.lambda;
        // The published values carry up to 7 significant digits.
        EXPECT_NEAR(static_cast<double>(col[k]), v.attendu, 5e-8 + 1e-7 * v.attendu)
            << nom << "(" << v.lambda << ")";
    }
}

TEST(TablesPonderation, ValeursPublieesDansLaTableInstallee) {
    const TabEff t = chargeTabEff(test::racineInstallee() + kFichierTableSBRRV);
    ASSERT_EQ(t.nbLignes, 841);
    EXPECT_EQ(t.Lambda, grilleLongueursOndeParDefaut());
    verifier(t, t.TableS, kS, "S");
    verifier(t, t.TableB, kB, "B");
    verifier(t, t.TableR, kR, "R");
    verifier(t, t.TableR_2013, kR2013, "R2013");
    verifier(t, t.TableV, kV, "V");
}

TEST(TablesPonderation, TableSansR2013DeLEditeur) {
    const TabEff t = chargeTabEff(test::racineInstallee() + kFichierTableSBRV, false);
    ASSERT_EQ(t.nbLignes, 841);
    verifier(t, t.TableS, kS, "S");
    verifier(t, t.TableB, kB, "B");
    verifier(t, t.TableR, kR, "R");
    verifier(t, t.TableV, kV, "V");
}

TEST(TablesPonderation, FonctionsNullesHorsDeLeursBandesEtContinues) {
    const TabEff t = chargeTabEff(test::racineInstallee() + kFichierTableSBRRV);
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        const int l = t.Lambda[k];
        if (l > 400) {
            EXPECT_EQ(t.TableS[k], 0) << l;
        }
        if (l < 300 || l > 700) {
            EXPECT_EQ(t.TableB[k], 0) << l;
        }
        if (l < 380 || l > 1400) {
            EXPECT_EQ(t.TableR[k], 0) << l;
            EXPECT_EQ(t.TableR_2013[k], 0) << l;
        }
        // S decreases monotonically beyond its peak at 270 nm.
        if (l > 270 && l <= 400) {
            EXPECT_LE(t.TableS[k], t.TableS[k - 1]) << l;
        }
    }
}

TEST(TablesPonderation, FichierAbsentOuChampNonNumerique) {
    test::DossierTemporaire dossier;
    try {
        chargeTabEff(dossier.racine() + "EXE\\TableSBRRV.DAT");
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(e.fichier().find("TableSBRRV.DAT"), std::string::npos) << e.what();
    }
    const std::map<std::string, int> fichiers = {
        {"180 0.012 0 0 0 0\n181 0,0126 0 0 0 0\n", 2}, // decimal comma
        {"180 0.012 0 0 0 0\nabc 0 0 0 0 0\n", 2},
        {"180 0.012 0 0 0 0\n181 0.0126 0 0 0\n", 2}, // short last row
    };
    for (const auto& [texte, ligne] : fichiers) {
        dossier.ecrire("T.DAT", texte);
        try {
            chargeTabEff(dossier.racine() + "T.DAT");
            FAIL() << texte;
        } catch (const ErreurFichier& e) {
            EXPECT_NE(e.fichier().find("T.DAT"), std::string::npos) << e.what();
            EXPECT_GE(e.ligne(), ligne) << e.what();
        }
    }
}

// Every reader of a weighting table, the one installed at start included, refuses a table that
// does not weight every sample of the grid, or a negative weighting: an empty table would make
// the ultraviolet values zero without a word.
TEST(TablesPonderation, TableCourteOuPoidsNegatifRefusesAvecLaLigne) {
    test::DossierTemporaire dossier;
    const auto lignes = [](int n, const std::string& derniere = "") {
        std::string texte;
        for (int i = 0; i < n; ++i)
            texte += std::to_string(180 + i) + " 1 2 3 4 5\r\n";
        return texte + derniere;
    };
    const struct {
        const char* nom;
        std::string texte;
        const char* attendu;
    } cas[] = {
        {"empty", "",
         "T.DAT, line 1: expected 841 rows, one per wavelength of the grid, found 0 rows"},
        {"blank", "\r\n  \r\n", "found 0 rows"},
        {"short", lignes(840),
         "T.DAT, line 841: expected 841 rows, one per wavelength of the grid, "
         "found 840 rows"},
        {"negative", lignes(5, "185 1 -0.5 3 4 5\r\n") + lignes(835),
         "T.DAT, line 6: expected a weighting B of 0 or more, found -0.5"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        dossier.ecrire("T.DAT", c.texte);
        try {
            chargeTabEff(dossier.racine() + "T.DAT");
            ADD_FAILURE() << "accepted";
        } catch (const ErreurFichier& e) {
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
        }
    }
}

TEST(TablesPonderation, AuPlus841LignesLues) {
    test::DossierTemporaire dossier;
    std::string texte;
    for (int i = 0; i < 845; ++i)
        texte += std::to_string(180 + i) + " 1 2 3 4 5\r\n";
    dossier.ecrire("T.DAT", texte);
    const TabEff t = chargeTabEff(dossier.racine() + "T.DAT");
    EXPECT_EQ(t.nbLignes, 841);
    EXPECT_EQ(t.TableR_2013[841], 4.0L);
    EXPECT_EQ(t.Lambda[841], 1020);
}

} // namespace
} // namespace lvx
