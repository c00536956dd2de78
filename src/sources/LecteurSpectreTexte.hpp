// A spectrum written by an instrument as text (wavelength and value per line), read whatever its
// separators, decimal mark, header lines, unit and order, and resampled onto the wavelength grid
// of the radiation records so that band integrals are kept.
#pragma once

#include "hazard/RcRayonnement.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

enum class SeparateurSpectre { Auto, Blanc, Virgule, PointVirgule, Tabulation };

// The units an import offers: spectral irradiance, then spectral radiance.
enum class UniteSpectre {
    W_m2_nm,
    mW_m2_nm,
    uW_m2_nm,
    uW_cm2_nm,
    W_cm2_nm,
    W_m2_sr_nm,
    mW_m2_sr_nm,
    uW_m2_sr_nm,
    uW_cm2_sr_nm,
    W_cm2_sr_nm,
};
inline constexpr std::size_t kNbUnitesSpectre = 10;

struct DescriptionUnite {
    UniteSpectre unite;
    const char* code; // as lumivex-cli takes it: "mW/m2/nm"
    double facteur;   // to W·m⁻²·nm⁻¹ or W·m⁻²·sr⁻¹·nm⁻¹
    bool luminance;   // a radiance unit
};
const std::array<DescriptionUnite, kNbUnitesSpectre>& unitesSpectre();
const DescriptionUnite& descriptionUnite(UniteSpectre u);
// The unit of that code, or false.
bool uniteDeCode(const std::string& code, UniteSpectre& u);

// A line the reader set aside, with why.
struct LigneEcartee {
    enum class Raison { Entete, Commentaire, FinDeDonnees, ValeurNegative, HorsGrille };
    std::int64_t ligne = 0;
    Raison raison = Raison::Entete;
    std::string texte; // UTF-8, as the file has it
};

struct SpectreLu {
    // Ascending wavelengths (nm) and values in SI units (negative values set to 0), with the
    // line of each sample.
    std::vector<double> lambda;
    std::vector<double> valeur;
    std::vector<std::int64_t> ligne;
    SeparateurSpectre separateur = SeparateurSpectre::Blanc; // the one used
    bool virguleDecimale = false;
    bool decroissant = false; // the file gave its wavelengths in descending order
    std::vector<LigneEcartee> ecartees;
};

// Reads a file of at most 64 MB. With Auto, the separator is the first of tab, semicolon, blank
// and comma that splits the first line of numbers into two; a comma is then a decimal mark
// unless it is the separator. Lines before the first pair of numbers are headers, lines starting
// with '#', '%', ';' (unless it separates), '*' or '//' comments, non-numeric lines after the
// last pair a footer: all kept in `ecartees`. Raises ErreurFichier naming the file and the line
// for a line of numbers that is not a pair, a non-finite number, a wavelength not above 0 or out
// of order (the order set by the first two), a text line amid the numbers, fewer than two
// samples.
SpectreLu lireSpectreTexte(const std::string& chemin, SeparateurSpectre separateur,
                           UniteSpectre unite);
SpectreLu lireSpectreOctets(const std::string& nom, const std::string& octets,
                            SeparateurSpectre separateur, UniteSpectre unite);

// The spectrum on the first `n` wavelengths of `grille` (ascending). A node with no sample
// strictly between its neighbours (but itself) takes the linear interpolation of the samples;
// a node whose neighbours enclose samples takes the mean of the samples' piecewise-linear
// spectrum weighted by the node's trapezoid weight function (its hat), so that the integral of
// a spectrum finer than the grid is kept. The spectrum is 0 outside the file's range. Samples
// outside the grid's range are added to `lu.ecartees` (HorsGrille).
std::array<double, kNbLongueursOnde> reechantillonnerSpectre(SpectreLu& lu, const Long_Onde& grille,
                                                             std::size_t n);

// The text of a separator for messages ("tab", "comma"...).
const char* nomSeparateur(SeparateurSpectre s);

} // namespace lvx
