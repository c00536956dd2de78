// The bounding rectangle of a source type's shapes for the radiance ray test.
#include "sources/EnveloppeFormes.hpp"

#include "sources/FormesSurface.hpp"

#include <algorithm>
#include <cmath>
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

EnveloppeFormes enveloppeDesFormes(const ListeSurfaces& surfaces) {
    EnveloppeFormes e;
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
    for (const auto& s : surfaces) {
        const std::type_info& genre = typeid(*s);
        if (genre == typeid(TSurfRectangle)) {
            const RcRectg& r = static_cast<const TSurfRectangle&>(*s).getRect();
            ajoute(r.Xr0, r.Yr0);
            ajoute(r.Xr1, r.Yr1);
        } else if (genre == typeid(TSurfCercle)) {
            const RcCercle& c = static_cast<const TSurfCercle&>(*s).getCercle();
            ajouteCarre(c.Xc, c.Yc, std::abs(c.rayon));
        } else if (genre == typeid(TSurfEllipse)) {
            const RcEllipse& el = static_cast<const TSurfEllipse&>(*s).getEllipse();
            ajouteCarre(el.Xc, el.Yc, std::max(std::abs(el.rayA), std::abs(el.rayB)));
        } else if (genre == typeid(TSurfTriangle)) {
            const RcTriangle& t = static_cast<const TSurfTriangle&>(*s).getTriangle();
            ajoute(t.Xta, t.Yta);
            ajoute(t.Xtb, t.Ytb);
            ajoute(t.Xtc, t.Ytc);
        } else if (genre != typeid(TSurfPonct) && genre != typeid(TSurfBase)) {
            // A point and a plain centre surface hold no point of the plane.
            e.bornee = false;
        }
    }
    const double echelle =
        std::max({std::abs(e.x0), std::abs(e.y0), std::abs(e.x1), std::abs(e.y1)});
    const double marge = kMargeAbsolue + kMargeRelative * echelle;
    e.x0 -= marge;
    e.y0 -= marge;
    e.x1 += marge;
    e.y1 += marge;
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

} // namespace lvx
