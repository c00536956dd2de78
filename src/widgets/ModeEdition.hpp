// The edit mode of a window.
#pragma once

#include <cstdint>

namespace lvx {

// What a window is asked to do with the item it edits, and Annule once the user has cancelled.
enum class TypeMode : std::uint8_t {
    AucuneAction = 0,
    Ajout = 1,
    Modif = 2,
    Supprime = 3,
    Annule = 4
};

} // namespace lvx
