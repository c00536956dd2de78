// The direction of maximum risk against the directions an eye may take: never below the line of
// sight nor below looking straight at a source, in every domain, under both frameworks; the same
// direction gives the same value whether it is given as the line of sight or found by the
// search; the retinal indices of a small source do not jump as the aim moves within the cone.
#include "support/SourcesEssai.hpp"

#include "common/FormatTexte.hpp"
#include "exposure/TPosteWFixe.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace lvx {
namespace {

using test::sourceCatalogue;

// The domains that carry an index (the two photometric ones carry values).
constexpr std::array<NomDomaine, 9> kDomainesIndices = {
    NomDomaine::Dom_Uvr,   NomDomaine::Dom_Uvbc,  NomDomaine::Dom_Uva,
    NomDomaine::Dom_Vis_E, NomDomaine::Dom_Vis_L, NomDomaine::Dom_VisIra,
    NomDomaine::Dom_Ira,   NomDomaine::Dom_Ir,    NomDomaine::Dom_IrPeau};

const char* nom(TypeRefVLE r) {
    return r == TypeRefVLE::Reglement ? "regulation" : "ICNIRP 2013";
}

TVecteur versPoint(const TPoint3DLvx& de, const TPoint3DLvx& vers) {
    TVecteur v;
    v.creeVecteurUnitaireEntreDeuxPoints(de, vers);
    return v;
}

// v turned by `angle` (rad) toward the horizontal direction across it.
TVecteur tourne(const TVecteur& v, double angle) {
    double ux = -v.getY(), uy = v.getX();
    const double n = std::hypot(ux, uy);
    if (n < 1e-9)
        ux = 1, uy = 0;
    else
        ux /= n, uy /= n;
    TVecteur r;
    r.init(std::cos(angle) * v.getX() + std::sin(angle) * ux,
           std::cos(angle) * v.getY() + std::sin(angle) * uy, std::cos(angle) * v.getZ());
    r.rendUnitaire();
    return r;
}

class RisqueMaxCoherence : public test::AvecCatalogue {};

TEST_F(RisqueMaxCoherence, NeverBelowTheLineOfSightNorBelowLookingAtASource) {
    // A MAG arc of 300 A on the bench (a 12 mm disc facing up) and a furnace opening of 0.3 m
    // in a wall, seen from near and far, straight on and grazing; the line of sight passes
    // 1.5 degrees beside the first source, as a worker who does not look exactly at the arc.
    struct Cas {
        const char* nom;
        std::vector<const char*> codes;
        TPoint3DLvx oeil;
        double duree;
    };
    const TPoint3DLvx arc(2.5, 2, 0.9), four(10, 7.6, 1.2);
    const std::vector<Cas> cas = {
        {"welder over the arc", {"00000013"}, {2.5, 1.5, 1.5}, 14400},
        {"arc seen from 8 m, grazing", {"00000013"}, {10, 5.5, 1.6}, 7200},
        {"arc seen from 4 m, short exposure", {"00000013"}, {6, 3, 1.4}, 60},
        {"0.6 m in front of the furnace", {"00000016"}, {10, 7, 1.2}, 28800},
        {"furnace seen from the side", {"00000016"}, {8, 5, 1.6}, 7200},
        {"arc and furnace", {"00000013", "00000016"}, {6, 5.5, 1.4}, 28800},
    };
    for (const TypeRefVLE referentiel : {TypeRefVLE::Reglement, TypeRefVLE::ICNIRP2013}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + ", " + nom(referentiel));
            std::vector<std::unique_ptr<TSource>> sources;
            for (const char* code : c.codes) {
                const bool est_arc = std::string(code) == "00000013";
                sources.push_back(est_arc ? sourceCatalogue(code, arc, 0, 0, 0, referentiel)
                                          : sourceCatalogue(code, four, -90, 0, 0, referentiel));
            }
            const TabSource L = test::liste(sources);
            TPosteWFixe p;
            p.initOrigine(c.oeil);
            p.initDureeExpos(c.duree);
            const TVecteur visee =
                tourne(versPoint(c.oeil, sources[0]->pointDeVisee()), 1.5 * 3.14159265 / 180);
            p.initAxeVis(visee);
            p.rechDirectionRisqueMax(true, L);
            const TDomaine maxi = p.getMaille().getIPlanMax();
            ASSERT_GT(maxi.retourneValeurMax(), 1) << "every case exceeds some limit";

            const auto pasAuDessus = [&](const char* quoi) {
                p.risqueDansDirectionAxeVision(L);
                const TDomaine& plan = p.getMaille().getIPlan();
                for (const NomDomaine d : kDomainesIndices)
                    EXPECT_LE(plan.retourneValeurPourDomaine(d),
                              maxi.retourneValeurPourDomaine(d) * (1 + 1e-12))
                        << quoi << ", domain " << static_cast<int>(d);
            };
            p.initAxeVis(visee);
            pasAuDessus("line of sight");
            for (const auto& s : sources) {
                p.initAxeVis(versPoint(c.oeil, s->pointDeVisee()));
                pasAuDessus("looking at a source");
            }
            // Each domain's direction of maximum risk given back as the line of sight: the same
            // value to the last printed digit.
            for (const NomDomaine d : kDomainesIndices) {
                const double m = maxi.retourneValeurPourDomaine(d);
                if (!(m > 0))
                    continue;
                p.initAxeVisdansDirectionRisque(d);
                p.risqueDansDirectionAxeVision(L);
                EXPECT_EQ(formatE13(p.getMaille().getIPlan().retourneValeurPourDomaine(d)),
                          formatE13(m))
                    << "domain " << static_cast<int>(d);
            }
            // And the computation, which turns the line of sight to the overall direction.
            p.initAxeVis(visee);
            p.calculePoste(true, L);
            for (const NomDomaine d : kDomainesIndices)
                EXPECT_LE(p.getIndiceGlobal().retourneValeurPourDomaine(d),
                          p.getMaille().getIPlanMax().retourneValeurPourDomaine(d) * (1 + 1e-12))
                    << "domain " << static_cast<int>(d);
        }
    }
}

TEST_F(RisqueMaxCoherence, RetinalIndicesOfASmallSourceDoNotHangOnTheExactAim) {
    // The arc (12 mm) faced from 5 m: 2.4 mrad across, well inside the 11 mrad cones. Aims that
    // differ by 0.03 degrees, or by 2 mrad, all hold it whole: the same indices. Past the cone's
    // edge the thermal indices fall to nothing.
    for (const double duree : {60.0, 7200.0}) {
        SCOPED_TRACE(duree);
        std::vector<std::unique_ptr<TSource>> sources;
        sources.push_back(sourceCatalogue("00000013", {0, 0, 1}));
        const TabSource L = test::liste(sources);
        const TPoint3DLvx oeil(0, 0, 6);
        TPosteWFixe p;
        p.initOrigine(oeil);
        p.initDureeExpos(duree);
        const TVecteur droit = versPoint(oeil, sources[0]->pointDeVisee());
        const auto indices = [&](double ecart) {
            p.initAxeVis(tourne(droit, ecart));
            p.risqueDansDirectionAxeVision(L);
            return p.getMaille().getIPlan();
        };
        const TDomaine reference = indices(0);
        ASSERT_GT(reference.FVisIra, 0);
        ASSERT_GT(reference.FIra, 0);
        ASSERT_GT(reference.FVis_L, 0);
        for (const double ecart : {0.03 * 3.14159265 / 180, -0.03 * 3.14159265 / 180, 0.002}) {
            SCOPED_TRACE(ecart);
            const TDomaine d = indices(ecart);
            EXPECT_NEAR(d.FVisIra, reference.FVisIra, 1e-9 * reference.FVisIra);
            EXPECT_NEAR(d.FIra, reference.FIra, 1e-9 * reference.FIra);
            EXPECT_NEAR(d.FVis_L, reference.FVis_L, 1e-9 * reference.FVis_L);
        }
        const TDomaine dehors = indices(0.02);
        EXPECT_EQ(dehors.FVisIra, 0);
        EXPECT_EQ(dehors.FIra, 0);
    }
}

TEST_F(RisqueMaxCoherence, EachSourceWeighedWithItsOwnSubtense) {
    // The thermal retinal limits grow as the source's angular subtense shrinks. A small arc and
    // a wide lamp in one room, the lamp last in the list and outside the cone: the arc's index,
    // looking at it, does not depend on the lamp being there (its subtense, not the lamp's, sets
    // its limit).
    std::vector<std::unique_ptr<TSource>> arc_seul, avec_lampe;
    arc_seul.push_back(sourceCatalogue("00000013", {2.5, 2, 0.9}));
    avec_lampe.push_back(sourceCatalogue("00000013", {2.5, 2, 0.9}));
    avec_lampe.push_back(sourceCatalogue("00000006", {6, 7.9, 2.4}, -90));
    const TPoint3DLvx oeil(10, 5.5, 1.6);
    const auto visIra = [&](const std::vector<std::unique_ptr<TSource>>& s) {
        TPosteWFixe p;
        p.initOrigine(oeil);
        p.initDureeExpos(7200);
        p.initAxeVis(versPoint(oeil, s[0]->pointDeVisee()));
        p.risqueDansDirectionAxeVision(test::liste(s));
        return p.getMaille().getIPlan();
    };
    const TDomaine seul = visIra(arc_seul);
    const TDomaine ensemble = visIra(avec_lampe);
    ASSERT_GT(seul.FVisIra, 1);
    EXPECT_EQ(formatE13(ensemble.FVisIra), formatE13(seul.FVisIra));
    EXPECT_EQ(formatE13(ensemble.FIra), formatE13(seul.FIra));
}

} // namespace
} // namespace lvx
