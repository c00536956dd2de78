// The size of a room's computation, before it starts: how many points are searched through how
// many sources, a rough estimate of its duration, and the bounds beyond which it is long (asked
// about, or refused by the command line unless told) or refused outright.
#pragma once

#include <cstdint>

namespace lvx {

class TLocal;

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

// For the programs that cannot ask (the command line): throws ErreurLvx with the catalogue's text
// when the computation is refused, or long and not accepted beforehand.
void exigeTravailAccepte(const TravailCalcul& travail, int threads, bool long_accepte);

} // namespace lvx
