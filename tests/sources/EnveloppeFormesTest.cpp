// The shapes' bounding rectangle of the radiance ray test: a point an inside test accepts must
// never fall outside it (a ray would be lost), and a source is declared out of the cone only
// when it truly is.
#include "sources/EnveloppeFormes.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/TCourbe.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace lvx {
namespace {

constexpr double kPi = std::numbers::pi;

struct CasFormes {
    std::string nom;
    std::function<void(ListeSurfaces&, const TCourbe&)> remplit;
};

TEST(EnveloppeFormes, HoldsEveryPointTheInsideTestsAccept) {
    const std::vector<CasFormes> cas = {
        {"rectangle",
         [](ListeSurfaces& l, const TCourbe& c) {
             l.ajouter(std::make_unique<TSurfRectangle>(0, 0, c, RcRectg{1, 0.3, -0.1, -0.2, 0.4}));
         }},
        {"full disc off centre",
         [](ListeSurfaces& l, const TCourbe& c) {
             l.ajouter(
                 std::make_unique<TSurfCercle>(0, 0, c, RcCercle{1, 0.1, -0.2, 0, 2 * kPi, 0.25}));
         }},
        {"sector",
         [](ListeSurfaces& l, const TCourbe& c) {
             l.ajouter(std::make_unique<TSurfCercle>(0, 0, c, RcCercle{1, 0, 0, 5.5, 1.5, 0.3}));
         }},
        {"tilted ellipse, minor axis first",
         [](ListeSurfaces& l, const TCourbe& c) {
             l.ajouter(std::make_unique<TSurfEllipse>(
                 0, 0, c, RcEllipse{1, -0.05, 0.1, 0, 2 * kPi, 0.1, 0.35, 0.7}));
         }},
        {"triangle",
         [](ListeSurfaces& l, const TCourbe& c) {
             l.ajouter(std::make_unique<TSurfTriangle>(
                 0, 0, c, RcTriangle{1, -0.3, 0.25, 0.05, -0.2, -0.15, 0.35}));
         }},
        {"point, then a rectangle far from the centre",
         [](ListeSurfaces& l, const TCourbe& c) {
             l.ajouter(std::make_unique<TSurfPonct>(0, 0, c));
             l.ajouter(std::make_unique<TSurfRectangle>(0, 0, c, RcRectg{1, 0.6, 0.5, 0.9, 0.7}));
         }},
    };
    const TCourbe courbe;
    for (const CasFormes& c : cas) {
        ListeSurfaces surfaces;
        c.remplit(surfaces, courbe);
        const EnveloppeFormes e = enveloppeDesFormes(surfaces);
        ASSERT_TRUE(e.bornee) << c.nom;
        EXPECT_TRUE(e.peutContenir(0, 0)) << c.nom << ": the centre (ray 1) is always held";
        // A fine grid over the plane, with points just inside the tests' tolerances along the
        // rows and columns of the extreme coordinates.
        int acceptes = 0;
        for (int i = -220; i <= 220; ++i)
            for (int j = -220; j <= 220; ++j) {
                const double x = i * 0.005 + (i % 3) * 3e-7;
                const double y = j * 0.005 - (j % 5) * 2e-7;
                for (const auto& s : surfaces)
                    if (s->estDansForme(x, y)) {
                        ++acceptes;
                        ASSERT_TRUE(e.peutContenir(x, y)) << c.nom << " at " << x << ", " << y;
                    }
            }
        EXPECT_GT(acceptes, 50) << c.nom;
        // Just outside the rectangle, all along its edges: no shape may accept any point.
        for (int k = 0; k <= 1000; ++k) {
            const double t = k / 1000.0;
            const double x = e.x0 + t * (e.x1 - e.x0);
            const double y = e.y0 + t * (e.y1 - e.y0);
            for (const double d : {1e-12, 1e-9}) {
                const double bord[4][2] = {
                    {x, e.y0 - d}, {x, e.y1 + d}, {e.x0 - d, y}, {e.x1 + d, y}};
                for (const auto& p : bord) {
                    ASSERT_FALSE(e.peutContenir(p[0], p[1])) << c.nom;
                    for (const auto& s : surfaces)
                        ASSERT_FALSE(s->estDansForme(p[0], p[1]))
                            << c.nom << " accepts " << p[0] << ", " << p[1];
                }
            }
        }
    }
}

// A kind the rectangle does not know (derived from a known one, so its inside test may differ)
// leaves nothing out; a NaN never passes.
class RectangleParticulier : public TSurfRectangle {
public:
    using TSurfRectangle::TSurfRectangle;
};

TEST(EnveloppeFormes, UnknownKindsAndNaN) {
    const TCourbe courbe;
    ListeSurfaces surfaces;
    surfaces.ajouter(
        std::make_unique<RectangleParticulier>(0, 0, courbe, RcRectg{1, -0.1, -0.1, 0.1, 0.1}));
    const EnveloppeFormes e = enveloppeDesFormes(surfaces);
    EXPECT_FALSE(e.bornee);
    EXPECT_TRUE(e.peutContenir(50, -50));
    EXPECT_FALSE(e.horsDuCone(1, 0, 0, -1, 30, 0, std::cos(0.055)));

    ListeSurfaces connues;
    connues.ajouter(
        std::make_unique<TSurfRectangle>(0, 0, courbe, RcRectg{1, -0.1, -0.1, 0.1, 0.1}));
    EXPECT_FALSE(enveloppeDesFormes(connues).peutContenir(std::nan(""), 0));
}

// The observer 1 m in front of a disc of 0.25 m radius at (0.1, 0.05): the widest cone of 8 h
// (half-angle 0.055 rad) turned away from the disc's centre by `ecart`.
TEST(EnveloppeFormes, OutOfTheConeOnlyWhenEveryRayMisses) {
    const TCourbe courbe;
    ListeSurfaces surfaces;
    surfaces.ajouter(
        std::make_unique<TSurfCercle>(0.1, 0.05, courbe, RcCercle{1, 0, 0, 0, 2 * kPi, 0.25}));
    const EnveloppeFormes e = enveloppeDesFormes(surfaces);
    const double h = 1;
    const double cx = 0.1, cy = 0.05;
    const double n = std::sqrt(cx * cx + cy * cy + h * h);
    const double dx = cx / n, dy = cy / n, dz = -h / n;
    // A unit vector across d.
    const double pn = std::hypot(dx, dy);
    const double px = -dy / pn, py = dx / pn;
    const double cos_min = std::cos(0.055);
    struct Cas {
        double ecart;
        double h;
        bool hors;
    };
    // The rectangle around the disc reaches atan(0.25 sqrt 2 / ~1) = 0.35 rad from its centre.
    for (const Cas c :
         {Cas{0, 1, false}, Cas{0.2, 1, false}, Cas{0.38, 1, false}, Cas{0.6, 1, true},
          Cas{1.5, 1, true}, Cas{0.6, -1, false}, Cas{0.6, 0, false}}) {
        const double ax = std::cos(c.ecart) * dx + std::sin(c.ecart) * px;
        const double ay = std::cos(c.ecart) * dy + std::sin(c.ecart) * py;
        const double az = std::cos(c.ecart) * dz;
        EXPECT_EQ(e.horsDuCone(c.h, ax, ay, az, cx, cy, cos_min), c.hors)
            << "ecart " << c.ecart << " h " << c.h;
    }
    // An axis that is not a unit vector is not judged.
    EXPECT_FALSE(e.horsDuCone(h, 2 * px, 2 * py, 0, cx, cy, cos_min));
}

TEST(EnveloppeFormes, SolidAngleOfTheShapesAgainstClosedForms) {
    // A disc seen from its axis: 2 pi (1 - h / sqrt(h^2 + R^2)). A rectangle a x b seen from
    // the normal at its corner: asin(a b / sqrt((a^2 + h^2)(b^2 + h^2))). Two halves of a square
    // that overlap count once; a point fills nothing.
    TCourbe courbe;
    courbe.remiseAZero();
    courbe.setIcosGammaOK();
    struct Cas {
        std::string nom;
        std::function<void(ListeSurfaces&)> remplit;
        double h, cx, cy, exact;
    };
    const auto disque = [&](double r) {
        return [&courbe, r](ListeSurfaces& l) {
            l.ajouter(
                std::make_unique<TSurfCercle>(0, 0, courbe, RcCercle{1, 0, 0, 0, 2 * kPi, r}));
        };
    };
    const auto coin = [](double a, double b, double h) {
        return std::asin(a * b / std::sqrt((a * a + h * h) * (b * b + h * h)));
    };
    const std::vector<Cas> cas = {
        {"arc of 12 mm at 5 m", disque(0.006), 5, 0, 0, 2 * kPi * (1 - 5 / std::hypot(5.0, 0.006))},
        {"disc filling 30 degrees", disque(0.5), 0.5 / std::tan(kPi / 12), 0, 0,
         2 * kPi * (1 - std::cos(kPi / 12))},
        {"rectangle from its corner",
         [&](ListeSurfaces& l) {
             l.ajouter(std::make_unique<TSurfRectangle>(0, 0, courbe, RcRectg{1, 0, 0, 0.6, 0.4}));
         },
         2, 0, 0, coin(0.6, 0.4, 2)},
        {"two overlapping halves of that rectangle",
         [&](ListeSurfaces& l) {
             l.ajouter(std::make_unique<TSurfRectangle>(0, 0, courbe, RcRectg{1, 0, 0, 0.4, 0.4}));
             l.ajouter(
                 std::make_unique<TSurfRectangle>(0, 0, courbe, RcRectg{1, 0.2, 0, 0.6, 0.4}));
         },
         2, 0, 0, coin(0.6, 0.4, 2)},
        {"a thin tube beside a wide gap, from its corner",
         [&](ListeSurfaces& l) {
             l.ajouter(
                 std::make_unique<TSurfRectangle>(0, 0, courbe, RcRectg{1, 0, 0, 1.2, 0.026}));
             l.ajouter(std::make_unique<TSurfPonct>(0, 0, courbe));
         },
         3, 0, 0, coin(1.2, 0.026, 3)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ListeSurfaces l;
        c.remplit(l);
        const double omega = angleSolideFormes(l, c.h, c.cx, c.cy);
        EXPECT_NEAR(omega, c.exact, 1e-3 * c.exact);
    }
    // Seen from behind the plane, nothing.
    ListeSurfaces l;
    disque(0.1)(l);
    EXPECT_EQ(angleSolideFormes(l, -1, 0, 0), 0);
}

} // namespace
} // namespace lvx
