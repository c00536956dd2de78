// The bounds a filter selection keeps per point: what they keep, and that a search pruned with
// them finds the very directions and indices of a search that evaluates every candidate.
#include "support/SourcesEssai.hpp"

#include "common/ParametresApplication.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TDirectionRisqueMax.hpp"
#include "exposure/TMemoGeometrie.hpp"
#include "hazard/TFiltre.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace lvx {
namespace {

BornesIndices::Indices indices(double v) {
    BornesIndices::Indices r;
    r.fill(v);
    return r;
}

TEST(BornesIndices, GardeLaPlusPetiteBorneDesFacteursPositifs) {
    const std::vector<RcDomaine> positifs(3);
    std::vector<RcDomaine> negatif(3);
    negatif[2].Uvbc = -1e-12;
    std::vector<RcDomaine> pasUnNombre(2);
    pasUnNombre[1].IrPeau = std::numeric_limits<double>::quiet_NaN();

    BornesIndices b;
    EXPECT_TRUE(std::isnan(b.auPlus(45, 90, 1)));
    b.garde(45, 90, indices(2.0), positifs);
    BornesIndices::Indices plusBas = indices(3.0);
    plusBas[1] = 0.5;
    plusBas[8] = std::numeric_limits<double>::quiet_NaN();
    b.garde(45, 90, plusBas, positifs);
    EXPECT_EQ(b.auPlus(45, 90, 1), 0.5); // the smaller of the two
    EXPECT_EQ(b.auPlus(45, 90, 2), 2.0);
    EXPECT_TRUE(std::isnan(b.auPlus(45, 90, 8))); // a value that is not a number bounds nothing
    // Another direction, even by the last bit of an angle, has no bound.
    EXPECT_TRUE(std::isnan(b.auPlus(45, std::nextafter(90.0, 100.0), 1)));
    // Indices that would not shrink with the sources are not kept.
    b.garde(22.5, 0, indices(1.0), negatif);
    b.garde(67.5, 0, indices(1.0), pasUnNombre);
    EXPECT_EQ(b.nombre(), 1u);
    // Enough directions to grow the table, each found again.
    for (int k = 0; k < 200; ++k)
        b.garde(k * 0.7, -k * 1.3, indices(k), positifs);
    for (int k = 0; k < 200; ++k)
        EXPECT_EQ(b.auPlus(k * 0.7, -k * 1.3, 3), k) << k;
    b.oublie();
    EXPECT_EQ(b.nombre(), 0u);
    EXPECT_TRUE(std::isnan(b.auPlus(45, 90, 1)));
}

class BornesRecherche : public test::AvecCatalogue {};

struct Resultat {
    std::array<std::array<std::uint64_t, 4>, 11> directions{};
    std::int32_t evaluations = 0;
};

Resultat cherche(const TabSource& sources, const TPoint3DLvx& P, TSurfaceReceptrice& surface) {
    TContribSource c(static_cast<std::int32_t>(sources.size()) - 1);
    TDirectionRisqueMax d;
    d.rechercheDirectionRisqueMax(true, c, sources, P, 28800, surface);
    Resultat r;
    for (std::size_t i = 0; i < r.directions.size(); ++i) {
        const TVecteur& v = d.getDirectionRisqueMaxParDomaine().FVecteurs[i];
        r.directions[i] = {
            std::bit_cast<std::uint64_t>(v.getX()), std::bit_cast<std::uint64_t>(v.getY()),
            std::bit_cast<std::uint64_t>(v.getZ()), std::bit_cast<std::uint64_t>(v.getN())};
    }
    r.evaluations = d.getNbEvaluations();
    return r;
}

// The bounds are noted with bare sources, then a filter goes in front of one of them: the pruned
// search of each room gives the directions and indices (compared bit for bit) of a search on a
// surface that keeps nothing, with fewer evaluations over the rooms.
TEST_F(BornesRecherche, UneRechercheElagueeTrouveCeQueTrouveLaRechercheComplete) {
    struct Cas {
        const char* nom;
        TPoint3DLvx point;
        std::size_t filtree; // the source the filter is put in front of
        const char* filtre;
    };
    const Cas cas[] = {
        {"arc filtered, furnace bare", {3, 3, 1.6}, 1, "11"},
        {"furnace filtered, arc dominant", {3, 3, 1.6}, 2, "RIDVERT"},
        {"lamps, one filtered", {5, 4, 1.6}, 3, "VERRE4"},
    };
    std::int32_t elaguees = 0;
    std::int32_t completes = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::unique_ptr<TSource>> sources;
        sources.push_back(test::sourceCatalogue("00000013", {2.5, 2, 0.9}));
        sources.push_back(test::sourceCatalogue("00000016", {4, 6.5, 1.2}, -90, 0, 0));
        sources.push_back(test::sourceCatalogue("00000023", {5, 4, 3.8}, 180, 0, 0));
        for (std::size_t i = 0; i < sources.size(); ++i)
            sources[i]->initNumSource(static_cast<std::int32_t>(i + 1));
        const TabSource L = test::liste(sources);

        TSurfaceReceptrice memorisee(c.point, TVecteur());
        memorisee.activeMemoGeometrie(100000);
        BornesIndices& bornes = memorisee.getMemoGeometrie()->activeBornes();
        bornes.note(true);
        const Resultat nus = cherche(L, c.point, memorisee);
        TSurfaceReceptrice neuve(c.point, TVecteur());
        EXPECT_EQ(nus.directions, cherche(L, c.point, neuve).directions);
        ASSERT_GT(bornes.nombre(), 0u);

        sources[c.filtree - 1]->ajouteFiltreSource(
            TFiltre(repertoireRacine(), c.filtre, std::string("filter ") + c.filtre));
        bornes.elague(true);
        const Resultat elaguee = cherche(L, c.point, memorisee);
        TSurfaceReceptrice sansBornes(c.point, TVecteur());
        const Resultat complete = cherche(L, c.point, sansBornes);
        EXPECT_EQ(elaguee.directions, complete.directions);
        EXPECT_LE(elaguee.evaluations, complete.evaluations);
        elaguees += elaguee.evaluations;
        completes += complete.evaluations;
    }
    EXPECT_LT(elaguees, completes);
}

} // namespace
} // namespace lvx
