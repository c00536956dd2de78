// The geometry entry's computations.
#include "editor/SaisieGeometrie.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lvx {

namespace {

// Degrees entered in the fields times this factor give radians: 90 becomes about 1.5708.
constexpr double kDegRad = std::numbers::pi / 180.0;

using C = ChampForme;

// ValeursForme is indexed by the ChampForme enumerator's position: Xc is at index 5, R at index
// 10.
double val(const ValeursForme& v, ChampForme c) {
    return v[static_cast<std::size_t>(c)];
}

// Returns a reference so the caller changes the table's count in place; a value matched by no case
// falls to the ellipse count.
std::int16_t& compte(RcGeometrie& g, TypFormeSimple f) {
    switch (f) {
    case TypFormeSimple::Rect:
        return g.Nrect;
    case TypFormeSimple::Trg:
        return g.Ntrg;
    case TypFormeSimple::Cerc:
        return g.Ncerc;
    case TypFormeSimple::Elps:
        break;
    }
    return g.Nelps;
}

// A circle or an ellipse: centred at the origin or at (Xc, Yc).
bool aCentreSaisi(TypForme f) {
    // Lists the circle and ellipse kinds that take a typed centre; RectCote also takes Xc and Yc,
    // but ajouteForme tests it separately.
    switch (f) {
    case TypForme::CercleCote:
    case TypForme::DemiCercleHautCote:
    case TypForme::DemiCercleBasCote:
    case TypForme::PortionCercle:
    case TypForme::EllipseCote:
    case TypForme::DemiEllipseHautCote:
    case TypForme::DemiEllipseBasCote:
    case TypForme::PortionEllipse:
        return true;
    default:
        return false;
    }
}

// Start and opening of the ready-made sectors: whole, upper half, lower half.
struct Secteur {
    double debut;
    double ouverture;
};
// Halves start at 0 or at the single-precision pi and open by pi; a portion starts at AngleD and
// opens by AngleI, both typed in degrees: 30 and 90 give 0.5236 and 1.5708.
Secteur secteur(TypForme f, const ValeursForme& v) {
    switch (f) {
    case TypForme::DemiCercleHautCentre:
    case TypForme::DemiCercleHautCote:
    case TypForme::DemiEllipseHautCentre:
    case TypForme::DemiEllipseHautCote:
        return {0, kPiSimple};
    case TypForme::DemiCercleBasCentre:
    case TypForme::DemiCercleBasCote:
    case TypForme::DemiEllipseBasCentre:
    case TypForme::DemiEllipseBasCote:
        return {kPiSimple, kPiSimple};
    case TypForme::PortionCercle:
    case TypForme::PortionEllipse:
        return {val(v, C::AngleD) * kDegRad, val(v, C::AngleI) * kDegRad};
    default:
        return {0, kDeuxPiSimple};
    }
}

bool estCercle(TypForme f) {
    // Depends on the enumerator order: CercleCentre through PortionCercle are the contiguous
    // values 4 to 10, which are all the circle kinds.
    return f >= TypForme::CercleCentre && f <= TypForme::PortionCercle;
}

} // namespace

// These lists must name every field that ajouteForme reads for that kind; the unlisted fields
// still hold whatever the array contains.
std::vector<ChampForme> champsDeForme(TypForme forme) {
    switch (forme) {
    case TypForme::Vide:
        return {};
    case TypForme::RectCentre:
        return {C::Longueur, C::Largeur};
    case TypForme::RectCote:
        return {C::Longueur, C::Largeur, C::Xc, C::Yc};
    case TypForme::Triangle:
        return {C::X1, C::Y1, C::X2, C::Y2, C::X3, C::Y3};
    case TypForme::CercleCentre:
    case TypForme::DemiCercleHautCentre:
    case TypForme::DemiCercleBasCentre:
        return {C::R};
    case TypForme::CercleCote:
    case TypForme::DemiCercleHautCote:
    case TypForme::DemiCercleBasCote:
        return {C::R, C::Xc, C::Yc};
    case TypForme::PortionCercle:
        return {C::R, C::Xc, C::Yc, C::AngleD, C::AngleI};
    case TypForme::EllipseCentre:
    case TypForme::DemiEllipseHautCentre:
    case TypForme::DemiEllipseBasCentre:
        return {C::Ra, C::Rb};
    case TypForme::EllipseCote:
    case TypForme::DemiEllipseHautCote:
    case TypForme::DemiEllipseBasCote:
        return {C::Ra, C::Rb, C::Xc, C::Yc};
    case TypForme::PortionEllipse:
        return {C::Ra, C::Rb, C::Xc, C::Yc, C::AngleD, C::AngleI, C::AngleInclin};
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// NonCentre keeps all five values; Centre zeroes the aimed point; AxeZ zeroes both the aimed point
// and the instrument's foot.
ConfigMesure configSelonMode(const ConfigMesure& c) {
    ConfigMesure r = c;
    if (c.mode != ModeMesure::NonCentre) {
        r.Xv = 0;
        r.Yv = 0;
    }
    if (c.mode == ModeMesure::AxeZ) {
        r.Xm = 0;
        r.Ym = 0;
    }
    return r;
}

// The observer's direction is the unit vector from the foot to the aimed point, with z going down
// by D. For example, D = 2, foot (1, 0) and aimed point (0, 0) give u = -1, v = 0, n = 2.236, so
// obs = {2, -0.447, 0, -0.894} and Xsc = -1.
ObservateurEtCentre lireConfiguration(const ConfigMesure& brute) {
    const ConfigMesure c = configSelonMode(brute);
    ObservateurEtCentre r;
    r.Xsc = -c.Xm;
    r.Ysc = -c.Ym;
    const double u = c.Xv - c.Xm;
    const double v = c.Yv - c.Ym;
    const double n = std::sqrt(u * u + v * v + c.D * c.D);
    r.obs.dist = c.D;
    // When n is 0, only the distance is set and the direction keeps what RcObservateur's default
    // gives it.
    if (n > 0)
        r.obs = {c.D, u / n, v / n, -c.D / n};
    return r;
}

// The inverse of lireConfiguration. Here n = -dist / zn gives back the sight length: with dist 2
// and zn -0.894 it is 2.236, and Xv = -0.447 × 2.236 - (-1) = 0, which is the earlier example.
ConfigMesure configurationDepuis(const RcObservateur& obs, double Xsc, double Ysc) {
    ConfigMesure c;
    c.D = obs.dist;
    c.Xm = -Xsc;
    c.Ym = -Ysc;
    // When zn is 0, the aimed point stays at (0, 0).
    if (obs.zn != 0) {
        const double n = -obs.dist / obs.zn;
        c.Xv = obs.xn * n - Xsc;
        c.Yv = obs.yn * n - Ysc;
    }
    // What the division leaves of an aimed point at the centre.
    if (std::abs(c.Xv) < 1e-10)
        c.Xv = 0;
    if (std::abs(c.Yv) < 1e-10)
        c.Yv = 0;
    // The mode is chosen from the most general nonzero values, so configSelonMode applied to the
    // result changes nothing.
    if (c.Xv != 0 || c.Yv != 0)
        c.mode = ModeMesure::NonCentre;
    else if (c.Xm != 0 || c.Ym != 0)
        c.mode = ModeMesure::Centre;
    else
        c.mode = ModeMesure::AxeZ;
    return c;
}

bool ajouteForme(RcGeometrie& g, std::vector<TypFormeSimple>& ordre, TypForme forme,
                 const ValeursForme& v) {
    TypFormeSimple famille = TypFormeSimple::Rect;
    if (forme == TypForme::Vide)
        return false;
    if (forme == TypForme::RectCentre || forme == TypForme::RectCote) {
        famille = TypFormeSimple::Rect;
    } else if (forme == TypForme::Triangle) {
        famille = TypFormeSimple::Trg;
    } else if (estCercle(forme)) {
        famille = TypFormeSimple::Cerc;
    } else {
        famille = TypFormeSimple::Elps;
    }
    std::int16_t& n = compte(g, famille);
    // A table already at kNbFormesMax refuses the shape before any record is touched.
    if (n >= kNbFormesMax)
        return false;
    // The tables are indexed from 1: the first rectangle goes to TbRectangle[1].
    const std::size_t k = static_cast<std::size_t>(n) + 1;
    const double xc = aCentreSaisi(forme) || forme == TypForme::RectCote ? val(v, C::Xc) : 0.0;
    const double yc = aCentreSaisi(forme) || forme == TypForme::RectCote ? val(v, C::Yc) : 0.0;
    switch (famille) {
    case TypFormeSimple::Rect: {
        const double L = val(v, C::Longueur);
        const double W = val(v, C::Largeur);
        if (L == 0 || W == 0)
            return false;
        // A rectangle is stored as its two corners: L = 4 and W = 2 around (1, 0) give (-1, -1)
        // and (3, 1).
        g.TbRectangle[k] = {1, xc - L / 2, yc - W / 2, xc + L / 2, yc + W / 2};
        break;
    }
    case TypFormeSimple::Trg: {
        const double ux = val(v, C::X2) - val(v, C::X1);
        const double uy = val(v, C::Y2) - val(v, C::Y1);
        const double wx = val(v, C::X3) - val(v, C::X1);
        const double wy = val(v, C::Y3) - val(v, C::Y1);
        const double nu = std::hypot(ux, uy);
        const double nw = std::hypot(wx, wy);
        // Aligned from vertex 1 in the same direction (or a vertex on vertex 1): no surface.
        // The cosine of 1 is tested on the cross product, which rounding cannot push below it.
        const double produitVectoriel = ux * wy - uy * wx;
        // The vertices are refused when a side from vertex 1 has zero length, or when the sine of
        // the angle at vertex 1 is at most 1e-12 and both sides point the same way. For example,
        // (0,0), (1,0), (2,0) gives a cross product of 0 and a dot product of 2, so it is refused.
        if (nu == 0 || nw == 0 ||
            (std::abs(produitVectoriel) <= 1e-12 * nu * nw && ux * wx + uy * wy > 0))
            return false;
        // The record holds the three x values, then the three y values.
        g.TbTriangle[k] = {1,
                           val(v, C::X1),
                           val(v, C::X2),
                           val(v, C::X3),
                           val(v, C::Y1),
                           val(v, C::Y2),
                           val(v, C::Y3)};
        break;
    }
    case TypFormeSimple::Cerc: {
        const double R = val(v, C::R);
        if (R == 0)
            return false;
        const Secteur s = secteur(forme, v);
        g.TbCercle[k] = {1, xc, yc, s.debut, s.ouverture, R};
        break;
    }
    case TypFormeSimple::Elps: {
        const double Ra = val(v, C::Ra);
        const double Rb = val(v, C::Rb);
        if (Ra == 0 || Rb == 0)
            return false;
        const Secteur s = secteur(forme, v);
        const double inclin =
            forme == TypForme::PortionEllipse ? val(v, C::AngleInclin) * kDegRad : 0.0;
        g.TbEllipse[k] = {1, xc, yc, s.debut, s.ouverture, Ra, Rb, inclin};
        break;
    }
    }
    // The count and the order list change only here, after the record is written; each refusal
    // returns earlier, so nothing changes on a refusal.
    ++n;
    ordre.push_back(famille);
    return true;
}

bool retireDerniereForme(RcGeometrie& g, std::vector<TypFormeSimple>& ordre) {
    if (ordre.empty())
        return false;
    std::int16_t& n = compte(g, ordre.back());
    // The test keeps the count from going below 0 when the order list and the counts disagree.
    if (n > 0)
        --n;
    ordre.pop_back();
    return true;
}

// Rebuilds an order list from the counts alone, grouped by family: Nrect 2 and Ncerc 1 give Rect,
// Rect, Cerc. A negative count counts as 0.
std::vector<TypFormeSimple> ordreDesFormes(const RcGeometrie& g) {
    std::vector<TypFormeSimple> r;
    r.insert(r.end(), static_cast<std::size_t>(std::max<std::int16_t>(g.Nrect, 0)),
             TypFormeSimple::Rect);
    r.insert(r.end(), static_cast<std::size_t>(std::max<std::int16_t>(g.Ntrg, 0)),
             TypFormeSimple::Trg);
    r.insert(r.end(), static_cast<std::size_t>(std::max<std::int16_t>(g.Ncerc, 0)),
             TypFormeSimple::Cerc);
    r.insert(r.end(), static_cast<std::size_t>(std::max<std::int16_t>(g.Nelps, 0)),
             TypFormeSimple::Elps);
    return r;
}

} // namespace lvx
