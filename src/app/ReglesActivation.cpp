// The enabling rules of the main window.
#include "app/ReglesActivation.hpp"

#include "app/FenetresLumivex.hpp"
#include "exposure/TProjet.hpp"

namespace lvx {

ResumeProjet resumeProjet(const TProjet* projet) {
    ResumeProjet r;
    if (!projet)
        return r;
    r.ouvert = true;
    r.nomme = !projet->getNomFich().empty();
    r.rapportOuvert = projet->rapportOuvert();
    r.simplifie = projet->getModeSaisieConfig() == TypeModeSaisieConfiguration::Simple;
    r.calculValide = projet->getCalculEffectue();
    r.spectresOk = projet->getToutesLesSourcesSpectreOk();
    const auto compte = [](ResumeProjet::Objets& o, std::int32_t nombre, bool tous, auto aFiltre) {
        o.nombre = nombre;
        o.tousFiltres = tous;
        for (std::int32_t i = 1; i <= nombre && !o.unFiltre; ++i)
            o.unFiltre = aFiltre(i);
    };
    using T = TypeObjetLocal;
    compte(r[T::Source], projet->getNbSource(), projet->getToutesLesSourcesOntunFiltre(),
           [&](std::int32_t i) { return projet->getListeSource(i).getFiltreSource() != nullptr; });
    for (T type : {T::PosteFixe, T::PosteMobile}) {
        const TypePoste poste = *typePosteDe(type);
        compte(r[type], projet->nombrePostes(poste),
               type == T::PosteFixe ? projet->getTousLesPostesFixesOntunFiltre()
                                    : projet->getTousLesPostesMobilesOntunFiltre(),
               [&](std::int32_t i) { return projet->poste(poste, i).getAUnFiltre(); });
    }
    r[T::Grille].nombre = projet->getNbGrille();
    return r;
}

EtatCommandes calculeEtatCommandes(const ResumeProjet& projet, const FenetresLumivex& f,
                                   const Disponibilites& disponibles) {
    EtatCommandes e;
    const auto active = [&e](Commande c, bool oui) { e.actif[indice(c)] = oui; };
    using C = Commande;
    using T = TypeObjetLocal;

    active(C::FileNew1, true);
    active(C::FileOpen1, true);
    active(C::FileExit1, true);
    active(C::Act_ConversionFichiersRes, true);
    active(C::Act_Aide_Sommaire, disponibles.guide);
    active(C::Act_Aide_Nouveautes, bool(f.nouveautes));
    active(C::Act_Aide_Apropos, bool(f.aPropos));
    if (!projet.ouvert)
        return e;

    const bool nomme = projet.nomme;
    active(C::Act_Projet_ModifierTitre, bool(f.saisieProjet));
    active(C::FileSaveAs1, true);
    active(C::FileSave1, nomme);
    active(C::Act_Rapport_Creer, nomme && disponibles.rapport);
    active(C::Act_Rapport_Fermer, projet.rapportOuvert);
    active(C::Act_Rapport_TexteEvaluateur, bool(f.texteEvaluateur));
    e.rapportCoche = projet.rapportOuvert;
    active(C::Act_Local_Modifier, bool(f.saisieLocal));

    const std::int32_t nbSources = projet[T::Source].nombre;
    const std::int32_t nbFixes = projet[T::PosteFixe].nombre;
    const std::int32_t nbMobiles = projet[T::PosteMobile].nombre;
    const std::int32_t nbGrilles = projet[T::Grille].nombre;
    const bool spectresOk = projet.spectresOk;
    const bool choix = bool(f.selection);

    if (projet.simplifie) {
        // One source and one observer, entered together; the computation runs by itself.
        e.vueActive = false;
        active(C::Act_UneSource_UnObserv_Ajouter, bool(f.saisieSource) && nbSources == 0);
        active(C::Act_UneSource_UnObserv_Modifier, bool(f.saisieSource) && nbSources > 0);
        return e;
    }

    e.vueActive = true;
    const bool calculable = nbSources > 0 && nbFixes + nbMobiles + nbGrilles > 0;
    active(C::Act_Calcul_EvalRisque, calculable);
    active(C::Act_Calcul_EvalRisque_ICNIRP2013, calculable);
    active(C::Act_ConfigMesure_Ajouter, bool(f.saisieMesure) && bool(f.resultatPosteMobile) &&
                                            nbSources + nbFixes + nbMobiles + nbGrilles == 0);

    // The items of one kind and their filters.
    const auto objets = [&](T type, bool saisie, C ajouter, C modifier, C supprimer, C fAjouter,
                            C fModifier, C fSupprimer) {
        const ResumeProjet::Objets& o = projet[type];
        active(ajouter, saisie);
        if (o.nombre == 0)
            return;
        active(modifier, saisie && choix);
        active(supprimer, choix);
        const bool fenetreFiltre = choix && bool(f.saisieFiltre);
        active(fAjouter, fenetreFiltre && !o.tousFiltres && spectresOk);
        active(fModifier, fenetreFiltre && o.unFiltre);
        active(fSupprimer, choix && o.unFiltre);
    };
    objets(T::PosteFixe, bool(f.saisiePosteFixe), C::Act_PWF_ajouter, C::Act_PWF_Modifier,
           C::Act_PWF_Supprimer, C::Act_FiltrePWF_ajouter, C::Act_FiltrePWF_Modifier,
           C::Act_FiltrePWF_Supprimer);
    objets(T::PosteMobile, bool(f.saisiePosteMobile), C::Act_PWM_ajouter, C::Act_PWM_Modifier,
           C::Act_PWM_Supprimer, C::Act_FiltrePWM_ajouter, C::Act_FiltrePWM_Modifier,
           C::Act_FiltrePWM_Supprimer);
    objets(T::Source, bool(f.saisieSource), C::Act_Source_Ajouter, C::Act_Source_Modifier,
           C::Act_Source_Supprimer, C::Act_FiltreSource_ajouter, C::Act_FiltreSource_Modifier,
           C::Act_FiltreSource_Supprimer);
    e.numerosSources = nbSources > 0;

    active(C::Act_Grille_Ajouter, bool(f.saisieGrille));
    active(C::Act_Grille_Modifier, nbGrilles > 0 && bool(f.saisieGrille) && choix);
    active(C::Act_Grille_Supprimer, nbGrilles > 0 && choix);

    // Results of a valid computation, and the effective filter lists when every spectrum is
    // known.
    if (projet.calculValide) {
        const bool listes = spectresOk && bool(f.listeFiltre);
        active(C::Act_resultats_PWFixe, nbFixes > 0 && bool(f.resultatPosteFixe));
        active(C::Act_resultats_PWMobile, nbMobiles > 0 && choix && bool(f.resultatPosteMobile));
        active(C::Act_resultats_Grille, nbGrilles > 0 && choix && bool(f.resultatGrille));
        active(C::Act_FiltrePWF_automatique, nbFixes > 0 && listes);
        active(C::Act_FiltrePWM_automatique, nbMobiles > 0 && listes);
        active(C::Act_FiltreGrille_Automatique, nbGrilles > 0 && listes && choix);
    }
    return e;
}

} // namespace lvx
