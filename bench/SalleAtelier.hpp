// The rooms of the whole-computation benchmarks: catalogue sources hung over a 10 x 10 m floor
// and a workshop with workstations, a route and a grid.
#pragma once

#include "common/ParametresApplication.hpp"
#include "exposure/TLocal.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include "ContexteBanc.hpp"

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

namespace lvx::bench {

inline constexpr double kHuitHeures = 28800;

// Sources of the catalogue (codes taken in turn: tubes, lamps, furnaces, arcs) hung at 2.6 to
// 3 m over a 10 x 10 m floor looking down, tilted a little so that each is seen sideways from
// most of the room.
inline std::unique_ptr<TSource> sourcePendue(int i, int n) {
    const std::string racine = LVX_BENCH_ROOT;
    char code[16];
    std::snprintf(code, sizeof code, "%08d", 1 + (i * 5) % 22);
    const double a = 2 * std::numbers::pi * (i + 0.5) / n;
    auto s = std::make_unique<TSource>(lvx::contexteInstalle());
    s->initGenreSource(kGenreFours);
    s->initTypeSource(contexteInstalle(), racine + "Source32/", racine + "Courbes/",
                      std::string(code) + ".QZS", std::string(code) + ".CG");
    s->positionne({5 + 3 * std::cos(a), 5 + 3 * std::sin(a), 2.6 + 0.4 * (i % 2)});
    s->initInclinaison(160, 15 * std::cos(a), 0);
    return s;
}

inline void remplitSalle(TLocal& local, int nb_sources, int nx, int ny) {
    bench::installerContexteBanc();
    local.initDimensionsLocal(10, 10, 3.5);
    for (int i = 0; i < nb_sources; ++i)
        local.ajouteSource(*sourcePendue(i, nb_sources));
    local.ajouteGrille(TQuadrillage({1, 1, 1.5}, 8, 8, nx, ny, kHuitHeures));
}

// A workshop: 10 sources, 4 fixed workstations, a route of 5 points and a 10 x 10 grid.
inline void atelier(TLocal& local) {
    remplitSalle(local, 10, 10, 10);
    for (int k = 0; k < 4; ++k) {
        TPosteWFixe p;
        p.initOrigine({2.0 + 2 * k, 3.0 + k, 1.6});
        p.initDureeExpos(3600);
        p.rotationAxeVis(120, 10.0 * k, 0);
        local.ajoutePosteFixe(p);
    }
    TPosteWMobil route;
    for (int k = 0; k < 5; ++k)
        route.ajoutePoint({1.5 + 1.7 * k, 5, 1.6}, 600, 110, 0, 0);
    local.ajoutePosteMobile(route);
}

} // namespace lvx::bench
