// The solid angle of a source's shapes within an acceptance cone, from their outlines.
#include "sources/PartCone.hpp"

#include "sources/FormesSurface.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <typeinfo>

namespace lvx {

namespace {

constexpr double kDeuxPi = 2 * std::numbers::pi;
// Coarse steps of a conic's outline, taken by groups of four where the outline stays far from
// the cone.
constexpr int kPasGrossiers = 64;
constexpr int kPasParGroupe = 4;

// Follows a closed outline of the source plane, point after point, and adds up the solid angle
// within the cone of each of its edges seen from the axis. The outline is cut by the plane
// across the axis at half the distance any direction of the cone has from it there (so that no
// part of the cone is cut away), which keeps every projected point finite; the pieces along that
// plane lie outside the cone and sweep their sector.
class Integrateur {
public:
    Integrateur(const ConeVise& cone, double cx, double cy) : FCx(cx), FCy(cy), FCone(cone) {
        // A basis across the axis.
        const double ax = cone.ax, ay = cone.ay, az = cone.az;
        const double axe[3] = {ax, ay, az};
        if (std::abs(ax) < 0.9)
            FE1[0] = 1;
        else
            FE1[1] = 1;
        const double p = FE1[0] * ax + FE1[1] * ay + FE1[2] * az;
        for (int i = 0; i < 3; ++i)
            FE1[i] -= p * axe[i];
        const double n = std::sqrt(FE1[0] * FE1[0] + FE1[1] * FE1[1] + FE1[2] * FE1[2]);
        for (double& v : FE1)
            v /= n;
        FE2[0] = ay * FE1[2] - az * FE1[1];
        FE2[1] = az * FE1[0] - ax * FE1[2];
        FE2[2] = ax * FE1[1] - ay * FE1[0];
        const double c = cone.cosDemiAngle;
        FT = std::sqrt(1 - c * c) / c;
        FT2 = FT * FT;
        FPoidsSecteur = 1 - c;
        FCoupe = 0.5 * std::abs(cone.h) * c;
        FAxe[0] = ax, FAxe[1] = ay, FAxe[2] = az;
    }

    double tangente() const { return FT; }
    double cosinus() const { return FCone.cosDemiAngle; }
    double poidsSecteur() const { return FPoidsSecteur; }

    // The direction from the observer toward the point (x, y) of the source plane (from the
    // source centre), not normalised, and its component along the axis.
    void direction(double x, double y, double v[3]) const {
        v[0] = FCx + x;
        v[1] = FCy + y;
        v[2] = -FCone.h;
    }
    const double* axe() const { return FAxe; }

    // Moves on to (x, y), in front of the cut, along an arc whose solid angle within the cone
    // is omega (signed as the edges are).
    void ajoute(double x, double y, double omega) {
        FSomme += omega;
        FPrecedent = vers(x, y);
        FDejaEntre = true;
    }

    // Where the point (x, y) of the source plane (from the source centre) projects; false when
    // it lies behind the cut.
    bool projette(double x, double y, double& px, double& py) const {
        const Vecteur v = vers(x, y);
        const double z = axial(v);
        if (!(z >= FCoupe))
            return false;
        px = (v.x * FE1[0] + v.y * FE1[1] + v.z * FE1[2]) / z;
        py = (v.x * FE2[0] + v.y * FE2[1] + v.z * FE2[2]) / z;
        return true;
    }

    // Moves on to (x, y) along an arc that stays outside the disc and in front of the cut,
    // sweeping dphi around the axis: only the sector counts.
    void balaie(double x, double y, double dphi) {
        FSomme += FPoidsSecteur * dphi;
        FPrecedent = vers(x, y);
    }

    void point(double x, double y) {
        const Vecteur v = vers(x, y);
        if (!FDebute) {
            FDebute = true;
            FPremier = FPrecedent = v;
            return;
        }
        arete(FPrecedent, v);
        FPrecedent = v;
    }

    // Closes the outline; its solid angle within the cone, unsigned.
    double ferme() {
        if (FDebute)
            arete(FPrecedent, FPremier);
        if (FSortieEnAttente && FEntreePremiere)
            areteProjetee(FSortie[0], FSortie[1], FEntree[0], FEntree[1]);
        const double r = std::abs(FSomme);
        FSomme = 0;
        FDebute = FSortieEnAttente = FEntreePremiere = FDejaEntre = false;
        return r;
    }

private:
    struct Vecteur {
        double x = 0, y = 0, z = 0;
    };

    Vecteur vers(double x, double y) const { return {FCx + x, FCy + y, -FCone.h}; }
    double axial(const Vecteur& v) const {
        return v.x * FCone.ax + v.y * FCone.ay + v.z * FCone.az;
    }
    void projection(const Vecteur& v, double z, double& px, double& py) const {
        px = (v.x * FE1[0] + v.y * FE1[1] + v.z * FE1[2]) / z;
        py = (v.x * FE2[0] + v.y * FE2[1] + v.z * FE2[2]) / z;
    }

    // The edge a -> b of the outline, cut to the front of the plane across the axis.
    void arete(const Vecteur& a, const Vecteur& b) {
        const double za = axial(a), zb = axial(b);
        const bool devantA = za >= FCoupe, devantB = zb >= FCoupe;
        if (!devantA && !devantB)
            return;
        double pax = 0, pay = 0, pbx = 0, pby = 0;
        if (devantA && devantB) {
            projection(a, za, pax, pay);
            projection(b, zb, pbx, pby);
            areteProjetee(pax, pay, pbx, pby);
            FDejaEntre = true;
            return;
        }
        // Where the edge meets the cut.
        const double s = (FCoupe - za) / (zb - za);
        const Vecteur i{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), a.z + s * (b.z - a.z)};
        double pix = 0, piy = 0;
        projection(i, FCoupe, pix, piy);
        if (devantA) {
            projection(a, za, pax, pay);
            areteProjetee(pax, pay, pix, piy);
            FSortie[0] = pix, FSortie[1] = piy;
            FSortieEnAttente = true;
            FDejaEntre = true;
            return;
        }
        // Coming back across the cut: along it from where the outline left.
        if (FSortieEnAttente) {
            areteProjetee(FSortie[0], FSortie[1], pix, piy);
            FSortieEnAttente = false;
        } else if (!FDejaEntre) {
            FEntree[0] = pix, FEntree[1] = piy;
            FEntreePremiere = true;
        }
        FDejaEntre = true;
        projection(b, zb, pbx, pby);
        areteProjetee(pix, piy, pbx, pby);
    }

    // A straight edge of the projection plane: its pieces inside the disc of radius T make
    // spherical triangles with the axis, its pieces outside sweep sectors of the cone's cap.
    void areteProjetee(double px, double py, double qx, double qy) {
        const double dx = qx - px, dy = qy - py;
        const double a = dx * dx + dy * dy;
        if (!(a > 0))
            return;
        const double b = px * dx + py * dy;
        const double c = px * px + py * py - FT2;
        double t[4] = {0, 1, 1, 1};
        int n = 1;
        const double disc = b * b - a * c;
        if (disc > 0) {
            const double r = std::sqrt(disc);
            for (const double ti : {(-b - r) / a, (-b + r) / a})
                if (ti > 0 && ti < 1)
                    t[n++] = ti;
        }
        t[n++] = 1;
        for (int k = 0; k + 1 < n; ++k) {
            const double x1 = px + t[k] * dx, y1 = py + t[k] * dy;
            const double x2 = px + t[k + 1] * dx, y2 = py + t[k + 1] * dy;
            const double xm = 0.5 * (x1 + x2), ym = 0.5 * (y1 + y2);
            const double croix = x1 * y2 - y1 * x2;
            const double scalaire = x1 * x2 + y1 * y2;
            if (xm * xm + ym * ym < FT2) {
                // Van Oosterom and Strackee: the axis and the two directions (x, y, 1).
                const double n1 = std::sqrt(1 + x1 * x1 + y1 * y1);
                const double n2 = std::sqrt(1 + x2 * x2 + y2 * y2);
                FSomme += 2 * std::atan2(croix, n1 * n2 + n1 + n2 + scalaire + 1);
            } else {
                FSomme += FPoidsSecteur * std::atan2(croix, scalaire);
            }
        }
    }

    double FCx, FCy;
    ConeVise FCone;
    double FE1[3] = {0, 0, 0};
    double FE2[3] = {0, 0, 0};
    double FAxe[3] = {0, 0, 0};
    double FT = 0, FT2 = 0, FPoidsSecteur = 0, FCoupe = 0;
    double FSomme = 0;
    bool FDebute = false;
    Vecteur FPremier, FPrecedent;
    // The cut: where the outline last went behind it, and where it first came out if it began
    // behind.
    double FSortie[2] = {0, 0};
    double FEntree[2] = {0, 0};
    bool FSortieEnAttente = false;
    bool FEntreePremiere = false;
    bool FDejaEntre = false;
};

// Gauss-Legendre rule of six points on [0, 1]: exact for polynomials of degree 11.
constexpr std::array<double, 6> kNoeudsGauss = {0.033765242898423986, 0.16939530676686776,
                                                0.38069040695840156,  0.61930959304159844,
                                                0.83060469323313224,  0.96623475710157601};
constexpr std::array<double, 6> kPoidsGauss = {0.085662246189585173, 0.18038078652406930,
                                               0.23395696728634552,  0.23395696728634552,
                                               0.18038078652406930,  0.085662246189585173};
// Steps near the disc are cut into pieces no longer than 8 tan γ, so that a piece outside the disc
// turns less than π about the axis (2 atan 4 at most when straight); a piece has at most one point
// nearest to or farthest from the axis as long as its own tangent turns little (a circle's by its
// step, 2π / 64; an ellipse's pieces are shorter, see suitConique).
constexpr double kMorceauSurRayon = 8;
constexpr int kMorceauxMax = 4096;

// A point of a conic's outline seen from the observer: its direction v (not normalised), the
// length n of v, its component z along the axis, the cosine u = z / n of its angle to the axis
// and how fast u changes along the outline (per radian of the polar angle), and
// x = (v × v') · a, where v' is the outline's tangent: the solid angle the outline sweeps within
// the cone is x / (n (n + z)) per radian where the point is inside it (the spherical triangle
// its element makes with the axis), (1 − cos γ) x / (n² − z²) where it is outside (the sector
// of the cone's cap): the two agree on the cone's edge.
struct PointArc {
    double v[3] = {0, 0, 0};
    double n = 0, z = 0, u = 0, du = 0, x = 0;
    double px = 0, py = 0; // the point of the source plane
};

// Where a piece of the outline between two points enters or leaves the cone, or where u is
// largest or smallest: the zero of g between a and b (g of opposite signs there), by Newton's
// steps where the derivative dg is known (kept within the bracket, else regula falsi with the
// Illinois step); the point found comes back with its parameter.
template <typename F, typename G, typename D>
double zero(double a, double ga, double b, double gb, const F& en, const G& g, const D& dg,
            PointArc& p, double tolerance) {
    int cote = 0;
    double t = (a * gb - b * ga) / (gb - ga);
    for (int k = 0; k < 64; ++k) {
        if (!(t > a && t < b))
            t = 0.5 * (a + b);
        p = en(t);
        const double gt = g(p);
        if (gt == 0)
            break;
        if ((gt > 0) == (gb > 0)) {
            b = t, gb = gt;
            if (cote == -1)
                ga *= 0.5;
            cote = -1;
        } else {
            a = t, ga = gt;
            if (cote == 1)
                gb *= 0.5;
            cote = 1;
        }
        const double d = dg(p);
        double suivant = (a * gb - b * ga) / (gb - ga);
        if (d != 0) {
            const double newton = t - gt / d;
            if (newton > a && newton < b)
                suivant = newton;
        }
        if (std::abs(suivant - t) <= tolerance || b - a <= tolerance)
            break;
        t = suivant;
    }
    return t;
}

// cos d and sin d for |d| <= 0.1 by their series (the terms left out are below 1e-17).
inline void cosSinPetit(double d, double& c, double& s) {
    const double d2 = d * d;
    c = 1 + d2 * (-1.0 / 2 +
                  d2 * (1.0 / 24 + d2 * (-1.0 / 720 + d2 * (1.0 / 40320 + d2 * (-1.0 / 3628800)))));
    s = d * (1 + d2 * (-1.0 / 6 +
                       d2 * (1.0 / 120 +
                             d2 * (-1.0 / 5040 + d2 * (1.0 / 362880 + d2 * (-1.0 / 39916800))))));
}

// A conic's outline from polar angle t0 to t1 (the whole conic when entiere), its point at angle θ
// being (xc, yc) + ρ(θ) (cos θ, sin θ) turned by the inclination, followed at once by two
// integrators. Coarse steps that stay well away from the disc (a circle's tested four at a time
// first) sweep their sector, taken from the angles at the ends of each run of them and the turns
// the run makes around the axis. A step near or inside the disc, in front of the plane across the
// axis, is cut into pieces where the outline enters or leaves the cone (found to about 1e-9 of the
// piece: an error there changes the share by its square only, the two integrands agreeing on the
// edge); the pieces inside are integrated by six-point Gauss-Legendre rules (the integrand is
// smooth there, analytic in θ on the scale of the conic: a circle's points are trigonometric; an
// ellipse's radius has its poles at a distance b / a of the real axis and its tangent turns by
// about π over 2 b / a of θ at the end of its major axis, whence pieces no longer than b / (10 a),
// over which it turns by some 0.16 rad at most), the pieces outside sweep their sector exactly. A
// step that crosses that plane is followed with 64 chords (far outside the cone: only what is in
// front matters). The cosines and sines of the coarse steps come from rotations, not from the
// trigonometric functions.
template <typename R>
void suitConique(Integrateur& integ, Integrateur& fin, double xc, double yc, double t0, double t1,
                 bool entiere, double inclinaison, double pas_max, const R& rayon) {
    const double T = integ.tangente();
    const double cos_gamma = integ.cosinus();
    const double* axe = integ.axe();
    const double ci = std::cos(inclinaison), si = std::sin(inclinaison);
    const auto place = [&](double c, double s, double& x, double& y) {
        double dr = 0;
        const double r = rayon(c, s, dr);
        const double u = r * c, v = r * s;
        x = xc + u * ci - v * si;
        y = yc + u * si + v * ci;
    };
    // The point at (cos θ, sin θ), with what its piece of the outline sweeps.
    const auto etat = [&](double c, double s) {
        PointArc p;
        double dr = 0;
        const double r = rayon(c, s, dr);
        const double u = r * c, v = r * s;
        const double du = dr * c - r * s, dv = dr * s + r * c;
        p.px = xc + u * ci - v * si;
        p.py = yc + u * si + v * ci;
        const double dx = du * ci - dv * si, dy = du * si + dv * ci;
        integ.direction(p.px, p.py, p.v);
        p.z = p.v[0] * axe[0] + p.v[1] * axe[1] + p.v[2] * axe[2];
        const double n2 = p.v[0] * p.v[0] + p.v[1] * p.v[1] + p.v[2] * p.v[2];
        p.n = std::sqrt(n2);
        p.u = p.z / p.n;
        const double dz = dx * axe[0] + dy * axe[1];
        const double vdv = p.v[0] * dx + p.v[1] * dy;
        p.du = (dz * n2 - p.z * vdv) / (n2 * p.n);
        p.x = -axe[0] * p.v[2] * dy + axe[1] * p.v[2] * dx + axe[2] * (p.v[0] * dy - p.v[1] * dx);
        return p;
    };
    // The angle about the axis from the point p to the point q (less than π apart).
    const auto tour = [&](const PointArc& p, const PointArc& q) {
        const double cx = p.v[1] * q.v[2] - p.v[2] * q.v[1];
        const double cy = p.v[2] * q.v[0] - p.v[0] * q.v[2];
        const double cz = p.v[0] * q.v[1] - p.v[1] * q.v[0];
        const double croix = cx * axe[0] + cy * axe[1] + cz * axe[2];
        const double scalaire = p.v[0] * q.v[0] + p.v[1] * q.v[1] + p.v[2] * q.v[2] - p.z * q.z;
        return std::atan2(croix, scalaire);
    };
    // The solid angle within the cone of the piece of outline from p (at (c0, s0)) over the
    // angle h to q.
    const auto morceau = [&](const PointArc& p, const PointArc& q, double c0, double s0, double h) {
        const auto en = [&](double d) {
            double cd = 0, sd = 0;
            cosSinPetit(d, cd, sd);
            return etat(c0 * cd - s0 * sd, s0 * cd + c0 * sd);
        };
        const auto ecart = [&](const PointArc& a) { return a.u - cos_gamma; };
        const auto pente = [](const PointArc& a) { return a.du; };
        const auto sansDerivee = [](const PointArc&) { return 0.0; };
        // The ends of the parts, inside and outside in turn.
        std::array<double, 4> t{};
        std::array<PointArc, 4> b{};
        int k = 0;
        t[k] = 0, b[k++] = p;
        const bool dedans_p = ecart(p) > 0, dedans_q = ecart(q) > 0;
        if (dedans_p != dedans_q) {
            t[k] = zero(0.0, ecart(p), h, ecart(q), en, ecart, pente, b[k], 1e-9 * h);
            ++k;
        } else if (dedans_p ? (p.du < 0 && q.du > 0) : (p.du > 0 && q.du < 0)) {
            // Nearest to or farthest from the axis within the piece: inside, or outside, the
            // cone there?
            PointArc m;
            const double tm = zero(0.0, p.du, h, q.du, en, pente, sansDerivee, m, 1e-6 * h);
            if ((ecart(m) > 0) != dedans_p) {
                t[k] = zero(0.0, ecart(p), tm, ecart(m), en, ecart, pente, b[k], 1e-9 * h);
                ++k;
                t[k] = zero(tm, ecart(m), h, ecart(q), en, ecart, pente, b[k], 1e-9 * h);
                ++k;
            }
        }
        t[k] = h, b[k++] = q;
        double omega = 0;
        bool dedans = dedans_p;
        for (int i = 0; i + 1 < k; ++i, dedans = !dedans) {
            if (!dedans) {
                omega += integ.poidsSecteur() *
                         tour(b[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i + 1)]);
                continue;
            }
            const double debut = t[static_cast<std::size_t>(i)];
            const double longueur = t[static_cast<std::size_t>(i + 1)] - debut;
            double somme = 0;
            for (std::size_t g = 0; g < kNoeudsGauss.size(); ++g) {
                const PointArc a = en(debut + kNoeudsGauss[g] * longueur);
                somme += kPoidsGauss[g] * a.x / (a.n * (a.n + a.z));
            }
            omega += somme * longueur;
        }
        return omega;
    };

    const double pas = (t1 - t0) / kPasGrossiers;
    const double cp = std::cos(pas), sp = std::sin(pas);
    // A whole conic wholly inside the cone (a small source far away): its integrand is smooth
    // and periodic, and the trapezoidal rule over the coarse points converges geometrically;
    // taken when the rule over every other point agrees with it to 1e-13 (its error is then the
    // square of that). The first point outside the cone, or a step that may leave it, ends the
    // attempt.
    if (entiere) {
        double c = std::cos(t0), s = std::sin(t0);
        double pairs = 0, impairs = 0;
        PointArc p = etat(c, s);
        const PointArc premier = p;
        bool dedans = p.u > cos_gamma;
        for (int k = 0; k < kPasGrossiers && dedans; ++k) {
            (k % 2 == 0 ? pairs : impairs) += p.x / (p.n * (p.n + p.z));
            const double c0 = c, s0 = s;
            const double c2 = c * cp - s * sp;
            s = s * cp + c * sp;
            c = c2;
            const PointArc q = k + 1 == kPasGrossiers ? premier : etat(c, s);
            dedans = q.u > cos_gamma;
            if (dedans && p.du < 0 && q.du > 0) {
                // Farthest from the axis within the step: still inside?
                const auto en = [&](double d) {
                    double cd = 0, sd = 0;
                    cosSinPetit(d, cd, sd);
                    return etat(c0 * cd - s0 * sd, s0 * cd + c0 * sd);
                };
                PointArc m;
                zero(
                    0.0, p.du, pas, q.du, en, [](const PointArc& a) { return a.du; },
                    [](const PointArc&) { return 0.0; }, m, 1e-6 * pas);
                dedans = m.u > cos_gamma;
            }
            p = q;
        }
        const double tous = (pairs + impairs) * pas, moitie = 2 * pairs * pas;
        if (dedans && std::abs(tous - moitie) <= 1e-13 * std::abs(tous)) {
            integ.ajoute(premier.px, premier.py, tous);
            fin.ajoute(premier.px, premier.py, tous);
            return;
        }
    }
    // An ellipse's polar steps are uneven (a step near the end of a thin one's major axis may
    // hold its whole tip): the groups are for circles only.
    const int parGroupe = pas_max >= kDeuxPi ? kPasParGroupe : 1;
    const double cq = std::cos(parGroupe * pas), sq = std::sin(parGroupe * pas);
    double ca = std::cos(t0), sa = std::sin(t0);
    double xa = 0, ya = 0;
    place(ca, sa, xa, ya);
    integ.point(xa, ya);
    fin.point(xa, ya);
    double pxa = 0, pya = 0;
    bool devantA = integ.projette(xa, ya, pxa, pya);
    // A run of steps far outside the disc: the angle where it began and its turns.
    bool dansUnBalayage = false;
    double angleDebut = 0;
    int tours = 0;
    const auto finitBalayage = [&](double x, double y, double px, double py) {
        if (!dansUnBalayage)
            return;
        const double dphi = std::atan2(py, px) - angleDebut + kDeuxPi * tours;
        integ.balaie(x, y, dphi);
        fin.balaie(x, y, dphi);
        dansUnBalayage = false;
    };
    // Whether the step from the current point to the projected point (pxb, pyb), both in front,
    // stays far outside the disc (its chord at least tan γ and twice its length from the axis);
    // the chord's length.
    const auto loin = [&](double pxb, double pyb, double& longueur) {
        const double dx = pxb - pxa, dy = pyb - pya;
        const double l2 = dx * dx + dy * dy;
        const double u = l2 > 0 ? std::clamp(-(pxa * dx + pya * dy) / l2, 0.0, 1.0) : 0.0;
        const double ex = pxa + u * dx, ey = pya + u * dy;
        longueur = std::sqrt(l2);
        return std::sqrt(ex * ex + ey * ey) >= T + 2 * longueur;
    };
    // One step, over the angle h, to the point (cb, sb), placed at (xb, yb) and projected.
    const auto avance = [&](double cb, double sb, double h, double xb, double yb, double pxb,
                            double pyb, bool devantB) {
        double longueur = 0;
        if (devantA && devantB && loin(pxb, pyb, longueur)) {
            if (!dansUnBalayage) {
                dansUnBalayage = true;
                angleDebut = std::atan2(pya, pxa);
                tours = 0;
            }
            // Across the negative x axis the angle jumps by a turn.
            if ((pya >= 0) != (pyb >= 0)) {
                const double x0 = pxa + (pxb - pxa) * (pya / (pya - pyb));
                if (x0 < 0)
                    tours += pya >= 0 ? 1 : -1;
            }
        } else if (devantA && devantB) {
            finitBalayage(xa, ya, pxa, pya);
            const int n = static_cast<int>(std::clamp(
                std::max(std::ceil(longueur / (kMorceauSurRayon * T)), std::ceil(h / pas_max)), 1.0,
                double{kMorceauxMax}));
            const double hm = h / n;
            const double ch = std::cos(hm), sh = std::sin(hm);
            double c = ca, s = sa;
            PointArc p = etat(ca, sa);
            double omega = 0;
            for (int j = 1; j <= n; ++j) {
                double c2 = c * ch - s * sh, s2 = s * ch + c * sh;
                if (j == n)
                    c2 = cb, s2 = sb;
                const PointArc q = etat(c2, s2);
                omega += morceau(p, q, c, s, hm);
                p = q, c = c2, s = s2;
            }
            integ.ajoute(xb, yb, omega);
            fin.ajoute(xb, yb, omega);
        } else {
            finitBalayage(xa, ya, pxa, pya);
            if (devantA || devantB) {
                // Chords for each integrator, from rotations of the step's start.
                for (int finesse = 1; finesse <= 2; ++finesse) {
                    Integrateur& cible = finesse == 1 ? integ : fin;
                    const int n = 64 * finesse;
                    const double petit = h / n;
                    const double cf = std::cos(petit), sf = std::sin(petit);
                    double c = ca, s = sa;
                    for (int j = 1; j < n; ++j) {
                        const double c2 = c * cf - s * sf;
                        s = s * cf + c * sf;
                        c = c2;
                        double x = 0, y = 0;
                        place(c, s, x, y);
                        cible.point(x, y);
                    }
                }
            }
            integ.point(xb, yb);
            fin.point(xb, yb);
        }
        ca = cb, sa = sb, xa = xb, ya = yb, pxa = pxb, pya = pyb, devantA = devantB;
    };
    // The steps by groups: a group far outside the disc is one step; the others are taken one
    // step at a time.
    for (int g = 1; g <= kPasGrossiers / parGroupe; ++g) {
        double cg = ca * cq - sa * sq, sg = sa * cq + ca * sq;
        if (g == kPasGrossiers / parGroupe)
            cg = std::cos(t1), sg = std::sin(t1);
        double xg = 0, yg = 0, pxg = 0, pyg = 0;
        place(cg, sg, xg, yg);
        const bool devantG = integ.projette(xg, yg, pxg, pyg);
        double longueur = 0;
        if (devantA && devantG && loin(pxg, pyg, longueur)) {
            avance(cg, sg, parGroupe * pas, xg, yg, pxg, pyg, devantG);
            continue;
        }
        for (int k = 1; k <= parGroupe; ++k) {
            if (k == parGroupe) {
                avance(cg, sg, pas, xg, yg, pxg, pyg, devantG);
                break;
            }
            const double cb = ca * cp - sa * sp, sb = sa * cp + ca * sp;
            double xb = 0, yb = 0, pxb = 0, pyb = 0;
            place(cb, sb, xb, yb);
            const bool devantB = integ.projette(xb, yb, pxb, pyb);
            avance(cb, sb, pas, xb, yb, pxb, pyb, devantB);
        }
    }
    finitBalayage(xa, ya, pxa, pya);
}

// The steps that cross the plane across the axis are followed by chords, which leave out the
// sliver between each arc and its chord in proportion to the square of their length: followed
// with chords of half the length, the outline leaves out a quarter of it, and
// (4 Ω(half) − Ω(whole)) / 3 takes both slivers away (Richardson); the other steps add the same
// to both. A sector (from its start angle over its opening) begins and ends at its centre; a whole
// conic has no centre point. rayon(cos θ, sin θ, ρ') gives ρ(θ) and its derivative; pas_max is
// the longest piece (in θ) the Gauss rules may take.
template <typename R>
double secteur(Integrateur& integ, double xc, double yc, double debut, double ouverture,
               double inclinaison, double pas_max, const R& rayon) {
    const bool complet = ouverture >= kDeuxPi;
    Integrateur fin = integ;
    if (!complet) {
        integ.point(xc, yc);
        fin.point(xc, yc);
    }
    suitConique(integ, fin, xc, yc, debut, debut + std::min(ouverture, kDeuxPi), complet,
                inclinaison, pas_max, rayon);
    const double grossier = integ.ferme();
    return (4 * fin.ferme() - grossier) / 3;
}

} // namespace

double angleSolideCone(double cos_demi_angle) {
    return kDeuxPi * (1 - cos_demi_angle);
}

double angleSolideDansCone(const ListeSurfaces& surfaces, double cx, double cy,
                           const ConeVise& cone) {
    if (!(cone.h > 0) || !std::isfinite(cone.h) || !(cone.cosDemiAngle > 0) ||
        !(cone.cosDemiAngle < 1))
        return 0;
    Integrateur integ(cone, cx, cy);
    double somme = 0;
    for (const auto& s : surfaces) {
        const std::type_info& genre = typeid(*s);
        double omega = 0;
        int signe = 1;
        if (genre == typeid(TSurfRectangle)) {
            const RcRectg& r = static_cast<const TSurfRectangle&>(*s).getRect();
            signe = r.signe;
            if (!(r.Xr1 > r.Xr0) || !(r.Yr1 > r.Yr0))
                continue;
            integ.point(r.Xr0, r.Yr0);
            integ.point(r.Xr1, r.Yr0);
            integ.point(r.Xr1, r.Yr1);
            integ.point(r.Xr0, r.Yr1);
            omega = integ.ferme();
        } else if (genre == typeid(TSurfTriangle)) {
            const RcTriangle& t = static_cast<const TSurfTriangle&>(*s).getTriangle();
            signe = t.signe;
            integ.point(t.Xta, t.Yta);
            integ.point(t.Xtb, t.Ytb);
            integ.point(t.Xtc, t.Ytc);
            omega = integ.ferme();
        } else if (genre == typeid(TSurfCercle)) {
            const RcCercle& c = static_cast<const TSurfCercle&>(*s).getCercle();
            signe = c.signe;
            const double r = std::abs(c.rayon);
            if (!(r > 0) || !(c.angleI > 0))
                continue;
            omega = secteur(integ, c.Xc, c.Yc, c.angleD, c.angleI, 0.0, kDeuxPi,
                            [r](double, double, double& derivee) {
                                derivee = 0;
                                return r;
                            });
        } else if (genre == typeid(TSurfEllipse)) {
            const RcEllipse& e = static_cast<const TSurfEllipse&>(*s).getEllipse();
            signe = e.signe;
            const double a = std::abs(e.rayA), b = std::abs(e.rayB);
            if (!(a > 0) || !(b > 0) || !(e.angleI > 0))
                continue;
            // The point of the ellipse at polar angle θ, ρ = (cos² θ / a² + sin² θ / b²)^(-1/2).
            omega = secteur(integ, e.Xc, e.Yc, e.angleD, e.angleI, e.inclin,
                            0.1 * std::min(a, b) / std::max(a, b),
                            [a, b](double cosinus, double sinus, double& derivee) {
                                const double u = cosinus / a, v = sinus / b;
                                const double r = 1 / std::sqrt(u * u + v * v);
                                derivee = r * r * r * cosinus * sinus * (1 / (a * a) - 1 / (b * b));
                                return r;
                            });
        } else if (genre == typeid(TSurfPonct) || genre == typeid(TSurfBase)) {
            continue;
        } else {
            return -1;
        }
        if (!std::isfinite(omega))
            return -1;
        somme += signe < 0 ? -omega : omega;
    }
    return somme;
}

} // namespace lvx
