// The solid angle of a source's shapes within an acceptance cone, from their outlines.
#include "sources/PartCone.hpp"

#include "sources/FormesSurface.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

namespace lvx {

namespace {

constexpr double kDeuxPi = 2 * std::numbers::pi;
// Coarse steps of a conic's outline, and the longest chord (over tan γ) where it nears the disc.
constexpr int kPasGrossiers = 64;
constexpr double kCordeSurRayon = 1.0 / 50;
constexpr int kCordesMax = 4096;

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
    }

    double tangente() const { return FT; }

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

// A conic's outline from polar angle t0 to t1, its point at angle θ being (xc, yc) + ρ(θ) (cos θ,
// sin θ) turned by the inclination, followed at once by two integrators, the second with chords
// of half the length. Coarse steps that stay well away from the disc sweep their sector, taken
// from the angles at the ends of each run of them and the turns the run makes around the axis;
// near and inside the disc, chords no longer than tan γ / 50. The cosines and sines come from
// rotations, not from the trigonometric functions.
template <typename R>
void suitConique(Integrateur& integ, Integrateur& fin, double xc, double yc, double t0, double t1,
                 double inclinaison, const R& rayon) {
    const double T = integ.tangente();
    const double ci = std::cos(inclinaison), si = std::sin(inclinaison);
    const auto place = [&](double c, double s, double& x, double& y) {
        const double r = rayon(c, s);
        const double u = r * c, v = r * s;
        x = xc + u * ci - v * si;
        y = yc + u * si + v * ci;
    };
    const double pas = (t1 - t0) / kPasGrossiers;
    const double cp = std::cos(pas), sp = std::sin(pas);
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
    for (int k = 1; k <= kPasGrossiers; ++k) {
        double cb = ca * cp - sa * sp, sb = sa * cp + ca * sp;
        if (k == kPasGrossiers)
            cb = std::cos(t1), sb = std::sin(t1);
        double xb = 0, yb = 0;
        place(cb, sb, xb, yb);
        double pxb = 0, pyb = 0;
        const bool devantB = integ.projette(xb, yb, pxb, pyb);
        int cordes = 1;
        bool loin = false;
        if (devantA && devantB) {
            const double dx = pxb - pxa, dy = pyb - pya;
            const double l2 = dx * dx + dy * dy;
            const double u = l2 > 0 ? std::clamp(-(pxa * dx + pya * dy) / l2, 0.0, 1.0) : 0.0;
            const double ex = pxa + u * dx, ey = pya + u * dy;
            const double longueur = std::sqrt(l2);
            loin = std::sqrt(ex * ex + ey * ey) >= T + 2 * longueur;
            if (!loin)
                cordes = static_cast<int>(std::clamp(std::ceil(longueur / (kCordeSurRayon * T)),
                                                     1.0, double{kCordesMax}));
        } else if (devantA || devantB) {
            cordes = 64;
        }
        if (loin) {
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
        } else {
            finitBalayage(xa, ya, pxa, pya);
            // The chords of this step for each integrator, from rotations of the step's start.
            for (int finesse = 1; finesse <= 2; ++finesse) {
                Integrateur& cible = finesse == 1 ? integ : fin;
                const int n = cordes * finesse;
                if (n > 1) {
                    const double petit = pas / n;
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
                cible.point(xb, yb);
            }
        }
        ca = cb, sa = sb, xa = xb, ya = yb, pxa = pxb, pya = pyb, devantA = devantB;
    }
    finitBalayage(xa, ya, pxa, pya);
}

// Chords leave out the sliver between each arc and its chord, in proportion to the square of
// their length: the outline followed with chords of half the length leaves out a quarter of it,
// and (4 Ω(half) − Ω(whole)) / 3 takes both slivers away (Richardson). A sector (from its start
// angle over its opening) begins and ends at its centre; a whole conic has no centre point.
template <typename R>
double secteur(Integrateur& integ, double xc, double yc, double debut, double ouverture,
               double inclinaison, const R& rayon) {
    const bool complet = ouverture >= kDeuxPi;
    Integrateur fin = integ;
    if (!complet) {
        integ.point(xc, yc);
        fin.point(xc, yc);
    }
    suitConique(integ, fin, xc, yc, debut, debut + std::min(ouverture, kDeuxPi), inclinaison,
                rayon);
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
            omega = secteur(integ, c.Xc, c.Yc, c.angleD, c.angleI, 0.0,
                            [r](double, double) { return r; });
        } else if (genre == typeid(TSurfEllipse)) {
            const RcEllipse& e = static_cast<const TSurfEllipse&>(*s).getEllipse();
            signe = e.signe;
            const double a = std::abs(e.rayA), b = std::abs(e.rayB);
            if (!(a > 0) || !(b > 0) || !(e.angleI > 0))
                continue;
            // The point of the ellipse at polar angle θ.
            omega = secteur(integ, e.Xc, e.Yc, e.angleD, e.angleI, e.inclin,
                            [a, b](double cosinus, double sinus) {
                                const double u = cosinus / a, v = sinus / b;
                                return 1 / std::sqrt(u * u + v * v);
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
