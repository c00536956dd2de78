// What a receiving surface may keep of the sources' geometry during a filter selection: the
// configuration factors and the radiance shares (with their tested ray weights) that one source
// gives for one viewing direction. None of them depends on a filter, so the passes of a filter
// selection, which change only filters, re-weight these values instead of computing them again.
#pragma once

#include "hazard/RcDomaine.hpp"
#include "sources/TAngleAdmission.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace lvx {

class TMemoGeometrie {
public:
    // What one source gives for one direction. The irradiance part (the factor records) and the
    // radiance part (the share records and the changes the ray test made to the tested weights
    // of the acceptance cones, at most kOperationsMax) are computed independently of each
    // other: each is kept once it has been asked for, whichever evaluation asked.
    static constexpr std::size_t kOperationsMax = 4;
    struct Valeur {
        RcDomaine facteurConfig;
        RcDomaine surfAdmission;
        std::array<TAngleAdmission::OperationPoids, kOperationsMax> operations{};
        std::size_t nbOperations = 0;
        bool eclairement = false;
        bool luminance = false;
    };

    // The memo of one surface; `budget` bounds the values it keeps (beyond it, values are
    // computed and not kept).
    explicit TMemoGeometrie(std::size_t budget) : FBudget(budget) {}

    // A viewing direction (unit vector, general frame) and a duration, compared bit for bit:
    // only the very same inputs find a kept value.
    struct Cle {
        std::array<std::uint64_t, 4> bits{};
        bool operator==(const Cle&) const = default;
    };
    static Cle cle(double x, double y, double z, double duree);

    // The values of one key, by source number (0 and up).
    class Entree {
    public:
        // Null when nothing is kept for that source.
        Valeur* trouve(std::int32_t numero);

    private:
        friend class TMemoGeometrie;
        std::vector<Valeur> FValeurs;
        std::vector<bool> FPresentes;
    };

    // The entry of that key, made empty when new, with room for sources 0 .. nb_sources - 1;
    // null when the budget is spent and the key is new (nothing will be kept for it).
    Entree* entree(const Cle& cle_direction, std::size_t nb_sources);
    // The place of source `numero` in that entry, empty when new; null when it is new and the
    // budget is spent.
    Valeur* place(Entree& entree_direction, std::int32_t numero);

    // The subtenses of a source seen from the surface's point (for limit values), which depend
    // neither on the viewing direction nor on filters: kept per source number for the last
    // duration asked.
    struct Alphas {
        double alpha = 0;
        double alpha2013 = 0;
    };
    // Null when not kept for that source and duration.
    const Alphas* alphas(std::int32_t numero, double duree) const;
    void gardeAlphas(std::int32_t numero, double duree, const Alphas& a);

private:
    struct Hachage {
        std::size_t operator()(const Cle& c) const noexcept;
    };
    std::unordered_map<Cle, Entree, Hachage> FEntrees;
    std::size_t FBudget;
    std::size_t FNombre = 0;
    std::vector<Alphas> FAlphas; // by source number
    std::vector<bool> FAlphasPresents;
    std::uint64_t FDureeAlphas = 0; // bits
};

} // namespace lvx
