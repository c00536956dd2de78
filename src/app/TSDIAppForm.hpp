// Main window of Lumivex4: it owns the open project and the working objects the input windows
// fill, offers every command in its menus and tool bars, runs the long operations behind the
// waiting window, keeps the room view in step with the project and decides which commands are
// available.
#pragma once

#include "app/CommandesLumivex.hpp"
#include "app/FenetresLumivex.hpp"
#include "app/ReglesActivation.hpp"
#include "app/TControleurProjet.hpp"
#include "app/TEditionLocal.hpp"
#include "app/TEtatCourant.hpp"
#include "app/TVerificationVersion.hpp"
#include "exposure/TypesExposition.hpp"
#include "hazard/Domaines.hpp"
#include "widgets/ModeEdition.hpp"

#include <QMainWindow>
#include <QMessageBox>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QPushButton;
class QToolButton;
class QUndoGroup;

namespace lvx {

class TAvancement;
class TForm_message_calcul;
class TFrame_Graph_general;
class TProjet;

class TSDIAppForm : public QMainWindow {
    Q_OBJECT

public:
    // racine: the data root the program's main found, under which projects are made and
    // filters read; it holds even when the installation's tables could not be read.
    explicit TSDIAppForm(std::string racine, QWidget* parent = nullptr);
    ~TSDIAppForm() override;

    // Sets the captions and hints from the message catalogues. Returns the error text when the
    // parameter file or a catalogue cannot be read (the captions then stay empty), an empty
    // string otherwise.
    QString appliquerTextes();
    // Starts the version check after a short pause (it never holds the window up).
    void lanceVerificationVersion(int pauseMs = 1500);

    // --- What the windows and the tests reach ---------------------------------------------
    QAction* action(Commande c) const { return FActions[indice(c)]; }
    QMenu* menuFichier() const { return FMenuFichier; }
    QMenu* menuEdition() const { return FMenuEdition; }
    // Undo and redo of the room's edits (Edit menu, Ctrl+Z, Ctrl+Shift+Z).
    QAction* actionAnnuler() const { return FActionAnnuler; }
    QAction* actionRetablir() const { return FActionRetablir; }
    QAction* actionQuitter() const { return action(Commande::FileExit1); }
    QLabel* etiquetteVersion() const { return FEtiquetteVersion; }
    QToolButton* boutonVersion() const { return BitBtnVersion; }
    // The welcome page's buttons: a new project, open a project.
    QPushButton* boutonNouveauProjet() const { return BtnNouveauProjet; }
    QPushButton* boutonOuvrirProjet() const { return BtnOuvrirProjet; }
    QToolBar* barreOutils1() const { return ActionToolBar1; }
    QToolBar* barreOutils2() const { return ActionToolBar2; }
    TFrame_Graph_general* vue() const { return Frame_Graph_general; }
    // The working objects and the selection state shared with the input windows.
    TEtatCourant& etat() { return FEtat; }
    TProjet* projetCourant() const { return FControleur->projet(); }
    // The only way to change the room; none while no project is open.
    TEditionLocal* edition() const { return FControleur->edition(); }
    // The project behind the window.
    TControleurProjet& controleur() const { return *FControleur; }
    // The windows this program has; set them, then call TesteActivationBouton.
    FenetresLumivex& fenetres() { return FFenetres; }
    const EtatCommandes& etatCommandes() const { return FEtatCommandes; }
    ResultatVersion resultatVersion() const { return FResultatVersion; }

    // How questions and errors reach the user (message boxes; replaced in tests).
    using Question = std::function<bool(QWidget*, const QString&)>;
    using Erreur = std::function<void(QWidget*, const QString&)>;
    // A Yes/No answerer also answers the save question (yes: save, no: do not), never cancels.
    void definitQuestion(Question q);
    // The save question before the project is left: save, leave it unsaved, or stay.
    enum class ReponseEnregistrement { Enregistrer, NePasEnregistrer, Annuler };
    using QuestionEnregistrement = std::function<ReponseEnregistrement(QWidget*, const QString&)>;
    void definitQuestionEnregistrement(QuestionEnregistrement q) {
        FQuestionEnregistrement = std::move(q);
    }
    void definitErreur(Erreur e) { FErreur = std::move(e); }
    // What an open has to tell (a list of the save that cannot be read, objects outside the
    // room): a warning box, replaced in tests like the others.
    using Avertissement = std::function<void(QWidget*, const QString&)>;
    void definitAvertissement(Avertissement a) { FAvertissement = std::move(a); }
    // Why the installation's tables could not be read at start (empty when they were): the
    // commands that need them say it again instead of doing nothing.
    void definitErreurInstallation(const QString& erreur) { FErreurInstallation = erreur; }

    // --- The workflow -----------------------------------------------------------------------
    // A new empty project (titles and mode from the project window when it exists).
    void FileNew1Execute();
    // Opens the project file at `chemin` through the loading task. On failure the error is
    // shown and the project open before stays open. Answers whether it was opened.
    bool ouvreProjet(const QString& chemin);
    // Opens a project another start of the program or a recent-files entry asks for, after
    // offering to save the open one.
    void ouvreProjetDemande(const QString& chemin);
    // Saves where the project was last saved or opened (save as when it never was).
    bool enregistre();
    // Saves under `chemin` (".QZ3" added when absent), beside its data and report folders.
    bool enregistreSous(const QString& chemin);
    // The computation of the room under the regulation or ICNIRP 2013, behind the waiting window;
    // a long one is asked about first, one of hours refused. Answers whether the results are
    // valid afterwards.
    bool calcule(TypeRefVLE referentiel);
    // Establishes the effective filter list of a kind of location when it is not yet; answers
    // whether it is established.
    bool etablitListeFiltre(TypePoste typePoste);

    // A click in the room view on point `indexPoint` (from 0) of a series of that kind; for a
    // mobile workstation `numeroPoste` is the route's number.
    void clicVue(TypeObjetLocal type, std::int32_t indexPoint, std::int32_t numeroPoste);

    // The enabling rules, run after every change of the room.
    void TesteActivationBouton();

    // The waiting window of the running task, or none.
    TForm_message_calcul* fenetreAttente() const { return FAttente; }

Q_SIGNALS:
    // A task has ended and its window closed (after the error, if any, was shown).
    void tacheTerminee(const QString& erreur);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void creeActions();
    void creeMenus();
    void creeBarresOutils();
    void connecteCommandes();
    void majProjetsRecents();

    // Project life.
    void suitProjet();
    void fermeProjetCourant();
    // Shows what went wrong, if anything.
    void montre(const Issue& issue);
    void majTitreFenetre(const QString& texte, const QString& nom);
    // The title's unsaved-changes mark: edits not undone since the last save or open, or a
    // change outside the room's edits (titles, a computation).
    void majModifie();
    void majActionsAnnulation();
    // Asks whether to save the open project before it is left: false when the user stays
    // (Cancel, Escape, or a save that did not happen), true when the project may be left.
    bool proposeEnregistrement();
    bool enregistreSousDialogue();
    void fermeRapportOuvert();
    // Writes the open report out (`explicite`: asked for by the user; otherwise a report that
    // collected nothing yet is dropped rather than written nearly empty), then says where it
    // went, with the button that opens it, and makes its PDF when LibreOffice is installed.
    void fermeRapport(bool explicite);
    void annonceRapportEcrit(const std::string& document);

    // Starts an operation of the controller through `lance` (which hands it the step that takes
    // the outcome) behind the waiting window labelled `libelle`, following `avancement` when
    // given; answers the outcome once the window has closed.
    using Lanceur = std::function<bool(TControleurProjet::FinOperation)>;
    Issue executeOperation(const QString& libelle, TAvancement* avancement, const Lanceur& lance);
    // The same for a task of its own.
    Issue executeTache(const QString& libelle, TExecuteurTaches::Travail travail);
    void finTache();
    bool calculAccepte();

    // The room view.
    void vueInitialise();
    void vueSurligne(TypeObjetLocal type, std::int32_t n, bool surligne);
    void afficheVue(bool visible);

    // Commands.
    void FileOpen1Execute();
    void Act_Projet_ModifierTitreExecute();
    void Act_Rapport_CreerExecute();
    void Act_Rapport_TexteEvaluateurExecute();
    // Converts the .res files of Source32\Nouveaux_FichiersRes into .QZS files of Source32 and
    // says what was converted and what was refused.
    void Act_ConversionFichiersResExecute();
    void Act_Local_ModifierExecute();
    void ajouteObjet(TypeObjetLocal type);
    void modifieObjet(TypeObjetLocal type, bool depuisVue);
    void supprimeObjet(TypeObjetLocal type);
    void Act_Source_AjouterExecute();
    void Act_UneSource_UnObserv_AjouterExecute();
    void Act_UneSource_UnObserv_ModifierExecute();
    void calculeEtMontreLObservateur();
    void Act_ConfigMesure_AjouterExecute();
    void filtre(TypeObjetLocal type, TypeMode mode);
    void resultats(TypeObjetLocal type);
    void listeFiltres(TypePoste typePoste);
    void Act_Aide_SommaireExecute();
    void afficheResultatVersion(ResultatVersion resultat);

    QString libelleReferentiel() const;
    bool choisit(std::int32_t legende, std::uint8_t genre, bool avecFiltres);
    std::uint8_t genreSource() const;
    // The kind's code for the selection window (for the sources, the genre of the first).
    std::uint8_t genreSelection(TypeObjetLocal type) const;
    // Item n of that kind into its working object, then its input window: whether confirmed.
    bool saisitObjet(TypeObjetLocal type, std::int32_t n);

    std::unique_ptr<TControleurProjet> FControleur;
    TEtatCourant FEtat;
    FenetresLumivex FFenetres;
    EtatCommandes FEtatCommandes;
    std::array<QAction*, kNbCommandes> FActions{};

    QMenu* FMenuFichier = nullptr;
    QMenu* FMenuEdition = nullptr;
    QUndoGroup* FAnnulations = nullptr; // the undo stack of the open project
    QAction* FActionAnnuler = nullptr;
    QAction* FActionRetablir = nullptr;
    bool FModifieHorsPile = false;
    QMenu* FMenuRecents = nullptr;
    std::vector<std::pair<QMenu*, std::int32_t>> FMenus; // menu and its caption's message
    QToolBar* ActionToolBar1 = nullptr;
    QToolBar* ActionToolBar2 = nullptr;
    QStackedWidget* FCentre = nullptr;
    QWidget* FAccueil = nullptr; // the welcome page: the picture and its two commands
    QLabel* ImageAccueil = nullptr;
    QPushButton* BtnNouveauProjet = nullptr;
    QPushButton* BtnOuvrirProjet = nullptr;
    TFrame_Graph_general* Frame_Graph_general = nullptr; // the room view
    QLabel* FEtiquetteVersion = nullptr;
    QLabel* FEtiquetteProjet = nullptr; // title and subtitle of the open project
    QToolButton* BitBtnVersion = nullptr;
    QPushButton* FBoutonRapport = nullptr; // opens the last report written
    QString FDernierRapport;
    TVerificationVersion* FVerification = nullptr;
    ResultatVersion FResultatVersion = ResultatVersion::Inverifiable;
    QString FGuide;

    TForm_message_calcul* FAttente = nullptr;
    bool FTacheFinie = false;

    Question FQuestion;
    QuestionEnregistrement FQuestionEnregistrement;
    Erreur FErreur;
    Avertissement FAvertissement;
    QString FErreurInstallation;
};

// What the program does once its window is shown: the version check after a short pause, and
// the project file given on the command line (by a launcher or a file manager) opened at once.
void demarreFenetre(TSDIAppForm& fenetre, const std::vector<std::string>& arguments);

// The save question in a box with Yes, No and Cancel; Escape and the close box answer Cancel.
TSDIAppForm::ReponseEnregistrement demandeEnregistrement(QWidget* parent, const QString& question);

// Shows an error of the application in a message box: the general error handler of the windows.
void afficherErreurApplication(QWidget* parent, const QString& texte);

} // namespace lvx
