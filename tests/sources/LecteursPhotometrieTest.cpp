// IES and EULUMDAT files made from known distributions read back into the same curve, their flux
// against closed forms, the symmetries, and faulty files refused at their line.
#include "sources/LecteursPhotometrie.hpp"

#include "common/Erreurs.hpp"

#include "support/DossierTemporaire.hpp"
#include "support/TextesEssai.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <numbers>
#include <sstream>
#include <vector>

namespace lvx {
namespace {

constexpr double kPi = std::numbers::pi;
// Converts degrees to radians; the laws take their angles in degrees.
constexpr double kDeg = kPi / 180;

using Loi = std::function<double(double c, double g)>; // candela, angles in degrees

// Symmetric about the 0-180 and the 90-270 planes, so that every symmetry of the formats holds.
const Loi kCosinus = [](double c, double g) {
    // Zero above the horizontal (γ > 90). The C factor runs from 0.5 to 1.5, so the peak is 1200
    // cd at C 0, γ 0, the value the later tests look for. cos 2C takes the same value at C, 180 −
    // C and 360 − C.
    return 800 * std::max(0.0, std::cos(g * kDeg)) * (1 + 0.5 * std::cos(2 * c * kDeg));
};
const Loi kUniforme = [](double, double) { return 350.0; };
// A single plane stands for every plane: its law must not depend on C.
const Loi kCosinusRevolution = [](double, double g) {
    return 800 * std::max(0.0, std::cos(g * kDeg));
};

// Inclusive of `fin` within 1e-9; pas(0, 90, 22.5) gives 0, 22.5, 45, 67.5, 90.
std::vector<double> pas(double debut, double fin, double p) {
    std::vector<double> a;
    for (double x = debut; x <= fin + 1e-9; x += p)
        a.push_back(x);
    return a;
}

// An IES file of the law on those angles, the values divided by the factors the reader applies.
struct Ies {
    std::string entete = "IESNA:LM-63-2002";
    std::string tilt = "TILT=NONE";
    double lampes = 1;
    double lumens = 1000;
    double multiplicateur = 1;
    double ballast = 1;
    double ballastLampe = 1;
    int type = 1;
    std::vector<double> g = pas(0, 90, 10);
    std::vector<double> c = {0};
    Loi loi = kCosinus;

    // The text is header, two keyword lines, TILT, the optional tilt block, the counts line, the
    // ballast line, the γ angles, the C angles, then one row of candela per C plane.
    std::string texte() const {
        std::ostringstream s;
        s << std::setprecision(17);
        s << entete << "\r\n[TEST] made by the test\r\n[MANUFAC] none\r\n" << tilt << "\r\n";
        // The tilt block's figures only need to be well formed.
        if (tilt == "TILT=INCLUDE")
            s << "1\r\n7\r\n0 15 30 45 60 75 90\r\n1 .95 .94 .90 .88 .87 .94\r\n";
        // After lamps, lumens and multiplier come the counts of γ and C angles, then the
        // photometric type (1, type C per the error test below), then the units and the three
        // dimensions.
        s << lampes << ' ' << lumens << ' ' << multiplicateur << ' ' << g.size() << ' ' << c.size()
          << ' ' << type << " 2 0.5 0.6 0.1\r\n";
        // Ballast factor, ballast-lamp factor and input watts.
        s << ballast << ' ' << ballastLampe << " 120\r\n";
        for (double x : g)
            s << x << ' ';
        s << "\r\n";
        for (double x : c)
            s << x << ' ';
        s << "\r\n";
        // Headers naming neither 2002 nor 2019 are taken as older versions, whose ballast-lamp
        // factor the reader also applies. The 1991 case thus divides by 2.5 × 0.9 × 0.95.
        const bool ancien =
            entete.find("2002") == std::string::npos && entete.find("2019") == std::string::npos;
        const double facteur = multiplicateur * ballast * (ancien ? ballastLampe : 1);
        for (double cc : c) {
            for (double gg : g)
                s << loi(cc, gg) / facteur << ' ';
            s << "\r\n";
        }
        return s.str();
    }
};

void expectCourbeDeLaLoi(const TCourbe& courbe, const Loi& loi) {
    // Whatever planes the file gave, the curve must cover the whole turn, 0 to 360.
    ASSERT_DOUBLE_EQ(courbe.getDebutC(), 0);
    ASSERT_DOUBLE_EQ(courbe.getFinC(), 360);
    const Tab2Double& t = courbe.getTabMesure();
    for (std::int32_t k = 0; k < courbe.getNc(); ++k)
        for (std::int32_t j = 0; j < courbe.getNg(); ++j) {
            const double c = courbe.getDebutC() + k * courbe.getPasC();
            const double g = courbe.getDebutG() + j * courbe.getPasG();
            // The tolerance is 1e-9 of the 800 cd scale; ASSERT stops at the first bad node.
            ASSERT_NEAR(t[k][j], loi(c, g), 1e-9 * 800) << "C " << c << " gamma " << g;
        }
}

TEST(LecteurIES, FilesOfAKnownLawReadBackIntoThatLawWhateverTheirSymmetryVersionAndFactors) {
    struct Cas {
        const char* quoi;
        std::vector<double> c;
        std::string entete;
        std::string tilt;
        double multiplicateur, ballast, ballastLampe;
    };
    const std::vector<Cas> cas = {
        {"single plane, 1986", {0}, "[TEST] no version line", "TILT=NONE", 1, 1, 1},
        {"quadrant, 1991", pas(0, 90, 22.5), "IESNA91", "TILT=NONE", 2.5, 0.9, 0.95},
        {"half, 1995, tilt", pas(0, 180, 30), "IESNA:LM-63-1995", "TILT=INCLUDE", 0.001, 1, 1.1},
        {"90-270, 2002", pas(90, 270, 15), "IESNA:LM-63-2002", "TILT=INCLUDE", 3, 0.8, 1},
        {"full turn, 2019", pas(0, 360, 45), "IES:LM-63-2019", "TILT=NONE", 1.5, 1, 1},
        {"full turn without 360", pas(0, 330, 30), "IESNA:LM-63-2002", "TILT=NONE", 1, 1, 1},
    };
    for (const Loi* loi : {&kCosinus, &kUniforme})
        for (const Cas& x : cas) {
            SCOPED_TRACE(x.quoi);
            Ies ies;
            ies.c = x.c;
            ies.entete = x.entete;
            ies.tilt = x.tilt;
            ies.multiplicateur = x.multiplicateur;
            ies.ballast = x.ballast;
            ies.ballastLampe = x.ballastLampe;
            // A single plane is turned about the axis, so the C-dependent kCosinus is swapped for
            // its C-free form.
            ies.loi = x.c.size() == 1 && loi == &kCosinus ? kCosinusRevolution : *loi;
            const TablePhotometrique t = lireTexteIES("essai.ies", ies.texte());
            expectCourbeDeLaLoi(t.courbe, ies.loi);
            // anglesCLus keeps the C angles as the file gives them, before the turn is completed.
            EXPECT_EQ(t.anglesCLus, x.c);
            // One lamp of 1000 lm: the reference flux ignores the multipliers.
            EXPECT_DOUBLE_EQ(t.courbe.getFluxRef(), 1000);
        }
}

TEST(LecteurIES, TheSymmetriesCompleteTheTurnAsTheFormatSays) {
    struct Cas {
        std::vector<double> c;
        std::int32_t plans;
        double pasC;
        int plan, memeQue; // plane `plan` equals plane `memeQue`
    };
    // Quadrant by 22.5 gives 360 / 22.5 + 1 = 17 planes. Plane 5 (112.5) mirrors plane 3 (67.5)
    // and plane 16 (360) repeats plane 0. One plane becomes 37 planes by 10. In the half turn, 225
    // mirrors 135: plane 5 equals plane 3.
    const std::vector<Cas> cas = {
        {pas(0, 90, 22.5), 17, 22.5, 5, 3},
        {pas(0, 90, 22.5), 17, 22.5, 16, 0},
        {{0}, 37, 10, 36, 0},
        {pas(0, 180, 45), 9, 45, 5, 3},
        {pas(90, 270, 45), 9, 45, 1, 3}, // 45 mirrors 135 about the 90-270 plane
    };
    for (const Cas& x : cas) {
        Ies ies;
        ies.c = x.c;
        // A law with no symmetry of its own: each plane's values come from the file's planes.
        ies.loi = [](double c, double g) { return 100 + c + g / 1000; };
        const TCourbe courbe = lireTexteIES("essai.ies", ies.texte()).courbe;
        ASSERT_EQ(courbe.getNc(), x.plans);
        EXPECT_DOUBLE_EQ(courbe.getPasC(), x.pasC);
        EXPECT_EQ(courbe.getTabMesure()[x.plan], courbe.getTabMesure()[x.memeQue]);
    }
}

TEST(LecteurIES, UnequalStepsAreResampledAtTheSmallestStepKeepingTheFileNodes) {
    Ies ies;
    // γ steps of 5, 5, 10, 20, 20, 2.5 and 27.5 give the 2.5 step: 90 / 2.5 + 1 = 37 nodes. C
    // steps of 30, 15 and 45 give 15: 360 / 15 + 1 = 25 planes.
    ies.g = {0, 5, 10, 20, 40, 60, 62.5, 90};
    ies.c = {0, 30, 45, 90};
    ies.loi = [](double c, double g) { return 1000 - 3 * g + c; };
    const TablePhotometrique t = lireTexteIES("essai.ies", ies.texte());
    const TCourbe& courbe = t.courbe;
    EXPECT_DOUBLE_EQ(courbe.getPasG(), 2.5);
    EXPECT_EQ(courbe.getNg(), 37);
    EXPECT_DOUBLE_EQ(courbe.getPasC(), 15);
    EXPECT_EQ(courbe.getNc(), 25);
    // The law is linear in each angle between the file's nodes, so every node matches it; the
    // file's nodes exactly.
    expectCourbeDeLaLoi(courbe, [&](double c, double g) {
        // Folds any C back into the quadrant 0 to 90 the file gave, mirrored about 90, 180 and
        // 270.
        const double cq = c <= 90 ? c : c <= 180 ? 180 - c : c <= 270 ? c - 180 : 360 - c;
        return ies.loi(cq, g);
    });
    // Node [2][25] is C 30, γ 62.5, both nodes of the file, and must be kept exactly.
    EXPECT_EQ(courbe.getTabMesure()[2][25], ies.loi(30, 62.5));
}

TEST(LecteurIES, TheFluxOfAnAnalyticDistributionIsItsClosedForm) {
    // I0 cos(gamma) below the source: pi I0; uniform over the sphere: 4 pi I0; cos^2 on an
    // unequal grid: 2 pi I0 / 3.
    struct Cas {
        std::vector<double> g;
        std::vector<double> c;
        Loi loi;
        double attendu;
    };
    const std::vector<Cas> cas = {
        {pas(0, 90, 5), {0}, [](double, double g) { return 500 * std::cos(g * kDeg); }, 500 * kPi},
        {pas(0, 90, 10), pas(0, 90, 22.5), kCosinus, 800 * kPi},
        {pas(0, 180, 10), pas(0, 180, 45), kUniforme, 4 * kPi * 350},
        {{0, 2.5, 5, 7.5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90},
         pas(0, 360, 20),
         [](double, double g) { return 90 * std::pow(std::cos(g * kDeg), 2); },
         2 * kPi * 90 / 3},
    };
    for (const Cas& x : cas) {
        Ies ies;
        ies.g = x.g;
        ies.c = x.c;
        ies.loi = x.loi;
        // Half a percent leaves room for the numerical integration on 5 to 20 degree grids.
        EXPECT_NEAR(fluxIntegre(lireTexteIES("essai.ies", ies.texte()).courbe), x.attendu,
                    0.005 * x.attendu);
    }
    TCourbe cosinus;
    cosinus.setFluxRef(2);
    // A curve flagged by setIcosGammaOK with reference 2 has flux 2 π, π times its reference.
    cosinus.setIcosGammaOK();
    EXPECT_DOUBLE_EQ(fluxIntegre(cosinus), 2 * kPi);
}

TEST(LecteurIES, AbsolutePhotometryKeepsTheCandelaAndNoLampFlux) {
    Ies ies;
    // A negative lumen count means absolute photometry. There is then no lamp flux, the reference
    // flux is 1, and the candela are those written times the multiplier.
    ies.lumens = -1;
    ies.multiplicateur = 2;
    const TablePhotometrique t = lireTexteIES("essai.ies", ies.texte());
    EXPECT_EQ(t.fluxLampes, 0);
    EXPECT_DOUBLE_EQ(t.courbe.getFluxRef(), 1);
    // The file holds 1200 / 2 and the multiplier of 2 restores 1200 = kCosinus(0, 0).
    EXPECT_NEAR(t.courbe.getTabMesure()[0][0], kCosinus(0, 0), 1e-9);
    const MaximumCourbe m = maximumCourbe(t.courbe);
    EXPECT_NEAR(m.valeur, 1200, 1e-9);
    EXPECT_EQ(m.gamma, 0);
}

// An EULUMDAT file of the law on C planes every 15 degrees and gamma every 5, with the planes
// its symmetry indicator keeps, in cd/klm of 2000 lm.
std::string ldt(int isym, const Loi& loi) {
    std::ostringstream s;
    s << std::setprecision(17);
    s << "Test maker\r\n1\r\n"
      << isym << "\r\n24\r\n15\r\n19\r\n5\r\nreport\r\nname\r\n1\r\n"
      << "file.ldt\r\ndate\r\n";
    for (int i = 0; i < 9; ++i)
        s << "100\r\n";
    s << "100\r\n80\r\n1\r\n0\r\n1\r\n2\r\nLED\r\n2000\r\n4000K\r\n1A\r\n20\r\n";
    for (int i = 0; i < 10; ++i)
        s << ".5\r\n";
    for (int i = 0; i < 24; ++i)
        s << i * 15 << "\r\n";
    for (int j = 0; j < 19; ++j)
        s << j * 5 << "\r\n";
    std::vector<int> plans;
    // isym 0 keeps all 24 planes, 1 plane 0 alone, and 2 the half turn 0 to 180 (13 planes). Case
    // 3 runs 270 through 360 to 90, 18 to 30 modulo 24. Any other value keeps the quadrant 0 to 90
    // (7 planes).
    switch (isym) {
    case 0:
        for (int i = 0; i < 24; ++i)
            plans.push_back(i);
        break;
    case 1:
        plans = {0};
        break;
    case 2:
        for (int i = 0; i <= 12; ++i)
            plans.push_back(i);
        break;
    case 3:
        for (int i = 18; i <= 30; ++i)
            plans.push_back(i % 24);
        break;
    default:
        for (int i = 0; i <= 6; ++i)
            plans.push_back(i);
    }
    for (int p : plans)
        for (int j = 0; j < 19; ++j)
            s << loi(p * 15, j * 5) / 2 << "\r\n";
    return s.str();
}

TEST(LecteurEulumdat, EverySymmetryReadsTheLawAndMatchesTheIesFileOfTheSameDistribution) {
    Ies ies;
    // The IES file gives the same law on the same 15 by 5 degree grid and the same 2000 lm, so the
    // two readers can be compared node by node.
    ies.g = pas(0, 90, 5);
    ies.c = pas(0, 90, 15);
    ies.lumens = 2000;
    const TCourbe parIes = lireTexteIES("essai.ies", ies.texte()).courbe;
    for (int isym = 0; isym <= 4; ++isym) {
        SCOPED_TRACE(isym);
        // isym 1 is a single plane and needs a law that does not depend on C; that case is not
        // compared with the IES curve.
        const Loi loi = isym == 1 ? kUniforme : kCosinus;
        const TablePhotometrique t = lireTexteEulumdat("essai.ldt", ldt(isym, loi));
        EXPECT_DOUBLE_EQ(t.fluxLampes, 2000);
        expectCourbeDeLaLoi(t.courbe, loi);
        if (isym != 1) {
            ASSERT_EQ(t.courbe.getNc(), parIes.getNc());
            ASSERT_EQ(t.courbe.getNg(), parIes.getNg());
            for (std::int32_t k = 0; k < parIes.getNc(); ++k)
                for (std::int32_t j = 0; j < parIes.getNg(); ++j)
                    EXPECT_NEAR(t.courbe.getTabMesure()[k][j], parIes.getTabMesure()[k][j], 1e-9);
        }
    }
}

// Each faulty file is refused at its line, naming the file.
TEST(LecteursPhotometrie, FaultyFilesAreRefusedAtTheirLine) {
    const std::string bon = Ies{}.texte();
    Ies sansSymetrie;
    sansSymetrie.c = {0, 45};
    const auto remplace = [&](const std::string& de, const std::string& par) {
        std::string s = bon;
        const auto p = s.find(de);
        // Checks that the text to replace exists, so that no case silently reads the unchanged
        // file.
        EXPECT_NE(p, std::string::npos) << de;
        return s.replace(p, de.size(), par);
    };
    struct Cas {
        const char* quoi;
        std::string texte;
        std::int64_t ligne;
        const char* mot;
    };
    const std::vector<Cas> cas = {
        {"not a photometric file", "Wavelength;Irradiance\r\n400;1\r\n", 3, "TILT"},
        {"tilt data in another file", remplace("TILT=NONE", "TILT=lamp.tlt"), 4, "TILT=NONE"},
        {"type B", remplace(" 1 2 0.5", " 2 2 0.5"), 5, "type B"},
        {"type A", remplace(" 1 2 0.5", " 3 2 0.5"), 5, "type A"},
        {"truncated", bon.substr(0, bon.size() - 30), 9, "end of the file"},
        {"more values than counted", bon + "12\r\n", 10, "end of the file"},
        {"negative value", remplace("1200 ", "-1200 "), 9, "candela"},
        {"non-finite value", remplace("1200 ", "nan "), 9, "candela"},
        {"angles out of order", remplace("0 10 20 30", "0 20 10 30"), 7, "above 20"},
        {"absurd count", remplace(" 10 1 1 ", " 1000000 1 1 "), 5, "vertical angles"},
        {"horizontal range of no symmetry", sansSymetrie.texte(), 8, "0 to 90"},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.quoi);
        try {
            lireTexteIES("lampe.ies", x.texte);
            ADD_FAILURE() << "read";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.fichier(), "lampe.ies");
            EXPECT_EQ(e.ligne(), x.ligne) << e.what();
            EXPECT_NE(std::string(e.what()).find(x.mot), std::string::npos) << e.what();
        }
    }
}

// The readers' words come in the user's language.
TEST(LecteursPhotometrie, ErrorsReadInTheUsersLanguage) {
    Ies ies;
    ies.type = 2;
    // Language 0 gives the French wording.
    const test::ErreursEnLangue francais(0);
    try {
        lireTexteIES("lampe.ies", ies.texte());
        ADD_FAILURE() << "read";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(francais.texte(e).find("le type photométrique 1 (type C"), std::string::npos)
            << francais.texte(e);
    }
}

TEST(LecteursPhotometrie, FaultyEulumdatFilesAreRefusedAtTheirLine) {
    const std::string bon = ldt(4, kCosinus);
    // Replaces the text of line n, counted from 1 over the CRLF endings.
    const auto ligne = [&](int n, const std::string& par) {
        std::string s = bon;
        std::size_t debut = 0;
        for (int i = 1; i < n; ++i)
            debut = s.find("\r\n", debut) + 2;
        return s.replace(debut, s.find("\r\n", debut) - debut, par);
    };
    struct Cas {
        const char* quoi;
        std::string texte;
        std::int64_t ligne;
    };
    const std::vector<Cas> cas = {
        {"symmetry out of range", ligne(3, "7"), 3},
        {"planes not divisible by 4", ligne(4, "22"), 4},
        {"absurd count", ligne(6, "1000000"), 6},
        {"no lamp flux", ligne(29, "0"), 29},
        {"C angles out of order", ligne(45, "10"), 45},
        {"negative intensity", ligne(100, "-3"), 100},
        {"truncated", bon.substr(0, bon.size() - 40), 217},
        {"numbers beyond the intensities", bon + "5\r\n", 219},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.quoi);
        try {
            lireTexteEulumdat("lampe.ldt", x.texte);
            ADD_FAILURE() << "read";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.fichier(), "lampe.ldt");
            EXPECT_EQ(e.ligne(), x.ligne) << e.what();
        }
    }
}

TEST(LecteursPhotometrie, TheFileKindFollowsTheExtension) {
    test::DossierTemporaire dossier;
    Ies ies;
    dossier.ecrire("a.IES", ies.texte());
    dossier.ecrire("b.ldt", ldt(1, kUniforme));
    // The extension is matched whatever its case, and the format string gives the version read
    // from the header.
    EXPECT_EQ(lireFichierPhotometrique(dossier.racine() + "a.IES").format, "IES LM-63-2002");
    EXPECT_EQ(lireFichierPhotometrique(dossier.racine() + "b.ldt").format, "EULUMDAT");
    TCourbe c;
    c.remiseAZero();
    c.setIcosGammaOK();
    // A curve saved by TCourbe under .CG reads back with its flag, so that extension goes to the
    // curve's own format.
    c.sauvegarde(dossier.racine(), "c.CG");
    EXPECT_TRUE(lireFichierPhotometrique(dossier.racine() + "c.CG").courbe.getIcosGamma());
    EXPECT_THROW(lireFichierPhotometrique(dossier.racine() + "absent.ies"), ErreurFichier);
}

} // namespace
} // namespace lvx
