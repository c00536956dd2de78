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

// --- Sources: shapes of an emitting surface ------------------------------------------------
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
// --- end of sources -------------------------------------------------------------------------

// --- Exposure: protective filter selection --------------------------------------------------
// Outcome of the filter search for one list: good filters exist (RepOui), none was good enough
// (RepNon), or the source presented no risk and was not tested (NonTeste).
enum class ReponseTestFiltre : std::uint8_t { RepOui = 0, RepNon = 1, NonTeste = 2 };
// --- end of filter selection ----------------------------------------------------------------

// --- Exposure: the project -----------------------------------------------------------------
// How the room is entered: the full configuration, or the simplified one with one source and
// one observer. Stored as 0 and 1 in the project file.
enum class TypeModeSaisieConfiguration : std::uint8_t { Standard = 0, Simple = 1 };
// --- end of the project ---------------------------------------------------------------------

// --- Windows: the edit mode -------------------------------------------------------------------
// What a window is asked to do with the item it edits, and Annule once the user has cancelled.
enum class TypeMode : std::uint8_t {
    AucuneAction = 0,
    Ajout = 1,
    Modif = 2,
    Supprime = 3,
    Annule = 4
};
// --- end of the edit mode -------------------------------------------------------------------

} // namespace lvx
