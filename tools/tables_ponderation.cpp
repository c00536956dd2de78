// Generates the hazard weighting tables of the installation on the system's wavelength grid:
// TableSBRRV.DAT (λ S B R R2013 V) and TableSBRV.DAT (λ S B R V), from the published functions.
#include "modeles/EfficaciteLumineuseCie.hpp"

#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "hazard/RcRayonnement.hpp"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, double>>;

// Actinic ultraviolet S(λ), 180-400 nm: the tabulated points of the exposure limit tables.
const Points kPointsS = {
    {180, 0.012},    {190, 0.019},    {200, 0.030},    {205, 0.051},    {210, 0.075},
    {215, 0.095},    {220, 0.120},    {225, 0.150},    {230, 0.190},    {235, 0.240},
    {240, 0.300},    {245, 0.360},    {250, 0.430},    {254, 0.50},     {255, 0.52},
    {260, 0.65},     {265, 0.81},     {270, 1.00},     {275, 0.96},     {280, 0.88},
    {285, 0.77},     {290, 0.64},     {295, 0.54},     {297, 0.46},     {300, 0.30},
    {303, 0.12},     {305, 0.06},     {308, 0.026},    {310, 0.015},    {313, 0.006},
    {315, 0.003},    {316, 0.0024},   {317, 0.0020},   {318, 0.0016},   {319, 0.0012},
    {320, 0.0010},   {322, 0.00067},  {323, 0.00054},  {325, 0.00050},  {328, 0.00044},
    {330, 0.00041},  {333, 0.00037},  {335, 0.00034},  {340, 0.00028},  {345, 0.00024},
    {350, 0.00020},  {355, 0.00016},  {360, 0.00013},  {365, 0.00011},  {370, 0.000093},
    {375, 0.000077}, {380, 0.000064}, {385, 0.000053}, {390, 0.000044}, {395, 0.000036},
    {400, 0.000030}};

double arrondi(double x, int decimales) {
    const double p = std::pow(10.0, decimales);
    return std::round(x * p) / p;
}

// S at every nanometre: geometric interpolation between tabulated points, rounded to 4 decimals
// at or above 0.001 and to 6 below. Between 220 and 235 nm the 1 nm values follow the geometric
// line from 220 to 235 nm, while 225 and 230 nm keep their own tabulated values.
double fonctionS(int l) {
    if (l < 180 || l > 400)
        return 0.0;
    for (const auto& [a, s] : kPointsS)
        if (a == l)
            return s;
    std::size_t i = 0;
    while (kPointsS[i + 1].first < l)
        ++i;
    auto [a, sa] = kPointsS[i];
    auto [b, sb] = kPointsS[i + 1];
    if (l > 220 && l < 235) {
        a = 220;
        sa = 0.120;
        b = 235;
        sb = 0.240;
    }
    const double s = sa * std::pow(sb / sa, static_cast<double>(l - a) / (b - a));
    return s >= 0.001 ? arrondi(s, 4) : arrondi(s, 6);
}

double interpolationLineaire(const Points& p, double l) {
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        if (l >= p[i].first && l <= p[i + 1].first) {
            const double f = (l - p[i].first) / (p[i + 1].first - p[i].first);
            return p[i].second + f * (p[i + 1].second - p[i].second);
        }
    return 0.0;
}

Points pasDe5(int debut, const std::vector<double>& valeurs) {
    Points p;
    for (std::size_t i = 0; i < valeurs.size(); ++i)
        p.emplace_back(debut + 5 * static_cast<int>(i), valeurs[i]);
    return p;
}

// Blue-light hazard B(λ), 300-700 nm; the 5 nm points run to 500 nm, where the exponential
// part begins (0.1), so that 496-499 nm lie on the line from 495 nm.
const Points kPointsB =
    pasDe5(380, {0.01, 0.013, 0.025, 0.05, 0.10, 0.20, 0.40, 0.80, 0.90, 0.95, 0.98, 1.00, 1.00,
                 0.97, 0.94,  0.90,  0.80, 0.70, 0.62, 0.55, 0.45, 0.40, 0.22, 0.16, 0.10});

double fonctionB(int l) {
    if (l < 300 || l > 700)
        return 0.0;
    if (l < 380)
        return 0.01;
    if (l <= 500)
        return interpolationLineaire(kPointsB, l);
    if (l <= 600)
        return std::pow(10.0, (450.0 - l) / 50.0);
    return 0.001;
}

// Retinal thermal R(λ) beyond 700 nm, common to both frameworks (intervals (a, b]).
double fonctionRProcheIr(int l) {
    if (l <= 1050)
        return std::pow(10.0, (700.0 - l) / 500.0);
    if (l <= 1150)
        return 0.2;
    if (l <= 1200)
        return 0.2 * std::pow(10.0, 0.02 * (1150.0 - l));
    if (l <= 1400)
        return 0.02;
    return 0.0;
}

// Retinal thermal R(λ) of the regulation: 10 B(λ) in the blue, 1 from 500 to 700 nm.
double fonctionR(int l) {
    if (l < 380 || l > 1400)
        return 0.0;
    if (l < 500)
        return 10.0 * fonctionB(l);
    if (l <= 700)
        return 1.0;
    return fonctionRProcheIr(l);
}

// Retinal thermal R(λ) of the 2013 guidelines: no factor 10 in the blue.
const Points kPointsR2013 =
    pasDe5(380, {0.01, 0.0125, 0.025, 0.05, 0.1, 0.2, 0.4, 0.8, 0.9, 0.95, 0.98, 1.0});

double fonctionR2013(int l) {
    if (l < 380 || l > 1400)
        return 0.0;
    if (l <= 435)
        return interpolationLineaire(kPointsR2013, l);
    if (l <= 700)
        return 1.0;
    return fonctionRProcheIr(l);
}

// Photopic luminous efficiency V(λ), CIE 1924, 360-830 nm by 5 nm.
const Points kPointsV = pasDe5(static_cast<int>(lvx::modele::kDebutVCieNm),
                               std::vector<double>(lvx::modele::kEfficaciteLumineuseCie.begin(),
                                                   lvx::modele::kEfficaciteLumineuseCie.end()));

double fonctionV(int l) {
    return interpolationLineaire(kPointsV, l);
}

std::string reel(double x) {
    return lvx::formatReelCourt(x, 10);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <EXE folder>\n", argv[0]);
        return 2;
    }
    const std::string dossier = std::string(argv[1]) + "/";
    try {
        const lvx::Long_Onde grille = lvx::grilleLongueursOndeParDefaut();
        lvx::EcrivainTexte sbrrv;
        lvx::EcrivainTexte sbrv;
        for (std::size_t k = 1; k <= lvx::kNbLongueursOnde; ++k) {
            const int l = grille[k];
            const std::string debut = std::to_string(l) + " " + reel(fonctionS(l)) + " " +
                                      reel(fonctionB(l)) + " " + reel(fonctionR(l)) + " ";
            const std::string v = reel(fonctionV(l));
            sbrrv.texte(debut).texte(reel(fonctionR2013(l))).texte(" ").texte(v).finLigne();
            sbrv.texte(debut).texte(v).finLigne();
        }
        sbrrv.enregistrer(dossier + "TableSBRRV.DAT");
        sbrv.enregistrer(dossier + "TableSBRV.DAT");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
