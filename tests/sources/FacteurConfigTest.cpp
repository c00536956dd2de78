// Acceptance angles, configuration-factor ratios and the radiance ray test: published angles,
// the reference observer, Monte Carlo shares against exact solid-angle shares, reproducibility.
#include "sources/FormesSurface.hpp"
#include "sources/MemoVecteursConfig.hpp"
#include "sources/PartCone.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TCourbe.hpp"
#include "sources/TFacteurConfig.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <thread>
#include <tuple>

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
    // The same duration again after that: the angles of the duration come back, and the tested
    // weights start from zero each time.
    neuf.init(50);
    EXPECT_EQ(neuf.getAngleRad().Uvbc, 80 * kPi / 180);
    neuf.ajouteRayonsTestesParDomaine(0.5, NomDomaine::Dom_Ira);
    neuf.init(50);
    EXPECT_EQ(neuf.getNbRayonsTestesParDomaine().Ira, 0);
    EXPECT_EQ(neuf.getAngleRad().Vis_L, 0.011);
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
    DomainesSource l = a.luminanceDansAngleAdmission(sources);
    EXPECT_EQ(l.Vis_L, 0.5);
    EXPECT_EQ(l.Ira, 2);
    // A whole cone counts once, however many sources cast it: shares then simply add.
    a.compteConeEntier(NomDomaine::Dom_Vis_L);
    a.compteConeEntier(NomDomaine::Dom_Vis_L);
    l = a.luminanceDansAngleAdmission(sources);
    EXPECT_EQ(l.Vis_L, 25);
    EXPECT_THROW(a.compteConeEntier(NomDomaine::Dom_Vis), ErreurInterne);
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
    const DomainesSource r = fc.facteurConfigSurConfigRef(
        fc.calculeFacteurConfigDansAngleAdmissParDomaine(s.surfaces, reference, a));
    for (ChampDomaine c : kDomainesEclairement)
        EXPECT_DOUBLE_EQ(r.*c, 1);
    EXPECT_EQ(r.Vis_L, 0);
    EXPECT_EQ(r.Lumineux_L, 0);
    EXPECT_GT(fc.getFacteurConfigReference().Uvr, 0);

    // Twice as far, near a quarter of the factor (the source is not small at 1.5 m).
    const DomainesSource loin = fc.facteurConfigSurConfigRef(
        fc.calculeFacteurConfigDansAngleAdmissParDomaine(s.surfaces, {3, 0, 0, -1}, a));
    EXPECT_NEAR(loin.Uvr, 0.25, 0.02);
    EXPECT_GT(loin.Uvr, 0.25);
    EXPECT_EQ(TFacteurConfig::facteurConfigNul().Uvr, 0);
}

// The share of the Vis_L cone filled by a disc of angular radius alpha centred on the axis.
double partExacte(double alpha, double demi_cone) {
    return (1 - std::cos(alpha)) / (1 - std::cos(demi_cone));
}

struct ResultatRayons {
    double part_vis_l, part_visira, part_ira;
};

ResultatRayons lanceRayons(Source& s, const RcObservateur& obs, double duree, std::uint64_t graine,
                           MethodePartCone methode = MethodePartCone::Rayons) {
    TFacteurConfig fc;
    fc.calculeFacteurLumReference(*s.surfaces[1], {obs.dist, 0, 0, -1});
    TAngleAdmission a;
    a.init(duree);
    a.cacheRayons().setGraineBase(graine);
    a.cacheRayons().choisitMethode(methode);
    std::vector<DomainesSource> sources(2);
    sources[1] = fc.surfDansAngleAdmissionSurFacteurLumReference(
        fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, obs, a, s.surfaces[1]->getCentre()));
    const DomainesSource l = a.luminanceDansAngleAdmission(sources);
    return {l.Vis_L, l.VisIra, l.Ira};
}

TEST(FacteurConfig, ShareOfADiscInTheConeIsItsSolidAngleShare) {
    // Cone of 110 mrad (10 000 rays) and of 11 mrad (100 rays); a disc on the axis filling part
    // of it. Held whole by the cone (0.3 and 0.6 of the half-angle), its share is its solid
    // angle over the cone's: within 2e-3 of the exact share, with no ray, the same for every seed
    // and wherever the aim stands while it holds the disc. Wider (0.9: its square crosses the
    // cone's edge), the rays find it: their mean over seeds within the tolerance of their count.
    struct Cas {
        double duree, demi_cone, tolerance_moyenne, tolerance_ecart;
    };
    for (const Cas& c : {Cas{20000, 0.055, 0.0005, 0.001}, Cas{50, 0.0055, 0.004, 0.012}}) {
        for (double fraction : {0.3, 0.6, 0.9}) {
            SCOPED_TRACE(fraction);
            const double h = 2;
            const double alpha = fraction * c.demi_cone;
            Source s;
            s.surfaces.ajouter(std::make_unique<TSurfCercle>(
                0, 0, s.courbe, RcCercle{1, 0, 0, 0, 2 * kPi, h * std::tan(alpha)}));
            const double exacte = partExacte(alpha, c.demi_cone);
            const bool entier = fraction * std::sqrt(2.0) < 1;
            const int n = 40;
            double somme = 0, somme2 = 0;
            for (int graine = 0; graine < n; ++graine) {
                const ResultatRayons r = lanceRayons(s, {h, 0, 0, -1}, c.duree, graine);
                somme += r.part_vis_l;
                somme2 += r.part_vis_l * r.part_vis_l;
                // Some of the disc lies in the thermal cones: its own radiance, whole.
                EXPECT_EQ(r.part_visira, 1);
                EXPECT_EQ(r.part_ira, 1);
                if (entier) {
                    EXPECT_NEAR(r.part_vis_l, exacte, 2e-3 * exacte);
                    EXPECT_EQ(r.part_vis_l, lanceRayons(s, {h, 0, 0, -1}, c.duree, 0).part_vis_l);
                }
            }
            const double moyenne = somme / n;
            const double ecart = std::sqrt(std::max(0.0, somme2 / n - moyenne * moyenne));
            std::printf("cone %g mrad, disc %g of the half-angle: exact share %.4f, mean of %d "
                        "seeds %.4f, spread between seeds %.4f\n",
                        2000 * c.demi_cone, fraction, exacte, n, moyenne, ecart);
            EXPECT_NEAR(moyenne, exacte, c.tolerance_moyenne);
            EXPECT_LT(ecart, c.tolerance_ecart);
            if (entier) {
                // Aims off the disc's centre by a third of the room left in the cone.
                const double e = (c.demi_cone - alpha * std::sqrt(2.0)) / 3;
                for (const double ecart_visee : {e, -e / 2}) {
                    const double n2 = std::sqrt(1 + ecart_visee * ecart_visee);
                    EXPECT_NEAR(
                        lanceRayons(s, {h, ecart_visee / n2, 0, -1 / n2}, c.duree, 3).part_vis_l,
                        moyenne, 1e-9 * moyenne);
                }
            }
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
    const TPoint3DLvx centre = s.surfaces[1]->getCentre();
    const double h2 = fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, p2, a, centre).Vis_L;
    a.init(20000);
    fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, p1, a, centre);
    a.init(20000);
    EXPECT_EQ(fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, p2, a, centre).Vis_L, h2);
    // Another base seed draws other rays.
    EXPECT_NE(lanceRayons(s, p1, 20000, 7).part_vis_l, a1);
}

TEST(FacteurConfig, PointSourceCrossingTheConeKeepsItsThermalRadiance) {
    // A point source is met only by the ray toward its centre: its thermal radiance is its own
    // wherever it stands in the cone, straight ahead included (where a weight measured as the
    // centre's distance from the line of sight once gave nothing), and nothing once it leaves
    // it. Lambertian: the luminance factor is the same everywhere. It fills no solid angle, so
    // it adds nothing to the blue-light radiance averaged over the cone.
    Source s;
    s.surfaces.ajouter(std::make_unique<TSurfPonct>(0, 0, s.courbe));
    TFacteurConfig fc;
    fc.calculeFacteurLumReference(*s.surfaces[1], {1, 0, 0, -1});
    const double demi_cone = 0.0055;
    for (double fraction : {0.0, 1e-4, 0.005, 0.01, 0.02, 0.25, 0.5, 0.75, 0.99, 1.01, 1.5}) {
        SCOPED_TRACE(fraction);
        // The source centre seen from the observer's foot.
        const TPoint3DLvx centre(std::tan(fraction * demi_cone), 0, 0);
        TAngleAdmission a;
        a.init(50);
        std::vector<DomainesSource> sources(2);
        sources[1] = fc.surfDansAngleAdmissionSurFacteurLumReference(
            fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, {1, 0, 0, -1}, a, centre));
        const DomainesSource l = a.luminanceDansAngleAdmission(sources);
        const double attendu = fraction < 1 ? 1.0 : 0.0;
        EXPECT_NEAR(l.VisIra, attendu, 1e-12);
        EXPECT_NEAR(l.Ira, attendu, 1e-12);
        EXPECT_EQ(sources[1].VisIra, attendu);
        EXPECT_EQ(a.getNbRayonsTestesParDomaine().VisIra, attendu);
        EXPECT_LT(l.Vis_L, 2e-4);
    }
}

// The share of the cone around the viewing axis that the surfaces fill, by a fine midpoint
// quadrature over the cone's solid angle (rings in theta weighted by sin theta, sectors in
// azimuth): the exact share to about 1e-5.
double partParQuadrature(const ListeSurfaces& surfaces, const RcObservateur& obs,
                         double demi_cone) {
    const double a[3] = {obs.xn, obs.yn, obs.zn};
    // Any basis across the axis.
    double u[3] = {1, 0, 0};
    if (std::abs(a[0]) > 0.9)
        u[0] = 0, u[1] = 1;
    const double pu = u[0] * a[0] + u[1] * a[1] + u[2] * a[2];
    for (int i = 0; i < 3; ++i)
        u[i] -= pu * a[i];
    const double nu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (double& x : u)
        x /= nu;
    const double v[3] = {a[1] * u[2] - a[2] * u[1], a[2] * u[0] - a[0] * u[2],
                         a[0] * u[1] - a[1] * u[0]};
    const double cx = surfaces[1]->getCentre().getX(), cy = surfaces[1]->getCentre().getY();
    const int nt = 600, np = 1200;
    double touche = 0, total = 0;
    for (int i = 0; i < nt; ++i) {
        const double t = (i + 0.5) * demi_cone / nt;
        const double w = std::sin(t);
        for (int j = 0; j < np; ++j) {
            const double p = (j + 0.5) * 2 * kPi / np;
            double d[3];
            for (int k = 0; k < 3; ++k)
                d[k] = std::cos(t) * a[k] + std::sin(t) * (std::cos(p) * u[k] + std::sin(p) * v[k]);
            total += w;
            double xi = 0, yi = 0;
            if (!TSurfBase::intersectePlanSource(0, 0, obs.dist, d[0], d[1], d[2], xi, yi))
                continue;
            for (const auto& surface : surfaces)
                if (surface->estDansForme(xi - cx, yi - cy)) {
                    touche += w;
                    break;
                }
        }
    }
    return touche / total;
}

TEST(FacteurConfig, ShareOfARectangleAndOfAStripWhateverTheirOrientation) {
    // Sources that are not round about the line of sight, in the 110 mrad cone (10 000 rays):
    // a 0.6 x 0.3 m opening at 3 m clipped by the cone (0.165 m across at 3 m); a 0.05 m strip
    // through the axis, once along a direction of the basis across the axis and once along its
    // diagonal (the same strip seen along an axis tilted toward the diagonal). Directions drawn
    // in a square would weigh the diagonal twice; the mean over seeds must find the exact share
    // within four standard errors.
    struct Cas {
        const char* nom;
        RcRectg forme;
        RcObservateur obs;
    };
    const double e = 1e-4; // the tilt that turns the basis by 45 degrees
    const double n = std::sqrt(1 + 2 * e * e);
    for (const Cas& c :
         {Cas{"opening", {1, -0.3, -0.15, 0.3, 0.15}, {3, 0, 0, -1}},
          Cas{"opening, tilted", {1, -0.3, -0.15, 0.3, 0.15}, {3, e / n, e / n, -1 / n}},
          Cas{"strip along the basis", {1, -1, -0.025, 1, 0.025}, {2, 0, 0, -1}},
          Cas{"strip along the diagonal", {1, -1, -0.025, 1, 0.025}, {2, e / n, e / n, -1 / n}}}) {
        SCOPED_TRACE(c.nom);
        Source s;
        s.surfaces.ajouter(std::make_unique<TSurfRectangle>(0, 0, s.courbe, c.forme));
        const double exacte = partParQuadrature(s.surfaces, c.obs, 0.055);
        const int graines = 16;
        double somme = 0, somme2 = 0;
        for (int g = 0; g < graines; ++g) {
            const double p = lanceRayons(s, c.obs, 20000, g).part_vis_l;
            somme += p;
            somme2 += p * p;
        }
        const double moyenne = somme / graines;
        const double ecart = std::sqrt(std::max(0.0, somme2 / graines - moyenne * moyenne));
        std::printf("%s: exact share %.5f, mean of %d seeds %.5f, spread %.5f\n", c.nom, exacte,
                    graines, moyenne, ecart);
        EXPECT_GT(exacte, 0.05);
        EXPECT_LT(exacte, 0.99);
        EXPECT_NEAR(moyenne, exacte, 4 * ecart / std::sqrt(graines) + 2e-5);
    }
}

// The share of the cone from the outlines, against what the rays converge to: closed forms, a
// fine quadrature over the cone, and the mean of the seeded ray estimates.
double partExacteCalculee(Source& s, const RcObservateur& obs, double duree) {
    return lanceRayons(s, obs, duree, 0, MethodePartCone::Exacte).part_vis_l;
}

TEST(PartCone, ClosedForms) {
    const double h = 2;
    const auto disque = [](Source& s, double r) {
        s.surfaces.ajouter(
            std::make_unique<TSurfCercle>(0, 0, s.courbe, RcCercle{1, 0, 0, 0, 2 * kPi, r}));
    };
    // A disc of angular radius 0.3 of the 110 mrad cone, on its axis, and one of 0.9 of the 11
    // mrad cone: the outline within the cone is integrated, not followed by chords.
    for (const auto& [fraction, demi_cone, duree] :
         {std::tuple{0.3, 0.055, 20000.0}, std::tuple{0.9, 0.0055, 50.0}}) {
        Source s;
        const double alpha = fraction * demi_cone;
        disque(s, h * std::tan(alpha));
        EXPECT_NEAR(partExacteCalculee(s, {h, 0, 0, -1}, duree), partExacte(alpha, demi_cone),
                    1e-12);
    }
    // The cone wholly inside a disc, the disc off the axis: all of it.
    {
        Source s;
        disque(s, 0.5);
        const double n = std::sqrt(1 + 0.1 * 0.1);
        EXPECT_NEAR(partExacteCalculee(s, {h, 0.1 / n, 0, -1 / n}, 20000), 1, 1e-12);
    }
    // A rectangle seen from the normal through its corner, in a cone of 60 degrees.
    {
        Source s;
        s.surfaces.ajouter(
            std::make_unique<TSurfRectangle>(0, 0, s.courbe, RcRectg{1, 0, 0, 0.6, 0.4}));
        TAngleAdmission a;
        a.init(50);
        const double omega =
            angleSolideDansCone(s.surfaces, 0, 0, {h, 0, 0, -1, std::cos(kPi / 6)});
        const double exact = std::asin(0.6 * 0.4 / std::sqrt((0.36 + h * h) * (0.16 + h * h)));
        EXPECT_NEAR(omega, exact, 1e-13);
        EXPECT_NEAR(angleSolideCone(std::cos(kPi / 6)), 2 * kPi * (1 - std::cos(kPi / 6)), 1e-15);
    }
    // Behind the source plane, or looking away from it: nothing.
    {
        Source s;
        disque(s, 0.5);
        EXPECT_EQ(angleSolideDansCone(s.surfaces, 0, 0, {-1, 0, 0, 1, 0.99}), 0);
        EXPECT_EQ(angleSolideDansCone(s.surfaces, 0, 0, {1, 0, 0, 1, 0.99}), 0);
    }
    // A disc whose edge passes through the axis, seen from h straight above that point: along
    // the azimuth φ the disc reaches 2 R cos φ / h from the axis (in tangent), and the share is
    // the integral over φ of 1 − (1 + min(tan γ, 2 R cos φ / h)²)^(-1/2) over 2π (1 − cos γ)
    // (Simpson's rule, split where the edges meet).
    for (const auto& [demi_cone, duree] : {std::pair{0.055, 20000.0}, std::pair{0.0055, 50.0}}) {
        const double R = 0.25, T = std::tan(demi_cone);
        const auto f = [&](double phi) {
            const double r = std::min(T, 2 * R * std::cos(phi) / h);
            return 1 - 1 / std::sqrt(1 + r * r);
        };
        const auto simpson = [&](double a, double b) {
            const int n = 4000;
            double somme = f(a) + f(b);
            for (int k = 1; k < n; ++k)
                somme += (k % 2 == 1 ? 4 : 2) * f(a + (b - a) * k / n);
            return somme * (b - a) / (3 * n);
        };
        const double coin = std::acos(T * h / (2 * R));
        const double attendue =
            (simpson(-kPi / 2, -coin) + simpson(-coin, coin) + simpson(coin, kPi / 2)) /
            (2 * kPi * (1 - std::cos(demi_cone)));
        Source s;
        s.surfaces.ajouter(
            std::make_unique<TSurfCercle>(0, 0, s.courbe, RcCercle{1, R, 0, 0, 2 * kPi, R}));
        EXPECT_NEAR(partExacteCalculee(s, {h, 0, 0, -1}, duree), attendue, 1e-10);
    }
    // Two half discs add up to the whole disc, the cone's edge crossing their arcs, and their
    // common diameter too (the second split).
    {
        const auto omega = [](const std::vector<RcCercle>& cercles, const ConeVise& cone) {
            Source s;
            for (const RcCercle& c : cercles)
                s.surfaces.ajouter(std::make_unique<TSurfCercle>(0, 0, s.courbe, c));
            return angleSolideDansCone(s.surfaces, 0, 0, cone);
        };
        const double n = std::sqrt(1 + 0.2 * 0.2 + 0.004 * 0.004);
        for (const ConeVise& cone : {ConeVise{1, 0.2 / n, 0.004 / n, -1 / n, std::cos(0.0055)},
                                     ConeVise{1, 0.2 / n, 0.004 / n, -1 / n, std::cos(0.055)}}) {
            const double disque_entier = omega({{1, 0, 0, 0, 2 * kPi, 0.2}}, cone);
            EXPECT_GT(disque_entier, 0);
            EXPECT_LT(disque_entier, 0.99 * angleSolideCone(cone.cosDemiAngle));
            for (const double debut : {0.3, 0.02})
                EXPECT_NEAR(omega({{1, 0, 0, debut, kPi, 0.2}}, cone) +
                                omega({{1, 0, 0, debut + kPi, kPi, 0.2}}, cone),
                            disque_entier, 1e-12 * disque_entier);
        }
    }
}

TEST(PartCone, AgainstAFineQuadratureOverTheCone) {
    // The shapes of the catalogue and of the generic models crossing the 110 mrad cone in every
    // way (the closed forms above hold the outlines to 1e-12; the quadrature, to some 5e-5):
    // edges, corners, a cone wholly inside, tangencies, sectors, a tilted ellipse, surfaces that
    // pass under the observer (part of them behind the plane across the axis); and the 11 mrad
    // cone, far narrower than a step along an outline, crossed by a thin ellipse and a sector's
    // corner.
    struct Cas {
        const char* nom;
        std::function<void(Source&)> remplit;
        RcObservateur obs;
        double duree = 20000;
    };
    const auto rect = [](double x0, double y0, double x1, double y1) {
        return [=](Source& s) {
            s.surfaces.ajouter(
                std::make_unique<TSurfRectangle>(0, 0, s.courbe, RcRectg{1, x0, y0, x1, y1}));
        };
    };
    const auto cercle = [](double xc, double yc, double debut, double ouverture, double r) {
        return [=](Source& s) {
            s.surfaces.ajouter(std::make_unique<TSurfCercle>(
                0, 0, s.courbe, RcCercle{1, xc, yc, debut, ouverture, r}));
        };
    };
    const double T = std::tan(0.055);
    const double e = 0.03;
    const double n = std::sqrt(1 + e * e);
    const double horizontal = std::sqrt(1 - 0.02 * 0.02);
    const std::vector<Cas> cas = {
        {"opening clipped by the cone", rect(-0.3, -0.15, 0.3, 0.15), {3, 0, 0, -1}},
        {"strip through the axis, tilted", rect(-1, -0.025, 1, 0.025), {2, e / n, e / n, -1 / n}},
        {"corner of a square in the cone", rect(0.02, 0.03, 1, 1), {1, 0, 0, -1}},
        {"disc whose edge crosses the cone", cercle(0.06, 0, 0, 2 * kPi, 0.05), {1, 0, 0, -1}},
        {"disc tangent inside the cone", cercle(0.01, 0, 0, 2 * kPi, T - 0.01), {1, 0, 0, -1}},
        {"disc tangent outside the cone", cercle(T + 0.02, 0, 0, 2 * kPi, 0.02), {1, 0, 0, -1}},
        {"half disc", cercle(0, 0, 0.3, kPi, 0.08), {1, 0, 0, -1}},
        {"three quarters of a disc", cercle(0.012, 0.005, 1, 1.5 * kPi, 0.04), {1, 0, 0, -1}},
        {"tilted ellipse",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfEllipse>(
                 0, 0, s.courbe, RcEllipse{1, 0.01, 0, 0, 2 * kPi, 0.09, 0.03, 0.5}));
         },
         {1, 0, 0, -1}},
        {"triangle",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfTriangle>(
                 0, 0, s.courbe, RcTriangle{1, -0.05, 0.08, 0.0, -0.04, -0.02, 0.07}));
         },
         {1, 0, 0, -1}},
        {"floor passing under the observer", rect(-1, -1, 3, 1), {0.05, horizontal, 0, -0.02}},
        {"floor disc passing under the observer",
         cercle(1, 0, 0, 2 * kPi, 1.2),
         {0.05, horizontal, 0, -0.02}},
        // The 11 mrad cone: a coarse step of the outline is several times its width.
        {"thin ellipse across the small cone",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfEllipse>(
                 0, 0, s.courbe, RcEllipse{1, 0.001, 0.0005, 0, 2 * kPi, 0.3, 0.004, 0.2}));
         },
         {1, 0, 0, -1},
         50},
        // A thin ellipse whose tip comes into the cone between two far points of its outline,
        // and a small one seen grazing whose tip turns within a step.
        {"tip of a thin ellipse in the small cone",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfEllipse>(
                 0, 0, s.courbe,
                 RcEllipse{1, 0.0581789533, -0.16286287, 2.57010008, 2 * kPi, 0.0847906507,
                           0.00548012422, 6.05559963}));
         },
         {0.400528342, -0.0344675641, -0.353114978, -0.934944811},
         50},
        {"small thin ellipse seen grazing in the small cone",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfEllipse>(
                 0, 0, s.courbe,
                 RcEllipse{1, -0.145604457, -0.0937031188, 1.9540952, 2 * kPi, 0.0194647232,
                           0.00205265904, 2.38930114}));
         },
         {0.0993969125, -0.777933588, -0.398218335, -0.486046799},
         50},
        {"sector's corner in the small cone",
         cercle(-0.002, -0.001, 0.2, 1.2, 0.3),
         {1, 0, 0, -1},
         50},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Source s;
        c.remplit(s);
        const double demi_cone = c.duree < 100 ? 0.0055 : 0.055;
        const double attendue = partParQuadrature(s.surfaces, c.obs, demi_cone);
        const double exacte = partExacteCalculee(s, c.obs, c.duree);
        std::printf("%s: quadrature %.6f, outlines %.6f\n", c.nom, attendue, exacte);
        // The quadrature's own cells along an edge leave it some 5e-5 away.
        EXPECT_NEAR(exacte, attendue, 6e-5);
    }
}

TEST(PartCone, TheRaysConvergeToTheExactShare) {
    // The mean of the seeded ray estimates finds the exact share within four standard errors,
    // for each kind of shape crossing the cone (a disc, a rectangle, a strip, an ellipse, a
    // triangle, a sector), in the 110 and 11 mrad cones.
    struct Cas {
        const char* nom;
        std::function<void(Source&)> remplit;
        RcObservateur obs;
        double duree;
    };
    const std::vector<Cas> cas = {
        {"disc crossing the 110 mrad cone",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfCercle>(
                 0, 0, s.courbe, RcCercle{1, 0.08, 0, 0, 2 * kPi, 0.06}));
         },
         {1, 0, 0, -1},
         20000},
        {"rectangle crossing the 11 mrad cone",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfRectangle>(
                 0, 0, s.courbe, RcRectg{1, 0.002, -0.01, 0.1, 0.01}));
         },
         {1, 0, 0, -1},
         50},
        {"strip across the 110 mrad cone",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfRectangle>(0, 0, s.courbe,
                                                                 RcRectg{1, -1, -0.025, 1, 0.025}));
         },
         {2, 0, 0, -1},
         20000},
        {"tilted ellipse crossing the 11 mrad cone",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfEllipse>(
                 0, 0, s.courbe, RcEllipse{1, 0, 0, 0, 2 * kPi, 0.05, 0.02, 0.4}));
         },
         // Aimed at the end of the minor axis.
         {1, -0.02 * std::sin(0.4) / std::sqrt(1.0004), 0.02 * std::cos(0.4) / std::sqrt(1.0004),
          -1 / std::sqrt(1.0004)},
         50},
        {"triangle's corner in the 110 mrad cone",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfTriangle>(
                 0, 0, s.courbe, RcTriangle{1, 0.01, 0.005, 0.3, -0.1, 0.2, 0.25}));
         },
         {1, 0, 0, -1},
         20000},
        {"quarter disc's corner in the 11 mrad cone",
         [](Source& s) {
             s.surfaces.ajouter(std::make_unique<TSurfCercle>(
                 0, 0, s.courbe, RcCercle{1, -0.001, 0.0005, 0.5, kPi / 2, 0.2}));
         },
         {1, 0, 0, -1},
         50},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Source s;
        c.remplit(s);
        const double exacte = partExacteCalculee(s, c.obs, c.duree);
        const int graines = 24;
        double somme = 0, somme2 = 0;
        for (int g = 0; g < graines; ++g) {
            const double p = lanceRayons(s, c.obs, c.duree, g).part_vis_l;
            somme += p;
            somme2 += p * p;
        }
        const double moyenne = somme / graines;
        const double ecart = std::sqrt(std::max(0.0, somme2 / graines - moyenne * moyenne));
        std::printf("%s: exact %.5f, rays %.5f +- %.5f\n", c.nom, exacte, moyenne,
                    ecart / std::sqrt(graines));
        EXPECT_GT(exacte, 0.01);
        EXPECT_NEAR(moyenne, exacte, 4 * ecart / std::sqrt(graines) + 1e-4);
    }
}

TEST(FacteurConfig, SourcesShareOneConeForBlueLight) {
    // Two halves of one square, each a source of its own, seen from 1 m with the seam on the
    // line of sight: each fills half the cone (110 mrad, 10 000 rays), and the blue-light
    // radiance of the pair is that of the whole square. A third source far outside the cone
    // changes nothing.
    Source gauche, droite, loin, entier;
    gauche.surfaces.ajouter(std::make_unique<TSurfRectangle>(-0.05, 0, gauche.courbe,
                                                             RcRectg{1, -0.05, -0.1, 0.05, 0.1}));
    droite.surfaces.ajouter(std::make_unique<TSurfRectangle>(0.05, 0, droite.courbe,
                                                             RcRectg{1, -0.05, -0.1, 0.05, 0.1}));
    loin.surfaces.ajouter(
        std::make_unique<TSurfRectangle>(1, 0, loin.courbe, RcRectg{1, -0.1, -0.1, 0.1, 0.1}));
    entier.surfaces.ajouter(
        std::make_unique<TSurfRectangle>(0, 0, entier.courbe, RcRectg{1, -0.1, -0.1, 0.1, 0.1}));
    const RcObservateur obs{1, 0, 0, -1};
    const auto radiance = [&](std::vector<Source*> liste) {
        TAngleAdmission a;
        a.init(20000);
        std::vector<DomainesSource> parts(liste.size() + 1);
        for (std::size_t i = 0; i < liste.size(); ++i) {
            TFacteurConfig fc;
            Source& s = *liste[i];
            fc.calculeFacteurLumReference(*s.surfaces[1], obs);
            parts[i + 1] = fc.surfDansAngleAdmissionSurFacteurLumReference(
                fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, obs, a,
                                                           s.surfaces[1]->getCentre()));
        }
        return a.luminanceDansAngleAdmission(parts);
    };
    const DomainesSource seul = radiance({&entier});
    EXPECT_NEAR(seul.Vis_L, 1, 1e-12);
    EXPECT_EQ(radiance({&entier, &loin}).Vis_L, seul.Vis_L);
    EXPECT_EQ(radiance({&loin, &entier}).Vis_L, seul.Vis_L);
    const DomainesSource moities = radiance({&gauche, &droite});
    EXPECT_NEAR(radiance({&gauche}).Vis_L, 0.5, 0.002);
    EXPECT_NEAR(radiance({&droite}).Vis_L, 0.5, 0.002);
    EXPECT_NEAR(moities.Vis_L, 1, 0.002);
    // The thermal radiances are averaged over the filled part: the same radiance either way.
    EXPECT_NEAR(moities.VisIra, 1, 1e-12);
    EXPECT_NEAR(radiance({&entier, &loin}).Ira, 1, 1e-12);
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
    const DomainesSource r = fc.surfDansAngleAdmissionSurFacteurLumReference(
        fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, obs, a, s.surfaces[1]->getCentre()));
    // The 11 mrad cones lie wholly on the 0.2 m square seen from 1.1 m: every ray hits, and the
    // whole cone times the luminance factor over the reference one (here the same) remains.
    EXPECT_NEAR(r.Vis_L, 1, 1e-9);
    EXPECT_NEAR(r.Ira, 1, 1e-9);
    EXPECT_EQ(a.getNbRayonsTestesParDomaine().Vis_L, 1);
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
        ErreurInterne);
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
            sortie[i] = fc.calculeSurfaceDansAngleAdmissParDomaine(s.surfaces, points[i], a,
                                                                   s.surfaces[1]->getCentre())
                            .Vis_L;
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

// The elements kept for one point give, for any viewing direction, the factors the element sum
// gives: by a dot product where every shape clears every cone's edge, element by element where an
// edge crosses one, a cut-out subtracted, a point source summed as it is. Directions on a lattice
// of the sphere and along the cones' edges, from points in front, near and beside the shapes.
TEST(MemoVecteursConfig, GivesTheElementSumInEveryDirection) {
    Source s(true);
    s.surfaces.ajouter(
        std::make_unique<TSurfRectangle>(0.1, 0, s.courbe, RcRectg{1, -0.2, -0.1, 0.2, 0.1}));
    s.surfaces.ajouter(
        std::make_unique<TSurfCercle>(0.1, 0, s.courbe, RcCercle{1, 0.3, 0, 0.5, 4, 0.1}));
    s.surfaces.ajouter(std::make_unique<TSurfTriangle>(
        0.1, 0, s.courbe, RcTriangle{1, -0.3, -0.2, -0.3, 0, 0.1, 0.1}));
    s.surfaces.ajouter(std::make_unique<TSurfEllipse>(
        0.1, 0, s.courbe, RcEllipse{-1, 0, 0, 0, 2 * kPi, 0.05, 0.03, 0.3}));
    s.surfaces.ajouter(std::make_unique<TSurfPonct>(0.1, 0, s.courbe));
    TAngleAdmission a;
    a.init(3600);
    const DomainesSource& cosinus = a.getCosDemiAnglesAdmission();
    const double xc = s.surfaces[1]->getCentre().getX();
    const double yc = s.surfaces[1]->getCentre().getY();
    std::vector<std::array<double, 3>> directions;
    for (int t = 0; t <= 12; ++t)
        for (int p = 0; p < 12; ++p) {
            const double theta = t * kPi / 12 + 0.01;
            const double phi = p * kPi / 6 + 0.02;
            directions.push_back({std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                                  -std::cos(theta)});
        }
    TFacteurConfig fc;
    for (const double h : {0.3, 1.0, 4.0}) {
        // Beside the source too: the centre seen 0.5 m and 2 m off the observer's foot.
        for (const double decalage : {0.0, 0.5, 2.0}) {
            MemoVecteursConfig memo;
            const double x = xc + decalage;
            for (const auto& u : directions) {
                const RcObservateur obs{h, u[0], u[1], u[2]};
                const DomainesSource attendu = fc.calculeFacteurConfigDansAngleAdmissParDomaine(
                    s.surfaces, obs, TPoint3DLvx(x, yc, 0), a);
                const DomainesSource obtenu = memo.facteurs(s.surfaces, 7, obs, x, yc, cosinus);
                for (ChampDomaine c : kDomainesEclairement)
                    EXPECT_NEAR(obtenu.*c, attendu.*c, 1e-12 * (1 + std::abs(attendu.*c)))
                        << "h " << h << " offset " << decalage << " direction " << u[0] << " "
                        << u[1] << " " << u[2];
            }
            EXPECT_GT(memo.nbProduits(), 0);
            EXPECT_GT(memo.nbSommes(), 0);
        }
    }
}

// A point met again is taken from the sums kept for it and cut only when a cone's edge crosses
// one of its shapes: every factor has the very bits of a memo that never saw the point before,
// for directions that clear every cone and for directions whose cones cut the shapes, also
// after so many points that the kept sums were forgotten and kept anew.
TEST(MemoVecteursConfig, PointMetAgainGivesTheSameBits) {
    Source s(false);
    s.surfaces.ajouter(
        std::make_unique<TSurfRectangle>(0.1, 0, s.courbe, RcRectg{1, -0.2, -0.1, 0.2, 0.1}));
    s.surfaces.ajouter(
        std::make_unique<TSurfCercle>(0.1, 0, s.courbe, RcCercle{1, 0.3, 0, 0.5, 4, 0.1}));
    s.surfaces.ajouter(std::make_unique<TSurfPonct>(0.1, 0, s.courbe));
    TAngleAdmission a;
    a.init(3600);
    const DomainesSource& cosinus = a.getCosDemiAnglesAdmission();
    // Straight at the source, along the plane (the hemisphere's edge through the shapes) and
    // away from it.
    const std::array<std::array<double, 3>, 4> directions = {
        {{0, 0, -1}, {1, 0, 0}, {0.6, 0, -0.8}, {0, 0.6, 0.8}}};
    const auto points = [](int n) {
        std::vector<std::array<double, 2>> p; // (h, offset of the centre)
        for (int i = 0; i < n; ++i)
            p.push_back({0.3 + 0.001 * i, 0.1 + 0.0007 * i});
        return p;
    };
    const auto compare = [&](MemoVecteursConfig& memo, const std::array<double, 2>& p) {
        MemoVecteursConfig neuf;
        for (const auto& u : directions) {
            const RcObservateur obs{p[0], u[0], u[1], u[2]};
            const DomainesSource attendu = neuf.facteurs(s.surfaces, 3, obs, p[1], 0, cosinus);
            const DomainesSource obtenu = memo.facteurs(s.surfaces, 3, obs, p[1], 0, cosinus);
            for (ChampDomaine c : kDomainesEclairement)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(obtenu.*c),
                          std::bit_cast<std::uint64_t>(attendu.*c))
                    << "h " << p[0] << " direction " << u[0] << " " << u[1] << " " << u[2];
        }
    };
    for (const int nombre : {3, 5000}) {
        MemoVecteursConfig memo;
        const auto p = points(nombre);
        for (const auto& q : p)
            memo.facteurs(s.surfaces, 3, {q[0], 0, 0, -1}, q[1], 0, cosinus);
        const std::int64_t sommes = memo.nbSommes();
        for (std::size_t i = 0; i < 3; ++i)
            compare(memo, p[i]);
        for (std::size_t i = p.size() - 3; i < p.size(); ++i)
            compare(memo, p[i]);
        EXPECT_GT(memo.nbReprises(), 0) << nombre << " points";
        EXPECT_GT(memo.nbSommes(), sommes) << nombre << " points";
    }
}

// The furnace openings of the sample catalogue radiate as Lambertian emitters.
TEST(FacteurConfig, InstalledCosineLawCurve) {
    const TCourbe k(test::racineInstallee() + "Courbes/", "00000016.CG");
    EXPECT_TRUE(k.getIcosGamma());
    EXPECT_NEAR(k.intensiteRelative(1, 1, 1), 1 / std::sqrt(3.0), 1e-15);
}

} // namespace
} // namespace lvx
