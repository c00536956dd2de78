// The kind of a location, the outcome of a filter search and the way the room is entered.
#pragma once

#include <cstdint>

namespace lvx {

// The kind of location whose results are written: work-area grid, fixed or mobile workstation.
enum class TypePoste : std::uint8_t { grille = 0, PFixe = 1, PMobile = 2 };

// Outcome of the filter search for one list: good filters exist (RepOui), none was good enough
// (RepNon), or the source presented no risk and was not tested (NonTeste).
enum class ReponseTestFiltre : std::uint8_t { RepOui = 0, RepNon = 1, NonTeste = 2 };

// How the room is entered: the full configuration, or the simplified one with one source and
// one observer. Stored as 0 and 1 in the project file.
enum class TypeModeSaisieConfiguration : std::uint8_t { Standard = 0, Simple = 1 };

} // namespace lvx
