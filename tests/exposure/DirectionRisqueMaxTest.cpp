// Direction of maximum risk: a single source found from every side (poles included) within the
// last refinement step, the cost when nothing exceeds 0.5, the per-domain vectors and their
// text block, and the cell's radiance domains.
#include "../support/DossierTemporaire.hpp"
#include "support/SourcesEssai.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TDirectionRisqueMax.hpp"
#include "exposure/TSvMaille.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace lvx {
namespace {

using test::sourceCatalogue;

double angleDeg(const TVecteur& a, const TVecteur& b) {
    const double c = a.produitScalaire(b) / std::sqrt(a.produitScalaire(a) * b.produitScalaire(b));
    return std::acos(std::clamp(c, -1.0, 1.0)) * kRadiansVersDegres;
}

class DirectionRisqueMax : public test::AvecCatalogue {};

TEST_F(DirectionRisqueMax, ASingleSourceIsFoundFromEverySide) {
    const TPoint3DLvx P(3, 3, 2);
    const std::vector<TVecteur> cotes = {TVecteur(0, 0, 1),         TVecteur(0, 0, -1),
                                         TVecteur(1, 0, 0),         TVecteur(0, -1, 0),
                                         TVecteur(-1, 0, 0),        TVecteur(1, 1, 1),
                                         TVecteur(-0.3, 0.5, -0.8), TVecteur(0.2, -0.1, 0.97)};
    for (TVecteur u : cotes) {
        u.rendUnitaire();
        SCOPED_TRACE(std::to_string(u.getX()) + " " + std::to_string(u.getY()) + " " +
                     std::to_string(u.getZ()));
        // The furnace 1.5 m away along u, its opening facing the point.
        TVecteur normale(-u.getX(), -u.getY(), -u.getZ());
        double rx = 0, ry = 0, rz = 0;
        normale.retourneAnglesRotation(rx, ry, rz);
        std::vector<std::unique_ptr<TSource>> sources;
        sources.push_back(sourceCatalogue(
            "00000016",
            {P.getX() + 1.5 * u.getX(), P.getY() + 1.5 * u.getY(), P.getZ() + 1.5 * u.getZ()}, rx,
            ry, rz));
        ASSERT_NEAR(angleDeg(sources[0]->getNormaleS(), normale), 0, 1e-3);
        TContribSource c(1);
        TDirectionRisqueMax d;
        d.rechercheDirectionRisqueMax(true, c, test::liste(sources), P, 28800);
        for (const NomDomaine dom : {NomDomaine::Dom_Ir, NomDomaine::Dom_IrPeau}) {
            const TVecteur& v = d.getDirectionRisqueMaxParDomaine().directionDansDomaine(dom);
            EXPECT_GT(v.getN(), 0.5);
            // Five levels of half steps: 22.5 ... 1.40625 degrees; within the last step.
            EXPECT_LE(angleDeg(v, u), 2.8125) << static_cast<int>(dom);
            EXPECT_TRUE(std::isfinite(v.getX()) && std::isfinite(v.getY()) &&
                        std::isfinite(v.getZ()));
        }
        // At most 26 initial directions and 20 per refined domain (Uvr, Uvbc, Uva, Ir, IrPeau
        // here at most; Vis_E is zero for an extended source); the domains refined toward the
        // same maximum share their candidates, evaluated once each, yet every candidate of every
        // refinement is counted in the contributions, as if evaluated again.
        int affines = 0;
        for (int k = 0; k <= 9; ++k)
            if (k < 4 || k > 7)
                affines += d.getDirectionRisqueMaxParDomaine()
                               .directionDansDomaine(static_cast<NomDomaine>(k))
                               .getN() > 0.5;
        ASSERT_GE(affines, 1);
        EXPECT_LE(d.getNbEvaluations(), 26 + 20 * affines);
        EXPECT_LT(d.getNbEvaluations(), 26 + 20 * affines) << "shared candidates evaluated again";
        EXPECT_EQ(c.getNbcontribEcl().FIrPeau[1], 20 * affines);
    }
}

TEST_F(DirectionRisqueMax, NothingAboveOneHalfCostsTheInitialDirectionsOnly) {
    std::vector<std::unique_ptr<TSource>> sources;
    sources.push_back(sourceCatalogue("00000016", {3, 8, 2}, -90, 0, 0));
    TContribSource c(1);
    TDirectionRisqueMax d;
    d.rechercheDirectionRisqueMax(true, c, test::liste(sources), {3, 3, 2}, 1.0);
    EXPECT_LE(d.getNbEvaluations(), 26);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(c.getNbcontribInd().tableau(kDomainesStockes[i])[1], 0);
    // The radiance domains are left to the cell: zero here.
    EXPECT_EQ(d.getDirectionRisqueMaxParDomaine().directionDansDomaine(NomDomaine::Dom_Ira).getN(),
              0.0);
}

// The search leaves out the initial directions from which no source is seen once every
// domain has a positive maximum elsewhere: that holds only while such a direction's indices are
// all zero (or not numbers). Checked over the 26 directions for sources of several shapes and
// kinds, in front of, beside and behind the point.
TEST_F(DirectionRisqueMax, ADirectionThatSeesNoSourceHasNoIndex) {
    struct Cas {
        const char* code;
        TPoint3DLvx centre;
        double rx, ry, rz;
    };
    const std::vector<Cas> cas = {{"00000016", {3, 8, 2}, -90, 0, 0},
                                  {"00000018", {5, 3, 2}, 0, 90, 0},
                                  {"00000001", {3, 3, 3.5}, 170, 5, 0},
                                  {"00000016", {3, 3, 0.5}, 0, 0, 0}};
    std::vector<std::unique_ptr<TSource>> sources;
    for (const Cas& k : cas)
        sources.push_back(sourceCatalogue(k.code, k.centre, k.rx, k.ry, k.rz));
    // Each source alone, then all of them.
    std::vector<TabSource> listes;
    for (const auto& s : sources)
        listes.push_back({nullptr, s.get()});
    listes.push_back(test::liste(sources));
    int laissees = 0;
    for (const TabSource& liste : listes)
        for (const TPoint3DLvx& P : {TPoint3DLvx(3, 3, 2), TPoint3DLvx(1, 6, 1.2)}) {
            TSurfaceReceptrice surface(P, TVecteur());
            for (double theta = 0; theta <= 180; theta += 45)
                for (double phi = 0; phi < 360; phi += 45) {
                    const TVecteur v = TDirectionRisqueMax::vecteurPolaire(theta, phi);
                    if (surface.voitUneSource(v, liste))
                        continue;
                    ++laissees;
                    surface.initConfigEclEtLuminance(true, false, v, liste, 28800);
                    surface.evalueRisque(liste, 28800);
                    for (int k = 0; k <= 9; ++k) {
                        const double indice = surface.getIndice(static_cast<NomDomaine>(k));
                        EXPECT_TRUE(indice == 0 || std::isnan(indice))
                            << theta << " " << phi << " domain " << k << ": " << indice;
                    }
                }
        }
    EXPECT_GT(laissees, 0);
}

TEST_F(DirectionRisqueMax, TheCellLooksAtTheSourceOfLargestRadianceIndex) {
    // Two furnaces at the same distance, the hotter one on the right.
    std::vector<std::unique_ptr<TSource>> sources;
    sources.push_back(sourceCatalogue("00000018", {3, 5, 2}, -90, 0, 0));
    sources.push_back(sourceCatalogue("00000016", {5, 3, 2}, 0, 90, 0));
    ASSERT_NEAR(sources[1]->getNormaleS().getX(), -1, 1e-12);
    TSvMaille maille({3, 3, 2});
    TContribSource c(2);
    maille.rechDirectionRisqueMax(true, c, test::liste(sources), 28800);
    for (const NomDomaine d :
         {NomDomaine::Dom_Vis_L, NomDomaine::Dom_VisIra, NomDomaine::Dom_Ira}) {
        const TVecteur& v = maille.getDirectionRisqueMaxParDomaine(d);
        EXPECT_NEAR(angleDeg(v, TVecteur(1, 0, 0)), 0, 1e-9) << static_cast<int>(d);
        EXPECT_GT(v.getN(), 0);
        EXPECT_EQ(maille.getIPlanMax().retourneValeurPourDomaine(d), v.getN());
        EXPECT_EQ(c.getNbcontribLum().tableau(d)[2], 1);
        EXPECT_EQ(c.getNbcontribLum().tableau(d)[1], 0);
        EXPECT_GT(c.getValeurInd().tableau(d)[1], 0);
    }
    // The overall direction is the one of largest index among Uvr .. IrPeau.
    double plusGrand = 0;
    for (std::size_t i = 0; i < 9; ++i)
        plusGrand = std::max(plusGrand, maille.getIPlanMax().*TDomaine::kValeurs[i]);
    EXPECT_EQ(maille.getDirectionRisqueMax().getN(), plusGrand);
}

TEST(VecteurDomaine, ChoicesBetweenDomains) {
    TVecteurDomaine v;
    EXPECT_EQ(&v.directionNormeMax(), &v.directionDansDomaine(NomDomaine::Dom_Uvr));
    v.init(NomDomaine::Dom_Vis_E, TVecteur(0, 0, 2));
    v.init(NomDomaine::Dom_Vis_L, TVecteur(0, 2, 0));
    EXPECT_EQ(&v.directionDansDomaine(NomDomaine::Dom_Vis),
              &v.directionDansDomaine(NomDomaine::Dom_Vis_L));
    // The photometric domains never win.
    v.init(NomDomaine::Dom_lumineux_E, TVecteur(0, 0, 900));
    v.init(NomDomaine::Dom_IrPeau, TVecteur(3, 0, 0));
    EXPECT_EQ(&v.directionNormeMax(), &v.directionDansDomaine(NomDomaine::Dom_IrPeau));
    EXPECT_THROW(v.directionDansDomaine(NomDomaine::Dom_Global), ErreurInterne);
    EXPECT_THROW(v.init(NomDomaine::Dom_Vis, TVecteur(1, 0, 0)), ErreurInterne);
    EXPECT_THROW(v.normer(NomDomaine::Dom_Global), ErreurInterne);
    v.normer(NomDomaine::Dom_IrPeau);
    EXPECT_EQ(v.directionDansDomaine(NomDomaine::Dom_IrPeau).getN(), 1.0);
    v.razNormeChamps();
    for (const TVecteur& x : v.FVecteurs)
        EXPECT_EQ(x.getN(), 0.0);
}

TEST(VecteurDomaine, BlockRoundTripKeepsTheComponents) {
    TVecteurDomaine v;
    v.init(NomDomaine::Dom_Uvr, TVecteur(1.25, -2.5, 0.125));
    v.init(NomDomaine::Dom_Ira, TVecteur(0.0004, 0.0001, -0.0003));
    v.init(NomDomaine::Dom_lumineux_L, TVecteur(0, 0, 7));
    EcrivainTexte e;
    v.sauvegardeVecteurDomaine(e);
    const std::string& t = e.contenu();
    EXPECT_EQ(t.substr(0, t.find("\r\n")),
              "UVR                2.798    1.250      -2.500       0.125                         ");
    LecteurTexte l("bloc", t, Encodage::Utf8);
    TVecteurDomaine lu;
    ASSERT_TRUE(lu.chargeVecteurDomaine(l));
    EXPECT_DOUBLE_EQ(lu.FVecteurs[0].getX(), 1.25);
    EXPECT_NEAR(lu.FVecteurs[0].getN(), std::sqrt(1.25 * 1.25 + 6.25 + 0.125 * 0.125), 1e-12);
    // Components below 0.0005 come back as a zero vector.
    EXPECT_EQ(lu.FVecteurs[6].getN(), 0.0);
    EXPECT_EQ(lu.FVecteurs[10].getZ(), 7.0);
}

} // namespace
} // namespace lvx
