// A rotation between two frames and an observer as a source sees it.
#pragma once

#include <array>

namespace lvx {

// A 3x3 rotation in extended precision, row by row: element [i][j] is row i, column j
// (0-based here; rows are the x, y and z axes of the target frame in the source coordinates).
using Tabmatrice = std::array<std::array<long double, 3>, 3>;

// An observer seen from a source: a distance (m) along a unit direction (xn, yn, zn) of the
// source frame.
struct RcObservateur {
    double dist = 0;
    double xn = 0;
    double yn = 0;
    double zn = 0;
};

} // namespace lvx
