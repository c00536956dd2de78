// Acceptance angles, configuration-factor ratios and the radiance ray test: published angles,
// the reference observer, Monte Carlo shares against exact solid-angle shares, reproducibility.
#include "sources/FormesSurface.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TCourbe.hpp"
#include "sources/TFacteurConfig.hpp"

#include "common/Erreurs.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>

namespace lvx {
namespace {

constexpr double kPi = std::numbers::pi;

TCourbe loi(bool cosinus) {
    TCourbe k;
    k.remiseAZero();
    if (cosinus)
        k.setIcosGammaOK();
    else
        k.setIegal1OK();
    return k;
}

// The acceptance angles are the measurement fields of view of the radiance limits: for the
// blue-light radiance 11 mrad up to 100 s, 1.1·√t mrad up to 10^4 s and 110 mrad beyond (notes
// to Table 1.1 of Directive 2006/25/EC, Annex I); for the retinal thermal radiances 11 mrad, and
// 5 mrad for exposures of 0.25 s or less. Irradiance domains take the whole hemisphere (π) or the
// 80° cone of the ultraviolet and infrared irradiances.
TEST(AngleAdmission, AnglesFollowTheExposureDuration) {
    struct Cas {
        double t, vis_l, visira;
    };
    for (const Cas& c : {Cas{0.1, 0.011, 0.005}, Cas{0.25, 0.011, 0.005}, Cas{0.3, 0.011, 0.011},
                         Cas{99.9, 0.011, 0.011}, Cas{100, 0.011, 0.011}, Cas{400, 0.022, 0.011},
                         Cas{10000, 0.11, 0.011}, Cas{20000, 0.11, 0.011}}) {
        SCOPED_TRACE(c.t);
        TAngleAdmission a;
        a.init(c.t);
        const DomainesSource& ang = a.getAngleRad();
        EXPECT_NEAR(ang.Vis_L, c.vis_l, 1e-15);
        EXPECT_EQ(ang.VisIra, c.visira);
        EXPECT_EQ(ang.Ira, c.visira);
        EXPECT_EQ(ang.Uvr, 3.141592653);
        EXPECT_EQ(ang.Vis_E, 3.141592653);
        EXPECT_EQ(ang.IrPeau, 3.141592653);
        EXPECT_EQ(ang.Uvbc, 80 * kPi / 180);
        EXPECT_EQ(ang.Uva, ang.Uvbc);
        EXPECT_EQ(ang.Ir, ang.Uvbc);
        EXPECT_EQ(ang.lumineux_E, kPi);
        EXPECT_EQ(ang.Lumineux_L, kPi);
        EXPECT_EQ(a.getCosDemiAnglesAdmission().Vis_L, std::cos(ang.Vis_L / 2));
        EXPECT_EQ(a.getDureeExposition(), c.t);
    }
    TAngleAdmission neuf;
    EXPECT_EQ(neuf.getAngleRad().Vis_L, kPi);
    EXPECT_NEAR(neuf.getCosDemiAnglesAdmission().Uvbc, 0, 1e-15);
    neuf.init(50);
    neuf.initAvecTotaliteDeLaSource();
    EXPECT_EQ(neuf.getAngleRad().Uvbc, kPi);
    EXPECT_EQ(neuf.getCosDemiAnglesAdmission().Uvbc, std::cos(40 * kPi / 180)); // kept
}

TEST(AngleAdmission, RayCountGrowsWithTheSquareOfTheWidestCone) {
    for (const auto& [t, n] : {std::pair{50.0, 100}, {0.1, 100}, {400.0, 400}, {20000.0, 10000}}) {
        TAngleAdmission a;
        a.init(t);
        a.cacheRayons().prepare(a);
        EXPECT_EQ(a.cacheRayons().nbRayons(), n) << t;
        EXPECT_NEAR(a.cacheRayons().tangenteMax(), std::tan(a.getAngleRad().Vis_L / 2), 1e-12);
    }
}

TEST(AngleAdmission, RadianceIsTheSumOverSourcesPerTestedWeight) {
    TAngleAdmission a;
    a.init(50);
    a.ajouteRayonsTestesParDomaine(40, NomDomaine::Dom_Vis_L);
    a.ajouteRayonsTestesParDomaine(10, NomDomaine::Dom_Vis_L);
    a.ajouteRayonsTestesParDomaine(5, NomDomaine::Dom_Ira);
    std::vector<DomainesSource> sources(3);
    sources[0].Vis_L = 1000; // entry 0 is not a source
    sources[1].Vis_L = 20, sources[2].Vis_L = 5;
    sources[1].Ira = 2, sources[2].Ira = 8;
    sources[1].VisIra = 7; // no weight tested: 0
    sources[1].Uvr = 9;    // not a radiance domain
    const DomainesSource l = a.luminanceDansAngleAdmission(sources);
    EXPECT_EQ(l.Vis_L, 0.5);
    EXPECT_EQ(l.Ira, 2);
    EXPECT_EQ(l.VisIra, 0);
    EXPECT_EQ(l.Uvr, 0);
    a.init(50);
    EXPECT_EQ(a.getNbRayonsTestesParDomaine().Vis_L, 0);
}

// A source type reduced to what the factors need: a curve and a list of surfaces.
struct Source {
    TCourbe courbe;
    ListeSurfaces surfaces;
    explicit Source(bool cosinus = true) : courbe(loi(cosinus)) {}
};

TEST(FacteurConfig, ReferenceObserverPlaceGivesOne) {
    Source s;
    s.surfaces.ajouter(
        std::make_unique<TSurfRectangle>(0.1, 0, s.courbe, RcRectg{1, -0.2, -0.1, 0.2, 0.1}));
    s.surfaces.ajouter(
        std::make_unique<TSurfCercle>(0.1, 0, s.courbe, RcCercle{1, 0.3, 0, 0, 2 * kPi, 0.1}));
    s.surfaces.ajouter(std::make_unique<TSurfTriangle>(
        0.1, 0, s.courbe, RcTriangle{1, -0.3, -0.2, -0.3, 0, 0.1, 0.1}));
    s.surfaces.ajouter(std::make_unique<TSurfEllipse>(
        0.1, 0, s.courbe, RcEllipse{-1, 0, 0, 0, 2 * kPi, 0.05, 0.03, 0.3}));
    const RcObservateur reference{1.5, 0, 0, -1};
    TFacteurConfig fc;
    fc.calculeFacteurConfigReference(s.surfaces, reference);
    TAngleAdmission a;
    a.init(3600);
    fc.calculeFacteurConfigDansAngleAdmissParDomaine(s.surfaces, reference, a);
    const DomainesSource r = fc.facteurConfigSurConfigRef();
    for (ChampDomaine c : kDomainesEclairement)
        EXPECT_DOUBLE_EQ(r.*c, 1);
    EXPECT_EQ(r.Vis_L, 0);
    EXPECT_EQ(r.Lumineux_L, 0);
    EXPECT_GT(fc.getFacteurConfigReference().Uvr, 0);

    // Twice as far, near a quarter of the factor (the source is not small at 1.5 m).
    fc.calculeFacteurConfigDansAngleAdmissParDomaine(s.surfaces, {3, 0, 0, -1}, a);
    EXPECT_NEAR(fc.facteurConfigSurConfigRef().Uvr, 0.25, 0.02);
    EXPECT_GT(fc.facteurConfigSurConfigRef().Uvr, 0.25);
    EXPECT_EQ(TFacteurConfig::facteurConfigNul().Uvr, 0);
}

// The share of the Vis_L cone filled by a disc of angular radius alpha centred on the axis.
double partExacte(double alpha, double demi_cone) {
    return (1 - std::cos(alpha)) / (1 - std::cos(demi_cone));
}

struct ResultatRayons {
    double part_vis_l, part_visira, part_ira;
};

ResultatRayons lanceRayons(Source& s, const RcObservateur& obs, double duree,
                           std::uint64_t graine) {
    TFacteurConfig fc;
    fc.calculeFacteurLumReference(*s.surfaces[1], {obs.dist, 0, 0, -1});
    TAngleAdmission a;
    a.init(duree);
    a.cacheRayons().setGraineBase(graine);
    fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, obs, a, s.surfaces[1]->getCentre());
    std::vector<DomainesSource> sources(2);
    sources[1] = fc.surfDansAngleAdmissionSurFacteurLumReference();
    const DomainesSource l = a.luminanceDansAngleAdmission(sources);
    return {l.Vis_L, l.VisIra, l.Ira};
}

TEST(FacteurConfig, RayShareOfTheConeMatchesTheSolidAngleShare) {
    // Cone of 110 mrad (10 000 rays) and of 11 mrad (100 rays); a disc filling part of it.
    struct Cas {
        double duree, demi_cone, tolerance_moyenne, tolerance_ecart;
    };
    for (const Cas& c : {Cas{20000, 0.055, 0.004, 0.015}, Cas{50, 0.0055, 0.03, 0.12}}) {
        for (double fraction : {0.3, 0.6, 0.9}) {
            const double h = 2;
            const double alpha = fraction * c.demi_cone;
            Source s;
            s.surfaces.ajouter(std::make_unique<TSurfCercle>(
                0, 0, s.courbe, RcCercle{1, 0, 0, 0, 2 * kPi, h * std::tan(alpha)}));
            const double exacte = partExacte(alpha, c.demi_cone);
            const int n = 40;
            double somme = 0, somme2 = 0;
            for (int graine = 0; graine < n; ++graine) {
                const ResultatRayons r = lanceRayons(s, {h, 0, 0, -1}, c.duree, graine);
                somme += r.part_vis_l;
                somme2 += r.part_vis_l * r.part_vis_l;
                // The thermal cones (11 mrad) are within the disc or hit-only: always full.
                if (alpha > 0.0055) {
                    EXPECT_EQ(r.part_visira, 1);
                }
                EXPECT_EQ(r.part_ira, r.part_visira);
            }
            const double moyenne = somme / n;
            const double ecart = std::sqrt(somme2 / n - moyenne * moyenne);
            std::printf("cone %g mrad, disc %g of the half-angle: exact share %.4f, mean of %d "
                        "seeds %.4f, spread between seeds %.4f\n",
                        2000 * c.demi_cone, fraction, exacte, n, moyenne, ecart);
            EXPECT_NEAR(moyenne, exacte, c.tolerance_moyenne) << fraction;
            EXPECT_LT(ecart, c.tolerance_ecart) << fraction;
        }
    }
}

TEST(FacteurConfig, SameInputsSameResultWhateverTheOrder) {
    Source s;
    s.surfaces.ajouter(std::make_unique<TSurfRectangle>(0.02, 0.01, s.courbe,
                                                        RcRectg{1, -0.05, -0.05, 0.05, 0.05}));
    const RcObservateur p1{1, 0.02, 0.01, -0.9997};
    const RcObservateur p2{1.5, 0, 0, -1};
    const double a1 = lanceRayons(s, p1, 20000, 0).part_vis_l;
    const double a2 = lanceRayons(s, p2, 20000, 0).part_vis_l;
    // The other order, with other objects: the same bits.
    EXPECT_EQ(lanceRayons(s, p2, 20000, 0).part_vis_l, a2);
    EXPECT_EQ(lanceRayons(s, p1, 20000, 0).part_vis_l, a1);
    // One acceptance object evaluating several points in turn (its cache kept) also agrees.
    TFacteurConfig fc;
    fc.calculeFacteurLumReference(*s.surfaces[1], {1, 0, 0, -1});
    TAngleAdmission a;
    a.init(20000);
    fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, p2, a, s.surfaces[1]->getCentre());
    const double h2 = fc.surfSourceCompriseDansAngleAdmissionParDomaine().Vis_L;
    a.init(20000);
    fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, p1, a, s.surfaces[1]->getCentre());
    a.init(20000);
    fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, p2, a, s.surfaces[1]->getCentre());
    EXPECT_EQ(fc.surfSourceCompriseDansAngleAdmissionParDomaine().Vis_L, h2);
    // Another base seed draws other rays.
    EXPECT_NE(lanceRayons(s, p1, 20000, 7).part_vis_l, a1);
}

TEST(FacteurConfig, PointSourceIsHitOnlyByTheRayTowardItsCentre) {
    Source s;
    s.surfaces.ajouter(std::make_unique<TSurfPonct>(0.001, 0, s.courbe));
    TFacteurConfig fc;
    fc.calculeFacteurLumReference(*s.surfaces[1], {1, 0, 0, -1});
    TAngleAdmission a;
    a.init(50);
    fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, {1, 0, 0, -1}, a,
                                               s.surfaces[1]->getCentre());
    // Ray 1 weighs the centre's distance from the axis, 0.001; nothing else hits.
    const double f = 1; // Lambertian: same luminance factor everywhere
    EXPECT_NEAR(fc.surfSourceCompriseDansAngleAdmissionParDomaine().Vis_L, 0.001 * f, 1e-12);
    EXPECT_NEAR(a.getNbRayonsTestesParDomaine().VisIra, 0.001, 1e-15);
    EXPECT_GT(a.getNbRayonsTestesParDomaine().Vis_L, 10); // every ray of the cone counts

    // Straight ahead on the axis, ray 1 weighs nothing.
    s.surfaces[1]->deplace(0, 0);
    a.init(50);
    fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, {1, 0, 0, -1}, a,
                                               s.surfaces[1]->getCentre());
    EXPECT_EQ(fc.surfSourceCompriseDansAngleAdmissionParDomaine().Vis_L, 0);
}

TEST(FacteurConfig, LuminanceFactorScalesTheHitWeight) {
    // An isotropic source seen off its normal looks brighter per projected area: d / h.
    Source s(false);
    s.surfaces.ajouter(
        std::make_unique<TSurfRectangle>(0.5, 0, s.courbe, RcRectg{1, -0.1, -0.1, 0.1, 0.1}));
    const RcObservateur obs{1, 0.5 / std::sqrt(1.25), 0, -1 / std::sqrt(1.25)};
    TFacteurConfig fc;
    fc.calculeFacteurLumReference(*s.surfaces[1], {1, 0, 0, -1});
    EXPECT_NEAR(fc.getFacteurLumReference(), std::sqrt(1.25), 1e-12);
    TAngleAdmission a;
    a.init(50);
    fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, obs, a, s.surfaces[1]->getCentre());
    const DomainesSource r = fc.surfDansAngleAdmissionSurFacteurLumReference();
    // The 11 mrad cones lie wholly on the 0.2 m square seen from 1.1 m: every ray hits.
    EXPECT_NEAR(r.Vis_L, a.getNbRayonsTestesParDomaine().Vis_L, 1e-9);
    EXPECT_NEAR(r.Ira, a.getNbRayonsTestesParDomaine().Ira, 1e-9);
    EXPECT_EQ(r.Lumineux_L, 0);
    EXPECT_EQ(r.Uvr, 0);
}

TEST(FacteurConfig, RayTestRefusesAHemisphereAndAnEmptySource) {
    Source s;
    s.surfaces.ajouter(std::make_unique<TSurfPonct>(0, 0, s.courbe));
    TFacteurConfig fc;
    TAngleAdmission hemisphere; // every angle pi
    try {
        fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, {1, 0, 0, -1}, hemisphere,
                                                   s.surfaces[1]->getCentre());
        ADD_FAILURE() << "no error";
    } catch (const ErreurLvx& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Angle d ouverture impossible car cos = ", 0), 0u)
            << e.what();
    }
    Source vide;
    TAngleAdmission a;
    a.init(50);
    EXPECT_THROW(
        fc.calculeSurfaceDansAngleAdmissParDomaine(vide.surfaces, {1, 0, 0, -1}, a, TPoint3DLvx()),
        ErreurLvx);
}

TEST(FacteurConfig, PointsEvaluatedOnSeveralThreadsAgreeWithTheSerialOrder) {
    // The ray test only reads the surfaces; each worker has its own acceptance object (and so
    // its own cache) and its own calculator.
    Source s;
    s.surfaces.ajouter(
        std::make_unique<TSurfCercle>(0.05, 0, s.courbe, RcCercle{1, 0, 0, 0, 2 * kPi, 0.08}));
    std::vector<RcObservateur> points;
    for (int i = 0; i < 8; ++i)
        points.push_back({0.8 + 0.1 * i, 0.01 * i, 0, -std::sqrt(1 - 1e-4 * i * i)});
    const auto evalue = [&](std::size_t debut, std::size_t pas, std::vector<double>& sortie) {
        TFacteurConfig fc;
        TAngleAdmission a;
        for (std::size_t i = debut; i < points.size(); i += pas) {
            a.init(20000);
            fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, points[i], a,
                                                       s.surfaces[1]->getCentre());
            sortie[i] = fc.surfSourceCompriseDansAngleAdmissionParDomaine().Vis_L /
                        a.getNbRayonsTestesParDomaine().Vis_L;
        }
    };
    std::vector<double> serie(points.size()), parallele(points.size());
    evalue(0, 1, serie);
    std::thread t1(evalue, 0, 2, std::ref(parallele));
    std::thread t2(evalue, 1, 2, std::ref(parallele));
    t1.join();
    t2.join();
    EXPECT_EQ(parallele, serie);
}

// The furnace openings of the sample catalogue radiate as Lambertian emitters.
TEST(FacteurConfig, InstalledCosineLawCurve) {
    const TCourbe k(test::racineInstallee() + "Courbes/", "00000016.CG");
    EXPECT_TRUE(k.getIcosGamma());
    EXPECT_NEAR(k.intensiteRelative(1, 1, 1), 1 / std::sqrt(3.0), 1e-15);
}

} // namespace
} // namespace lvx
