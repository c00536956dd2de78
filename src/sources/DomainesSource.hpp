// Per-domain values of the source computations (configuration factors, acceptance angles,
// ray weights), one 64-bit float per stored hazard domain in the order of the domain records.
// The field names are those of the domain record, so that the hazard layer's record can take
// this one's place with a type alias.
#pragma once

#include <array>
#include <cstdint>

namespace lvx {

struct DomainesSource {
    double Uvr = 0;
    double Uvbc = 0;
    double Uva = 0;
    double Vis_E = 0;
    double Vis_L = 0;
    double VisIra = 0;
    double Ira = 0;
    double Ir = 0;
    double IrPeau = 0;
    double lumineux_E = 0;
    double Lumineux_L = 0;
};

using ChampDomaine = double DomainesSource::*;

// The seven irradiance domains: their factors are element sums within the acceptance cone.
inline constexpr std::array<ChampDomaine, 7> kDomainesEclairement = {
    &DomainesSource::Uvr,       &DomainesSource::Uvbc, &DomainesSource::Uva,
    &DomainesSource::Vis_E,     &DomainesSource::Ir,   &DomainesSource::IrPeau,
    &DomainesSource::lumineux_E};

// All eleven, in record order.
inline constexpr std::array<ChampDomaine, 11> kTousLesDomaines = {
    &DomainesSource::Uvr,        &DomainesSource::Uvbc,      &DomainesSource::Uva,
    &DomainesSource::Vis_E,      &DomainesSource::Vis_L,     &DomainesSource::VisIra,
    &DomainesSource::Ira,        &DomainesSource::Ir,        &DomainesSource::IrPeau,
    &DomainesSource::lumineux_E, &DomainesSource::Lumineux_L};

// The three radiance domains whose share of the acceptance cone is found by casting rays.
enum class DomaineLuminance : std::uint8_t { Vis_L, VisIra, Ira };

inline constexpr ChampDomaine champ(DomaineLuminance d) {
    switch (d) {
    case DomaineLuminance::Vis_L:
        return &DomainesSource::Vis_L;
    case DomaineLuminance::VisIra:
        return &DomainesSource::VisIra;
    case DomaineLuminance::Ira:
        break;
    }
    return &DomainesSource::Ira;
}

} // namespace lvx
