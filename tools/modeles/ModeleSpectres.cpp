// Modelled spectral radiances.
#include "ModeleSpectres.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lvx::modele {

namespace {

struct Raie {
    double lambda;   // nm
    double relative; // relative integrated radiance
};

// Mercury lines with their usual relative strengths in low-pressure discharges.
const std::vector<Raie> kMercureBassePression = {
    {253.7, 100}, {296.7, 0.4}, {302.2, 0.3}, {312.6, 1.5}, {365.0, 1.8}, {404.7, 1.3},
    {435.8, 2.5}, {546.1, 1.8}, {577.0, 0.3}, {579.1, 0.3}, {1014.0, 0.4}};
// High-pressure mercury: the resonance line self-absorbed, the near-ultraviolet and visible
// lines dominant.
const std::vector<Raie> kMercureHautePression = {
    {253.7, 4},  {265.3, 6},  {280.4, 3},  {296.7, 6},  {302.2, 8},   {312.6, 14},
    {334.1, 2},  {365.0, 30}, {404.7, 12}, {435.8, 20}, {546.1, 24},  {577.0, 11},
    {579.1, 11}, {1014.0, 8}, {1128.7, 3}, {1367.4, 2}, {1529.6, 1.5}};
const std::vector<Raie> kArgon = {{696.5, 3},  {706.7, 3}, {738.4, 4},  {750.4, 6},
                                  {763.5, 9},  {772.4, 5}, {794.8, 5},  {801.5, 6},
                                  {811.5, 12}, {842.5, 8}, {912.3, 10}, {965.8, 4}};
// Iron vapour of the weld pool: dense lines in the near ultraviolet.
const std::vector<Raie> kFer = {{248.3, 3}, {252.3, 3}, {259.9, 5}, {271.9, 4}, {275.6, 3},
                                {302.1, 4}, {344.1, 5}, {358.1, 6}, {371.9, 7}, {374.6, 5},
                                {382.0, 5}, {404.6, 4}, {438.4, 4}, {527.0, 2}};

void ajouterRaies(Grille& L, const std::vector<Raie>& raies, double echelle, double largeur) {
    for (const Raie& r : raies)
        ajouterRaie(L, r.lambda, r.relative * echelle, largeur);
}

// Tungsten's spectral emissivity falls from about 0.47 in the blue to about 0.25 at 3 µm.
double emissiviteTungstene(double lambdaNm) {
    return std::max(0.2, 0.48 - 0.000085 * (lambdaNm - 400.0));
}

// Transmission of the envelope: quartz stops below about 200 nm, hard glass below about 300 nm,
// and both absorb beyond about 2.8 µm (the hydroxyl band).
double enveloppe(double lambdaNm, double coupureUvNm) {
    const double uv = 1.0 / (1.0 + std::exp(-(lambdaNm - coupureUvNm) / 6.0));
    const double ir = 1.0 / (1.0 + std::exp((lambdaNm - 2800.0) / 60.0));
    return 0.92 * uv * ir;
}

Grille thermique(double T, double emissiviteConstante, double coupureUvNm, bool tungstene) {
    const Grille l = grilleLongueursOnde();
    Grille L{};
    for (std::size_t k = 0; k < l.size(); ++k) {
        const double eps = tungstene ? emissiviteTungstene(l[k]) : emissiviteConstante;
        L[k] = eps * luminanceCorpsNoir(l[k], T) *
               (coupureUvNm > 0 ? enveloppe(l[k], coupureUvNm) : 1.0);
    }
    return L;
}

// An arc: a dilute plasma radiating a fraction of a black body at its temperature (the fraction
// grows with the current, which widens and densifies the column), with the lines of the
// shielding gas and of the metal vapour on top.
Grille arc(double T, double fractionA100A, double courantA, const std::vector<Raie>& gaz,
           double gazParRelatif, double ferParRelatif) {
    const double f = fractionA100A * std::pow(courantA / 100.0, 1.3);
    Grille L = thermique(T, f, 0, false);
    const double echelle = std::pow(courantA / 100.0, 1.3);
    ajouterRaies(L, gaz, gazParRelatif * echelle, 1.0);
    ajouterRaies(L, kFer, ferParRelatif * echelle, 1.0);
    return L;
}

} // namespace

Grille spectreModele(const ParametresSpectre& p) {
    const Grille l = grilleLongueursOnde();
    Grille L{};
    switch (p.genre) {
    case GenreSpectre::Incandescence:
        return thermique(p.temperatureK > 0 ? p.temperatureK : 2700, 0, 310, true);
    case GenreSpectre::Halogene:
        return thermique(p.temperatureK > 0 ? p.temperatureK : 3000, 0, 220, true);
    case GenreSpectre::RadiateurInfrarouge:
        return thermique(p.temperatureK > 0 ? p.temperatureK : 2200, 0, 220, true);
    case GenreSpectre::CorpsNoir:
        return thermique(p.temperatureK, 1.0, 0, false);
    case GenreSpectre::Fluorescent: {
        // Europium red, terbium green and barium-magnesium-aluminate blue phosphors, with the
        // visible mercury lines passing through the coating. A cooler white has more blue.
        const double bleu = std::pow((p.temperatureK > 0 ? p.temperatureK : 4000) / 4000, 2.0);
        ajouterRaie(L, 450, 18 * bleu, 50);
        ajouterRaie(L, 488, 4, 8);
        ajouterRaie(L, 543, 30, 8);
        ajouterRaie(L, 587, 5, 6);
        ajouterRaie(L, 611, 30, 5);
        ajouterRaie(L, 625, 4, 6);
        ajouterRaie(L, 707, 2, 6);
        ajouterRaie(L, 313, 0.3, 2);
        ajouterRaie(L, 365, 0.8, 2);
        ajouterRaie(L, 404.7, 1.2, 2);
        ajouterRaie(L, 435.8, 4, 2);
        ajouterRaie(L, 546.1, 4, 2);
        ajouterRaie(L, 578, 1, 2);
        return L;
    }
    case GenreSpectre::LedBlanche: {
        const double bleu = std::pow((p.temperatureK > 0 ? p.temperatureK : 4000) / 4000, 2.0);
        ajouterRaie(L, 450, 28 * bleu, 22);
        ajouterRaie(L, 560, 72, 125);
        return L;
    }
    case GenreSpectre::Germicide:
        ajouterRaies(L, kMercureBassePression, 1.0, 1.0);
        return L;
    case GenreSpectre::LumiereNoire:
        ajouterRaie(L, 368, 100, 17);
        ajouterRaie(L, 404.7, 0.8, 2);
        ajouterRaie(L, 435.8, 0.3, 2);
        return L;
    case GenreSpectre::IodureMetallique: {
        L = thermique(4200, 0.004, 300, false);
        ajouterRaies(L, kMercureHautePression, 0.08, 2.0);
        ajouterRaie(L, 451.1, 0.6, 3); // indium
        ajouterRaie(L, 535.0, 1.2, 3); // thallium
        ajouterRaie(L, 589.3, 1.5, 6); // sodium
        ajouterRaie(L, 819.0, 0.4, 10);
        for (double s : {402.0, 424.7, 432.0, 474.3, 567.5, 621.9, 631.2}) // scandium
            ajouterRaie(L, s, 0.35, 3);
        return L;
    }
    case GenreSpectre::SodiumHautePression:
        ajouterRaie(L, 568.8, 12, 18);
        ajouterRaie(L, 600.0, 20, 35);
        ajouterRaie(L, 589.3, 2, 4); // the centre, self-reversed
        ajouterRaie(L, 498.3, 2, 4);
        ajouterRaie(L, 515.3, 1.5, 4);
        ajouterRaie(L, 616.0, 4, 6);
        ajouterRaie(L, 819.0, 14, 12);
        ajouterRaie(L, 1138.2, 6, 20);
        for (std::size_t k = 0; k < l.size(); ++k)
            L[k] += 0.02 * luminanceCorpsNoir(l[k], 2100) / luminanceCorpsNoir(1000, 2100);
        return L;
    case GenreSpectre::SodiumBassePression:
        ajouterRaie(L, 589.0, 60, 1);
        ajouterRaie(L, 589.6, 30, 1);
        ajouterRaie(L, 819.0, 6, 10);
        ajouterRaie(L, 1138.2, 3, 20);
        return L;
    case GenreSpectre::XenonArcCourt: {
        L = thermique(6000, 0.01, 220, false);
        const std::vector<Raie> xenon = {{823.2, 4}, {828.0, 2}, {881.9, 5}, {895.2, 2},
                                         {904.5, 3}, {916.3, 2}, {979.9, 3}, {992.3, 3}};
        ajouterRaies(L, xenon, luminanceCorpsNoir(880, 6000) * 0.01 * 20, 5);
        return L;
    }
    case GenreSpectre::MercureHautePression:
        ajouterRaies(L, kMercureHautePression, 1.0, 2.0);
        ajouterRaie(L, 619, 25, 4); // yttrium vanadate red phosphor
        for (std::size_t k = 0; k < l.size(); ++k)
            L[k] *= l[k] < 300 ? 0.0 : 1.0; // the outer bulb stops the short ultraviolet
        return L;
    case GenreSpectre::MercureMoyennePression:
        L = thermique(5000, 0.001, 200, false);
        ajouterRaies(L, kMercureHautePression, 1.0, 2.0);
        return L;
    case GenreSpectre::ArcEnrobe: // cooler, vapour-rich arc: calcium, sodium, potassium lines
        L = arc(6500, 0.012, p.courantA,
                {{393.4, 8}, {396.8, 8}, {422.7, 6}, {589.3, 20}, {766.5, 15}, {769.9, 10}}, 1e4,
                2e4);
        return L;
    case GenreSpectre::ArcMigMag:
        return arc(9000, 0.004, p.courantA, kArgon, 2e4, 4e4);
    case GenreSpectre::ArcTig:
        return arc(10500, 0.003, p.courantA, kArgon, 3e4, 0.8e4);
    }
    throw std::invalid_argument("unknown spectrum model");
}

void ajusterLuminance(Grille& L, double cdm2) {
    const double actuelle = luminancePhotometrique(L);
    for (double& v : L)
        v *= cdm2 / actuelle;
}

void calibrerArc(Grille& L, const Grille& S, const Grille& B, double etendue, double uvWm2,
                 double bleuWm2sr) {
    const Grille l = grilleLongueursOnde();
    const Grille w = poidsTrapeze();
    // Share of each sample in the ultraviolet that the envelope absorbs: all of it below
    // 350 nm, none above 390 nm.
    Grille t{};
    for (std::size_t k = 0; k < l.size(); ++k)
        t[k] = 1.0 / (1.0 + std::exp((l[k] - 370.0) / 5.0));
    const auto pondere = [&](const Grille& f, const Grille& v, const Grille* part) {
        double somme = 0;
        for (std::size_t k = 0; k < v.size(); ++k)
            somme += f[k] * v[k] * w[k] * (part ? (*part)[k] : 1.0);
        return somme;
    };
    // B(λ) barely reaches below 390 nm: a few rounds settle both levels.
    for (int tour = 0; tour < 6; ++tour) {
        const double bleu = pondere(B, L, nullptr);
        for (double& v : L)
            v *= bleuWm2sr / bleu;
        Grille reste{};
        for (std::size_t k = 0; k < l.size(); ++k)
            reste[k] = 1 - t[k];
        const double hors = pondere(S, L, &reste) * etendue;
        const double dans = pondere(S, L, &t) * etendue;
        if (!(uvWm2 > hors) || !(dans > 0))
            throw std::invalid_argument("arc: the ultraviolet target is below the visible tail");
        const double k_uv = (uvWm2 - hors) / dans;
        for (std::size_t k = 0; k < l.size(); ++k)
            L[k] *= 1 - t[k] + k_uv * t[k];
    }
}

void ajusterBande(Grille& L, double deNm, double aNm, double wm2sr) {
    const double actuelle = integrale(L, deNm, aNm);
    for (double& v : L)
        v *= wm2sr / actuelle;
}

} // namespace lvx::modele
