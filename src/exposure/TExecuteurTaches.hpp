// The background task runner: the long operations of a project (loading, the computation, the
// filter selections) run one at a time on their own thread, and each ends with a completion
// step that runs whatever happened, carrying the exception that stopped the work when it failed.
#pragma once

#include "exposure/TypesExposition.hpp"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace lvx {

class TAvancement;
class TContexteApplication;
class TProjet;

class TExecuteurTaches {
public:
    using Travail = std::function<void()>;
    // Called on the task thread once the work is over: with no exception when it succeeded,
    // with the exception that stopped it otherwise, as it was thrown (texteErreur words it). A
    // window layer hands it over to its own thread without waiting for it (a completion that
    // blocked on the thread calling lance or attend would wait forever).
    using FinTache = std::function<void(std::exception_ptr erreur)>;

    TExecuteurTaches() = default;
    // Waits for the task still running.
    ~TExecuteurTaches();
    TExecuteurTaches(const TExecuteurTaches&) = delete;
    TExecuteurTaches& operator=(const TExecuteurTaches&) = delete;

    // Starts travail on a new thread, then finTache. Answers false and starts nothing while
    // another task's work runs, or when called from the task thread itself (from a completion).
    bool lance(Travail travail, FinTache finTache);
    // True from lance until the work is over (the completion step may still be running).
    bool enCours() const { return FEnCours.load(); }
    // Waits until the last task, its completion step included, has ended (does nothing on the
    // task thread itself).
    void attend();

private:
    std::mutex FVerrou; // lance and attend from different threads
    std::thread FFil;
    std::atomic<bool> FEnCours{false};
};

// The work of the three tasks on a project, to be handed to TExecuteurTaches::lance. The project
// is only touched by the task thread until the completion step.
// The computation of the room under the framework chosen beforehand (initRefVLE).
// With `avancement`, the computation counts its jobs there and honours its cancel request.
TExecuteurTaches::Travail travailLanceCalcul(TProjet& projet, TAvancement* avancement = nullptr);
// Opening the project file nom_fich in rep_projet with the program's context (which outlives
// the task): its weighting table for the room's sources.
TExecuteurTaches::Travail travailChargeProjet(TProjet& projet, const TContexteApplication& contexte,
                                              std::string rep_projet, std::string nom_fich);
// The filter selection of one kind of location, with the catalogues of the context (which
// outlives the task).
TExecuteurTaches::Travail travailListeFiltre(TProjet& projet, TypePoste type_poste,
                                             const TContexteApplication& contexte);

// The text of a task's error: empty for none, the exception's own text, "cas non géré" for an
// exception with no text or of no standard type.
std::string texteErreur(const std::exception_ptr& erreur);

} // namespace lvx
