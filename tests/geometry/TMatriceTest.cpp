// Rotations from orientation angles, changes of frame and their inverses.
#include "geometry/TMatrice.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace lvx {
namespace {

double d(long double x) {
    return static_cast<double>(x);
}

TEST(TMatrice, RotationXYZMatchesTheClosedFormOfItsThirdRowAndStaysOrthonormal) {
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> angle(-360.0, 360.0);
    for (int essai = 0; essai < 200; ++essai) {
        const double rx = angle(gen), ry = angle(gen), rz = angle(gen);
        TMatrice m;
        const Tabmatrice t = m.rotationXYZ(rx, ry, rz);
        // M . M^T = I (rows orthonormal) and det M = +1 (right-handed).
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                long double s = 0;
                for (int k = 0; k < 3; ++k)
                    s += t[i][k] * t[j][k];
                ASSERT_NEAR(d(s), i == j ? 1.0 : 0.0, 1e-15) << rx << " " << ry << " " << rz;
            }
        const long double det = t[0][0] * (t[1][1] * t[2][2] - t[1][2] * t[2][1]) -
                                t[0][1] * (t[1][0] * t[2][2] - t[1][2] * t[2][0]) +
                                t[0][2] * (t[1][0] * t[2][1] - t[1][1] * t[2][0]);
        ASSERT_NEAR(d(det), 1.0, 1e-15);
        // The W row, written out for the product Rx . Ry . Rz.
        const double a = rx * kDegresVersRadians, b = ry * kDegresVersRadians,
                     c = rz * kDegresVersRadians;
        const double wx = std::sin(a) * std::sin(c) - std::cos(a) * std::sin(b) * std::cos(c);
        const double wy = std::cos(a) * std::sin(b) * std::sin(c) + std::sin(a) * std::cos(c);
        const double wz = std::cos(a) * std::cos(b);
        ASSERT_NEAR(m.getW().getX(), wx, 1e-12);
        ASSERT_NEAR(m.getW().getY(), wy, 1e-12);
        ASSERT_NEAR(m.getW().getZ(), wz, 1e-12);
        // The columns are the transpose of the rows.
        ASSERT_EQ(m.getI().getY(), m.getV().getX());
        ASSERT_EQ(m.getK().getX(), m.getU().getZ());
    }
}

TEST(TMatrice, KnownOrientations) {
    struct Cas {
        double rx, ry, rz;
        double wx, wy, wz;
    } const cas[] = {
        {0, 0, 0, 0, 0, 1},       // identity: normal up
        {180, 0, 0, 0, 0, -1},    // turned over: normal down
        {90, 0, 0, 0, 1, 0},      // from the text of the conventions
        {90, 180, 180, 0, -1, 0}, // a new source's default orientation
    };
    for (const Cas& c : cas) {
        TMatrice m;
        m.rotationXYZ(c.rx, c.ry, c.rz);
        EXPECT_NEAR(m.getW().getX(), c.wx, 1e-15) << c.rx << " " << c.ry << " " << c.rz;
        EXPECT_NEAR(m.getW().getY(), c.wy, 1e-15);
        EXPECT_NEAR(m.getW().getZ(), c.wz, 1e-15);
    }
    TMatrice id;
    id.rotationXYZ(0, 0, 0);
    const Tabmatrice t = id.retourneMatrice();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(d(t[i][j]), i == j ? 1.0 : 0.0);
}

TEST(TMatrice, ProductComposesElementaryRotations) {
    TMatrice x, y, z;
    x.rotationX(30);
    y.rotationY(-45);
    z.rotationZ(100);
    TMatrice attendu;
    attendu.rotationXYZ(30, -45, 100);
    const Tabmatrice p = x.produitMatrice(y).produitMatrice(z).retourneMatrice();
    const Tabmatrice a = attendu.retourneMatrice();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(d(p[i][j]), d(a[i][j]), 1e-15);
}

TEST(TMatrice, FrameChangeRoundTripsAndPlacesTheNormalOnTheSourceZAxis) {
    std::mt19937 gen(777);
    std::uniform_real_distribution<double> angle(-180.0, 180.0), coord(-20.0, 20.0);
    for (int essai = 0; essai < 200; ++essai) {
        TMatrice m;
        const Tabmatrice versSource = m.rotationXYZ(angle(gen), angle(gen), angle(gen));
        const Tabmatrice versGeneral = m.retourneMatriceTransposee();
        const TPoint3DLvx centre(coord(gen), coord(gen), coord(gen));
        // The source's centre expressed in its own rotated frame is the origin of the
        // translation, so the centre itself lands on (0, 0, 0).
        TPoint3DLvx origine;
        centre.dansRepereSource(versSource, TPoint3DLvx(), origine);
        TPoint3DLvx zero;
        centre.dansRepereSource(versSource, origine, zero);
        ASSERT_NEAR(zero.distance(TPoint3DLvx()), 0.0, 1e-12);

        const TPoint3DLvx p(coord(gen), coord(gen), coord(gen));
        TPoint3DLvx local, retour;
        p.dansRepereSource(versSource, origine, local);
        ASSERT_NEAR(local.distance(TPoint3DLvx()), p.distance(centre), 1e-12); // rigid motion
        // Back: rotate the local point plus the origin with the transpose.
        TPoint3DLvx decale = local;
        decale.translatePlus(origine);
        decale.dansRepereGeneral(versGeneral, TPoint3DLvx(), retour);
        ASSERT_NEAR(retour.distance(p), 0.0, 1e-12);

        // A point along the normal W from the centre lies on the source's +z axis.
        TPoint3DLvx devant(centre.getX() + 2 * m.getW().getX(), centre.getY() + 2 * m.getW().getY(),
                           centre.getZ() + 2 * m.getW().getZ());
        devant.dansRepereSource(versSource, origine, local);
        ASSERT_NEAR(local.getX(), 0.0, 1e-12);
        ASSERT_NEAR(local.getY(), 0.0, 1e-12);
        ASSERT_NEAR(local.getZ(), 2.0, 1e-12);

        // Vectors: into the frame and back keeps components and the stored norm.
        TVecteur v(coord(gen), coord(gen), coord(gen)), vl, vr;
        v.dansNouveauRepere(versSource, vl);
        vl.dansNouveauRepere(versGeneral, vr);
        ASSERT_NEAR(vr.getX(), v.getX(), 1e-12);
        ASSERT_NEAR(vr.getY(), v.getY(), 1e-12);
        ASSERT_NEAR(vr.getZ(), v.getZ(), 1e-12);
        ASSERT_EQ(vl.getN(), v.getN());
    }
}

TEST(TVecteur, OrientationAnglesInvertTheWorkstationRotation) {
    struct Cas {
        double x, y, z, rx, ry, rz;
    } const cas[] = {
        {0, 0, 1, 0, 0, 0},
        {0, 0, -1, 0, 180, 0},
        {0, 1, 0, 90, 90, 0},
        {0, -1, 0, 90, 90, 180},
    };
    for (const Cas& c : cas) {
        double rx = -1, ry = -1, rz = -1;
        TVecteur(c.x, c.y, c.z).retourneAnglesRotation(rx, ry, rz);
        EXPECT_NEAR(rx, c.rx, 1e-9) << c.x << " " << c.y << " " << c.z;
        EXPECT_NEAR(ry, c.ry, 1e-9);
        EXPECT_EQ(rz, c.rz);
    }
    // Any unit direction: the W row of the rotation built back from the angles is the
    // direction (the ratio passes through single precision, hence the tolerance).
    std::mt19937 gen(4242);
    std::normal_distribution<double> n(0.0, 1.0);
    for (int essai = 0; essai < 500; ++essai) {
        TVecteur v(n(gen), n(gen), n(gen));
        v.rendUnitaire();
        double rx = 0, ry = 0, rz = 0;
        v.retourneAnglesRotation(rx, ry, rz);
        TMatrice m;
        m.rotationXYZ(rx, ry, rz);
        // Within 0.001 of -1 the cosine of Ry is snapped to -1 (an axis pointing almost
        // straight down is stored as straight down): there the direction moves by up to
        // arccos(-0.999) - pi, about 0.045 rad.
        const double c = v.getZ() / std::cos(rx * kDegresVersRadians);
        const double tol = std::abs(c + 1) < 0.0011 ? 0.05 : 2e-3;
        ASSERT_NEAR(m.getW().getX(), v.getX(), tol)
            << v.getX() << " " << v.getY() << " " << v.getZ();
        ASSERT_NEAR(m.getW().getY(), v.getY(), tol);
        ASSERT_NEAR(m.getW().getZ(), v.getZ(), tol);
    }
    // A vector of another length gives angles that are numbers, never NaN.
    double rx = 0, ry = 0, rz = 0;
    TVecteur(0.1, 0.2, 5.0).retourneAnglesRotation(rx, ry, rz);
    EXPECT_FALSE(std::isnan(rx) || std::isnan(ry) || std::isnan(rz));
}

} // namespace
} // namespace lvx
