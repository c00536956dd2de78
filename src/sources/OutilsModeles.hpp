// Numeric and file helpers shared by the generic reflector, lamp and furnace models: the powers
// of the fitted laws, clamping into the domain of a fit, the descriptor block of the room's
// source file and the readers of the models' data files.
#pragma once

#include "common/Erreurs.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

class EcrivainTexte;
class IReflecteur;
class LecteurTexte;
class TCourbe;

// x^y of the fitted laws: 1 when y = 0 (also for x = 0); an integral y (|y| <= 2^31 - 1) by
// repeated squaring, so x may be negative; otherwise exp(y ln x), and 0 when x = 0.
double puissanceModele(double x, double y);

// The smaller and larger of two values, the second one winning when they do not compare (a NaN
// first argument), so that a NaN clamped by bornerDansDomaine lands on the upper bound.
inline double minModele(double a, double b) {
    return a < b ? a : b;
}
inline double maxModele(double a, double b) {
    return a > b ? a : b;
}
inline double bornerDansDomaine(double x, double inf, double sup) {
    return maxModele(minModele(x, sup), inf);
}
inline bool dansDomaine(double x, double inf, double sup) {
    return inf <= x && x <= sup;
}

// a / b for the ratios of descriptors. A zero denominator gives +-infinity (or NaN for 0 / 0)
// without dividing: such a ratio lies outside every fitted domain, is clamped there and makes
// the model restricted.
double rapportDescripteurs(double a, double b);

// A real as general decimal text (up to 15 significant digits) with the decimal separator of
// the process's global locale: the texts shown to the user.
std::string texteReelLocal(double x);

// The descriptor block of a reflector in the room's source file: the count, then for each
// descriptor in index order its code and its value in the 23-character scientific form.
void sauverBlocDescripteurs(IReflecteur& reflecteur, EcrivainTexte& fichier);
// Reads the block: the count at the start of its line must be the model's ("Mauvais nombre de
// descripteurs : n au lieu de N" otherwise), then code and value pairs in any order.
// `verifier`, when given, sees each pair before the model takes it and throws to refuse a value
// (the error is then placed at the descriptor's line).
using VerificationDescripteur = std::function<void(const std::string& code, double valeur)>;
void chargerBlocDescripteurs(IReflecteur& reflecteur, LecteurTexte& fichier,
                             const VerificationDescripteur& verifier = {});

// The check of the reflector models' descriptors read from a file: each length (m) lies
// between kDimensionReflecteurMinMetres and kDimensionReflecteurMaxMetres, each reflectance or
// gloss between 0 and 1. Codes outside the reflector models are left to the model. A length of
// zero gives an undefined ratio, a negative one an intensity of zero, a huge one a surface
// sampled for hours: each is refused at its line.
inline constexpr double kDimensionReflecteurMinMetres = 0.001;
inline constexpr double kDimensionReflecteurMaxMetres = 20;
void verifieDescripteurReflecteur(const std::string& code, double valeur);

// The relative intensity curve of a reflector: flux reference 1, C 0 .. 360 by 90 and gamma
// 0 .. 90 by 1, sampled from valeurRendementParSteradian.
std::unique_ptr<TCourbe> courbeEchantillonnee(IReflecteur& reflecteur);

// Reads the next line of a data file and takes its first `n` blank-separated reals (the rest of
// the line is ignored). A missing line, a missing or unreadable number, or a number that is not
// finite raises ErreurFichier at that line; `quoi` says what was expected.
std::vector<double> lireReelsEnTeteDeLigne(LecteurTexte& fichier, std::size_t n,
                                           const Libelle& quoi);
// The same for one whole number.
std::int64_t lireEntierEnTeteDeLigne(LecteurTexte& fichier, const Libelle& quoi);

} // namespace lvx
