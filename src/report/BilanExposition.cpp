// Per-domain figures of the report's locations.
#include "report/BilanExposition.hpp"

#include "exposure/TContribSource.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "hazard/TDomaine.hpp"
#include "sources/TSource.hpp"

#include <cmath>
#include <limits>

namespace lvx {

namespace {

// Upper bound of the permissible time search: a value within its limit for 86400 s is reported as
// +infinity.
constexpr double kJour = 86400.0;
constexpr double kInfini = std::numeric_limits<double>::infinity();

// The index an effective value of 1 gets at duration t: the inverse of the limit. The limits
// are those of the computation itself (TDomaine::calculRisque), so that the report's figures
// and the computed indices never disagree.
double indiceUnitaire(NomDomaine domaine, double t, TypeRefVLE referentiel, double alpha,
                      double alpha2013) {
    // Every value and luminance field is set to 1, so the index returned for the domain is the
    // reciprocal of its limit: a limit of 30 W/m² gives 1/30.
    TDomaine unite;
    unite.SetDomaine(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    RcDomaine luminance;
    for (auto champ : RcDomaine::kChamps)
        luminance.*champ = 1.0;
    TDomaine indices;
    TypeRefVLE ref = referentiel;
    indices.calculRisque(t, alpha, alpha2013, unite, luminance, ref);
    return indices.retourneValeurPourDomaine(domaine);
}

bool photometrique(NomDomaine d) {
    return d == NomDomaine::Dom_lumineux_E || d == NomDomaine::Dom_lumineux_L;
}

// The source with the largest index in a domain among the location's contributions.
std::vector<std::int32_t> sourceDecisive(const TContribSource* c, NomDomaine d) {
    // Photometric domains and absent contributions give an empty list.
    if (c == nullptr || photometrique(d))
        return {};
    const std::vector<double>& v = c->getValeurInd().tableau(d);
    std::int32_t meilleure = 0;
    // Only values above the absent-value threshold can win, from source 1 on, and ties keep the
    // first: {·, 0.2, 0.7, 0.5} gives source 2, and no value above the threshold gives an empty
    // list.
    double max = kSeuilValeurAbsente;
    for (std::size_t k = 1; k < v.size(); ++k)
        if (v[k] > max) {
            max = v[k];
            meilleure = static_cast<std::int32_t>(k);
        }
    return meilleure > 0 ? std::vector<std::int32_t>{meilleure} : std::vector<std::int32_t>{};
}

std::vector<std::int32_t> sourcesDeListe(const std::vector<std::int32_t>& liste) {
    // Entry 0 is skipped and non-positive entries are dropped: {·, 3, 0, 5} gives {3, 5}.
    std::vector<std::int32_t> r;
    for (std::size_t k = 1; k < liste.size(); ++k)
        if (liste[k] > 0)
            r.push_back(liste[k]);
    return r;
}

} // namespace

double limiteDomaine(NomDomaine domaine, double duree, TypeRefVLE referentiel, double alpha,
                     double alpha2013) {
    if (photometrique(domaine))
        return std::numeric_limits<double>::quiet_NaN();
    // The limit is 1/u: u = 0.25 gives 4.
    const double u = indiceUnitaire(domaine, duree, referentiel, alpha, alpha2013);
    // The test is negated so that a NaN index also gives NaN rather than a division.
    if (!(u > kSeuilValeurAbsente))
        return std::numeric_limits<double>::quiet_NaN();
    return 1.0 / u;
}

// Every limit is a non-increasing function of the duration (doses below a time, a constant
// beyond), so the index of a fixed effective value grows with the duration: a bisection on the
// logarithm of the time finds where it reaches 1.
double tempsAdmissible(NomDomaine domaine, double valeur, TypeRefVLE referentiel, double alpha,
                       double alpha2013) {
    // A zero, negative or NaN value never reaches the limit.
    if (photometrique(domaine) || !(valeur > 0))
        return kInfini;
    const auto indice = [&](double t) {
        return valeur * indiceUnitaire(domaine, t, referentiel, alpha, alpha2013);
    };
    // Within the limit for a whole day: +infinity, and no search.
    if (indice(kJour) <= 1.0)
        return kInfini;
    // Over the limit even at one microsecond: 0.
    double bas = 1e-6;
    if (indice(bas) > 1.0)
        return 0.0;
    double haut = kJour;
    // The loop keeps indice(bas) ≤ 1 < indice(haut); going from 1e-6 to 86400 s down to a ratio of
    // 1 + 1e-12 takes about 45 halvings of the log interval, under the cap of 100, and bas, the
    // side within the limit, is returned.
    for (int i = 0; i < 100 && haut / bas > 1.0 + 1e-12; ++i) {
        // Geometric midpoint: bas 1 and haut 100 give 10.
        const double milieu = std::sqrt(bas * haut);
        (indice(milieu) <= 1.0 ? bas : haut) = milieu;
    }
    return bas;
}

BilanDomaines bilanDomaines(const TDomaine& indices, double duree, const TPoint3DLvx& point,
                            const TLocal& local, const TContribSource* contributions) {
    BilanDomaines b;
    b.duree = duree;
    const TypeRefVLE ref = local.getRefVLE();
    // kValeurs[i] and kListes[i] are the value and source list of kDomainesStockes[i].
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i) {
        LigneDomaineBilan l;
        l.domaine = kDomainesStockes[i];
        l.indice = indices.*TDomaine::kValeurs[i];
        // Indices at or below kIndiceNonApplicable read as 0.
        if (l.indice <= kIndiceNonApplicable)
            l.indice = 0.0;
        // The location's own list comes first; when it names no source, the largest per-source
        // index decides.
        l.sources = sourcesDeListe(indices.*TDomaine::kListes[i]);
        if (l.sources.empty())
            l.sources = sourceDecisive(contributions, l.domaine);
        double alpha = 0.0;
        double alpha2013 = 0.0;
        // The angular subtenses come from the first source only when its number is within the
        // room's count; otherwise both stay 0.
        if (!l.sources.empty() && l.sources.front() <= local.getNbSource()) {
            const TSource& s = local.getListeSource(l.sources.front());
            alpha = s.Alpha(point);
            alpha2013 = s.AlphaICNIRP2013(point, duree);
        }
        if (photometrique(l.domaine)) {
            // Photometric lines report the computed value, with no limit and no permissible time.
            l.valeurEffective = l.indice;
            l.tempsAdmissible = kInfini;
        } else {
            l.limite = limiteDomaine(l.domaine, duree, ref, alpha, alpha2013);
            l.limiteApplicable = !std::isnan(l.limite);
            // Index 0.5 under a limit of 200 W/m² gives 100 W/m²; with no applicable limit the
            // value is 0 and the time +infinity.
            l.valeurEffective = l.limiteApplicable ? l.indice * l.limite : 0.0;
            l.tempsAdmissible = l.limiteApplicable ? tempsAdmissible(l.domaine, l.valeurEffective,
                                                                     ref, alpha, alpha2013)
                                                   : kInfini;
        }
        b.lignes.push_back(std::move(l));
    }
    b.indiceGlobal = indices.retourneValeurMax();
    if (b.indiceGlobal <= kIndiceNonApplicable)
        b.indiceGlobal = 0.0;
    b.domaineDecisif = indices.domainePreponderant();
    // When no stored line has the deciding domain, the list stays empty.
    for (const LigneDomaineBilan& l : b.lignes)
        if (l.domaine == b.domaineDecisif)
            b.sourcesDecisives = l.sources;
    if (b.domaineDecisif == NomDomaine::Dom_Vis) {
        // The worse of the two blue-light values decides.
        const LigneDomaineBilan& e = b.lignes[3];
        const LigneDomaineBilan& lum = b.lignes[4];
        b.sourcesDecisives = e.indice >= lum.indice ? e.sources : lum.sources;
    }
    return b;
}

namespace {

BilanDomaines bilanFixe(const TLocal& local, const TPosteWFixe& p) {
    return bilanDomaines(p.getIndiceGlobal(), p.getTemps(), p.getOrigine(), local,
                         &p.getContributionSource());
}

BilanDomaines bilanRoute(const TLocal& local, const TPosteWMobil& p) {
    // A route's indices add up its points' exposures: no single effective value stands for
    // them, only the indices and the deciding domain (the limits of the points are in their
    // own tables).
    BilanDomaines b = bilanDomaines(p.getIndiceGlobal(), p.dureeTotaleParcours(),
                                    p.indiceMaxPoints() > 0 ? p.coordPoint(1) : TPoint3DLvx(),
                                    local, &p.getContributionSource());
    // The limits and times bilanDomaines derived from the total duration are cleared, while the
    // indices, sources and deciding domain stay; the first point, or a default one when there is
    // none, only gave the angular subtenses.
    b.cumule = true;
    for (LigneDomaineBilan& l : b.lignes) {
        l.limiteApplicable = false;
        l.valeurEffective = 0.0;
        l.tempsAdmissible = kInfini;
    }
    return b;
}

} // namespace

LigneSynthese syntheseLieu(const TLocal& local, TypePoste type, std::int32_t numero) {
    LigneSynthese s;
    s.type = type;
    s.numero = numero;
    // One copy of the room's sources serves both recomputations below.
    const TabSource sources = local.getListeSource();
    switch (type) {
    case TypePoste::PFixe: {
        const TPosteWFixe& p = local.getListePosteFixe(numero);
        s.duree = p.getTemps();
        // Without a filter only sansFiltre is filled and filtre stays empty.
        if (p.getAUnFiltre()) {
            s.filtre = p.getFiltre()->getIntitule();
            s.avecFiltre = bilanFixe(local, p);
            // A copy with its filter removed is recomputed, so the room's workstation keeps its
            // filter and its results.
            TPosteWFixe nu(p);
            nu.supprimeFiltre();
            nu.calculePoste(true, sources);
            s.sansFiltre = bilanFixe(local, nu);
        } else {
            s.sansFiltre = bilanFixe(local, p);
        }
        break;
    }
    case TypePoste::PMobile: {
        const TPosteWMobil& p = local.getListePosteMobile(numero);
        s.duree = p.dureeTotaleParcours();
        if (p.getAUnFiltre()) {
            s.filtre = p.getFiltre()->getIntitule();
            s.avecFiltre = bilanRoute(local, p);
            TPosteWMobil nu(p);
            nu.supprimeFiltre();
            nu.calculePoste(true, sources);
            s.sansFiltre = bilanRoute(local, nu);
        } else {
            s.sansFiltre = bilanRoute(local, p);
        }
        break;
    }
    case TypePoste::grille: {
        // The worst cell, each cell looking in its own direction of maximum risk.
        const TQuadrillage& g = local.getListeGrille(numero);
        s.duree = g.getTemps();
        // The scan is row-major from cell (1, 1) and ties keep the first; an empty grid leaves
        // sansFiltre at its defaults.
        const TSvMaille* pire = nullptr;
        for (std::int32_t i = 1; i <= g.getNy(); ++i)
            for (std::int32_t j = 1; j <= g.getNx(); ++j) {
                const TSvMaille& m = g.getMaille(i, j);
                if (pire == nullptr ||
                    m.getIPlanMax().retourneValeurMax() > pire->getIPlanMax().retourneValeurMax())
                    pire = &m;
            }
        if (pire != nullptr)
            s.sansFiltre = bilanDomaines(pire->getIPlanMax(), g.getTemps(), pire->getCentre(),
                                         local, &g.getContributionSource());
        break;
    }
    }
    return s;
}

std::vector<LigneSynthese> syntheseLocal(const TLocal& local) {
    std::vector<LigneSynthese> r;
    // Locations are numbered from 1 within each kind.
    for (std::int32_t n = 1; n <= local.getNbPWFixe(); ++n)
        r.push_back(syntheseLieu(local, TypePoste::PFixe, n));
    for (std::int32_t n = 1; n <= local.getNbPWMobil(); ++n)
        r.push_back(syntheseLieu(local, TypePoste::PMobile, n));
    for (std::int32_t n = 1; n <= local.getNbGrille(); ++n)
        r.push_back(syntheseLieu(local, TypePoste::grille, n));
    return r;
}

std::vector<BilanDomaines> bilansPointsRoute(const TLocal& local, std::int32_t numero) {
    const TPosteWMobil& p = local.getListePosteMobile(numero);
    std::vector<BilanDomaines> r;
    // Each point is assessed with its own time and centre, and the route's shared contributions
    // serve as the fallback for sources.
    for (std::int32_t k = 1; k <= p.indiceMaxPoints(); ++k) {
        const TSvMaille& m = p.getMaille(k);
        r.push_back(bilanDomaines(m.getIPlan(), p.getTempsPoint(k), m.getCentre(), local,
                                  &p.getContributionSource()));
    }
    return r;
}

} // namespace lvx
