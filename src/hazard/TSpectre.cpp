// Effective values of a spectrum.
#include "hazard/TSpectre.hpp"

#include "common/Erreurs.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace lvx {

namespace {

// Trapezoidal weights of sample k on an uneven grid: the centred interval for a sample inside a
// band, and the half intervals towards the next or the previous sample for a band's edges. The
// first and the last sample, which lack a neighbour, take the half interval they have.
struct Intervalles {
    double centre;
    double suivant;
    double precedent;
};

inline Intervalles intervalles(const Long_Onde& l, std::size_t k, std::size_t n) {
    if (n < 2)
        return {0.0, 0.0, 0.0};
    if (k == 1) {
        const double d = (l[2] - l[1]) / 2.0;
        return {d, d, d};
    }
    if (k == n) {
        const double d = (l[n] - l[n - 1]) / 2.0;
        return {d, d, d};
    }
    return {(l[k + 1] - l[k - 1]) / 2.0, (l[k + 1] - l[k]) / 2.0, (l[k] - l[k - 1]) / 2.0};
}

enum class RegleBord { Suivant, Precedent };

// Weight of wavelength lambda in the band [bas, haut] whose edge wavelengths are bord1, bord2.
inline double poids(int lambda, int bas, int haut, int bord1, int bord2, RegleBord regle,
                    const Intervalles& d) {
    if (lambda < bas || lambda > haut)
        return 0.0;
    if (lambda == bord1 || lambda == bord2)
        return regle == RegleBord::Suivant ? d.suivant : d.precedent;
    return d.centre;
}

// Past this many pairs a spectrum's memo keeps what it holds and stops growing: a selection
// meets a catalogue's worth of filters (the installed catalogues hold 63 together), and each
// pair keeps both transmissions, about 13 kB.
constexpr std::size_t kPairesFiltresMax = 128;

} // namespace

struct TSpectre::MemoFiltres {
    // One pair of filters: the transmissions of both over the samples, back to back.
    struct Paire {
        std::vector<double> transmissions;
        Sommes sommes;
    };
    std::mutex garde;
    std::unordered_multimap<std::uint64_t, Paire> paires;
};

TSpectre::TSpectre(const RcRayonnement& rayonnement_source, const TabEff& tables)
    : FTablesEffSpectrales(tables), FMemoFiltres(std::make_shared<MemoFiltres>()) {
    FRefVLE = TypeRefVLE::Reglement;
    // Full transmission over the whole grid, so that a later record with more samples is not
    // cut by a filter of zeros.
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        FSPFiltreSource.Valeur[k] = 1.0;
        FSPFiltreProtectOeil.Valeur[k] = 1.0;
    }
    init(rayonnement_source);
}

void TSpectre::init(const RcRayonnement& rayonnement_source) {
    if (rayonnement_source.Nval < 1 ||
        rayonnement_source.Nval > static_cast<std::int16_t>(kNbLongueursOnde))
        throw ErreurLvx("spectrum: expected between 1 and 841 samples, found " +
                        std::to_string(rayonnement_source.Nval));
    FEclairement.SetDomaine(rayonnement_source.S_Domaine);
    FLuminance.SetDomaine(rayonnement_source.S_Domaine);
    FSpectralUv = rayonnement_source.SpectreUv;
    FSpectralVis = rayonnement_source.SpectreVis;
    FSpectralIr = rayonnement_source.SpectreIr;
    FNbValeurs = rayonnement_source.Nval;
    FSPSourceEcl = rayonnement_source.S_Spect_Ecl;
    FSPSourceLum = rayonnement_source.S_Spect_Lum;
    FSansFiltreConnu = false;
    nouveauMemoFiltres();
    calculeValeursEfficaces();
    // Each container holds only the domains of its quantity.
    FEclairement.FVisIra = 0.0;
    FEclairement.FIra = 0.0;
    FLuminance.FUvr = 0.0;
    FLuminance.FUvbc = 0.0;
    FLuminance.FUva = 0.0;
    FLuminance.FIr = 0.0;
    FLuminance.FIrPeau = 0.0;
}

void TSpectre::initRefVLE(TypeRefVLE referentiel_VLE) {
    // The same framework again (each copy of a source is given its original's) keeps what was
    // computed under it.
    if (referentiel_VLE != FRefVLE) {
        FRefVLE = referentiel_VLE;
        FSansFiltreConnu = false;
        nouveauMemoFiltres();
    }
    calculeValeursEfficaces();
}

void TSpectre::filtreSourceEgal1() {
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        FSPFiltreSource.Valeur[k] = 1.0;
    FFiltreSourceUnite = true;
    calculeValeursEfficaces();
}

void TSpectre::filtreProtectOeilEgal1() {
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        FSPFiltreProtectOeil.Valeur[k] = 1.0;
    FFiltreOeilUnite = true;
    calculeValeursEfficaces();
}

void TSpectre::ajouteFiltreSource(const RcRepart_spect& filtre_ajoute) {
    for (std::size_t k = 1; k <= static_cast<std::size_t>(FNbValeurs); ++k)
        FSPFiltreSource.Valeur[k] = filtre_ajoute.Valeur[k];
    FFiltreSourceUnite = false;
    calculeValeursEfficaces();
}

void TSpectre::ajouteFiltreProtectOeil(const RcRepart_spect& filtre_ajoute) {
    for (std::size_t k = 1; k <= static_cast<std::size_t>(FNbValeurs); ++k)
        FSPFiltreProtectOeil.Valeur[k] = filtre_ajoute.Valeur[k];
    FFiltreOeilUnite = false;
    calculeValeursEfficaces();
}

void TSpectre::calculeValeursEfficaces() {
    if (FRefVLE != TypeRefVLE::Reglement && FRefVLE != TypeRefVLE::ICNIRP2013)
        FRefVLE = TypeRefVLE::ERROR;
    const bool sansFiltre = FFiltreSourceUnite && FFiltreOeilUnite;
    if (sansFiltre && FSansFiltreConnu) {
        pose(FSansFiltre);
        return;
    }
    if (!sansFiltre) {
        pose(sommesFiltrees());
        return;
    }
    FSansFiltre = sommes();
    FSansFiltreConnu = true;
    pose(FSansFiltre);
}

void TSpectre::nouveauMemoFiltres() {
    // The copies made before keep the memo of the former spectrum, which still holds for them.
    FMemoFiltres = std::make_shared<MemoFiltres>();
}

TSpectre::Sommes TSpectre::sommesFiltrees() {
    // The sums depend on the samples 1 .. n of both transmissions, the spectrum and the
    // framework being the memo's own. A pair is compared in place: only a new one is copied.
    const auto n = static_cast<std::size_t>(std::max(FNbValeurs, 0));
    const double* source = FSPFiltreSource.Valeur.valeurs.data();
    const double* oeil = FSPFiltreProtectOeil.Valeur.valeurs.data();
    std::uint64_t h = 1469598103934665603u;
    for (const double* t : {source, oeil})
        for (std::size_t k = 0; k < n; ++k) {
            std::uint64_t b = 0;
            std::memcpy(&b, &t[k], sizeof b);
            h = (h ^ b) * 1099511628211u;
        }
    MemoFiltres& memo = *FMemoFiltres;
    {
        const std::lock_guard<std::mutex> verrou(memo.garde);
        const auto [debut, fin] = memo.paires.equal_range(h);
        for (auto it = debut; it != fin; ++it) {
            const std::vector<double>& t = it->second.transmissions;
            if (t.size() == 2 * n && std::memcmp(t.data(), source, n * sizeof(double)) == 0 &&
                std::memcmp(t.data() + n, oeil, n * sizeof(double)) == 0)
                return it->second.sommes;
        }
    }
    const Sommes s = sommes();
    const std::lock_guard<std::mutex> verrou(memo.garde);
    if (memo.paires.size() < kPairesFiltresMax) {
        std::vector<double> transmissions(source, source + n);
        transmissions.insert(transmissions.end(), oeil, oeil + n);
        memo.paires.emplace(h, MemoFiltres::Paire{std::move(transmissions), s});
    }
    return s;
}

TSpectre::Sommes TSpectre::sommes() const {
    const bool reglement = FRefVLE == TypeRefVLE::Reglement;
    const bool icnirp = FRefVLE == TypeRefVLE::ICNIRP2013;

    // Irradiance-based sums (De) and radiance-based sums (Dl), in extended precision.
    long double eUvr = 0, eUvbc = 0, eUva = 0, eVis = 0, eIrPeau = 0, eIr = 0, eLum = 0;
    long double lVis = 0, lVisIra = 0, lIra = 0, lLum = 0;

    const TabEff& t = FTablesEffSpectrales;
    const auto n = static_cast<std::size_t>(FNbValeurs);
    constexpr auto kS = RegleBord::Suivant;
    constexpr auto kP = RegleBord::Precedent;
    // Each term is added only inside its band: most samples fall in few bands, and the
    // extended-precision products are the cost of the loop.
    for (std::size_t k = 1; k <= n; ++k) {
        const long double Fs = FSPFiltreSource.Valeur[k];
        const long double FsFe = Fs * FSPFiltreProtectOeil.Valeur[k];

        // Irradiance grid.
        const int le = FSPSourceEcl.Lambda[k];
        const Intervalles de = intervalles(FSPSourceEcl.Lambda, k, n);
        const long double E = FSPSourceEcl.Valeur[k];
        if (const double w = poids(le, INT_MIN, 400, 200, 400, kS, de); w != 0.0) {
            const long double sE = t.TableS[k] * E * w;
            eUvr += sE * Fs; // skin: the eye protection does not cover it
            eUvbc += sE * FsFe;
        }
        if (const double w = poids(le, 315, 400, 315, 400, kS, de); w != 0.0)
            eUva += E * FsFe * w;
        if (const double w = poids(le, 300, 700, 300, 700, kS, de); w != 0.0)
            eVis += t.TableB[k] * E * FsFe * w;
        if (const double w = poids(le, 380, 3000, 380, 3000, kP, de); w != 0.0)
            eIrPeau += E * Fs * w;
        if (reglement) {
            if (const double w = poids(le, 780, 3000, 780, 3000, kP, de); w != 0.0)
                eIr += E * FsFe * w;
        } else if (icnirp) {
            // The 1000 nm sample belongs to both sub-bands.
            const double w = 0.3 * poids(le, 780, 1000, 780, 1000, kP, de) +
                             poids(le, 1000, 3000, 1000, 3000, kP, de);
            if (w != 0.0)
                eIr += E * FsFe * w;
        }
        if (const double w = poids(le, 380, 780, 380, 780, kS, de); w != 0.0)
            eLum += t.TableV[k] * E * FsFe * w;

        // Radiance grid.
        const int ll = FSPSourceLum.Lambda[k];
        const Intervalles dl = intervalles(FSPSourceLum.Lambda, k, n);
        const long double L = FSPSourceLum.Valeur[k] * FsFe;
        if (const double w = poids(ll, 300, 700, 300, 700, kS, dl); w != 0.0)
            lVis += t.TableB[k] * L * w;
        if (const double w = poids(ll, 380, 1400, 380, 1400, kS, dl); w != 0.0) {
            if (reglement)
                lVisIra += t.TableR[k] * L * w;
            else if (icnirp)
                lVisIra += t.TableR_2013[k] * L * w;
        }
        if (reglement)
            if (const double w = poids(ll, 780, 1400, 780, 1400, kS, dl); w != 0.0)
                lIra += t.TableR[k] * L * w;
        if (const double w = poids(ll, 380, 780, 380, 780, kS, dl); w != 0.0)
            lLum += t.TableV[k] * L * w;
    }
    eLum *= 683;
    lLum *= 683;
    if (icnirp)
        lIra = lVisIra;
    Sommes r;
    r.eUvr = static_cast<double>(eUvr);
    r.eUvbc = static_cast<double>(eUvbc);
    r.eUva = static_cast<double>(eUva);
    r.eVis = static_cast<double>(eVis);
    r.eIrPeau = static_cast<double>(eIrPeau);
    r.eIr = static_cast<double>(eIr);
    r.eLum = static_cast<double>(eLum);
    r.lVis = static_cast<double>(lVis);
    r.lVisIra = static_cast<double>(lVisIra);
    r.lIra = static_cast<double>(lIra);
    r.lLum = static_cast<double>(lLum);
    return r;
}

void TSpectre::pose(const Sommes& s) {
    // Ranges the spectrum does not cover keep the values entered directly.
    if (FSpectralUv) {
        FEclairement.FUvr = s.eUvr;
        FEclairement.FUvbc = s.eUvbc;
        FEclairement.FUva = s.eUva;
    }
    if (FSpectralVis) {
        FEclairement.FVis_E = s.eVis;
        FEclairement.FLumineux_E = s.eLum;
        FLuminance.FVis_L = s.lVis;
        FLuminance.FLumineux_L = s.lLum;
    }
    if (FSpectralIr) {
        FEclairement.FIr = s.eIr;
        FLuminance.FIra = s.lIra;
    }
    if (FSpectralVis && FSpectralIr) {
        FEclairement.FIrPeau = s.eIrPeau;
        FLuminance.FVisIra = s.lVisIra;
    }
}

RcRayonnement TSpectre::getSRayonnement() const {
    RcRayonnement r;
    r.Nval = static_cast<std::int16_t>(FNbValeurs);
    r.SpectreUv = FSpectralUv;
    r.SpectreVis = FSpectralVis;
    r.SpectreIr = FSpectralIr;
    r.S_Spect_Ecl = FSPSourceEcl;
    r.S_Spect_Lum = FSPSourceLum;
    r.S_Domaine = {FEclairement.FUvr,        FEclairement.FUvbc,    FEclairement.FUva,
                   FEclairement.FVis_E,      FLuminance.FVis_L,     FLuminance.FVisIra,
                   FLuminance.FIra,          FEclairement.FIr,      FEclairement.FIrPeau,
                   FEclairement.FLumineux_E, FLuminance.FLumineux_L};
    return r;
}

} // namespace lvx
