// Subdivision, inside tests and bounding rectangles of the elementary shapes.
#include "sources/FormesSurface.hpp"

#include "sources/TCourbe.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace lvx {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeuxPi = 2 * std::numbers::pi;
constexpr double kTolerance = 1e-6;
// The last cell of a row, ring or sector is dropped when the remaining length is below this:
// it is only the rounding of the previous steps.
constexpr double kReste = 1e-10;

// Openings typed to two decimals are the full and the half turn.
double ajusteOuverture(double angle) {
    if (angle >= 6.28 && angle < 6.29)
        return kDeuxPi;
    if (angle >= 3.14 && angle < 3.15)
        return kPi;
    return angle;
}

// Whether theta (in [0, 2 pi)) lies in the sector [debut, debut + ouverture]. The sector may
// cross the +x axis, so the angle is also tried one turn up and down.
bool dansSecteur(double theta, double debut, double ouverture) {
    for (double tour : {0.0, kDeuxPi, -kDeuxPi}) {
        const double t = theta + tour;
        if (t >= debut - kTolerance && t <= debut + ouverture + kTolerance)
            return true;
    }
    return false;
}

// Whether a sector holds every angle dansSecteur may be given (a finite angle of [0, 2 pi)): a
// full turn starting within [0, 2 pi] takes each angle either as it is or one turn up, with the
// tolerance to spare.
bool secteurComplet(double debut, double ouverture) {
    return ouverture == kDeuxPi && debut >= 0 && debut <= kDeuxPi;
}

double annuleSiProche(double v) {
    return std::abs(v) < kTolerance ? 0.0 : v;
}

double angleDansTour(double dx, double dy) {
    double theta = annuleSiProche(std::atan2(dy, dx));
    if (theta < 0)
        theta += kDeuxPi;
    return theta;
}

} // namespace

// --- Rectangle --------------------------------------------------------------------------------

TSurfRectangle::TSurfRectangle(double centre_X, double centre_Y, const TCourbe& courbe_source,
                               const RcRectg& rect)
    : TSurfElement(centre_X, centre_Y, courbe_source) {
    setRect(rect);
}

void TSurfRectangle::setRect(const RcRectg& rect) {
    FRect = rect;
    if (FRect.Xr0 > FRect.Xr1)
        std::swap(FRect.Xr0, FRect.Xr1);
    if (FRect.Yr0 > FRect.Yr1)
        std::swap(FRect.Yr0, FRect.Yr1);
}

bool TSurfRectangle::visible(const Calcul& calcul) const {
    const RcRectg& r = FRect;
    return devantObservateur(calcul, r.Xr0, r.Yr0) || devantObservateur(calcul, r.Xr0, r.Yr1) ||
           devantObservateur(calcul, r.Xr1, r.Yr1) || devantObservateur(calcul, r.Xr1, r.Yr0);
}

void TSurfRectangle::genereElements(double s, Calcul& calcul) const {
    const RcRectg& r = FRect;
    const double hauteur = r.Yr1 - r.Yr0;
    const double largeur = r.Xr1 - r.Xr0;
    const double nl = std::trunc(hauteur / s);
    const double nc = std::trunc(largeur / s);
    const double dy = nl >= 1 ? hauteur / nl : s;
    const double dx = nc >= 1 ? largeur / nc : s;
    for (double y0 = r.Yr0; y0 < r.Yr1 - kReste;) {
        const double y1 = std::min(y0 + dy, r.Yr1);
        for (double x0 = r.Xr0; x0 < r.Xr1 - kReste;) {
            const double x1 = std::min(x0 + dx, r.Xr1);
            ajouteElement((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * (y1 - y0), calcul);
            x0 = x1;
        }
        y0 = y1;
    }
}

bool TSurfRectangle::estDansForme(double x, double y) const {
    return x >= FRect.Xr0 - kTolerance && x <= FRect.Xr1 + kTolerance &&
           y >= FRect.Yr0 - kTolerance && y <= FRect.Yr1 + kTolerance;
}

void TSurfRectangle::ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const {
    rectangle.ajoutePoint(FRect.Xr0, FRect.Yr0);
    rectangle.ajoutePoint(FRect.Xr1, FRect.Yr1);
}

// --- Circular sector --------------------------------------------------------------------------

TSurfCercle::TSurfCercle(double centre_X, double centre_Y, const TCourbe& courbe_source,
                         const RcCercle& cercle)
    : TSurfElement(centre_X, centre_Y, courbe_source) {
    setCercle(cercle);
}

void TSurfCercle::setCercle(const RcCercle& cercle) {
    FCrcl = cercle;
    FCrcl.angleI = ajusteOuverture(FCrcl.angleI);
    FRectEnglobeCercle = {FCrcl.signe, FCrcl.Xc, FCrcl.Yc, FCrcl.Xc, FCrcl.Yc};
}

bool TSurfCercle::visible(const Calcul& calcul) const {
    const RcCercle& c = FCrcl;
    const double r = c.rayon;
    return devantObservateur(calcul, c.Xc + r, c.Yc + r) ||
           devantObservateur(calcul, c.Xc + r, c.Yc - r) ||
           devantObservateur(calcul, c.Xc - r, c.Yc + r) ||
           devantObservateur(calcul, c.Xc - r, c.Yc - r);
}

void TSurfCercle::genereElements(double s, Calcul& calcul) const {
    const RcCercle& c = FCrcl;
    const double r = c.rayon;
    RcRectg& englobe = calcul.r.cellules;
    calcul.r.aCellules = true;
    englobe = {c.signe, c.Xc, c.Yc, c.Xc, c.Yc};

    // Angular step: about one element size along the rim, at most an eighth of a turn.
    const double dtheta0 = 2 * r * std::sin(kPi / 16) > s ? 2 * std::asin(s / (2 * r)) : kPi / 4;
    const double n = std::trunc(c.angleI / dtheta0);
    double dtheta = 0;
    if (n >= 1) {
        dtheta = c.angleI / n;
    } else if (s / (2 * r) > 1) {
        dtheta = c.angleI;
    } else {
        dtheta = std::min(2 * std::asin(s / (2 * r)), c.angleI);
    }
    const double m = std::trunc(r / s);
    const double dr = m >= 1 ? r / m : s;

    const double fin = c.angleD + c.angleI;
    for (double t0 = c.angleD; t0 < fin - kReste;) {
        const double t1 = std::min(t0 + dtheta, fin);
        const double tm = (t0 + t1) / 2;
        const double cos_t = std::cos(tm);
        const double sin_t = std::sin(tm);
        for (double r0 = 0; r0 < r - kReste;) {
            const double r1 = std::min(r0 + dr, r);
            const double rm = (r0 + r1) / 2;
            ajouteElement(c.Xc + rm * cos_t, c.Yc + rm * sin_t, (t1 - t0) * rm * (r1 - r0), calcul);
            const double xe = c.Xc + r1 * cos_t;
            const double ye = c.Yc + r1 * sin_t;
            englobe.Xr0 = std::min(englobe.Xr0, xe);
            englobe.Yr0 = std::min(englobe.Yr0, ye);
            englobe.Xr1 = std::max(englobe.Xr1, xe);
            englobe.Yr1 = std::max(englobe.Yr1, ye);
            r0 = r1;
        }
        t0 = t1;
    }
}

bool TSurfCercle::estDansForme(double x, double y) const {
    const double dx = annuleSiProche(x - FCrcl.Xc);
    const double dy = annuleSiProche(y - FCrcl.Yc);
    const double rho = std::sqrt(dx * dx + dy * dy);
    if (rho > FCrcl.rayon + kTolerance)
        return false;
    if (rho <= 1e-10)
        return true;
    // A full disc holds every angle: no arc tangent to take (a NaN distance still answers no,
    // as the sector test does).
    if (secteurComplet(FCrcl.angleD, FCrcl.angleI))
        return rho == rho;
    return dansSecteur(angleDansTour(dx, dy), FCrcl.angleD, FCrcl.angleI);
}

void TSurfCercle::ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const {
    rectangle.ajoutePoint(FRectEnglobeCercle.Xr0, FRectEnglobeCercle.Yr0);
    rectangle.ajoutePoint(FRectEnglobeCercle.Xr1, FRectEnglobeCercle.Yr1);
}

// --- Elliptic sector --------------------------------------------------------------------------

TSurfEllipse::TSurfEllipse(double centre_X, double centre_Y, const TCourbe& courbe_source,
                           const RcEllipse& ellipse)
    : TSurfElement(centre_X, centre_Y, courbe_source) {
    setEllipse(ellipse);
}

void TSurfEllipse::setEllipse(const RcEllipse& ellipse) {
    FEllipse = ellipse;
    FEllipse.angleI = ajusteOuverture(FEllipse.angleI);
    if (FEllipse.rayB > FEllipse.rayA) {
        // The major axis becomes rayA's: it lies a quarter turn from the old one, and angles
        // measured from it are a quarter turn smaller.
        std::swap(FEllipse.rayA, FEllipse.rayB);
        FEllipse.inclin += kPi / 2;
        FEllipse.angleD -= kPi / 2;
        if (FEllipse.angleD < 0)
            FEllipse.angleD += kDeuxPi;
    }
    FRectEnglobeEllipse = {FEllipse.signe, FEllipse.Xc, FEllipse.Yc, FEllipse.Xc, FEllipse.Yc};
    FCosInclin = std::cos(FEllipse.inclin);
    FSinInclin = std::sin(FEllipse.inclin);
}

bool TSurfEllipse::visible(const Calcul& calcul) const {
    // The corners of the rectangle holding the whole tilted ellipse: when none of them is in
    // front of the viewer, no point of the ellipse is.
    const RcEllipse& e = FEllipse;
    const double a = e.rayA;
    const double b = e.rayB;
    const double bx = std::sqrt(a * a * FCosInclin * FCosInclin + b * b * FSinInclin * FSinInclin);
    const double by = std::sqrt(a * a * FSinInclin * FSinInclin + b * b * FCosInclin * FCosInclin);
    return devantObservateur(calcul, e.Xc + bx, e.Yc + by) ||
           devantObservateur(calcul, e.Xc + bx, e.Yc - by) ||
           devantObservateur(calcul, e.Xc - bx, e.Yc + by) ||
           devantObservateur(calcul, e.Xc - bx, e.Yc - by);
}

void TSurfEllipse::genereElements(double s, Calcul& calcul) const {
    const RcEllipse& e = FEllipse;
    const double ci = FCosInclin;
    const double si = FSinInclin;
    RcRectg& englobe = calcul.r.cellules;
    calcul.r.aCellules = true;
    englobe = {e.signe, e.Xc, e.Yc, e.Xc, e.Yc};
    const double a = e.rayA;
    const double b = e.rayB;
    const double dphi0 = std::min(s / a, kPi / 40);
    const double n = std::trunc(e.angleI / dphi0);
    const double dphi = n >= 1 ? e.angleI / n : e.angleI;

    const double fin = e.angleD + e.angleI;
    // The sectors go a block at a time: the bounds of the block's sectors, then their mid
    // angles' cosines and sines and their polar radii (which then overlap), then their
    // elements. The number of elements of a sector depends on its radius.
    constexpr std::size_t kSecteurs = 16;
    std::array<double, kSecteurs> bloc_p0{}, bloc_p1{}, bloc_cos{}, bloc_sin{}, bloc_rayon{};
    for (double p = e.angleD; p < fin - kReste;) {
        std::size_t nb = 0;
        for (; nb < kSecteurs && p < fin - kReste; ++nb) {
            bloc_p0[nb] = p;
            p = bloc_p1[nb] = std::min(p + dphi, fin);
        }
        for (std::size_t k = 0; k < nb; ++k) {
            const double pm = (bloc_p0[k] + bloc_p1[k]) / 2;
            const double cos_p = std::cos(pm);
            const double sin_p = std::sin(pm);
            bloc_cos[k] = cos_p;
            bloc_sin[k] = sin_p;
            // Polar radius of the ellipse at the sector's mid angle.
            bloc_rayon[k] = a * b / std::sqrt(b * b * cos_p * cos_p + a * a * sin_p * sin_p);
        }
        for (std::size_t k = 0; k < nb; ++k) {
            const double p0 = bloc_p0[k];
            const double p1 = bloc_p1[k];
            const double cos_p = bloc_cos[k];
            const double sin_p = bloc_sin[k];
            const double rayon = bloc_rayon[k];
            for (double r0 = 0; r0 < rayon - kReste;) {
                const double r1 = std::min(r0 + s, rayon);
                const double rm = (r0 + r1) / 2;
                const double E = rm * cos_p;
                const double F = rm * sin_p;
                ajouteElement(e.Xc + E * ci - F * si, e.Yc + E * si + F * ci,
                              (r1 - r0) * (p1 - p0) * rm, calcul);
                const double E1 = r1 * cos_p;
                const double F1 = r1 * sin_p;
                const double xe = e.Xc + E1 * ci - F1 * si;
                const double ye = e.Yc + E1 * si + F1 * ci;
                englobe.Xr0 = std::min(englobe.Xr0, xe);
                englobe.Yr0 = std::min(englobe.Yr0, ye);
                englobe.Xr1 = std::max(englobe.Xr1, xe);
                englobe.Yr1 = std::max(englobe.Yr1, ye);
                r0 = r1;
            }
        }
    }
}

bool TSurfEllipse::estDansForme(double x, double y) const {
    const double dx = annuleSiProche(x - FEllipse.Xc);
    const double dy = annuleSiProche(y - FEllipse.Yc);
    const double ci = FCosInclin;
    const double si = FSinInclin;
    const double u = dx * ci + dy * si;
    const double v = -dx * si + dy * ci;
    const double g =
        (u / FEllipse.rayA) * (u / FEllipse.rayA) + (v / FEllipse.rayB) * (v / FEllipse.rayB);
    // Written so that a degenerate ellipse (0 / 0) holds no point.
    if (!(g <= 1 + kTolerance))
        return false;
    // From here u and v are finite numbers (g is), and so is their angle: a full ellipse holds
    // the point without taking it.
    if (g <= kTolerance || secteurComplet(FEllipse.angleD, FEllipse.angleI))
        return true;
    return dansSecteur(angleDansTour(u, v), FEllipse.angleD, FEllipse.angleI);
}

void TSurfEllipse::ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const {
    rectangle.ajoutePoint(FRectEnglobeEllipse.Xr0, FRectEnglobeEllipse.Yr0);
    rectangle.ajoutePoint(FRectEnglobeEllipse.Xr1, FRectEnglobeEllipse.Yr1);
}

// --- Triangle ---------------------------------------------------------------------------------

TSurfTriangle::TSurfTriangle(double centre_X, double centre_Y, const TCourbe& courbe_source,
                             const RcTriangle& triangle)
    : TSurfElement(centre_X, centre_Y, courbe_source) {
    setTriangle(triangle);
}

void TSurfTriangle::setTriangle(const RcTriangle& triangle) {
    FTriangle = triangle;
    const RcTriangle& t = FTriangle;
    vABx = static_cast<long double>(t.Xtb) - t.Xta;
    vABy = static_cast<long double>(t.Ytb) - t.Yta;
    vBCx = static_cast<long double>(t.Xtc) - t.Xtb;
    vBCy = static_cast<long double>(t.Ytc) - t.Ytb;
    vCAx = static_cast<long double>(t.Xta) - t.Xtc;
    vCAy = static_cast<long double>(t.Yta) - t.Ytc;
    FSansAire = vABx * vBCy - vABy * vBCx == 0;

    // S1 S2 the longest side (ties: BC, then AC, then AB), S0 the vertex facing it.
    const double lBC = std::hypot(t.Xtc - t.Xtb, t.Ytc - t.Ytb);
    const double lAC = std::hypot(t.Xtc - t.Xta, t.Ytc - t.Yta);
    const double lAB = std::hypot(t.Xtb - t.Xta, t.Ytb - t.Yta);
    double x0 = t.Xta, y0 = t.Yta, x1 = t.Xtb, y1 = t.Ytb, x2 = t.Xtc, y2 = t.Ytc;
    if (lBC >= lAC && lBC >= lAB) {
        // S0 = A, ends B and C: already so.
    } else if (lAC >= lAB) {
        x0 = t.Xtb, y0 = t.Ytb, x1 = t.Xta, y1 = t.Yta, x2 = t.Xtc, y2 = t.Ytc;
    } else {
        x0 = t.Xtc, y0 = t.Ytc, x1 = t.Xta, y1 = t.Yta, x2 = t.Xtb, y2 = t.Ytb;
    }
    x1 -= x0, y1 -= y0, x2 -= x0, y2 -= y0;
    triangle0& t0 = FTriangle0;
    t0.xS0 = x0;
    t0.yS0 = y0;
    if (x1 != x2) {
        if (x2 < x1)
            std::swap(x1, x2), std::swap(y1, y2);
        t0.S1S2.orient = false;
        t0.S1S2.a = (y2 - y1) / (x2 - x1);
        t0.S1S2.b = y1 - t0.S1S2.a * x1;
        t0.S1S2.X0 = 0;
    } else {
        if (y2 < y1)
            std::swap(y1, y2);
        t0.S1S2.orient = true;
        t0.S1S2.a = 0;
        t0.S1S2.b = 0;
        t0.S1S2.X0 = x1;
    }
    t0.xs1 = x1;
    t0.ys1 = y1;
    t0.xs2 = x2;
    t0.ys2 = y2;
}

bool TSurfTriangle::visible(const Calcul& calcul) const {
    const RcTriangle& t = FTriangle;
    return devantObservateur(calcul, t.Xta, t.Yta) || devantObservateur(calcul, t.Xtb, t.Ytb) ||
           devantObservateur(calcul, t.Xtc, t.Ytc);
}

void TSurfTriangle::genereElements(double s, Calcul& calcul) const {
    const triangle0& g = FTriangle0;
    // Coordinates relative to the apex S0 until the cell is placed.
    const double ex = g.xs2 - g.xs1;
    const double ey = g.ys2 - g.ys1;
    const double base = std::hypot(ex, ey);
    const double mx = (g.xs1 + g.xs2) / 2;
    const double my = (g.ys1 + g.ys2) / 2;
    const double mediane = std::hypot(mx, my);
    const double nb = std::trunc(base / s);
    const double pas_base = nb >= 1 ? base / nb : s;

    for (double l0 = 0; l0 < base - 1e-8;) {
        const double l1 = std::min(l0 + pas_base, base);
        // The strip from the apex to the segment [P, Q] of the base.
        const double px = g.xs1 + ex * (l0 / base);
        const double py = g.ys1 + ey * (l0 / base);
        const double qx = g.xs1 + ex * (l1 / base);
        const double qy = g.ys1 + ey * (l1 / base);
        const double milieu_x = (px + qx) / 2;
        const double milieu_y = (py + qy) / 2;
        for (double d0 = 0; d0 < mediane - kReste;) {
            const double d1 = std::min(d0 + s, mediane);
            const double k0 = d0 / mediane;
            const double k1 = d1 / mediane;
            // Corners k0 P, k0 Q, k1 Q, k1 P (a triangle when k0 = 0): shoelace area.
            const double cx[4] = {k0 * px, k0 * qx, k1 * qx, k1 * px};
            const double cy[4] = {k0 * py, k0 * qy, k1 * qy, k1 * py};
            double aire2 = 0;
            for (int k = 0; k < 4; ++k)
                aire2 += cx[k] * cy[(k + 1) % 4] - cx[(k + 1) % 4] * cy[k];
            const double km = (k0 + k1) / 2;
            ajouteElement(g.xS0 + km * milieu_x, g.yS0 + km * milieu_y, std::abs(aire2) / 2,
                          calcul);
            d0 = d1;
        }
        l0 = l1;
    }
}

bool TSurfTriangle::estDansForme(double x, double y) const {
    const RcTriangle& t = FTriangle;
    // A triangle of no area holds no point (every cross product would be 0 and pass).
    if (FSansAire)
        return false;
    const long double c1 = vABx * (y - t.Yta) - vABy * (x - t.Xta);
    const long double c2 = vBCx * (y - t.Ytb) - vBCy * (x - t.Xtb);
    const long double c3 = vCAx * (y - t.Ytc) - vCAy * (x - t.Xtc);
    return (c1 >= 0 && c2 >= 0 && c3 >= 0) || (c1 <= 0 && c2 <= 0 && c3 <= 0);
}

void TSurfTriangle::ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const {
    rectangle.ajoutePoint(FTriangle.Xta, FTriangle.Yta);
    rectangle.ajoutePoint(FTriangle.Xtb, FTriangle.Ytb);
    rectangle.ajoutePoint(FTriangle.Xtc, FTriangle.Ytc);
}

// --- Point ------------------------------------------------------------------------------------

FacteursForme TSurfPonct::calculeConfig(const RcObservateur& repere_observateur, double xc,
                                        double yc, const DomainesSource& cos_demi_angles) const {
    Calcul calcul;
    debutCalcul(repere_observateur, xc, yc, cos_demi_angles, calcul);
    if (devantObservateur(calcul, 0, 0)) {
        // No cone test: a point is wholly inside or wholly outside every cone alike.
        calcul.cosDemiAngle.fill(-std::numeric_limits<double>::infinity());
        ajouteElement(0, 0, 1, calcul);
        calcul.r.surfAdmission.Vis_L = 1;
        calcul.r.surfAdmission.VisIra = 1;
        calcul.r.surfAdmission.Ira = 1;
        calcul.r.surfAdmission.Lumineux_L = 1;
    }
    finCalcul(calcul, 1);
    return calcul.r;
}

bool TSurfPonct::estDansForme(double, double) const {
    return false;
}

void TSurfPonct::ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const {
    rectangle.fixePoint(0, 0);
}

} // namespace lvx
