// Protective filter selection: eye protection for a welder facing an arc checked against the
// evaluation of the chosen filter and of the next lighter one, locations without risk, a
// catalogue where nothing suffices, collective filters for a grid, and the "Lfiltre" files
// written, read back and written again, with faulty files.
#include "../support/DossierTemporaire.hpp"
#include "../support/TextesEssai.hpp"
#include "support/SourcesEssai.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "exposure/TSvMaille.hpp"
#include "hazard/TFiltre.hpp"
#include "hazard/TIntDomaine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lvx {
namespace {

using test::sourceCatalogue;

const std::string kBaseInd = "TFILTRE_Ind.QZF";
const std::string kBaseCol = "TFILTRE_Col.QZF";

// One catalogue file of a data root.
std::shared_ptr<const CatalogueFiltres> catalogue(const std::string& racine,
                                                  const std::string& fichier) {
    return lireCatalogueFiltres(racine, std::vector<std::string>{fichier});
}

bool estFiltreDeSoudage(const TFiltre& f) {
    return f.getCaractFiltre().Reference.rfind("soudage", 0) == 0;
}

// The worst eye index left in the directions of maximum risk when the workstation wears f
// against every source (through the workstation's own eye filter), and its global flag.
struct Evaluation {
    double indice;
    std::int32_t drapeau;
};
Evaluation evalueAvecProtection(const TPosteWFixe& poste, const TabSource& L, const TFiltre& f) {
    TPosteWFixe p(poste);
    p.ajouteFiltre(f);
    p.rechDirectionRisqueMax(false, L);
    TIntDomaine drapeaux(1);
    p.intDomainedeRisqueMax(drapeaux);
    return {p.getIGlobal(NomDomaine::Dom_Global), drapeaux.FGlobal[1]};
}

class ListeFiltre : public test::AvecCatalogue {
protected:
    // The welder of the workshop: 0.5 m beside and 0.6 m above a welding arc, for 8 hours.
    void SetUp() override {
        test::AvecCatalogue::SetUp();
        sources.push_back(sourceCatalogue("00000013", {1, 1, 0.9}));
        L = test::liste(sources);
        soudeur.initOrigine({1, 0.5, 1.5});
        soudeur.initDureeExpos(28800);
        soudeur.rotationAxeVis(135, 0, 0);
    }
    std::vector<std::unique_ptr<TSource>> sources;
    TabSource L;
    TPosteWFixe soudeur;
    test::DossierTemporaire dossier;
};

TEST_F(ListeFiltre, WelderGetsTheLightestSufficientWeldingFilter) {
    // Under both frameworks: the copies the search works on keep the sources' framework.
    for (const TypeRefVLE referentiel : {TypeRefVLE::Reglement, TypeRefVLE::ICNIRP2013}) {
        SCOPED_TRACE(referentiel == TypeRefVLE::Reglement ? "regulation" : "ICNIRP 2013");
        sources[0]->initRefVLE(referentiel);
        TListeFiltre liste(1, catalogue(test::racineInstallee(), kBaseInd));
        ASSERT_EQ(liste.getNbFiltresDeBase(), 48);
        soudeur.ajouteFiltre(lvx::repertoireRacine(), "3", "");
        EXPECT_TRUE(liste.testeEnsembleSource(soudeur, L));
        ASSERT_EQ(liste.getIlexisteUnFiltre(1), ReponseTestFiltre::RepOui);
        const std::int32_t n = liste.getNbFiltreBon(1);
        ASSERT_GE(n, 1);
        // Ordered by decreasing residual index, every one below the limit.
        for (std::int32_t j = 1; j <= n; ++j) {
            EXPECT_LT(liste.getIndiceFiltre(1, j), 1.0);
            if (j > 1) {
                EXPECT_GE(liste.getIndiceFiltre(1, j - 1), liste.getIndiceFiltre(1, j));
            }
        }

        // The lightest welding filter of the list (ultraviolet filters may come before it: over
        // eight hours the arc's blue light is averaged over a wide cone).
        std::int32_t premier = 1;
        while (premier < n && !estFiltreDeSoudage(liste.getFiltre(1, premier)))
            ++premier;
        const TFiltre& choisi = liste.getFiltre(1, premier);
        ASSERT_TRUE(estFiltreDeSoudage(choisi)) << choisi.getIntitule();
        const Evaluation avec = evalueAvecProtection(soudeur, L, choisi);
        EXPECT_EQ(avec.drapeau, 0);
        EXPECT_DOUBLE_EQ(avec.indice, liste.getIndiceFiltre(1, premier));

        // The next lighter welding filter of the catalogue leaves a risk.
        const TFiltre* plusClair = nullptr;
        for (std::int32_t k = 1; k <= liste.getNbFiltresDeBase(); ++k) {
            const TFiltre& f = liste.getFiltreDeBase(k);
            if (estFiltreDeSoudage(f) && f.getEchelon2356() < choisi.getEchelon2356() &&
                (!plusClair || f.getEchelon2356() > plusClair->getEchelon2356()))
                plusClair = &f;
        }
        ASSERT_NE(plusClair, nullptr);
        const Evaluation sans = evalueAvecProtection(soudeur, L, *plusClair);
        EXPECT_EQ(sans.drapeau, 1);
        EXPECT_GE(sans.indice, 1.0);
        for (std::int32_t j = 1; j <= n; ++j)
            EXPECT_NE(liste.getNomFiltre(1, j), plusClair->getNomFichFiltre());

        // Neither the workstation nor the source was changed.
        EXPECT_EQ(soudeur.getFiltre()->getNomFichFiltre(), "3");
        EXPECT_FALSE(sources[0]->getAUnFiltre());
        TPosteWFixe apres(soudeur);
        apres.supprimeFiltre();
        apres.rechDirectionRisqueMax(false, L);
        TPosteWFixe temoin(soudeur);
        temoin.supprimeFiltre();
        temoin.rechDirectionRisqueMax(false, L);
        EXPECT_EQ(apres.getIGlobal(NomDomaine::Dom_Global),
                  temoin.getIGlobal(NomDomaine::Dom_Global));
    }
}

// What the filter list shows per domain is what the selection found: for each good filter the
// greatest of its eye-domain indices is its residual index; the skin indices are those the
// workstation keeps whatever eye filter it wears; and both survive the list file.
TEST_F(ListeFiltre, ResidualIndexPerEyeDomainAndSkinIndices) {
    TListeFiltre liste(1, catalogue(test::racineInstallee(), kBaseInd));
    ASSERT_TRUE(liste.testeEnsembleSource(soudeur, L));
    const std::int32_t n = liste.getNbFiltreBon(1);
    ASSERT_GE(n, 2);
    for (std::int32_t j = 1; j <= n; ++j) {
        const IndicesParDomaine& d = liste.getIndicesFiltreParDomaine(1, j);
        double pire = 0;
        for (NomDomaine k : kDomainesOeil) {
            ASSERT_FALSE(std::isnan(d[static_cast<std::size_t>(k)]));
            pire = std::max(pire, d[static_cast<std::size_t>(k)]);
        }
        EXPECT_DOUBLE_EQ(pire, liste.getIndiceFiltre(1, j)) << liste.getIntituleFiltre(1, j);
    }
    // The skin of a welder half a metre from a 300 A arc: far above its limit, with or without
    // the proposed filter before the eyes.
    const IndicesParDomaine& peau = liste.getIndicesPeau();
    const double uvr = peau[static_cast<std::size_t>(NomDomaine::Dom_Uvr)];
    EXPECT_GT(uvr, 1.0);
    EXPECT_FALSE(std::isnan(peau[static_cast<std::size_t>(NomDomaine::Dom_IrPeau)]));
    for (const TFiltre* f : {&liste.getFiltre(1, 1), &liste.getFiltre(1, n)}) {
        TPosteWFixe p(soudeur);
        p.ajouteFiltre(*f);
        p.rechDirectionRisqueMax(true, L);
        EXPECT_DOUBLE_EQ(p.getIGlobal(NomDomaine::Dom_Uvr), uvr);
        EXPECT_DOUBLE_EQ(p.getIGlobal(NomDomaine::Dom_IrPeau),
                         peau[static_cast<std::size_t>(NomDomaine::Dom_IrPeau)]);
    }

    liste.sauvegarde(dossier.racine(), TypePoste::PFixe, 1);
    TListeFiltre relue(0);
    relue.chargeResultats(lvx::repertoireRacine(), dossier.racine(), TypePoste::PFixe, 1);
    const auto proches = [](const IndicesParDomaine& a, const IndicesParDomaine& b,
                            std::initializer_list<NomDomaine> domaines) {
        for (NomDomaine k : domaines) {
            const double x = a[static_cast<std::size_t>(k)];
            const double y = b[static_cast<std::size_t>(k)];
            EXPECT_NEAR(x, y, 1e-14 * std::abs(y)) << static_cast<int>(k);
        }
    };
    for (std::int32_t j = 1; j <= n; ++j)
        proches(relue.getIndicesFiltreParDomaine(1, j), liste.getIndicesFiltreParDomaine(1, j),
                {NomDomaine::Dom_Uvr, NomDomaine::Dom_Uvbc, NomDomaine::Dom_Uva,
                 NomDomaine::Dom_Vis_E, NomDomaine::Dom_Vis_L, NomDomaine::Dom_Vis,
                 NomDomaine::Dom_VisIra, NomDomaine::Dom_Ira, NomDomaine::Dom_Ir,
                 NomDomaine::Dom_IrPeau});
    proches(relue.getIndicesPeau(), peau, {NomDomaine::Dom_Uvr, NomDomaine::Dom_IrPeau});

    // A file written before the indices per domain were kept: the lists alone, nothing known.
    dossier.ecrire("LfiltrePWF2.txt",
                   "  1\r\n 1\r\nOui\r\n11           11.0      1.0E-0001  t\r\n");
    relue.chargeResultats(lvx::repertoireRacine(), dossier.racine(), TypePoste::PFixe, 2);
    EXPECT_TRUE(std::isnan(relue.getIndicesFiltreParDomaine(1, 1)[1]));
    EXPECT_TRUE(std::isnan(relue.getIndicesPeau()[0]));
}

TEST_F(ListeFiltre, TheSearchKeepsTheFrameworkOfTheSources) {
    // An operator 1 m in front of a furnace door, whose infrared indices differ between the two
    // frameworks. The first filter already removes the risk in the directions of maximum risk,
    // so the list keeps the indices of the furnace alone seen from the operator through each
    // filter: those the framework of the sources gives.
    std::vector<std::unique_ptr<TSource>> four;
    four.push_back(sourceCatalogue("00000017", {6, 3, 1.2}, -90, 0, 0, TypeRefVLE::ICNIRP2013));
    const TabSource LF = test::liste(four);
    TPosteWFixe operateur;
    operateur.initOrigine({6, 2, 1.5});
    operateur.initDureeExpos(3600);
    TListeFiltre liste(1, catalogue(test::racineInstallee(), kBaseInd));
    EXPECT_TRUE(liste.testeEnsembleSource(operateur, LF));
    ASSERT_EQ(liste.getIlexisteUnFiltre(1), ReponseTestFiltre::RepOui);
    EXPECT_EQ(evalueAvecProtection(operateur, LF, liste.getFiltre(1, 1)).drapeau, 0);
    TSvMaille maille(operateur.getOrigine());
    maille.initConfigEclEtLuminance(*four[0], 3600);
    for (std::int32_t j = 1; j <= liste.getNbFiltreBon(1); ++j) {
        maille.toutAzero();
        four[0]->ajouteFiltreProtectOeil(liste.getFiltre(1, j));
        maille.calculIndiceDansPlanUneSourceOeilSeulement(*four[0], 3600);
        four[0]->supprimeFiltreProtectOeil();
        EXPECT_DOUBLE_EQ(liste.getIndiceFiltre(1, j),
                         maille.getIndiceGlobal(NomDomaine::Dom_Global))
            << liste.getNomFiltre(1, j);
    }
}

TEST_F(ListeFiltre, LocationsWithoutRiskAreNotTested) {
    // A lamp far above a worker who stays for a minute; a grid far from it.
    std::vector<std::unique_ptr<TSource>> faibles;
    faibles.push_back(sourceCatalogue("00000004", {4, 2, 5}, 180, 0, 0));
    faibles.push_back(sourceCatalogue("00000004", {1, 2, 5}, 180, 0, 0));
    faibles[0]->initNumSource(1);
    faibles[1]->initNumSource(2);
    const TabSource LF = test::liste(faibles);
    TPosteWFixe passant;
    passant.initOrigine({8, 8, 1.5});
    passant.initDureeExpos(60);
    TListeFiltre oeil(1, catalogue(test::racineInstallee(), kBaseInd));
    EXPECT_TRUE(oeil.testeEnsembleSource(passant, LF));
    EXPECT_EQ(oeil.getIlexisteUnFiltre(1), ReponseTestFiltre::NonTeste);

    TQuadrillage grille({7, 7, 1}, 2, 2, 2, 2, 60);
    TListeFiltre ecrans(2, catalogue(test::racineInstallee(), kBaseCol));
    EXPECT_TRUE(ecrans.testeChaqueSource(grille, LF));
    for (std::int32_t i = 1; i <= 2; ++i)
        EXPECT_EQ(ecrans.getIlexisteUnFiltre(i), ReponseTestFiltre::NonTeste);
    ecrans.sauvegarde(dossier.racine(), TypePoste::grille, 4);
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "LfiltreGR4.txt"),
              "  2\r\n 1     0\r\nnon test\xE9s, cette source ne pr\xE9sente pas de risque\r\n"
              " 2     0\r\nnon test\xE9s, cette source ne pr\xE9sente pas de risque\r\n");
}

TEST_F(ListeFiltre, NothingSufficesGivesNo) {
    // A catalogue of one clear filter, which stops nothing.
    Rfiltre clair = lireFichierFiltres(test::racineInstallee() + "Filtres/11.QZF").front();
    clair.nomFiltre = clair.Nomfich = "CLAIR";
    clair.Reference = "clair";
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        clair.Spectre.Valeur[k] = 1.0;
    std::filesystem::create_directories(dossier.chemin() / "Filtres");
    ecrireFichierFiltres(dossier.racine() + "Filtres/Clair.QZF", {clair});

    TListeFiltre oeil(1, catalogue(dossier.racine(), "Clair.QZF"));
    EXPECT_FALSE(oeil.testeEnsembleSource(soudeur, L));
    EXPECT_EQ(oeil.getIlexisteUnFiltre(1), ReponseTestFiltre::RepNon);
    EXPECT_EQ(oeil.getNbFiltreBon(1), 0);

    // The same arc lighting a work area: its list is RepNon and the grid ends at risk.
    sources[0]->initNumSource(1);
    TQuadrillage grille({0.5, 0.5, 1.5}, 1, 1, 2, 1, 28800);
    TListeFiltre ecrans(1, catalogue(dossier.racine(), "Clair.QZF"));
    EXPECT_FALSE(ecrans.testeChaqueSource(grille, L));
    EXPECT_EQ(ecrans.getIlexisteUnFiltre(1), ReponseTestFiltre::RepNon);
}

TEST_F(ListeFiltre, CollectiveScreensBringTheGridBelowTheLimit) {
    // Two arcs beside a small work area: each receives the least attenuating screen of its
    // list in front of it, and with those screens the area is below the limit.
    sources.push_back(sourceCatalogue("00000013", {3, 1, 0.9}));
    sources[0]->initNumSource(1);
    sources[1]->initNumSource(2);
    L = test::liste(sources);
    TQuadrillage grille({1.5, 0.5, 1.5}, 1, 1, 2, 1, 28800);
    TListeFiltre ecrans(2, catalogue(test::racineInstallee(), kBaseCol));
    const bool sansRisque = ecrans.testeChaqueSource(grille, L);
    std::vector<std::unique_ptr<TSource>> protegees;
    for (std::int32_t i = 1; i <= 2; ++i) {
        protegees.push_back(std::make_unique<TSource>(*sources[static_cast<std::size_t>(i - 1)]));
        if (ecrans.getIlexisteUnFiltre(i) == ReponseTestFiltre::RepOui)
            protegees.back()->ajouteFiltreSource(ecrans.getFiltre(i, 1));
        EXPECT_NE(ecrans.getIlexisteUnFiltre(i), ReponseTestFiltre::NonTeste);
    }
    TQuadrillage verif(grille);
    verif.rechDirectionRisqueMax(true, test::liste(protegees));
    EXPECT_EQ(sansRisque, verif.getIGlobal(NomDomaine::Dom_Global) < 1)
        << verif.getIGlobal(NomDomaine::Dom_Global);
    EXPECT_FALSE(sources[0]->getAUnFiltre());
    EXPECT_FALSE(sources[1]->getAUnFiltre());
}

TEST_F(ListeFiltre, ListFileRoundTripIsByteIdenticalAndTitlesDoNotGrow) {
    TListeFiltre liste(1, catalogue(test::racineInstallee(), kBaseInd));
    ASSERT_TRUE(liste.testeEnsembleSource(soudeur, L));
    liste.sauvegarde(dossier.racine(), TypePoste::PFixe, 3);
    const std::string premier = test::lireOctets(dossier.chemin() / "LfiltrePWF3.txt");

    test::DossierTemporaire second;
    TListeFiltre relue(7);
    for (int cycle = 0; cycle < 3; ++cycle) {
        relue.chargeResultats(lvx::repertoireRacine(),
                              cycle == 0 ? dossier.racine() : second.racine(), TypePoste::PFixe, 3);
        relue.sauvegarde(second.racine(), TypePoste::PFixe, 3);
        EXPECT_EQ(test::lireOctets(second.chemin() / "LfiltrePWF3.txt"), premier);
    }
    ASSERT_EQ(relue.getNbListe(), 1);
    ASSERT_EQ(relue.getNbFiltreBon(1), liste.getNbFiltreBon(1));
    for (std::int32_t j = 1; j <= liste.getNbFiltreBon(1); ++j) {
        EXPECT_EQ(relue.getNomFiltre(1, j), liste.getNomFiltre(1, j));
        EXPECT_EQ(relue.getIntituleFiltre(1, j), liste.getIntituleFiltre(1, j));
        EXPECT_EQ(relue.getEchelonFiltre(1, j), liste.getEchelonFiltre(1, j));
        EXPECT_NEAR(relue.getIndiceFiltre(1, j), liste.getIndiceFiltre(1, j),
                    1e-14 * liste.getIndiceFiltre(1, j));
    }
}

TEST_F(ListeFiltre, GridListFileWithEveryAnswer) {
    const std::string texte =
        "  3\r\n"
        " 1     2\r\nOui\r\n"
        "11           11.0      1.23456789012346E-0001  Soudure \xE0 l'arc\r\n"
        "9             9.0     -1.00000000000000E-0003  Modelled 9\r\n"
        " 2     0\r\nNon\r\n"
        " 3     0\r\n"
        "non test\xE9s, cette source ne pr\xE9sente pas de risque\r\n";
    dossier.ecrire("LfiltreGR2.txt", texte);
    TListeFiltre l(0);
    l.chargeResultats(lvx::repertoireRacine(), dossier.racine(), TypePoste::grille, 2);
    ASSERT_EQ(l.getNbListe(), 3);
    EXPECT_EQ(l.getIlexisteUnFiltre(1), ReponseTestFiltre::RepOui);
    EXPECT_EQ(l.getIlexisteUnFiltre(2), ReponseTestFiltre::RepNon);
    EXPECT_EQ(l.getIlexisteUnFiltre(3), ReponseTestFiltre::NonTeste);
    EXPECT_EQ(l.getIntituleFiltre(1, 1), "Soudure à l'arc");
    EXPECT_EQ(l.getEchelonFiltre(1, 2), 9.0);
    EXPECT_DOUBLE_EQ(l.getIndiceFiltre(1, 2), -1e-3);
    EXPECT_DOUBLE_EQ(l.getIndiceFiltre(1, 1), 0.123456789012346);
    test::DossierTemporaire autre;
    l.sauvegarde(autre.racine(), TypePoste::grille, 2);
    EXPECT_EQ(test::lireOctets(autre.chemin() / "LfiltreGR2.txt"), texte);
    EXPECT_THROW(l.sauvegarde(autre.racine(), static_cast<TypePoste>(7), 1), ErreurInterne);
}

TEST_F(ListeFiltre, FaultyListFilesNameFileAndLine) {
    struct Cas {
        const char* contenu;
        const char* attendu;
        IndiceLangue langue = 1; // English, or 0 French, 3 German
    };
    const Cas cas[] = {
        {"", "LfiltrePWM1.txt, line 1: expected the number of lists"},
        {"  1\r\n 2\r\nOui\r\n11         11.0      1.0E-0001  t\r\n",
         "LfiltrePWM1.txt, line 5: expected good filter 2 of list 1"},
        {"  1\r\n 1\r\nOui\r\n11         11.0      abc  t\r\n",
         "LfiltrePWM1.txt, line 4: expected the residual index of filter 11"},
        {"  1\r\n 1\r\nOui\r\nZZZZ       11.0      1.0E-0001  t\r\n",
         "LfiltrePWM1.txt, line 4: filter \"ZZZZ\""},
        {"  1\r\n 0\r\nOui\r\n", "LfiltrePWM1.txt, line 4: list 1 answers \"Oui\""},
        {"  2\r\n 0\r\nNon\r\n", "LfiltrePWM1.txt, line 4: expected the number of good filters"},
        {"  1\r\n-1\r\nNon\r\n",
         "LfiltrePWM1.txt, line 2: expected the number of good filters between 0 and"},
        // A count beyond what the rest of the file could hold is refused before allocating.
        {"1200800000\r\n 0\r\nNon\r\n",
         "LfiltrePWM1.txt, line 1: expected the number of lists between 0 and 5, found 1200800000"},
        {"  1\r\n 0\r\n", "LfiltrePWM1.txt, line 3: expected the answer of list 1"},
        // The block of indices per domain after the lists.
        {"  1\r\n 1\r\nOui\r\n11         11.0      1.0E-0001  t\r\nIndices\r\n",
         "LfiltrePWM1.txt, line 5: expected \"Indices par domaine\", found \"Indices\""},
        {"  1\r\n 1\r\nOui\r\n11         11.0      1.0E-0001  t\r\nIndices par domaine\r\n"
         "  2   1 0 0 0 0 0 0 0 0 0\r\n",
         "LfiltrePWM1.txt, line 6: expected a list number between 1 and 1 or \"Peau\", found "
         "\"2\""},
        {"  1\r\n 1\r\nOui\r\n11         11.0      1.0E-0001  t\r\nIndices par domaine\r\n"
         "  1   2 0 0 0 0 0 0 0 0 0\r\n",
         "line 6: expected the good filter's number in list 1 between 1 and 1, found 2"},
        {"  1\r\n 1\r\nOui\r\n11         11.0      1.0E-0001  t\r\nIndices par domaine\r\n"
         "  1   1 0 0 x 0 0 0 0 0 0\r\n",
         "line 6: expected the index of domain UVA"},
        {"  1\r\n 1\r\nOui\r\n11         11.0      1.0E-0001  t\r\nIndices par domaine\r\n"
         "Peau 1.5\r\n",
         "expected the index of domain IrPeau, found the end of the file"},
        {"  1\r\n 1\r\nOui\r\n11         11.0      1.0E-0001  t\r\nIndices par domaine\r\n"
         "Peau -1 0\r\n",
         "line 6: expected the index of domain UVR between 0 and"},
        // In the user's language, with the reader's words.
        {"  1\r\n 1\r\nOui\r\n11         11.0      abc  t\r\n",
         "ligne 4 : attendu : l'indice résiduel du filtre 11, trouvé : ", 0},
        {"  1\r\n 0\r\nOui\r\n",
         "ligne 4 : la liste 1 répond \"Oui\" mais ne contient aucun filtre", 0},
        {"  1\r\n 0\r\n", "la réponse de la liste 1", 0},
        {"  1\r\n 2\r\nOui\r\n11         11.0      1.0E-0001  t\r\n",
         "der geeignete Filter 2 der Liste 1", 3},
        {"  1\r\n 1\r\nOui\r\n11         11.0      abc  t\r\n", "der Restindex des Filters 11", 3},
    };
    for (const Cas& c : cas) {
        dossier.ecrire("LfiltrePWM1.txt", c.contenu);
        const test::ErreursEnLangue langue(c.langue);
        TListeFiltre l(2);
        try {
            l.chargeResultats(lvx::repertoireRacine(), dossier.racine(), TypePoste::PMobile, 1);
            ADD_FAILURE() << "accepted: " << c.contenu;
        } catch (const ErreurFichier& e) {
            EXPECT_NE(langue.texte(e).find(c.attendu), std::string::npos)
                << langue.texte(e) << "\n  expected: " << c.attendu;
        }
        // A faulty file leaves the lists as they were.
        EXPECT_EQ(l.getNbListe(), 2);
    }
    // A catalogue that cannot be read.
    try {
        TListeFiltre absent(1, catalogue(dossier.racine(), "Absent.QZF"));
        ADD_FAILURE() << "a missing catalogue was accepted";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("Absent.QZF"), std::string::npos) << e.what();
    }
    // A grid file whose list numbers are out of order.
    dossier.ecrire("LfiltreGR1.txt", "  2\r\n 2     0\r\nNon\r\n");
    TListeFiltre g(0);
    EXPECT_THROW(g.chargeResultats(lvx::repertoireRacine(), dossier.racine(), TypePoste::grille, 1),
                 ErreurFichier);
    EXPECT_THROW(g.chargeResultats(lvx::repertoireRacine(), dossier.racine(), TypePoste::grille, 9),
                 ErreurFichier);
}

TEST_F(ListeFiltre, MobileWorkstationPassingTheArc) {
    // A route of two points, one beside the arc and one far away: the filters are tried at the
    // point beside the arc, and the one chosen removes the eye risk of the route.
    TPosteWMobil route;
    route.ajoutePoint({1, 0.5, 1.5}, 3600, 135, 0, 0);
    route.ajoutePoint({8, 8, 1.5}, 3600, 0, 0, 0);
    TListeFiltre liste(1, catalogue(test::racineInstallee(), kBaseInd));
    EXPECT_TRUE(liste.testeEnsembleSource(route, L));
    ASSERT_EQ(liste.getIlexisteUnFiltre(1), ReponseTestFiltre::RepOui);
    TPosteWMobil protegee(route);
    protegee.ajouteFiltre(liste.getFiltre(1, 1));
    protegee.rechDirectionRisqueMax(false, L);
    EXPECT_LT(protegee.getIGlobal(NomDomaine::Dom_Global), 1.0);
}

} // namespace
} // namespace lvx
