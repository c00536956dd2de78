// The bounding rectangle of a source type's shapes for the radiance ray test.
#include "sources/EnveloppeFormes.hpp"

#include "sources/FormesSurface.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeinfo>

namespace lvx {

namespace {

// Wider than every tolerance of the inside tests (1e-6 on a length, 1e-6 on the squared
// ellipse radius), so that no point they accept falls outside.
constexpr double kMargeAbsolue = 1e-5;
constexpr double kMargeRelative = 1e-6;
// Angles (rad): the rounding of a drawn direction is some 1e-15; the arc cosines below lose
// up to about 1e-8 near 0.
constexpr double kMargeAngle = 1e-6;

} // namespace

namespace {

// Grows e by the shape (without the margins).
void ajouteForme(EnveloppeFormes& e, const TSurfBase& s) {
    const auto ajoute = [&](double x, double y) {
        e.x0 = std::min(e.x0, x);
        e.y0 = std::min(e.y0, y);
        e.x1 = std::max(e.x1, x);
        e.y1 = std::max(e.y1, y);
        if (!std::isfinite(x) || !std::isfinite(y))
            e.bornee = false;
    };
    const auto ajouteCarre = [&](double xc, double yc, double rayon) {
        ajoute(xc - rayon, yc - rayon);
        ajoute(xc + rayon, yc + rayon);
    };
    // The exact kinds only: a kind derived from one of them may test otherwise.
    const std::type_info& genre = typeid(s);
    if (genre == typeid(TSurfRectangle)) {
        const RcRectg& r = static_cast<const TSurfRectangle&>(s).getRect();
        ajoute(r.Xr0, r.Yr0);
        ajoute(r.Xr1, r.Yr1);
    } else if (genre == typeid(TSurfCercle)) {
        const RcCercle& c = static_cast<const TSurfCercle&>(s).getCercle();
        ajouteCarre(c.Xc, c.Yc, std::abs(c.rayon));
    } else if (genre == typeid(TSurfEllipse)) {
        const RcEllipse& el = static_cast<const TSurfEllipse&>(s).getEllipse();
        ajouteCarre(el.Xc, el.Yc, std::max(std::abs(el.rayA), std::abs(el.rayB)));
    } else if (genre == typeid(TSurfTriangle)) {
        const RcTriangle& t = static_cast<const TSurfTriangle&>(s).getTriangle();
        ajoute(t.Xta, t.Yta);
        ajoute(t.Xtb, t.Ytb);
        ajoute(t.Xtc, t.Ytc);
    } else if (genre != typeid(TSurfPonct) && genre != typeid(TSurfBase)) {
        // A point and a plain centre surface hold no point of the plane.
        e.bornee = false;
    }
}

void elargit(EnveloppeFormes& e) {
    const double echelle =
        std::max({std::abs(e.x0), std::abs(e.y0), std::abs(e.x1), std::abs(e.y1)});
    const double marge = kMargeAbsolue + kMargeRelative * echelle;
    e.x0 -= marge;
    e.y0 -= marge;
    e.x1 += marge;
    e.y1 += marge;
}

// Whether a shape holds points of the plane (a point and a plain centre surface do not).
bool aUneAire(const TSurfBase& s) {
    const std::type_info& genre = typeid(s);
    return genre != typeid(TSurfPonct) && genre != typeid(TSurfBase);
}

} // namespace

EnveloppeFormes enveloppeDesFormes(const ListeSurfaces& surfaces) {
    EnveloppeFormes e;
    for (const auto& s : surfaces)
        ajouteForme(e, *s);
    elargit(e);
    return e;
}

bool EnveloppeFormes::horsDuCone(double h, double ax, double ay, double az, double cx, double cy,
                                 double cos_min) const {
    const double na2 = ax * ax + ay * ay + az * az;
    if (!bornee || !(h > 0) || !std::isfinite(h) || !(std::abs(na2 - 1) < 1e-9) ||
        !(cos_min > 0 && cos_min <= 1) || !std::isfinite(cx) || !std::isfinite(cy))
        return false;
    // The sphere around the rectangle, seen from the observer.
    const double bx = cx + (x0 + x1) / 2;
    const double by = cy + (y0 + y1) / 2;
    const double rayon = std::hypot(x1 - x0, y1 - y0) / 2;
    const double distance = std::sqrt(bx * bx + by * by + h * h);
    if (!(distance > rayon * (1 + 1e-9) + 1e-12))
        return false;
    const double c = std::clamp((bx * ax + by * ay - h * az) / distance, -1.0, 1.0);
    const double ecart = std::acos(c) - std::asin(rayon / distance);
    return ecart > std::acos(cos_min) + kMargeAngle;
}

bool EnveloppeFormes::dansLeCone(double h, double ax, double ay, double az, double cx, double cy,
                                 double cos_demi_angle) const {
    const double na2 = ax * ax + ay * ay + az * az;
    if (!bornee || !(h > 0) || !std::isfinite(h) || !(std::abs(na2 - 1) < 1e-9) ||
        !(cos_demi_angle > 0 && cos_demi_angle <= 1) || !std::isfinite(cx) || !std::isfinite(cy))
        return false;
    const double angle = std::acos(cos_demi_angle) - kMargeAngle;
    if (!(angle > 0))
        return false;
    const double c_marge = std::cos(angle);
    for (const double x : {x0, x1})
        for (const double y : {y0, y1}) {
            const double px = cx + x, py = cy + y;
            const double n = std::sqrt(px * px + py * py + h * h);
            if (!((px * ax + py * ay - h * az) / n >= c_marge))
                return false;
        }
    return true;
}

double angleSolideFormes(const ListeSurfaces& surfaces, double h, double cx, double cy) {
    // Each shape over a grid of its own rectangle (a tube of a lamp is then cut as finely as a
    // round opening), a point counted for the first shape that holds it (shapes that overlap
    // count once, as for a ray). 48 cells a side; a cell whose inside test differs from one of
    // its eight neighbours' may straddle the outline and is cut again 4 x 4. A disc or a rectangle
    // then comes out within 1e-3 of its closed form (the inside tests' own tolerances
    // included), for some 5000 to 10 000 inside tests.
    constexpr int kCellules = 48;
    constexpr int kSous = 4;
    if (!(h > 0) || !std::isfinite(h))
        return 0;
    std::array<std::uint8_t, (kCellules + 2) * (kCellules + 2)> dedans{};
    const auto rang = [](int i, int j) {
        return static_cast<std::size_t>((j + 1) * (kCellules + 2) + i + 1);
    };
    double somme = 0;
    for (std::size_t k = 1; k <= surfaces.nombre(); ++k) {
        const TSurfBase& forme = *surfaces[k];
        if (!aUneAire(forme))
            continue;
        // The shape's own rectangle, from empty.
        EnveloppeFormes e;
        e.x0 = e.y0 = std::numeric_limits<double>::infinity();
        e.x1 = e.y1 = -std::numeric_limits<double>::infinity();
        ajouteForme(e, forme);
        if (!e.bornee || !(e.x1 >= e.x0) || !(e.y1 >= e.y0))
            return 0;
        elargit(e);
        const auto tient = [&](double x, double y) {
            if (!forme.estDansForme(x, y))
                return false;
            for (std::size_t m = 1; m < k; ++m)
                if (surfaces[m]->estDansForme(x, y))
                    return false;
            return true;
        };
        const auto poids = [&](double x, double y, double aire) {
            const double px = cx + x, py = cy + y;
            const double r2 = px * px + py * py + h * h;
            return h * aire / (r2 * std::sqrt(r2));
        };
        const double dx = (e.x1 - e.x0) / kCellules;
        const double dy = (e.y1 - e.y0) / kCellules;
        dedans.fill(0);
        for (int j = 0; j < kCellules; ++j)
            for (int i = 0; i < kCellules; ++i)
                dedans[rang(i, j)] = tient(e.x0 + (i + 0.5) * dx, e.y0 + (j + 0.5) * dy) ? 1 : 0;
        for (int j = 0; j < kCellules; ++j)
            for (int i = 0; i < kCellules; ++i) {
                const std::uint8_t d = dedans[rang(i, j)];
                bool bord = false;
                for (int vj = -1; vj <= 1 && !bord; ++vj)
                    for (int vi = -1; vi <= 1; ++vi)
                        if (dedans[rang(i + vi, j + vj)] != d) {
                            bord = true;
                            break;
                        }
                if (!bord) {
                    if (d)
                        somme += poids(e.x0 + (i + 0.5) * dx, e.y0 + (j + 0.5) * dy, dx * dy);
                    continue;
                }
                for (int b = 0; b < kSous; ++b)
                    for (int a2 = 0; a2 < kSous; ++a2) {
                        const double x = e.x0 + (i + (a2 + 0.5) / kSous) * dx;
                        const double y = e.y0 + (j + (b + 0.5) / kSous) * dy;
                        if (tient(x, y))
                            somme += poids(x, y, dx * dy / (kSous * kSous));
                    }
            }
    }
    return somme;
}

} // namespace lvx
