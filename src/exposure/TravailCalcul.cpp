// The size of a room's computation and its bounds.
#include "exposure/TravailCalcul.hpp"

#include "common/Erreurs.hpp"
#include "common/TMessageLvx.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"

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

void exigeTravailAccepte(const TravailCalcul& travail, int threads, bool long_accepte) {
    const AvisTravail avis = avisTravail(travail);
    if (avis == AvisTravail::court || (avis == AvisTravail::long_ && long_accepte))
        return;
    // Error messages 14 (refused) and 15 (long, with the option that runs it anyway).
    const std::int32_t numero = avis == AvisTravail::refuse ? 14 : 15;
    std::string modele;
    try {
        modele = TMessageLvx::recupererMessage(numero, TypeMessage::Erreur);
    } catch (const ErreurLvx&) {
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

} // namespace lvx
