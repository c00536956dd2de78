// Modelled spectral transmissions of protective filters. The installation ships no maker's
// measurements: each curve is a smooth model built to meet the published transmittance maxima
// of the eye-protection standards for its scale number (welding, ultraviolet and infrared
// filters) or the described features of a collective screen material. Every curve is labelled
// as modelled wherever it is shown.
#pragma once

#include "GrilleSpectrale.hpp"

#include <string>
#include <vector>

namespace lvx::modele {

// Kinds of modelled filters.
enum class FamilleFiltre {
    Soudage,           // welding filter, code "<shade>"
    UltravioletJaune,  // ultraviolet filter that may alter colour recognition, code "2-<shade>"
    UltravioletNeutre, // ultraviolet filter with good colour recognition, code "3-<shade>"
    Infrarouge,        // infrared filter, code "4-<shade>"
    RideauRouge,       // welding curtains of transparent coloured PVC
    RideauOrange,
    RideauVert,
    EcranVertFonce, // dark green welding screen
    Polycarbonate,  // clear polycarbonate sheet, thickness in mm
    VerreMineral,   // float glass, thickness in mm
};

struct DescriptionFiltre {
    std::string code; // file name and code, at most 8 characters
    FamilleFiltre famille;
    double echelon = 0;     // scale number (eye protection), 0 for collective screens
    double epaisseurMm = 0; // sheets only
};

// Published limits of a welding filter of scale number N, as fractions (not percent).
struct LimitesSoudage {
    double echelon;
    double tau313Max, tau365Max, tauVMax, tauVMin;
    double tauIrMoyenMax; // mean over 780–1400 nm
};
// The table of scale numbers 1.2 … 16; throws std::invalid_argument for another number.
const LimitesSoudage& limitesSoudage(double echelon);
const std::vector<LimitesSoudage>& tableLimitesSoudage();

// Relative spectral power of CIE standard illuminant A (a Planckian radiator at 2856 K), the
// illuminant of the luminous transmittance of eye protectors.
double illuminantA(double lambdaNm);

// Luminous transmittance: ∫ τ V S_A dλ / ∫ V S_A dλ over 380–780 nm, on the grid.
double transmittanceLumineuse(const Grille& tau, const Grille& V);

// Scale number from a luminous transmittance: N = 1 + (7/3) log10(1/τv).
double echelonDepuisTransmittance(double tauV);

// The modelled transmission (0 … 1) on the grid. V is the photopic luminous efficiency on the
// same grid (from the weighting table).
Grille transmissionModelee(const DescriptionFiltre& filtre, const Grille& V);

} // namespace lvx::modele
