// The main window's project life: new, open, save, the titles and the unsaved mark, the save
// question, the report and what the project's folder holds.
#include "app/TSDIAppForm.hpp"

#include "app/MessagesRapport.hpp"
#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/MessagesMesures.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "report/ConversionPdf.hpp"
#include "report/MaterielRapport.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/DossiersUtilisateur.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QUndoGroup>
#include <QUndoStack>

#include <exception>
#include <memory>

namespace lvx {

namespace {

QString texte(const std::string& s) {
    // Converts with Qt's UTF-8 conversion.
    return QString::fromStdString(s);
}

std::string chemin(const QString& s) {
    return s.toStdString();
}

} // namespace

// --- Project life ------------------------------------------------------------------------------

void TSDIAppForm::montre(const Issue& issue) {
    // A protected file gets a fixed error, and an Erreur state shows the issue's text. Every other
    // state shows nothing.
    if (issue.etat == Issue::Etat::FichierProtege)
        FErreur(this, erreur(3));
    else if (issue.etat == Issue::Etat::Erreur)
        FErreur(this, texte(issue.texte()));
}

// The working objects and the room view follow the project the controller holds.
void TSDIAppForm::suitProjet() {
    TProjet* projet = projetCourant();
    FEtat.projetCourant = projet;
    // With no project, the working source, the view, the titles and the commands are all reset.
    if (projet == nullptr) {
        FEtat.sourceCourante.reset();
        vueInitialise();
        setWindowTitle(QStringLiteral("Lumivex 4"));
        FEtiquetteProjet->clear();
        TesteActivationBouton();
        return;
    }
    // Every change of the room leaves the results invalid: an open report is written out
    // first, while it still describes the room it was collected on.
    connect(edition(), &TEditionLocal::avantModification, this, &TSDIAppForm::fermeRapportOuvert);
    // The room view follows the changes itself, before the commands are enabled anew.
    connect(edition(), &TEditionLocal::localModifie, Frame_Graph_general,
            &TFrame_Graph_general::objetModifie);
    // The commands are re-evaluated after every room change.
    connect(edition(), &TEditionLocal::localModifie, this, [this] { TesteActivationBouton(); });
    // A change of dimensions redraws the whole view.
    connect(edition(), &TEditionLocal::dimensionsModifiees, this, [this] {
        vueInitialise();
        TesteActivationBouton();
    });
    // The project's undo stack joins the group and becomes the active one, which is the stack
    // majModifie reads.
    FAnnulations->addStack(edition()->pile());
    FAnnulations->setActiveStack(edition()->pile());
    // The mark for changes kept outside the undo stack starts cleared.
    FModifieHorsPile = false;
    FEtat.dimensionsLocal =
        TPoint3DLvx(projet->getLongueur(), projet->getLargeur(), projet->getHauteur());
    // The working grid spans the room's length and width from the origin.
    FEtat.grilleCourante.initMaille(TPoint3DLvx(), FEtat.dimensionsLocal.getX(),
                                    FEtat.dimensionsLocal.getY(), 1, 1);
    FEtat.modeCourant = TypeMode::AucuneAction;
    // Nothing is chosen yet.
    FEtat.numeroCourant = 0;
    try {
        const TContexteApplication* contexte = TContexteApplication::installe();
        // When installe returns null there is no working source, and every source command returns
        // early.
        FEtat.sourceCourante =
            contexte != nullptr ? std::make_unique<TSource>(*contexte) : std::unique_ptr<TSource>();
    } catch (const std::exception& e) {
        // Without the catalogue no source can be entered; the rest of the project still works.
        FEtat.sourceCourante.reset();
        tracerDebug(std::string("source courante : ") + e.what());
    }
    vueInitialise();
    afficheVue(true);
}

void TSDIAppForm::fermeProjetCourant() {
    // The view is hidden before the controller closes the project, and the close's issue is shown.
    afficheVue(false);
    montre(FControleur->fermeProjet());
}

void TSDIAppForm::fermeRapportOuvert() {
    // This implicit close is the one connected to avantModification.
    fermeRapport(false);
}

void TSDIAppForm::fermeRapport(bool explicite) {
    if (!projetCourant() || !projetCourant()->rapportOuvert())
        return;
    // An implicit close with no material collected in the report folder abandons the report
    // instead of writing it.
    if (!explicite && !materielCollecte(projetCourant()->getRepertoireRapport())) {
        projetCourant()->abandonneRapport();
        TesteActivationBouton();
        return;
    }
    // The document's name is read before the controller closes the report.
    const std::string document = projetCourant()->getNomFichRapport();
    const Issue issue = FControleur->fermeRapportOuvert();
    montre(issue);
    TesteActivationBouton();
    // The report is announced only when it was written.
    if (issue)
        annonceRapportEcrit(document);
}

void TSDIAppForm::annonceRapportEcrit(const std::string& document) {
    // The full path is kept for the status-bar button.
    FDernierRapport = texte(resoudreChemin(document).string());
    FBoutonRapport->setVisible(true);
    FBoutonRapport->setToolTip(QDir::toNativeSeparators(FDernierRapport));
    QString message = libelle(kMsgRapportEcrit).arg(QDir::toNativeSeparators(FDernierRapport));
    // The PDF beside it, made in the background behind the waiting window.
    if (programmeLibreOffice().empty()) {
        message += QStringLiteral("  ") + libelle(kMsgSansLibreOffice);
    } else {
        const std::string rtf = chemin(FDernierRapport);
        const std::string profil =
            chemin(QFileInfo(FDernierRapport).absolutePath()) + "/.profil-libreoffice";
        // The shared string lets the background task hand back the PDF path after it returns.
        auto pdf = std::make_shared<std::string>();
        const Issue conversion = executeTache(
            libelle(kMsgConversionPdf), [rtf, profil, pdf] { *pdf = convertitEnPdf(rtf, profil); });
        if (conversion) {
            // On success the button points at the PDF instead of the RTF.
            FDernierRapport = texte(*pdf);
            FBoutonRapport->setToolTip(QDir::toNativeSeparators(FDernierRapport));
            message += QStringLiteral("  ") +
                       libelle(kMsgPdfEcrit).arg(QDir::toNativeSeparators(FDernierRapport));
        } else {
            montre(conversion);
        }
    }
    statusBar()->showMessage(message);
}

void TSDIAppForm::Act_Rapport_TexteEvaluateurExecute() {
    if (!projetCourant() || !FFenetres.texteEvaluateur)
        return;
    // The form is copied, edited, and written back only when the window is accepted.
    FicheEvaluation fiche = projetCourant()->getFicheEvaluation();
    if (FFenetres.texteEvaluateur(this, fiche))
        projetCourant()->initFicheEvaluation(fiche);
}

void TSDIAppForm::Act_ConversionFichiersResExecute() {
    const std::string racine = FControleur->racine();
    // The folder lies under the installation root, written with backslash separators.
    const std::string dossier = racine + "Source32\\Nouveaux_FichiersRes";
    try {
        const BilanConversionRes bilan = convertirFichiersResBilan(dossier, racine + "Source32\\");
        // When nothing was converted or refused, the warning names the folder that was searched.
        if (bilan.convertis.empty() && bilan.refuses.empty()) {
            FAvertissement(this,
                           libelle(kMsgConversionResAucun).arg(QString::fromStdString(dossier)));
            return;
        }
        // The summary line carries the counts of converted and refused files.
        QStringList texte{
            libelle(kMsgConversionResBilan).arg(bilan.convertis.size()).arg(bilan.refuses.size())};
        if (!bilan.convertis.empty()) {
            QStringList noms;
            for (const std::string& n : bilan.convertis)
                noms << QString::fromStdString(n);
            texte << QString() << libelle(kMsgConvertis) << noms.join(QStringLiteral(", "));
        }
        if (!bilan.refuses.empty()) {
            texte << QString() << libelle(kMsgRefuses);
            // Each refused file shows its error label.
            for (const auto& [nom, erreur] : bilan.refuses)
                texte << texteLibelle(erreur);
        }
        FAvertissement(this, texte.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        FErreur(this, texteException(e));
    }
}

void TSDIAppForm::majTitreFenetre(const QString& texte, const QString& nom) {
    if (projetCourant()) {
        QString titres = QString::fromStdString(projetCourant()->getTitre());
        // The project label shows the title, plus the subtitle when there is one.
        if (!projetCourant()->getSousTitre().empty())
            // The subtitle on a line of its own: the status bar never cuts it.
            titres += QLatin1Char('\n') + QString::fromStdString(projetCourant()->getSousTitre());
        FEtiquetteProjet->setText(titres);
    }
    // An unnamed project shows catalogue label 1 in parentheses.
    const QString n = nom.isEmpty() ? QStringLiteral("(") + intitule(1) + QStringLiteral(")") : nom;
    // Qt shows the modified mark in place of "[*]" when setWindowModified is set.
    setWindowTitle(texte + QStringLiteral(" : ") + n + QStringLiteral("[*]"));
    majModifie();
}

void TSDIAppForm::majModifie() {
    const QUndoStack* pile = FAnnulations->activeStack();
    // The window counts as modified when a project is open and either out-of-stack changes were
    // made or the active undo stack is not clean.
    setWindowModified(projetCourant() != nullptr &&
                      (FModifieHorsPile || (pile != nullptr && !pile->isClean())));
}

void TSDIAppForm::definitQuestion(Question q) {
    FQuestion = std::move(q);
    // This wrapper maps yes to Enregistrer and no to NePasEnregistrer, so it never returns
    // Annuler.
    FQuestionEnregistrement = [this](QWidget* fenetre, const QString& question) {
        return FQuestion(fenetre, question) ? ReponseEnregistrement::Enregistrer
                                            : ReponseEnregistrement::NePasEnregistrer;
    };
}

bool TSDIAppForm::proposeEnregistrement() {
    // With no project, the caller may go on.
    if (!projetCourant())
        return true;
    switch (FQuestionEnregistrement(this, info(4))) {
    case ReponseEnregistrement::Annuler:
        return false;
    case ReponseEnregistrement::NePasEnregistrer:
        return true;
    case ReponseEnregistrement::Enregistrer:
        // A save that fails or whose dialog is cancelled keeps the project open.
        return enregistre();
    }
    LVX_INATTEIGNABLE("save answer");
}

void TSDIAppForm::FileNew1Execute() {
    if (!proposeEnregistrement())
        return;
    TSaisieProjet saisie;
    saisie.legende = intitule(1);
    saisie.choixModeActif = true;
    // Without a project window the defaults are used. A cancel stops before the current project is
    // closed.
    if (FFenetres.saisieProjet && !FFenetres.saisieProjet(this, saisie))
        return;
    fermeProjetCourant();
    // An empty title becomes catalogue label 1.
    const std::string titre = saisie.titre.empty() ? chemin(intitule(1)) : saisie.titre;
    FControleur->nouveauProjet(titre, saisie.sousTitre, saisie.mode);
    projetCourant()->initFicheEvaluation(saisie.fiche);
    majTitreFenetre(QStringLiteral("Lumivex - ") + texte(titre), QString());
    TesteActivationBouton();
    // A simplified project goes straight to entering its one source and observer.
    if (saisie.mode == TypeModeSaisieConfiguration::Simple)
        Act_UneSource_UnObserv_AjouterExecute();
}

void TSDIAppForm::FileOpen1Execute() {
    if (!proposeEnregistrement())
        return;
    const QString repertoire = dossierProjets(FControleur->racine());
    const QString fichier = QFileDialog::getOpenFileName(this, intitule(211), repertoire,
                                                         QStringLiteral("*.QZ3 (*.QZ3 *.qz3)"));
    if (!fichier.isEmpty())
        ouvreProjet(fichier);
}

void TSDIAppForm::ouvreProjetDemande(const QString& fichier) {
    // From the desktop the window may lie under others: it comes forward before it asks.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (proposeEnregistrement())
        ouvreProjet(fichier);
}

bool TSDIAppForm::ouvreProjet(const QString& fichier) {
    // Without the installation's tables no project opens: their error, shown at start, is
    // shown again.
    const TContexteApplication* contexte = TContexteApplication::installe();
    // With no context, the error kept from start-up is shown again, when there is one.
    if (contexte == nullptr) {
        if (!FErreurInstallation.isEmpty())
            FErreur(this, FErreurInstallation);
        return false;
    }
    const QString absolu = QFileInfo(fichier).absoluteFilePath();
    // Loading runs behind the waiting window. The current project is closed only after loading
    // succeeds, so a failure keeps it open.
    const Issue chargement =
        executeTache(info(1), FControleur->travailOuverture(chemin(absolu), *contexte));
    if (!chargement) {
        montre(chargement);
        // tacheTerminee carries the error text on failure and an empty text on success.
        Q_EMIT tacheTerminee(texte(chargement.texte()));
        return false;
    }
    fermeProjetCourant();
    FControleur->termineOuverture(absolu);
    majTitreFenetre(QStringLiteral("Lumivex - ") + texte(projetCourant()->getTitre()),
                    texte(projetCourant()->getNomFich()));
    TesteActivationBouton();
    // Opened, with what the user must know of it: one paragraph per warning.
    if (!projetCourant()->avertissementsOuverture().empty()) {
        QStringList paragraphes;
        for (const Libelle& a : projetCourant()->avertissementsOuverture())
            paragraphes << texteLibelle(a);
        FAvertissement(this, paragraphes.join(QStringLiteral("\n\n")));
    }
    Q_EMIT tacheTerminee(QString());
    return true;
}

bool TSDIAppForm::enregistre() {
    if (!projetCourant())
        return false;
    // An unnamed project goes through the save-as dialog.
    if (projetCourant()->getNomFich().empty())
        return enregistreSousDialogue();
    const Issue issue = FControleur->enregistre();
    montre(issue);
    if (!issue)
        return false;
    // The out-of-stack mark is cleared after a save that went through.
    FModifieHorsPile = false;
    majTitreFenetre(QStringLiteral("Lumivex - ") + texte(projetCourant()->getTitre()),
                    texte(projetCourant()->getNomFich()));
    return true;
}

bool TSDIAppForm::enregistreSousDialogue() {
    if (!projetCourant())
        return false;
    // A project opened from an installation the user cannot write to is saved in the user's
    // own folder.
    QString repertoire = texte(resoudreChemin(projetCourant()->getRepertoireProjet()));
    // When the project's folder is not writable, the user's projects folder is offered instead.
    if (!QFileInfo(repertoire).isWritable())
        repertoire = dossierProjets(FControleur->racine());
    const QString fichier = QFileDialog::getSaveFileName(this, intitule(210), repertoire,
                                                         QStringLiteral("*.QZ3 (*.QZ3)"));
    // A cancelled dialog counts as a failed save.
    if (fichier.isEmpty())
        return false;
    return enregistreSous(fichier);
}

bool TSDIAppForm::enregistreSous(const QString& fichier) {
    if (!projetCourant())
        return false;
    // A protected target is refused before anything is written.
    if (FControleur->fichierProtege(TControleurProjet::fichierProjet(fichier))) {
        FErreur(this, erreur(3));
        return false;
    }
    // An open report is written out before the project is saved.
    fermeRapportOuvert();
    const Issue issue = FControleur->enregistreSous(fichier);
    montre(issue);
    if (issue) {
        FModifieHorsPile = false;
        majTitreFenetre(texte(projetCourant()->getTitre()), texte(projetCourant()->getNomFich()));
    }
    TesteActivationBouton();
    return static_cast<bool>(issue);
}

void TSDIAppForm::Act_Projet_ModifierTitreExecute() {
    if (!projetCourant() || !FFenetres.saisieProjet)
        return;
    TSaisieProjet saisie;
    saisie.legende = intitule(2);
    saisie.titre = projetCourant()->getTitre();
    saisie.sousTitre = projetCourant()->getSousTitre();
    saisie.mode = projetCourant()->getModeSaisieConfig();
    saisie.fiche = projetCourant()->getFicheEvaluation();
    // A project entered in full cannot become a simplified one.
    saisie.choixModeActif = saisie.mode == TypeModeSaisieConfiguration::Simple;
    if (!FFenetres.saisieProjet(this, saisie))
        return;
    projetCourant()->initTitresModeSaisieConfig(saisie.titre, saisie.sousTitre, saisie.mode);
    projetCourant()->initFicheEvaluation(saisie.fiche);
    // Title changes are not in the undo stack, so the out-of-stack mark records them.
    FModifieHorsPile = true;
    majTitreFenetre(QStringLiteral("Lumivex : ") + texte(saisie.titre),
                    texte(projetCourant()->getNomFich()));
    TesteActivationBouton();
    // A simplified project with a source goes on to modifying its source and observer.
    if (saisie.mode == TypeModeSaisieConfiguration::Simple && projetCourant()->getNbSource() > 0)
        Act_UneSource_UnObserv_ModifierExecute();
}

void TSDIAppForm::Act_Rapport_CreerExecute() {
    if (!projetCourant())
        return;
    // An open report is written out before a new one starts: the user says so first.
    if (projetCourant()->rapportOuvert() && !FQuestion(this, info(6))) {
        TesteActivationBouton();
        return;
    }
    // The open report is written out here, so that its path is shown.
    fermeRapport(true);
    // A report still open here could not be written.
    if (projetCourant()->rapportOuvert()) {
        TesteActivationBouton();
        return; // it could not be written: its error was shown
    }
    Issue issue;
    try {
        // The report is created in the current language. On success the room view is saved as
        // LOCAL.png in the report folder.
        issue = FControleur->creeRapport(langueCourante());
        if (issue)
            Frame_Graph_general->sauveImageGraphGeneral(
                texte(resoudreChemin(projetCourant()->getRepertoireRapport() + "LOCAL.png")));
    } catch (const std::exception& e) {
        FErreur(this, texteException(e));
    }
    montre(issue);
    TesteActivationBouton();
}

} // namespace lvx
