// The sources read by the jobs of a computation.
#include "exposure/TSourcesVues.hpp"

#include "hazard/TFiltre.hpp"
#include "sources/TSource.hpp"

namespace lvx {

TSourcesVues::TSourcesVues(const TabSource& originaux, const TFiltre* filtre_oeil) {
    if (filtre_oeil == nullptr) {
        FListe = originaux;
        return;
    }
    // Entry 0 stays empty, as in the originals, so each copy keeps its original's position in the
    // list.
    FListe.push_back(nullptr);
    for (std::size_t i = 1; i < originaux.size(); ++i) {
        auto c = std::make_unique<TSource>(*originaux[i]);
        c->ajouteFiltreProtectOeil(*filtre_oeil);
        // The raw pointer taken before the move stays valid: FCopies then owns that same object
        // for as long as this one lives.
        FListe.push_back(c.get());
        FCopies.push_back(std::move(c));
    }
}

TSourcesVues::~TSourcesVues() = default;

} // namespace lvx
