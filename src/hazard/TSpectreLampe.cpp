// Sampled spectrum of a generic lamp.
#include "hazard/TSpectreLampe.hpp"

#include "common/Erreurs.hpp"
#include "hazard/RcRayonnement.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace lvx {

TSpectreLampe::TSpectreLampe(std::vector<double> tab_lg_onde, std::vector<double> tab_valeur,
                             bool est_spectrique)
    : FLongueursOnde(std::move(tab_lg_onde)), FValeurs(std::move(tab_valeur)),
      FSpectrique(est_spectrique) {
    // Mismatched lengths throw from the constructor, so no object is ever built with unpaired
    // samples.
    if (FLongueursOnde.size() != FValeurs.size())
        throw ErreurLvx("lamp spectrum: " + std::to_string(FLongueursOnde.size()) +
                        " wavelengths for " + std::to_string(FValeurs.size()) + " values");
    FNbLongueursOnde = static_cast<std::int32_t>(FLongueursOnde.size());
}

std::int32_t TSpectreLampe::intervalle(double lg_onde) const {
    if (FNbLongueursOnde < 2 || lg_onde < FLongueursOnde.front())
        return -1;
    // First i with lg_onde <= λ(i+1).
    const auto it = std::lower_bound(FLongueursOnde.begin() + 1, FLongueursOnde.end(), lg_onde);
    if (it == FLongueursOnde.end())
        return -1;
    return static_cast<std::int32_t>(it - FLongueursOnde.begin()) - 1;
}

double TSpectreLampe::valeurEn(double lg_onde) const {
    const std::int32_t i = intervalle(lg_onde);
    if (i < 0)
        return 0.0;
    const auto u = static_cast<std::size_t>(i);
    // f runs from 0 at the left sample to 1 at the right one: 405 between 400 and 410 gives f =
    // 0.5, the mean of both values.
    const double f = (lg_onde - FLongueursOnde[u]) / (FLongueursOnde[u + 1] - FLongueursOnde[u]);
    return (1.0 - f) * FValeurs[u] + f * FValeurs[u + 1];
}

double TSpectreLampe::integrale() const {
    double somme = 0.0;
    // Band powers are already integrated, so they are only added.
    if (!FSpectrique) {
        for (double v : FValeurs)
            somme += v;
        return somme;
    }
    // Each interval adds the mean of its two values times its width: values 2 and 4 over 400 ..
    // 410 nm add 30.
    for (std::size_t i = 0; i + 1 < FValeurs.size(); ++i)
        somme +=
            (FValeurs[i] + FValeurs[i + 1]) / 2.0 * (FLongueursOnde[i + 1] - FLongueursOnde[i]);
    return somme;
}

void TSpectreLampe::normaliser(double valeur_norme) {
    const double integ = integrale();
    if (integ == 0.0 || !std::isfinite(integ))
        return;
    // Both forms of integrale() are linear in the values, so after the scaling it returns
    // valeur_norme: an integral of 30 normalised to 60 gives a factor of 2.
    const double facteur = valeur_norme / integ;
    for (double& v : FValeurs)
        v *= facteur;
}

double TSpectreLampe::largeurBande(double lg_onde) const {
    const std::int32_t i = intervalle(lg_onde);
    if (i < 0)
        return 0.0;
    const auto u = static_cast<std::size_t>(i);
    return FLongueursOnde[u + 1] - FLongueursOnde[u];
}

std::vector<double> TSpectreLampe::genererLongueursOndeParDefaut() {
    const Long_Onde grille = grilleLongueursOndeParDefaut();
    std::vector<double> l(kNbLongueursOnde);
    // Long_Onde is indexed from 1, and the vector from 0, so grid element k goes to slot k - 1.
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        l[k - 1] = grille[k];
    return l;
}

} // namespace lvx
