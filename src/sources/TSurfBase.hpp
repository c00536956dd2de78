// The emitting surface of a source type as seen by one observer: the centre surface that holds
// the photometric curve, the base of the elementary shapes (the sum of their small elements'
// contributions within the acceptance cones), and the bounding rectangle of a source type.
//
// The observer frame of every computation here: the observer stands at (0, 0, h) on the z axis
// of the source frame, h > 0 in front of the source; the source plane is z = 0; the source
// centre is the point given to the computation (the surface's own centre point by default);
// shape coordinates are relative to that centre.
#pragma once

#include "common/ListeBase1.hpp"
#include "geometry/RotationObservateur.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"
#include "sources/DomainesSource.hpp"
#include "sources/FormesPlanes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

class TCourbe;
class TRectangleEnglobeSource;

// What one shape gives for one observer: returned, never kept in the shape.
struct FacteursForme {
    // The configuration factor per irradiance domain (elements inside each domain's cone).
    DomainesSource facteurConfig;
    // A point source in front of the viewer: 1 in the radiance domains; 0 otherwise.
    DomainesSource surfAdmission;
    std::int64_t nbElements = 0;
    // Circles and ellipses: the rectangle of the outer corners of their cells, relative to the
    // source centre; aCellules is false when nothing was cut.
    bool aCellules = false;
    RcRectg cellules{};
};

// What one shape's elements give one observer for every viewing direction at once: the sum
//     V = sum of A . I(Xm, Ym, h) . (Xm, Ym, -h) / d^3
// over all its elements (unclamped), so that a direction a whose acceptance cone holds every
// element has the factor a . V; and how far the elements spread around an axis: the smallest
// cosine between the axis and the direction of an element. valide is false for a shape that
// keeps nothing between directions (a point).
struct VecteurFacteurConfig {
    double vx = 0;
    double vy = 0;
    double vz = 0;
    double cosMin = 1;
    std::int16_t signe = 1;
    bool valide = false;
};

// The elements of an observer's computation, kept to be summed again for other viewing
// directions: the unit direction (ux, uy, uz) from the observer to each element and its weight
// A . I / d^2, so that the element adds poids . (u . a) for a direction a.
struct ElementsVus {
    std::vector<double> ux;
    std::vector<double> uy;
    std::vector<double> uz;
    std::vector<double> poids;
    std::size_t nombre() const { return poids.size(); }
    // Empties the lists, their memory kept for the next observer.
    void vider() {
        ux.clear();
        uy.clear();
        uz.clear();
        poids.clear();
    }
};

// The centre surface of a source type, and the base of every elementary shape. A plain
// TSurfBase has no element: its computation gives 0 and no point lies inside it.
//
// A shape's geometry is fixed once built: a computation takes the observer as input and returns
// its results, so any number of observers may use the same shape at the same time. The source
// centre of a computation is (xc, yc): where the centre stands seen from the observer's foot
// (the observer is at (0, 0, h)); the forms without it use the shape's own centre.
class TSurfBase {
public:
    // Centre point (centre_X, centre_Y, 0). The curve is only referred to: its owner (the source
    // type) must outlive the surface.
    TSurfBase(double centre_X, double centre_Y, const TCourbe& courbe_source);
    virtual ~TSurfBase() = default;

    // The configuration factor per irradiance domain for that observer, counting only elements
    // inside each domain's acceptance cone (cos_demi_angles: cosine of half the cone, per
    // domain).
    FacteursForme calculeConfigParDomaine(const RcObservateur& repere_observateur,
                                          const DomainesSource& cos_demi_angles) const {
        return calculeConfig(repere_observateur, FCentreSource.getX(), FCentreSource.getY(),
                             cos_demi_angles);
    }
    FacteursForme calculeConfigParDomaine(const RcObservateur& repere_observateur, double xc,
                                          double yc, const DomainesSource& cos_demi_angles) const {
        return calculeConfig(repere_observateur, xc, yc, cos_demi_angles);
    }
    // The element sum of that observer for every viewing direction, the spread measured
    // around the observer's direction (xn, yn, zn); the source centre at (xc, yc).
    // The elements are appended to `elements` when it is given.
    virtual VecteurFacteurConfig calculeVecteur(const RcObservateur& repere_observateur, double xc,
                                                double yc, ElementsVus* elements) const;
    // The computation of the source type's reference observer (the shape at its own centre):
    // a circle or an ellipse keeps the rectangle of its cells, which bounds it from then on.
    FacteursForme calculeReference(const RcObservateur& repere_observateur,
                                   const DomainesSource& cos_demi_angles);
    // Whether the point of the source plane (relative to the source centre) lies in the shape.
    virtual bool estDansForme(double x_dans_plan_source, double y_dans_plan_source) const;
    // Grows the bounding rectangle by this shape (relative to the source centre).
    virtual void ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const;
    // A copy of this shape, of its own kind, referring to `courbe` (the copy's owner's curve).
    virtual std::unique_ptr<TSurfBase> copie(const TCourbe& courbe) const;

    // The relative intensity toward that observer per unit projected area: the curve's relative
    // intensity toward (cx, cy, h) divided by the cosine h / |observer -> centre|, the shape at
    // its own centre.
    double facteurLumReference(const RcObservateur& observ) const;
    std::string nomCourbe() const;

    // Where the ray from `orig` along `dir` (source frame) crosses the source plane. False when
    // the ray does not head toward the plane (dir.z * orig.z >= 0 within 1e-6).
    // Inline: it sits in the loop of the radiance ray test.
    static bool intersectePlanSource(double ox, double oy, double oz, double dx, double dy,
                                     double dz, double& x_inters, double& y_inters) {
        // Heading toward the plane means the direction's z has the opposite sign of the
        // origin's.
        if (!(dz * oz < -1e-6))
            return false;
        const double k = oz / dz;
        x_inters = ox - k * dx;
        y_inters = oy - k * dy;
        return true;
    }
    bool intersectePlanSource(const TPoint3DLvx& orig_ray_dans_repere_source,
                              const TVecteur& dir_ray_dans_repere_source, double& x_inters,
                              double& y_inters) const;
    // The crossing above, then whether it lies in the shape (at its own centre).
    bool intersecteSource(const TPoint3DLvx& orig_ray_dans_repere_source,
                          const TVecteur& dir_ray_dans_repere_source, double& x_inters,
                          double& y_inters) const;

    const TPoint3DLvx& getCentre() const { return FCentreSource; }
    const TCourbe& getCourbe() const { return *FCourbe; }

protected:
    template <typename T> static std::unique_ptr<TSurfBase> copieDe(const T& s, const TCourbe& c) {
        auto r = std::make_unique<T>(s);
        static_cast<TSurfBase&>(*r).FCourbe = &c;
        return r;
    }
    // The computation of each kind of shape.
    virtual FacteursForme calculeConfig(const RcObservateur& repere_observateur, double xc,
                                        double yc, const DomainesSource& cos_demi_angles) const;
    // Keeps what the reference computation found (a circle's or an ellipse's cells).
    virtual void retientReference(const FacteursForme&) {}

    const TCourbe* FCourbe;
    TPoint3DLvx FCentreSource;
};

// The surfaces of a source type, numbered from 1.
using ListeSurfaces = ListeBase1<std::unique_ptr<TSurfBase>>;

// An elementary shape cut into small elements. The element size is proportional to the
// observer's distance, s = 2 h tan(0.025), so that an element spans about 0.05 rad whatever
// the distance. An element of area A centred at (Xm, Ym) adds
//     w = A . I(Xm, Ym, h) . p / d^3,   p = (Xm, Ym, -h) . viewing direction,
// (negative w counted as 0) to every irradiance domain whose cone holds it: min(p / d, 1) > c.
class TSurfElement : public TSurfBase {
public:
    using TSurfBase::TSurfBase;

    // The element size for an observer at height h.
    static double tailleElement(double h);
    // Elements k times smaller on each side than the system's size (k = 1, the default): for
    // studies of the subdivision's error, never changed by the computation itself.
    void setFinesse(double k) { FFinesse = k; }
    double getFinesse() const { return FFinesse; }

    // The elements in front of the observer or not: the sum of every direction.
    VecteurFacteurConfig calculeVecteur(const RcObservateur& repere_observateur, double xc,
                                        double yc, ElementsVus* elements) const override;

protected:
    // One computation in progress: its observer, the source centre (xc, yc) seen from the
    // observer's foot, the sums per irradiance domain (order of kDomainesEclairement) and the
    // results.
    struct Calcul {
        RcObservateur obs;
        double xc = 0;
        double yc = 0;
        std::array<double, 7> cosDemiAngle{};
        std::array<double, 7> somme{};
        FacteursForme r;
        // Whether the elements go into the vector sum of every direction instead of the
        // domains' sums (then every shape is cut, whatever it faces).
        bool pourVecteur = false;
        VecteurFacteurConfig vecteur;
        ElementsVus* elementsVus = nullptr;
        // Elements given but not yet added (centre relative to the observer's foot, area): they
        // are evaluated a block at a time, then added to the sums in the order they came.
        static constexpr std::size_t kBloc = 32;
        std::size_t nbEnAttente = 0;
        std::array<double, kBloc> x;
        std::array<double, kBloc> y;
        std::array<double, kBloc> aire;
    };

    // Takes the observer, the centre and the cones. Returns the element size, or 0 when the
    // observer is not in front of the plane (nothing can be computed).
    double debutCalcul(const RcObservateur& repere_observateur, double xc, double yc,
                       const DomainesSource& cos_demi_angles, Calcul& calcul) const;
    // Whether the point (relative to the source centre) lies in front of the viewer.
    static bool devantObservateur(const Calcul& calcul, double x, double y);
    // One element, centre relative to the source centre.
    void ajouteElement(double xm, double ym, double aire, Calcul& calcul) const {
        ++calcul.r.nbElements;
        const std::size_t k = calcul.nbEnAttente;
        calcul.x[k] = calcul.xc + xm;
        calcul.y[k] = calcul.yc + ym;
        calcul.aire[k] = aire;
        if (++calcul.nbEnAttente == Calcul::kBloc)
            ajouteElementsEnAttente(calcul);
    }
    // Adds the elements in waiting to the sums.
    void ajouteElementsEnAttente(Calcul& calcul) const;
    // Adds the elements still waiting, then stores the sums in the results, times signe.
    void finCalcul(Calcul& calcul, std::int16_t signe) const;

    // Every shape but the point: cut when visible() (some corner in front of the viewer) into
    // elements of size s given to ajouteElement; the sums count signe times.
    FacteursForme calculeConfig(const RcObservateur& repere_observateur, double xc, double yc,
                                const DomainesSource& cos_demi_angles) const override;
    virtual bool visible(const Calcul&) const { return false; }
    virtual void genereElements(double, Calcul&) const {}
    virtual std::int16_t signe() const { return 1; }

    double FFinesse = 1;
};

// The rectangle holding every shape of a source type, relative to its centre.
class TRectangleEnglobeSource {
public:
    // Empty: min x = min y = 1e20, max x = max y = -1e20.
    TRectangleEnglobeSource();

    // Grows the rectangle by the shape (a rectangle its corners, a triangle its vertices, a
    // circle or an ellipse the rectangle of its reference computation; a point surface makes it the
    // single point (0, 0)), then refreshes the corners.
    void ajouteSource(const TSurfBase& surface_ajoutee);
    void ajoutePoint(double x, double y);
    void fixePoint(double x, double y);

    // Xr0, Yr0 the minima, Xr1, Yr1 the maxima.
    const RcRectg& getCoordRect() const { return FRect; }
    // Corners 1 .. 4: (min x, min y), (min x, max y), (max x, max y), (max x, min y).
    double getSommetX(std::int32_t indexSommet) const;
    double getSommetY(std::int32_t indexSommet) const;
    // Strictly inside.
    bool contientPoint(double x_pt, double y_pt) const;

private:
    void rafraichitSommets();

    RcRectg FRect;
    std::array<double, 5> FSommetX{}; // 1-based
    std::array<double, 5> FSommetY{};
};

} // namespace lvx
