// The size of a room's computation, before it starts: how many points are searched through how
// many sources, a rough estimate of its duration, and the bounds beyond which it is long (asked
// about, or refused by the command line unless told) or refused outright.
#pragma once

#include "common/Erreurs.hpp"
#include "geometry/TPoint3DLvx.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lvx {

class TTextesApplication;

class TLocal;
class TSource;

struct TravailCalcul {
    std::int64_t points = 0;  // grid cells, route points and fixed workstations
    std::int32_t sources = 0; // every point is searched through every source
    // Point-source searches: what the duration grows with.
    std::int64_t evaluations() const;
    // Rough duration on `threads` threads, in whole minutes (at least 1).
    std::int64_t minutesEstimees(int threads) const;
};

// The bounds, in point-source searches. Beyond `long_` a computation lasts more than a few
// minutes on a common machine; beyond `refus` it would last for hours.
struct BornesTravail {
    std::int64_t long_ = 200'000;
    std::int64_t refus = 5'000'000;
};
const BornesTravail& bornesTravail();
// Tests shrink the bounds so that a small room crosses them; returns the previous ones.
BornesTravail definirBornesTravail(const BornesTravail& bornes);

enum class AvisTravail { court, long_, refuse };

TravailCalcul travailDuLocal(const TLocal& local);
AvisTravail avisTravail(const TravailCalcul& travail);

// The bound a computation of that verdict crossed (point-source searches), for the texts.
std::int64_t borneFranchie(AvisTravail avis);

// For the programs that cannot ask (the command line): throws ErreurLvx with the text of the
// error catalogue of `textes` (in English when null) when the computation is refused, or long
// and not accepted beforehand.
void exigeTravailAccepte(const TravailCalcul& travail, int threads, bool long_accepte,
                         const TTextesApplication* textes);

// --- Points on a source ----------------------------------------------------------------------
// A point closer than this to a source's emitting surface is not computed: the configuration
// factor's element sums count a source as unseen from within this distance of its plane (the
// elements, 2 h tan(0.025) across, vanish with h), so that a workstation inside or on a source
// would receive nothing from it without a word. Beyond it the elements keep their angular size
// and the sums hold.
inline constexpr double kDistanceSourceMinMetres = 0.01;

// The distance (m) from a point of the room to the emitting surface of a placed source, taken to
// the rectangle that holds every shape of its type (a point for a point source).
double distanceASource(const TSource& source, const TPoint3DLvx& point);

// Throws ErreurLvx when `point` stands closer than
// kDistanceSourceMinMetres to a source of the list (entry 0 unused): the text names the point by
// what `nom_point` answers (say "fixed workstation 2", composed only for a point refused), the
// source by its number and reference, and the distance.
void exigeHorsSource(const std::vector<const TSource*>& sources, const TPoint3DLvx& point,
                     const std::function<Libelle()>& nom_point);

// The same for every fixed workstation, route point and grid cell of the room, before its
// computation starts.
void exigePointsHorsSources(const TLocal& local);
// The message exigePointsHorsSources would raise, or nothing when no point stands on a source.
std::optional<Libelle> pointSurSource(const TLocal& local);

} // namespace lvx
