// The wavelength grid of the installation data and the physics shared by the generators of
// modelled spectra: Planck's law, spectral lines and bands, photometric scaling.
#pragma once

#include <array>

namespace lvx::modele {

inline constexpr int kNbLongueursOnde = 841;
using Grille = std::array<double, kNbLongueursOnde>;

// 180 … 799 nm by 1 nm, then 800 … 3000 nm by 10 nm.
Grille grilleLongueursOnde();
// Trapezoidal weights (nm) of the samples on that uneven grid.
Grille poidsTrapeze();

// Spectral radiance of a black body, W·m⁻²·sr⁻¹·nm⁻¹, at a wavelength in nm and a temperature
// in kelvin.
double luminanceCorpsNoir(double lambdaNm, double temperatureK);

// Adds a line or band of integrated radiance `puissance` (W·m⁻²·sr⁻¹) centred on `centreNm`
// with a Gaussian profile of full width at half maximum `largeurNm` (widened to the local grid
// step so that the line is never lost between samples). The integral on the grid is exact.
void ajouterRaie(Grille& L, double centreNm, double puissance, double largeurNm);

// CIE 1924 photopic luminous efficiency V(λ), linear between the 5 nm CIE values.
Grille efficaciteLumineuse();

// Luminance (cd·m⁻²) of a spectral radiance: 683 ∑ L V Δλ.
double luminancePhotometrique(const Grille& L);

// Integral ∑ L Δλ between two wavelengths (inclusive), W·m⁻²·sr⁻¹.
double integrale(const Grille& L, double deNm, double aNm);

} // namespace lvx::modele
