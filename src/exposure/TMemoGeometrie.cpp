// The memo of filter-independent geometry of a receiving surface.
#include "exposure/TMemoGeometrie.hpp"

#include <bit>
#include <functional>

namespace lvx {

TMemoGeometrie::Cle TMemoGeometrie::cle(double x, double y, double z, double duree,
                                        bool eclairement, bool luminance) {
    return Cle{{std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y),
                std::bit_cast<std::uint64_t>(z), std::bit_cast<std::uint64_t>(duree),
                (eclairement ? 1u : 0u) + (luminance ? 2u : 0u)}};
}

std::size_t TMemoGeometrie::Hachage::operator()(const Cle& c) const noexcept {
    std::size_t h = 0;
    for (const std::uint64_t b : c.bits)
        h = (h ^ std::hash<std::uint64_t>{}(b)) * 1099511628211u;
    return h;
}

const TMemoGeometrie::Valeur* TMemoGeometrie::trouve(const Cle& cle_direction,
                                                     std::int32_t numero) const {
    const auto it = FEntrees.find(cle_direction);
    if (it == FEntrees.end() || numero < 0)
        return nullptr;
    const auto k = static_cast<std::size_t>(numero);
    if (k >= it->second.presentes.size() || !it->second.presentes[k])
        return nullptr;
    return &it->second.valeurs[k];
}

void TMemoGeometrie::garde(const Cle& cle_direction, std::int32_t numero, const Valeur& v) {
    if (numero < 0 || FNombre >= FBudget)
        return;
    Entree& e = FEntrees[cle_direction];
    const auto k = static_cast<std::size_t>(numero);
    if (k >= e.presentes.size()) {
        e.presentes.resize(k + 1, false);
        e.valeurs.resize(k + 1);
    }
    if (!e.presentes[k])
        ++FNombre;
    e.presentes[k] = true;
    e.valeurs[k] = v;
}

} // namespace lvx
