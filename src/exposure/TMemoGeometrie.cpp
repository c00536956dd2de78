// The memo of filter-independent geometry of a receiving surface.
#include "exposure/TMemoGeometrie.hpp"

#include <bit>
#include <functional>

namespace lvx {

TMemoGeometrie::Cle TMemoGeometrie::cle(double x, double y, double z, double duree) {
    return Cle{{std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y),
                std::bit_cast<std::uint64_t>(z), std::bit_cast<std::uint64_t>(duree)}};
}

std::size_t TMemoGeometrie::Hachage::operator()(const Cle& c) const noexcept {
    std::size_t h = 0;
    for (const std::uint64_t b : c.bits)
        h = (h ^ std::hash<std::uint64_t>{}(b)) * 1099511628211u;
    return h;
}

TMemoGeometrie::Valeur* TMemoGeometrie::Entree::trouve(std::int32_t numero) {
    if (numero < 0)
        return nullptr;
    const auto k = static_cast<std::size_t>(numero);
    if (k >= FPresentes.size() || !FPresentes[k])
        return nullptr;
    return &FValeurs[k];
}

TMemoGeometrie::Entree* TMemoGeometrie::entree(const Cle& cle_direction, std::size_t nb_sources) {
    const auto it = FEntrees.find(cle_direction);
    if (it != FEntrees.end())
        return &it->second;
    if (FNombre >= FBudget)
        return nullptr;
    Entree& e = FEntrees[cle_direction];
    e.FValeurs.resize(nb_sources);
    e.FPresentes.resize(nb_sources, false);
    return &e;
}

TMemoGeometrie::Valeur* TMemoGeometrie::place(Entree& e, std::int32_t numero) {
    if (numero < 0)
        return nullptr;
    const auto k = static_cast<std::size_t>(numero);
    if (k < e.FPresentes.size() && e.FPresentes[k])
        return &e.FValeurs[k];
    if (FNombre >= FBudget)
        return nullptr;
    if (k >= e.FPresentes.size()) {
        e.FPresentes.resize(k + 1, false);
        e.FValeurs.resize(k + 1);
    }
    ++FNombre;
    e.FPresentes[k] = true;
    e.FValeurs[k] = Valeur{};
    return &e.FValeurs[k];
}

const TMemoGeometrie::Alphas* TMemoGeometrie::alphas(std::int32_t numero, double duree) const {
    const auto k = static_cast<std::size_t>(numero);
    if (numero < 0 || std::bit_cast<std::uint64_t>(duree) != FDureeAlphas ||
        k >= FAlphasPresents.size() || !FAlphasPresents[k])
        return nullptr;
    return &FAlphas[k];
}

void TMemoGeometrie::gardeAlphas(std::int32_t numero, double duree, const Alphas& a) {
    if (numero < 0)
        return;
    if (std::bit_cast<std::uint64_t>(duree) != FDureeAlphas) {
        FAlphasPresents.assign(FAlphasPresents.size(), false);
        FDureeAlphas = std::bit_cast<std::uint64_t>(duree);
    }
    const auto k = static_cast<std::size_t>(numero);
    if (k >= FAlphas.size()) {
        FAlphas.resize(k + 1);
        FAlphasPresents.resize(k + 1, false);
    }
    FAlphas[k] = a;
    FAlphasPresents[k] = true;
}

} // namespace lvx
