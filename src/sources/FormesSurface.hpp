// The elementary shapes of an emitting surface: rectangle, circular sector, elliptic sector,
// triangle and point. Each cuts itself into elements for one observer, tells whether a point of
// the source plane lies inside it, and grows the bounding rectangle of its source type.
#pragma once

#include "sources/TSurfBase.hpp"

namespace lvx {

// A rectangle, cut into rows and columns of the element size.
class TSurfRectangle : public TSurfElement {
public:
    // The corners are stored ordered on each axis (Xr0 <= Xr1, Yr0 <= Yr1).
    TSurfRectangle(double centre_X, double centre_Y, const TCourbe& courbe_source,
                   const RcRectg& rect);

    bool estDansForme(double x_dans_plan_source, double y_dans_plan_source) const override;
    void ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const override;
    std::unique_ptr<TSurfBase> copie(const TCourbe& courbe) const override {
        return copieDe(*this, courbe);
    }

    const RcRectg& getRect() const { return FRect; }
    void setRect(const RcRectg& rect);

private:
    bool visible(const Calcul& calcul) const override;
    void genereElements(double s, Calcul& calcul) const override;
    std::int16_t signe() const override { return FRect.signe; }

    RcRectg FRect;
};

// A circular sector (a full disc when the opening is 2 pi), cut into angular sectors and rings.
class TSurfCercle : public TSurfElement {
public:
    // An opening typed as 6.28 or 3.14 (to two decimals) is stored as exactly 2 pi or pi.
    TSurfCercle(double centre_X, double centre_Y, const TCourbe& courbe_source,
                const RcCercle& cercle);

    bool estDansForme(double x_dans_plan_source, double y_dans_plan_source) const override;
    void ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const override;
    std::unique_ptr<TSurfBase> copie(const TCourbe& courbe) const override {
        return copieDe(*this, courbe);
    }

    const RcCercle& getCercle() const { return FCrcl; }
    void setCercle(const RcCercle& cercle);
    // The rectangle holding the outer corners of the cells of the reference computation,
    // relative to the source centre (the centre of the sector before it).
    const RcRectg& getRectEnglobeCercle() const { return FRectEnglobeCercle; }

private:
    bool visible(const Calcul& calcul) const override;
    void genereElements(double s, Calcul& calcul) const override;
    std::int16_t signe() const override { return FCrcl.signe; }

    void retientReference(const FacteursForme& r) override {
        if (r.aCellules)
            FRectEnglobeCercle = r.cellules;
    }

    RcRectg FRectEnglobeCercle;
    RcCercle FCrcl;
};

// An elliptic sector, cut into angular sectors and rings of the element size.
class TSurfEllipse : public TSurfElement {
public:
    // Openings are snapped as for the circle. When rayB > rayA the axes are exchanged and the
    // inclination and start angle turned by a quarter turn, so that rayA is the major semi-axis
    // and the shape stays the same ellipse.
    TSurfEllipse(double centre_X, double centre_Y, const TCourbe& courbe_source,
                 const RcEllipse& ellipse);

    bool estDansForme(double x_dans_plan_source, double y_dans_plan_source) const override;
    void ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const override;
    std::unique_ptr<TSurfBase> copie(const TCourbe& courbe) const override {
        return copieDe(*this, courbe);
    }

    const RcEllipse& getEllipse() const { return FEllipse; }
    void setEllipse(const RcEllipse& ellipse);
    const RcRectg& getRectEnglobeEllipse() const { return FRectEnglobeEllipse; }

private:
    bool visible(const Calcul& calcul) const override;
    void genereElements(double s, Calcul& calcul) const override;
    std::int16_t signe() const override { return FEllipse.signe; }

    void retientReference(const FacteursForme& r) override {
        if (r.aCellules)
            FRectEnglobeEllipse = r.cellules;
    }

    RcRectg FRectEnglobeEllipse;
    RcEllipse FEllipse;
    // The cosine and sine of the inclination (of the major axis once the axes are ordered).
    double FCosInclin = 1;
    double FSinInclin = 0;
};

// The line through the two ends of a triangle's longest side: y = a x + b, or x = X0 when
// orient is set (a vertical side).
struct droite {
    double a = 0;
    double b = 0;
    bool orient = false;
    double X0 = 0;
};

// A triangle re-expressed for its subdivision: S1, S2 the ends of its longest side relative to
// the opposite vertex S0.
struct triangle0 {
    double xs1 = 0;
    double ys1 = 0;
    double xs2 = 0;
    double ys2 = 0;
    double xS0 = 0;
    double yS0 = 0;
    droite S1S2;
};

// A triangle, cut into strips from the vertex opposite its longest side to segments of that
// side, each strip cut by lines parallel to the side one element size apart along the median.
class TSurfTriangle : public TSurfElement {
public:
    TSurfTriangle(double centre_X, double centre_Y, const TCourbe& courbe_source,
                  const RcTriangle& triangle);

    bool estDansForme(double x_dans_plan_source, double y_dans_plan_source) const override;
    void ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const override;
    std::unique_ptr<TSurfBase> copie(const TCourbe& courbe) const override {
        return copieDe(*this, courbe);
    }

    const RcTriangle& getTriangle() const { return FTriangle; }
    void setTriangle(const RcTriangle& triangle);
    const triangle0& getTriangle0() const { return FTriangle0; }

private:
    bool visible(const Calcul& calcul) const override;
    void genereElements(double s, Calcul& calcul) const override;
    std::int16_t signe() const override { return FTriangle.signe; }

    triangle0 FTriangle0;
    RcTriangle FTriangle;
    // Edge vectors of the inside test, and whether the triangle has no area.
    long double vABx = 0, vABy = 0, vBCx = 0, vBCy = 0, vCAx = 0, vCAy = 0;
    bool FSansAire = true;
};

// A point source: a single element of area 1 at the centre, counted in every irradiance domain
// whatever the cone when it lies in front of the viewer. No point of the plane is inside it.
class TSurfPonct : public TSurfElement {
public:
    using TSurfElement::TSurfElement;

    FacteursForme calculeConfig(const RcObservateur& repere_observateur, double xc, double yc,
                                const DomainesSource& cos_demi_angles) const override;
    // A single element counted whatever the cone: nothing to keep between directions.
    VecteurFacteurConfig calculeVecteur(const RcObservateur&, double, double,
                                        ElementsVus*) const override {
        return {};
    }
    bool estDansForme(double x_dans_plan_source, double y_dans_plan_source) const override;
    void ajouteAuRectangleEnglobant(TRectangleEnglobeSource& rectangle) const override;
    std::unique_ptr<TSurfBase> copie(const TCourbe& courbe) const override {
        return copieDe(*this, courbe);
    }
};

} // namespace lvx
