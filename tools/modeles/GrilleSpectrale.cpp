// Wavelength grid and spectral physics of the generators.
#include "GrilleSpectrale.hpp"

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
    static const double cie[] = {
        0.000003917,  0.000006965,  0.00001239,    0.00002202,    0.000039,     0.000064,
        0.00012,      0.000217,     0.000396,      0.00064,       0.00121,      0.00218,
        0.004,        0.0073,       0.0116,        0.01684,       0.023,        0.0298,
        0.038,        0.048,        0.06,          0.0739,        0.09098,      0.1126,
        0.13902,      0.1693,       0.20802,       0.2586,        0.323,        0.4073,
        0.503,        0.6082,       0.71,          0.7932,        0.862,        0.9148501,
        0.954,        0.9803,       0.9949501,     1.0,           0.995,        0.9786,
        0.952,        0.9154,       0.87,          0.8163,        0.757,        0.6949,
        0.631,        0.5668,       0.503,         0.4412,        0.381,        0.321,
        0.265,        0.217,        0.175,         0.1382,        0.107,        0.0816,
        0.061,        0.04458,      0.032,         0.0232,        0.017,        0.01192,
        0.00821,      0.005723,     0.004102,      0.002929,      0.002091,     0.001484,
        0.001047,     0.00074,      0.00052,       0.0003611,     0.0002492,    0.0001719,
        0.00012,      0.0000848,    0.00006,       0.0000424,     0.00003,      0.0000212,
        0.00001499,   0.0000106,    0.0000074657,  0.0000052578,  0.0000037029, 0.0000026078,
        0.0000018366, 0.0000012934, 0.00000091093, 0.00000064153, 0.00000045181};
    const Grille l = grilleLongueursOnde();
    Grille V{};
    for (std::size_t k = 0; k < l.size(); ++k) {
        if (l[k] < 360 || l[k] > 830)
            continue;
        const int i = static_cast<int>((l[k] - 360) / 5);
        if (i >= 94) {
            V[k] = cie[94];
            continue;
        }
        const double f = (l[k] - 360 - 5.0 * i) / 5;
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
