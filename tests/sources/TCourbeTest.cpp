// Photometric curves: the curve file both ways, the grid, the interpolation toward any
// direction, and faulty files.
#include "sources/TCourbe.hpp"

#include "common/Erreurs.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <vector>

namespace lvx {
namespace {

// kDeg turns degrees into the radians that intensiteCRadGammaRad takes.
constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

// lire overwrites Courbes/c.CG on each call and builds the curve from the folder and that file
// name.
class FichierCourbe : public ::testing::Test {
protected:
    test::DossierTemporaire dossier;
    void SetUp() override { std::filesystem::create_directories(dossier.chemin() / "Courbes"); }
    std::string rep() const { return dossier.racine() + "Courbes/"; }
    TCourbe lire(const std::string& contenu) {
        dossier.ecrire("Courbes/c.CG", contenu);
        return TCourbe(rep(), "c.CG");
    }
};

// A table file with the given header and values: C planes across, gamma values down.
std::string fichierTable(double c0, double c1, double pc, double g0, double g1, double pg,
                         double flux, const std::vector<std::vector<double>>& lignes) {
    // The header is C start, end and step, then gamma start, end and step, then the reference
    // flux. Each following row is one gamma node holding one value per C plane. Values use the
    // stream's default precision.
    std::ostringstream s;
    s << c0 << ' ' << c1 << ' ' << pc << "\r\n"
      << g0 << ' ' << g1 << ' ' << pg << "\r\n"
      << flux << "\r\n";
    for (const auto& l : lignes) {
        for (double v : l)
            s << v << "  ";
        s << "\r\n";
    }
    return s.str();
}

// A file holding one number is a law: 1000 gives the cosine law. 1001 and 2500 both give the
// uniform law, and no trailing line break is needed. Laws get reference flux 1.
TEST_F(FichierCourbe, FirstNumberChoosesTheLawOrTheTable) {
    struct Cas {
        const char* contenu;
        bool cosinus;
        bool uniforme;
    };
    for (const Cas& c :
         {Cas{"1000\r\n", true, false}, Cas{"1001\r\n", false, true}, Cas{"2500", false, true}}) {
        SCOPED_TRACE(c.contenu);
        const TCourbe k = lire(c.contenu);
        EXPECT_EQ(k.getIcosGamma(), c.cosinus);
        EXPECT_EQ(k.getIegal1(), c.uniforme);
        EXPECT_EQ(k.getNomCourbe(), "c.CG");
        EXPECT_EQ(k.getFluxRef(), 1);
    }
    // With C from 999 to 1179 in steps of 90, (1179 − 999) / 90 + 1 = 3 planes. The start of 999
    // is kept as given.
    const TCourbe table = lire(fichierTable(999, 1179, 90, 0, 90, 90, 1, {{1, 2, 3}, {4, 5, 6}}));
    EXPECT_FALSE(table.getIcosGamma() || table.getIegal1());
    EXPECT_EQ(table.getDebutC(), 999);
    EXPECT_EQ(table.getNc(), 3);
}

// The file holds 10 rows of 37, but the table is indexed [plane][node]. File row g, column c
// becomes getTabMesure()[c][g]: row 9, column 36 is 936.
TEST_F(FichierCourbe, TableValuesGoPlaneByPlaneAlongEachGammaLine) {
    std::vector<std::vector<double>> lignes(10, std::vector<double>(37));
    for (int g = 0; g < 10; ++g)
        for (int c = 0; c < 37; ++c)
            lignes[g][c] = 100 * g + c;
    const TCourbe k = lire(fichierTable(0, 360, 10, 0, 90, 10, 1000, lignes));
    EXPECT_EQ(k.getNc(), 37);
    EXPECT_EQ(k.getNg(), 10);
    EXPECT_EQ(k.getTabMesure()[1][0], 1); // second value of the first table line
    EXPECT_EQ(k.getTabMesure()[36][9], 936);
    EXPECT_EQ(k.getFluxRef(), 1000);
    // The relative value divides by the reference flux: 936 / 1000 = 0.936.
    EXPECT_EQ(k.tabMesureRelative()[36][9], 0.936);
}

// From 0 to 355 in steps of 10 the reader counts 36 planes and keeps step 10. The grid setter
// keeps 36 planes but sets the step to 355 / 35.
TEST_F(FichierCourbe, ReaderKeepsTheStepWhileTheGridSetterDerivesIt) {
    std::vector<std::vector<double>> lignes(2, std::vector<double>(36, 1.0));
    TCourbe k = lire(fichierTable(0, 355, 10, 0, 10, 10, 1, lignes));
    EXPECT_EQ(k.getNc(), 36);
    EXPECT_EQ(k.getPasC(), 10);
    k.setCDegGammaDeg(0, 355, 10, 0, 10, 10);
    EXPECT_EQ(k.getNc(), 36);
    EXPECT_DOUBLE_EQ(k.getPasC(), 355.0 / 35);
    // A zero step keeps the count and derives the step from it.
    k.setCDegGammaDeg(0, 70, 0, 0, 10, 0);
    EXPECT_EQ(k.getNc(), 36);
    EXPECT_EQ(k.getNg(), 2);
    EXPECT_DOUBLE_EQ(k.getPasC(), 2);
    EXPECT_EQ(k.getTabMesure()[35][1], 1); // values kept where they remain
}

// remiseAZero sets planes 0 to 360 in steps of 90 (5 planes), nodes 0 to 90 in steps of 10 (10
// nodes) and flux 1.
TEST(Courbe, ResetAndEmptyCurve) {
    TCourbe vide;
    EXPECT_EQ(vide.getNomCourbe(), "Reflecteur");
    EXPECT_EQ(vide.getFluxRef(), 0);
    EXPECT_EQ(vide.getNc(), 0);
    vide.remiseAZero();
    EXPECT_EQ(vide.getNc(), 5);
    EXPECT_EQ(vide.getNg(), 10);
    EXPECT_EQ(vide.getPasC(), 90);
    EXPECT_EQ(vide.getPasG(), 10);
    EXPECT_EQ(vide.getFluxRef(), 1);
}

// A table whose value at plane c, node g is 10 c + g: each direction tells which plane and
// node were read.
TCourbe courbeRepere() {
    TCourbe k;
    k.setCDegGammaDeg(0, 360, 90, 0, 90, 10); // planes 0, 90, 180, 270, 360
    Tab2Double t(5, std::vector<double>(10));
    for (int c = 0; c < 5; ++c)
        for (int g = 0; g < 10; ++g)
            t[c][g] = 10 * c + g;
    k.setTableauMesures(t);
    // A reference of 2 makes every relative value half the stored value, so relative and absolute
    // readings can be told apart.
    k.setFluxRef(2);
    return k;
}

// C is measured from +y toward +x and gamma from +z. A negative z is folded onto the front half.
TEST(Courbe, DirectionsOfTheSourceFrameReadTheirPlane) {
    const TCourbe k = courbeRepere();
    struct Cas {
        const char* nom;
        double x, y, z;
        double attendu; // relative: value / 2
    };
    // At 45 degrees between planes 0 and 90 and 5 degrees between nodes 0 and 1, both weights are
    // one half. The result is then the plain mean of the four surrounding values.
    const Cas cas[] = {
        {"normal reads the 270 degree plane", 0, 0, 1, 30 / 2.0},
        {"+y is C = 0 at gamma 90", 0, 1, 0, 9 / 2.0},
        {"+x is C = 90 at gamma 90", 1, 0, 0, 19 / 2.0},
        {"-y is C = 180 at gamma 90", 0, -1, 0, 29 / 2.0},
        {"-x is C = 270 at gamma 90", -1, 0, 0, 39 / 2.0},
        {"C = 90, gamma 45", 1, 0, 1, (10 + 4.5) / 2},
        {"behind the plane reads as in front", 1, 0, -1, (10 + 4.5) / 2},
        {"halfway between planes and nodes: mean of four", std::sin(45 * kDeg) * std::sin(5 * kDeg),
         std::cos(45 * kDeg) * std::sin(5 * kDeg), std::cos(5 * kDeg), (0 + 1 + 10 + 11) / 4.0 / 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_NEAR(k.intensiteRelative(c.x, c.y, c.z), c.attendu, 1e-9);
    }
    // On a node of both axes, the stored value exactly.
    EXPECT_EQ(k.intensiteCRadGammaRad(90 * kDeg, 30 * kDeg), 13);
}

// The table covers C 0 to 90 and gamma 0 to 60. Any direction outside that range, or a NaN angle,
// yields 0 rather than an extrapolated or mirrored value.
TEST(Courbe, OutsideThePartialRangeGivesZero) {
    TCourbe k;
    k.setCDegGammaDeg(0, 90, 90, 0, 60, 30);
    k.setTableauMesures(Tab2Double(2, std::vector<double>(3, 5.0)));
    EXPECT_EQ(k.intensiteCRadGammaRad(45 * kDeg, 30 * kDeg), 5);
    EXPECT_EQ(k.intensiteCRadGammaRad(45 * kDeg, 61 * kDeg), 0); // gamma beyond the last node
    EXPECT_EQ(k.intensiteCRadGammaRad(91 * kDeg, 30 * kDeg), 0); // no symmetry assumed
    EXPECT_EQ(k.intensiteCRadGammaRad(std::nan(""), 30 * kDeg), 0);
}

// For a law only gamma matters: the same gamma at four C angles gives cos(gamma) each time.
TEST(Courbe, LawsIgnoreTheCAngle) {
    TCourbe k;
    k.setFluxRef(1);
    k.setIcosGammaOK();
    for (double c : {0.0, 1.0, 2.5, 4.0}) {
        const double g = 0.7;
        EXPECT_NEAR(
            k.intensiteRelative(std::sin(c) * std::sin(g), std::cos(c) * std::sin(g), std::cos(g)),
            std::cos(g), 1e-12);
    }
    // (0, 0, 5) is not a unit vector and still gives 1, so the direction's length does not scale
    // the result.
    EXPECT_EQ(k.intensiteRelative(0, 0, 5), 1);
    // Selecting the uniform law also clears the cosine flag.
    k.setIegal1OK();
    EXPECT_FALSE(k.getIcosGamma());
    EXPECT_EQ(k.intensiteRelative(3, -2, 0.1), 1);
}

// The shapes ask for a block of directions at once: every value must be the very one a single
// direction gives (the computations' results are compared bit for bit), on the axes, on the
// normal, behind the plane, beyond a partial table and with the laws, over more directions than
// one block holds.
TEST(Courbe, BlockOfDirectionsGivesEachSingleValueExactly) {
    TCourbe partielle;
    partielle.setCDegGammaDeg(0, 90, 30, 0, 60, 20);
    partielle.setTableauMesures(Tab2Double(4, std::vector<double>(4, 7.5)));
    partielle.setFluxRef(3);
    TCourbe cosinus = courbeRepere();
    cosinus.setIcosGammaOK();
    TCourbe uniforme = courbeRepere();
    uniforme.setIegal1OK();
    std::vector<double> x, y;
    // Each value is placed once on the x axis and once on the y axis. Both zero and a
    // subnormal-sized 1e-300 are among them, next to 60 scattered directions, giving 68 in all.
    for (double v : {0.0, 1.0, -1.0, 1e-300}) {
        x.push_back(v), y.push_back(0);
        x.push_back(0), y.push_back(v);
    }
    for (int k = 0; k < 60; ++k) {
        x.push_back(0.37 * std::cos(0.71 * k) * (1 + k % 7));
        y.push_back(0.37 * std::sin(0.71 * k) * (1 + k % 5));
    }
    const TCourbe repere = courbeRepere();
    const TCourbe* const courbes[] = {&repere, &partielle, &cosinus, &uniforme};
    for (const TCourbe* courbe : courbes) {
        for (double z : {1.3, -0.4, 0.0}) {
            std::vector<double> rho2, r;
            // The block call takes rho2 and r from the caller, so they are computed here exactly
            // as a direct caller would.
            for (std::size_t i = 0; i < x.size(); ++i) {
                rho2.push_back(x[i] * x[i] + y[i] * y[i]);
                r.push_back(std::sqrt(rho2.back() + z * z));
            }
            std::vector<double> bloc(x.size());
            courbe->intensitesRelatives(x.size(), x.data(), y.data(), z, rho2.data(), r.data(),
                                        bloc.data());
            for (std::size_t i = 0; i < x.size(); ++i) {
                const double seule = courbe->intensiteRelative(x[i], y[i], z);
                // memcmp compares the bytes, so a difference such as +0 against −0 fails, and two
                // identical NaNs pass where EXPECT_EQ would fail.
                EXPECT_TRUE(std::memcmp(&seule, &bloc[i], sizeof seule) == 0)
                    << "direction " << x[i] << " " << y[i] << " " << z << ": " << seule
                    << " alone, " << bloc[i] << " in a block";
            }
        }
    }
}

TEST(Courbe, CopyCarriesLawsTablesAndTheReference) {
    const TCourbe table = courbeRepere();
    TCourbe copie;
    copie.init(table);
    // init copies table, grid, laws and reference but leaves the name at its default.
    EXPECT_EQ(copie.getNomCourbe(), "Reflecteur"); // the name is not copied
    EXPECT_EQ(copie.getTabMesure(), table.getTabMesure());
    EXPECT_EQ(copie.getFluxRef(), 2);
    EXPECT_EQ(copie.intensiteRelative(1, 0, 1), table.intensiteRelative(1, 0, 1));

    // A law copied into a curve whose reference is still 0 keeps giving numbers.
    TCourbe loi;
    loi.remiseAZero();
    loi.setIcosGammaOK();
    TCourbe vide;
    vide.init(loi);
    EXPECT_TRUE(vide.getIcosGamma());
    // (0, 1, 1) is gamma 45 degrees, so the copied cosine law gives cos 45° = √0.5.
    EXPECT_NEAR(vide.intensiteRelative(0, 1, 1), std::sqrt(0.5), 1e-12);
}

TEST(Courbe, GridAndTableMisuseRaiseInsteadOfOverrunning) {
    TCourbe k;
    // An end before the start leaves no node, and a step of 1e-9 over 360 degrees asks for an
    // absurd number of nodes; both throw before anything is allocated.
    EXPECT_THROW(k.setCDegGammaDeg(90, 0, 10, 0, 90, 10), ErreurLvx);    // no node
    EXPECT_THROW(k.setCDegGammaDeg(0, 360, 1e-9, 0, 90, 10), ErreurLvx); // absurd count
    k.setCDegGammaDeg(0, 360, 90, 0, 90, 10);
    // The table must match the grid in both dimensions, 5 planes by 10 nodes; a wrong size in
    // either one throws.
    EXPECT_THROW(k.setTableauMesures(Tab2Double(5, std::vector<double>(9))), ErreurLvx);
    EXPECT_THROW(k.setTableauMesures(Tab2Double(4, std::vector<double>(10))), ErreurLvx);
    // A single node on an axis keeps the step given and evaluates without dividing by it.
    k.setCDegGammaDeg(0, 0, 0, 0, 90, 10);
    EXPECT_EQ(k.getNc(), 5); // a zero step keeps the count...
    k.setCDegGammaDeg(0, 0, 10, 0, 90, 10);
    EXPECT_EQ(k.getNc(), 1);
    EXPECT_EQ(k.getPasC(), 10);
    k.setTableauMesures(Tab2Double(1, std::vector<double>(10, 4.0)));
    // With a single plane, any C reads that plane; gamma 45 lies between nodes that both hold 4.
    EXPECT_EQ(k.intensiteCRadGammaRad(0, 45 * kDeg), 4);
}

TEST_F(FichierCourbe, WritesTheTableFormExactly) {
    TCourbe k;
    // The grid has 3 planes (0, 180, 360) and 2 nodes (0, 90), matching the three inner pairs of
    // the table.
    k.setCDegGammaDeg(0, 360, 180, 0, 90, 90);
    k.setTableauMesures({{1, 2}, {-0.5, 0}, {360, 1e-5}});
    k.setFluxRef(1000);
    k.sauvegarde(rep(), "lampe");
    // Each number is written with 14 decimals and a signed four-digit exponent. Header values are
    // separated by one space. Table rows are per gamma node, each value after the first preceded
    // by two spaces plus a sign slot, so a positive value shows three spaces. The name "lampe"
    // gains ".CG".
    const std::string attendu =
        " 0.00000000000000E+0000 3.60000000000000E+0002 1.80000000000000E+0002\r\n"
        " 0.00000000000000E+0000 9.00000000000000E+0001 9.00000000000000E+0001\r\n"
        " 1.00000000000000E+0003\r\n"
        " 1.00000000000000E+0000  -5.00000000000000E-0001   3.60000000000000E+0002\r\n"
        " 2.00000000000000E+0000   0.00000000000000E+0000   1.00000000000000E-0005\r\n";
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "Courbes/lampe.CG"), attendu);

    // Rereading restores the table, the reference and the step of 180.
    const TCourbe relue(rep(), "lampe.CG");
    EXPECT_EQ(relue.getTabMesure(), k.getTabMesure());
    EXPECT_EQ(relue.getFluxRef(), 1000);
    EXPECT_EQ(relue.getPasC(), 180);
}

TEST_F(FichierCourbe, WritesLawsAndOnePlanePerLine) {
    TCourbe k;
    k.remiseAZero();
    k.setIcosGammaOK();
    k.sauvegarde(rep(), "a");
    // A law is written as its code alone.
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "Courbes/a.CG"), "1000\r\n");
    k.setIegal1OK();
    k.sauvegarde(rep(), "b");
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "Courbes/b.CG"), "1001\r\n");

    TCourbe plan;
    // One plane and two nodes give rows of a single value.
    plan.setCDegGammaDeg(0, 0, 10, 0, 10, 10);
    plan.setTableauMesures({{3, 4}});
    plan.sauvegarde(rep(), "p");
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "Courbes/p.CG"),
              " 0.00000000000000E+0000 0.00000000000000E+0000 1.00000000000000E+0001\r\n"
              " 0.00000000000000E+0000 1.00000000000000E+0001 1.00000000000000E+0001\r\n"
              " 1.00000000000000E+0000\r\n"
              " 3.00000000000000E+0000\r\n"
              " 4.00000000000000E+0000\r\n");
    EXPECT_EQ(TCourbe(rep(), "p.CG").getTabMesure(), plan.getTabMesure());
}

TEST_F(FichierCourbe, ExtensionIsAddedUnlessAlreadyThere) {
    TCourbe k;
    k.remiseAZero();
    k.setIcosGammaOK();
    // Each in its own folder: file names match without regard to case.
    const std::pair<const char*, const char*> cas[] = {
        {"lampe", "lampe.CG"}, {"lampe.cg", "lampe.cg"}, {"lampe.Cg", "lampe.Cg.CG"}};
    int n = 0;
    for (const auto& [nom, fichier] : cas) {
        const auto sous = dossier.chemin() / std::to_string(++n);
        std::filesystem::create_directories(sous);
        k.sauvegarde(sous.string() + "/", nom);
        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(sous),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_EQ(std::filesystem::directory_iterator(sous)->path().filename(), fichier);
    }
    TCourbe::supprimeFichierCourbe(dossier.racine() + "2/", "lampe.cg");
    // Removing a file that does not exist raises nothing.
    TCourbe::supprimeFichierCourbe(dossier.racine() + "1/", "absent.CG"); // nothing happens
    EXPECT_FALSE(std::filesystem::exists(dossier.chemin() / "2/lampe.cg"));
    EXPECT_TRUE(std::filesystem::exists(dossier.chemin() / "1/lampe.CG"));
}

TEST_F(FichierCourbe, FaultyFilesNameTheFileAndTheLine) {
    const std::string deux = "1 2\r\n3 4\r\n";
    struct Cas {
        const char* nom;
        std::string contenu;
        std::int64_t ligne;
        const char* extrait;
    };
    const Cas cas[] = {
        {"zero C step", "0 360 0\r\n0 90 10\r\n1\r\n", 1, "positive step"},
        {"zero gamma step", "0 90 90\r\n0 90 0\r\n1\r\n", 2, "positive step"},
        {"negative step", "0 90 -90\r\n0 10 10\r\n1\r\n", 1, "positive step"},
        {"end before start", "90 0 90\r\n0 10 10\r\n1\r\n", 1, "positive step"},
        {"absurd grid", "0 360 1e-6\r\n0 90 1e-6\r\n1\r\n", 1, "nodes"},
        {"zero reference", "0 90 90\r\n0 10 10\r\n0\r\n" + deux, 3, "reference"},
        {"value not a number", "0 90 90\r\n0 10 10\r\n1\r\n1 2\r\n3 x4\r\n", 5, "'x4'"},
        {"header not a number", "0 90 9O\r\n", 1, "'9O'"},
        {"more values than announced", "0 90 90\r\n0 10 10\r\n1\r\n" + deux + "\r\n5\r\n", 7,
         "'5'"},
        {"law followed by values", "1000\r\n7\r\n", 2, "'7'"},
        {"fewer values than announced", "0 90 90\r\n0 10 10\r\n1\r\n1 2\r\n3\r\n", 5, "found 3"},
        {"empty file", "", 1, "end of the file"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        dossier.ecrire("Courbes/c.CG", c.contenu);
        // k starts from a known table, so the check after the throw shows that a failed read
        // changes nothing.
        TCourbe k = courbeRepere();
        try {
            k.init(rep(), "c.CG");
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_NE(e.fichier().find("c.CG"), std::string::npos) << e.what();
            EXPECT_EQ(e.ligne(), c.ligne) << e.what();
            EXPECT_NE(e.detail().find(c.extrait), std::string::npos) << e.what();
        }
        // The curve is left as it was.
        EXPECT_EQ(k.getTabMesure(), courbeRepere().getTabMesure());
    }
    // Constructing from a file that does not exist raises ErreurFichier.
    EXPECT_THROW(TCourbe(rep(), "absent.CG"), ErreurFichier);
}

} // namespace
} // namespace lvx
