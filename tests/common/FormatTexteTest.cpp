// Number formats of the text files, their reading back, and independence from the locale.
#include "common/FormatTexte.hpp"
#include "common/FichierTexte.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

namespace lvx {
namespace {

struct CasFixe {
    double x;
    int largeur, decimales;
    const char* attendu;
};

TEST(FormatTexte, FixeAlignsAndWidens) {
    const CasFixe cas[] = {
        {1.5, 7, 3, "  1.500"},
        {-1.5, 7, 3, " -1.500"},
        {0.0, 9, 4, "   0.0000"},
        {123456.789, 7, 3, "123456.789"}, // does not fit: widens, never truncates
        {0.0005, 7, 3, "  0.001"},        // rounds half away from the binary value
        {2.0, 0, 2, "2.00"},
        {-0.0004, 7, 3, " -0.000"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(formatFixe(c.x, c.largeur, c.decimales), c.attendu)
            << "x=" << c.x << " w=" << c.largeur << " d=" << c.decimales;
}

TEST(FormatTexte, EntierAlignsAndWidens) {
    EXPECT_EQ(formatEntier(5, 3), "  5");
    EXPECT_EQ(formatEntier(-12, 5), "  -12");
    EXPECT_EQ(formatEntier(123456, 3), "123456");
    EXPECT_EQ(formatEntier(7, 0), "7");
}

struct CasScientifique {
    double x;
    const char* e13;
    const char* e23;
};

TEST(FormatTexte, ScientificFormsHaveFixedShape) {
    const CasScientifique cas[] = {
        {1.23456e-3, " 1.2346E-0003", " 1.23456000000000E-0003"},
        {-1.23456e-3, "-1.2346E-0003", "-1.23456000000000E-0003"},
        {0.0, " 0.0000E+0000", " 0.00000000000000E+0000"},
        {1e-38, " 1.0000E-0038", " 1.00000000000000E-0038"},
        {9.99996, " 1.0000E+0001", " 9.99996000000000E+0000"}, // rounding carries into the exponent
        {6.02214076e23, " 6.0221E+0023", " 6.02214076000000E+0023"},
        {1.7e308, " 1.7000E+0308", " 1.70000000000000E+0308"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(formatE13(c.x), c.e13) << "x=" << c.x;
        EXPECT_EQ(formatE23(c.x), c.e23) << "x=" << c.x;
        EXPECT_EQ(formatE13(c.x).size(), 13u);
        EXPECT_EQ(formatE23(c.x).size(), 23u);
    }
}

// Every written form reads back: E23 exactly to 15 significant digits, the others to their
// decimals.
TEST(FormatTexte, WrittenNumbersReadBack) {
    const double valeurs[] = {0.0,   1.0,           -2.5,      3.14159265358979,
                              1e-38, 6.02214076e23, -7.25e-12, 1234.5678};
    EcrivainTexte ecrivain;
    for (const double v : valeurs)
        ecrivain.e23(v).texte(" ").e13(v).texte("\t").fixe(v, 12, 4).finLigne();
    ecrivain.entier(-42, 5).ligne("  label");

    LecteurTexte lecteur("memoire", ecrivain.contenu(), Encodage::Cp1252);
    for (const double v : valeurs) {
        EXPECT_NEAR(lecteur.lireReel(), v, std::fabs(v) * 1e-14) << v;
        EXPECT_NEAR(lecteur.lireReel(), v, std::fabs(v) * 1e-4) << v;
        EXPECT_NEAR(lecteur.lireReel(), v, 5e-5) << v;
    }
    EXPECT_EQ(lecteur.lireEntier(), -42);
    EXPECT_EQ(lecteur.lireLigne(), "  label");
    EXPECT_TRUE(lecteur.finFichier());
}

TEST(FormatTexte, NonFiniteValuesAreWrittenAndRead) {
    const double infini = std::numeric_limits<double>::infinity();
    EXPECT_EQ(formatE13(infini), "         +Inf");
    EXPECT_EQ(formatFixe(-infini, 7, 3), "   -Inf");
    double v = 0;
    ASSERT_TRUE(analyserReel("+Inf", v));
    EXPECT_EQ(v, infini);
    ASSERT_TRUE(analyserReel("Nan", v));
    EXPECT_TRUE(std::isnan(v));
}

// Numeric-punctuation facet with a comma, as a French user's C++ locale would have.
struct VirguleDecimale : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Files keep a decimal point whatever the locale of the process: both the C locale (printf and
// strtod) and the global C++ locale are set to French here.
TEST(FormatTexte, FrenchLocaleStillWritesAndReadsAPoint) {
    const char* ancien = std::setlocale(LC_ALL, nullptr);
    const std::string sauvegarde = ancien ? ancien : "C";
    ASSERT_NE(std::setlocale(LC_ALL, "fr_FR.UTF-8"), nullptr)
        << "the French locale is missing: run scripts/install-deps";
    const std::locale ancienCpp =
        std::locale::global(std::locale(std::locale::classic(), new VirguleDecimale));

    EcrivainTexte ecrivain;
    ecrivain.fixe(1.25, 7, 3).texte(" ").e13(0.5).texte(" ").e23(-3.75).finLigne();
    const std::string ecrit = ecrivain.contenu();
    LecteurTexte lecteur("memoire", ecrit, Encodage::Cp1252);
    const double a = lecteur.lireReel();
    const double b = lecteur.lireReel();
    const double c = lecteur.lireReel();

    std::locale::global(ancienCpp);
    std::setlocale(LC_ALL, sauvegarde.c_str());

    EXPECT_EQ(ecrit, "  1.250  5.0000E-0001 -3.75000000000000E+0000\r\n");
    EXPECT_EQ(a, 1.25);
    EXPECT_EQ(b, 0.5);
    EXPECT_EQ(c, -3.75);
}

} // namespace
} // namespace lvx
