// The message catalogues and the index of the user's language.
#pragma once

#include <cstdint>

namespace lvx {

// The three message catalogues.
enum class TypeMessage : std::uint8_t { Erreur = 0, Info = 1, Intitule = 2 };

// Index of the user's language: 0 fr, 1 en, 2 sp, 3 de (any other value counts as 0).
using IndiceLangue = std::uint8_t;

} // namespace lvx
