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
    // What one source gives for one direction: its two factor records and the changes it made
    // to the tested weights of the acceptance cones (at most kOperationsMax).
    static constexpr std::size_t kOperationsMax = 4;
    struct Valeur {
        RcDomaine facteurConfig;
        RcDomaine surfAdmission;
        std::array<TAngleAdmission::OperationPoids, kOperationsMax> operations{};
        std::size_t nbOperations = 0;
    };

    // The memo of one surface; `budget` bounds the values it keeps (beyond it, values are
    // computed and not kept).
    explicit TMemoGeometrie(std::size_t budget) : FBudget(budget) {}

    // A viewing direction (unit vector, general frame), a duration and the quantities asked,
    // compared bit for bit: only the very same inputs find a kept value.
    struct Cle {
        std::array<std::uint64_t, 5> bits{};
        bool operator==(const Cle&) const = default;
    };
    static Cle cle(double x, double y, double z, double duree, bool eclairement, bool luminance);

    // The value of source `numero` (0 and up) for that key; null when not kept.
    const Valeur* trouve(const Cle& cle_direction, std::int32_t numero) const;
    void garde(const Cle& cle_direction, std::int32_t numero, const Valeur& v);

private:
    struct Hachage {
        std::size_t operator()(const Cle& c) const noexcept;
    };
    struct Entree {
        std::vector<Valeur> valeurs; // by source number
        std::vector<bool> presentes;
    };
    std::unordered_map<Cle, Entree, Hachage> FEntrees;
    std::size_t FBudget;
    std::size_t FNombre = 0;
};

} // namespace lvx
