// Configuration factor of one source for one observer (rectangle, disc, triangle, ellipse) and
// the radiance ray test at 100 and 10 000 rays. Each benchmark also reports the heap
// allocations per evaluation, which must stay 0: the element and ray loops never allocate.
#include "sources/FormesSurface.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TCourbe.hpp"
#include "sources/TFacteurConfig.hpp"

#include "CompteurAllocations.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>

using lvx::bench::allocationsParAppel;

namespace lvx {
namespace {

constexpr double kPi = std::numbers::pi;

enum Forme { Rectangle, Disque, Triangle, Ellipse };

// A source of about 0.5 m, as a lamp or a furnace opening, with a tabulated curve so that the
// intensity interpolation is part of the cost.
struct Source {
    TCourbe courbe;
    ListeSurfaces surfaces;

    explicit Source(Forme forme) {
        courbe.setCDegGammaDeg(0, 360, 10, 0, 90, 5);
        Tab2Double t(37, std::vector<double>(19));
        for (int c = 0; c < 37; ++c)
            for (int g = 0; g < 19; ++g)
                t[static_cast<std::size_t>(c)][static_cast<std::size_t>(g)] =
                    1000 * std::cos(g * 5 * kPi / 180) * (1 + 0.1 * std::sin(c * 0.17));
        courbe.setTableauMesures(t);
        courbe.setFluxRef(1000);
        switch (forme) {
        case Rectangle:
            surfaces.ajouter(std::make_unique<TSurfRectangle>(
                0.1, 0.05, courbe, RcRectg{1, -0.25, -0.15, 0.25, 0.15}));
            break;
        case Disque:
            surfaces.ajouter(std::make_unique<TSurfCercle>(0.1, 0.05, courbe,
                                                           RcCercle{1, 0, 0, 0, 2 * kPi, 0.25}));
            break;
        case Triangle:
            surfaces.ajouter(std::make_unique<TSurfTriangle>(
                0.1, 0.05, courbe, RcTriangle{1, -0.25, 0.25, 0.05, -0.2, -0.15, 0.3}));
            break;
        case Ellipse:
            surfaces.ajouter(std::make_unique<TSurfEllipse>(
                0.1, 0.05, courbe, RcEllipse{1, 0, 0, 0, 2 * kPi, 0.3, 0.15, 0.4}));
            break;
        }
    }
};

// The factor within the acceptance cones of one source for one observer at h metres.
void BM_FacteurConfig(benchmark::State& state) {
    Source s(static_cast<Forme>(state.range(0)));
    const double h = static_cast<double>(state.range(1)) / 100;
    const RcObservateur obs{h, 0.05, 0.02, -0.9985};
    TAngleAdmission angles;
    angles.init(3600);
    TFacteurConfig fc;
    const double allocations = allocationsParAppel(
        [&] { fc.calculeFacteurConfigDansAngleAdmissParDomaine(s.surfaces, obs, angles); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            fc.calculeFacteurConfigDansAngleAdmissParDomaine(s.surfaces, obs, angles).Uvr);
    }
    const auto elements = static_cast<double>(
        s.surfaces[1]->calculeConfigParDomaine(obs, angles.getCosDemiAnglesAdmission()).nbElements);
    state.counters["elements"] = elements;
    // Element contributions per second and core (the tabulated curve is part of each).
    state.counters["elements/s"] =
        benchmark::Counter(elements, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["allocs/eval"] = allocations;
}
BENCHMARK(BM_FacteurConfig)
    ->ArgNames({"forme", "h_cm"})
    ->ArgsProduct({{Rectangle, Disque, Triangle, Ellipse}, {100, 30}});

// The share of the radiance cones a source fills (exact, the default method): the 11 mrad cone
// (t < 100 s) and the 110 mrad one, on each kind of shape, the eye aimed at the source's centre
// (the cone wholly inside it) or at a point of its edge (the cone's edge crosses its outline).
void BM_RayonsLuminance(benchmark::State& state) {
    Source s(static_cast<Forme>(state.range(1)));
    // The edge: 0.25 m beside the centre along x, on the outline of the disc, near that of the
    // others.
    const double x = state.range(2) == 0 ? 0.1 : 0.35, y = 0.05;
    const double n = std::sqrt(x * x + y * y + 1);
    const RcObservateur obs{1, x / n, y / n, -1 / n};
    TAngleAdmission angles;
    angles.init(static_cast<double>(state.range(0)));
    TFacteurConfig fc;
    const TPoint3DLvx centre = s.surfaces[1]->getCentre();
    const double allocations = allocationsParAppel([&] {
        angles.init(static_cast<double>(state.range(0)));
        fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, obs, angles, centre);
    });
    for (auto _ : state) {
        angles.init(static_cast<double>(state.range(0)));
        benchmark::DoNotOptimize(
            fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, obs, angles, centre).Vis_L);
    }
    const auto rayons = static_cast<double>(angles.cacheRayons().nbRayons());
    state.counters["rayons"] = rayons;
    state.counters["rayons/s"] =
        benchmark::Counter(rayons, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["allocs/eval"] = allocations;
}
BENCHMARK(BM_RayonsLuminance)
    ->ArgNames({"duree_s", "forme", "bord"})
    ->ArgsProduct({{50, 20000}, {Rectangle, Disque, Triangle, Ellipse}, {0, 1}});

} // namespace
} // namespace lvx
