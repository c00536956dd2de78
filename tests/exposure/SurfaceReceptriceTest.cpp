// Receiving surface: indices of a furnace opening straight ahead against the closed-form disc
// factor and the limit formulas, both frameworks, the radiance-only preparation, the sources
// named for each domain.
#include "support/SourcesEssai.hpp"

#include "exposure/TContribSource.hpp"
#include "exposure/TSurfaceReceptrice.hpp"
#include "sources/TTypeDeSource.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace lvx {
namespace {

using test::sourceCatalogue;

// Configuration factor of a disc of radius R seen on its axis at distance h.
double facteurDisque(double R, double h) {
    return R * R / (R * R + h * h);
}

constexpr double kHuitHeures = 28800;
// The steel-melting furnace: a Lambertian disc of 0.15 m radius, reference observer at 2 m.
const char* const kFour = "00000016";

class SurfaceReceptrice : public test::AvecCatalogue {
protected:
    // The furnace at the floor facing up, the surface 1.5 m above looking straight down.
    TSurfaceReceptrice evalue(TypeRefVLE ref, bool ecl = true, bool lum = true) {
        sources.clear();
        sources.push_back(sourceCatalogue(kFour, {2, 2, 0.5}, 0, 0, 0, ref));
        TSurfaceReceptrice s({2, 2, 2}, TVecteur(0, 0, -1));
        const TabSource l = test::liste(sources);
        s.initConfigEclEtLuminance(ecl, lum, TVecteur(0, 0, -1), l, kHuitHeures);
        s.evalueRisque(l, kHuitHeures);
        return s;
    }
    std::vector<std::unique_ptr<TSource>> sources;
};

TEST_F(SurfaceReceptrice, FurnaceStraightAheadFollowsTheDiscFactorAndTheLimits) {
    const TSurfaceReceptrice s = evalue(TypeRefVLE::Reglement);
    const TSource& four = *sources[0];
    const double R = four.getTypeSource().diametreDeLaSourceSiCirculaire() / 2;
    const double href = four.getTypeSource().getObservateurDeReference().dist;
    ASSERT_DOUBLE_EQ(R, 0.15);
    const double rapport = facteurDisque(R, 1.5) / facteurDisque(R, href);
    const TDomaine& E = four.getEclairement();
    const TDomaine& L = four.getLuminance();
    const double t = kHuitHeures;
    struct Cas {
        NomDomaine d;
        double attendu;
    };
    // Irradiance-type indices: reference irradiance x factor ratio / limit at 8 hours.
    for (const Cas& c :
         {Cas{NomDomaine::Dom_Uvr, E.FUvr * rapport * t / 30},
          Cas{NomDomaine::Dom_Uvbc, E.FUvbc * rapport * t / 30},
          Cas{NomDomaine::Dom_Uva, E.FUva * rapport * t / 10000},
          Cas{NomDomaine::Dom_Ir, E.FIr * rapport / 100},
          Cas{NomDomaine::Dom_IrPeau, E.FIrPeau * rapport * 10 / (20000 * std::pow(10.0, 0.25))}}) {
        SCOPED_TRACE(static_cast<int>(c.d));
        ASSERT_GT(c.attendu, 0);
        // The emitting disc is integrated over elements: within 1 % of the closed form.
        EXPECT_NEAR(s.getIndice(c.d), c.attendu, 0.01 * c.attendu);
    }
    // The summed irradiance is the factor ratio times the reference one.
    EXPECT_NEAR(s.getEclairement().FLumineux_E, E.FLumineux_E * rapport,
                0.01 * E.FLumineux_E * rapport);
    // An extended source: blue light by radiance only.
    EXPECT_EQ(s.getIndice(NomDomaine::Dom_Vis_E), 0.0);
    // Radiance-type indices: the 11 mrad cones lie inside the disc (share 1); alpha = 0.3/1.5
    // = 0.2 rad, bounded to 0.1; beyond 10 000 s blue light is 100 W/(m2 sr).
    const double C = 0.1;
    EXPECT_NEAR(s.getIndice(NomDomaine::Dom_Vis_L), L.FVis_L / 100, 1e-9 * L.FVis_L);
    EXPECT_NEAR(s.getIndice(NomDomaine::Dom_VisIra),
                L.FVisIra / (50000 / (C * std::pow(10.0, 0.25))), 1e-9 * L.FVisIra);
    EXPECT_NEAR(s.getIndice(NomDomaine::Dom_Ira), L.FIra / (6000 / C), 1e-9 * L.FIra);
    // With one source the largest single-source index is the combined one.
    for (const NomDomaine d : kDomainesStockes)
        EXPECT_EQ(s.getIndiceMax(d), s.getIndice(d));
}

TEST_F(SurfaceReceptrice, TheGuidelinesChangeOnlyTheRetinalThermalAndInfraredDomains) {
    const TSurfaceReceptrice reg = evalue(TypeRefVLE::Reglement);
    const TSurfaceReceptrice icn = evalue(TypeRefVLE::ICNIRP2013);
    for (const NomDomaine d :
         {NomDomaine::Dom_Uvr, NomDomaine::Dom_Uvbc, NomDomaine::Dom_Uva, NomDomaine::Dom_Vis_E,
          NomDomaine::Dom_Vis_L, NomDomaine::Dom_IrPeau, NomDomaine::Dom_lumineux_E})
        EXPECT_DOUBLE_EQ(reg.getIndice(d), icn.getIndice(d)) << static_cast<int>(d);
    // Retinal thermal limits of the guidelines: 28000/alpha and, from 100 s, 6300/alpha.
    const TDomaine& L = sources[0]->getLuminance();
    const double a = sources[0]->AlphaICNIRP2013({2, 2, 2}, kHuitHeures);
    EXPECT_DOUBLE_EQ(a, 0.1);
    EXPECT_NEAR(icn.getIndice(NomDomaine::Dom_VisIra), L.FVisIra / (28000 / a), 1e-9 * L.FVisIra);
    EXPECT_NEAR(icn.getIndice(NomDomaine::Dom_Ira), L.FIra / (6300 / a), 1e-9 * L.FIra);
    EXPECT_NE(reg.getIndice(NomDomaine::Dom_Ira), icn.getIndice(NomDomaine::Dom_Ira));
    // The infrared weighting of the guidelines differs: Ir follows its own effective value.
    EXPECT_NEAR(icn.getIndice(NomDomaine::Dom_Ir) / reg.getIndice(NomDomaine::Dom_Ir),
                icn.getEclairement().FIr / reg.getEclairement().FIr, 1e-12);
}

TEST_F(SurfaceReceptrice, RadianceOnlyLeavesTheIrradiancesZero) {
    const TSurfaceReceptrice s = evalue(TypeRefVLE::Reglement, false, true);
    for (const auto v : TDomaine::kValeurs) {
        EXPECT_EQ(s.getEclairement().*v, 0.0);
        EXPECT_EQ(s.getEclairementMax().*v, 0.0);
    }
    EXPECT_EQ(s.getIndice(NomDomaine::Dom_Ir), 0.0);
    EXPECT_GT(s.getIndice(NomDomaine::Dom_Vis_L), 0.1);
    EXPECT_GT(s.getIndice(NomDomaine::Dom_Ira), 0.0);
}

TEST_F(SurfaceReceptrice, SourceListsNameOnlyTheSourcesOfTheCurrentEvaluation) {
    // Two equal furnaces on either side of the surface: both named where they tie.
    std::vector<std::unique_ptr<TSource>> deux;
    deux.push_back(sourceCatalogue(kFour, {1, 2, 0.5}));
    deux.push_back(sourceCatalogue(kFour, {3, 2, 0.5}));
    const TabSource l = test::liste(deux);
    TSurfaceReceptrice s({2, 2, 2}, TVecteur(0, 0, -1));
    s.initConfigEclEtLuminance(true, false, TVecteur(0, 0, -1), l, kHuitHeures);
    s.evalueRisque(l, kHuitHeures);
    EXPECT_EQ(s.getEclairementMax().FNumIr, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(s.getIndiceMax().FNumIr, (std::vector<std::int32_t>{0, 1, 2}));
    TContribSource c(2);
    c.ajouteContribution(s);
    EXPECT_EQ(c.getNbcontribEcl().FIr[1], 1);
    EXPECT_EQ(c.getNbcontribEcl().FIr[2], 1);
    EXPECT_EQ(c.getNbcontribInd().FIr[2], 1);

    // Facing away from both: no source is named any more, and none is counted again.
    s.initConfigEclEtLuminance(true, false, TVecteur(0, 0, 1), l, kHuitHeures);
    s.evalueRisque(l, kHuitHeures);
    EXPECT_EQ(s.getEclairementMax().FIr, 0.0);
    EXPECT_EQ(s.getEclairementMax().FNumIr, (std::vector<std::int32_t>{0, 0}));
    c.ajouteContribution(s);
    EXPECT_EQ(c.getNbcontribEcl().FIr[1], 1);
    EXPECT_EQ(c.getNbcontribInd().FIr[1], 1);
}

TEST_F(SurfaceReceptrice, TheBrightestSourceInTheConesIsNamedForTheRadiance) {
    // A heat-treatment furnace (1000 C) above a steel-melting one (1600 C) on the same axis:
    // the rays of the cones cross both; the hotter one is named and credited.
    std::vector<std::unique_ptr<TSource>> deux;
    deux.push_back(sourceCatalogue("00000018", {2, 2, 0.5}));
    deux.push_back(sourceCatalogue(kFour, {2, 2, 0.3}));
    const TabSource l = test::liste(deux);
    TSurfaceReceptrice s({2, 2, 2}, TVecteur(0, 0, -1));
    s.initConfigEclEtLuminance(false, true, TVecteur(0, 0, -1), l, kHuitHeures);
    s.evalueRisque(l, kHuitHeures);
    EXPECT_EQ(s.getLuminance().FNumVis_L, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(s.getLuminance().FNumIra, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(s.getIndiceMax().FNumIra, (std::vector<std::int32_t>{0, 2}));
    TContribSource c(2);
    c.ajouteContribution(s);
    EXPECT_EQ(c.getNbcontribLum().FIra[2], 1);
    EXPECT_EQ(c.getNbcontribLum().FIra[1], 0);
    EXPECT_EQ(c.getNbcontribInd().FIra[2], 1);
}

TEST_F(SurfaceReceptrice, ASourceOutsideTheConesLeavesTheRadianceAlone) {
    // A reheating-furnace door (1200 C) fills the cones of a worker 1.5 m above it; a second door
    // stands 45 degrees aside, in view but outside the cones. The radiance indices are those of
    // the first door alone, whichever order the list takes (the blue-light radiance was once
    // halved by the second source's rays).
    const auto indices = [](std::vector<TPoint3DLvx> centres) {
        std::vector<std::unique_ptr<TSource>> l;
        for (const TPoint3DLvx& c : centres)
            l.push_back(sourceCatalogue("00000017", c));
        const TabSource tab = test::liste(l);
        TSurfaceReceptrice s({2, 2, 2}, TVecteur(0, 0, -1));
        s.initConfigEclEtLuminance(true, true, TVecteur(0, 0, -1), tab, 1);
        s.evalueRisque(tab, 1);
        return std::array<double, 3>{s.getIndice(NomDomaine::Dom_Vis_L),
                                     s.getIndice(NomDomaine::Dom_VisIra),
                                     s.getIndice(NomDomaine::Dom_Ira)};
    };
    const TPoint3DLvx face(2, 2, 0.5), cote(3.5, 2, 0.5);
    const std::array<double, 3> seul = indices({face});
    EXPECT_GT(seul[0], 0);
    EXPECT_EQ(indices({face, cote}), seul);
    EXPECT_EQ(indices({cote, face}), seul);
}

TEST_F(SurfaceReceptrice, ACopyKeepsTheValues) {
    const TSurfaceReceptrice s = evalue(TypeRefVLE::Reglement);
    TSurfaceReceptrice copie({0, 0, 0}, TVecteur(1, 0, 0));
    copie.init(s);
    for (const NomDomaine d : kDomainesStockes)
        EXPECT_EQ(copie.getIndice(d), s.getIndice(d));
    EXPECT_EQ(copie.getZ(), -1.0);
    EXPECT_EQ(copie.getCentre(), s.getCentre());
    EXPECT_EQ(copie.getCoefConfig().size(), 2u);
    EXPECT_EQ(copie.getCoefConfig()[1], s.getCoefConfig()[1]);
}

// The surface keeps each source's view of its point between evaluations: a source moved or
// turned between two evaluations at the same point is seen where it now stands, with the very
// values of a surface that never saw it elsewhere.
TEST_F(SurfaceReceptrice, ASourceMovedBetweenTwoEvaluationsIsSeenWhereItStands) {
    sources.clear();
    sources.push_back(sourceCatalogue(kFour, {2, 2, 0.5}));
    const TabSource l = test::liste(sources);
    const TVecteur axe(0.2, 0, -1);
    TSurfaceReceptrice s({2, 2, 2}, axe);
    s.initConfigEclEtLuminance(true, true, axe, l, kHuitHeures);
    s.evalueRisque(l, kHuitHeures);
    const double avant = s.getIndice(NomDomaine::Dom_Ir);
    struct Cas {
        const char* quoi;
        TPoint3DLvx centre;
        double rx;
    };
    for (const Cas& c : {Cas{"moved", {2.3, 2, 0.5}, 0}, Cas{"turned", {2.3, 2, 0.5}, 10}}) {
        SCOPED_TRACE(c.quoi);
        sources[0]->positionne(c.centre);
        sources[0]->initInclinaison(c.rx, 0, 0);
        s.initConfigEclEtLuminance(true, true, axe, l, kHuitHeures);
        s.evalueRisque(l, kHuitHeures);
        TSurfaceReceptrice neuve({2, 2, 2}, axe);
        neuve.initConfigEclEtLuminance(true, true, axe, l, kHuitHeures);
        neuve.evalueRisque(l, kHuitHeures);
        for (const NomDomaine d : kDomainesStockes)
            EXPECT_EQ(s.getIndice(d), neuve.getIndice(d)) << static_cast<int>(d);
        EXPECT_NE(s.getIndice(NomDomaine::Dom_Ir), avant);
    }
}

} // namespace
} // namespace lvx
