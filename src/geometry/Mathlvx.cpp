// Numeric helpers with a fixed tolerance.
#include "geometry/Mathlvx.hpp"

#include "common/Erreurs.hpp"

#include <cmath>
#include <string>
#include <utility>

namespace lvx {

namespace {

void verifierPortee(std::size_t taille, std::int32_t n, const char* quoi) {
    if (n < 0 || static_cast<std::size_t>(n) >= taille)
        throw ErreurLvx(std::string(quoi) + ": " + std::to_string(n) +
                        " elements asked of a 1-based table holding " +
                        std::to_string(taille == 0 ? 0 : taille - 1));
}

void verifierPortee2D(const Tab2Double& t, std::int32_t p, std::int32_t q, const char* quoi) {
    verifierPortee(t.size(), p, quoi);
    for (std::int32_t i = 1; i <= p; ++i)
        verifierPortee(t[i].size(), q, quoi);
}

} // namespace

bool egal(double a, double b) {
    return std::abs(b - a) < kEpsilonMathlvx;
}
bool strictementInferieur(double a, double b) {
    return b - a < -kEpsilonMathlvx;
}
bool strictementSuperieur(double a, double b) {
    return b - a > kEpsilonMathlvx;
}
bool inferieurOuEgal(double a, double b) {
    return strictementInferieur(a, b) || egal(a, b);
}
bool superieurOuEgal(double a, double b) {
    return strictementSuperieur(a, b) || egal(a, b);
}

double tangente(double x) {
    return std::sin(x) / std::cos(x);
}

void echanger(double& a, double& b) {
    std::swap(a, b);
}
void echanger(std::int32_t& a, std::int32_t& b) {
    std::swap(a, b);
}

double maxTableau2D(const Tab2Double& t, std::int32_t p, std::int32_t q) {
    verifierPortee2D(t, p, q, "maxTableau2D");
    if (p < 1 || q < 1)
        return 0;
    double m = t[1][1];
    for (std::int32_t i = 1; i <= p; ++i)
        for (std::int32_t j = 1; j <= q; ++j)
            if (t[i][j] > m)
                m = t[i][j];
    return m;
}

void indiceMaxTableau(const TabDouble& t, std::int32_t n, std::int32_t& k) {
    verifierPortee(t.size(), n, "indiceMaxTableau");
    double m = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        if (t[i] > m) {
            m = t[i];
            k = i;
        }
}

void indicesMaxTableau2D(const Tab2Double& t, std::int32_t p, std::int32_t q, std::int32_t& j,
                         std::int32_t& i) {
    verifierPortee2D(t, p, q, "indicesMaxTableau2D");
    double m = 0;
    for (std::int32_t ligne = 1; ligne <= p; ++ligne)
        for (std::int32_t colonne = 1; colonne <= q; ++colonne)
            if (t[ligne][colonne] > m) {
                m = t[ligne][colonne];
                i = ligne;
                j = colonne;
            }
}

std::vector<std::int32_t> trierDecroissantAvecIndices(std::vector<std::int32_t> indices,
                                                      const TabDouble& valeurs) {
    if (indices.size() != valeurs.size())
        throw ErreurLvx("trierDecroissantAvecIndices: " + std::to_string(indices.size()) +
                        " indices for " + std::to_string(valeurs.size()) + " values");
    TabDouble v = valeurs;
    const std::size_t n = v.size();
    for (std::size_t passe = 1; passe + 1 < n; ++passe) {
        bool echange = false;
        for (std::size_t i = 1; i + passe < n; ++i)
            if (v[i] < v[i + 1]) { // strict: equal values never move past each other
                std::swap(v[i], v[i + 1]);
                std::swap(indices[i], indices[i + 1]);
                echange = true;
            }
        if (!echange)
            break;
    }
    return indices;
}

} // namespace lvx
