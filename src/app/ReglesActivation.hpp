// Which commands of the main window are available: one function of the state of the project and
// of the windows that exist, run after every change.
#pragma once

#include "app/CommandesLumivex.hpp"
#include "exposure/GenresObjet.hpp"

#include <array>
#include <cstdint>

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

// What the rules look at of the open project.
struct ResumeProjet {
    // The items of one kind: how many, whether every one of them has a filter (true when there
    // is none) and whether one has.
    struct Objets {
        std::int32_t nombre = 0;
        bool tousFiltres = true;
        bool unFiltre = false;
    };
    bool ouvert = false;
    bool nomme = false; // saved or opened under a file name
    bool rapportOuvert = false;
    bool simplifie = false; // one source and one observer
    bool calculValide = false;
    bool spectresOk = true;         // every source's spectrum is known
    std::array<Objets, 4> objets{}; // by TypeObjetLocal

    const Objets& operator[](TypeObjetLocal type) const {
        return objets[static_cast<std::size_t>(type)];
    }
    Objets& operator[](TypeObjetLocal type) { return objets[static_cast<std::size_t>(type)]; }
};

// The summary of `projet`, the open project or none.
ResumeProjet resumeProjet(const TProjet* projet);

// Results are available when the stored computation is valid and the project is entered in full
// (a simplified project shows its one result at once and keeps no result commands).
EtatCommandes calculeEtatCommandes(const ResumeProjet& projet, const FenetresLumivex& fenetres,
                                   const Disponibilites& disponibles);
inline EtatCommandes calculeEtatCommandes(const TProjet* projet, const FenetresLumivex& fenetres,
                                          const Disponibilites& disponibles) {
    return calculeEtatCommandes(resumeProjet(projet), fenetres, disponibles);
}

} // namespace lvx
