// The rectangle of the source plane outside which no shape of a source type holds a point, and
// what the radiance ray test draws from it: rays that cross the plane outside it miss, and a
// source whose rectangle lies wholly outside the widest acceptance cone is missed by every ray.
#pragma once

#include "sources/TSurfBase.hpp"

namespace lvx {

struct EnveloppeFormes {
    // Relative to the source centre, as the shapes' inside tests; widened past their
    // tolerances. Always holds the centre itself.
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    // False when a shape of a kind without a known extent (or with a value that is not a
    // number) is present: nothing can then be left out.
    bool bornee = true;

    // Whether (x, y) may lie in a shape (a NaN answers no, as the inside tests do).
    bool peutContenir(double x, double y) const {
        return !bornee || (x >= x0 && x <= x1 && y >= y0 && y <= y1);
    }

    // Whether every direction from the observer (0, 0, h) within the cone of half-angle cosine
    // cos_min around the unit axis (ax, ay, az) misses the rectangle placed at the centre
    // (cx, cy) of the plane z = 0, with a margin well above the rounding of the directions.
    // False whenever it cannot be told for sure.
    bool horsDuCone(double h, double ax, double ay, double az, double cx, double cy,
                    double cos_min) const;

    // Whether every point of the rectangle placed at (cx, cy) lies within the cone of half-angle
    // cosine cos_demi_angle around the unit axis (ax, ay, az) seen from (0, 0, h): its four
    // corners do, the cone being convex. False whenever it cannot be told for sure.
    bool dansLeCone(double h, double ax, double ay, double az, double cx, double cy,
                    double cos_demi_angle) const;
};

// The rectangle of every shape of the list (shapes of numbers 1 and up).
EnveloppeFormes enveloppeDesFormes(const ListeSurfaces& surfaces);

// The solid angle (sr) that the shapes of the list fill, seen from (0, 0, h) with the source
// centre at (cx, cy): a midpoint sum over a grid of each shape's rectangle, the cells along the
// outline cut finer, each piece inside adding h dA / r^3. It does not depend on any viewing
// direction, so a source seen whole within an acceptance cone fills the same share of it
// wherever the eye aims inside the cone. 0 when a shape has no known extent or the observer is
// not in front of the plane.
double angleSolideFormes(const ListeSurfaces& surfaces, double h, double cx, double cy);

} // namespace lvx
