// The plane shapes of an emitting surface.
#pragma once

#include <cstdint>

namespace lvx {

// Plane shapes of a source type, in metres relative to the source centre, angles in radians
// from +x toward +y. signe is +1 for a shape that emits, -1 for a cut-out taken away from the
// others. Their binary layout inside the geometry record is written and read by
// sources/EnregistrementsForme.hpp.
struct RcRectg {
    std::int16_t signe = 1;
    double Xr0 = 0; // one corner
    double Yr0 = 0;
    double Xr1 = 0; // the opposite corner
    double Yr1 = 0;
};

// A circular sector: centre, start angle, opening (2 pi for a full disc) and radius.
struct RcCercle {
    std::int16_t signe = 1;
    double Xc = 0;
    double Yc = 0;
    double angleD = 0;
    double angleI = 0;
    double rayon = 0;
};

// A triangle: the x of its three vertices A, B, C, then their y.
struct RcTriangle {
    std::int16_t signe = 1;
    double Xta = 0;
    double Xtb = 0;
    double Xtc = 0;
    double Yta = 0;
    double Ytb = 0;
    double Ytc = 0;
};

// An elliptic sector: centre, start angle and opening in the ellipse's own axes, semi-axes
// (rayA along the axis inclined by inclin from +x) and that inclination.
struct RcEllipse {
    std::int16_t signe = 1;
    double Xc = 0;
    double Yc = 0;
    double angleD = 0;
    double angleI = 0;
    double rayA = 0;
    double rayB = 0;
    double inclin = 0;
};

} // namespace lvx
