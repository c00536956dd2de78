// The geometry entry's computations: the measurement configuration and its inverse, the shape
// records of the palette's kinds, and the removal of the last shape.
#include "editor/SaisieGeometrie.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace lvx {
namespace {

ValeursForme valeurs(std::initializer_list<std::pair<ChampForme, double>> l) {
    ValeursForme v{};
    for (const auto& [c, x] : l)
        v[static_cast<std::size_t>(c)] = x;
    return v;
}

TEST(SaisieGeometrie, ConfigurationDonneObservateurEtRevientALaSaisie) {
    struct Cas {
        ConfigMesure c;
        RcObservateur obs;
        double Xsc, Ysc;
    };
    const double r = std::sqrt(0.5);
    const Cas cas[] = {
        // On the axis: straight down, the centre at the origin.
        {{ModeMesure::AxeZ, 0.5, 0, 0, 0, 0}, {0.5, 0, 0, -1}, 0, 0},
        // Aimed one metre beside the foot at one metre high: 45 degrees.
        {{ModeMesure::NonCentre, 1, 0, 0, 1, 0}, {1, r, 0, -r}, 0, 0},
        // Beside the axis aimed at the centre: the centre moves, the direction points back.
        {{ModeMesure::Centre, 2, 1.5, 0, 0, 0}, {2, -0.6, 0, -0.8}, -1.5, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(static_cast<int>(k.c.mode));
        const ObservateurEtCentre oc = lireConfiguration(k.c);
        EXPECT_DOUBLE_EQ(oc.obs.dist, k.obs.dist);
        EXPECT_NEAR(oc.obs.xn, k.obs.xn, 1e-15);
        EXPECT_NEAR(oc.obs.yn, k.obs.yn, 1e-15);
        EXPECT_NEAR(oc.obs.zn, k.obs.zn, 1e-15);
        EXPECT_DOUBLE_EQ(oc.Xsc, k.Xsc);
        EXPECT_DOUBLE_EQ(oc.Ysc, k.Ysc);
        // Reopened, the window shows the same mode and the same five values.
        const ConfigMesure retour = configurationDepuis(oc.obs, oc.Xsc, oc.Ysc);
        EXPECT_EQ(retour.mode, k.c.mode);
        EXPECT_NEAR(retour.D, k.c.D, 1e-12);
        EXPECT_NEAR(retour.Xm, k.c.Xm, 1e-12);
        EXPECT_NEAR(retour.Xv, k.c.Xv, 1e-12);
        EXPECT_NEAR(retour.Yv, k.c.Yv, 1e-12);
    }
    // Values of a field the mode hides do not count.
    const ConfigMesure cachee{ModeMesure::AxeZ, 1, 3, 4, 5, 6};
    EXPECT_DOUBLE_EQ(lireConfiguration(cachee).obs.zn, -1);
    EXPECT_DOUBLE_EQ(lireConfiguration(cachee).Xsc, 0);
}

TEST(SaisieGeometrie, FormesDeLaPaletteDonnentLeursEnregistrements) {
    RcGeometrie g;
    std::vector<TypFormeSimple> ordre;
    using C = ChampForme;
    ASSERT_TRUE(
        ajouteForme(g, ordre, TypForme::RectCote,
                    valeurs({{C::Longueur, 0.2}, {C::Largeur, 0.1}, {C::Xc, 1}, {C::Yc, -1}})));
    EXPECT_DOUBLE_EQ(g.TbRectangle[1].Xr0, 0.9);
    EXPECT_DOUBLE_EQ(g.TbRectangle[1].Yr1, -0.95);
    EXPECT_EQ(g.TbRectangle[1].signe, 1);
    // The ready-made angles are the single-precision values.
    ASSERT_TRUE(ajouteForme(g, ordre, TypForme::CercleCentre, valeurs({{C::R, 0.1}})));
    EXPECT_EQ(g.TbCercle[1].angleD, 0);
    EXPECT_EQ(g.TbCercle[1].angleI, 6.2831854820251465);
    ASSERT_TRUE(
        ajouteForme(g, ordre, TypForme::DemiCercleBasCote, valeurs({{C::R, 0.1}, {C::Xc, 0.5}})));
    EXPECT_EQ(g.TbCercle[2].angleD, 3.1415927410125732);
    EXPECT_EQ(g.TbCercle[2].angleI, 3.1415927410125732);
    EXPECT_EQ(g.TbCercle[2].Xc, 0.5);
    // Typed angles use the full factor; only the portion of ellipse keeps its inclination.
    ASSERT_TRUE(ajouteForme(g, ordre, TypForme::PortionEllipse,
                            valeurs({{C::Ra, 0.3},
                                     {C::Rb, 0.2},
                                     {C::AngleD, 90},
                                     {C::AngleI, 180},
                                     {C::AngleInclin, 45}})));
    EXPECT_DOUBLE_EQ(g.TbEllipse[1].angleD, M_PI / 2);
    EXPECT_DOUBLE_EQ(g.TbEllipse[1].inclin, M_PI / 4);
    EXPECT_EQ(g.Nrect, 1);
    EXPECT_EQ(g.Ncerc, 2);
    EXPECT_EQ(g.Nelps, 1);

    // Refused silently, nothing changed: zero sizes, aligned triangles, no kind.
    const RcGeometrie avant = g;
    EXPECT_FALSE(ajouteForme(g, ordre, TypForme::RectCentre, valeurs({{C::Longueur, 1}})));
    EXPECT_FALSE(ajouteForme(g, ordre, TypForme::EllipseCentre, valeurs({{C::Ra, 1}})));
    EXPECT_FALSE(ajouteForme(g, ordre, TypForme::Triangle,
                             valeurs({{C::X2, 1}, {C::Y2, 1}, {C::X3, 2}, {C::Y3, 2}})));
    EXPECT_FALSE(ajouteForme(g, ordre, TypForme::Vide, valeurs({{C::R, 1}})));
    EXPECT_EQ(ordre.size(), 4u);
    EXPECT_EQ(g.Nrect, avant.Nrect);
    // Vertices on both sides of vertex 1 are not "in the same direction": the rule refuses a
    // cosine of 1 only.
    EXPECT_TRUE(ajouteForme(g, ordre, TypForme::Triangle,
                            valeurs({{C::X2, 1}, {C::Y2, 0}, {C::X3, -1}, {C::Y3, 0}})));
    // A table holds 20 shapes: the 21st is refused.
    RcGeometrie plein;
    std::vector<TypFormeSimple> o2;
    for (int i = 0; i < kNbFormesMax; ++i)
        ASSERT_TRUE(ajouteForme(plein, o2, TypForme::CercleCentre, valeurs({{C::R, 1}})));
    EXPECT_FALSE(ajouteForme(plein, o2, TypForme::CercleCentre, valeurs({{C::R, 1}})));
}

TEST(SaisieGeometrie, SupprimerRetireLaDerniereFormeAjoutee) {
    using C = ChampForme;
    RcGeometrie g;
    std::vector<TypFormeSimple> ordre;
    ajouteForme(g, ordre, TypForme::RectCentre, valeurs({{C::Longueur, 1}, {C::Largeur, 1}}));
    ajouteForme(g, ordre, TypForme::CercleCentre, valeurs({{C::R, 1}}));
    ajouteForme(g, ordre, TypForme::RectCentre, valeurs({{C::Longueur, 2}, {C::Largeur, 2}}));
    EXPECT_TRUE(retireDerniereForme(g, ordre));
    EXPECT_TRUE(retireDerniereForme(g, ordre));
    EXPECT_EQ(g.Nrect, 1);
    EXPECT_EQ(g.Ncerc, 0);
    EXPECT_DOUBLE_EQ(g.TbRectangle[1].Xr1, 0.5);

    // A geometry loaded with 2 rectangles and 1 triangle: the triangle goes first.
    RcGeometrie chargee;
    chargee.Nrect = 2;
    chargee.Ntrg = 1;
    std::vector<TypFormeSimple> o2 = ordreDesFormes(chargee);
    ASSERT_EQ(o2.size(), 3u);
    retireDerniereForme(chargee, o2);
    EXPECT_EQ(chargee.Ntrg, 0);
    EXPECT_EQ(chargee.Nrect, 2);
    retireDerniereForme(chargee, o2);
    retireDerniereForme(chargee, o2);
    EXPECT_FALSE(retireDerniereForme(chargee, o2));
    EXPECT_EQ(chargee.Nrect, 0);
}

} // namespace
} // namespace lvx
