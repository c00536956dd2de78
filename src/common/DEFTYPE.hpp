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

// ---- Hazard domains and the enumerations that go with them (layer hazard) ----

// The hazard domains, in the order of every per-domain container and file. Dom_Vis (the worse
// of the two blue-light values) and Dom_Global (the worst index over Dom_Uvr .. Dom_Ir) are
// derived and never stored.
enum class NomDomaine : std::uint8_t {
    Dom_Uvr = 0,
    Dom_Uvbc = 1,
    Dom_Uva = 2,
    Dom_Vis_E = 3,
    Dom_Vis_L = 4,
    Dom_Vis = 5,
    Dom_VisIra = 6,
    Dom_Ira = 7,
    Dom_Ir = 8,
    Dom_IrPeau = 9,
    Dom_lumineux_E = 10,
    Dom_lumineux_L = 11,
    Dom_Global = 12,
};

// Whether a domain's value is a radiance or an irradiance.
enum class TypeGrandeur : std::uint8_t { Luminance = 0, Eclairement = 1 };

// The set of exposure limit values applied: the regulation or the ICNIRP 2013 guidelines;
// ERROR marks a value that is neither.
enum class TypeRefVLE : std::uint8_t { Reglement = 0, ICNIRP2013 = 1, ERROR = 2 };

// The kind of location whose results are written: work-area grid, fixed or mobile workstation.
enum class TypePoste : std::uint8_t { grille = 0, PFixe = 1, PMobile = 2 };

// ---- end of the hazard block ----

} // namespace lvx
