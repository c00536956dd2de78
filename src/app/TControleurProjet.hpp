// The project behind the main window, without a widget: the open project and its edit façade,
// the background task runner, the recent projects, the report. Its operations answer an
// outcome; the window asks the user beforehand and shows the outcome afterwards.
#pragma once

#include "app/TEditionLocal.hpp"
#include "common/MessagesLangue.hpp"
#include "common/TTextesApplication.hpp"
#include "common/TexteErreur.hpp"
#include "exposure/TExecuteurTaches.hpp"
#include "exposure/TypesExposition.hpp"
#include "hazard/Domaines.hpp"

#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace lvx {

class TAvancement;
class TContexteApplication;
class TProjet;

// The outcome of an operation: done, refused before anything was done because the file is
// protected, cancelled by the user (what stood before still stands), or stopped by an error (kept
// as thrown; texte() words it).
struct Issue {
    enum class Etat : std::uint8_t { Fait, FichierProtege, Annule, Erreur };
    Etat etat = Etat::Fait;
    std::exception_ptr erreur;

    static Issue echec(std::exception_ptr e) { return {Etat::Erreur, std::move(e)}; }
    explicit operator bool() const { return etat == Etat::Fait; }
    std::string texte() const { return texteException(erreur, TTextesApplication::installes()); }
};

class TControleurProjet : public QObject {
    Q_OBJECT

public:
    // racine: the data root, under which projects are made and filters read.
    explicit TControleurProjet(std::string racine, QObject* parent = nullptr);
    // Waits for the task still running.
    ~TControleurProjet() override;

    TProjet* projet() const { return FProjet.get(); }
    // The only way to change the room; none while no project is open.
    TEditionLocal* edition() const { return FEdition.get(); }
    const std::string& racine() const { return FRacine; }

    // --- Project life -------------------------------------------------------------------------
    // A new empty project in place of the open one.
    void nouveauProjet(const std::string& titre, const std::string& sous_titre,
                       TypeModeSaisieConfiguration mode);
    // The project file `fichier` (an absolute path) read into a new project by the task the
    // answer gives, with the program's context (which outlives the task); the open project
    // stays open until termineOuverture.
    TExecuteurTaches::Travail travailOuverture(const std::string& fichier,
                                               const TContexteApplication& contexte);
    // Once that task succeeded: the project read replaces the open one, and joins the recent
    // projects.
    void termineOuverture(const QString& fichier);
    // Closes the open project (an open report is written out first; its error is answered).
    Issue fermeProjet();
    // Saves where the project was last saved or opened; under `fichier` (".QZ3" added when
    // absent), beside its data and report folders, the file then joining the recent projects.
    // A file the user cannot write is refused before anything is written.
    Issue enregistre();
    Issue enregistreSous(const QString& fichier);
    // The project file a save under `fichier` writes (".QZ3" added when absent), and whether it
    // is protected: one the user cannot write, or whose owner made it read-only.
    static QString fichierProjet(const QString& fichier);
    bool fichierProtege(const QString& fichier) const;
    // Writes an open report out.
    Issue fermeRapportOuvert();
    // A new report in the language given; the open one is written out first.
    Issue creeRapport(IndiceLangue langue);

    // --- Recent projects (newest first) -------------------------------------------------------
    QStringList projetsRecents() const;
    void ajouteProjetRecent(const QString& fichier);

    // --- Background tasks ---------------------------------------------------------------------
    // What follows an operation on this object's thread, with its outcome, before tacheTerminee.
    using FinOperation = std::function<void(const Issue&)>;
    // Starts travail on the task thread; `fin` (done, or failed with the exception) then
    // tacheTerminee follow on this object's thread. False when another task runs.
    bool lanceTache(TExecuteurTaches::Travail travail, FinOperation fin = {});
    // The computation of the open project under `referentiel`, counting its jobs in `avancement`
    // (which outlives the task) and honouring its cancel request; `fin` gets done, cancelled or
    // failed. Cancelled, the results that stood before (if they still do) keep the framework
    // they were computed under. False, with nothing changed, when another task runs.
    bool lanceCalcul(TypeRefVLE referentiel, TAvancement& avancement, FinOperation fin);
    // The filter selection of the open project's locations of that kind, with the filter
    // catalogues of `contexte` (which outlives the task); `fin` gets done or failed.
    bool lanceListeFiltre(TypePoste type, const TContexteApplication& contexte, FinOperation fin);
    bool tacheEnCours() const { return FExecuteur.enCours(); }
    // Waits until the last task, its completion included, has ended.
    void attendTache() { FExecuteur.attend(); }

Q_SIGNALS:
    // A project was opened or made (the edit façade is new), or closed.
    void projetChange();
    // The list of recent projects changed.
    void recentsModifies();
    // The task ended, with the exception that stopped it (none on success).
    void tacheTerminee(std::exception_ptr erreur);

private:
    void installe(std::unique_ptr<TProjet> projet);

    std::string FRacine;
    std::unique_ptr<TProjet> FProjet;
    std::unique_ptr<TEditionLocal> FEdition;
    std::unique_ptr<TProjet> FEnOuverture; // read by the opening task
    TExecuteurTaches FExecuteur;
};

} // namespace lvx
