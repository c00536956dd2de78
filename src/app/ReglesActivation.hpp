// Which commands of the main window are available: one function of the state of the project and
// of the windows that exist, run after every change.
#pragma once

#include "app/CommandesLumivex.hpp"

#include <array>

namespace lvx {

struct FenetresLumivex;
class TProjet;

struct EtatCommandes {
    std::array<bool, kNbCommandes> actif{};
    bool vueActive = false;      // clicks in the room view designate items
    bool numerosSources = false; // the view's source-number check box
    bool rapportCoche = false;   // "new report" shown ticked while a report is open

    bool operator[](Commande c) const { return actif[indice(c)]; }
};

// What the installation offers besides the windows.
struct Disponibilites {
    bool rapport = false; // reports can be assembled
    bool guide = false;   // the user guide of the language is installed
};

// `projet` is the open project or none. Results are available when the stored computation is valid
// and the project is entered in full (a simplified project shows its one result at once and keeps
// no result commands).
EtatCommandes calculeEtatCommandes(const TProjet* projet, const FenetresLumivex& fenetres,
                                   const Disponibilites& disponibles);

} // namespace lvx
