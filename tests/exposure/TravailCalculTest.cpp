// The size of a room's computation before it starts, and the bounds the programs hold it to.
#include "exposure/TravailCalcul.hpp"
#include "common/Erreurs.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"

#include <gtest/gtest.h>

#include <string>

namespace lvx {
namespace {

// Grid cells, route points and fixed workstations are the points searched.
TEST(TravailCalcul, CountsCellsRoutePointsAndFixedWorkstations) {
    TLocal local;
    local.ajouteGrille(TQuadrillage(TPoint3DLvx(), 3, 2, 3, 2, 600));
    TPosteWMobil route;
    for (int i = 0; i < 3; ++i)
        route.ajoutePoint(TPoint3DLvx(i, 0, 1.5), 60, 0, 0, 0);
    local.ajoutePosteMobile(route);
    local.ajoutePosteFixe(TPosteWFixe());
    const TravailCalcul t = travailDuLocal(local);
    EXPECT_EQ(t.points, 6 + 3 + 1);
    EXPECT_EQ(t.evaluations(), 10); // a room without sources still searches its points
}

// The room's grids share a bound of cells: the grid beyond it is refused and nothing changes.
TEST(TravailCalcul, ARoomsGridsShareABoundOfCells) {
    TLocal local;
    const std::int32_t pleines = static_cast<std::int32_t>(kMaillesLocalMax / kMaillesMax);
    for (std::int32_t i = 0; i < pleines; ++i)
        local.ajouteGrille(TQuadrillage(TPoint3DLvx(), 1, 1, 100, 100, 600));
    try {
        local.ajouteGrille(TQuadrillage(TPoint3DLvx(), 1, 1, 1, 1, 600));
        ADD_FAILURE() << "no error";
    } catch (const ErreurLvx& e) {
        EXPECT_NE(std::string(e.what()).find(std::to_string(kMaillesLocalMax)), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(local.getNbGrille(), pleines);
    // Replacing a grid counts the others only: the half it frees takes a grid of that size.
    const TQuadrillage moitie(TPoint3DLvx(), 1, 1, 50, 100, 600);
    local.modifieGrille(moitie, 1);
    local.ajouteGrille(moitie);
    EXPECT_THROW(local.modifieGrille(TQuadrillage(TPoint3DLvx(), 1, 1, 51, 100, 600), 1),
                 ErreurLvx);
    EXPECT_EQ(local.getListeGrille(1).getNx(), 50);
}

// Short runs; long ones only when accepted beforehand; hours never. The refusal states the
// points, the sources, the searches and the bound crossed.
TEST(TravailCalcul, LongRunsNeedConsentAndRunsOfHoursAreRefused) {
    const BornesTravail avant = definirBornesTravail({100, 1000});
    const struct {
        std::int64_t points;
        bool accepte;
        const char* refus; // empty when it runs
    } cas[] = {
        {100, false, ""},           {101, true, ""},
        {101, false, "--long"},     {1000, false, "--long"},
        {1001, true, "is refused"}, {1001, false, "is refused"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.points) + (c.accepte ? " accepted" : ""));
        const TravailCalcul t{c.points, 1};
        std::string texte;
        try {
            exigeTravailAccepte(t, 1, c.accepte, nullptr);
        } catch (const ErreurLvx& e) {
            texte = e.what();
        }
        if (*c.refus == '\0') {
            EXPECT_EQ(texte, "");
            continue;
        }
        EXPECT_NE(texte.find(c.refus), std::string::npos) << texte;
        const std::string borne = c.points > 1000 ? "1000" : "100";
        for (const std::string& v : {std::to_string(c.points) + " points", std::string("1 sources"),
                                     "more than " + borne + " searches"})
            EXPECT_NE(texte.find(v), std::string::npos) << v << " in " << texte;
    }
    definirBornesTravail(avant);
}

} // namespace
} // namespace lvx
