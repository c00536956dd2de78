// Data root, parameter file, languages, path resolver.
#include "common/ParametresApplication.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/TTextesApplication.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

namespace lvx {
namespace {

// Points the data root at a temporary installation for the duration of a test.
class RacineTemporaire : public ::testing::Test {
protected:
    void SetUp() override { definirRacineForcee(dossier.racine()); }
    void TearDown() override { definirRacineForcee(""); }
    void parametres(const std::string& contenu) { dossier.ecrire("EXE/Lumivex.ini", contenu); }
    test::DossierTemporaire dossier;
};

TEST(RepertoireRacine, ParentOfTheWorkingDirectory) {
    const struct {
        const char* travail;
        const char* racine;
    } cas[] = {
        {"C:\\A\\B\\EXE", "C:/A/B/"},
        {"/opt/lumivex/EXE", "/opt/lumivex/"},
        {"/opt/lumivex/EXE/", "/opt/lumivex/"},
        {"/EXE", "/"},
        {"/", "/"},    // a filesystem root is its own root
        {"C:", "C:/"}, // so is a bare drive
    };
    for (const auto& c : cas)
        EXPECT_EQ(racineDepuisRepertoire(c.travail), c.racine) << c.travail;
}

TEST_F(RacineTemporaire, WorkingDirectoryGivesTheRootWithoutOverride) {
    parametres("LANGUE=de\r\n");
    definirRacineForcee("");
    const auto ancien = std::filesystem::current_path();
    std::filesystem::current_path(dossier.chemin() / "EXE");
    const std::string racine = repertoireRacine();
    const IndiceLangue langue = langueDeLaRacine(racine);
    std::filesystem::current_path(ancien);
    EXPECT_EQ(racine, dossier.racine());
    EXPECT_EQ(langue, 3);
}

TEST_F(RacineTemporaire, LanguageLine) {
    const struct {
        const char* contenu;
        IndiceLangue attendu;
    } cas[] = {
        {"LANGUE=sp\r\n", 2},
        {"LANGUE=en\r\n", 1},
        {"VERSION=1\r\nLANGUE=de", 3},
        {"LANGUE=Fr\r\n", 0}, // case-sensitive code
        {"LANGUE=EN\r\n", 0},
        {"LANGUE=\r\n", 0},                // bare key
        {"LANGUE=en \r\n", 0},             // the last two characters are "n "
        {"LANGUE=sp\r\nLANGUE=en\r\n", 2}, // only the first line counts
        {"XLANGUE=en\r\n", 0},             // the key must start the line
        {"LANGUAGE:en\r\n", 0},
        {"", 0},
        {"langue=de\r\nLANGUE=de\n", 3}, // the key is case-sensitive; LF alone ends a line
    };
    for (const auto& c : cas) {
        parametres(c.contenu);
        EXPECT_EQ(langueDeLaRacine(dossier.racine()), c.attendu) << c.contenu;
    }
}

TEST_F(RacineTemporaire, VersionLine) {
    const struct {
        const char* contenu;
        const char* attendu;
    } cas[] = {
        {"VERSION=4.2\r\n", "4.2"},
        {"VERSION=\r\n", ""}, // bare key: empty version, not the default text
        {"LANGUE=en\r\n", "PAS DE VERSION CONNUE"},
        {"VERSION=4.0.1 beta\r\nVERSION=9\r\n", "4.0.1 beta"},
    };
    for (const auto& c : cas) {
        parametres(c.contenu);
        EXPECT_EQ(versionLogiciel(), c.attendu) << c.contenu;
    }
}

// The parameter file is read when asked; the program's language is the one its texts were read
// in, whatever the file says afterwards.
TEST_F(RacineTemporaire, TheLanguageIsTheOneTheTextsWereReadIn) {
    parametres("LANGUE=de\r\n");
    for (const char* base : {"Erreur", "Info", "Intitule"})
        dossier.ecrire(std::string("Messages/") + base + "DE.txt", "001 x\r\n");
    EXPECT_THROW(langueCourante(), ErreurLvx); // no texts installed
    const TTextesApplication textes(dossier.racine());
    const TTextesApplication::Installation installation(textes);
    EXPECT_EQ(langueCourante(), 3);
    parametres("LANGUE=fr\r\n");
    EXPECT_EQ(langueDeLaRacine(dossier.racine()), 0);
    EXPECT_EQ(langueCourante(), 3);
}

TEST_F(RacineTemporaire, MissingParameterFileIsAnErrorNamingIt) {
    try {
        langueDeLaRacine(dossier.racine());
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("Lumivex.ini"), std::string::npos) << e.what();
    }
    EXPECT_THROW(versionLogiciel(), ErreurFichier);
}

TEST(ParametresApplication, LanguageFileNames) {
    EXPECT_EQ(codeLangue(2), "sp");
    EXPECT_EQ(codeLangue(7), "fr"); // outside 0..3
    EXPECT_EQ(nomFichierLangue("Erreur", 0, ".txt"), "ErreurFR.txt");
    EXPECT_EQ(nomFichierLangue("IntitSource", 3, ".txt"), "IntitSourceDE.txt");
    EXPECT_EQ(nomFichierLangue("Info", 9, ".txt"), "InfoFR.txt");
}

TEST(Chemins, ResolverAcceptsBackslashesDoubledSeparatorsAndAnyCase) {
    test::DossierTemporaire dossier;
    dossier.ecrire("ListeSources/FOURS.txt", "x");
    dossier.ecrire("Messages/IntituleFR.txt", "y");
    const std::string r = dossier.racine();
    EXPECT_EQ(resoudreChemin(r + "\\ListeSources\\FOURS.txt"),
              dossier.chemin() / "ListeSources/FOURS.txt");
    EXPECT_EQ(resoudreChemin(r + "listesources\\fours.TXT"),
              dossier.chemin() / "ListeSources/FOURS.txt");
    EXPECT_EQ(resoudreChemin(r + "MESSAGES//IntituleFR.txt"),
              dossier.chemin() / "Messages/IntituleFR.txt");
    // A file not yet created keeps its name; its folder is still found.
    EXPECT_EQ(resoudreChemin(r + "messages\\Nouveau.txt"),
              dossier.chemin() / "Messages/Nouveau.txt");
}

TEST(Chemins, RootOverrideNeedsAnExistingFolder) {
    definirRacineForcee("/tmp");
    EXPECT_EQ(repertoireRacine(), "/tmp/");
    EXPECT_EQ(racineForcee(), "/tmp/");
    definirRacineForcee("");
    EXPECT_EQ(racineForcee(), "");
}

} // namespace
} // namespace lvx
