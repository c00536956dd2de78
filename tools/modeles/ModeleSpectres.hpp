// Modelled spectral radiances of lamps, welding arcs, furnaces and industrial emitters, built
// from physics: Planck's law for thermal emitters, line lists of mercury, sodium, argon and
// iron for discharges and arcs, phosphor bands for fluorescent lamps and white LEDs. The shapes
// are physical; the absolute level of each sample source is set by its catalogue entry.
#pragma once

#include "GrilleSpectrale.hpp"

namespace lvx::modele {

enum class GenreSpectre {
    Incandescence,          // tungsten filament in a plain bulb
    Halogene,               // tungsten-halogen, quartz envelope
    Fluorescent,            // tri-phosphor tube on a mercury discharge
    LedBlanche,             // blue die with a yellow garnet phosphor
    Germicide,              // low-pressure mercury in fused silica: the 254 nm line
    LumiereNoire,           // ultraviolet-A phosphor behind Wood's glass
    IodureMetallique,       // metal halide arc: mercury, sodium, thallium, indium, scandium
    SodiumHautePression,    // broadened, self-reversed sodium D lines
    SodiumBassePression,    // the sodium D doublet almost alone
    XenonArcCourt,          // short xenon arc: a daylight continuum and near-infrared xenon lines
    MercureHautePression,   // mercury lines with a red phosphor
    MercureMoyennePression, // ultraviolet curing arc in quartz
    RadiateurInfrarouge,    // short-wave infrared heater (tungsten near 2200 K)
    CorpsNoir,              // furnace opening: an ideal black body
    ArcEnrobe,              // manual metal arc (coated electrode)
    ArcMigMag,              // gas metal arc, argon/CO2 shielding
    ArcTig,                 // gas tungsten arc, argon shielding
};

struct ParametresSpectre {
    GenreSpectre genre;
    // Filament or black-body temperature; for fluorescent lamps and white LEDs the correlated
    // colour temperature, which sets the share of the blue emission.
    double temperatureK = 0;
    double courantA = 0; // welding current
};

// Spectral radiance in W·m⁻²·sr⁻¹·nm⁻¹ on the grid. Thermal emitters and arcs are absolute;
// discharge and LED shapes are relative and scaled by the caller.
Grille spectreModele(const ParametresSpectre& p);

// Multiplies L so that its luminance becomes `cdm2`.
void ajusterLuminance(Grille& L, double cdm2);
// Multiplies L so that its integral over [deNm, aNm] becomes `wm2sr`.
void ajusterBande(Grille& L, double deNm, double aNm, double wm2sr);

// Sets the level of an arc from two published magnitudes: the whole spectrum is scaled so that
// its B(λ)-weighted radiance becomes `bleuWm2sr`, and its ultraviolet below about 370 nm so that
// the S(λ)-weighted irradiance, radiance times `etendue` (sr), becomes `uvWm2`. The second
// factor stands for what the model leaves out: the vapour and fume around the column absorb the
// short ultraviolet of the plasma and of the metal lines. S and B are the weighting functions
// on the grid. Throws std::invalid_argument when the visible tail alone exceeds `uvWm2`.
void calibrerArc(Grille& L, const Grille& S, const Grille& B, double etendue, double uvWm2,
                 double bleuWm2sr);

} // namespace lvx::modele
