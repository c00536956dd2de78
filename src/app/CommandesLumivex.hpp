// The commands of the main window of Lumivex4: one entry per action, with the catalogue numbers
// of its caption and hint and the menu that holds it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lvx {

enum class Commande : std::uint8_t {
    FileNew1,
    FileOpen1,
    Act_Projet_ModifierTitre,
    FileSave1,
    FileSaveAs1,
    Act_Rapport_Creer,
    Act_Rapport_Fermer,
    Act_Rapport_TexteEvaluateur,
    Act_ConversionFichiersRes,
    FileExit1,
    Act_Local_Modifier,
    Act_Source_Ajouter,
    Act_Source_Modifier,
    Act_Source_Supprimer,
    Act_PWF_ajouter,
    Act_PWF_Modifier,
    Act_PWF_Supprimer,
    Act_PWM_ajouter,
    Act_PWM_Modifier,
    Act_PWM_Supprimer,
    Act_Grille_Ajouter,
    Act_Grille_Modifier,
    Act_Grille_Supprimer,
    Act_UneSource_UnObserv_Ajouter,
    Act_UneSource_UnObserv_Modifier,
    Act_ConfigMesure_Ajouter,
    Act_Calcul_EvalRisque,
    Act_Calcul_EvalRisque_ICNIRP2013,
    Act_resultats_PWFixe,
    Act_resultats_PWMobile,
    Act_resultats_Grille,
    Act_FiltrePWF_ajouter,
    Act_FiltrePWF_Modifier,
    Act_FiltrePWF_Supprimer,
    Act_FiltrePWF_automatique,
    Act_FiltrePWM_ajouter,
    Act_FiltrePWM_Modifier,
    Act_FiltrePWM_Supprimer,
    Act_FiltrePWM_automatique,
    Act_FiltreSource_ajouter,
    Act_FiltreSource_Modifier,
    Act_FiltreSource_Supprimer,
    Act_FiltreGrille_Automatique,
    Act_Aide_Sommaire,
    Act_Aide_Nouveautes,
    Act_Aide_Apropos,
    Nombre
};

inline constexpr std::size_t kNbCommandes = static_cast<std::size_t>(Commande::Nombre);

inline constexpr std::size_t indice(Commande c) {
    return static_cast<std::size_t>(c);
}

// Menus and sub-menus, each captioned by an Intitule message.
enum class MenuLumivex : std::uint8_t {
    Aucun, // run by another command only
    Fichier,
    Local,
    Source,
    PosteFixe,
    PosteMobile,
    Grille,
    Simplifie,
    Mesure,
    Calcul,
    Resultats,
    ProtectionPosteFixe,
    ProtectionPosteMobile,
    ProtectionCollective,
    Aide,
};

struct DescriptionCommande {
    Commande commande;
    const char* nom;      // the action's object name
    MenuLumivex menu;     // where it appears
    std::int32_t legende; // Intitule message of the caption
    std::int32_t aideA;   // hint: message aideA, or aideA " / " aideB; 0 for none
    std::int32_t aideB;
};

// Every command in the order of the enumeration.
const std::array<DescriptionCommande, kNbCommandes>& descriptionsCommandes();

// Tool bar 1 (project and entry) and tool bar 2 (computation, results, filter lists); a
// Commande::Nombre entry is a separator.
const std::vector<Commande>& barreOutils1();
const std::vector<Commande>& barreOutils2();

} // namespace lvx
