// Fixed workstation: its record in "PWF.DAT" both ways and faulty files, the computation with the
// line of sight turned and evaluated, the eye filter only during evaluations, the result files
// and their reading, and the same results on every run.
#include "../support/DossierTemporaire.hpp"
#include "../support/TextesEssai.hpp"
#include "support/SourcesEssai.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TQuadrillage.hpp"
#include "hazard/TFiltre.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace lvx {
namespace {

using test::sourceCatalogue;

// Tests of TPosteWFixe share one fixture that gives each test a fresh catalogue source, a
// temporary folder, and workstations built by posteEssai, so origin, duration and angles are the
// same everywhere. Every test follows the order the workstation needs: configure it (origin,
// duration, rotation, optional filter), run calculePoste over the source list, then write or read
// files. Round trips compare raw bytes, so any change in the writers' number format or CRLF line
// endings fails here. Reader failures are caught as ErreurFichier and checked for the line number
// and for the file name in the message.
class PosteFixe : public test::AvecCatalogue {
protected:
    // The steel-melting furnace at the floor facing up.
    void SetUp() override {
        test::AvecCatalogue::SetUp();
        // The source sits at z 0.5 with the same x and y as the worker's eye at z 2, so the
        // furnace is straight below the eye; L is built after the push so that it holds this
        // source.
        sources.push_back(sourceCatalogue("00000016", {2, 2, 0.5}));
        L = test::liste(sources);
    }
    // A worker 1.5 m above it for 8 hours, looking horizontally along +x.
    static std::unique_ptr<TPosteWFixe> posteEssai() {
        auto p = std::make_unique<TPosteWFixe>();
        p->initOrigine({2, 2, 2});
        p->initDureeExpos(28800);
        // These are the angles the file record stores as 0.000, 90.000 and 0.000, turning the
        // default upward axis to +x.
        p->rotationAxeVis(0, 90, 0);
        return p;
    }
    std::vector<std::unique_ptr<TSource>> sources;
    TabSource L;
    test::DossierTemporaire dossier;
};

TEST_F(PosteFixe, ANewWorkstationLooksUp) {
    TPosteWFixe p;
    EXPECT_EQ(p.getAxeVis().getZ(), 1.0);
    EXPECT_EQ(p.getTypeDePoste(), TypePoste::PFixe);
    double rx = 1, ry = 1, rz = 1;
    p.getInclinaisonAxevision(rx, ry, rz);
    EXPECT_EQ(rx + ry + rz, 0.0);
    // Evaluating one source on a workstation that has only been default-constructed must throw
    // ErreurLvx.
    EXPECT_THROW(p.risqueDansDirectionUneSource(*sources[0]), ErreurLvx);
}

TEST_F(PosteFixe, RoomFileRoundTripWithAndWithoutFilter) {
    // Lists are indexed from 1, hence the loop from 1 to 2 below.
    ListeBase1<std::unique_ptr<TPosteWFixe>> postes;
    postes.ajouter(posteEssai());
    auto avecFiltre = posteEssai();
    avecFiltre->initOrigine({1.5, 0.25, 1.75});
    avecFiltre->rotationAxeVis(135, 10, -20);
    avecFiltre->ajouteFiltre(lvx::repertoireRacine(), "11", "Filtre de soudage, échelon 11");
    postes.ajouter(std::move(avecFiltre));
    const std::string chemin = dossier.racine() + "PWF.DAT";
    sauvegardeFichierPostesFixes(chemin, postes);
    const std::string octets = test::lireOctets(chemin);
    // First record: workstation count, a blank line, the duration with three decimals, the origin
    // then the three angles separated by tabs, the filter flag 0 and a blank line. Only this
    // prefix is compared because the second record's angles come from a computed rotation.
    const std::string premier = "2\r\n\r\n28800.000\r\n  2.000       2.000       2.000"
                                "                 0.000\t 90.000\t  0.000\t\r\n0\r\n\r\n";
    EXPECT_EQ(octets.substr(0, premier.size()), premier);
    const auto lus = chargeFichierPostesFixes(lvx::repertoireRacine(), chemin);
    ASSERT_EQ(lus.nombre(), 2u);
    for (std::size_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(lus[i]->getOrigine(), postes[i]->getOrigine());
        EXPECT_EQ(lus[i]->getTemps(), 28800);
        EXPECT_NEAR(lus[i]->getAxeVis().getX(), postes[i]->getAxeVis().getX(), 1e-12);
        EXPECT_NEAR(lus[i]->getAxeVis().getZ(), postes[i]->getAxeVis().getZ(), 1e-12);
        // A loaded workstation's mesh is centred on its origin.
        EXPECT_EQ(lus[i]->getMaille().getCentre(), postes[i]->getOrigine());
    }
    EXPECT_FALSE(lus[1]->getAUnFiltre());
    ASSERT_TRUE(lus[2]->getAUnFiltre());
    EXPECT_EQ(lus[2]->getFiltre()->getNomFichFiltre(), "11");
    EXPECT_EQ(lus[2]->getFiltre()->getIntitule(), "Filtre de soudage, échelon 11");
    // Written again, the same bytes.
    sauvegardeFichierPostesFixes(dossier.racine() + "PWF2.DAT", lus);
    EXPECT_EQ(test::lireOctets(dossier.racine() + "PWF2.DAT"), octets);
}

TEST_F(PosteFixe, FaultyRoomFilesNameTheFileAndTheLine) {
    // Lines of this text: 1 count, 2 blank, 3 duration, 4 origin and angles, 5 flag 0, 6 blank, 7
    // duration, 8 origin, 9 flag 1, 10 filter file "11", 11 filter title.
    const std::string bon =
        "2\r\n\r\n28800.000\r\n  2.000  2.000  2.000  0.0\t90.0\t0.0\t\r\n0\r\n"
        "\r\n600.000\r\n  1.0  1.0  1.5  0.0\t0.0\t0.0\t\r\n1\r\n11\r\nFiltre\r\n";
    // The comma expression writes the file before its path is passed; the intact text must load
    // two workstations, so each failure below comes only from its own edit.
    ASSERT_EQ(chargeFichierPostesFixes(lvx::repertoireRacine(),
                                       (dossier.ecrire("bon", bon), dossier.racine() + "bon"))
                  .nombre(),
              2u);
    struct Cas {
        std::string nom;
        std::string octets;
        std::int64_t ligne;
    };
    const std::vector<Cas> cas = {
        {"tronque", bon.substr(0, bon.find("  1.0  1.0")), 8},
        {"lettre", std::string(bon).replace(bon.find("600.000"), 7, "6OO.000"), 7},
        {"nombre", "deux\r\n", 1},
        {"drapeau", std::string(bon).replace(bon.find("1\r\n11"), 1, "3"), 9},
        {"sans-titre", bon.substr(0, bon.find("Filtre")), 11},
        {"filtre-absent", std::string(bon).replace(bon.find("11\r\n"), 2, "XX"), 10},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        dossier.ecrire(k.nom, k.octets);
        try {
            chargeFichierPostesFixes(lvx::repertoireRacine(), dossier.racine() + k.nom);
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.ligne(), k.ligne) << e.what();
            // The case name is also the file name, so finding it in the message shows that the
            // message names the file.
            EXPECT_NE(std::string(e.what()).find(k.nom), std::string::npos) << e.what();
        }
    }
}

// A damaged room file read under the French and the English catalogues: the whole message, the
// reader's words included, is in the user's language, with the file and the line.
TEST(ErreursDeLecture, InTheUsersLanguageWithTheFileAndTheLine) {
    const std::string regressions = test::racineSources() + "tests/exposure/fixtures/regressions/";
    const struct {
        const char* langue;
        const char* fichier;
        const char* attendu;
    } cas[] = {
        {"fr", "nan-negative-duration/PWF.DAT",
         "PWF.DAT, ligne 3 : attendu : la durée d'exposition journalière (s) entre 0 et 86400, "
         "trouvé : -600"},
        {"en", "nan-negative-duration/PWF.DAT",
         "PWF.DAT, line 3: expected the daily exposure duration (s) between 0 and 86400, found "
         "-600"},
        {"fr", "hang-grid-cells/Grille.DAT",
         "Grille.DAT, ligne 6 : attendu : une grille d'au plus 1000 mailles selon x ou y et 10000 "
         "mailles en tout, trouvé : 100000 x 2"},
        {"en", "crash-duration-inf/PWF.DAT",
         "PWF.DAT, line 3: expected the daily exposure duration (s), found 'Inf'"},
        {"fr", "absent/PWF.DAT", "absent/PWF.DAT : fichier introuvable"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.langue) + " " + c.fichier);
        test::DossierTemporaire racine;
        // Each case gets its own root, with an ini line choosing the language and copies of both
        // languages' message catalogues, so only that line decides the language.
        racine.ecrire("EXE/Lumivex.ini", std::string("LANGUE=") + c.langue + "\r\n");
        for (const char* code : {"FR", "EN"})
            for (const char* type : {"Erreur", "Info", "Intitule"}) {
                const std::string nom = std::string("Messages/") + type + code + ".txt";
                racine.ecrire(nom, test::lireOctets(test::racineSources() + "data/" + nom));
            }
        std::string texte;
        {
            const test::TextesEssai textes(racine.racine());
            try {
                const std::string chemin = regressions + c.fichier;
                // Grid files go to the grid reader and every other path goes to the workstation
                // reader. If no ErreurFichier is thrown, texte stays empty and the check below
                // fails.
                if (chemin.ends_with("Grille.DAT"))
                    chargeFichierGrilles(chemin);
                else
                    chargeFichierPostesFixes(lvx::repertoireRacine(), chemin);
            } catch (const ErreurFichier& e) {
                texte = texteException(e, &textes.textes());
            }
        }
        // A substring match, so text around the expected wording is allowed.
        EXPECT_NE(texte.find(c.attendu), std::string::npos) << texte;
    }
}

TEST_F(PosteFixe, TheComputationTurnsTheLineOfSightAndEvaluatesIt) {
    auto p = posteEssai();
    // Looking along +x the opening is at the edge of the view: no risk in that line of sight.
    EXPECT_FALSE(p->risqueDansDirectionAxeVision(L));
    // calculePoste returns true and leaves the line of sight turned toward the source below, with
    // z near -1.
    EXPECT_TRUE(p->calculePoste(true, L));
    // The line of sight now points at the furnace below.
    EXPECT_LT(p->getAxeVis().getZ(), -0.999);
    const TSvMaille& m = p->getMaille();
    EXPECT_GT(m.getIPlan().FIr, 40);
    // The plane index in the final line of sight is at least the maximum plane index.
    EXPECT_GE(m.getIPlan().FIr, m.getIPlanMax().FIr);
    EXPECT_GT(m.getEPLumineuxEcl(), 1000);
    EXPECT_EQ(p->getIndiceGlobal().FIr, m.getIPlan().FIr);
    // Domain flags are indexed from 1, like the lists.
    TIntDomaine drapeaux(1);
    p->intDomainedeRisque(drapeaux);
    EXPECT_EQ(drapeaux.FIr[1], 1);
    EXPECT_EQ(drapeaux.FGlobal[1], 1);
    EXPECT_EQ(p->domainePreponderant(), NomDomaine::Dom_Ir);
    // The radiation-effects file names the risk.
    p->sauvegarde(textesInstalles(), dossier.racine(), 5, TypeRefVLE::Reglement);
    for (const char* nom : {"PWF5.txt", "ContribPWF5.txt", "PWF5Dom.txt"})
        EXPECT_TRUE(std::filesystem::exists(dossier.chemin() / nom)) << nom;
    const std::string dom = test::lireOctets(dossier.chemin() / "PWF5Dom.txt");
    EXPECT_NE(dom.find("\r\n"), std::string::npos);
}

TEST_F(PosteFixe, TheEyeFilterIsWornOnlyDuringEvaluations) {
    auto p = posteEssai();
    // The source's IR illuminance is recorded before any filter, so it can be checked after the
    // computations.
    const double avant = sources[0]->getEclairement().FIr;
    p->ajouteFiltre(lvx::repertoireRacine(), "4-5", "Filtre infrarouge 4-5");
    auto sansFiltre = posteEssai();
    sansFiltre->calculePoste(true, L);
    p->calculePoste(true, L);
    EXPECT_EQ(sources[0]->getEclairement().FIr, avant);
    // With the filter, the global IR index falls below half of the unfiltered one.
    EXPECT_LT(p->getIndiceGlobal().FIr, sansFiltre->getIndiceGlobal().FIr / 2);
    // The skin is not behind the eye protection.
    EXPECT_NEAR(p->getMaille().getIPlanMax().FIrPeau, sansFiltre->getMaille().getIPlanMax().FIrPeau,
                1e-12);
    // The eye-only evaluation leaves the source's value as it was and puts zero in the skin IR and
    // UV plane indices.
    p->risqueDansDirectionUneSourceOeilSeulement(*sources[0]);
    EXPECT_EQ(sources[0]->getEclairement().FIr, avant);
    EXPECT_EQ(p->getMaille().getIPlan().FIrPeau, 0.0);
    EXPECT_EQ(p->getMaille().getIPlan().FUvr, 0.0);
}

TEST_F(PosteFixe, ResultFilesReadBackAndAreTheSameOnEveryRun) {
    auto p = posteEssai();
    p->calculePoste(true, L);
    p->ecritFichiersResultats(dossier.racine(), 5);
    const std::string pwf = test::lireOctets(dossier.chemin() / "PWF5.txt");
    const std::string contrib = test::lireOctets(dossier.chemin() / "ContribPWF5.txt");
    // The first 31 bytes are the header line with its CRLF.
    EXPECT_EQ(pwf.substr(0, 31), "Direction risque max du poste\r\n");

    // The same inputs, loaded afresh: the same bytes.
    std::vector<std::unique_ptr<TSource>> autres;
    autres.push_back(sourceCatalogue("00000016", {2, 2, 0.5}));
    auto q = posteEssai();
    q->calculePoste(true, test::liste(autres));
    // A fresh source and workstation written under number 6 must match number 5 byte for byte.
    q->ecritFichiersResultats(dossier.racine(), 6);
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "PWF6.txt"), pwf);
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "ContribPWF6.txt"), contrib);
    // And evaluated again in place.
    q->calculePoste(true, test::liste(autres));
    q->ecritFichiersResultats(dossier.racine(), 7);
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "PWF7.txt"), pwf);

    TPosteWFixe lu;
    // Only the direction is compared, scaled to the length of the vector that was read: the
    // computed z over its length, times the length read.
    lu.ChargeResultats(dossier.racine(), 5, 1);
    EXPECT_NEAR(lu.getDirectionRisqueMax().getZ(),
                p->getDirectionRisqueMax().getZ() / p->getDirectionRisqueMax().getN() *
                    lu.getDirectionRisqueMax().getN(),
                1e-3);
    EXPECT_NEAR(lu.getMaille().getDirectionRisqueMax().getN(),
                p->getMaille().getDirectionRisqueMax().getN(), 1e-3);
    EXPECT_NEAR(lu.getMaille().getDirectionRisqueMaxParDomaine(NomDomaine::Dom_Ir).getN(),
                p->getMaille().getDirectionRisqueMaxParDomaine(NomDomaine::Dom_Ir).getN(),
                1e-3 * p->getMaille().getDirectionRisqueMaxParDomaine(NomDomaine::Dom_Ir).getN());
    EXPECT_EQ(lu.getContributionSource().getNbcontribEcl().FIr[1],
              p->getContributionSource().getNbcontribEcl().FIr[1]);
    // A missing file leaves the workstation as it was.
    EXPECT_THROW(lu.ChargeResultats(dossier.racine(), 9, 1), ErreurFichier);
    EXPECT_EQ(lu.getContributionSource().getNbcontribEcl().FIr[1],
              p->getContributionSource().getNbcontribEcl().FIr[1]);
}

TEST_F(PosteFixe, ACopyKeepsEverything) {
    auto p = posteEssai();
    p->ajouteFiltre(lvx::repertoireRacine(), "11", "Soudage");
    p->calculePoste(true, L);
    // The workstation is copied after it has a filter and has been computed, so results and filter
    // are both part of the copy.
    const TPosteWFixe copie(*p);
    EXPECT_EQ(copie.getOrigine(), p->getOrigine());
    EXPECT_EQ(copie.getIndiceGlobal().FIr, p->getIndiceGlobal().FIr);
    EXPECT_EQ(copie.getDirectionRisqueMax().getZ(), p->getDirectionRisqueMax().getZ());
    EXPECT_EQ(copie.getMaille().getIPlanMax().FIr, p->getMaille().getIPlanMax().FIr);
    ASSERT_TRUE(copie.getAUnFiltre());
    EXPECT_EQ(copie.getFiltre()->getIntitule(), "Soudage");
    TPosteWFixe autre;
    autre.init(copie);
    // After init from the copy, remiseAZero removes the filter, zeroes the IR index and points the
    // line of sight back up.
    autre.remiseAZero();
    EXPECT_FALSE(autre.getAUnFiltre());
    EXPECT_EQ(autre.getIndiceGlobal().FIr, 0.0);
    EXPECT_EQ(autre.getAxeVis().getZ(), 1.0);
}

} // namespace
} // namespace lvx
