// Vectors: stored norm, polar angles, the text lines of points and vectors.
#include "geometry/TVecteur.hpp"
#include "geometry/TPoint3DLvx.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace lvx {
namespace {

constexpr double pi = std::numbers::pi;

// Each case checks theta, the angle from +z, and phi, the azimuth. Both vertical vectors, up and
// down, and the null vector are expected to give theta 0 and phi 0. A horizontal length of 1e-6
// under z = 1 still counts as vertical. Below the horizon, theta passes pi/2, as in (1, 1, -√2)
// giving 3pi/4.
TEST(TVecteur, PolarAnglesAtThePolesAxesAndAcrossTheWrapOfPhi) {
    struct Cas {
        const char* nom;
        double x, y, z, theta, phi;
    } const cas[] = {
        {"up", 0, 0, 2, 0, 0},
        {"down: a vertical vector has no azimuth", 0, 0, -2, 0, 0},
        {"null", 0, 0, 0, 0, 0},
        {"+x", 1, 0, 0, pi / 2, 0},
        {"-x", -1, 0, 0, pi / 2, pi},
        {"+y", 0, 1, 0, pi / 2, pi / 2},
        {"-y", 0, -1, 0, pi / 2, 3 * pi / 2},
        {"just below +x: phi near 2 pi", 1, -1e-6, 0, pi / 2, 2 * pi - 1e-6},
        {"just above +x: phi near 0", 1, 1e-6, 0, pi / 2, 1e-6},
        {"y within 1e-10 counts as on the x axis", -1, 5e-11, 0, pi / 2, pi},
        {"near the pole, inside the threshold of h", 1e-6, 0, 1, 0, 0},
        {"45 degrees below the horizon", 1, 1, -std::sqrt(2.0), 3 * pi / 4, pi / 4},
    };
    for (const Cas& c : cas) {
        const TVecteur v(c.x, c.y, c.z);
        EXPECT_NEAR(v.getTheta(), c.theta, 1e-9) << c.nom;
        EXPECT_NEAR(v.getPhi(), c.phi, 1e-9) << c.nom;
        // Phi must always land in [0, 2pi). So (1, -1e-6, 0) wraps to 2pi - 1e-6 instead of going
        // negative, and a y of 5e-11 on -x snaps to exactly pi.
        EXPECT_GE(v.getPhi(), 0.0) << c.nom;
        EXPECT_LT(v.getPhi(), 2 * pi) << c.nom;
    }
    // changerPolaires then init from the components gives the same angles back.
    std::mt19937 gen(99);
    // The ranges stay 0.01 rad away from the poles and from the wrap of phi. This keeps the round
    // trip clear of the vertical rule and of the 0 / 2pi ambiguity.
    std::uniform_real_distribution<double> th(0.01, pi - 0.01), ph(0.01, 2 * pi - 0.01);
    for (int essai = 0; essai < 200; ++essai) {
        TVecteur p;
        p.changerPolaires(3.0, th(gen), ph(gen));
        // The vector is rebuilt from the components alone, so its angles and norm are recomputed
        // rather than carried over from p.
        const TVecteur v(p.getX(), p.getY(), p.getZ());
        ASSERT_NEAR(v.getTheta(), p.getTheta(), 1e-9);
        ASSERT_NEAR(v.getPhi(), p.getPhi(), 1e-9);
        ASSERT_NEAR(v.getN(), 3.0, 1e-12);
    }
}

TEST(TVecteur, StoredNormFollowsEachOperation) {
    TVecteur v(3, 0, 4);
    EXPECT_EQ(v.getN(), 5);
    // Setting the norm rescales the components by 10 / 5 = 2, so (3, 0, 4) becomes (6, 0, 8).
    v.initNorme(10);
    EXPECT_NEAR(v.getX(), 6, 1e-12);
    EXPECT_NEAR(v.getZ(), 8, 1e-12);
    EXPECT_EQ(v.getN(), 10);

    TVecteur nul;
    nul.rendUnitaire(); // tolerated: components stay zero, norm 1
    EXPECT_EQ(nul.getX(), 0);
    EXPECT_EQ(nul.getN(), 1);

    TVecteur u;
    // Two equal points behave like rendUnitaire on a null vector: the components are zero and the
    // stored norm is 1.
    u.creeVecteurUnitaireEntreDeuxPoints(TPoint3DLvx(1, 1, 1), TPoint3DLvx(1, 1, 1));
    EXPECT_EQ(u.getX(), 0);
    EXPECT_EQ(u.getN(), 1);
    // The difference (0, 2, 0) is normalised to (0, 1, 0). The non-unit version on the same points
    // keeps the length 2.
    u.creeVecteurUnitaireEntreDeuxPoints(TPoint3DLvx(1, 1, 1), TPoint3DLvx(1, 3, 1));
    EXPECT_EQ(u.getY(), 1);
    TVecteur e;
    e.creeVecteurEntreDeuxPoints(TPoint3DLvx(1, 1, 1), TPoint3DLvx(1, 3, 1));
    EXPECT_EQ(e.getN(), 2);

    // Inversion keeps norm and angles (they still describe the original direction).
    TVecteur w(0, 1, 0);
    // After inversion y is -1, yet phi stays pi/2. A fresh (0, -1, 0) would give 3pi/2, as in the
    // table above.
    w.inverseleVecteur();
    EXPECT_EQ(w.getY(), -1);
    EXPECT_NEAR(w.getPhi(), pi / 2, 1e-15);

    // Observer: scaled so that z equals the distance.
    TVecteur o;
    // The last three values (0.6, 0, 0.8) are scaled by 2.0 / 0.8 = 2.5. That gives x = 1.5 and z
    // = 2.0, and the norm is 2.5 because that direction has length 1.
    o.initVecteurApartirDeObservateur(RcObservateur{2.0, 0.6, 0.0, 0.8});
    EXPECT_NEAR(o.getX(), 1.5, 1e-12);
    EXPECT_EQ(o.getZ(), 2.0);
    EXPECT_NEAR(o.getN(), 2.5, 1e-12);
    // The unit form keeps the direction itself: x = 0.6 and norm 1.
    o.initVecteurUnitaireApartirDeObservateur(RcObservateur{2.0, 0.6, 0.0, 0.8});
    EXPECT_EQ(o.getX(), 0.6);
    EXPECT_EQ(o.getN(), 1);

    // Cross product: components from the vectors, norm from the caller's sine.
    TVecteur r;
    // The components come out as (0, 0, 2 × 3) = (0, 0, 6). The stored norm is instead 2 × 3 × 0.5
    // = 3, taken from the sine passed in.
    TVecteur(2, 0, 0).produitVectoriel(TVecteur(0, 3, 0), 0.5, r);
    EXPECT_EQ(r.getZ(), 6);
    EXPECT_EQ(r.getN(), 3);
    // 1×4 + 2×(-5) + 3×6 = 12.
    EXPECT_EQ(TVecteur(1, 2, 3).produitScalaire(TVecteur(4, -5, 6)), 12);
    TVecteur s;
    // The sum (3, 4, 0) gets its norm recomputed: 5.
    s.egalSommede(TVecteur(1, 2, 3), TVecteur(2, 2, -3));
    EXPECT_EQ(s.getN(), 5);

    // The cosine is capped at 1 only; a zero norm gives no exception but a non-finite value.
    TVecteur a(1, 1, 0), b(1, 1, 0);
    // For two equal vectors rounding could push the cosine past 1, so only the upper cap is
    // checked.
    EXPECT_LE(a.cosAngleFormeAvec(b), 1.0);
    EXPECT_NEAR(TVecteur(1, 0, 0).cosAngleFormeAvec(TVecteur(-1, 0, 0)), -1, 1e-15);
    EXPECT_FALSE(std::isfinite(TVecteur().cosAngleFormeAvec(TVecteur(1, 0, 0))));
}

// The numbers are written with three decimals in fixed-width fields. A vector line ends in 25
// blanks and CR LF.
TEST(TexteVecteurPoint, LinesHaveTheirFixedLayout) {
    EcrivainTexte f;
    TVecteur(1.5, -2.25, 10).sauvegardeComposantes(f);
    EXPECT_EQ(f.contenu(), "  1.500      -2.250      10.000" + std::string(25, ' ') + "\r\n");

    EcrivainTexte p;
    TPoint3DLvx(0.5, 1234.5678, -0.25).sauvegarde(p);
    // Wider numbers widen their field; no line end after a point.
    EXPECT_EQ(p.contenu(), "  0.500     1234.568      -0.250" + std::string(15, ' '));

    EcrivainTexte n;
    // The norm is written right-aligned in a 12-character field followed by two blanks.
    TVecteur(3, 4, 0).sauvegardeNorme(n);
    EXPECT_EQ(n.contenu(), "       5.000  ");
}

// Fifty groups of point, norm and vector go into one text and must be read back in the same order.
// This works even though point lines carry no line end.
TEST(TexteVecteurPoint, WriteReadCompare) {
    std::mt19937 gen(2024);
    std::uniform_real_distribution<double> coord(-500.0, 500.0);
    EcrivainTexte f;
    std::vector<TPoint3DLvx> points;
    std::vector<TVecteur> vecteurs;
    for (int k = 0; k < 50; ++k) {
        points.emplace_back(coord(gen), coord(gen), coord(gen));
        vecteurs.emplace_back(coord(gen), coord(gen), coord(gen));
        points.back().sauvegarde(f);
        vecteurs.back().sauvegardeNorme(f);
        vecteurs.back().sauvegardeComposantes(f);
    }
    // The reader works on the in-memory text. The file name given here is the one reported in read
    // errors.
    LecteurTexte l("resultats.txt", f.contenu(), Encodage::Cp1252);
    for (int k = 0; k < 50; ++k) {
        TPoint3DLvx p;
        p.charge(l);
        // The starting (1, 1, 1) only shows that chargeNorme replaces the stored norm; only getN
        // is checked afterwards.
        TVecteur norme(1, 1, 1);
        norme.chargeNorme(l);
        // Constructing from the reader consumes the component line that follows the norm.
        const TVecteur v(l);
        // Three decimals are kept: half a thousandth at most.
        EXPECT_NEAR(p.getX(), points[k].getX(), 5e-4);
        EXPECT_NEAR(p.getZ(), points[k].getZ(), 5e-4);
        EXPECT_NEAR(norme.getN(), vecteurs[k].getN(), 5e-4);
        EXPECT_NEAR(v.getX(), vecteurs[k].getX(), 5e-4);
        EXPECT_NEAR(v.getY(), vecteurs[k].getY(), 5e-4);
        EXPECT_NEAR(v.getZ(), vecteurs[k].getZ(), 5e-4);
        // The norm read back is recomputed from the three decimals written.
        EXPECT_DOUBLE_EQ(v.getN(), std::hypot(v.getX(), v.getY(), v.getZ()));
    }
    // Once all 150 items are consumed, nothing but blanks may remain.
    EXPECT_TRUE(l.finFichierApresBlancs());
}

TEST(TexteVecteurPoint, MalformedNumberNamesFileAndLine) {
    LecteurTexte l("PWF1.txt", "  1.000   2.000   3.000\r\n  1.000   x.500   3.000\r\n",
                   Encodage::Cp1252);
    TVecteur v(l);
    try {
        v.chargeComposantes(l);
        FAIL() << "no error raised";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.fichier(), "PWF1.txt");
        EXPECT_EQ(e.ligne(), 2);
        EXPECT_NE(std::string(e.what()).find("x.500"), std::string::npos) << e.what();
    }
    // Only two numbers are present, so reading the third runs past the end and raises
    // ErreurFichier.
    LecteurTexte court("PWF2.txt", "  1.000   2.000", Encodage::Cp1252);
    TPoint3DLvx p;
    EXPECT_THROW(p.charge(court), ErreurFichier);
}

TEST(TPoint3DLvx, MarkerLiesOutsideAnyRoom) {
    // The marker is (-10, -10, -10), and every call returns the same object.
    EXPECT_EQ(pointHorsLocal(), TPoint3DLvx(-10, -10, -10));
    EXPECT_EQ(&pointHorsLocal(), &pointHorsLocal()); // one process-wide point
}

} // namespace
} // namespace lvx
