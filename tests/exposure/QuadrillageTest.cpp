// Work-area grid: its cells, its record in "Grille.DAT" both ways and faulty files, a cell above a
// furnace against the fixed workstation at that point, the two views of its indices before two
// furnaces, and its results surviving a project opened and saved again.
#include "../support/DossierTemporaire.hpp"
#include "support/SourcesEssai.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TMemoGeometrie.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TQuadrillage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace lvx {
namespace {

using test::sourceCatalogue;

class Quadrillage : public test::AvecCatalogue {
protected:
    // The steel-melting furnace at the floor facing up.
    void SetUp() override {
        test::AvecCatalogue::SetUp();
        sources.push_back(sourceCatalogue("00000016", {2, 2, 0.5}));
        L = test::liste(sources);
    }
    // Three cells in a row at 2 m, the middle one straight above the furnace's centre.
    static std::unique_ptr<TQuadrillage> grilleEssai() {
        return std::make_unique<TQuadrillage>(TPoint3DLvx(1.25, 1.75, 2), 1.5, 0.5, 3, 1, 600);
    }
    std::vector<std::unique_ptr<TSource>> sources;
    TabSource L;
    test::DossierTemporaire dossier;
};

TEST_F(Quadrillage, CellsLieAtTheCentresOfTheirRectangles) {
    const TQuadrillage g({1, 1, 1.5}, 2, 1, 4, 2, 100);
    EXPECT_EQ(g.getTypeDePoste(), TypePoste::grille);
    const double xs[] = {1.25, 1.75, 2.25, 2.75};
    const double ys[] = {1.25, 1.75};
    for (std::int32_t i = 1; i <= 2; ++i)
        for (std::int32_t j = 1; j <= 4; ++j)
            EXPECT_EQ(g.getTbMaille(i, j), TPoint3DLvx(xs[j - 1], ys[i - 1], 1.5)) << i << j;
    EXPECT_THROW(g.getTbMaille(3, 1), ErreurLvx);
    const TQuadrillage un({1, 1, 1.5}, 2, 1, 1, 1, 100);
    EXPECT_EQ(un.getTbMaille(1, 1), TPoint3DLvx(2, 1.5, 1.5));
    EXPECT_THROW(TQuadrillage({0, 0, 0}, 1, 1, 0, 1, 100), ErreurLvx);
    // A copy has its own cells at the same centres.
    TQuadrillage copie(g);
    copie.initMaille({0, 0, 1}, 1, 1, 1, 1);
    EXPECT_EQ(g.getTbMaille(2, 4), TPoint3DLvx(2.75, 1.75, 1.5));
    EXPECT_EQ(TQuadrillage(g).getTbMaille(2, 4), TPoint3DLvx(2.75, 1.75, 1.5));
}

TEST_F(Quadrillage, RoomFileRoundTrip) {
    ListeBase1<std::unique_ptr<TQuadrillage>> grilles;
    grilles.ajouter(std::make_unique<TQuadrillage>(TPoint3DLvx(1, 1, 1.5), 3, 2, 3, 2, 28800));
    auto tournee = grilleEssai();
    tournee->rotationAxeVis(12.5, -30, 45);
    tournee->initMaille({0.125, 2.5, 1.065}, 1.23456, 0.5, 7, 12);
    grilles.ajouter(std::move(tournee));
    const std::string chemin = dossier.racine() + "Grille.DAT";
    sauvegardeFichierGrilles(chemin, grilles);
    const std::string octets = test::lireOctets(chemin);
    const std::string premier = "2\r\n\r\n28800.000\r\n  1.000       1.000       1.500"
                                "                 0.000\t  0.000\t  0.000\t\r\n"
                                "   3.0000\t     2.0000\r\n    3\t      2\r\n\r\n";
    EXPECT_EQ(octets.substr(0, premier.size()), premier);

    const auto lues = chargeFichierGrilles(chemin);
    ASSERT_EQ(lues.nombre(), 2u);
    const TQuadrillage& g = *lues[2];
    EXPECT_EQ(g.getTemps(), 600);
    EXPECT_EQ(g.getOrigine(), TPoint3DLvx(0.125, 2.5, 1.065));
    EXPECT_NEAR(g.getLx(), 1.2346, 1e-12);
    EXPECT_EQ(g.getNx(), 7);
    EXPECT_EQ(g.getNy(), 12);
    double rx = 0, ry = 0, rz = 0;
    g.getInclinaisonAxevision(rx, ry, rz);
    EXPECT_NEAR(ry, -30, 1e-12);
    EXPECT_NEAR(g.getAxeVis().getX(), grilles[2]->getAxeVis().getX(), 1e-9);
    EXPECT_EQ(g.getTbMaille(12, 7).getZ(), 1.065);
    sauvegardeFichierGrilles(dossier.racine() + "Grille2.DAT", lues);
    EXPECT_EQ(test::lireOctets(dossier.racine() + "Grille2.DAT"), octets);
}

TEST_F(Quadrillage, FaultyRoomFilesNameTheFileAndTheLineAndLoadNothing) {
    const std::string bon = "2\r\n\r\n600.0\r\n 1.0 1.0 1.5 0.0\t0.0\t0.0\t\r\n3.0\t  2.0\r\n"
                            "3\t  2\r\n\r\n60.0\r\n 0.0 0.0 1.0 0.0\t0.0\t0.0\t\r\n1.0\t  1.0\r\n"
                            "1\t  1\r\n\r\n";
    dossier.ecrire("bon", bon);
    ASSERT_EQ(chargeFichierGrilles(dossier.racine() + "bon").nombre(), 2u);
    struct Cas {
        std::string nom;
        std::string octets;
        std::int64_t ligne;
    };
    const std::vector<Cas> cas = {
        {"tronque", bon.substr(0, bon.find("1\t  1")), 11},
        {"tronque-ligne", bon.substr(0, bon.find("\t  1.0")), 10},
        {"lettre", std::string(bon).replace(bon.find("60.0"), 4, "6O.0"), 8},
        {"entier", std::string(bon).replace(bon.find("3\t  2"), 1, "3.5"), 6},
        {"sans-maille", std::string(bon).replace(bon.find("3\t  2"), 1, "0"), 6},
        {"nombre", "x\r\n", 1},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        dossier.ecrire(k.nom, k.octets);
        try {
            chargeFichierGrilles(dossier.racine() + k.nom);
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.ligne(), k.ligne) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.nom), std::string::npos) << e.what();
        }
    }
}

TEST_F(Quadrillage, ACellAboveTheFurnaceIsTheFixedWorkstationAtThatPoint) {
    auto g = grilleEssai();
    ASSERT_EQ(g->getTbMaille(1, 2), TPoint3DLvx(2, 2, 2));
    TPosteWFixe fixe;
    fixe.initOrigine({2, 2, 2});
    fixe.initDureeExpos(600);
    g->calculeGrille(true, L);
    fixe.calculePoste(true, L);

    const TSvMaille& m = g->getMaille(1, 2);
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i) {
        SCOPED_TRACE(kLibellesDomaines[i]);
        const auto v = TDomaine::kValeurs[i];
        EXPECT_EQ(m.getIPlanMax().*v, fixe.getMaille().getIPlanMax().*v);
        EXPECT_EQ(m.getDirectionsRisqueMax().FVecteurs[i].getN(),
                  fixe.getMaille().getDirectionsRisqueMax().FVecteurs[i].getN());
        // The cell is the worst of the row, so the grid looks where the workstation does.
        EXPECT_EQ(m.getIPlan().*v, fixe.getMaille().getIPlan().*v);
        EXPECT_GE(g->getIndiceGlobal().*v, m.getIPlanMax().*v);
    }
    EXPECT_EQ(g->getDirectionRisqueMax().getN(), fixe.getDirectionRisqueMax().getN());
    EXPECT_EQ(g->getAxeVis().getZ(), fixe.getAxeVis().getZ());
    EXPECT_GT(m.getIPlanMax().FIr, g->getMaille(1, 1).getIPlanMax().FIr);
    // Both neighbours are the same distance away: the same index.
    EXPECT_NEAR(g->getMaille(1, 1).getIPlanMax().FIr, g->getMaille(1, 3).getIPlanMax().FIr,
                1e-6 * m.getIPlanMax().FIr);
    TIntDomaine drapeaux(1);
    g->intDomainedeRisque(drapeaux);
    EXPECT_EQ(drapeaux.FGlobal[1], 1);

    // One source: the filter test point is the cell above it.
    TPoint3DLvx point;
    double duree = 0;
    g->risqueDansDirectionUneSource(*sources[0]);
    g->retournePointTestPourFiltre(point, duree);
    EXPECT_EQ(point, TPoint3DLvx(2, 2, 2));
    EXPECT_EQ(duree, 600);
    EXPECT_THROW(g->risqueDansDirectionUneSourceOeilSeulement(*sources[0]), ErreurLvx);
}

// Two furnaces back to back before a row of two cells. The worst cell, 0.3 m before the first
// opening, gives the grid its line of sight, toward that opening; the other cell, 0.6 m before
// the second opening, then has every opening at its back: nothing in the grid's direction,
// while looking at the furnace it faces it is far above the limit. Its own maximum is what the
// map, the table and the CSV show by default.
TEST_F(Quadrillage, EachCellsOwnMaximumShowsTheFurnaceItFaces) {
    sources.clear();
    sources.push_back(sourceCatalogue("00000016", {4.0, 2, 1.5}, 0, -90, 0));
    sources.push_back(sourceCatalogue("00000016", {2.6, 2, 1.5}, 0, 90, 0));
    ASSERT_GT(sources[0]->getNormaleS().getX(), 0.999);  // opening toward +x
    ASSERT_LT(sources[1]->getNormaleS().getX(), -0.999); // toward -x
    L = test::liste(sources);
    TQuadrillage g(TPoint3DLvx(0.85, 1.75, 1.5), 4.6, 0.5, 2, 1, 28800);
    ASSERT_EQ(g.getTbMaille(1, 1), TPoint3DLvx(2.0, 2, 1.5));
    ASSERT_EQ(g.getTbMaille(1, 2), TPoint3DLvx(4.3, 2, 1.5));
    g.calculeGrille(true, L);
    EXPECT_LT(g.getAxeVis().getX(), -0.99);

    using V = VueIndicesGrille;
    using D = NomDomaine;
    constexpr double kSansBorne = std::numeric_limits<double>::infinity();
    struct Cas {
        V vue;
        std::int32_t colonne;
        D domaine;
        double min, max;
    };
    const Cas cas[] = {
        // The cell before the second furnace: its eye indices vanish looking the grid's way.
        {V::AxeDeLaGrille, 1, D::Dom_Ir, 0, 0},
        {V::AxeDeLaGrille, 1, D::Dom_Vis, 0, 0},
        {V::MaximumParMaille, 1, D::Dom_Ir, 50, kSansBorne},
        {V::MaximumParMaille, 1, D::Dom_Global, 50, kSansBorne},
        // The worst cell looks at its furnace in both views.
        {V::AxeDeLaGrille, 2, D::Dom_Ir, 50, kSansBorne},
        {V::MaximumParMaille, 2, D::Dom_Ir, 50, kSansBorne},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "view " << int(c.vue) << ", cell " << c.colonne
                                        << ", domain " << int(c.domaine));
        const double v = g.tableauIndicesParMaille(c.domaine, c.vue)[1][std::size_t(c.colonne)];
        EXPECT_GE(v, c.min);
        EXPECT_LE(v, c.max);
    }
    // The own maxima are the cells' indices in their directions of maximum risk, the other view
    // their indices in the line of sight; the risk flags follow the view.
    for (std::int32_t j = 1; j <= 2; ++j)
        for (const D d : {D::Dom_Uvr, D::Dom_Vis, D::Dom_IrPeau, D::Dom_Ir, D::Dom_Global}) {
            EXPECT_EQ(g.tableauIndicesParMaille(d, V::MaximumParMaille)[1][std::size_t(j)],
                      g.getMaille(1, j).getIPlanMax().retourneValeurPourDomaine(d));
            EXPECT_EQ(g.tableauIndicesParMaille(d, V::AxeDeLaGrille),
                      g.tableauIndiceGlobalParMaille(d));
        }
    TQuadrillage tournee(g);
    tournee.rotationAxeVis(0, 0, 90); // a line of sight that sees neither opening head on
    tournee.risqueDansDirectionAxeVision(L);
    EXPECT_EQ(tournee.tableauIndicesParMaille(D::Dom_Ir, V::MaximumParMaille),
              g.tableauIndicesParMaille(D::Dom_Ir, V::MaximumParMaille));
    TIntDomaine max(1), axe(1);
    tournee.intDomainedeRisque(max, V::MaximumParMaille);
    tournee.intDomainedeRisque(axe, V::AxeDeLaGrille);
    EXPECT_EQ(max.FIr[1], 1);
    TIntDomaine attendu(1);
    tournee.intDomainedeRisque(attendu);
    EXPECT_EQ(axe.FIr[1], attendu.FIr[1]);
}

// A grid keeping the sources' geometry gives, pass after pass, what a grid computing everything
// gives, when only a filter changes between the passes (a filter selection) - and also when
// nothing changes at all or a single source is looked at.
TEST_F(Quadrillage, KeptGeometryGivesTheSameResultsAsComputingIt) {
    sources.push_back(sourceCatalogue("00000013", {1.5, 2.5, 0.8}, 20, 0, 0));
    L = test::liste(sources);
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i]->initNumSource(static_cast<std::int32_t>(i + 1));
    auto avecMemo = grilleEssai();
    avecMemo->activeMemoGeometrie(100000);
    TPosteWFixe porteur;
    porteur.ajouteFiltre(lvx::repertoireRacine(), "4-5", "Filtre IR 4-5");
    const auto compare = [&](const char* etape) {
        auto sansMemo = grilleEssai();
        avecMemo->rechDirectionRisqueMax(true, L);
        sansMemo->rechDirectionRisqueMax(true, L);
        avecMemo->risqueDansDirectionRisqueMax(L);
        sansMemo->risqueDansDirectionRisqueMax(L);
        for (std::int32_t j = 1; j <= 3; ++j) {
            EXPECT_EQ(avecMemo->getMaille(1, j).getIPlan().versRcDomaine(),
                      sansMemo->getMaille(1, j).getIPlan().versRcDomaine())
                << etape << ", cell " << j;
            EXPECT_EQ(avecMemo->getMaille(1, j).getIPlanMax().versRcDomaine(),
                      sansMemo->getMaille(1, j).getIPlanMax().versRcDomaine())
                << etape << ", cell " << j;
        }
        EXPECT_EQ(avecMemo->getContributionSource().getValeurInd().FGlobal,
                  sansMemo->getContributionSource().getValeurInd().FGlobal)
            << etape;
        TQuadrillage copie(*avecMemo);
        copie.risqueDansDirectionUneSource(*L[2]);
        sansMemo->risqueDansDirectionUneSource(*L[2]);
        EXPECT_EQ(copie.getIndiceGlobal().versRcDomaine(),
                  sansMemo->getIndiceGlobal().versRcDomaine())
            << etape;
    };
    compare("first pass");
    compare("same sources again");
    sources[0]->ajouteFiltreSource(*porteur.getFiltre());
    compare("a filter in front of the furnace");
    sources[1]->ajouteFiltreSource(*porteur.getFiltre());
    sources[0]->supprimeFiltreSource();
    compare("the filter moved to the arc");

    // The memos taken out of a grid go to another grid: a copy takes them all and finds the
    // same results; a grid of other cells takes none.
    const std::size_t valeurs =
        avecMemo->getMaille(1, 2).getSurfRecept().getMemoGeometrie()->nombreValeurs();
    EXPECT_GT(valeurs, 0u);
    TQuadrillage copie(*avecMemo);
    auto memos = avecMemo->prendMemosGeometrie();
    EXPECT_EQ(avecMemo->getMaille(1, 2).getSurfRecept().getMemoGeometrie(), nullptr);
    EXPECT_EQ(copie.reprendMemosGeometrie(memos, 100000), 3u);
    EXPECT_EQ(copie.getMaille(1, 2).getSurfRecept().getMemoGeometrie()->nombreValeurs(), valeurs);
    TQuadrillage decalee(TPoint3DLvx(1.3, 1.75, 2), 1.5, 0.5, 3, 1, 600);
    EXPECT_EQ(decalee.reprendMemosGeometrie(memos, 100000), 0u);
    EXPECT_EQ(decalee.getMaille(1, 2).getSurfRecept().getMemoGeometrie()->nombreValeurs(), 0u);
    avecMemo = std::make_unique<TQuadrillage>(copie);
    compare("the memos taken by a copy");
}

TEST_F(Quadrillage, ResultsSurviveAProjectOpenedAndSavedAgain) {
    auto g = std::make_unique<TQuadrillage>(TPoint3DLvx(1, 1, 1.5), 3, 2, 3, 2, 28800);
    g->calculeGrille(true, L);
    const std::string avant = dossier.racine() + "avant/";
    const std::string apres = dossier.racine() + "apres/";
    std::filesystem::create_directories(avant);
    std::filesystem::create_directories(apres);
    g->sauvegarde(textesInstalles(), avant, 1, TypeRefVLE::Reglement);
    const std::string grille = test::lireOctets(avant + "Grille1.txt");
    // The index of each cell in the line of sight is part of the results, not zero: the four
    // cells around the furnace are alike and the first of them gives the line of sight.
    EXPECT_GT(g->getMaille(1, 1).getIPlan().FIr, 1);
    const std::string dom = test::lireOctets(avant + "GRILLE1Dom.txt");

    // Opened: the grid from the room file, then its results.
    ListeBase1<std::unique_ptr<TQuadrillage>> grilles;
    grilles.ajouter(std::move(g));
    sauvegardeFichierGrilles(avant + "Grille.DAT", grilles);
    auto lues = chargeFichierGrilles(avant + "Grille.DAT");
    TQuadrillage& lue = *lues[1];
    lue.chargeRes(avant, 1, 1);
    const TQuadrillage& calculee = *grilles[1];
    EXPECT_NEAR(lue.getIndiceGlobal().FIr, calculee.getIndiceGlobal().FIr,
                1e-4 * calculee.getIndiceGlobal().FIr);
    EXPECT_NEAR(lue.getMaille(2, 3).getIPlan().FIr, calculee.getMaille(2, 3).getIPlan().FIr,
                1e-4 * calculee.getMaille(2, 3).getIPlan().FIr);
    // Each cell's own maximum, the default view of the map, comes back with the results.
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i) {
        const NomDomaine d = kDomainesStockes[i];
        const auto a = lue.tableauIndicesParMaille(d, VueIndicesGrille::MaximumParMaille);
        const auto b = calculee.tableauIndicesParMaille(d, VueIndicesGrille::MaximumParMaille);
        for (std::int32_t k = 1; k <= 2; ++k)
            for (std::int32_t j = 1; j <= 3; ++j)
                EXPECT_NEAR(a[std::size_t(k)][std::size_t(j)], b[std::size_t(k)][std::size_t(j)],
                            1e-4 * b[std::size_t(k)][std::size_t(j)])
                    << kLibellesDomaines[i] << " cell " << k << ", " << j;
    }
    EXPECT_GT(lue.getMaille(1, 1).getIPlanMax().FIr, 1);
    TIntDomaine a(1), b(1);
    lue.intDomainedeRisque(a);
    calculee.intDomainedeRisque(b);
    EXPECT_EQ(a.FIr[1], b.FIr[1]);
    EXPECT_EQ(a.FGlobal[1], b.FGlobal[1]);
    lue.intDomainedeRisqueMax(a);
    EXPECT_EQ(a.FGlobal[1], b.FGlobal[1]);

    // Saved again: the same indices, flags and contributions. A direction comes back as its
    // three-decimal components, whose length supersedes the written norm, so the direction
    // sections settle after one reading and are then written the same on every cycle.
    lue.sauvegarde(textesInstalles(), apres, 1, TypeRefVLE::Reglement);
    const std::string relue = test::lireOctets(apres + "Grille1.txt");
    const auto indices = grille.find("Indice de risque de chaque maille");
    ASSERT_NE(indices, std::string::npos);
    EXPECT_EQ(relue.substr(relue.find("Indice de risque de chaque maille")),
              grille.substr(indices));
    EXPECT_EQ(test::lireOctets(apres + "ContribGrille1.txt"),
              test::lireOctets(avant + "ContribGrille1.txt"));
    EXPECT_EQ(test::lireOctets(apres + "GRILLE1Dom.txt"), dom);
    EXPECT_NEAR(lue.getDirectionRisqueMax().getZ(), calculee.getDirectionRisqueMax().getZ(), 1e-3);
    auto encore = chargeFichierGrilles(avant + "Grille.DAT");
    encore[1]->chargeRes(apres, 1, 1);
    const std::string troisieme = dossier.racine() + "troisieme/";
    std::filesystem::create_directories(troisieme);
    encore[1]->sauvegarde(textesInstalles(), troisieme, 1, TypeRefVLE::Reglement);
    EXPECT_EQ(test::lireOctets(troisieme + "Grille1.txt"), relue);
    EXPECT_EQ(test::lireOctets(troisieme + "GRILLE1Dom.txt"), dom);

    // A truncated result file leaves the grid as it was.
    dossier.ecrire("apres/Grille1.txt", grille.substr(0, grille.size() * 3 / 4));
    auto autre = chargeFichierGrilles(avant + "Grille.DAT");
    EXPECT_THROW(autre[1]->chargeRes(apres, 1, 1), ErreurFichier);
    EXPECT_EQ(autre[1]->getIndiceGlobal().FIr, 0.0);
    EXPECT_EQ(autre[1]->getMaille(1, 1).getIPlanMax().FIr, 0.0);
}

} // namespace
} // namespace lvx
