// The kinds of item a room holds, one notion for every layer: the room's collections, the edit
// operations, the room view and the windows all name an item by its kind and its number.
#pragma once

#include "exposure/TypesExposition.hpp"

#include <cstdint>
#include <optional>

namespace lvx {

// A source, or a location of one of the three kinds.
enum class TypeObjetLocal : std::uint8_t { Source, PosteFixe, PosteMobile, Grille };
// What an edit did to an item.
enum class OperationLocal : std::uint8_t { Ajout, Modification, Suppression, Filtre };

// The codes by which the selection window and the room view know the locations; a source is
// known by the genre of its type, which is never one of these.
inline constexpr std::uint8_t kGenrePosteFixe = 6;
inline constexpr std::uint8_t kGenrePosteMobile = 7;
inline constexpr std::uint8_t kGenreGrille = 8;

// The location kind of an item; none for a source.
constexpr std::optional<TypePoste> typePosteDe(TypeObjetLocal type) {
    switch (type) {
    case TypeObjetLocal::PosteFixe:
        return TypePoste::PFixe;
    case TypeObjetLocal::PosteMobile:
        return TypePoste::PMobile;
    case TypeObjetLocal::Grille:
        return TypePoste::grille;
    case TypeObjetLocal::Source:
        break;
    }
    return std::nullopt;
}

constexpr TypeObjetLocal typeObjetDe(TypePoste type) {
    switch (type) {
    case TypePoste::PFixe:
        return TypeObjetLocal::PosteFixe;
    case TypePoste::PMobile:
        return TypeObjetLocal::PosteMobile;
    case TypePoste::grille:
        break;
    }
    return TypeObjetLocal::Grille;
}

} // namespace lvx
