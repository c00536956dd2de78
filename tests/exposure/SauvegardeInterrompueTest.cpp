// A project's save stopped at each one of its writes, by a full disk or by the process being
// killed: the next open finds the previous save or the new one whole, never a mix with results
// shown as valid; and a second save after a failed one still leaves a save that opens.
#include "../support/DossierTemporaire.hpp"
#include "support/DisqueDefaillant.hpp"
#include "support/SourcesEssai.hpp"

#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TContexteApplication.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace lvx {
namespace {

namespace fs = std::filesystem;
using test::lireOctets;

const char* const kFichiersPiece[] = {"Local.DAT", "Source.DAT", "Grille.DAT", "PWF.DAT",
                                      "PWM.DAT"};

using test::DisqueDefaillant;

void copieDossier(const fs::path& de, const fs::path& vers) {
    fs::remove_all(vers);
    fs::copy(de, vers, fs::copy_options::recursive);
}

// Every file of a folder tree by relative name.
std::map<std::string, std::string> contenu(const fs::path& dossier) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        if (e.is_regular_file())
            m[fs::relative(e.path(), dossier).string()] = lireOctets(e.path());
    return m;
}

class SauvegardeInterrompue : public test::AvecCatalogue {
protected:
    // Version A: one furnace, a fixed workstation, a small grid, computed. Version B: a second
    // source and another title, computed again.
    void SetUp() override {
        test::AvecCatalogue::SetUp();
        projet.ajouteSource(*test::sourceCatalogue("00000016", {2, 2, 0.5}));
        TPosteWFixe fixe;
        fixe.initOrigine({2, 2, 2});
        fixe.initDureeExpos(600);
        projet.ajoutePosteFixe(fixe);
        projet.ajouteGrille(TQuadrillage({1, 1, 1.5}, 2, 2, 2, 1, 28800));
        projet.initTitresModeSaisieConfig("A", "", TypeModeSaisieConfiguration::Standard);
        projet.lanceCalcul();
        projet.sauvegardeProjet(lvx::textesInstalles(), dossier.racine() + "disque/", "Atelier");
        copieDossier(dossier.chemin() / "disque", dossier.chemin() / "A");

        projet.ajouteSource(*test::sourceCatalogue("00000016", {3, 1, 0.5}));
        projet.initTitresModeSaisieConfig("B", "", TypeModeSaisieConfiguration::Standard);
        projet.lanceCalcul();
        DisqueDefaillant compteur(-1, DisqueDefaillant::Mode::DisquePlein);
        {
            const GardeDisqueSauvegarde garde(compteur);
            projet.sauvegardeProjet(lvx::textesInstalles());
        }
        nbOperations = compteur.operations();
        copieDossier(dossier.chemin() / "disque", dossier.chemin() / "B");
        copieDossier(dossier.chemin() / "A", dossier.chemin() / "disque");
    }

    // Opens the project on the disk and checks it is version A or version B whole: its room as
    // saved, and results shown as valid only when they are that save's.
    void verifieOuvertureEntiere(const std::string& cas) {
        SCOPED_TRACE(cas);
        DisqueDefaillant sansPanne(-1, DisqueDefaillant::Mode::DisquePlein);
        const GardeDisqueSauvegarde garde(sansPanne);
        TProjet q(test::racineInstallee());
        ASSERT_NO_THROW(
            q.chargeProjet(contexteInstalle(), dossier.racine() + "disque/", "Atelier.QZ3"));
        const bool estB = q.getTitre() == "B";
        EXPECT_TRUE(estB || q.getTitre() == "A") << q.getTitre();
        EXPECT_EQ(q.getNbSource(), estB ? 2 : 1);
        const fs::path reference = dossier.chemin() / (estB ? "B" : "A") / "Data_Atelier";
        const fs::path donnees = dossier.chemin() / "disque" / "Data_Atelier";
        for (const char* n : kFichiersPiece)
            EXPECT_EQ(lireOctets(donnees / n), lireOctets(reference / n)) << n;
        if (!q.getCalculEffectue())
            return;
        for (const auto& [nom, octets] : contenu(reference)) {
            if (nom.find(".DBK") != std::string::npos)
                continue;
            EXPECT_EQ(lireOctets(donnees / nom), octets) << "result shown as valid: " << nom;
        }
    }

    TProjet projet{test::racineInstallee()};
    test::DossierTemporaire dossier;
    int nbOperations = 0;
};

TEST_F(SauvegardeInterrompue, EveryWriteStoppedLeavesAWholeSave) {
    ASSERT_GT(nbOperations, 20);
    for (const auto mode : {DisqueDefaillant::Mode::DisquePlein, DisqueDefaillant::Mode::Arret}) {
        const std::string nomMode = mode == DisqueDefaillant::Mode::Arret ? "killed" : "full";
        for (int k = 0; k < nbOperations; ++k) {
            const std::string cas = nomMode + " at operation " + std::to_string(k);
            copieDossier(dossier.chemin() / "A", dossier.chemin() / "disque");
            DisqueDefaillant disque(k, mode);
            {
                const GardeDisqueSauvegarde garde(disque);
                EXPECT_ANY_THROW(projet.sauvegardeProjet(lvx::textesInstalles())) << cas;
            }
            verifieOuvertureEntiere(cas);
        }
    }
}

// A second save that fails after a first failed one must not back up the files of the failed
// save over those of the last complete one; a third save that succeeds gives version B whole.
TEST_F(SauvegardeInterrompue, SecondSaveAfterAFailedOne) {
    for (int k = 0; k < nbOperations; k += 3) {
        const std::string cas =
            "failed at " + std::to_string(k) + ", then at " + std::to_string(nbOperations - 1 - k);
        copieDossier(dossier.chemin() / "A", dossier.chemin() / "disque");
        for (const int panne : {k, nbOperations - 1 - k}) {
            // The second save may write more (files put back) or less: it fails or completes.
            DisqueDefaillant disque(panne, DisqueDefaillant::Mode::DisquePlein);
            const GardeDisqueSauvegarde garde(disque);
            try {
                projet.sauvegardeProjet(lvx::textesInstalles());
            } catch (const ErreurFichier&) {
            }
        }
        verifieOuvertureEntiere(cas);
        DisqueDefaillant sansPanne(-1, DisqueDefaillant::Mode::DisquePlein);
        const GardeDisqueSauvegarde garde(sansPanne);
        projet.sauvegardeProjet(lvx::textesInstalles());
        TProjet q(test::racineInstallee());
        q.chargeProjet(contexteInstalle(), dossier.racine() + "disque/", "Atelier.QZ3");
        EXPECT_EQ(q.getTitre(), "B") << cas;
        EXPECT_EQ(q.getNbSource(), 2) << cas;
        EXPECT_TRUE(q.getCalculEffectue()) << cas;
    }
}

// A room file damaged outside the program, whose backup is of another save, is read as it
// stands: its error names the line and the backup that holds the previous save.
TEST_F(SauvegardeInterrompue, DamagedRoomFileNamesItsBackup) {
    projet.sauvegardeProjet(
        lvx::textesInstalles()); // version B over version A: Source.DBK holds A's
    dossier.ecrire("disque/Data_Atelier/Source.DAT", "x\r\n");
    TProjet q(test::racineInstallee());
    try {
        q.chargeProjet(contexteInstalle(), dossier.racine() + "disque/", "Atelier.QZ3");
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("Source.DAT, line 1: expected the number of sources"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("(its backup Source.DBK holds the previous save)"),
                  std::string::npos)
            << e.what();
    }
}

// A backup that cannot be made stops the save before the file it protects is replaced.
TEST_F(SauvegardeInterrompue, FailedBackupIsAnError) {
    const fs::path donnees = dossier.chemin() / "disque" / "Data_Atelier";
    fs::create_directory(donnees / "Source.DBK"); // a folder where the backup goes
    const std::string avant = lireOctets(donnees / "Source.DAT");
    try {
        projet.sauvegardeProjet(lvx::textesInstalles());
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("Source.DBK"), std::string::npos) << e.what();
    }
    EXPECT_EQ(lireOctets(donnees / "Source.DAT"), avant);
    verifieOuvertureEntiere("backup refused");
}

} // namespace
} // namespace lvx
