// The benchmarks' application context: the installation tree of the build, read once and
// installed for the rest of the program, as a program does at start-up.
#pragma once

#include "common/ParametresApplication.hpp"
#include "sources/TContexteApplication.hpp"

namespace lvx::bench {

inline void installerContexteBanc() {
    static const TContexteApplication contexte([] {
        definirRacineForcee(LVX_BENCH_ROOT);
        return repertoireRacine();
    }());
    static const TContexteApplication::Installation installation(contexte);
}

} // namespace lvx::bench
