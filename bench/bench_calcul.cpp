// Whole computations of a room (the rooms are in SalleAtelier.hpp): a 24 x 24 grid with 6
// sources on 1 and 2 threads (the speedup), the cost against the number of cells and of sources
// (the fitted exponents, which must stay near 1), and a workshop's filter selections against
// its computation (the ratio).
#include "common/ExecutionParallele.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TSvMaille.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include "CompteurAllocations.hpp"
#include "ContexteBanc.hpp"
#include "SalleAtelier.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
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
// sources are one furnace repeated (salleFours).
void salleReguliere(TLocal& local, int nb_sources, int cote) {
    bench::installerContexteBanc();
    local.initDimensionsLocal(10, 10, 3.5);
    for (int i = 0; i < nb_sources; ++i) {
        auto s = sourcePendue(i, nb_sources);
        const std::string racine = LVX_BENCH_ROOT;
        const char* code = i % 2 == 0 ? "00000001" : "00000016";
        s->initTypeSource(contexteInstalle(), racine + "Source32/", racine + "Courbes/",
                          std::string(code) + ".QZS", std::string(code) + ".CG");
        local.ajouteSource(*s);
    }
    local.ajouteGrille(TQuadrillage({4.9, 4.9, 1.5}, 0.2, 0.2, cote, cote, 3600));
}

// n copies of the same furnace at the same place over the square: every source asks the same
// work and the search takes the same directions whatever n.
void salleFours(TLocal& local, int nb_sources) {
    bench::installerContexteBanc();
    const std::string racine = LVX_BENCH_ROOT;
    local.initDimensionsLocal(10, 10, 3.5);
    for (int i = 0; i < nb_sources; ++i) {
        TSource s(lvx::contexteInstalle());
        s.initTypeSource(contexteInstalle(), racine + "Source32/", racine + "Courbes/",
                         "00000016.QZS", "00000016.CG");
        s.initGenreSource(kGenreFours);
        s.positionne({5.3, 5.1, 2.8});
        s.initInclinaison(170, 5, 0);
        local.ajouteSource(s);
    }
    local.ajouteGrille(TQuadrillage({4.9, 4.9, 1.5}, 0.2, 0.2, 4, 4, 3600));
}

// The processor time of the calling thread, which runs the whole computation on one thread.
double tempsProcesseur() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The processor time f takes on a thread of its own, started for it: the geometry a thread
// keeps from the points it computed (the sums of the shapes seen from each point) starts empty,
// so that a room computed again and again is timed as when it is computed the first time.
template <typename F> double tempsDansUnFil(F&& f) {
    double duree = 0;
    std::thread fil([&] {
        const double debut = tempsProcesseur();
        f();
        duree = tempsProcesseur() - debut;
    });
    fil.join();
    return duree;
}

// The sides of the grids (16 to 256 cells, 4 sources) and the numbers of furnaces (over 16
// cells) of the growth measurements.
constexpr std::array<int, 4> kCotes = {4, 8, 12, 16};
constexpr std::array<int, 4> kNombresSources = {4, 8, 16, 32};
constexpr int kTours = 8;

// Every room of the growth measurements computed in turn, kTours rounds: the fastest sample of
// each room counts (processor time per computation, one thread), so that a disturbance of the
// machine falls on one sample of a size rather than on every sample of one size. A sample of a
// smaller room computes it again and again as long as the largest room of its series takes (16
// times the 16-cell grid, once the 256-cell one), so that every sample is as exposed to a
// lasting load as any other. The counters "mailles:N" and "sources:N" give those times (s).
void BM_Croissance(benchmark::State& state) {
    definirNombreThreads(1);
    std::vector<std::unique_ptr<TLocal>> salles;
    std::vector<std::string> noms;
    std::vector<int> repetitions;
    const int maillesMax = kCotes.back() * kCotes.back();
    for (const int cote : kCotes) {
        salles.push_back(std::make_unique<TLocal>());
        salleReguliere(*salles.back(), 4, cote);
        noms.push_back("mailles:" + std::to_string(cote * cote));
        repetitions.push_back(std::max(1, (maillesMax + cote * cote / 2) / (cote * cote)));
    }
    for (const int n : kNombresSources) {
        salles.push_back(std::make_unique<TLocal>());
        salleFours(*salles.back(), n);
        noms.push_back("sources:" + std::to_string(n));
        repetitions.push_back(kNombresSources.back() / n);
    }
    std::vector<double> meilleurs(salles.size(), std::numeric_limits<double>::infinity());
    for (auto _ : state)
        for (int tour = 0; tour < kTours; ++tour)
            for (std::size_t k = 0; k < salles.size(); ++k) {
                double duree = 0;
                for (int r = 0; r < repetitions[k]; ++r)
                    duree += tempsDansUnFil([&] { salles[k]->lanceCalcul(); });
                meilleurs[k] = std::min(meilleurs[k], duree / repetitions[k]);
            }
    definirNombreThreads(0);
    for (std::size_t k = 0; k < salles.size(); ++k)
        state.counters[noms[k]] = meilleurs[k];
    // The heap allocations of one cell's search once its surface is warmed up: the loops over
    // directions, sources and elements make none.
    const TabSource sources = salles.front()->getListeSource();
    TContribSource contribution(4);
    TSvMaille maille(TPoint3DLvx(5, 5, 1.5));
    maille.rechDirectionRisqueMax(true, contribution, sources, 3600);
    state.counters["allocs/recherche"] = allocationsParAppel(
        [&] { maille.rechDirectionRisqueMax(true, contribution, sources, 3600); });
}
BENCHMARK(BM_Croissance)->Unit(benchmark::kSecond)->Iterations(1);

// The whole grid job per cell and per source: a 40 x 40 grid under 4 sources of mixed kinds,
// one thread, processor time, the fastest of three computations ("ms/maille.source"). Beside
// it, the unit of an irradiance-only room calculator: one irradiance-only evaluation of each
// cell of the same grid (its centre, the grid's upward normal) with each source, the mean per
// cell and source ("ms/eclairement"), and the ratio of the two ("rapport"). The former unit, one
// point of its own evaluated again and again (5, 5, 1.5), is kept as "ms/eclairement_point" and
// "rapport_point".
void BM_MailleSource(benchmark::State& state) {
    definirNombreThreads(1);
    TLocal local;
    remplitSalle(local, 4, 40, 40);
    double meilleur = std::numeric_limits<double>::infinity();
    for (auto _ : state)
        for (int tour = 0; tour < 3; ++tour)
            meilleur = std::min(meilleur, tempsDansUnFil([&] { local.lanceCalcul(); }));
    definirNombreThreads(0);
    const double nbSources = 4.0;
    const double parMailleSource = meilleur / (40.0 * 40.0 * nbSources);
    const TabSource sources = local.getListeSource();
    const TQuadrillage& grille = local.getListeGrille(1);
    const TVecteur normale(0, 0, 1);
    TSurfaceReceptrice surface(grille.getMaille(1, 1).getCentre(), normale);
    // Each cell once with every source: the geometry of a point is worked out anew at each
    // cell, as a room calculator does once per point and source.
    double meilleurGrille = std::numeric_limits<double>::infinity();
    for (int tour = 0; tour < 3; ++tour)
        meilleurGrille =
            std::min(meilleurGrille, tempsDansUnFil([&] {
                         for (std::int32_t i = 1; i <= grille.getNy(); ++i)
                             for (std::int32_t j = 1; j <= grille.getNx(); ++j) {
                                 surface.initCentre(grille.getMaille(i, j).getCentre());
                                 surface.initConfigEclEtLuminance(true, false, normale, sources,
                                                                  kHuitHeures);
                                 surface.evalueRisque(sources, kHuitHeures);
                                 benchmark::DoNotOptimize(surface.getIndice());
                             }
                     }));
    const double eclairement =
        meilleurGrille / (static_cast<double>(grille.getNx() * grille.getNy()) * nbSources);
    constexpr int kRepetitions = 2000;
    double meilleurPoint = std::numeric_limits<double>::infinity();
    for (int tour = 0; tour < 3; ++tour)
        meilleurPoint =
            std::min(meilleurPoint, tempsDansUnFil([&] {
                                        for (int r = 0; r < kRepetitions; ++r) {
                                            // A point of its own each time: the elements kept for
                                            // the directions of one point must not make this a
                                            // dot product.
                                            surface.initCentre(TPoint3DLvx(5, 5, 1.5 + 1e-9 * r));
                                            surface.initConfigEclEtLuminance(
                                                true, false, TVecteur(0, 0.3, 1), sources, 3600);
                                            surface.evalueRisque(sources, 3600);
                                        }
                                    }) / kRepetitions);
    const double eclairementPoint = meilleurPoint / nbSources;
    state.counters["ms/maille.source"] = 1e3 * parMailleSource;
    state.counters["ms/eclairement"] = 1e3 * eclairement;
    state.counters["rapport"] = parMailleSource / eclairement;
    state.counters["ms/eclairement_point"] = 1e3 * eclairementPoint;
    state.counters["rapport_point"] = parMailleSource / eclairementPoint;
}
BENCHMARK(BM_MailleSource)->Unit(benchmark::kSecond)->Iterations(1);

// The workshop of SalleAtelier.hpp: the computation alone (selection 0), then with its three
// filter selections (1), with only the fixed workstations' (2), the route's (3), the grid's (4);
// the ratio of the selections (1 less 0) to the computation (0) is reported, with the geometry
// the computation keeps for the selections (MB) and what is left of it after them.
void atelierCalculeEtChoisit(benchmark::State& state) {
    TLocal local;
    atelier(local);
    const TContexteApplication francais(LVX_BENCH_ROOT, 0);
    double apresCalcul = 0;
    for (auto _ : state) {
        local.lanceCalcul();
        apresCalcul = static_cast<double>(local.octetsMemoGeometrie());
        const long q = state.range(0);
        if (q == 1 || q == 2)
            local.etablitListeFiltrePWFixe(francais);
        if (q == 1 || q == 3)
            local.etablitListeFiltrePWMobile(francais);
        if (q == 1 || q == 4)
            local.etablitListeFiltreGrille(francais);
    }
    state.counters["memo_calcul_Mo"] = apresCalcul / 1e6;
    state.counters["memo_apres_Mo"] = static_cast<double>(local.octetsMemoGeometrie()) / 1e6;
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
                if (r.benchmark_name().find("BM_Croissance") == 0)
                    for (const auto& [nom, c] : r.counters)
                        FCompteurs[nom] = static_cast<double>(c);
                if (r.benchmark_name().find("BM_Atelier/selection:1") == 0) {
                    FMemoCalcul = static_cast<double>(r.counters.at("memo_calcul_Mo"));
                    FMemoApres = static_cast<double>(r.counters.at("memo_apres_Mo"));
                }
            }
    }
    void resume(std::ostream& o) const {
        const auto temps = [&](const std::string& nom) {
            const auto it = FTemps.find(nom);
            return it == FTemps.end() ? std::nan("") : it->second;
        };
        const auto compteur = [&](const std::string& nom) {
            const auto it = FCompteurs.find(nom);
            return it == FCompteurs.end() ? std::nan("") : it->second;
        };
        const double un = temps("BM_Grille/threads:1/iterations:1/repeats:3/real_time");
        const double deux = temps("BM_Grille/threads:2/iterations:1/repeats:3/real_time");
        o << "grid 24x24, 6 sources: " << un << " s on 1 thread, " << deux
          << " s on 2 threads, speedup " << un / deux << '\n';
        std::vector<double> mailles, tMailles, sources, tSources;
        for (const int cote : kCotes) {
            mailles.push_back(cote * cote);
            tMailles.push_back(compteur("mailles:" + std::to_string(cote * cote)));
        }
        for (const int n : kNombresSources) {
            sources.push_back(n);
            tSources.push_back(compteur("sources:" + std::to_string(n)));
        }
        o << "exponent against the cells (" << kCotes.front() * kCotes.front() << " to "
          << kCotes.back() * kCotes.back() << ", fastest of " << kTours
          << " interleaved runs): " << exposant(mailles, tMailles) << '\n';
        o << "exponent against the sources (" << kNombresSources.front() << " to "
          << kNombresSources.back() << ", fastest of " << kTours
          << " interleaved runs): " << exposant(sources, tSources) << '\n';
        o << "heap allocations per cell search: " << FAllocations << '\n';
        const double calcul = temps("BM_Atelier/selection:0/iterations:1/repeats:3/real_time");
        const double total = temps("BM_Atelier/selection:1/iterations:1/repeats:3/real_time");
        o << "workshop: computation " << calcul << " s, filter selections " << total - calcul
          << " s, selections / computation " << (total - calcul) / calcul << '\n';
        const double calcul1 = temps("BM_AtelierUnThread/selection:0/iterations:1/repeats:2");
        const double total1 = temps("BM_AtelierUnThread/selection:1/iterations:1/repeats:2");
        o << "workshop on 1 thread (processor time): computation " << calcul1
          << " s, filter selections " << total1 - calcul1 << " s, selections / computation "
          << (total1 - calcul1) / calcul1 << '\n';
        o << "workshop geometry kept: " << FMemoCalcul << " MB after the computation, "
          << FMemoApres << " MB after the selections\n";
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
    std::map<std::string, double> FCompteurs;
    double FAllocations = 0;
    double FMemoCalcul = 0;
    double FMemoApres = 0;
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
