// Per-domain values of the source computations (configuration factors, acceptance angles,
// ray weights): the domain record of the hazard layer, with the lists of fields the
// computations walk.
#pragma once

#include "hazard/RcDomaine.hpp"

#include <array>

namespace lvx {

using DomainesSource = RcDomaine;
using ChampDomaine = double RcDomaine::*;

// The seven irradiance domains: their factors are element sums within the acceptance cone.
inline constexpr std::array<ChampDomaine, 7> kDomainesEclairement = {
    &RcDomaine::Uvr, &RcDomaine::Uvbc,   &RcDomaine::Uva,       &RcDomaine::Vis_E,
    &RcDomaine::Ir,  &RcDomaine::IrPeau, &RcDomaine::lumineux_E};

// All eleven, in record order.
inline constexpr const std::array<ChampDomaine, 11>& kTousLesDomaines = RcDomaine::kChamps;

// The three radiance domains whose share of the acceptance cone is found by casting rays.
inline constexpr std::array<NomDomaine, 3> kDomainesRayons = {
    NomDomaine::Dom_Vis_L, NomDomaine::Dom_VisIra, NomDomaine::Dom_Ira};

} // namespace lvx
