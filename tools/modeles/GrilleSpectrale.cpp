// Wavelength grid and spectral physics of the generators.
#include "GrilleSpectrale.hpp"

#include "EfficaciteLumineuseCie.hpp"

#include <algorithm>
#include <cmath>

namespace lvx::modele {

Grille grilleLongueursOnde() {
    Grille l{};
    for (int k = 0; k < kNbLongueursOnde; ++k)
        l[static_cast<std::size_t>(k)] = k < 620 ? 180.0 + k : 800.0 + 10.0 * (k - 620);
    return l;
}

Grille poidsTrapeze() {
    const Grille l = grilleLongueursOnde();
    Grille w{};
    for (std::size_t k = 0; k < l.size(); ++k) {
        const double gauche = k == 0 ? 0.0 : (l[k] - l[k - 1]) / 2;
        const double droite = k + 1 == l.size() ? 0.0 : (l[k + 1] - l[k]) / 2;
        w[k] = gauche + droite;
    }
    return w;
}

double luminanceCorpsNoir(double lambdaNm, double temperatureK) {
    constexpr double h = 6.62607015e-34; // J·s
    constexpr double c = 2.99792458e8;   // m/s
    constexpr double kB = 1.380649e-23;  // J/K
    const double lambda = lambdaNm * 1e-9;
    const double parMetre =
        2 * h * c * c / std::pow(lambda, 5) / std::expm1(h * c / (lambda * kB * temperatureK));
    return parMetre * 1e-9;
}

void ajouterRaie(Grille& L, double centreNm, double puissance, double largeurNm) {
    const Grille l = grilleLongueursOnde();
    const Grille w = poidsTrapeze();
    const double pas = centreNm < 799.5 ? 1.0 : 10.0;
    const double fwhm = std::max(largeurNm, 2.0 * pas);
    const double sigma = fwhm / 2.3548200450309493;
    Grille profil{};
    double somme = 0;
    for (std::size_t k = 0; k < l.size(); ++k) {
        const double u = (l[k] - centreNm) / sigma;
        if (std::fabs(u) > 8)
            continue;
        profil[k] = std::exp(-0.5 * u * u);
        somme += profil[k] * w[k];
    }
    if (somme <= 0)
        return; // outside the grid
    for (std::size_t k = 0; k < l.size(); ++k)
        L[k] += puissance * profil[k] / somme;
}

Grille efficaciteLumineuse() {
    const auto& cie = kEfficaciteLumineuseCie;
    const Grille l = grilleLongueursOnde();
    Grille V{};
    for (std::size_t k = 0; k < l.size(); ++k) {
        if (l[k] < kDebutVCieNm || l[k] > 830)
            continue;
        const auto i = static_cast<std::size_t>((l[k] - kDebutVCieNm) / 5);
        if (i >= cie.size() - 1) {
            V[k] = cie.back();
            continue;
        }
        const double f = (l[k] - kDebutVCieNm - 5.0 * static_cast<double>(i)) / 5;
        V[k] = cie[i] * (1 - f) + cie[i + 1] * f;
    }
    return V;
}

double luminancePhotometrique(const Grille& L) {
    static const Grille V = efficaciteLumineuse();
    static const Grille w = poidsTrapeze();
    const Grille l = grilleLongueursOnde();
    double s = 0;
    for (std::size_t k = 0; k < l.size(); ++k)
        if (l[k] >= 380 && l[k] <= 780)
            s += L[k] * V[k] * w[k];
    return 683.0 * s;
}

double integrale(const Grille& L, double deNm, double aNm) {
    static const Grille w = poidsTrapeze();
    const Grille l = grilleLongueursOnde();
    double s = 0;
    for (std::size_t k = 0; k < l.size(); ++k)
        if (l[k] >= deNm && l[k] <= aNm)
            s += L[k] * w[k];
    return s;
}

} // namespace lvx::modele
