// The sampled spectrum of a generic lamp: spectral densities at increasing wavelengths, or band
// powers, with interpolation, integral and normalisation; and the default wavelength grid.
#pragma once

#include <cstdint>
#include <vector>

namespace lvx {

class TSpectreLampe {
public:
    // Copies both arrays (same length, wavelengths in nm, increasing). est_spectrique: values
    // are densities per nm; otherwise they are the powers of bands, one per sample.
    TSpectreLampe(std::vector<double> tab_lg_onde, std::vector<double> tab_valeur,
                  bool est_spectrique);

    // Linear interpolation; 0 outside the sampled range.
    double valeurEn(double lg_onde) const;
    // Trapezoidal integral for densities, plain sum for band powers.
    double integrale() const;
    // Scales the values so that the integral becomes valeur_norme. A spectrum whose integral is
    // zero (or not finite) cannot be scaled and is left unchanged.
    void normaliser(double valeur_norme);
    bool estSpectrique() const { return FSpectrique; }
    // Width of the sampled interval holding lg_onde; 0 outside the sampled range.
    double largeurBande(double lg_onde) const;

    // The 841 wavelengths of the default grid: 180 .. 799 nm by 1 nm, 800 .. 3000 nm by 10 nm.
    static std::vector<double> genererLongueursOndeParDefaut();

    std::int32_t nbLongueursOnde() const { return FNbLongueursOnde; }
    const std::vector<double>& longueursOnde() const { return FLongueursOnde; }
    const std::vector<double>& valeurs() const { return FValeurs; }

private:
    // Index i of the interval [λi, λi+1] holding lg_onde, or -1.
    std::int32_t intervalle(double lg_onde) const;

    std::int32_t FNbLongueursOnde = 0;
    std::vector<double> FLongueursOnde;
    std::vector<double> FValeurs;
    bool FSpectrique = true;
};

} // namespace lvx
