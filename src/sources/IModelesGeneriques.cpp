// The process-wide factories of the generic models.
#include "sources/IModelesGeneriques.hpp"

#include "common/Erreurs.hpp"

#include <mutex>

namespace lvx {

namespace {

// A function-local static, so the mutex is built on first use, whatever order the static objects
// of other translation units start in.
std::mutex& verrou() {
    static std::mutex m;
    return m;
}

// Default-constructed on first use with every std::function empty; it stays that way until
// definirFabriqueModelesGeneriques assigns a full set.
FabriqueModelesGeneriques& fabrique() {
    static FabriqueModelesGeneriques f;
    return f;
}

[[noreturn]] void indisponible(const char* quoi) {
    throw ErreurLvx(std::string("generic models unavailable: ") + quoi);
}

} // namespace

void definirFabriqueModelesGeneriques(FabriqueModelesGeneriques f) {
    const std::lock_guard<std::mutex> garde(verrou());
    // The whole set is replaced at once, so a factory left empty in `f` becomes empty here even if
    // one was registered before.
    fabrique() = std::move(f);
}

// The guard covers only fetching the reference; callers then read and call the factories without
// the lock held.
const FabriqueModelesGeneriques& fabriqueModelesGeneriques() {
    const std::lock_guard<std::mutex> garde(verrou());
    return fabrique();
}

std::shared_ptr<IReflecteur> genereReflecteurGenerique(const TContexteApplication& contexte,
                                                       const std::string& code_reflecteur) {
    const auto& f = fabriqueModelesGeneriques();
    // An empty std::function means the factory was never registered; indisponible raises ErreurLvx
    // instead of letting the call throw std::bad_function_call.
    if (!f.genereReflecteur)
        indisponible("reflector");
    return f.genereReflecteur(contexte, code_reflecteur);
}

std::shared_ptr<IEmetteurPrimaire>
genererLampeGeneriqueDepuisFichier(const TContexteApplication& contexte, LecteurTexte& fichier) {
    const auto& f = fabriqueModelesGeneriques();
    if (!f.genererLampeGeneriqueDepuisFichier)
        indisponible("lamp");
    return f.genererLampeGeneriqueDepuisFichier(contexte, fichier);
}

std::shared_ptr<IEmetteurPrimaire> genererLampeGenerique(const TContexteApplication& contexte,
                                                         double puiss_electrique_consomme,
                                                         const std::string& code_tovel_lampe,
                                                         TypeVitrageProtection vitrage) {
    const auto& f = fabriqueModelesGeneriques();
    if (!f.genererLampeGenerique)
        indisponible("lamp");
    return f.genererLampeGenerique(contexte, puiss_electrique_consomme, code_tovel_lampe, vitrage);
}

// Same check as the helpers above: a missing furnace factory raises ErreurLvx "generic models
// unavailable: furnace".
ModeleFourGenerique creeFourGenerique() {
    const auto& f = fabriqueModelesGeneriques();
    if (!f.creeFourGenerique)
        indisponible("furnace");
    return f.creeFourGenerique();
}

} // namespace lvx
