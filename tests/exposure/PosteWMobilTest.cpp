// Mobile workstation: editing the route, its record in "PWM.DAT" both ways and faulty files, a
// route of one point against the fixed workstation, the cumulation of the indices over the route,
// the eye filter, and the result files written, read back and written again.
#include "../support/DossierTemporaire.hpp"
#include "support/SourcesEssai.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "hazard/TFiltre.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace lvx {
namespace {

using test::sourceCatalogue;

class PosteMobile : public test::AvecCatalogue {
protected:
    // The steel-melting furnace at the floor facing up.
    void SetUp() override {
        // The base set-up runs first so that whatever it prepares for catalogue lookups is in
        // place before sourceCatalogue is called.
        test::AvecCatalogue::SetUp();
        sources.push_back(sourceCatalogue("00000016", {2, 2, 0.5}));
        // L is built from sources, so every test that adds or drops a source rebuilds L right
        // after.
        L = test::liste(sources);
    }
    // Above the furnace looking down, beside it looking along +x, further off looking along -y.
    static std::unique_ptr<TPosteWMobil> routeEssai() {
        // Each point takes a position, a duration in seconds and three rotation angles. The
        // durations total 600 + 1200 + 300 = 2100 s, and the first point's rotation (180, 0, 0)
        // turns its vision axis to z = -1.
        auto p = std::make_unique<TPosteWMobil>();
        p->ajoutePoint({2, 2, 2}, 600, 180, 0, 0);
        p->ajoutePoint({3, 2, 1.7}, 1200, 0, 90, 0);
        p->ajoutePoint({1.5, 1, 1.7}, 300, 90, 0, 0);
        return p;
    }
    std::vector<std::unique_ptr<TSource>> sources;
    TabSource L;
    test::DossierTemporaire dossier;
};

TEST_F(PosteMobile, EditingTheRouteKeepsPointsAndOrigin) {
    TPosteWMobil vide;
    EXPECT_EQ(vide.indiceMaxPoints(), 0);
    EXPECT_EQ(vide.getTypeDePoste(), TypePoste::PMobile);

    auto p = routeEssai();
    EXPECT_EQ(p->dureeTotaleParcours(), 2100);
    EXPECT_NEAR(p->getAxeVisionPoint(1).getZ(), -1, 1e-12);
    TPoint3DLvx m;
    p->coordMax(m);
    // coordMax takes each component's maximum over the points: x is 3 from the second point, y is
    // 2 and z is 2 from the first.
    EXPECT_EQ(m, TPoint3DLvx(3, 2, 2));

    // There are four entries for three points. Points are numbered from 1, so index 3 holds the
    // third point and index 2 of the times holds the second point's 1200 s.
    ASSERT_EQ(p->getTableauOrigine().size(), 4u);
    EXPECT_EQ(p->getTableauOrigine()[3], TPoint3DLvx(1.5, 1, 1.7));
    EXPECT_EQ(p->getTableauTemps()[2], 1200);

    // Deleting point 2 shifts the third point down to index 2 and leaves the origin on the first
    // point.
    p->supprimePoint(2);
    ASSERT_EQ(p->indiceMaxPoints(), 2);
    TPoint3DLvx q;
    double t = 0, rx = 0, ry = 0, rz = 0;
    p->retournePoint(2, q, t, rx, ry, rz);
    EXPECT_EQ(q, TPoint3DLvx(1.5, 1, 1.7));
    EXPECT_EQ(t, 300);
    EXPECT_EQ(rx, 90);
    EXPECT_EQ(p->getOrigine(), TPoint3DLvx(2, 2, 2));

    // Once point 1 is deleted, the remaining point becomes the first, and the origin and mesh 1
    // follow it, including after modifiePoint.
    p->supprimePoint(1);
    EXPECT_EQ(p->getOrigine(), TPoint3DLvx(1.5, 1, 1.7));
    p->modifiePoint(1, {0.5, 0.5, 1}, 50, 0, 0, 0);
    EXPECT_EQ(p->getOrigine(), TPoint3DLvx(0.5, 0.5, 1));
    EXPECT_EQ(p->getMaille(1).getCentre(), TPoint3DLvx(0.5, 0.5, 1));
    // With one point left, index 2 is past the end and index 0 is below the first point, and both
    // throw.
    EXPECT_THROW(p->supprimePoint(2), ErreurLvx);
    EXPECT_THROW(p->getTempsPoint(0), ErreurLvx);
    p->trajetAZero();
    EXPECT_EQ(p->indiceMaxPoints(), 0);
}

TEST_F(PosteMobile, RoomFileRoundTripWithAndWithoutFilter) {
    ListeBase1<std::unique_ptr<TPosteWMobil>> postes;
    auto avecFiltre = routeEssai();
    // These values need all four written decimals and a negative angle, so the round trip checks
    // the precision of the fixed format.
    avecFiltre->modifiePoint(2, {3.25, 0.125, 1.065}, 1234.5678, -20, 12.3456, 7);
    avecFiltre->ajouteFiltre(lvx::repertoireRacine(), "11", "Filtre de soudage, échelon 11");
    postes.ajouter(std::move(avecFiltre));
    auto unPoint = std::make_unique<TPosteWMobil>();
    unPoint->ajoutePoint({1, 1, 1}, 100, 0, 0, 0);
    postes.ajouter(std::move(unPoint));

    const std::string chemin = dossier.racine() + "PWM.DAT";
    sauvegardeFichierPostesMobiles(chemin, postes);
    const std::string octets = test::lireOctets(chemin);
    // The layout is the workstation count, a blank line, the point count in width 5, a blank line,
    // then per point three coordinates with three decimals followed by tab-separated duration and
    // angles with four decimals, all with CRLF.
    const std::string debut = "2\r\n\r\n    3\r\n\r\n  2.000       2.000       2.000"
                              "               \t 600.0000\t 180.0000\t   0.0000\t   0.0000\t\r\n";
    EXPECT_EQ(octets.substr(0, debut.size()), debut);
    // The file ends with the one-point workstation and its flag 0, meaning no filter follows.
    const std::string fin = "    1\r\n\r\n  1.000       1.000       1.000               \t"
                            " 100.0000\t   0.0000\t   0.0000\t   0.0000\t\r\n0\r\n";
    EXPECT_EQ(octets.substr(octets.size() - fin.size()), fin);

    const auto lus = chargeFichierPostesMobiles(lvx::repertoireRacine(), chemin);
    ASSERT_EQ(lus.nombre(), 2u);
    ASSERT_EQ(lus[1]->indiceMaxPoints(), 3);
    TPoint3DLvx q;
    double t = 0, rx = 0, ry = 0, rz = 0;
    lus[1]->retournePoint(2, q, t, rx, ry, rz);
    EXPECT_EQ(q, TPoint3DLvx(3.25, 0.125, 1.065));
    EXPECT_NEAR(t, 1234.5678, 1e-9);
    EXPECT_NEAR(ry, 12.3456, 1e-9);
    // The vision axis is recomputed from the angles read back and matches the one built from the
    // written angles.
    EXPECT_NEAR(lus[1]->getAxeVisionPoint(2).getX(), postes[1]->getAxeVisionPoint(2).getX(), 1e-9);
    EXPECT_EQ(lus[1]->getOrigine(), TPoint3DLvx(2, 2, 2));
    ASSERT_TRUE(lus[1]->getAUnFiltre());
    EXPECT_EQ(lus[1]->getFiltre()->getNomFichFiltre(), "11");
    EXPECT_EQ(lus[1]->getFiltre()->getIntitule(), "Filtre de soudage, échelon 11");
    EXPECT_FALSE(lus[2]->getAUnFiltre());
    EXPECT_EQ(lus[2]->indiceMaxPoints(), 1);

    // Rewriting what was read gives identical bytes, so the reader keeps everything the writer
    // emits.
    sauvegardeFichierPostesMobiles(dossier.racine() + "PWM2.DAT", lus);
    EXPECT_EQ(test::lireOctets(dossier.racine() + "PWM2.DAT"), octets);
}

TEST_F(PosteMobile, FaultyRoomFilesNameTheFileAndTheLineAndLoadNothing) {
    // Reading this reference file line by line: 1 is the count 2, 3 is the first point count, 5
    // and 6 are its points, 7 is its flag 0, 8 is the second count, 10 is its point, 11 is flag 1,
    // 12 is the filter file name and 13 is the title.
    const std::string bon = "2\r\n\r\n    2\r\n\r\n"
                            "  2.0  2.0  2.0\t600.0\t180.0\t0.0\t0.0\t\r\n"
                            "  3.0  2.0  1.7\t1200.0\t0.0\t90.0\t0.0\t\r\n"
                            "0\r\n"
                            "    1\r\n\r\n"
                            "  1.0  1.0  1.0\t100.0\t0.0\t0.0\t0.0\t\r\n"
                            "1\r\n11\r\nFiltre\r\n";
    dossier.ecrire("bon", bon);
    // The untouched file has to load, so each failure below comes from its own edit.
    ASSERT_EQ(
        chargeFichierPostesMobiles(lvx::repertoireRacine(), dossier.racine() + "bon").nombre(), 2u);
    struct Cas {
        std::string nom;
        std::string octets;
        std::int64_t ligne;
    };
    // Traced against the reference: a cut inside the second point reports 6, a cut before the last
    // point reports 10, flag 7 reports 7, "    0" points report 8 and a missing title reports 13.
    const std::vector<Cas> cas = {
        {"tronque-point", bon.substr(0, bon.find("\t1200.0")), 6},
        {"tronque-route", bon.substr(0, bon.find("  1.0  1.0")), 10},
        {"lettre", std::string(bon).replace(bon.find("1200.0"), 6, "12OO.0"), 6},
        {"nombre", "deux\r\n", 1},
        {"sans-point", std::string(bon).replace(bon.find("    1\r\n"), 5, "    0"), 8},
        {"drapeau", std::string(bon).replace(bon.find("0\r\n    1"), 1, "7"), 7},
        {"sans-titre", bon.substr(0, bon.find("Filtre")), 13},
        // A point of no duration has no exposure to divide its doses by.
        {"duree-nulle", std::string(bon).replace(bon.find("1200.0"), 6, "0.0000"), 6},
    };
    // Each case is written under its own name, so the message has to carry that file name as well
    // as the line.
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        dossier.ecrire(k.nom, k.octets);
        try {
            chargeFichierPostesMobiles(lvx::repertoireRacine(), dossier.racine() + k.nom);
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.ligne(), k.ligne) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.nom), std::string::npos) << e.what();
            if (k.nom == "duree-nulle") {
                EXPECT_NE(std::string(e.what()).find(
                              "expected the duration at the point (s) (greater than 0), found 0"),
                          std::string::npos)
                    << e.what();
            }
        }
    }
}

TEST_F(PosteMobile, ARouteOfOnePointIsTheFixedWorkstationAtThatPoint) {
    TPosteWMobil route;
    // The fixed workstation gets the same position, duration and angles through three separate
    // calls.
    route.ajoutePoint({2, 2, 2}, 100, 170, 10, 0);
    TPosteWFixe fixe;
    fixe.initOrigine({2, 2, 2});
    fixe.initDureeExpos(100);
    fixe.rotationAxeVis(170, 10, 0);

    const bool risqueRoute = route.calculePoste(true, L);
    // The fixed workstation needs its maximum-direction search before the check along its vision
    // axis. The route does both inside calculePoste.
    fixe.rechDirectionRisqueMax(true, L);
    const bool risqueFixe = fixe.risqueDansDirectionAxeVision(L);
    EXPECT_TRUE(risqueRoute);
    EXPECT_EQ(risqueRoute, risqueFixe);
    // Each stored domain is compared through the member pointer in TDomaine::kValeurs, with exact
    // equality rather than a tolerance.
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i) {
        SCOPED_TRACE(kLibellesDomaines[i]);
        const auto v = TDomaine::kValeurs[i];
        EXPECT_EQ(route.getIndiceGlobal().*v, fixe.getIndiceGlobal().*v);
        EXPECT_EQ(route.getMaille(1).getIPlanMax().*v, fixe.getMaille().getIPlanMax().*v);
    }
    TIntDomaine a(1), b(1);
    route.intDomainedeRisque(a);
    fixe.intDomainedeRisque(b);
    EXPECT_EQ(a.FIr[1], b.FIr[1]);
    EXPECT_EQ(a.FGlobal[1], b.FGlobal[1]);
    // Both are written under number 1, so the two contribution files must match byte for byte.
    route.ecritFichiersResultats(dossier.racine(), 1);
    fixe.ecritFichiersResultats(dossier.racine(), 1);
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "ContribPWM1.txt"),
              test::lireOctets(dossier.chemin() / "ContribPWF1.txt"));
}

// Two identical points looking down at the furnace and a welding arc, each for d seconds: the route
// indices are twice the point's index where the domain adds up over the route and equal to it where
// the worst point counts: infrared stops adding up from 1000 s of route time (the whole route, not
// one point); ultraviolet always adds up, radiance domains never. (The blue-light irradiance
// index, whose threshold is 10000 s, is 0 for the extended sources of the catalogue: blue
// light of an extended source is assessed by its radiance.)
TEST_F(PosteMobile, RouteIndicesFollowTheRouteRules) {
    struct Cas {
        double d;
        bool irSomme;
    };
    // A second catalogue source is placed 0.3 m along x from the furnace.
    sources.push_back(sourceCatalogue("00000013", {2.3, 2, 0.5}));
    L = test::liste(sources);
    // Route time is twice d. With 499.9 the route lasts 999.8 s, under 1000, so infrared adds up.
    // With 500 (route 1000 s) and 5000 (route 10000 s) the worst point counts instead.
    for (const Cas& k : {Cas{499.9, true}, Cas{500, false}, Cas{5000, false}}) {
        SCOPED_TRACE(k.d);
        TPosteWMobil route;
        route.ajoutePoint({2, 2, 2}, k.d, 180, 0, 0);
        route.ajoutePoint({2, 2, 2}, k.d, 180, 0, 0);
        route.calculePoste(true, L);
        const TDomaine& p = route.getMaille(1).getIPlan();
        const TDomaine& r = route.getIndiceGlobal();
        // These indices must be positive, so the equalities below cannot pass as 0 == 0.
        ASSERT_GT(p.FUva, 0);
        ASSERT_GT(p.FIr, 0);
        ASSERT_GT(p.FVis_L, 0);
        EXPECT_EQ(route.getMaille(2).getIPlan().FIr, p.FIr);
        EXPECT_DOUBLE_EQ(r.FIr, k.irSomme ? 2 * p.FIr : p.FIr);
        EXPECT_DOUBLE_EQ(r.FIrPeau, k.irSomme ? 2 * p.FIrPeau : p.FIrPeau);
        EXPECT_DOUBLE_EQ(r.FUva, 2 * p.FUva);
        EXPECT_DOUBLE_EQ(r.FLumineux_E, 2 * p.FLumineux_E);
        EXPECT_DOUBLE_EQ(r.FVis_L, p.FVis_L);
        EXPECT_DOUBLE_EQ(r.FIra, p.FIra);
    }
    // The arc is dropped and L is rebuilt, leaving only the furnace.
    sources.resize(1);
    L = test::liste(sources);
    // Two different points below 1000 s: the infrared indices of the points add up.
    TPosteWMobil route;
    // The route totals 300 + 300 = 600 s, under 1000, so the two different infrared indices add
    // up.
    route.ajoutePoint({2, 2, 2}, 300, 180, 0, 0);
    route.ajoutePoint({3, 2, 1.7}, 300, 0, 90, 0);
    route.calculePoste(true, L);
    EXPECT_DOUBLE_EQ(route.getIndiceGlobal().FIr,
                     route.getMaille(1).getIPlan().FIr + route.getMaille(2).getIPlan().FIr);
    EXPECT_GT(route.getMaille(1).getIPlan().FIr, route.getMaille(2).getIPlan().FIr);
    // The filter test point is the worst point, with its own duration.
    TPoint3DLvx point;
    double duree = 0;
    // The eye-only evaluation runs before the filter test point is asked for. The worst point is
    // the first, at (2, 2, 2), looking down at the furnace with its own 300 s.
    route.risqueDansDirectionUneSourceOeilSeulement(*sources[0]);
    route.retournePointTestPourFiltre(point, duree);
    EXPECT_EQ(point, TPoint3DLvx(2, 2, 2));
    EXPECT_EQ(duree, 300);
}

TEST_F(PosteMobile, TheEyeFilterIsWornOnlyDuringEvaluations) {
    // The source's infrared irradiance is recorded here, so it can be checked after the filtered
    // evaluations.
    const double avant = sources[0]->getEclairement().FIr;
    auto sansFiltre = routeEssai();
    sansFiltre->calculePoste(true, L);
    auto p = routeEssai();
    p->ajouteFiltre(lvx::repertoireRacine(), "4-5", "Filtre infrarouge 4-5");
    p->calculePoste(true, L);
    // The source is unchanged after the filtered calculation, so the filter acts only while the
    // route is being evaluated.
    EXPECT_EQ(sources[0]->getEclairement().FIr, avant);
    // The infrared filter cuts the route's infrared index to less than half of the unfiltered
    // value.
    EXPECT_LT(p->getIndiceGlobal().FIr, sansFiltre->getIndiceGlobal().FIr / 2);
    p->risqueDansDirectionUneSourceOeilSeulement(*sources[0]);
    EXPECT_EQ(sources[0]->getEclairement().FIr, avant);
    // After the eye-only evaluation the route's skin infrared index reads 0.
    EXPECT_EQ(p->getIndiceGlobal().FIrPeau, 0.0);
}

TEST_F(PosteMobile, ResultFilesReadBackAndWriteTheSameBytes) {
    auto p = routeEssai();
    EXPECT_TRUE(p->calculePoste(true, L));
    // Number 2 names the written files PWM2.txt, PWM2Dom.txt and ContribPWM2.txt.
    p->sauvegarde(textesInstalles(), dossier.racine(), 2, TypeRefVLE::Reglement);
    const std::string pwm = test::lireOctets(dossier.chemin() / "PWM2.txt");
    EXPECT_EQ(pwm.substr(0, 21), "Indice Plan Global \r\n");
    const std::string dom = test::lireOctets(dossier.chemin() / "PWM2Dom.txt");

    // The route as the room file gives it, then its results read back and saved again.
    sauvegardeFichierPostesMobiles(dossier.racine() + "PWM.DAT", [&] {
        // The route is saved as a room file and read back, so the results are loaded onto a route
        // that comes from the file.
        ListeBase1<std::unique_ptr<TPosteWMobil>> l;
        l.ajouter(routeEssai());
        return l;
    }());
    auto lus = chargeFichierPostesMobiles(lvx::repertoireRacine(), dossier.racine() + "PWM.DAT");
    TPosteWMobil& lu = *lus[1];
    lu.chargeRes(dossier.racine(), 2, 1);
    // The indices come back from text, so they are compared to a relative 1e-4.
    EXPECT_NEAR(lu.getIndiceGlobal().FIr, p->getIndiceGlobal().FIr,
                1e-4 * p->getIndiceGlobal().FIr);
    EXPECT_NEAR(lu.getMaille(3).getIPlan().FIr, p->getMaille(3).getIPlan().FIr,
                1e-4 * p->getMaille(3).getIPlan().FIr);
    lu.sauvegarde(textesInstalles(), dossier.racine(), 3, TypeRefVLE::Reglement);
    // The indices come back exactly; a direction comes back as its three-decimal components,
    // whose length supersedes the written norm, so the direction sections settle after one
    // reading and are then written the same on every cycle.
    const std::string relu = test::lireOctets(dossier.chemin() / "PWM3.txt");
    // Only the part before the direction section has to match the first write exactly.
    const auto directions = pwm.find("Direction risque max de chaque maille");
    ASSERT_NE(directions, std::string::npos);
    EXPECT_EQ(relu.substr(0, directions), pwm.substr(0, directions));
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "ContribPWM3.txt"),
              test::lireOctets(dossier.chemin() / "ContribPWM2.txt"));
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "PWM3Dom.txt"), dom);
    // The tolerance covers the three-decimal components whose length replaces the written norm.
    EXPECT_NEAR(lu.getMaille(1).getDirectionRisqueMax().getN(),
                p->getMaille(1).getDirectionRisqueMax().getN(),
                2e-3 + 1e-3 * p->getMaille(1).getDirectionRisqueMax().getN());
    // A fresh route loads the number-3 results and writes number 4, which must equal number 3,
    // showing the files have settled.
    auto encore = chargeFichierPostesMobiles(lvx::repertoireRacine(), dossier.racine() + "PWM.DAT");
    encore[1]->chargeRes(dossier.racine(), 3, 1);
    encore[1]->sauvegarde(textesInstalles(), dossier.racine(), 4, TypeRefVLE::Reglement);
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "PWM4.txt"), relu);
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "PWM4Dom.txt"), dom);

    // A truncated result file leaves the workstation as it was.
    dossier.ecrire("PWM5.txt", pwm.substr(0, pwm.size() / 2));
    // The contribution file is copied so that only the truncated PWM5.txt is faulty.
    std::filesystem::copy_file(dossier.chemin() / "ContribPWM2.txt",
                               dossier.chemin() / "ContribPWM5.txt");
    TPosteWMobil autre(*routeEssai());
    // The failed read leaves the uncalculated copy with zero indices, both over the route and on
    // mesh 1.
    EXPECT_THROW(autre.chargeRes(dossier.racine(), 5, 1), ErreurFichier);
    EXPECT_EQ(autre.getIndiceGlobal().FIr, 0.0);
    EXPECT_EQ(autre.getMaille(1).getIPlan().FIr, 0.0);
}

TEST_F(PosteMobile, ACopyKeepsEverything) {
    auto p = routeEssai();
    p->ajouteFiltre(lvx::repertoireRacine(), "11", "Soudage");
    p->calculePoste(true, L);
    // The copy is taken after a calculation with a filter, so results and filter are both copied.
    const TPosteWMobil copie(*p);
    ASSERT_EQ(copie.indiceMaxPoints(), 3);
    EXPECT_EQ(copie.getOrigine(), p->getOrigine());
    EXPECT_EQ(copie.getIndiceGlobal().FIr, p->getIndiceGlobal().FIr);
    EXPECT_EQ(copie.getMaille(2).getIPlanMax().FIr, p->getMaille(2).getIPlanMax().FIr);
    EXPECT_EQ(copie.getTempsPoint(2), 1200);
    ASSERT_TRUE(copie.getAUnFiltre());
    TPosteWMobil autre;
    autre.init(copie);
    // Clearing p afterwards leaves the copies with their three points and axes.
    p->trajetAZero();
    EXPECT_EQ(autre.indiceMaxPoints(), 3);
    EXPECT_EQ(autre.getAxeVisionPoint(2).getX(), copie.getAxeVisionPoint(2).getX());
}

} // namespace
} // namespace lvx
