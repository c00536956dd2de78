// Copies of the sources lent to the jobs of a computation.
#include "exposure/TCopiesSources.hpp"

#include "hazard/TFiltre.hpp"
#include "sources/TSource.hpp"

namespace lvx {

TCopiesSources::TCopiesSources(const TabSource& originaux, const TFiltre* filtre_oeil)
    : FOriginaux(originaux), FFiltreOeil(filtre_oeil) {}

TCopiesSources::~TCopiesSources() = default;

TCopiesSources::Emprunt TCopiesSources::emprunte() {
    {
        const std::lock_guard<std::mutex> garde(FVerrou);
        if (!FLibres.empty()) {
            std::unique_ptr<Jeu> jeu = std::move(FLibres.back());
            FLibres.pop_back();
            return Emprunt(*this, std::move(jeu));
        }
    }
    // A new set, made outside the lock: copying reads the originals only.
    auto jeu = std::make_unique<Jeu>();
    jeu->copies.emplace_back();
    jeu->liste.push_back(nullptr);
    for (std::size_t i = 1; i < FOriginaux.size(); ++i) {
        auto c = std::make_unique<TSource>(*FOriginaux[i]);
        if (FFiltreOeil != nullptr)
            c->ajouteFiltreProtectOeil(*FFiltreOeil);
        jeu->liste.push_back(c.get());
        jeu->copies.push_back(std::move(c));
    }
    return Emprunt(*this, std::move(jeu));
}

void TCopiesSources::rend(std::unique_ptr<Jeu> jeu) {
    if (!jeu)
        return;
    const std::lock_guard<std::mutex> garde(FVerrou);
    FLibres.push_back(std::move(jeu));
}

} // namespace lvx
