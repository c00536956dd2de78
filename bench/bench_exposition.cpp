// One mesh-cell search of the direction of maximum risk with 1, 10 and 50 catalogue sources
// around the point. Reports the cost per (cell x source x direction) evaluation and the heap
// allocations of one evaluation of the source list on a prepared surface, which must stay 0.
#include "common/ParametresApplication.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TDirectionRisqueMax.hpp"
#include "exposure/TSvMaille.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include "CompteurAllocations.hpp"
#include "ContexteBanc.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>
#include <vector>

using lvx::bench::allocationsParAppel;

namespace lvx {
namespace {

constexpr double kDuree = 28800;
const TPoint3DLvx kPoint(5, 5, 1.6);

// n catalogue sources (all 22 codes in turn) spread over a sphere of 1.5 to 3 m around the
// point, each facing it.
std::vector<std::unique_ptr<TSource>> sourcesAutour(int n) {
    bench::installerContexteBanc();
    const std::string racine = LVX_BENCH_ROOT;
    std::vector<std::unique_ptr<TSource>> sources;
    for (int i = 0; i < n; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "%08d", 1 + i % 22);
        // Golden-angle spiral: directions spread evenly over the sphere.
        const double z = 1 - 2 * (i + 0.5) / n;
        const double r = std::sqrt(1 - z * z);
        const double phi = i * std::numbers::pi * (3 - std::sqrt(5.0));
        const double d = 1.5 + 1.5 * (i % 4) / 3.0;
        const TVecteur u(r * std::cos(phi), r * std::sin(phi), z);
        const TVecteur normale(-u.getX(), -u.getY(), -u.getZ());
        double rx = 0, ry = 0, rz = 0;
        normale.retourneAnglesRotation(rx, ry, rz);
        auto s = std::make_unique<TSource>(lvx::contexteInstalle());
        s->initGenreSource(kGenreFours);
        s->initTypeSource(contexteInstalle(), racine + "Source32/", racine + "Courbes/",
                          std::string(code) + ".QZS", std::string(code) + ".CG");
        s->positionne({kPoint.getX() + d * u.getX(), kPoint.getY() + d * u.getY(),
                       kPoint.getZ() + d * u.getZ()});
        s->initInclinaison(rx, ry, rz);
        s->initRefVLE(TypeRefVLE::Reglement);
        sources.push_back(std::move(s));
    }
    return sources;
}

void BM_RechercheMaille(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto sources = sourcesAutour(n);
    TabSource liste{nullptr};
    for (auto& s : sources)
        liste.push_back(s.get());

    // Directions evaluated by one search (at most 26 plus 20 per refined domain: candidates
    // shared by the refinements and lattice directions that see no source are not evaluated
    // again), and the radiance evaluations of the cell (one per source).
    TContribSource c(n);
    TDirectionRisqueMax d;
    d.rechercheDirectionRisqueMax(true, c, liste, kPoint, kDuree);
    const double directions = d.getNbEvaluations();

    TSvMaille maille(kPoint);
    maille.rechDirectionRisqueMax(true, c, liste, kDuree);
    // One evaluation of the list on the cell's surface, once warmed up.
    TSurfaceReceptrice surface(kPoint, TVecteur(0, 0, 1));
    const TVecteur axe(0.3, -0.2, 0.9);
    surface.initConfigEclEtLuminance(true, false, axe, liste, kDuree);
    surface.evalueRisque(liste, kDuree);
    const double allocEvaluation = allocationsParAppel([&] {
        surface.initConfigEclEtLuminance(true, false, axe, liste, kDuree);
        surface.evalueRisque(liste, kDuree);
    });
    const double allocRecherche =
        allocationsParAppel([&] { maille.rechDirectionRisqueMax(true, c, liste, kDuree); });

    for (auto _ : state) {
        maille.rechDirectionRisqueMax(true, c, liste, kDuree);
        benchmark::DoNotOptimize(maille.getIndiceGlobalMax());
    }
    state.counters["directions"] = directions;
    state.counters["evaluations"] =
        benchmark::Counter(directions * n, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
    state.counters["allocs_par_evaluation"] = allocEvaluation;
    state.counters["allocs_par_recherche"] = allocRecherche;
}
BENCHMARK(BM_RechercheMaille)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lvx
