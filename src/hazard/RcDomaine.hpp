// Per-domain values as a plain record (eleven stored domains), the labels of the stored domains,
// and the record's binary form inside the .QZS and .QZF records.
#pragma once

#include "hazard/Domaines.hpp"

#include <array>
#include <cstddef>

namespace lvx {

class EnregistrementBinaire;

// Number of stored domains: every domain but Dom_Vis and Dom_Global.
inline constexpr int kNbDomainesStockes = 11;

// Eleven 64-bit floats in the order of the stored domains: effective values, or per-domain
// coefficients (configuration factors, fractions of surface).
struct RcDomaine {
    double Uvr = 0.0;
    double Uvbc = 0.0;
    double Uva = 0.0;
    double Vis_E = 0.0;
    double Vis_L = 0.0;
    double VisIra = 0.0;
    double Ira = 0.0;
    double Ir = 0.0;
    double IrPeau = 0.0;
    double lumineux_E = 0.0;
    double Lumineux_L = 0.0;

    // The fields in stored order, for loops over the domains.
    static constexpr std::array<double RcDomaine::*, kNbDomainesStockes> kChamps = {
        &RcDomaine::Uvr,    &RcDomaine::Uvbc,       &RcDomaine::Uva,       &RcDomaine::Vis_E,
        &RcDomaine::Vis_L,  &RcDomaine::VisIra,     &RcDomaine::Ira,       &RcDomaine::Ir,
        &RcDomaine::IrPeau, &RcDomaine::lumineux_E, &RcDomaine::Lumineux_L};

    bool operator==(const RcDomaine&) const = default;
};

// The field of a stored domain; Dom_Vis and Dom_Global, which are derived, break an assertion.
double RcDomaine::*champDomaine(NomDomaine domaine);

// The stored domains in file order, and their twelve-character labels of the result files.
inline constexpr std::array<NomDomaine, kNbDomainesStockes> kDomainesStockes = {
    NomDomaine::Dom_Uvr,        NomDomaine::Dom_Uvbc,      NomDomaine::Dom_Uva,
    NomDomaine::Dom_Vis_E,      NomDomaine::Dom_Vis_L,     NomDomaine::Dom_VisIra,
    NomDomaine::Dom_Ira,        NomDomaine::Dom_Ir,        NomDomaine::Dom_IrPeau,
    NomDomaine::Dom_lumineux_E, NomDomaine::Dom_lumineux_L};

inline constexpr std::array<const char*, kNbDomainesStockes> kLibellesDomaines = {
    "UVR         ", "UVBC        ", "UVA         ", "Visible Ecl ", "Visible Lum ", "VisIra      ",
    "Ira         ", "Ir          ", "IrPeau      ", "Lumineux:E  ", "Lumineux:L  "};

// Binary form: eleven little-endian doubles, 88 bytes.
inline constexpr std::size_t kTailleRcDomaine = 88;
void ecrireRcDomaine(EnregistrementBinaire& record, std::size_t decalage, const RcDomaine& d);
RcDomaine lireRcDomaine(const EnregistrementBinaire& record, std::size_t decalage);

} // namespace lvx
