// Emitting surfaces: element sums against closed-form configuration factors, the shapes'
// subdivisions, cut-outs, inside tests, bounding rectangle and the binary shape records.
#include "sources/EnregistrementsForme.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TCourbe.hpp"

#include "common/Assertion.hpp"
#include "common/EnregistrementBinaire.hpp"
#include "common/Erreurs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

namespace lvx {
namespace {

constexpr double kPi = std::numbers::pi;

TCourbe loiCosinus() {
    TCourbe k;
    k.remiseAZero();
    k.setIcosGammaOK();
    return k;
}

// Observer at height h looking straight at the source plane.
RcObservateur surAxe(double h) {
    return {h, 0, 0, -1};
}

const DomainesSource& hemisphere() {
    static const TAngleAdmission a;
    return a.getCosDemiAnglesAdmission();
}

double facteur(TSurfBase& s, const RcObservateur& obs, double finesse = 1) {
    if (auto* e = dynamic_cast<TSurfElement*>(&s))
        e->setFinesse(finesse);
    return s.calculeConfigParDomaine(obs, hemisphere()).facteurConfig.Uvr;
}

std::int64_t nbElements(const TSurfBase& s, const RcObservateur& obs) {
    return s.calculeConfigParDomaine(obs, hemisphere()).nbElements;
}

// pi times the view factor from a point on the normal through a corner of an a x b rectangle
// at distance c (the classic differential-to-finite-rectangle factor).
double facteurRectangleCoin(double a, double b, double c) {
    const double A = a / c, B = b / c;
    const double F = (A / std::sqrt(1 + A * A) * std::atan(B / std::sqrt(1 + A * A)) +
                      B / std::sqrt(1 + B * B) * std::atan(A / std::sqrt(1 + B * B))) /
                     (2 * kPi);
    return kPi * F;
}

// pi times the view factor of a disc of radius R seen on its axis from a height h.
double facteurDisque(double R, double h) {
    return kPi * R * R / (R * R + h * h);
}

TEST(Surfaces, DiscOnAxisConvergesToTheClosedForm) {
    const TCourbe cosinus = loiCosinus();
    for (const auto& [R, h] : {std::pair{0.1, 1.0}, {0.5, 1.0}, {1.0, 1.0}, {2.0, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "R = " << R << ", h = " << h);
        TSurfCercle disque(0, 0, cosinus, {1, 0, 0, 0, 2 * kPi, R});
        const double exact = facteurDisque(R, h);
        double precedente = 1;
        for (double finesse : {1.0, 2.0, 4.0}) {
            const double erreur = std::abs(facteur(disque, surAxe(h), finesse) / exact - 1);
            std::printf("disc R=%g h=%g elements/%g: relative error %.2e (%lld elements)\n", R, h,
                        finesse, erreur, static_cast<long long>(nbElements(disque, surAxe(h))));
            // A small disc is one ring of 8 cells at the system's size: 0.5 % off.
            if (finesse == 1)
                EXPECT_LT(erreur, 6e-3);
            else
                EXPECT_LT(erreur, precedente / 3); // midpoint rule: about 4 times per halving
            precedente = erreur;
        }
    }
}

TEST(Surfaces, RectangleFromACornerConvergesToTheClosedForm) {
    const TCourbe cosinus = loiCosinus();
    for (const auto& [a, b, c] : {std::tuple{0.2, 0.1, 1.0}, {1.0, 1.0, 1.0}, {3.0, 0.5, 0.7}}) {
        SCOPED_TRACE(testing::Message() << a << " x " << b << " at " << c);
        // Source centre 0.3 m off the observer's foot, the rectangle's corner under the eye.
        TSurfRectangle rect(0.3, -0.2, cosinus, {1, -0.3, 0.2, a - 0.3, b + 0.2});
        const double exact = facteurRectangleCoin(a, b, c);
        double precedente = 1;
        for (double finesse : {1.0, 2.0, 4.0}) {
            const double erreur = std::abs(facteur(rect, surAxe(c), finesse) / exact - 1);
            std::printf("rectangle %gx%g c=%g elements/%g: relative error %.2e\n", a, b, c, finesse,
                        erreur);
            if (finesse == 1)
                EXPECT_LT(erreur, 3e-3);
            else
                EXPECT_LT(erreur, precedente / 3);
            precedente = erreur;
        }
    }
}

TEST(Surfaces, ElementSizeFollowsTheDistance) {
    const TCourbe cosinus = loiCosinus();
    EXPECT_NEAR(TSurfElement::tailleElement(1), 0.0500104, 1e-7);
    // 0.2 / 0.0500104 and 0.1 / 0.0500104 truncate to 3 columns and 1 row.
    TSurfRectangle rect(0, 0, cosinus, {1, 0, 0, 0.2, 0.1});
    EXPECT_EQ(nbElements(rect, surAxe(1)), 3);
    // Five times nearer, five times smaller elements: 19 x 9 cells.
    EXPECT_EQ(nbElements(rect, surAxe(0.2)), 19 * 9);
}

TEST(Surfaces, RectangleCornersInAnyOrder) {
    const TCourbe cosinus = loiCosinus();
    TSurfRectangle ordonne(0, 0, cosinus, {1, -0.1, 0.05, 0.3, 0.4});
    TSurfRectangle croise(0, 0, cosinus, {1, 0.3, 0.05, -0.1, 0.4});
    const RcObservateur obs{0.8, 0.2, -0.1, -0.97};
    EXPECT_EQ(facteur(croise, obs), facteur(ordonne, obs));
    EXPECT_EQ(croise.getRect().Xr0, -0.1);
}

TEST(Surfaces, DiscTypedWithTwoDecimalsIsAFullTurn) {
    const TCourbe cosinus = loiCosinus();
    TSurfCercle tape(0, 0, cosinus, {1, 0, 0, 0, 6.283, 0.3});
    TSurfCercle plein(0, 0, cosinus, {1, 0, 0, 0, 2 * kPi, 0.3});
    EXPECT_EQ(tape.getCercle().angleI, 2 * kPi);
    EXPECT_EQ(facteur(tape, surAxe(1)), facteur(plein, surAxe(1)));
    TSurfCercle demi(0, 0, cosinus, {1, 0, 0, 0, 3.14, 0.3});
    EXPECT_EQ(demi.getCercle().angleI, kPi);
    EXPECT_NEAR(facteur(demi, surAxe(1)), facteur(plein, surAxe(1)) / 2, 1e-12);
}

TEST(Surfaces, ShapeBehindTheViewerGivesNothing) {
    const TCourbe cosinus = loiCosinus();
    const RcObservateur dos{1, 0, 0, 1}; // looking away from the plane
    std::unique_ptr<TSurfBase> formes[] = {
        std::make_unique<TSurfRectangle>(0, 0, cosinus, RcRectg{1, -1, -1, 1, 1}),
        std::make_unique<TSurfCercle>(0, 0, cosinus, RcCercle{1, 0, 0, 0, 2 * kPi, 1}),
        std::make_unique<TSurfEllipse>(0, 0, cosinus, RcEllipse{1, 0, 0, 0, 2 * kPi, 1, 0.5, 0}),
        std::make_unique<TSurfTriangle>(0, 0, cosinus, RcTriangle{1, 0, 1, 0, 0, 0, 1}),
        std::make_unique<TSurfPonct>(0, 0, cosinus)};
    for (auto& f : formes) {
        EXPECT_GT(f->calculeConfigParDomaine({1, 0, 0, -1}, hemisphere()).facteurConfig.Uvr, 0);
        const FacteursForme r = f->calculeConfigParDomaine(dos, hemisphere());
        for (ChampDomaine c : kTousLesDomaines) {
            EXPECT_EQ(r.facteurConfig.*c, 0);
            EXPECT_EQ(r.surfAdmission.*c, 0);
        }
    }
}

TEST(Surfaces, CutOutTakesItsOwnFactorAway) {
    const TCourbe cosinus = loiCosinus();
    const RcObservateur obs{1.2, 0.1, 0.05, -0.99};
    TSurfRectangle plaque(0.1, 0, cosinus, {1, -0.5, -0.5, 0.5, 0.5});
    TSurfCercle trou(0.1, 0, cosinus, {-1, 0.1, 0, 0, 2 * kPi, 0.2});
    TSurfCercle disque(0.1, 0, cosinus, {1, 0.1, 0, 0, 2 * kPi, 0.2});
    EXPECT_EQ(facteur(trou, obs), -facteur(disque, obs));
    EXPECT_LT(facteur(plaque, obs) + facteur(trou, obs), facteur(plaque, obs));
    // The hole's inside test still answers as the shape: the ray test counts every surface.
    EXPECT_TRUE(trou.estDansForme(0.1, 0.1));
}

TEST(Surfaces, ConesKeepOnlyTheElementsInside) {
    const TCourbe cosinus = loiCosinus();
    TSurfCercle disque(0, 0, cosinus, {1, 0, 0, 0, 2 * kPi, 1});
    TAngleAdmission angles;
    angles.init(50);
    const DomainesSource f =
        disque.calculeConfigParDomaine(surAxe(1), angles.getCosDemiAnglesAdmission()).facteurConfig;
    // Uvr, Vis_E, IrPeau and lumineux_E see the whole disc (45 degrees); the 80 degree cone of
    // Uvbc, Uva, Ir (40 degrees half-angle) only the part within tan(40 deg) of the axis.
    const double r40 = std::tan(40 * kPi / 180);
    EXPECT_NEAR(f.Uvr, facteurDisque(1, 1), 2e-3);
    EXPECT_EQ(f.Vis_E, f.Uvr);
    EXPECT_EQ(f.lumineux_E, f.Uvr);
    EXPECT_NEAR(f.Uva, facteurDisque(r40, 1), 0.02);
    EXPECT_EQ(f.Uvbc, f.Uva);
    EXPECT_EQ(f.Ir, f.Uva);
    EXPECT_EQ(f.Vis_L, 0); // radiance domains are not element sums
}

TEST(Surfaces, EllipseMatchesItsPolarIntegral) {
    const TCourbe cosinus = loiCosinus();
    const double a = 0.6, b = 0.25, h = 0.8;
    // On the axis, with the cosine law: integral over phi of R(phi)^2 / (2 (R^2 + h^2)).
    double exact = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double phi = (i + 0.5) * 2 * kPi / n;
        const double R2 =
            a * a * b * b /
            (b * b * std::cos(phi) * std::cos(phi) + a * a * std::sin(phi) * std::sin(phi));
        exact += R2 / (2 * (R2 + h * h)) * 2 * kPi / n;
    }
    TSurfEllipse ellipse(0, 0, cosinus, {1, 0, 0, 0, 2 * kPi, a, b, 0.4});
    const double erreur = std::abs(facteur(ellipse, surAxe(h)) / exact - 1);
    std::printf("ellipse %gx%g h=%g: relative error %.2e\n", a, b, h, erreur);
    EXPECT_LT(erreur, 3e-3);
    EXPECT_LT(std::abs(facteur(ellipse, surAxe(h), 4) / exact - 1), erreur / 3);
    // A circular ellipse is the disc.
    TSurfEllipse rond(0, 0, cosinus, {1, 0, 0, 0, 2 * kPi, 0.5, 0.5, 0});
    EXPECT_NEAR(facteur(rond, surAxe(1)), facteurDisque(0.5, 1), 2e-3);
}

TEST(Surfaces, EllipseWithTheMinorAxisFirstIsTheSameEllipse) {
    const TCourbe cosinus = loiCosinus();
    // Half an ellipse: 0.2 along x (rayA) and 0.5 along y (rayB), the sector above the x axis.
    TSurfEllipse donnee(0.1, 0, cosinus, {1, 0.05, 0, 0, kPi, 0.2, 0.5, 0});
    TSurfEllipse attendue(0.1, 0, cosinus, {1, 0.05, 0, 3 * kPi / 2, kPi, 0.5, 0.2, kPi / 2});
    EXPECT_EQ(donnee.getEllipse().rayA, 0.5);
    EXPECT_NEAR(donnee.getEllipse().inclin, kPi / 2, 1e-15);
    const RcObservateur obs{0.9, 0.2, 0.3, -0.93};
    EXPECT_NEAR(facteur(donnee, obs), facteur(attendue, obs), 1e-12);
    for (const auto& [x, y, dedans] : {std::tuple{0.05, 0.45, true},
                                       {0.05, -0.45, false},
                                       {0.2, 0.1, true},
                                       {0.3, 0.1, false}}) {
        EXPECT_EQ(donnee.estDansForme(x, y), dedans) << x << ", " << y;
        EXPECT_EQ(attendue.estDansForme(x, y), dedans) << x << ", " << y;
    }
}

TEST(Surfaces, TrianglesHalveASquare) {
    const TCourbe cosinus = loiCosinus();
    const double a = 0.7, c = 0.9;
    const double exact = facteurRectangleCoin(a, a, c) / 2;
    // Both halves of the square cut along the diagonal from the corner under the eye, their
    // vertices in several orders (the longest side changes place).
    const RcTriangle triangles[] = {{1, 0, a, a, 0, 0, a},
                                    {1, a, 0, a, a, 0, 0},
                                    {1, a, a, 0, 0, a, 0},
                                    {1, 0, 0, a, 0, a, a},
                                    {1, 0, a, 0, 0, a, a}};
    for (const RcTriangle& t : triangles) {
        TSurfTriangle tri(0, 0, cosinus, t);
        const double erreur = std::abs(facteur(tri, surAxe(c)) / exact - 1);
        EXPECT_LT(erreur, 3e-3);
        EXPECT_LT(std::abs(facteur(tri, surAxe(c), 4) / exact - 1), erreur / 3);
    }
    // A triangle with a vertical longest side.
    TSurfTriangle vertical(0, 0, cosinus, {1, 0, 0, -0.2, -0.5, 0.5, 0});
    EXPECT_TRUE(vertical.getTriangle0().S1S2.orient);
    EXPECT_GT(facteur(vertical, surAxe(1)), 0);
    // Degenerate triangles: no area, nothing inside.
    TSurfTriangle point(0, 0, cosinus, {1, 0.1, 0.1, 0.1, 0.2, 0.2, 0.2});
    EXPECT_EQ(facteur(point, surAxe(1)), 0);
    EXPECT_FALSE(point.estDansForme(0.5, -3));
    TSurfTriangle ligne(0, 0, cosinus, {1, 0, 1, 2, 0, 1, 2});
    EXPECT_NEAR(facteur(ligne, surAxe(1)), 0, 1e-15);
}

TEST(Surfaces, PointSourceIsOneElementOfUnitArea) {
    const TCourbe cosinus = loiCosinus();
    TSurfPonct point(0.3, 0.4, cosinus);
    const RcObservateur obs{2, 0.1, 0.2, -0.97};
    const FacteursForme r = point.calculeConfigParDomaine(obs, hemisphere());
    const double d = std::sqrt(0.09 + 0.16 + 4);
    const double p = 0.3 * 0.1 + 0.4 * 0.2 + 0.97 * 2;
    const double attendu = cosinus.intensiteRelative(0.3, 0.4, 2) * p / (d * d * d);
    for (ChampDomaine c : kDomainesEclairement)
        EXPECT_NEAR(r.facteurConfig.*c, attendu, 1e-15);
    const DomainesSource& s = r.surfAdmission;
    EXPECT_EQ(s.Vis_L + s.VisIra + s.Ira + s.Lumineux_L, 4);
    EXPECT_EQ(s.Uvr, 0);
    EXPECT_FALSE(point.estDansForme(0, 0));
}

TEST(Surfaces, InsideTests) {
    const TCourbe k = loiCosinus();
    const TSurfRectangle rect(0, 0, k, {1, 0.2, -0.1, -0.2, 0.1});
    const TSurfCercle quart(0, 0, k, {1, 0.1, 0, 0, kPi / 2, 0.5});
    // A sector from 315 to 45 degrees: it crosses the +x axis.
    const TSurfCercle croise(0, 0, k, {1, 0, 0, 7 * kPi / 4, kPi / 2, 0.5});
    const TSurfEllipse incline(0, 0, k, {1, 0, 0, 0, 2 * kPi, 0.4, 0.1, kPi / 4});
    // Full turns that do not start at angle 0 (the second one once its axes are exchanged).
    const TSurfCercle discDemiTour(0, 0, k, {1, 0, 0, kPi, 2 * kPi, 0.5});
    const TSurfEllipse petitAxeDabord(0, 0, k, {1, 0, 0, 0, 2 * kPi, 0.1, 0.4, 0});
    const TSurfTriangle tri(0, 0, k, {1, 0, 1, 0, 0, 0, 1});
    const TSurfTriangle triInverse(0, 0, k, {1, 0, 0, 1, 0, 1, 0});
    struct Cas {
        const char* nom;
        const TSurfBase& forme;
        double x, y;
        bool dedans;
    };
    const Cas cas[] = {
        {"rectangle inside", rect, 0.19, 0.09, true},
        {"rectangle edge within tolerance", rect, 0.2000005, 0.1, true},
        {"rectangle outside", rect, 0.21, 0, false},
        {"quarter disc centre", quart, 0.1, 0, true},
        {"quarter disc inside", quart, 0.3, 0.2, true},
        {"quarter disc other quadrant", quart, 0.0, -0.2, false},
        {"quarter disc beyond the radius", quart, 0.5, 0.4, false},
        {"sector across +x above", croise, 0.3, 0.1, true},
        {"sector across +x below", croise, 0.3, -0.1, true},
        {"sector across +x behind", croise, -0.3, 0.0, false},
        {"inclined ellipse along its axis", incline, 0.27, 0.27, true},
        {"inclined ellipse across its axis", incline, 0.27, -0.27, false},
        {"full disc from half a turn, below +x", discDemiTour, 0.3, -0.01, true},
        {"full disc from half a turn, above +x", discDemiTour, 0.3, 0.01, true},
        {"full disc from half a turn, beyond the radius", discDemiTour, 0.4, -0.4, false},
        {"full ellipse minor axis first, below +x", petitAxeDabord, 0.05, -0.3, true},
        {"full ellipse minor axis first, above -x", petitAxeDabord, -0.05, 0.3, true},
        {"full ellipse minor axis first, across", petitAxeDabord, 0.3, 0.05, false},
        {"triangle inside", tri, 0.2, 0.2, true},
        {"triangle vertex", tri, 1, 0, true},
        {"triangle outside", tri, 0.6, 0.6, false},
        {"triangle clockwise inside", triInverse, 0.2, 0.2, true},
        {"triangle clockwise outside", triInverse, -0.1, 0.2, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.forme.estDansForme(c.x, c.y), c.dedans) << c.nom;
}

TEST(Surfaces, RaysMeetTheSourcePlane) {
    double x = 0, y = 0;
    EXPECT_TRUE(TSurfBase::intersectePlanSource(0, 0, 2, 1, 0.5, -1, x, y));
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_FALSE(TSurfBase::intersectePlanSource(0, 0, 2, 1, 0, 1, x, y));     // away
    EXPECT_FALSE(TSurfBase::intersectePlanSource(0, 0, 2, 1, 0, -1e-7, x, y)); // grazing
    const TCourbe k = loiCosinus();
    const TSurfRectangle rect(1, 1, k, {1, -0.1, -0.1, 0.1, 0.1});
    EXPECT_TRUE(rect.intersecteSource({0, 0, 1}, TVecteur(1, 1, -1), x, y));
    EXPECT_FALSE(rect.intersecteSource({0, 0, 1}, TVecteur(0, 0, -1), x, y));
}

TEST(Surfaces, LuminanceFactorIsIntensityPerProjectedArea) {
    const TCourbe cosinus = loiCosinus();
    TSurfBase centre(0.4, -0.3, cosinus);
    // A Lambertian source has the same radiance in every direction.
    EXPECT_NEAR(centre.facteurLumReference({2, 0, 0, -1}), 1, 1e-12);
    TCourbe uniforme;
    uniforme.remiseAZero();
    uniforme.setIegal1OK();
    TSurfBase isotrope(0.4, -0.3, uniforme);
    EXPECT_NEAR(isotrope.facteurLumReference({2, 0, 0, -1}), std::sqrt(4.25) / 2, 1e-12);
    EXPECT_EQ(isotrope.nomCourbe(), "Reflecteur");
    // A plain centre surface has no element.
    EXPECT_EQ(isotrope.calculeConfigParDomaine({2, 0, 0, -1}, hemisphere()).facteurConfig.Uvr, 0);
}

TEST(Surfaces, BoundingRectangleOfASourceType) {
    const TCourbe k = loiCosinus();
    TRectangleEnglobeSource englobe;
    EXPECT_EQ(englobe.getCoordRect().Xr0, 1e20);
    EXPECT_EQ(englobe.getCoordRect().Xr1, -1e20);

    TSurfRectangle rect(5, 5, k, {1, 0.1, -0.1, -0.2, 0.1});
    TSurfTriangle tri(5, 5, k, {1, 0, 0.3, 0, 0, 0, -0.4});
    TSurfCercle disque(5, 5, k, {1, 0.2, 0.2, 0, 2 * kPi, 0.1});
    disque.calculeReference({1, 0, 0, -1}, hemisphere());
    englobe.ajouteSource(rect);
    englobe.ajouteSource(tri);
    englobe.ajouteSource(disque);
    const RcRectg& r = englobe.getCoordRect();
    EXPECT_EQ(r.Xr0, -0.2);
    EXPECT_EQ(r.Yr0, -0.4);
    EXPECT_EQ(r.Xr1, 0.3);
    // The disc's rectangle holds the outer corners of its cells at their mid angles: eight
    // sectors at this distance, the highest at 67.5 degrees.
    EXPECT_NEAR(r.Yr1, 0.2 + 0.1 * std::sin(3 * kPi / 8), 1e-15);
    EXPECT_EQ(englobe.getSommetX(2), -0.2);
    EXPECT_EQ(englobe.getSommetY(2), r.Yr1);
    EXPECT_EQ(englobe.getSommetX(4), 0.3);
    EXPECT_EQ(englobe.getSommetY(4), -0.4);
    EXPECT_THROW(englobe.getSommetX(5), ErreurInterne);
    EXPECT_TRUE(englobe.contientPoint(0, 0));
    EXPECT_FALSE(englobe.contientPoint(-0.2, 0)); // strictly inside only

    TSurfPonct point(5, 5, k);
    englobe.ajouteSource(point);
    EXPECT_EQ(englobe.getCoordRect().Xr0, 0);
    EXPECT_EQ(englobe.getCoordRect().Yr1, 0);
}

TEST(EnregistrementsForme, ShapesLieAtTheirOffsetsAndReadBack) {
    EnregistrementBinaire e(400);
    const RcRectg r{-1, 1.5, 2.5, 3.5, 4.5};
    const RcCercle c{1, 0.1, 0.2, 0.3, 6.2, 0.5};
    const RcTriangle t{-1, 1, 2, 3, 4, 5, 6};
    const RcEllipse el{1, 1, 2, 3, 4, 5, 6, 7};
    const RcObservateur o{2, 0, 0.6, -0.8};
    ecrireRcRectg(e, 0, r);
    ecrireRcCercle(e, 40, c);
    ecrireRcTriangle(e, 88, t);
    ecrireRcEllipse(e, 144, el);
    ecrireRcObservateur(e, 208, o);
    // signe, six zero bytes, then the floats.
    EXPECT_EQ(e.lireInt16(0), -1);
    for (std::size_t k = 2; k < 8; ++k)
        EXPECT_EQ(e.octets()[k], 0);
    EXPECT_EQ(e.lireDouble(8), 1.5);
    EXPECT_EQ(e.lireDouble(40 + 40), 0.5); // rayon, last field of the circle
    EXPECT_EQ(e.lireDouble(88 + 8), 1);    // Xta, then Xtb, Xtc, then the y
    EXPECT_EQ(e.lireDouble(88 + 32), 4);   // Yta
    EXPECT_EQ(e.lireDouble(144 + 56), 7);  // inclin
    EXPECT_EQ(e.lireDouble(208 + 24), -0.8);

    const RcRectg r2 = lireRcRectg(e, 0);
    EXPECT_EQ(std::tie(r2.signe, r2.Xr0, r2.Yr0, r2.Xr1, r2.Yr1),
              std::tie(r.signe, r.Xr0, r.Yr0, r.Xr1, r.Yr1));
    const RcCercle c2 = lireRcCercle(e, 40);
    EXPECT_EQ(std::tie(c2.signe, c2.Xc, c2.Yc, c2.angleD, c2.angleI, c2.rayon),
              std::tie(c.signe, c.Xc, c.Yc, c.angleD, c.angleI, c.rayon));
    const RcTriangle t2 = lireRcTriangle(e, 88);
    EXPECT_EQ(std::tie(t2.signe, t2.Xta, t2.Xtb, t2.Xtc, t2.Yta, t2.Ytb, t2.Ytc),
              std::tie(t.signe, t.Xta, t.Xtb, t.Xtc, t.Yta, t.Ytb, t.Ytc));
    const RcEllipse el2 = lireRcEllipse(e, 144);
    EXPECT_EQ(
        std::tie(el2.signe, el2.Xc, el2.Yc, el2.angleD, el2.angleI, el2.rayA, el2.rayB, el2.inclin),
        std::tie(el.signe, el.Xc, el.Yc, el.angleD, el.angleI, el.rayA, el.rayB, el.inclin));
    const RcObservateur o2 = lireRcObservateur(e, 208);
    EXPECT_EQ(std::tie(o2.dist, o2.xn, o2.yn, o2.zn), std::tie(o.dist, o.xn, o.yn, o.zn));

    // A record that would run past the buffer is refused, and nothing is written.
    EnregistrementBinaire court(60);
    EXPECT_THROW(ecrireRcEllipse(court, 0, el), ErreurLvx);
    EXPECT_EQ(court.lireInt16(0), 0);
    EXPECT_THROW(lireRcCercle(court, 20), ErreurLvx);
}

} // namespace
} // namespace lvx
