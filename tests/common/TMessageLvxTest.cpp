// Message catalogues: lookup rules, failures, and the catalogues shipped with the suite.
#include "common/TMessageLvx.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace lvx {
namespace {

class Catalogues : public ::testing::Test {
protected:
    void SetUp() override {
        definirRacineForcee(dossier.racine());
        TMessageLvx::oublierCatalogues();
        dossier.ecrire("EXE/Lumivex.ini", "LANGUE=sp\r\n");
        for (const char* code : {"FR", "SP"}) {
            dossier.ecrire(std::string("Messages/Erreur") + code + ".txt", "001 erreur\r\n");
            dossier.ecrire(std::string("Messages/Info") + code + ".txt", "001 info\r\n");
        }
        // BOM, a text glued to its prefix, a leading blank kept, short lines, LF and CR ends.
        dossier.ecrire("Messages/IntituleSP.txt", "\xEF\xBB\xBF"
                                                  "0001Fichier\r\n"
                                                  "002  blanc\n"
                                                  "003\r"
                                                  "\r\n"
                                                  "005 Année");
    }
    void TearDown() override {
        TMessageLvx::oublierCatalogues();
        definirRacineForcee("");
    }
    static std::string intitule(int n) {
        return TMessageLvx::recupererMessage(n, TypeMessage::Intitule);
    }
    test::DossierTemporaire dossier;
};

TEST_F(Catalogues, LineNIsMessageNAfterItsFourCharacterPrefix) {
    EXPECT_EQ(intitule(1), "Fichier");
    EXPECT_EQ(intitule(2), " blanc");
    EXPECT_EQ(intitule(3), "");
    EXPECT_EQ(intitule(4), "");
    EXPECT_EQ(intitule(5), "Année");
    EXPECT_EQ(TMessageLvx::recupererMessage(1, TypeMessage::Erreur), "erreur");
    EXPECT_EQ(TMessageLvx::recupererMessage(1, TypeMessage::Info), "info");
}

TEST_F(Catalogues, NumberOutsideTheCatalogueNamesNumberAndCatalogue) {
    for (const int n : {0, 6, -1}) {
        try {
            intitule(n);
            FAIL() << n;
        } catch (const ErreurLvx& e) {
            const std::string texte = e.what();
            EXPECT_NE(texte.find("message " + std::to_string(n)), std::string::npos) << texte;
            EXPECT_NE(texte.find("IntituleSP.txt"), std::string::npos) << texte;
        }
    }
}

TEST_F(Catalogues, FailedLoadIsRetriedAtTheNextLookup) {
    std::filesystem::remove(dossier.chemin() / "Messages/InfoSP.txt");
    try {
        intitule(1);
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("InfoSP.txt"), std::string::npos) << e.what();
    }
    // No catalogue of the failed set may be used: the error repeats until the file is back.
    EXPECT_THROW(TMessageLvx::recupererMessage(1, TypeMessage::Erreur), ErreurFichier);
    dossier.ecrire("Messages/InfoSP.txt", "001 info\r\n");
    EXPECT_EQ(intitule(1), "Fichier");
}

TEST_F(Catalogues, LoadedOnceUntilForgotten) {
    EXPECT_EQ(intitule(1), "Fichier");
    dossier.ecrire("Messages/IntituleSP.txt", "001 Autre\r\n");
    EXPECT_EQ(intitule(1), "Fichier"); // a language change takes a restart
    TMessageLvx::oublierCatalogues();
    EXPECT_EQ(intitule(1), "Autre");
}

TEST_F(Catalogues, MissingParameterFileFailsTheLookup) {
    std::filesystem::remove(dossier.chemin() / "EXE/Lumivex.ini");
    EXPECT_THROW(intitule(1), ErreurFichier);
}

// ---- The catalogues shipped in data/Messages ------------------------------------------------

std::vector<std::string> lignesCatalogue(const std::string& nom) {
    LecteurTexte l(test::racineSources() + "data/Messages/" + nom, Encodage::Utf8);
    std::vector<std::string> lignes;
    while (!l.finFichier())
        lignes.push_back(l.lireLigne());
    return lignes;
}

TEST(CataloguesLivres, SameLinesInEveryLanguageAndEachPrefixHoldsItsNumber) {
    const struct {
        const char* base;
        std::size_t minimum;
    } catalogues[] = {{"Erreur", 8}, {"Info", 15}, {"Intitule", 876}};
    const std::regex prefixe(R"(^( *)([0-9]+)( *).*)");
    for (const auto& c : catalogues) {
        std::size_t nombreFR = 0;
        for (const char* code : {"FR", "EN", "SP", "DE"}) {
            const std::string nom = std::string(c.base) + code + ".txt";
            const auto lignes = lignesCatalogue(nom);
            if (nombreFR == 0)
                nombreFR = lignes.size();
            EXPECT_EQ(lignes.size(), nombreFR) << nom;
            EXPECT_GE(lignes.size(), c.minimum) << nom;
            for (std::size_t i = 0; i < lignes.size(); ++i) {
                const std::string tete = lignes[i].substr(0, 4);
                std::smatch m;
                ASSERT_TRUE(std::regex_match(tete, m, prefixe) && lignes[i].size() >= 4)
                    << nom << ", line " << i + 1 << ": prefix '" << tete << "'";
                EXPECT_EQ(std::stoul(m[2]), i + 1) << nom << ", line " << i + 1;
            }
        }
    }
}

TEST(CataloguesLivres, TextsTheReportRecognises) {
    EXPECT_EQ(lignesCatalogue("IntituleFR.txt")[174].substr(4), "Pas de risque");
    EXPECT_EQ(lignesCatalogue("IntituleEN.txt")[174].substr(4), "No hazard");
    EXPECT_EQ(lignesCatalogue("IntituleFR.txt")[99].substr(4), "Fichier");
    EXPECT_EQ(lignesCatalogue("IntituleFR.txt")[35].substr(4), "Durée d'exposition journalière");
}

} // namespace
} // namespace lvx
