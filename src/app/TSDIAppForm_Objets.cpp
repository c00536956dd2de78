// The main window's commands on the room's items: each asks through the selection and input
// windows, then hands the working object of its kind to the edit façade; and the room view's
// highlights.
#include "app/GenresFenetres.hpp"
#include "app/TSDIAppForm.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QApplication>

#include <algorithm>
#include <optional>

namespace lvx {

// --- Room edits ----------------------------------------------------------------------------------

QString TSDIAppForm::libelleReferentiel() const {
    // Returns the label of the project's exposure-limit reference. Projects on ICNIRP 2013 get
    // that fixed text. Every other reference gets catalogue label 308, and so does the case with
    // no project open.
    if (projetCourant() && projetCourant()->getRefVLE() == TypeRefVLE::ICNIRP2013)
        return QStringLiteral("ICNIRP 2013");
    return intitule(308);
}

std::uint8_t TSDIAppForm::genreSource() const {
    // With no project or no source this returns 0, which callers read as "no kind". Otherwise it
    // is the kind of source 1, since source lists are indexed from 1.
    if (!projetCourant() || projetCourant()->getNbSource() == 0)
        return 0;
    return projetCourant()->getListeSource(1).getNumGenreSource();
}

bool TSDIAppForm::choisit(std::int32_t legende, std::uint8_t genre, bool avecFiltres) {
    // Without a selection window nothing can be chosen, so every command that depends on this one
    // stops.
    if (!FFenetres.selection)
        return false;
    // The kind is stored in the shared state before the window opens, so that the window lists
    // only items of that kind.
    FEtat.genreCourant = genre;
    const bool ok =
        FFenetres.selection(this, FEtat, TDemandeSelection{legende, genre, avecFiltres});
    // Success needs three things: the window was accepted, it did not switch the mode to Annule,
    // and it left a number of at least 1. Lists start at 1, so 0 means nothing was picked.
    return ok && FEtat.modeCourant != TypeMode::Annule && FEtat.numeroCourant >= 1;
}

std::uint8_t TSDIAppForm::genreSelection(TypeObjetLocal type) const {
    // The kind comes from the type's window table. When the table gives 0, it falls back to the
    // first source's kind.
    const std::uint8_t genre = genreFenetres(type).genre;
    return genre != 0 ? genre : genreSource();
}

void TSDIAppForm::ajouteObjet(TypeObjetLocal type) {
    // With no edit façade there is no project to add to.
    if (!edition())
        return;
    FEtat.modeCourant = TypeMode::Ajout;
    // Sources take their own path, which can add a whole layout of copies in one step.
    if (type == TypeObjetLocal::Source) {
        Act_Source_AjouterExecute();
        return;
    }
    try {
        // The working mobile post's path is cleared so that the entry window starts from an empty
        // path.
        if (type == TypeObjetLocal::PosteMobile)
            FEtat.posteMobileCourant.trajetAZero();
        // The pointer to member picks, from FFenetres, the entry window registered for this type.
        const auto& fenetre = FFenetres.*genreFenetres(type).saisie;
        // A missing or cancelled window leaves the project untouched.
        if (!fenetre || !fenetre(this, FEtat))
            return;
        QApplication::beep();
        edition()->ajoute(type, FEtat);
    } catch (const std::exception& e) {
        // After a failed edit the error is shown and the commands are re-evaluated against the
        // project as it now stands.
        FErreur(this, texteException(e));
        TesteActivationBouton();
    }
}

bool TSDIAppForm::saisitObjet(TypeObjetLocal type, std::int32_t n) {
    // For post types, the working post of that kind is loaded from the project's post n before the
    // window edits it. The result is whether the window was accepted.
    if (const std::optional<TypePoste> poste = typePosteDe(type)) {
        FEtat.poste(*poste).init(projetCourant()->poste(*poste, n));
        const auto& fenetre = FFenetres.*genreFenetres(type).saisie;
        return fenetre && fenetre(this, FEtat);
    }
    // The working source is absent when the application context could not be set up. In that case
    // sources cannot be entered.
    if (!FEtat.sourceCourante)
        return false;
    TSaisieSource saisie;
    // The entry window follows the project's configuration mode, and the working source is loaded
    // from source n.
    saisie.modeProjet = projetCourant()->getModeSaisieConfig();
    FEtat.sourceCourante->init(projetCourant()->getListeSource(n));
    return FFenetres.saisieSource && FFenetres.saisieSource(this, FEtat, saisie);
}

void TSDIAppForm::Act_Source_AjouterExecute() {
    // This needs a project, a source entry window and a working source.
    if (!edition() || !FFenetres.saisieSource || !FEtat.sourceCourante)
        return;
    FEtat.modeCourant = TypeMode::Ajout;
    TSaisieSource saisie;
    saisie.modeProjet = projetCourant()->getModeSaisieConfig();
    if (!FFenetres.saisieSource(this, FEtat, saisie))
        return;
    QApplication::beep();
    try {
        // Fewer than two cells, for example 1×1 or a zero count, adds just the entered source.
        if (saisie.nx * saisie.ny < 2) {
            edition()->ajouteSource(*FEtat.sourceCourante);
        } else {
            // A layout of copies, row by row from the entered centre: one step to undo.
            const TPoint3DLvx c = FEtat.sourceCourante->getCentreSourceDansRepereGeneral();
            // The group lives until the end of this block. All the additions below fall inside it.
            const TEditionLocal::Groupe groupe(*edition(), intitule(110) + QStringLiteral(" : ") +
                                                               intitule(114));
            // For example, nx=3, ny=2, dx=0.5 and dy=1 give six copies. The X offsets are 0, 0.5
            // and 1, first at Y offset 0 and then at Y offset 1. Z stays at the centre's height.
            for (std::int32_t i = 1; i <= saisie.ny; ++i)
                for (std::int32_t j = 1; j <= saisie.nx; ++j) {
                    FEtat.sourceCourante->positionne(TPoint3DLvx(
                        c.getX() + (j - 1) * saisie.dx, c.getY() + (i - 1) * saisie.dy, c.getZ()));
                    edition()->ajouteSource(*FEtat.sourceCourante);
                }
            // The working source goes back to the entered centre, so a following entry starts from
            // it.
            FEtat.sourceCourante->positionne(c);
        }
    } catch (const std::exception& e) {
        FErreur(this, texteException(e));
        TesteActivationBouton();
    }
}

void TSDIAppForm::modifieObjet(TypeObjetLocal type, bool depuisVue) {
    if (!edition())
        return;
    FEtat.modeCourant = TypeMode::Modif;
    // From the view, clicVue has already put the clicked item's number in FEtat.numeroCourant, so
    // that item is highlighted. Otherwise the user chooses through the selection window. On
    // cancel, the highlight of whatever number remains is cleared.
    if (depuisVue)
        vueSurligne(type, FEtat.numeroCourant, true);
    else if (!choisit(genreFenetres(type).legendeModifier, genreSelection(type), false)) {
        vueSurligne(type, FEtat.numeroCourant, false);
        return;
    }
    // n fixes the item for both the modification and the final unhighlight.
    const std::int32_t n = FEtat.numeroCourant;
    try {
        if (saisitObjet(type, n)) {
            QApplication::beep();
            edition()->modifie(type, FEtat, n);
        }
    } catch (const std::exception& e) {
        FErreur(this, texteException(e));
    }
    // The highlight is cleared whether the entry was accepted, cancelled or failed.
    vueSurligne(type, n, false);
    TesteActivationBouton();
}

void TSDIAppForm::supprimeObjet(TypeObjetLocal type) {
    if (!edition())
        return;
    FEtat.modeCourant = TypeMode::Supprime;
    // The selection window's legend for deleting is the only step before the deletion.
    if (!choisit(genreFenetres(type).legendeSupprimer, genreSelection(type), false)) {
        vueSurligne(type, FEtat.numeroCourant, false);
        return;
    }
    QApplication::beep();
    try {
        edition()->supprime(type, FEtat.numeroCourant);
    } catch (const std::exception& e) {
        FErreur(this, texteException(e));
        TesteActivationBouton();
    }
}

void TSDIAppForm::Act_Local_ModifierExecute() {
    if (!projetCourant() || !FFenetres.saisieLocal)
        return;
    // The room's length, width and height are held as X, Y and Z.
    FEtat.dimensionsLocal =
        TPoint3DLvx(projetCourant()->getLongueur(), projetCourant()->getLargeur(),
                    projetCourant()->getHauteur());
    if (!FFenetres.saisieLocal(this, FEtat))
        return;
    // When dimensionne returns false the sizes are refused. The error is shown and the commands
    // are left unchanged.
    if (!edition()->dimensionne(FEtat.dimensionsLocal.getX(), FEtat.dimensionsLocal.getY(),
                                FEtat.dimensionsLocal.getZ())) {
        FErreur(this, erreur(2));
        return;
    }
    TesteActivationBouton();
}

void TSDIAppForm::Act_UneSource_UnObserv_AjouterExecute() {
    if (!edition() || !FFenetres.saisieSource || !FEtat.sourceCourante)
        return;
    FEtat.modeCourant = TypeMode::Ajout;
    // The simplified project has a single source and a single observer, both numbered 1.
    FEtat.numeroCourant = 1;
    TSaisieSource saisie;
    saisie.modeProjet = TypeModeSaisieConfiguration::Simple;
    // The simplified entry window also asks for the observer's distance and the exposure duration.
    saisie.simplifie = true;
    if (!FFenetres.saisieSource(this, FEtat, saisie))
        return;
    QApplication::beep();
    try {
        // The source, the observer and the room's new size make one undo step.
        const TEditionLocal::Groupe groupe(*edition(), intitule(300));
        edition()->ajouteSource(*FEtat.sourceCourante);
        TPoint3DLvx point = FEtat.sourceCourante->getCentreSourceDansRepereGeneral();
        // The observer shares the source centre's Y and Z. Only its X becomes the entered
        // distance.
        point.modifCoord(saisie.distance, point.getY(), point.getZ());
        FEtat.posteMobileCourant.trajetAZero();
        FEtat.posteMobileCourant.valeurCalculeeAzero();
        // The observer gets a path of a single point, held for the entered duration.
        FEtat.posteMobileCourant.ajoutePoint(point, saisie.duree, 0, 90, 0);
        edition()->ajoutePosteMobile(FEtat.posteMobileCourant);
        // The room's length is set one unit past the observer, with width and height kept. For
        // example, a distance of 4 gives a length of 5.
        edition()->dimensionne(point.getX() + 1, projetCourant()->getLargeur(),
                               projetCourant()->getHauteur());
    } catch (const std::exception& e) {
        FErreur(this, texteException(e));
        TesteActivationBouton();
        return;
    }
    // This is reached only when every edit went through.
    calculeEtMontreLObservateur();
}

// The one-source project after its source or observer changed: shown, computed, and the
// observer's results opened when the computation went through.
void TSDIAppForm::calculeEtMontreLObservateur() {
    vueInitialise();
    // The computation uses the Reglement reference. The results window opens only when the project
    // marks the computation as done.
    calcule(TypeRefVLE::Reglement);
    if (FFenetres.resultatPosteMobile && projetCourant()->getCalculEffectue())
        FFenetres.resultatPosteMobile(this, FEtat, intitule(308), intitule(223));
}

void TSDIAppForm::Act_UneSource_UnObserv_ModifierExecute() {
    // Modifying requires the source and the observer that the simplified project holds.
    if (!edition() || !FFenetres.saisieSource || !FEtat.sourceCourante ||
        projetCourant()->getNbSource() < 1 || projetCourant()->getNbPWMobil() < 1)
        return;
    FEtat.modeCourant = TypeMode::Modif;
    FEtat.numeroCourant = 1;
    // Both working objects are loaded from item 1 of the project.
    FEtat.posteMobileCourant.init(projetCourant()->getListePosteMobile(1));
    FEtat.sourceCourante->init(projetCourant()->getListeSource(1));
    TSaisieSource saisie;
    saisie.modeProjet = TypeModeSaisieConfiguration::Simple;
    saisie.simplifie = true;
    // The window is prefilled with the observer's current X as the distance and the time of its
    // first point as the duration.
    saisie.distance = FEtat.posteMobileCourant.getOrigine().getX();
    saisie.duree = FEtat.posteMobileCourant.getTempsPoint(1);
    if (!FFenetres.saisieSource(this, FEtat, saisie))
        return;
    QApplication::beep();
    try {
        const TEditionLocal::Groupe groupe(*edition(), intitule(300));
        edition()->modifieSource(*FEtat.sourceCourante, 1);
        TPoint3DLvx point = FEtat.sourceCourante->getCentreSourceDansRepereGeneral();
        point.modifCoord(saisie.distance, point.getY(), point.getZ());
        // The room grows first when the observer moves away.
        edition()->dimensionne(std::max(point.getX() + 1, projetCourant()->getLongueur()),
                               projetCourant()->getLargeur(), projetCourant()->getHauteur());
        FEtat.posteMobileCourant.valeurCalculeeAzero();
        FEtat.posteMobileCourant.modifiePoint(1, point, saisie.duree, 0, 90, 0);
        edition()->modifiePosteMobile(FEtat.posteMobileCourant, 1);
        edition()->dimensionne(point.getX() + 1, projetCourant()->getLargeur(),
                               projetCourant()->getHauteur());
    } catch (const std::exception& e) {
        FErreur(this, texteException(e));
        TesteActivationBouton();
        return;
    }
    calculeEtMontreLObservateur();
}

void TSDIAppForm::Act_ConfigMesure_AjouterExecute() {
    if (!edition() || !FFenetres.saisieMesure || !FEtat.sourceCourante)
        return;
    FEtat.modeCourant = TypeMode::Ajout;
    if (!FFenetres.saisieMesure(this, FEtat))
        return;
    QApplication::beep();
    try {
        const TEditionLocal::Groupe groupe(*edition(), intitule(220));
        const TPoint3DLvx c = FEtat.sourceCourante->getCentreSourceDansRepereGeneral();
        // The entered observer position is the first point of the working mobile post.
        const TPoint3DLvx p = FEtat.posteMobileCourant.coordPoint(1);
        // Each axis is sized one unit past the larger of the source centre and the observer. For
        // example, c=(2,1,1.5) and p=(6,1,1.5) give (7,2,2.5).
        edition()->dimensionne(std::max(c.getX(), p.getX()) + 1, std::max(c.getY(), p.getY()) + 1,
                               std::max(c.getZ(), p.getZ()) + 1);
        edition()->ajouteSource(*FEtat.sourceCourante);
        edition()->ajoutePosteMobile(FEtat.posteMobileCourant);
    } catch (const std::exception& e) {
        FErreur(this, texteException(e));
        TesteActivationBouton();
        return;
    }
    vueInitialise();
    // A failed computation stops here, with no results window.
    if (!calcule(TypeRefVLE::Reglement))
        return;
    // The results are shown for observer 1, which is then unhighlighted.
    FEtat.numeroCourant = 1;
    if (FFenetres.resultatPosteMobile)
        FFenetres.resultatPosteMobile(this, FEtat, intitule(308), intitule(223));
    vueSurligne(TypeObjetLocal::PosteMobile, 1, false);
}

void TSDIAppForm::filtre(TypeObjetLocal type, TypeMode mode) {
    if (!edition())
        return;
    FEtat.modeCourant = mode;
    // The mode offsets the filter legend: Ajout uses the base legend, Modif the next one, and
    // anything else the one after.
    const std::int32_t decalage = mode == TypeMode::Ajout ? 0 : mode == TypeMode::Modif ? 1 : 2;
    const GenreFenetres& g = genreFenetres(type);
    const std::uint8_t genre = genreSelection(type);
    const std::string famille = g.familleFiltre;
    // This call passes true as the third argument, where every other call in this file passes
    // false.
    if (!choisit(g.legendeFiltre + decalage, genre, true)) {
        vueSurligne(type, FEtat.numeroCourant, false);
        return;
    }
    const std::int32_t n = FEtat.numeroCourant;
    try {
        if (mode == TypeMode::Supprime) {
            // Removing a filter from a fixed post is the one case without a beep.
            if (type != TypeObjetLocal::PosteFixe)
                QApplication::beep();
            edition()->retireFiltre(type, n);
        } else if (FFenetres.saisieFiltre &&
                   FFenetres.saisieFiltre(this, FEtat, famille,
                                          mode == TypeMode::Modif ? genre : std::uint8_t(0))) {
            QApplication::beep();
            edition()->poseFiltre(type, n, FEtat.filtreCourant);
        }
    } catch (const std::exception& e) {
        FErreur(this, texteException(e));
    }
    // The item is unhighlighted and the commands re-evaluated whatever the outcome.
    vueSurligne(type, n, false);
    TesteActivationBouton();
}

void TSDIAppForm::resultats(TypeObjetLocal type) {
    if (!projetCourant())
        return;
    FEtat.modeCourant = TypeMode::AucuneAction;
    const QString referentiel = libelleReferentiel();
    switch (type) {
    case TypeObjetLocal::PosteFixe:
        // Fixed-post results need no selection.
        if (FFenetres.resultatPosteFixe)
            FFenetres.resultatPosteFixe(this, FEtat, referentiel);
        return;
    case TypeObjetLocal::PosteMobile:
    case TypeObjetLocal::Grille: {
        const bool choisi =
            choisit(genreFenetres(type).legendeResultats, genreSelection(type), false);
        // The window may show another item than the one chosen: both get their colour back.
        const std::int32_t n = FEtat.numeroCourant;
        // Results open only when an item was chosen and the matching window exists.
        if (choisi && type == TypeObjetLocal::PosteMobile && FFenetres.resultatPosteMobile)
            FFenetres.resultatPosteMobile(this, FEtat, referentiel, QString());
        else if (choisi && type == TypeObjetLocal::Grille && FFenetres.resultatGrille)
            FFenetres.resultatGrille(this, FEtat, referentiel);
        vueSurligne(type, n, false);
        if (FEtat.numeroCourant != n)
            vueSurligne(type, FEtat.numeroCourant, false);
        return;
    }
    case TypeObjetLocal::Source:
        return;
    }
}

void TSDIAppForm::listeFiltres(TypePoste typePoste) {
    // Nothing happens unless the filter list can be set up for this post type.
    if (!projetCourant() || !FFenetres.listeFiltre || !etablitListeFiltre(typePoste))
        return;
    if (typePoste == TypePoste::grille) {
        FEtat.modeCourant = TypeMode::AucuneAction;
        // Grids are chosen one at a time. The other post types are listed from item 1 without any
        // selection.
        if (choisit(22, kGenreGrille, false))
            FFenetres.listeFiltre(this, FEtat, "FILTRE_Col", typePoste);
        vueSurligne(TypeObjetLocal::Grille, FEtat.numeroCourant, false);
        return;
    }
    FEtat.numeroCourant = 1;
    FFenetres.listeFiltre(this, FEtat, "FILTRE_Ind", typePoste);
}

void TSDIAppForm::clicVue(TypeObjetLocal type, std::int32_t indexPoint, std::int32_t numeroPoste) {
    if (!projetCourant() || !FEtatCommandes.vueActive || indexPoint < 0)
        return;
    const Commande modifier = genreFenetres(type).modifier;
    // Commande::Nombre marks types that have no modify command.
    if (modifier == Commande::Nombre)
        return;
    // A click on a mobile post gives the post's own number. For other items the 0-based point
    // index is shifted by one, so index 0 becomes item 1.
    FEtat.numeroCourant = type == TypeObjetLocal::PosteMobile ? numeroPoste : indexPoint + 1;
    // The click modifies only when the modify command is currently enabled.
    if (action(modifier)->isEnabled())
        modifieObjet(type, true);
}

// --- Room view -----------------------------------------------------------------------------------

void TSDIAppForm::vueInitialise() {
    if (!projetCourant()) {
        // With no project the view releases its drawing.
        Frame_Graph_general->libereGraphGeneral();
        return;
    }
    // The stored dimensions are refreshed from the project. The view is then sized at the
    // project's scale and redrawn.
    FEtat.dimensionsLocal =
        TPoint3DLvx(projetCourant()->getLongueur(), projetCourant()->getLargeur(),
                    projetCourant()->getHauteur());
    Frame_Graph_general->initDimensionLocal(FEtat.dimensionsLocal, projetCourant()->getEchelle());
    Frame_Graph_general->afficheLocal(*projetCourant());
}

void TSDIAppForm::vueSurligne(TypeObjetLocal type, std::int32_t n, bool surligne) {
    // Numbers below 1 mean nothing is chosen and are ignored.
    if (!projetCourant() || n < 1)
        return;
    int genre = genreFenetres(type).genre;
    // Sources are coloured by their own kind, so numbers beyond the source count are skipped.
    if (type == TypeObjetLocal::Source) {
        if (n > projetCourant()->getNbSource())
            return;
        genre = projetCourant()->getListeSource(n).getNumGenreSource();
    }
    if (surligne)
        Frame_Graph_general->modifieCouleurPoint(n, genre);
    else
        Frame_Graph_general->retabliCouleurPoint(n, genre);
}

} // namespace lvx
