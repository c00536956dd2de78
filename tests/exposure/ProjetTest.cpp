// The project: saved, reopened and saved again to the same bytes, its backup following the last
// save, the entry mode read back, faulty files leaving the open project as it was; the task
// runner always ending with its completion step, carrying the error of a failed task.
#include "../support/DossierTemporaire.hpp"
#include "support/SourcesEssai.hpp"

#include "common/Erreurs.hpp"
#include "exposure/TExecuteurTaches.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TContexteApplication.hpp"

#include "support/TextesEssai.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>

namespace lvx {
namespace {

using test::lireOctets;

const char* const kFichiersLocal[] = {"Local.DAT", "Source.DAT", "Grille.DAT", "PWF.DAT",
                                      "PWM.DAT"};

class Projet : public test::AvecCatalogue {
protected:
    // A furnace, a fixed workstation above it, a route over it and a small work area.
    static void remplit(TLocal& local) {
        local.ajouteSource(*test::sourceCatalogue("00000016", {2, 2, 0.5}));
        TPosteWFixe fixe;
        fixe.initOrigine({2, 2, 2});
        fixe.initDureeExpos(600);
        local.ajoutePosteFixe(fixe);
        TPosteWMobil route;
        route.ajoutePoint({2, 2, 2}, 600, 180, 0, 0);
        route.ajoutePoint({3, 2, 1.7}, 1200, 0, 90, 0);
        local.ajoutePosteMobile(route);
        local.ajouteGrille(TQuadrillage({1, 1, 1.5}, 3, 2, 3, 2, 28800));
    }
    // The project "Atelier" saved in d1.
    void sauveAtelier(TProjet& p) {
        remplit(p);
        p.initTitresModeSaisieConfig("Atelier de fonderie", "Coulée — four à arc",
                                     TypeModeSaisieConfiguration::Simple);
        p.sauvegardeProjet(lvx::textesInstalles(), d1.racine(), "Atelier");
    }
    test::DossierTemporaire d1, d2;
};

TEST_F(Projet, SavedReopenedAndSavedAgainGivesTheSameFiles) {
    TProjet p(test::racineInstallee());
    EXPECT_EQ(p.getRepertoireProjet(), test::racineInstallee() + "Projets");
    EXPECT_EQ(p.getNomFich(), "");
    EXPECT_THROW(p.sauvegardeProjet(lvx::textesInstalles()),
                 ErreurLvx); // never saved: no file name yet
    sauveAtelier(p);
    EXPECT_EQ(p.getNomFich(), "Atelier.QZ3");
    EXPECT_EQ(p.getRepertoireData(), d1.racine() + "Data_Atelier/");
    EXPECT_EQ(p.getRepertoireRapport(), d1.racine() + "Report_Atelier/");
    EXPECT_TRUE(std::filesystem::is_directory(d1.chemin() / "Report_Atelier"));
    EXPECT_FALSE(std::filesystem::exists(d1.chemin() / "Atelier.QBK"));
    // Three lines and the number of the save, Windows-1252, CRLF.
    EXPECT_EQ(lireOctets(d1.chemin() / "Atelier.QZ3"), "Atelier de fonderie\r\nCoul\xE9"
                                                       "e \x97 four \xE0 arc\r\n1\r\n1\r\n");

    TProjet q(test::racineInstallee());
    q.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
    EXPECT_EQ(q.getTitre(), "Atelier de fonderie");
    EXPECT_EQ(q.getSousTitre(), "Coulée — four à arc");
    EXPECT_EQ(q.getModeSaisieConfig(), TypeModeSaisieConfiguration::Simple);
    EXPECT_EQ(q.getRepertoireProjet(), d1.racine());
    EXPECT_EQ(q.getRepertoireData(), p.getRepertoireData());
    EXPECT_EQ(q.getRepertoireRapport(), p.getRepertoireRapport());
    EXPECT_EQ(q.getNbSource(), 1);
    EXPECT_EQ(q.getNbPWMobil(), 1);
    // Saved under the name with its extension: the same names.
    q.sauvegardeProjet(lvx::textesInstalles(), d2.racine(), "Atelier.QZ3");
    EXPECT_EQ(q.getNomFich(), "Atelier.QZ3");
    EXPECT_EQ(lireOctets(d1.chemin() / "Atelier.QZ3"), lireOctets(d2.chemin() / "Atelier.QZ3"));
    for (const char* n : kFichiersLocal)
        EXPECT_EQ(lireOctets(d1.chemin() / "Data_Atelier" / n),
                  lireOctets(d2.chemin() / "Data_Atelier" / n))
            << n;
    EXPECT_TRUE(std::filesystem::is_directory(d2.chemin() / "Report_Atelier"));
}

// The assessment's fields travel in the data directory's side file: texts of several lines,
// backslashes and characters outside Windows-1252 come back as typed; a project saved before
// the side file existed opens with empty fields, the project file unchanged; a faulty side file
// is a warning, not a refusal.
TEST_F(Projet, AssessmentFieldsInTheirSideFile) {
    TProjet p(test::racineInstallee());
    sauveAtelier(p);
    const std::string fichierProjet = lireOctets(d1.chemin() / "Atelier.QZ3");
    const std::filesystem::path annexe = d1.chemin() / "Data_Atelier" / kNomFicheEvaluation;
    std::filesystem::remove(annexe); // as a project of an earlier version
    TProjet ancien(test::racineInstallee());
    ancien.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
    EXPECT_EQ(ancien.getFicheEvaluation(), FicheEvaluation{});
    EXPECT_TRUE(ancien.avertissementsOuverture().empty());

    FicheEvaluation f;
    f.entreprise = "Fonderie {Nord}";
    f.site = "Atelier 2";
    f.evaluateur = "A. Durand";
    f.date = "2026-12-01";
    f.conditions = "Modélisation, sources au régime nominal";
    f.contexte = "Ligne 1\nLigne 2 avec C:\\chemin\\n";
    f.conclusions = "λ ≥ 400 nm\r\nfin";
    f.planAction = "Capoter le four";
    p.initFicheEvaluation(f);
    p.sauvegardeProjet(lvx::textesInstalles());
    EXPECT_EQ(lireOctets(d1.chemin() / "Atelier.QZ3").substr(0, 20), fichierProjet.substr(0, 20));
    TProjet q(test::racineInstallee());
    q.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
    FicheEvaluation attendue = f;
    attendue.conclusions = "λ ≥ 400 nm\nfin"; // line ends come back as LF
    EXPECT_EQ(q.getFicheEvaluation(), attendue);

    std::ofstream(annexe, std::ios::binary) << "Entreprise=X\r\nsans signe egal\r\n";
    TProjet r(test::racineInstallee());
    r.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
    EXPECT_EQ(r.getFicheEvaluation(), FicheEvaluation{});
    ASSERT_EQ(r.avertissementsOuverture().size(), 1U);
    const std::string avertissement = libelleEnAnglais(r.avertissementsOuverture()[0]);
    EXPECT_NE(avertissement.find("line 2"), std::string::npos) << avertissement;
    EXPECT_EQ(r.getNbSource(), 1);
}

// Each save keeps the one before it in the backup, replacing an older backup.
TEST_F(Projet, BackupHoldsThePreviousSave) {
    TProjet p(test::racineInstallee());
    sauveAtelier(p);
    const std::string premiere = lireOctets(d1.chemin() / "Atelier.QZ3");
    p.initTitresModeSaisieConfig("Deuxième", "", TypeModeSaisieConfiguration::Standard);
    p.sauvegardeProjet(lvx::textesInstalles());
    EXPECT_EQ(lireOctets(d1.chemin() / "Atelier.QBK"), premiere);
    const std::string deuxieme = lireOctets(d1.chemin() / "Atelier.QZ3");
    EXPECT_EQ(deuxieme, "Deuxi\xE8me\r\n\r\n0\r\n2\r\n");
    p.initTitresModeSaisieConfig("Troisième", "", TypeModeSaisieConfiguration::Standard);
    p.sauvegardeProjet(lvx::textesInstalles());
    EXPECT_EQ(lireOctets(d1.chemin() / "Atelier.QBK"), deuxieme);
}

// The third line: 1 is the simplified entry, any other integer the standard one; a file cut
// short names its line.
TEST_F(Projet, ProjectFileLines) {
    TProjet p(test::racineInstallee());
    sauveAtelier(p);
    // Written before saves had an identity: no fourth line, and no list of a save.
    std::filesystem::remove(d1.chemin() / "Data_Atelier" / "Sauvegarde.DAT");
    std::filesystem::remove(d1.chemin() / "Data_Atelier" / "Sauvegarde.DBK");
    const struct {
        const char* contenu;
        TypeModeSaisieConfiguration mode;
        const char* erreur;
    } cas[] = {
        {"T\r\nS\r\n1\r\n", TypeModeSaisieConfiguration::Simple, nullptr},
        {"T\r\nS\r\n0\r\n", TypeModeSaisieConfiguration::Standard, nullptr},
        {"T\r\nS\r\n2\r\n", TypeModeSaisieConfiguration::Standard, nullptr},
        {"T\r\nS\r\n-1", TypeModeSaisieConfiguration::Standard, nullptr},
        {"T\r\nS\r\n", TypeModeSaisieConfiguration::Standard, "Atelier.QZ3, line 3"},
        {"T\r\n", TypeModeSaisieConfiguration::Standard, "Atelier.QZ3, line 2"},
        {"T\r\nS\r\nsimple\r\n", TypeModeSaisieConfiguration::Standard, "Atelier.QZ3, line 3"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        d1.ecrire("Atelier.QZ3", c.contenu);
        TProjet q(test::racineInstallee());
        q.initTitresModeSaisieConfig("Avant", "", TypeModeSaisieConfiguration::Simple);
        if (c.erreur == nullptr) {
            q.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
            EXPECT_EQ(q.getTitre(), "T");
            EXPECT_EQ(q.getSousTitre(), "S");
            EXPECT_EQ(q.getModeSaisieConfig(), c.mode);
            continue;
        }
        try {
            q.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_NE(std::string(e.what()).find(c.erreur), std::string::npos) << e.what();
        }
        EXPECT_EQ(q.getTitre(), "Avant");
        EXPECT_EQ(q.getModeSaisieConfig(), TypeModeSaisieConfiguration::Simple);
    }
    // In French, the words of the error are French too: no "attendu : the subtitle".
    const test::ErreursEnLangue francais(0);
    d1.ecrire("Atelier.QZ3", "T\r\n");
    TProjet q(test::racineInstallee());
    try {
        q.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(francais.texte(e).find("le sous-titre"), std::string::npos) << francais.texte(e);
        EXPECT_EQ(francais.texte(e).find("the subtitle"), std::string::npos) << francais.texte(e);
    }
}

// A project file that lost its fourth line beside a data directory holding the list of a save
// cannot say which save it opens: it is refused at that line, and like every faulty line of the
// project file the error names the backup holding the previous save.
TEST_F(Projet, ProjectFileErrorsNameItsBackupAndAMissingSaveNumberIsRefused) {
    TProjet p(test::racineInstallee());
    sauveAtelier(p);
    p.sauvegardeProjet(lvx::textesInstalles());
    const struct {
        const char* contenu;
        const char* attendu;
    } cas[] = {
        {"T\r\nS\r\n1\r\n",
         "Atelier.QZ3, line 4: expected the generation of the save (Data_Atelier/Sauvegarde.DAT "
         "holds the list of a save), found the end of the file (its backup Atelier.QBK holds the "
         "previous save)"},
        {"T\r\nS\r\n1\r\nx\r\n", "Atelier.QZ3, line 4: expected the generation of the save"},
        {"T\r\nS\r\n", "Atelier.QZ3, line 3"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        d1.ecrire("Atelier.QZ3", c.contenu);
        TProjet q(test::racineInstallee());
        try {
            q.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
            EXPECT_NE(
                std::string(e.what()).find("(its backup Atelier.QBK holds the previous save)"),
                std::string::npos)
                << e.what();
        }
    }
}

// An empty (or damaged) list of the save, every other file intact: the project opens as it
// stands, its results marked invalid, and the open says why, naming the list and its line.
TEST_F(Projet, DamagedListOfTheSaveOpensTheRoomWithItsResultsInvalid) {
    {
        TProjet p(test::racineInstallee());
        sauveAtelier(p);
        p.lanceCalcul();
        p.sauvegardeProjet(lvx::textesInstalles());
    }
    for (const char* liste : {"", "2\r\nabc\r\n"}) {
        SCOPED_TRACE(liste);
        d1.ecrire("Data_Atelier/Sauvegarde.DAT", liste);
        TProjet q(test::racineInstallee());
        q.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
        EXPECT_EQ(q.getNbSource(), 1);
        EXPECT_EQ(q.getNbPWMobil(), 1);
        EXPECT_FALSE(q.getCalculEffectue());
        ASSERT_EQ(q.avertissementsOuverture().size(), 1u);
        const std::string a = libelleEnAnglais(q.avertissementsOuverture().front());
        EXPECT_NE(a.find("Sauvegarde.DAT, line "), std::string::npos) << a;
        EXPECT_NE(a.find("The list of the save cannot be read: the room is opened as it stands "
                         "and its results are marked invalid"),
                  std::string::npos)
            << a;
        // The warning and the error inside it are worded together in the user's language.
        const test::ErreursEnLangue espagnol(2);
        const std::string es = texteLibelle(q.avertissementsOuverture().front(), espagnol.textes());
        EXPECT_NE(es.find("Sauvegarde.DAT, línea "), std::string::npos) << es;
        EXPECT_NE(es.find("La lista de la copia de seguridad no se puede leer"), std::string::npos)
            << es;
    }
    // Saved again, the project has a list again and opens with nothing to say.
    TProjet q(test::racineInstallee());
    q.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
    q.lanceCalcul();
    q.sauvegardeProjet(lvx::textesInstalles());
    TProjet r(test::racineInstallee());
    r.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
    EXPECT_TRUE(r.getCalculEffectue());
    EXPECT_TRUE(r.avertissementsOuverture().empty());
}

// Opening a project whose room files are faulty names the file and the line; the project open
// before stays open, with its names, titles and room.
TEST_F(Projet, FaultyRoomFilesLeaveThePreviousProjectOpen) {
    {
        TProjet p(test::racineInstallee());
        sauveAtelier(p);
    }
    TProjet autre(test::racineInstallee());
    autre.ajouteSource(*test::sourceCatalogue("00000016", {1, 1, 1}));
    autre.initTitresModeSaisieConfig("Autre", "", TypeModeSaisieConfiguration::Standard);
    autre.sauvegardeProjet(lvx::textesInstalles(), d2.racine(), "Autre");
    d2.ecrire("Data_Autre/PWM.DAT", "1\r\n\r\n    2\r\n");

    TProjet p(test::racineInstallee());
    p.chargeProjet(contexteInstalle(), d1.racine(), "Atelier.QZ3");
    p.lanceCalcul();
    try {
        p.chargeProjet(contexteInstalle(), d2.racine(), "Autre.QZ3");
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("PWM.DAT, line"), std::string::npos) << e.what();
    }
    EXPECT_EQ(p.getTitre(), "Atelier de fonderie");
    EXPECT_EQ(p.getNomFich(), "Atelier.QZ3");
    EXPECT_EQ(p.getRepertoireData(), d1.racine() + "Data_Atelier/");
    EXPECT_EQ(p.getModeSaisieConfig(), TypeModeSaisieConfiguration::Simple);
    EXPECT_EQ(p.getNbPWMobil(), 1);
    EXPECT_EQ(p.getNbGrille(), 1);
    EXPECT_TRUE(p.getCalculEffectue());
}

TEST_F(Projet, DirectoryThatCannotBeCreated) {
    TProjet p(test::racineInstallee());
    d1.ecrire("Data_Bloque", "a file where the directory should be");
    EXPECT_THROW(p.sauvegardeProjet(lvx::textesInstalles(), d1.racine(), "Bloque"), ErreurFichier);
    EXPECT_EQ(p.getNomFich(), "");
    EXPECT_FALSE(std::filesystem::exists(d1.chemin() / "Bloque.QZ3"));
}

// --- Background tasks -------------------------------------------------------------------------

// Runs a task and answers the exception its completion step received.
std::exception_ptr executeBrut(TExecuteurTaches& executeur, TExecuteurTaches::Travail travail) {
    std::promise<std::exception_ptr> fin;
    auto resultat = fin.get_future();
    EXPECT_TRUE(
        executeur.lance(std::move(travail), [&fin](std::exception_ptr e) { fin.set_value(e); }));
    EXPECT_EQ(resultat.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    executeur.attend();
    EXPECT_FALSE(executeur.enCours());
    return resultat.get();
}

// The same, worded.
std::string execute(TExecuteurTaches& executeur, TExecuteurTaches::Travail travail) {
    return texteErreur(executeBrut(executeur, std::move(travail)));
}

TEST(Taches, CompletionAlwaysRunsWithTheErrorText) {
    TExecuteurTaches executeur;
    EXPECT_EQ(execute(executeur, [] {}), "");
    EXPECT_EQ(execute(executeur, [] { throw ErreurFichier("PWM.DAT", 3, "expected a real"); }),
              "PWM.DAT, line 3: expected a real");
    EXPECT_EQ(execute(executeur, [] { throw std::runtime_error(""); }), kCasNonGere);
    EXPECT_EQ(execute(executeur, [] { throw 42; }), kCasNonGere);
    // The exception itself reaches the completion, its type and fields kept.
    const std::exception_ptr e =
        executeBrut(executeur, [] { throw ErreurFichier("PWF.DAT", 7, "expected a flag"); });
    EXPECT_THROW(std::rethrow_exception(e), ErreurFichier);
    // The runner is free again after a failure.
    EXPECT_EQ(execute(executeur, [] {}), "");
}

// One task at a time; a completion step that starts another task or waits is refused rather
// than left hanging; a completion that throws does not take the program down.
TEST(Taches, OneTaskAtATime) {
    TExecuteurTaches executeur;
    std::promise<void> libere;
    std::shared_future<void> feu = libere.get_future().share();
    std::promise<bool> relance;
    ASSERT_TRUE(executeur.lance([feu] { feu.wait(); },
                                [&](std::exception_ptr) {
                                    executeur.attend();
                                    relance.set_value(executeur.lance([] {}, nullptr));
                                    throw std::runtime_error("completion failed");
                                }));
    EXPECT_TRUE(executeur.enCours());
    EXPECT_FALSE(executeur.lance([] {}, nullptr));
    libere.set_value();
    EXPECT_FALSE(relance.get_future().get());
    executeur.attend();
    EXPECT_EQ(execute(executeur, [] {}), "");
}

TEST_F(Projet, ProjectTasks) {
    {
        TProjet p(test::racineInstallee());
        sauveAtelier(p);
    }
    TExecuteurTaches executeur;
    TProjet p(test::racineInstallee());
    EXPECT_EQ(
        execute(executeur, travailChargeProjet(p, contexteInstalle(), d1.racine(), "Atelier.QZ3")),
        "");
    EXPECT_EQ(p.getNbSource(), 1);
    p.initRefVLE(TypeRefVLE::Reglement);
    EXPECT_EQ(execute(executeur, travailLanceCalcul(p)), "");
    EXPECT_TRUE(p.getCalculEffectue());
    EXPECT_EQ(execute(executeur, travailListeFiltre(p, TypePoste::PFixe, contexteInstalle())), "");
    EXPECT_TRUE(p.getListeFiltrePFixe_calcule());
    // A kind outside the enumeration is the code's fault: the assertion's text reaches the end.
    EXPECT_NE(
        execute(executeur, travailListeFiltre(p, static_cast<TypePoste>(3), contexteInstalle()))
            .find("a location kind outside the enumeration"),
        std::string::npos);
    const std::string erreur =
        execute(executeur, travailChargeProjet(p, contexteInstalle(), d2.racine(), "X.QZ3"));
    EXPECT_NE(erreur.find("X.QZ3"), std::string::npos) << erreur;
    EXPECT_TRUE(p.getCalculEffectue());
}

} // namespace
} // namespace lvx
