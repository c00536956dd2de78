// Spectral records on the 841-sample wavelength grid: wavelengths, a spectral distribution, the
// radiation record of a source type, and their binary form inside .QZS and .QZF records.
#pragma once

#include "hazard/RcDomaine.hpp"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace lvx {

class EnregistrementBinaire;

// Samples of the wavelength grid: 180 .. 799 nm by 1 nm, then 800 .. 3000 nm by 10 nm.
inline constexpr std::size_t kNbLongueursOnde = 841;

// A fixed array indexed 1 .. N, as the spectral arrays are numbered.
template <typename T, std::size_t N> struct TableauBase1 {
    std::array<T, N> valeurs{};

    T& operator[](std::size_t k) {
        assert(k >= 1 && k <= N);
        return valeurs[k - 1];
    }
    const T& operator[](std::size_t k) const {
        assert(k >= 1 && k <= N);
        return valeurs[k - 1];
    }
    static constexpr std::size_t taille() { return N; }
    bool operator==(const TableauBase1&) const = default;
};

// Wavelengths in nm, indices 1 .. 841.
using Long_Onde = TableauBase1<std::int16_t, kNbLongueursOnde>;

// The default grid.
Long_Onde grilleLongueursOndeParDefaut();

// A spectral distribution: spectral values, or transmissions (0 .. 1) for a filter.
struct RcRepart_spect {
    Long_Onde Lambda;
    TableauBase1<double, kNbLongueursOnde> Valeur;
    bool operator==(const RcRepart_spect&) const = default;
};

// The radiation of a source type in its measurement configuration. A range (UV, visible, IR)
// that the spectrum does not cover takes its effective values from S_Domaine.
struct RcRayonnement {
    std::int16_t Nval = 0; // samples used, 1 .. 841
    bool SpectreUv = false;
    bool SpectreVis = false;
    bool SpectreIr = false;
    RcRepart_spect S_Spect_Ecl; // W·m⁻²·nm⁻¹
    RcRepart_spect S_Spect_Lum; // W·m⁻²·sr⁻¹·nm⁻¹
    RcDomaine S_Domaine;        // effective values entered directly
    bool operator==(const RcRayonnement&) const = default;
};

// Binary forms (little-endian, aligned fields, zero padding):
// RcRepart_spect, 8416 bytes: @0 841 int16 wavelengths, @1682 6 bytes padding, @1688 841 doubles.
// RcRayonnement, 16928 bytes: @0 Nval int16, @2 @3 @4 the three flags, @5 3 bytes padding,
// @8 irradiance, @8424 radiance, @16840 S_Domaine.
inline constexpr std::size_t kTailleRcRepartSpect = 8416;
inline constexpr std::size_t kDecalageValeursRepart = 1688;
inline constexpr std::size_t kTailleRcRayonnement = 16928;
inline constexpr std::size_t kDecalageSpectEcl = 8;
inline constexpr std::size_t kDecalageSpectLum = 8424;
inline constexpr std::size_t kDecalageSDomaine = 16840;

void ecrireRcRepartSpect(EnregistrementBinaire& record, std::size_t decalage,
                         const RcRepart_spect& r);
RcRepart_spect lireRcRepartSpect(const EnregistrementBinaire& record, std::size_t decalage);
void ecrireRcRayonnement(EnregistrementBinaire& record, std::size_t decalage,
                         const RcRayonnement& r);
// Throws ErreurLvx when Nval lies outside 1 .. 841 (a count that would overrun the arrays).
RcRayonnement lireRcRayonnement(const EnregistrementBinaire& record, std::size_t decalage);

} // namespace lvx
