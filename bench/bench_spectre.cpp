// Cost of weighting a full 841-sample spectrum into the effective values of every domain, as the
// filter selection does for each candidate filter.
#include "hazard/TSpectre.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace lvx;

// A smooth spectrum over the whole grid, every range covered.
RcRayonnement spectreLisse() {
    RcRayonnement r;
    r.Nval = 841;
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        const double l = r.S_Spect_Ecl.Lambda[k];
        r.S_Spect_Ecl.Valeur[k] = 1e-3 * std::exp(-std::pow((l - 900.0) / 600.0, 2));
        r.S_Spect_Lum.Valeur[k] = 10.0 * r.S_Spect_Ecl.Valeur[k];
    }
    return r;
}

std::unique_ptr<TSpectre> spectreDeBanc() {
    const TabEff tables = chargeTabEff(std::string(LVX_BENCH_ROOT) + kFichierTableSBRRV);
    return std::make_unique<TSpectre>(spectreLisse(), tables);
}

void BM_CalculeValeursEfficaces(benchmark::State& state) {
    auto s = spectreDeBanc();
    s->initRefVLE(state.range(0) == 0 ? TypeRefVLE::Reglement : TypeRefVLE::ICNIRP2013);
    for (auto _ : state) {
        s->calculeValeursEfficaces();
        benchmark::DoNotOptimize(s->getEclairement().FUvr);
    }
}
BENCHMARK(BM_CalculeValeursEfficaces)->Arg(0)->Arg(1)->ArgName("icnirp2013");

// One candidate eye-protection filter: copy its transmission, then recompute.
void BM_AjouteFiltreProtectOeil(benchmark::State& state) {
    auto s = spectreDeBanc();
    RcRepart_spect filtre;
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        filtre.Valeur[k] = k < 400 ? 1e-4 : 0.3;
    for (auto _ : state) {
        s->ajouteFiltreProtectOeil(filtre);
        benchmark::DoNotOptimize(s->getLuminance().FVisIra);
    }
}
BENCHMARK(BM_AjouteFiltreProtectOeil);

} // namespace
