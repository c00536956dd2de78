// Whole computations of a room (the rooms are in SalleAtelier.hpp): a 24 x 24 grid with 6
// sources on 1 and 2 threads (the speedup), the cost against the number of cells and of sources
// (the fitted exponents, which must stay near 1), and a workshop's filter selections against
// its computation (the ratio).
#include "common/ExecutionParallele.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TSvMaille.hpp"
#include "sources/TSource.hpp"

#include "CompteurAllocations.hpp"
#include "ContexteBanc.hpp"
#include "SalleAtelier.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace lvx {
namespace {

using namespace lvx::bench;
using lvx::bench::allocationsParAppel;

// One computation of a grid of 24 x 24 cells with 6 catalogue sources of mixed kinds and
// shapes, on range(0) threads; the fastest of three runs counts.
void BM_Grille(benchmark::State& state) {
    definirNombreThreads(static_cast<int>(state.range(0)));
    TLocal local;
    remplitSalle(local, 6, 24, 24);
    for (auto _ : state) {
        local.lanceCalcul();
        benchmark::DoNotOptimize(local.getListeGrille(1).getIGlobal(NomDomaine::Dom_Global));
    }
    state.counters["mailles/s"] = benchmark::Counter(24 * 24, benchmark::Counter::kIsRate);
    definirNombreThreads(0);
}
BENCHMARK(BM_Grille)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// The cost against the cells and against the sources, on one thread (processor time: the
// machine may be shared). So that every size asks the same work per cell and per source, the
// cells sample the same 20 x 20 cm square under the ring of sources (finer and finer), and the
// sources are one furnace repeated.
void salleReguliere(TLocal& local, int nb_sources, int cote) {
    bench::installerContexteBanc();
    local.initDimensionsLocal(10, 10, 3.5);
    for (int i = 0; i < nb_sources; ++i) {
        auto s = sourcePendue(i, nb_sources);
        const std::string racine = LVX_BENCH_ROOT;
        const char* code = i % 2 == 0 ? "00000001" : "00000016";
        s->initTypeSource(racine + "Source32/", racine + "Courbes/", std::string(code) + ".QZS",
                          std::string(code) + ".CG");
        local.ajouteSource(*s);
    }
    local.ajouteGrille(TQuadrillage({4.9, 4.9, 1.5}, 0.2, 0.2, cote, cote, 3600));
}

void BM_Mailles(benchmark::State& state) {
    definirNombreThreads(1);
    const int n = static_cast<int>(state.range(0));
    TLocal local;
    salleReguliere(local, 4, n);
    for (auto _ : state)
        local.lanceCalcul();
    definirNombreThreads(0);
    // The heap allocations of one cell's search once its surface is warmed up: the loops over
    // directions, sources and elements make none.
    const TabSource sources = local.getListeSource();
    TContribSource contribution(4);
    TSvMaille maille(TPoint3DLvx(5, 5, 1.5));
    maille.rechDirectionRisqueMax(true, contribution, sources, 3600);
    state.counters["allocs/recherche"] = allocationsParAppel(
        [&] { maille.rechDirectionRisqueMax(true, contribution, sources, 3600); });
}
BENCHMARK(BM_Mailles)
    ->ArgName("cote")
    ->Arg(3)
    ->Arg(6)
    ->Arg(9)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// n copies of the same furnace at the same place over the square: every source asks the same
// work and the search takes the same directions whatever n.
void BM_Sources(benchmark::State& state) {
    definirNombreThreads(1);
    bench::installerContexteBanc();
    const std::string racine = LVX_BENCH_ROOT;
    TLocal local;
    local.initDimensionsLocal(10, 10, 3.5);
    for (int i = 0; i < state.range(0); ++i) {
        TSource s;
        s.initTypeSource(racine + "Source32/", racine + "Courbes/", "00000016.QZS", "00000016.CG");
        s.initGenreSource(kGenreFours);
        s.positionne({5.3, 5.1, 2.8});
        s.initInclinaison(170, 5, 0);
        local.ajouteSource(s);
    }
    local.ajouteGrille(TQuadrillage({4.9, 4.9, 1.5}, 0.2, 0.2, 4, 4, 3600));
    for (auto _ : state)
        local.lanceCalcul();
    definirNombreThreads(0);
}
BENCHMARK(BM_Sources)
    ->ArgName("sources")
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The workshop of SalleAtelier.hpp: the computation alone (selection 0), then with its three
// filter selections (1), with only the fixed workstations' (2), the route's (3), the grid's (4);
// the ratio of the selections (1 less 0) to the computation (0) is reported.
void atelierCalculeEtChoisit(benchmark::State& state) {
    TLocal local;
    atelier(local);
    const std::string racine = LVX_BENCH_ROOT;
    for (auto _ : state) {
        local.lanceCalcul();
        const long q = state.range(0);
        if (q == 1 || q == 2)
            local.etablitListeFiltrePWFixe(racine, "TFILTRE_Ind.QZF", "");
        if (q == 1 || q == 3)
            local.etablitListeFiltrePWMobile(racine, "TFILTRE_Ind.QZF", "");
        if (q == 1 || q == 4)
            local.etablitListeFiltreGrille(racine, "TFILTRE_Col.QZF", "");
    }
}

// On the machine's threads, wall-clock time (the fastest of three runs).
void BM_Atelier(benchmark::State& state) {
    atelierCalculeEtChoisit(state);
}
BENCHMARK(BM_Atelier)
    ->ArgName("selection")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// On one thread, processor time: the same ratio, little disturbed by other programs.
void BM_AtelierUnThread(benchmark::State& state) {
    definirNombreThreads(1);
    atelierCalculeEtChoisit(state);
    definirNombreThreads(0);
}
BENCHMARK(BM_AtelierUnThread)
    ->ArgName("selection")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(2);

// Keeps the wall times of the runs, then prints what the figures above are for.
class Rapport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) {
                const double t = r.benchmark_name().find("real_time") != std::string::npos
                                     ? r.GetAdjustedRealTime()
                                     : r.GetAdjustedCPUTime();
                // The fastest of the repetitions: the one least disturbed by other work.
                const double s = t * benchmark::GetTimeUnitMultiplier(r.time_unit);
                const auto it = FTemps.find(r.benchmark_name());
                FTemps[r.benchmark_name()] = it == FTemps.end() ? s : std::min(it->second, s);
                const auto a = r.counters.find("allocs/recherche");
                if (a != r.counters.end())
                    FAllocations = std::max(FAllocations, static_cast<double>(a->second));
            }
    }
    void resume(std::ostream& o) const {
        const auto temps = [&](const std::string& nom) {
            const auto it = FTemps.find(nom);
            return it == FTemps.end() ? std::nan("") : it->second;
        };
        const double un = temps("BM_Grille/threads:1/iterations:1/repeats:3/real_time");
        const double deux = temps("BM_Grille/threads:2/iterations:1/repeats:3/real_time");
        o << "grid 24x24, 6 sources: " << un << " s on 1 thread, " << deux
          << " s on 2 threads, speedup " << un / deux << '\n';
        o << "exponent against the cells: "
          << exposant({9, 36, 81, 144}, {temps("BM_Mailles/cote:3/iterations:1"),
                                         temps("BM_Mailles/cote:6/iterations:1"),
                                         temps("BM_Mailles/cote:9/iterations:1"),
                                         temps("BM_Mailles/cote:12/iterations:1")})
          << '\n';
        o << "exponent against the sources: "
          << exposant({4, 8, 16, 32}, {temps("BM_Sources/sources:4/iterations:1"),
                                       temps("BM_Sources/sources:8/iterations:1"),
                                       temps("BM_Sources/sources:16/iterations:1"),
                                       temps("BM_Sources/sources:32/iterations:1")})
          << '\n';
        o << "heap allocations per cell search (largest over the sizes): " << FAllocations << '\n';
        const double calcul = temps("BM_Atelier/selection:0/iterations:1/repeats:3/real_time");
        const double total = temps("BM_Atelier/selection:1/iterations:1/repeats:3/real_time");
        o << "workshop: computation " << calcul << " s, filter selections " << total - calcul
          << " s, selections / computation " << (total - calcul) / calcul << '\n';
        const double calcul1 = temps("BM_AtelierUnThread/selection:0/iterations:1/repeats:2");
        const double total1 = temps("BM_AtelierUnThread/selection:1/iterations:1/repeats:2");
        o << "workshop on 1 thread (processor time): computation " << calcul1
          << " s, filter selections " << total1 - calcul1 << " s, selections / computation "
          << (total1 - calcul1) / calcul1 << '\n';
    }

private:
    // The slope of log(t) against log(n), least squares.
    static double exposant(const std::vector<double>& n, const std::vector<double>& t) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        const double k = static_cast<double>(n.size());
        for (std::size_t i = 0; i < n.size(); ++i) {
            const double x = std::log(n[i]);
            const double y = std::log(t[i]);
            sx += x, sy += y, sxx += x * x, sxy += x * y;
        }
        return (k * sxy - sx * sy) / (k * sxx - sx * sx);
    }
    std::map<std::string, double> FTemps;
    double FAllocations = 0;
};

} // namespace
} // namespace lvx

namespace {

// The machine's load over the last minute: a speedup measured while other programs run says
// little about the computation.
void afficheCharge(const char* moment) {
    double charge[1] = {0};
    if (getloadavg(charge, 1) == 1)
        std::cout << "load average (1 min) " << moment << ": " << charge[0] << '\n';
}

} // namespace

int main(int argc, char** argv) {
    lvx::masquerExceptionsFlottantes();
    benchmark::Initialize(&argc, argv);
    afficheCharge("before");
    lvx::Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    afficheCharge("after");
    rapport.resume(std::cout);
    benchmark::Shutdown();
    return 0;
}
