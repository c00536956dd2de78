// One table per kind of item for the main window: the captions of the selection window for
// each command, the code by which the selection window and the room view know the kind, the
// command a click in the view runs, the filter family and the input window of the kind.
#pragma once

#include "app/CommandesLumivex.hpp"
#include "app/FenetresLumivex.hpp"
#include "exposure/GenresObjet.hpp"

#include <cstdint>
#include <functional>

class QWidget;

namespace lvx {

struct GenreFenetres {
    TypeObjetLocal type;
    // Captions (Intitule) of the selection window: to modify, to delete, to give a filter
    // (then + 1 to modify it, + 2 to take it away; 0 when the kind has no filter), to show
    // results (0 when every item is shown at once).
    std::int32_t legendeModifier;
    std::int32_t legendeSupprimer;
    std::int32_t legendeFiltre;
    std::int32_t legendeResultats;
    // The kind's code in the selection window and the room view; 0 for the sources, which are
    // known by the genre of their type.
    std::uint8_t genre;
    // The command a click on the item in the room view runs (Nombre: none).
    Commande modifier;
    // The filter catalogue family of the kind.
    const char* familleFiltre;
    // The input window of the kind; none for the sources, whose window says more.
    std::function<bool(QWidget*, TEtatCourant&)> FenetresLumivex::*saisie;
};

const GenreFenetres& genreFenetres(TypeObjetLocal type);
// The kind of an item from the code the room view gives it.
TypeObjetLocal typeObjetDuGenre(int genre);

} // namespace lvx
