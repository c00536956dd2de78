// Message catalogues: lookup rules, failures, and the catalogues shipped with the suite.
#include "common/TMessageLvx.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"

#include "support/DossierTemporaire.hpp"
#include "support/TextesEssai.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

namespace lvx {
namespace {

// Each test runs with a temporary installation set to Spanish. It holds French and Spanish error
// and info catalogues but only a Spanish label catalogue, and its texts are installed for that
// test.
class Catalogues : public ::testing::Test {
protected:
    void SetUp() override {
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
        // The texts are built after every file is written, because they are read whole at
        // construction.
        textes = std::make_unique<test::TextesEssai>(dossier.racine());
    }
    // Resetting the texts ends their installation, so no test finds texts left over from another.
    void TearDown() override { textes.reset(); }
    static std::string intitule(int n) {
        return TMessageLvx::recupererMessage(n, TypeMessage::Intitule);
    }
    test::DossierTemporaire dossier;
    std::unique_ptr<test::TextesEssai> textes;
};

// The first four characters of a line are its prefix. "0001Fichier" gives "Fichier" even after the
// byte order mark, and "002  blanc" keeps one leading blank. "003" is shorter than the prefix and
// gives "", as does the empty fourth line that follows the lone CR.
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
    // 0 and -1 come before the first line and 6 comes after the fifth. Each message names the
    // number and the catalogue file.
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

// The texts are read whole when they are built: a missing file is named then, and nothing is
// kept of the set.
TEST(Textes, AMissingCatalogueOrParameterFileIsNamedAtConstruction) {
    test::DossierTemporaire dossier;
    dossier.ecrire("EXE/Lumivex.ini", "LANGUE=sp\r\n");
    dossier.ecrire("Messages/ErreurSP.txt", "001 erreur\r\n");
    dossier.ecrire("Messages/IntituleSP.txt", "001 intitule\r\n");
    // The Spanish info catalogue is missing, so construction fails and names InfoSP.txt. Once the
    // parameter file is also removed, it names Lumivex.ini instead.
    try {
        TTextesApplication textes(dossier.racine());
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("InfoSP.txt"), std::string::npos) << e.what();
    }
    std::filesystem::remove(dossier.chemin() / "EXE/Lumivex.ini");
    try {
        TTextesApplication textes(dossier.racine());
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("Lumivex.ini"), std::string::npos) << e.what();
    }
}

// Read once: an edit of the files shows only in texts built afterwards; an installation ends
// by putting back the texts it replaced, and a lookup without texts is an error, not a read.
TEST_F(Catalogues, ReadOnceAndInstalledUntilTheInstallationEnds) {
    EXPECT_EQ(intitule(1), "Fichier");
    dossier.ecrire("Messages/IntituleSP.txt", "001 Autre\r\n");
    dossier.ecrire("Messages/IntituleFR.txt", "001 Autre\r\n");
    // The files were rewritten after the texts were built, so the label read earlier still comes
    // back.
    EXPECT_EQ(intitule(1), "Fichier");
    EXPECT_EQ(langueCourante(), 2);
    {
        // Texts built here with language 0 read the rewritten French files. When this scope ends,
        // the Spanish texts come back, still holding "Fichier".
        const test::TextesEssai francais(dossier.racine(), 0);
        EXPECT_EQ(intitule(1), "Autre");
        EXPECT_EQ(langueCourante(), 0);
        EXPECT_EQ(TMessageLvx::recupererMessage(1, TypeMessage::Info), "info");
    }
    EXPECT_EQ(intitule(1), "Fichier");
    // With no texts installed, a lookup fails instead of reading the files.
    textes.reset();
    try {
        intitule(1);
        FAIL();
    } catch (const ErreurLvx& e) {
        EXPECT_NE(std::string(e.what()).find("no application context"), std::string::npos)
            << e.what();
    }
}

// ---- The catalogues shipped in data/Messages ------------------------------------------------

std::vector<std::string> lignesCatalogue(const std::string& nom) {
    // The shipped catalogues are read as UTF-8, one entry per line, until the end of the file.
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
            // French is read first, and its line count becomes the one every other language must
            // match.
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
