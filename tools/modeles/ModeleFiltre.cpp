// Modelled spectral transmissions of protective filters.
#include "ModeleFiltre.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lvx::modele {

// Maxima of welding filters per scale number (percent in the standard, fractions here). The
// infrared mean of shades 15 and 16 is not tabulated: it continues the halving of the table.
const std::vector<LimitesSoudage>& tableLimitesSoudage() {
    static const std::vector<LimitesSoudage> table = [] {
        const double p = 0.01;
        std::vector<LimitesSoudage> t = {
            {1.2, 0.0003 * p, 50 * p, 100 * p, 74.4 * p, 69 * p},
            {1.4, 0.0003 * p, 35 * p, 74.4 * p, 58.1 * p, 52 * p},
            {1.7, 0.0003 * p, 22 * p, 58.1 * p, 43.2 * p, 40 * p},
            {2, 0.0003 * p, 14 * p, 43.2 * p, 29.1 * p, 28 * p},
            {2.5, 0.0003 * p, 6.4 * p, 29.1 * p, 17.8 * p, 15 * p},
            {3, 0.0003 * p, 2.8 * p, 17.8 * p, 8.5 * p, 12 * p},
            {4, 0.0003 * p, 0.95 * p, 8.5 * p, 3.2 * p, 6.4 * p},
            {5, 0.0003 * p, 0.30 * p, 3.2 * p, 1.2 * p, 3.2 * p},
            {6, 0.0003 * p, 0.10 * p, 1.2 * p, 0.44 * p, 1.7 * p},
            {7, 0.0003 * p, 0.050 * p, 0.44 * p, 0.16 * p, 0.81 * p},
            {8, 0.0003 * p, 0.025 * p, 0.16 * p, 0.061 * p, 0.43 * p},
            {9, 0.0003 * p, 0.012 * p, 0.061 * p, 0.023 * p, 0.20 * p},
            {10, 0.0003 * p, 0.006 * p, 0.023 * p, 0.0085 * p, 0.10 * p},
            {11, 0.0003 * p, 0.0032 * p, 0.0085 * p, 0.0032 * p, 0.050 * p},
            {12, 0.0003 * p, 0.0012 * p, 0.0032 * p, 0.0012 * p, 0.027 * p},
            {13, 0.0003 * p, 0.00044 * p, 0.0012 * p, 0.00044 * p, 0.014 * p},
            {14, 0.00016 * p, 0.00016 * p, 0.00044 * p, 0.00016 * p, 0.007 * p},
            {15, 0.000061 * p, 0.000061 * p, 0.00016 * p, 0.000061 * p, 0.0035 * p},
            {16, 0.000023 * p, 0.000023 * p, 0.000061 * p, 0.000023 * p, 0.00175 * p},
        };
        return t;
    }();
    return table;
}

const LimitesSoudage& limitesSoudage(double echelon) {
    for (const auto& l : tableLimitesSoudage())
        if (std::fabs(l.echelon - echelon) < 1e-9)
            return l;
    throw std::invalid_argument("no welding scale number " + std::to_string(echelon));
}

double illuminantA(double lambdaNm) {
    // Planck's law at 2856 K, relative to 560 nm (the CIE normalisation).
    constexpr double c2 = 1.4388e7; // nm·K (the CIE value used for illuminant A)
    constexpr double T = 2856.0;
    const auto planck = [&](double l) { return std::pow(l, -5.0) / std::expm1(c2 / (l * T)); };
    return 100.0 * planck(lambdaNm) / planck(560.0);
}

double transmittanceLumineuse(const Grille& tau, const Grille& V) {
    const Grille l = grilleLongueursOnde();
    double num = 0, den = 0;
    for (std::size_t k = 0; k < l.size(); ++k) {
        if (l[k] < 380 || l[k] > 780)
            continue;
        const double w = V[k] * illuminantA(l[k]); // 1 nm steps throughout 380–780 nm
        num += tau[k] * w;
        den += w;
    }
    return num / den;
}

double echelonDepuisTransmittance(double tauV) {
    return 1.0 + (7.0 / 3.0) * std::log10(1.0 / tauV);
}

namespace {

double logistique(double x) {
    return 1.0 / (1.0 + std::exp(-x));
}
double gauss(double l, double centre, double largeur) {
    const double u = (l - centre) / largeur;
    return std::exp(-0.5 * u * u);
}

// Geometric (log-linear) interpolation between two transmissions.
double entreLog(double l, double la, double ta, double lb, double tb) {
    const double f = (l - la) / (lb - la);
    return ta * std::pow(tb / ta, f);
}

// Scales a visible shape so that its luminous transmittance equals tauV.
double facteurPourTauV(const Grille& forme, const Grille& V, double tauV) {
    return tauV / transmittanceLumineuse(forme, V);
}

// Eye protection: a visible shape scaled to the middle of the scale number's range, an
// ultraviolet edge below the maxima at 365 and 313 nm (falling further below 313 nm), and an
// infrared level below the tabulated mean maximum.
Grille protectionOeil(const DescriptionFiltre& f, const Grille& V) {
    const Grille l = grilleLongueursOnde();
    const LimitesSoudage& lim = limitesSoudage(f.echelon);
    const double tauV = std::sqrt(lim.tauVMax * lim.tauVMin); // geometric middle of the range

    const auto formeVisible = [&](double x) {
        switch (f.famille) {
        case FamilleFiltre::UltravioletJaune:
            return logistique((x - 470.0) / 12.0); // cuts the blue: yellow tint
        case FamilleFiltre::UltravioletNeutre:
            return 1.0; // neutral: good colour recognition
        default:
            return gauss(x, 555.0, 130.0); // green tint of welding and infrared glasses
        }
    };
    Grille forme{};
    for (std::size_t k = 0; k < l.size(); ++k)
        forme[k] = formeVisible(std::clamp(l[k], 400.0, 780.0));
    const double a = facteurPourTauV(forme, V, tauV);

    double tIr = 0.5 * lim.tauIrMoyenMax;
    if (f.famille == FamilleFiltre::Infrarouge)
        tIr = 0.25 * lim.tauIrMoyenMax; // infrared filters absorb harder than welding glass
    const double t780 = a * formeVisible(780.0);
    if (f.famille == FamilleFiltre::UltravioletJaune ||
        f.famille == FamilleFiltre::UltravioletNeutre)
        tIr = t780; // ultraviolet filters leave the infrared as the visible

    const double t400 = a * formeVisible(400.0);
    const double t365 = std::min(0.5 * lim.tau365Max, 0.5 * t400);
    const double t313 = std::min(0.5 * lim.tau313Max, 0.5 * t365);
    const double t280 = 0.01 * t313;

    Grille tau{};
    for (std::size_t k = 0; k < l.size(); ++k) {
        const double x = l[k];
        double t;
        if (x < 280)
            t = t280;
        else if (x < 313)
            t = entreLog(x, 280, t280, 313, t313);
        else if (x < 365)
            t = entreLog(x, 313, t313, 365, t365);
        else if (x < 400)
            t = entreLog(x, 365, t365, 400, t400);
        else if (x <= 780)
            t = a * formeVisible(x);
        else if (x < 850)
            t = entreLog(x, 780, t780, 850, tIr);
        else
            t = tIr;
        tau[k] = std::min(t, 1.0);
    }
    return tau;
}

// Transparent coloured PVC of welding curtains: ultraviolet below 400 nm almost entirely
// absorbed, a coloured visible window, the near infrared passed with the C–H absorption bands
// of the polymer and strong absorption beyond 2.5 µm.
Grille rideau(const DescriptionFiltre& f, const Grille& V) {
    const Grille l = grilleLongueursOnde();
    Grille tau{};
    for (std::size_t k = 0; k < l.size(); ++k) {
        const double x = l[k];
        double visible = 0;
        switch (f.famille) {
        case FamilleFiltre::RideauRouge:
            visible = 0.75 * logistique((x - 600.0) / 10.0);
            break;
        case FamilleFiltre::RideauOrange:
            visible = 0.75 * logistique((x - 560.0) / 10.0);
            break;
        default: // green dyes pass a band around 530 nm and the near infrared
            visible = 0.55 * gauss(x, 530.0, 35.0) + 0.75 * logistique((x - 720.0) / 15.0);
            break;
        }
        const double absorbance = 0.6 * gauss(x, 1720, 30) + 0.8 * gauss(x, 2300, 60) +
                                  3.0 * logistique((x - 2550.0) / 40.0);
        double t = visible * std::exp(-absorbance);
        const double coupureUv = logistique((x - 405.0) / 3.0); // < 1e-5 below 370 nm
        t *= coupureUv;
        tau[k] = std::max(t, 1e-7);
    }
    if (f.famille == FamilleFiltre::EcranVertFonce) {
        // A dark screen: the green curtain scaled down to a shade-6 luminous transmittance.
        const LimitesSoudage& lim = limitesSoudage(6);
        const double a = facteurPourTauV(tau, V, std::sqrt(lim.tauVMax * lim.tauVMin));
        for (double& t : tau)
            t = std::max(t * a, 1e-9);
    }
    return tau;
}

// Clear sheets: Fresnel reflection at two faces times the internal transmission
// exp(−α(λ)·d) with the absorption features of the material.
Grille feuille(const DescriptionFiltre& f) {
    const Grille l = grilleLongueursOnde();
    const bool pc = f.famille == FamilleFiltre::Polycarbonate;
    const double n = pc ? 1.586 : 1.52;
    const double R = std::pow((n - 1) / (n + 1), 2);
    const double fresnel = (1 - R) * (1 - R) / (1 - R * R);
    const double d = f.epaisseurMm;
    Grille tau{};
    for (std::size_t k = 0; k < l.size(); ++k) {
        const double x = l[k];
        double alpha; // per mm
        if (pc) {
            alpha = 0.7 * std::exp((385.0 - x) / 5.0) + 0.005 + 0.03 * gauss(x, 1140, 20) +
                    0.02 * gauss(x, 1400, 25) + 0.25 * gauss(x, 1670, 25) +
                    0.4 * gauss(x, 2150, 40) + 0.4 * gauss(x, 2270, 40) +
                    1.5 * logistique((x - 2600.0) / 50.0);
        } else {
            alpha = 1.2 * std::exp((305.0 - x) / 8.0) + 0.003 + 0.035 * gauss(x, 1050, 250) +
                    2.0 * std::exp((x - 2850.0) / 80.0);
        }
        tau[k] = std::max(fresnel * std::exp(-std::min(alpha * d, 700.0)), 1e-12);
    }
    return tau;
}

} // namespace

Grille transmissionModelee(const DescriptionFiltre& filtre, const Grille& V) {
    switch (filtre.famille) {
    case FamilleFiltre::Soudage:
    case FamilleFiltre::UltravioletJaune:
    case FamilleFiltre::UltravioletNeutre:
    case FamilleFiltre::Infrarouge:
        return protectionOeil(filtre, V);
    case FamilleFiltre::RideauRouge:
    case FamilleFiltre::RideauOrange:
    case FamilleFiltre::RideauVert:
    case FamilleFiltre::EcranVertFonce:
        return rideau(filtre, V);
    case FamilleFiltre::Polycarbonate:
    case FamilleFiltre::VerreMineral:
        return feuille(filtre);
    }
    throw std::invalid_argument("unknown filter family");
}

} // namespace lvx::modele
