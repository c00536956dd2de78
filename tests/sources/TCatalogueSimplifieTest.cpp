// User catalogues: the list file, the current source with its description and picture, the
// name of the next source, the state file both ways and its faults.
#include "sources/TCatalogueSimplifie.hpp"

#include "common/Erreurs.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"
#include "sources/TTypeDeSource.hpp"
#include "support/CatalogueEssai.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace lvx {
namespace {

class CatalogueUtilisateur : public ::testing::Test {
protected:
    void SetUp() override {
        // Every later path is built by appending to cat, so it must end with a separator.
        cat = racine.racine() + "Catalogue/";
        // Only the two type names appear here; the list file below is what ties each name to a
        // reference.
        test::ecrireTypeSource(cat, "00000001", test::donneeDisque(0.05, 1.0));
        test::ecrireTypeSource(cat, "00000002", test::donneeRectangle(0.3, 0.1, 2.0));
        // Each list line is a source name, one space, then a reference that may itself contain
        // spaces and apostrophes.
        ecrireLignesTexte(cat + "Atelier.Lst", {"00000001 Lampe de l'établi", "00000002 Écran"});
        std::filesystem::create_directories(cat + "CaractGen");
        // A description and a picture exist only for the second source, so switching between the
        // two lines shows whether stale values are cleared.
        ecrireLignesTexte(cat + "CaractGen/00000002.QZG",
                          {"Écran rayonnant", "Modelled sample — not a measurement"});
        // The test checks only the path that is found for this picture, not its bytes.
        racine.dossier().ecrire("Catalogue/JPG/00000002.JPG", "\xff\xd8\xff");
    }
    test::RacineEssai racine;
    std::string cat;
};

// indexDerniereSource is the last index, not the count: two lines give 1.
TEST_F(CatalogueUtilisateur, LoadsTheLastLineWithItsDescriptionAndPicture) {
    TCatalogueSimplifie c;
    // Before any file is loaded there is no current type.
    EXPECT_EQ(c.getTypeSourceEnCours(), nullptr);
    c.chargeFichier(lvx::contexteInstalle(), cat, "Atelier.Lst");
    EXPECT_EQ(c.indexDerniereSource(), 1);
    EXPECT_EQ(c.nomSource(0), "00000001");
    EXPECT_EQ(c.refSource(0), "Lampe de l'établi");
    EXPECT_EQ(c.getNumSourceEnCours(), 1);
    ASSERT_NE(c.getTypeSourceEnCours(), nullptr);
    // The type's file name is the line's name with ".QZS" appended.
    EXPECT_EQ(c.getTypeSourceEnCours()->getNomFichSource(), "00000002.QZS");
    EXPECT_EQ(c.getCaracteristiquesGenerales(),
              (std::vector<std::string>{"Écran rayonnant", "Modelled sample — not a measurement"}));
    EXPECT_NE(c.getCheminImage().find("00000002.JPG"), std::string::npos);
    // The first line has neither description nor picture: both are cleared.
    c.initTypeSourceEnCours(lvx::contexteInstalle(), 0);
    EXPECT_EQ(c.getTypeSourceEnCours()->getNomFichSource(), "00000001.QZS");
    EXPECT_TRUE(c.getCaracteristiquesGenerales().empty());
    EXPECT_TRUE(c.getCheminImage().empty());
    // The placed source takes the line's files, and its reference as reference and code.
    TSource s(lvx::contexteInstalle());
    c.miseAJourSourceEnCours(lvx::contexteInstalle(), s);
    // The folder comes back as the catalogue folder joined to "Source32" with a backslash, even
    // though cat itself uses '/'.
    EXPECT_EQ(s.getRepTypeSource(), cat + "Source32\\");
    EXPECT_EQ(s.getReferenceSource(), "Lampe de l'établi");
    EXPECT_EQ(s.getCodeTovelSource(), "Lampe de l'établi");
    // The disk written in SetUp with 0.05 reads back with diameter 0.1.
    EXPECT_NEAR(s.getTypeSource().diametreDeLaSourceSiCirculaire(), 0.1, 1e-12);
    // Index 2 is past the last line (index 1), so the call throws instead of reading out of range.
    EXPECT_THROW(c.nomSource(2), ErreurLvx);
}

// A line holding only a name yields an empty reference, not an error.
TEST_F(CatalogueUtilisateur, ShortLinesAndMissingFiles) {
    ecrireLignesTexte(cat + "Court.Lst", {"00000001"});
    TCatalogueSimplifie c;
    c.chargeFichier(lvx::contexteInstalle(), cat, "Court.Lst");
    EXPECT_EQ(c.refSource(0), "");
    EXPECT_THROW(c.chargeFichier(lvx::contexteInstalle(), cat, "Absent.Lst"), ErreurFichier);
    // A line naming a source without files: the loader's error, the previous line stays loaded.
    ecrireLignesTexte(cat + "Trou.Lst", {"00000001 A", "00000007 B"});
    // 00000007 has no type files under cat, so reading its line raises ErreurFichier.
    EXPECT_THROW(c.chargeFichier(lvx::contexteInstalle(), cat, "Trou.Lst"), ErreurFichier);
}

// The types of a user catalogue are weighted with the program's table, not the table file.
TEST_F(CatalogueUtilisateur, TypesTakeTheContextTable) {
    const TTypeDeSource lu(lvx::contexteInstalle(), cat + "Source32/", cat + "Courbes/",
                           "00000002.QZS", "00000002.CG");
    TSource s(lvx::contexteInstalle());
    // The table file is removed after `lu` was read, and the catalogue's types must still match
    // `lu`.
    std::filesystem::remove(std::filesystem::path(racine.racine()) / "EXE" / "TableSBRRV.DAT");
    TCatalogueSimplifie c;
    c.chargeFichier(lvx::contexteInstalle(), cat, "Atelier.Lst");
    EXPECT_EQ(c.getTypeSourceEnCours()->eclairement().FIrPeau, lu.eclairement().FIrPeau);
    EXPECT_EQ(c.getTypeSourceEnCours()->luminance().FVis_L, lu.luminance().FVis_L);
    c.miseAJourSourceEnCours(lvx::contexteInstalle(), s);
    EXPECT_EQ(s.getEclairement().FUva, lu.eclairement().FUva);
}

// A block starts at a "[xx]" line and ends at the next empty line, which is not returned; text
// without any bracketed line is returned whole, including its blank line.
TEST(DescriptionDansLangue, TheBlockOfTheLanguageElseEnglishElseTheFirst) {
    using V = std::vector<std::string>;
    const V deux{"[fr]", "Four", "modélisé", "", "[en]", "Furnace", "modelled", ""};
    const V seul{"[de]", "Ofen"};
    const V simple{"Mon arc", "", "mesuré le 3 mars"};
    struct Cas {
        const V* lignes;
        const char* langue;
        V attendu;
    };
    for (const Cas& c :
         {Cas{&deux, "fr", {"Four", "modélisé"}}, Cas{&deux, "en", {"Furnace", "modelled"}},
          Cas{&deux, "de", {"Furnace", "modelled"}}, // no German block: English
          Cas{&seul, "fr", {"Ofen"}},                // neither: the first
          Cas{&simple, "en", simple}}) {             // no block: whole
        SCOPED_TRACE(c.langue);
        EXPECT_EQ(descriptionDansLangue(*c.lignes, c.langue), c.attendu);
    }
}

// The result is the highest first word plus one, padded to eight digits: 00000009 gives 00000010,
// and 09999999 gives 10000000.
TEST(NomSourceSuivante, NextNameRule) {
    EXPECT_EQ(nomSourceSuivante({}), "00000001");
    EXPECT_EQ(nomSourceSuivante({"00000001 A", "00000009 B"}), "00000010");
    EXPECT_EQ(nomSourceSuivante({"00000099"}), "00000100");
    EXPECT_EQ(nomSourceSuivante({"09999999 x"}), "10000000");
    // A line whose first word is not a number raises ErreurFichier carrying the file name passed
    // in and the 1-based line number, here 2.
    try {
        nomSourceSuivante({"00000001 A", "abc"}, "K.Lst");
        ADD_FAILURE();
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.fichier(), "K.Lst");
        EXPECT_EQ(e.ligne(), 2);
    }
}

TEST(EtatCatalogue, StateFileBothWaysAndFaults) {
    test::DossierTemporaire d;
    const std::string chemin = d.racine() + "K.ini";
    const std::vector<EtatCatalogue> etats = {
        {},
        {false, "00000004", "Lampe en cours, réf. 12", true, false, true},
    };
    // Each save overwrites the file, so after the loop it holds the second state.
    for (const EtatCatalogue& e : etats) {
        sauvegardeEtatCatalogue(chemin, e);
        EXPECT_EQ(chargeEtatCatalogue(chemin), e);
    }
    // Six CRLF lines: the flags as 0 or 1, then the name, then the reference. The é is a single
    // byte 0xE9. The literal is split after it because a hex escape would otherwise also consume
    // the following 'f'.
    EXPECT_EQ(test::lireOctets(chemin), "0\r\n00000004\r\nLampe en cours, r\xe9"
                                        "f. 12\r\n1\r\n0\r\n1\r\n");
    struct Cas {
        std::string texte;
        std::int64_t ligne;
    };
    for (const Cas& c : std::vector<Cas>{{"", 1},
                                         {"x\r\n", 1},
                                         {"0\r\n00000004\r\nRef\r\n1\r\n", 5},
                                         {"0\r\n00000004\r\nRef\r\n1\r\noui\r\n1\r\n", 5}}) {
        SCOPED_TRACE(c.texte);
        d.ecrire("K.ini", c.texte);
        try {
            chargeEtatCatalogue(chemin);
            ADD_FAILURE();
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.ligne(), c.ligne) << e.what();
        }
    }
}

} // namespace
} // namespace lvx
