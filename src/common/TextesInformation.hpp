// The free texts of the information windows, one per radiation band and per hazard domain:
// root + "Messages\" + base name + language code in upper case + ".txt", UTF-8, shown whole.
#pragma once

#include <array>

namespace lvx {

// Base names, in the order of the windows: the three bands, then the eight domains.
inline constexpr std::array<const char*, 11> kTextesInformation = {
    "rayonnementUV", "rayonnementVIS", "rayonnementIR", "RisqueUVR", "RisqueUVBC",  "RisqueUVA",
    "RisqueVIS",     "RisqueVISIRA",   "RisqueIRA",     "RisqueIR",  "RisqueIRPeau"};

} // namespace lvx
