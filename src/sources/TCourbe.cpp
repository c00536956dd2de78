// Photometric curve: its file, its grid and the interpolation of the intensity table.
#include "sources/TCourbe.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "geometry/TVecteur.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace lvx {

namespace {

constexpr double kDeuxPi = 2 * std::numbers::pi;

// More nodes than any measured or modelled curve holds (a 0.1 degree grid over the full turn
// has 3601); a larger count comes from a faulty step and would only exhaust the memory.
constexpr double kMaxNoeudsParAxe = 100000;
constexpr double kMaxValeursTable = 10000000;

// trunc((fin - debut) / pas) + 1 in floating point, so that an absurd range cannot overflow an
// integer before it is checked.
double nombreNoeuds(double debut, double fin, double pas) {
    return std::trunc((fin - debut) / pas) + 1;
}

bool nombreNoeudsValide(double n) {
    return n >= 1 && n <= kMaxNoeudsParAxe;
}

// An angle beyond the table's nodes: traced, and the intensity is 0. Kept out of the lookup so
// that the lookup stays small enough to be compiled into the loops that call it.
[[gnu::cold, gnu::noinline]] double horsDesBornes() {
    tracerDebug("Angle en dehors des bornes");
    return 0;
}

std::string texteReel(double x) {
    return formatReelCourt(x);
}

} // namespace

TCourbe::TCourbe() : FNomCourbe("Reflecteur") {}

TCourbe::TCourbe(const std::string& rep, const std::string& nom_fichier) {
    init(rep, nom_fichier);
}

TCourbe::TCourbe(const std::string& chemin_plus_nom_fichier) {
    init(chemin_plus_nom_fichier);
}

void TCourbe::init(const std::string& rep, const std::string& nom_fichier) {
    charger(rep + nom_fichier, nom_fichier);
}

void TCourbe::init(const std::string& chemin_plus_nom_fichier) {
    charger(chemin_plus_nom_fichier, std::string());
}

void TCourbe::init(const TCourbe& courbe) {
    FIcosGamma = courbe.FIcosGamma;
    FIegal1 = courbe.FIegal1;
    // The reference flux is copied for the laws too: a law evaluates flux x law / flux, and a
    // copy into a curve whose flux is still 0 would otherwise give no number at all.
    FFluxRef = courbe.FFluxRef;
    if (FIcosGamma || FIegal1)
        return;
    setCDegGammaDeg(courbe.FCdebDeg, courbe.FCfinDeg, courbe.FCpasDeg, courbe.FGdebDeg,
                    courbe.FGfinDeg, courbe.FGpasDeg);
    setTableauMesures(courbe.FMesures);
}

void TCourbe::setCDegGammaDeg(double debut_c, double fin_c, double pas_c, double debut_gamma,
                              double fin_gamma, double pas_gamma) {
    double nc = FNc;
    double ng = FNg;
    if (pas_c != 0)
        nc = nombreNoeuds(debut_c, fin_c, pas_c);
    if (pas_gamma != 0)
        ng = nombreNoeuds(debut_gamma, fin_gamma, pas_gamma);
    if (!nombreNoeudsValide(nc) || !nombreNoeudsValide(ng) || nc * ng > kMaxValeursTable)
        throw ErreurLvx("grille de courbe impossible : C de " + texteReel(debut_c) + " à " +
                        texteReel(fin_c) + " par " + texteReel(pas_c) + ", gamma de " +
                        texteReel(debut_gamma) + " à " + texteReel(fin_gamma) + " par " +
                        texteReel(pas_gamma));
    FCdebDeg = debut_c;
    FCfinDeg = fin_c;
    FCpasDeg = pas_c;
    FGdebDeg = debut_gamma;
    FGfinDeg = fin_gamma;
    FGpasDeg = pas_gamma;
    FNc = static_cast<std::int32_t>(nc);
    FNg = static_cast<std::int32_t>(ng);
    FMesures.resize(static_cast<std::size_t>(FNc));
    for (auto& plan : FMesures)
        plan.resize(static_cast<std::size_t>(FNg), 0.0);
    // Nodes that span the range exactly. An axis of a single node has no step to derive: it
    // keeps the one given (the evaluation never divides by it).
    if (FNc > 1)
        FCpasDeg = (FCfinDeg - FCdebDeg) / (FNc - 1);
    if (FNg > 1)
        FGpasDeg = (FGfinDeg - FGdebDeg) / (FNg - 1);
    if (FFluxRef < 1)
        FFluxRef = 1;
}

void TCourbe::setTableauMesures(const Tab2Double& tab_mesures) {
    const auto nc = static_cast<std::size_t>(FNc);
    const auto ng = static_cast<std::size_t>(FNg);
    bool assez = tab_mesures.size() >= nc;
    for (std::size_t c = 0; assez && c < nc; ++c)
        assez = tab_mesures[c].size() >= ng;
    if (!assez)
        throw ErreurLvx("table de courbe trop petite pour " + std::to_string(FNc) + " plans C et " +
                        std::to_string(FNg) + " valeurs gamma");
    for (std::size_t c = 0; c < nc; ++c)
        std::copy_n(tab_mesures[c].begin(), ng, FMesures[c].begin());
}

void TCourbe::setIcosGammaOK() {
    FIcosGamma = true;
    FIegal1 = false;
}

void TCourbe::setIegal1OK() {
    FIegal1 = true;
    FIcosGamma = false;
}

void TCourbe::remiseAZero() {
    FIcosGamma = false;
    FIegal1 = false;
    FFluxRef = 1;
    setCDegGammaDeg(0, 360, 90, 0, 90, 10);
    for (auto& plan : FMesures)
        std::fill(plan.begin(), plan.end(), 0.0);
}

Tab2Double TCourbe::tabMesureRelative() const {
    Tab2Double t = FMesures;
    for (auto& plan : t)
        for (double& v : plan)
            v /= FFluxRef;
    return t;
}

void TCourbe::charger(const std::string& chemin, const std::string& nom) {
    LecteurTexte f(chemin, Encodage::Cp1252);
    TCourbe lue;
    lue.remiseAZero();
    lue.FNomCourbe = nom;

    lue.FCdebDeg = f.lireReel();
    if (lue.FCdebDeg >= 1000) {
        // An analytic law: 1000 the cosine law, anything above the uniform law.
        if (lue.FCdebDeg == 1000)
            lue.setIcosGammaOK();
        else
            lue.setIegal1OK();
    } else {
        const std::int64_t ligneC = f.numeroLigne();
        lue.FCfinDeg = f.lireReel();
        lue.FCpasDeg = f.lireReel();
        lue.FGdebDeg = f.lireReel();
        const std::int64_t ligneG = f.numeroLigne();
        lue.FGfinDeg = f.lireReel();
        lue.FGpasDeg = f.lireReel();
        lue.FFluxRef = f.lireReel();
        // Every relative intensity is divided by the reference: it must be a positive number.
        if (!(lue.FFluxRef > 0) || !std::isfinite(lue.FFluxRef))
            f.echecAttendu("a positive reference intensity",
                           Libelle::texteValeur(texteReel(lue.FFluxRef)));

        // The counts come from the file: check them before they size anything.
        const auto verifierAxe = [&](const char* axe, double debut, double fin, double pas,
                                     std::int64_t ligne) {
            const double n = nombreNoeuds(debut, fin, pas);
            if (!(pas > 0) || !(fin >= debut) || !nombreNoeudsValide(n))
                f.echecAttendu(
                    ligne,
                    Libelle::compose("a %1 grid start <= end with a positive step "
                                     "giving at most %2 nodes",
                                     {Libelle::texteValeur(axe),
                                      Libelle::texteValeur(texteReel(kMaxNoeudsParAxe))}),
                    Libelle::texteValeur(texteReel(debut) + " " + texteReel(fin) + " " +
                                         texteReel(pas)));
            return n;
        };
        const double nc = verifierAxe("C", lue.FCdebDeg, lue.FCfinDeg, lue.FCpasDeg, ligneC);
        const double ng = verifierAxe("gamma", lue.FGdebDeg, lue.FGfinDeg, lue.FGpasDeg, ligneG);
        if (nc * ng > kMaxValeursTable)
            f.echecAttendu(
                ligneG,
                Libelle::compose("a table of at most %1 values",
                                 {Libelle::texteValeur(texteReel(kMaxValeursTable))}),
                Libelle::compose("a grid of %1",
                                 {Libelle::texteValeur(texteReel(nc) + " x " + texteReel(ng))}));
        lue.FNc = static_cast<std::int32_t>(nc);
        lue.FNg = static_cast<std::int32_t>(ng);
        lue.FMesures.assign(static_cast<std::size_t>(lue.FNc),
                            std::vector<double>(static_cast<std::size_t>(lue.FNg), 0.0));

        // Values come gamma line by gamma line, the C planes in order within each.
        const std::int64_t total = std::int64_t{lue.FNc} * lue.FNg;
        for (std::int64_t n = 0; n < total; ++n) {
            if (f.finFichierApresBlancs())
                f.echecAttendu(Libelle::compose("%1 table values (%2 C planes x %3 gamma values)",
                                                {Libelle::texteValeur(std::to_string(total)),
                                                 Libelle::texteValeur(std::to_string(lue.FNc)),
                                                 Libelle::texteValeur(std::to_string(lue.FNg))}),
                               Libelle::texteValeur(std::to_string(n)));
            lue.FMesures[static_cast<std::size_t>(n % lue.FNc)]
                        [static_cast<std::size_t>(n / lue.FNc)] = f.lireReel();
        }
    }
    if (!f.finFichierApresBlancs()) {
        const std::string surplus = f.lireMot();
        f.echecAttendu(
            "the end of the curve",
            Libelle::compose("the further value %1", {Libelle::texteValeur("'" + surplus + "'")}));
    }
    *this = std::move(lue);
}

inline TCourbe::PositionGamma TCourbe::positionGamma(double g) const {
    PositionGamma p;
    if (FNg > 1) {
        const double w = (g - FGdebDeg) / FGpasDeg;
        if (!(w >= 0) || w >= FNg) {
            p.dedans = false;
            return p;
        }
        p.j = static_cast<std::int32_t>(w);
        p.s = w - p.j;
    }
    return p;
}

inline double TCourbe::valeurPlan(std::int32_t i, const PositionGamma& p) const {
    if (!p.dedans || i < 0 || i >= FNc || p.j < 0 || p.j >= FNg) {
        return horsDesBornes();
    }
    const auto& plan = FMesures[static_cast<std::size_t>(i)];
    const double v = plan[static_cast<std::size_t>(p.j)];
    if (p.s == 0 || p.j == FNg - 1)
        return v;
    return v + p.s * (plan[static_cast<std::size_t>(p.j) + 1] - v);
}

double TCourbe::intensiteCRadGammaRad(double c_rad, double gamma_rad) const {
    if (FIcosGamma)
        return FFluxRef * std::cos(gamma_rad);
    if (FIegal1)
        return FFluxRef;
    return intensiteTable(c_rad, gamma_rad);
}

inline double TCourbe::intensiteTable(double c_rad, double gamma_rad) const {
    const double c = c_rad * kRadiansVersDegres;
    const double g = gamma_rad * kRadiansVersDegres;
    // Written so that a NaN angle falls outside too.
    if (!(c >= FCdebDeg && c <= FCfinDeg && g >= FGdebDeg && g <= FGfinDeg))
        return 0;
    std::int32_t i = 0;
    double t = 0;
    if (FNc > 1) {
        const double u = (c - FCdebDeg) / FCpasDeg;
        if (!(u >= 0) || u >= FNc) {
            return horsDesBornes();
        }
        i = static_cast<std::int32_t>(u);
        t = u - i;
    }
    // Linear along gamma within the two neighbouring C planes (the same place in both), then
    // between them.
    const PositionGamma p = positionGamma(g);
    const double i1 = valeurPlan(i, p);
    if (t == 0 || i == FNc - 1)
        return i1;
    const double i2 = valeurPlan(i + 1, p);
    return i1 + t * (i2 - i1);
}

double TCourbe::intensiteRelative(double x, double y, double z) const {
    const double rho2 = x * x + y * y;
    if (FIcosGamma) {
        // cos(arcsin(rho / r)) = |z| / r, without the two trigonometric calls.
        const double cos_gamma = rho2 == 0 ? 1.0 : std::abs(z) / std::sqrt(rho2 + z * z);
        return FFluxRef * cos_gamma / FFluxRef;
    }
    if (FIegal1)
        return FFluxRef / FFluxRef;

    const double rho = std::sqrt(rho2);
    // C from +y toward +x, in [0, 2 pi); the normal itself reads the 270 degree plane.
    double c = 0;
    if (y != 0) {
        const double a = std::asin(std::clamp(x / rho, -1.0, 1.0));
        c = y > 0 ? kDeuxPi + a : std::numbers::pi - a;
    } else {
        c = x > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    }
    if (c >= kDeuxPi)
        c -= kDeuxPi;
    // Gamma from the normal, in [0, pi / 2] whichever side of the plane.
    double gamma = 0;
    if (rho2 != 0)
        gamma = std::asin(std::min(1.0, rho / std::sqrt(rho2 + z * z)));
    return intensiteTable(c, gamma) / FFluxRef;
}

void TCourbe::intensitesRelatives(std::size_t n, const double* x, const double* y, double z,
                                  const double* rho2, const double* r, double* intensite) const {
    if (FIcosGamma) {
        for (std::size_t k = 0; k < n; ++k) {
            const double cos_gamma = rho2[k] == 0 ? 1.0 : std::abs(z) / r[k];
            intensite[k] = FFluxRef * cos_gamma / FFluxRef;
        }
        return;
    }
    if (FIegal1) {
        for (std::size_t k = 0; k < n; ++k)
            intensite[k] = FFluxRef / FFluxRef;
        return;
    }
    // Blocks of directions: within one, the quotients first (independent of each other, they
    // pipeline), then the arc sines, then the table. A quotient whose arc sine is not needed
    // (y = 0 for C, rho = 0 for gamma) is computed all the same and left unused.
    constexpr std::size_t kBloc = 32;
    std::array<double, kBloc> sin_c;
    std::array<double, kBloc> sin_gamma;
    for (std::size_t debut = 0; debut < n; debut += kBloc) {
        const std::size_t m = std::min(kBloc, n - debut);
        const double* xb = x + debut;
        const double* yb = y + debut;
        const double* rho2b = rho2 + debut;
        const double* rb = r + debut;
        for (std::size_t k = 0; k < m; ++k) {
            const double rho = std::sqrt(rho2b[k]);
            sin_c[k] = std::clamp(xb[k] / rho, -1.0, 1.0);
            sin_gamma[k] = std::min(1.0, rho / rb[k]);
        }
        for (std::size_t k = 0; k < m; ++k) {
            // C from +y toward +x, in [0, 2 pi); the normal itself reads the 270 degree plane.
            double c = 0;
            if (yb[k] != 0) {
                const double a = std::asin(sin_c[k]);
                c = yb[k] > 0 ? kDeuxPi + a : std::numbers::pi - a;
            } else {
                c = xb[k] > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
            }
            if (c >= kDeuxPi)
                c -= kDeuxPi;
            sin_c[k] = c;
            // Gamma from the normal, in [0, pi / 2] whichever side of the plane.
            sin_gamma[k] = rho2b[k] != 0 ? std::asin(sin_gamma[k]) : 0.0;
        }
        for (std::size_t k = 0; k < m; ++k)
            intensite[debut + k] = intensiteTable(sin_c[k], sin_gamma[k]) / FFluxRef;
    }
}

void TCourbe::sauvegarde(const std::string& rep, const std::string& nom_fich) const {
    std::string nom = nom_fich;
    const bool extension = nom.size() >= 3 && (nom.compare(nom.size() - 3, 3, ".CG") == 0 ||
                                               nom.compare(nom.size() - 3, 3, ".cg") == 0);
    if (!extension)
        nom += ".CG";
    EcrivainTexte f;
    if (FIcosGamma) {
        f.ligne("1000");
    } else if (FIegal1) {
        f.ligne("1001");
    } else {
        f.e23(FCdebDeg).e23(FCfinDeg).e23(FCpasDeg).finLigne();
        f.e23(FGdebDeg).e23(FGfinDeg).e23(FGpasDeg).finLigne();
        f.e23(FFluxRef).finLigne();
        for (std::int32_t g = 0; g < FNg; ++g) {
            for (std::int32_t c = 0; c < FNc; ++c) {
                if (c > 0)
                    f.texte("  ");
                f.e23(FMesures[static_cast<std::size_t>(c)][static_cast<std::size_t>(g)]);
            }
            f.finLigne();
        }
    }
    f.enregistrer(rep + nom, Encodage::Cp1252);
}

void TCourbe::supprimeFichierCourbe(const std::string& rep, const std::string& nom_fich) {
    std::error_code ec;
    const auto chemin = resoudreChemin(rep + nom_fich);
    if (std::filesystem::is_regular_file(chemin, ec))
        std::filesystem::remove(chemin, ec);
}

} // namespace lvx
