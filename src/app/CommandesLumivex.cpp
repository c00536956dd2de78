// The table of the main window's commands.
#include "app/CommandesLumivex.hpp"

#include "app/MessagesRapport.hpp"
#include "common/MessagesMesures.hpp"

namespace lvx {

const std::array<DescriptionCommande, kNbCommandes>& descriptionsCommandes() {
    using C = Commande;
    using M = MenuLumivex;
    static const std::array<DescriptionCommande, kNbCommandes> table{{
        {C::FileNew1, "FileNew1", M::Fichier, 101, 101, 0},
        {C::FileOpen1, "FileOpen1", M::Fichier, 102, 102, 0},
        {C::Act_Projet_ModifierTitre, "Act_Projet_ModifierTitre", M::Fichier, 103, 103, 0},
        {C::FileSave1, "FileSave1", M::Fichier, 104, 104, 0},
        {C::FileSaveAs1, "FileSaveAs1", M::Fichier, 105, 105, 0},
        {C::Act_Rapport_Creer, "Act_Rapport_Creer", M::Fichier, 106, 106, 0},
        {C::Act_Rapport_Fermer, "Act_Rapport_Fermer", M::Fichier, kMsgFermerRapport,
         kMsgFermerRapport, 0},
        {C::Act_Rapport_TexteEvaluateur, "Act_Rapport_TexteEvaluateur", M::Fichier,
         kMsgTextesEvaluateur, kMsgTextesEvaluateur, 0},
        {C::Act_ConversionFichiersRes, "Act_ConversionFichiersRes", M::Fichier, kMsgConversionRes,
         kMsgConversionResAide, 0},
        {C::FileExit1, "FileExit1", M::Fichier, 107, 107, 0},
        {C::Act_Local_Modifier, "Act_Local_Modifier", M::Local, 115, 109, 115},
        {C::Act_Source_Ajouter, "Act_Source_Ajouter", M::Source, 114, 110, 114},
        {C::Act_Source_Modifier, "Act_Source_Modifier", M::Source, 115, 110, 115},
        {C::Act_Source_Supprimer, "Act_Source_Supprimer", M::Source, 116, 110, 116},
        {C::Act_PWF_ajouter, "Act_PWF_ajouter", M::PosteFixe, 114, 111, 114},
        {C::Act_PWF_Modifier, "Act_PWF_Modifier", M::PosteFixe, 115, 111, 115},
        {C::Act_PWF_Supprimer, "Act_PWF_Supprimer", M::PosteFixe, 116, 111, 116},
        {C::Act_PWM_ajouter, "Act_PWM_ajouter", M::PosteMobile, 114, 112, 114},
        {C::Act_PWM_Modifier, "Act_PWM_Modifier", M::PosteMobile, 115, 112, 115},
        {C::Act_PWM_Supprimer, "Act_PWM_Supprimer", M::PosteMobile, 116, 112, 116},
        {C::Act_Grille_Ajouter, "Act_Grille_Ajouter", M::Grille, 114, 113, 114},
        {C::Act_Grille_Modifier, "Act_Grille_Modifier", M::Grille, 115, 113, 115},
        {C::Act_Grille_Supprimer, "Act_Grille_Supprimer", M::Grille, 116, 113, 116},
        {C::Act_UneSource_UnObserv_Ajouter, "Act_UneSource_UnObserv_Ajouter", M::Aucun, 114, 300,
         0},
        {C::Act_UneSource_UnObserv_Modifier, "Act_UneSource_UnObserv_Modifier", M::Simplifie, 115,
         300, 0},
        {C::Act_ConfigMesure_Ajouter, "Act_ConfigMesure_Ajouter", M::Mesure, 221, 220, 221},
        {C::Act_Calcul_EvalRisque, "Act_Calcul_EvalRisque", M::Calcul, 118, 118, 0},
        {C::Act_Calcul_EvalRisque_ICNIRP2013, "Act_Calcul_EvalRisque_ICNIRP2013", M::Calcul, 357,
         357, 0},
        {C::Act_resultats_PWFixe, "Act_resultats_PWFixe", M::Resultats, 111, 119, 111},
        {C::Act_resultats_PWMobile, "Act_resultats_PWMobile", M::Resultats, 112, 119, 112},
        {C::Act_resultats_Grille, "Act_resultats_Grille", M::Resultats, 113, 119, 113},
        {C::Act_FiltrePWF_ajouter, "Act_FiltrePWF_ajouter", M::ProtectionPosteFixe, 121, 111, 121},
        {C::Act_FiltrePWF_Modifier, "Act_FiltrePWF_Modifier", M::ProtectionPosteFixe, 122, 111,
         122},
        {C::Act_FiltrePWF_Supprimer, "Act_FiltrePWF_Supprimer", M::ProtectionPosteFixe, 123, 111,
         123},
        {C::Act_FiltrePWF_automatique, "Act_FiltrePWF_automatique", M::ProtectionPosteFixe, 124,
         111, 124},
        {C::Act_FiltrePWM_ajouter, "Act_FiltrePWM_ajouter", M::ProtectionPosteMobile, 121, 112,
         121},
        {C::Act_FiltrePWM_Modifier, "Act_FiltrePWM_Modifier", M::ProtectionPosteMobile, 122, 112,
         122},
        {C::Act_FiltrePWM_Supprimer, "Act_FiltrePWM_Supprimer", M::ProtectionPosteMobile, 123, 112,
         123},
        {C::Act_FiltrePWM_automatique, "Act_FiltrePWM_automatique", M::ProtectionPosteMobile, 124,
         112, 124},
        {C::Act_FiltreSource_ajouter, "Act_FiltreSource_ajouter", M::ProtectionCollective, 126, 125,
         126},
        {C::Act_FiltreSource_Modifier, "Act_FiltreSource_Modifier", M::ProtectionCollective, 127,
         125, 127},
        {C::Act_FiltreSource_Supprimer, "Act_FiltreSource_Supprimer", M::ProtectionCollective, 128,
         125, 128},
        {C::Act_FiltreGrille_Automatique, "Act_FiltreGrille_Automatique", M::ProtectionCollective,
         129, 125, 129},
        {C::Act_Aide_Sommaire, "Act_Aide_Sommaire", M::Aide, 131, 0, 0},
        {C::Act_Aide_Nouveautes, "Act_Aide_Nouveautes", M::Aide, 817, 0, 0},
        {C::Act_Aide_Apropos, "Act_Aide_Apropos", M::Aide, 133, 0, 0},
    }};
    return table;
}

const std::vector<Commande>& barreOutils1() {
    using C = Commande;
    constexpr C kSep = C::Nombre;
    static const std::vector<Commande> barre{C::FileNew1,
                                             C::Act_Projet_ModifierTitre,
                                             C::FileOpen1,
                                             C::FileSave1,
                                             C::FileSaveAs1,
                                             kSep,
                                             C::Act_Rapport_Creer,
                                             kSep,
                                             C::Act_Local_Modifier,
                                             kSep,
                                             C::Act_ConfigMesure_Ajouter,
                                             kSep,
                                             C::Act_UneSource_UnObserv_Modifier,
                                             kSep,
                                             C::Act_PWF_ajouter,
                                             C::Act_PWF_Modifier,
                                             C::Act_PWF_Supprimer,
                                             kSep,
                                             C::Act_PWM_ajouter,
                                             C::Act_PWM_Modifier,
                                             C::Act_PWM_Supprimer,
                                             kSep,
                                             C::Act_Grille_Ajouter,
                                             C::Act_Grille_Modifier,
                                             C::Act_Grille_Supprimer,
                                             kSep,
                                             C::Act_Source_Ajouter,
                                             C::Act_Source_Modifier,
                                             C::Act_Source_Supprimer,
                                             kSep,
                                             C::Act_FiltrePWF_ajouter,
                                             C::Act_FiltrePWF_Modifier,
                                             C::Act_FiltrePWF_Supprimer,
                                             kSep,
                                             C::Act_FiltrePWM_ajouter,
                                             C::Act_FiltrePWM_Modifier,
                                             C::Act_FiltrePWM_Supprimer,
                                             kSep,
                                             C::Act_FiltreSource_ajouter,
                                             C::Act_FiltreSource_Modifier,
                                             C::Act_FiltreSource_Supprimer};
    return barre;
}

const std::vector<Commande>& barreOutils2() {
    using C = Commande;
    constexpr C kSep = C::Nombre;
    static const std::vector<Commande> barre{
        C::Act_Calcul_EvalRisque,       kSep,
        C::Act_resultats_PWFixe,        C::Act_resultats_PWMobile,
        C::Act_resultats_Grille,        kSep,
        C::Act_FiltrePWF_automatique,   C::Act_FiltrePWM_automatique,
        C::Act_FiltreGrille_Automatique};
    return barre;
}

} // namespace lvx
