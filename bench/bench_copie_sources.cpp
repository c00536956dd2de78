// What a memory copy of a placed source costs (time, heap allocations, bytes kept): the work a
// computation no longer does since its jobs read the room's sources. Each job used to borrow a
// copy of every source (one set per thread and per pass over the cells, the route points or a
// fixed workstation); now a grid makes none, and a workstation makes one set only when its worker
// wears an eye protection.
#include "common/ParametresApplication.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include "CompteurAllocations.hpp"
#include "ContexteBanc.hpp"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using lvx::bench::allocationsParAppel;

namespace lvx {
namespace {

std::unique_ptr<TSource> sourceCatalogue(int code) {
    bench::installerContexteBanc();
    const std::string racine = LVX_BENCH_ROOT;
    char nom[16];
    std::snprintf(nom, sizeof nom, "%08d", code);
    auto s = std::make_unique<TSource>(lvx::contexteInstalle());
    s->initGenreSource(kGenreFours);
    s->initTypeSource(contexteInstalle(), racine + "Source32/", racine + "Courbes/",
                      std::string(nom) + ".QZS", std::string(nom) + ".CG");
    return s;
}

// Copies of catalogue source range(0): the time of one, its allocations and the heap it keeps.
void BM_CopieSource(benchmark::State& state) {
    const std::unique_ptr<TSource> original = sourceCatalogue(static_cast<int>(state.range(0)));
    const double allocations = allocationsParAppel([&] { TSource copie(*original); });
    for (auto _ : state) {
        TSource copie(*original);
        benchmark::DoNotOptimize(copie.getNumSource());
    }
    // The heap held by 16 copies kept alive at once.
    constexpr int n = 16;
    const std::size_t avant = mallinfo2().uordblks;
    std::vector<std::unique_ptr<TSource>> gardees;
    for (int i = 0; i < n; ++i)
        gardees.push_back(std::make_unique<TSource>(*original));
    const auto octets = static_cast<double>(mallinfo2().uordblks - avant) / n;
    state.counters["allocs/copy"] = allocations;
    state.counters["bytes/copy"] = octets;
}
BENCHMARK(BM_CopieSource)->ArgName("code")->Arg(1)->Arg(6)->Arg(13)->Arg(16);

} // namespace
} // namespace lvx
