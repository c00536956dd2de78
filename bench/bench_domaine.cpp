// Cost of the per-source risk step of every evaluated direction: risk indices from effective
// values, then the combination into the total and into the worst-source accumulator.
#include "hazard/TDomaine.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace lvx;

void BM_CalculRisqueEtCombinaison(benchmark::State& state) {
    TDomaine eclairement;
    eclairement.SetDomaine(1e-3, 1e-3, 2.0, 0.5, 0, 0, 0, 300, 900, 500, 0);
    RcDomaine luminance;
    luminance.Vis_L = 80;
    luminance.VisIra = 5e4;
    luminance.Ira = 1e4;
    TDomaine indices;
    TDomaine total;
    TDomaine pire;
    indices.setNumSource(3);
    // A worse source already recorded: the common case, where no tie list grows.
    pire.SetDomaine(1e30, 1e30, 1e30, 1e30, 1e30, 1e30, 1e30, 1e30, 1e30, 1e30, 1e30);
    TypeRefVLE ref = state.range(0) == 0 ? TypeRefVLE::Reglement : TypeRefVLE::ICNIRP2013;
    double t = 28800;
    for (auto _ : state) {
        indices.calculRisque(t, 0.01, 0.011, eclairement, luminance, ref);
        total.sommeEclouMaxiLum(indices);
        pire.maxiEntreLuimemeEt(indices);
        benchmark::DoNotOptimize(total.FVisIra);
        t = t == 28800 ? 28799 : 28800; // two durations, so nothing is hoisted
    }
}
BENCHMARK(BM_CalculRisqueEtCombinaison)->Arg(0)->Arg(1)->ArgName("icnirp2013");

} // namespace
