// The background task runner and the work of the project's three tasks.
#include "exposure/TExecuteurTaches.hpp"

#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TContexteApplication.hpp"

#include <exception>
#include <utility>

namespace lvx {

namespace {
// The runner whose task runs on this thread, if any: a completion step that calls back into its
// runner must neither wait for its own thread nor for the lock held by a thread waiting for it.
thread_local const TExecuteurTaches* tl_executeurDuFil = nullptr;
} // namespace

TExecuteurTaches::~TExecuteurTaches() {
    attend();
}

bool TExecuteurTaches::lance(Travail travail, FinTache finTache) {
    if (tl_executeurDuFil == this)
        return false;
    const std::lock_guard<std::mutex> verrou(FVerrou);
    if (FEnCours.load())
        return false;
    // The previous task's completion step may still be returning: one task at a time.
    if (FFil.joinable())
        FFil.join();
    FEnCours.store(true);
    try {
        FFil = std::thread([this, travail = std::move(travail), fin = std::move(finTache)] {
            tl_executeurDuFil = this;
            std::exception_ptr erreur;
            try {
                travail();
            } catch (...) {
                erreur = std::current_exception();
            }
            FEnCours.store(false);
            try {
                if (fin)
                    fin(erreur);
            } catch (const std::exception& e) {
                // Nothing is left to tell on this thread: keep a trace of it.
                tracerDebug(std::string("end of task: ") + e.what());
            } catch (...) {
                tracerDebug("end of task: unknown error");
            }
        });
    } catch (...) {
        FEnCours.store(false);
        throw;
    }
    return true;
}

void TExecuteurTaches::attend() {
    if (tl_executeurDuFil == this)
        return;
    const std::lock_guard<std::mutex> verrou(FVerrou);
    if (FFil.joinable())
        FFil.join();
}

TExecuteurTaches::Travail travailLanceCalcul(TProjet& projet, TAvancement* avancement) {
    return [&projet, avancement] { projet.lanceCalcul(avancement); };
}

TExecuteurTaches::Travail travailChargeProjet(TProjet& projet, const TContexteApplication& contexte,
                                              std::string rep_projet, std::string nom_fich) {
    return [&projet, &contexte, p = std::move(rep_projet), n = std::move(nom_fich)] {
        projet.chargeProjet(contexte, p, n);
    };
}

TExecuteurTaches::Travail travailListeFiltre(TProjet& projet, TypePoste type_poste,
                                             const TContexteApplication& contexte) {
    return [&projet, type_poste, &contexte] { projet.etablitListeFiltre(type_poste, contexte); };
}

std::string texteErreur(const std::exception_ptr& erreur) {
    if (!erreur)
        return {};
    try {
        std::rethrow_exception(erreur);
    } catch (const std::exception& e) {
        const std::string texte = e.what();
        return texte.empty() ? std::string(kCasNonGere) : texte;
    } catch (...) {
        return kCasNonGere;
    }
}

} // namespace lvx
