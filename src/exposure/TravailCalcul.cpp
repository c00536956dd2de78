// The size of a room's computation and its bounds.
#include "exposure/TravailCalcul.hpp"

#include "common/Erreurs.hpp"
#include "common/FormatTexte.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "sources/TSource.hpp"
#include "sources/TTypeDeSource.hpp"

#include <algorithm>
#include <cmath>

namespace lvx {

namespace {

// Seconds one point-source search takes on one thread of an optimised build: a rough figure of
// the example workshop (furnace openings, lamps, luminaires), enough to tell minutes from hours.
constexpr double kSecondesParEvaluation = 2e-3;

BornesTravail& bornes() {
    static BornesTravail b;
    return b;
}

} // namespace

std::int64_t TravailCalcul::evaluations() const {
    return points * std::max<std::int64_t>(sources, 1);
}

std::int64_t TravailCalcul::minutesEstimees(int threads) const {
    const double secondes =
        static_cast<double>(evaluations()) * kSecondesParEvaluation / std::max(threads, 1);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(secondes / 60)));
}

const BornesTravail& bornesTravail() {
    return bornes();
}

BornesTravail definirBornesTravail(const BornesTravail& nouvelles) {
    const BornesTravail anciennes = bornes();
    bornes() = nouvelles;
    return anciennes;
}

TravailCalcul travailDuLocal(const TLocal& local) {
    TravailCalcul t;
    t.sources = local.getNbSource();
    t.points = local.getNbPWFixe();
    for (std::int32_t n = 1; n <= local.getNbGrille(); ++n) {
        const TQuadrillage& g = local.getListeGrille(n);
        t.points += static_cast<std::int64_t>(g.getNx()) * g.getNy();
    }
    for (std::int32_t n = 1; n <= local.getNbPWMobil(); ++n)
        t.points += local.getListePosteMobile(n).indiceMaxPoints();
    return t;
}

AvisTravail avisTravail(const TravailCalcul& travail) {
    const std::int64_t e = travail.evaluations();
    if (e > bornes().refus)
        return AvisTravail::refuse;
    if (e > bornes().long_)
        return AvisTravail::long_;
    return AvisTravail::court;
}

std::int64_t borneFranchie(AvisTravail avis) {
    return avis == AvisTravail::refuse ? bornes().refus : bornes().long_;
}

void exigeTravailAccepte(const TravailCalcul& travail, int threads, bool long_accepte,
                         const TTextesApplication* textes) {
    const AvisTravail avis = avisTravail(travail);
    if (avis == AvisTravail::court || (avis == AvisTravail::long_ && long_accepte))
        return;
    // Error messages 14 (refused) and 15 (long, with the option that runs it anyway).
    const std::int32_t numero = avis == AvisTravail::refuse ? 14 : 15;
    std::string modele;
    if (textes != nullptr) {
        try {
            modele = textes->message(numero, TypeMessage::Erreur);
        } catch (const ErreurLvx&) {
        }
    }
    if (modele.empty())
        modele = avis == AvisTravail::refuse
                     ? "%1 points searched through %2 sources (%3 searches, about %4 min): a "
                       "computation of more than %5 searches is refused; reduce the grids, the "
                       "routes or the sources"
                     : "%1 points searched through %2 sources (%3 searches, about %4 min): a "
                       "computation of more than %5 searches is long; add --long to run it anyway";
    throw ErreurLvx(
        composerMessage(modele, {std::to_string(travail.points), std::to_string(travail.sources),
                                 std::to_string(travail.evaluations()),
                                 std::to_string(travail.minutesEstimees(threads)),
                                 std::to_string(borneFranchie(avis))}));
}

double distanceASource(const TSource& source, const TPoint3DLvx& point) {
    // In the source's axes the point stands at (0, 0, h) above its foot on the source plane, and
    // the source's centre at (xc, yc) from that foot: the foot lies at (-xc, -yc) from the centre,
    // in the frame of the bounding rectangle.
    const TObservateurDansSource o = source.observateurDansRepereSource(point);
    const double h = o.origineVisee.getZ();
    const double fx = -o.centreSource.getX();
    const double fy = -o.centreSource.getY();
    RcRectg r = source.getTypeSource().getRectangleEnglobantSource();
    if (!(r.Xr0 <= r.Xr1 && r.Yr0 <= r.Yr1))
        r = RcRectg{1, 0, 0, 0, 0}; // a type without shapes: its centre
    const auto ecart = [](double v, double a, double b) { return std::max({a - v, 0.0, v - b}); };
    const double dx = ecart(fx, r.Xr0, r.Xr1);
    const double dy = ecart(fy, r.Yr0, r.Yr1);
    return std::sqrt(dx * dx + dy * dy + h * h);
}

namespace {

// The first source (its number, 0 when none) whose emitting surface lies closer than the bound.
std::size_t sourceProche(const std::vector<const TSource*>& sources, const TPoint3DLvx& point,
                         double& distance) {
    for (std::size_t i = 1; i < sources.size(); ++i) {
        distance = distanceASource(*sources[i], point);
        if (distance < kDistanceSourceMinMetres)
            return i;
    }
    return 0;
}

[[noreturn]] void refusePointSurSource(const std::vector<const TSource*>& sources, std::size_t i,
                                       double distance, Libelle nom_point) {
    throw ErreurLvx(Libelle::compose(
        "Too close to a source: %1 stands %2 m from the emitting surface of source %3 (%4), "
        "closer than %5 m, where the source's contribution cannot be computed; move the point or "
        "the source",
        {std::move(nom_point), Libelle::texteValeur(formatReelCourt(distance, 3)),
         Libelle::texteValeur(std::to_string(i)),
         Libelle::texteValeur(sources[i]->getReferenceSource()),
         Libelle::texteValeur(formatReelCourt(kDistanceSourceMinMetres))}));
}

} // namespace

void exigeHorsSource(const std::vector<const TSource*>& sources, const TPoint3DLvx& point,
                     const std::function<Libelle()>& nom_point) {
    double d = 0;
    if (const std::size_t i = sourceProche(sources, point, d); i != 0)
        refusePointSurSource(sources, i, d, nom_point());
}

void exigePointsHorsSources(const TLocal& local) {
    const std::vector<const TSource*> sources = local.getListeSource();
    if (sources.size() < 2)
        return;
    for (std::int32_t n = 1; n <= local.getNbPWFixe(); ++n)
        exigeHorsSource(sources, local.getListePosteFixe(n).getOrigine(), [n] {
            return Libelle::compose("fixed workstation %1",
                                    {Libelle::texteValeur(std::to_string(n))});
        });
    for (std::int32_t n = 1; n <= local.getNbPWMobil(); ++n) {
        const TPosteWMobil& route = local.getListePosteMobile(n);
        for (std::int32_t k = 1; k <= route.indiceMaxPoints(); ++k)
            exigeHorsSource(sources, route.coordPoint(k), [k, n] {
                return Libelle::compose("point %1 of mobile workstation %2",
                                        {Libelle::texteValeur(std::to_string(k)),
                                         Libelle::texteValeur(std::to_string(n))});
            });
    }
    for (std::int32_t n = 1; n <= local.getNbGrille(); ++n) {
        const TQuadrillage& g = local.getListeGrille(n);
        for (std::int32_t i = 1; i <= g.getNy(); ++i)
            for (std::int32_t j = 1; j <= g.getNx(); ++j)
                exigeHorsSource(sources, g.getTbMaille(i, j), [i, j, n] {
                    return Libelle::compose("cell %1, %2 of grid %3",
                                            {Libelle::texteValeur(std::to_string(i)),
                                             Libelle::texteValeur(std::to_string(j)),
                                             Libelle::texteValeur(std::to_string(n))});
                });
    }
}

std::optional<Libelle> pointSurSource(const TLocal& local) {
    try {
        exigePointsHorsSources(local);
    } catch (const ErreurLvx& e) {
        return e.libelleComplet();
    }
    return std::nullopt;
}

} // namespace lvx
