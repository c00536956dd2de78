// The hazard domains, the kind of quantity a domain holds and the set of exposure limit values
// applied.
#pragma once

#include <cstdint>

namespace lvx {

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

} // namespace lvx
