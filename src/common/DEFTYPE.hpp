// Shared enumerations of the whole suite. The layers add their own here as they need them, so
// that every subsystem and both programs agree on the values.
#pragma once

#include <array>
#include <cstdint>

namespace lvx {

// The three message catalogues.
enum class TypeMessage : std::uint8_t { Erreur = 0, Info = 1, Intitule = 2 };

// Index of the user's language: 0 fr, 1 en, 2 sp, 3 de (any other value counts as 0).
using IndiceLangue = std::uint8_t;

// --- Geometry: frames and observers -------------------------------------------------------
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
// --- end of geometry ------------------------------------------------------------------------

} // namespace lvx
