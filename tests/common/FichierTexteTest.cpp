// Reading and writing the system's text files: tokens, lines, labels, encodings, errors.
#include "common/FichierTexte.hpp"
#include "common/Erreurs.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

namespace lvx {
namespace {

TEST(LecteurTexte, TokensAcrossBlanksTabsAndAllLineEnds) {
    // CR LF, LF alone and CR alone each end one line.
    LecteurTexte l("f.txt", " 1\t2.5\r\n3\n\n-4E+0002\r+5 ", Encodage::Cp1252);
    EXPECT_EQ(l.lireEntier(), 1);
    EXPECT_EQ(l.lireReel(), 2.5);
    EXPECT_EQ(l.numeroLigne(), 1);
    EXPECT_EQ(l.lireEntier(), 3);
    EXPECT_EQ(l.numeroLigne(), 2);
    EXPECT_EQ(l.lireReel(), -400.0);
    EXPECT_EQ(l.numeroLigne(), 4);
    EXPECT_EQ(l.lireEntier(), 5);
    EXPECT_EQ(l.numeroLigne(), 5);
    EXPECT_TRUE(l.finFichierApresBlancs());
}

TEST(LecteurTexte, LabelsSkippedByCountThenRestOfLine) {
    LecteurTexte l("f.txt", "UVR          1.0000E-0003\r\nTitre : un titre\r\nfin",
                   Encodage::Cp1252);
    l.sauterCaracteres(12);
    EXPECT_EQ(l.lireReel(), 1e-3);
    l.passerLigne();
    l.sauterCaracteres(8);
    EXPECT_EQ(l.lireLigne(), "un titre");
    l.sauterCaracteres(50); // never beyond the end of the line
    EXPECT_EQ(l.lireLigne(), "");
    EXPECT_TRUE(l.finFichier());
}

TEST(LecteurTexte, ErrorsNameFileLineAndWhatWasFound) {
    struct Cas {
        const char* contenu;
        bool entier;
        const char* message;
    };
    const Cas cas[] = {
        {"1.0\r\n2,5\r\n", false, "data.txt, line 2: expected a real number, found '2,5'"},
        {"1\r\n\r\n", true, "data.txt, line 3: expected an integer, found the end of the file"},
        {"12abc", true, "data.txt, line 1: expected an integer, found '12abc'"},
        {"1.5", true, "data.txt, line 1: expected an integer, found '1.5'"},
    };
    for (const auto& c : cas) {
        LecteurTexte l("data.txt", c.contenu, Encodage::Cp1252);
        try {
            for (int i = 0; i < 3; ++i)
                c.entier ? static_cast<double>(l.lireEntier()) : l.lireReel();
            ADD_FAILURE() << "no error for " << c.contenu;
        } catch (const ErreurFichier& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(LecteurTexte, MissingFileIsNamed) {
    try {
        LecteurTexte l("/nonexistent/folder/table.DAT");
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.fichier(), "/nonexistent/folder/table.DAT");
        EXPECT_NE(std::string(e.what()).find("table.DAT"), std::string::npos);
    }
}

// Windows-1252 on disk, UTF-8 in memory, CR LF line ends.
TEST(EcrivainTexte, WritesWindows1252WithCrLfAndReadsBack) {
    test::DossierTemporaire dossier;
    const std::string texte = "Durée € œ « ok »";
    EcrivainTexte e;
    e.ligne(texte).entier(3, 4).finLigne();
    const std::string chemin = dossier.racine() + "sortie.txt";
    e.enregistrer(chemin);
    EXPECT_EQ(test::lireOctets(chemin), "Dur\xE9"
                                        "e \x80 \x9C \xAB ok \xBB\r\n   3\r\n");
    LecteurTexte l(chemin);
    EXPECT_EQ(l.lireLigne(), texte);
    EXPECT_EQ(l.lireEntier(), 3);
}

TEST(EcrivainTexte, UnwritableTargetIsNamed) {
    EcrivainTexte e;
    e.ligne("x");
    EXPECT_THROW(e.enregistrer("/nonexistent/folder/out.txt"), ErreurFichier);
}

TEST(LecteurTexte, Utf8ByteOrderMarkIsSkipped) {
    LecteurTexte l("m.txt",
                   "\xEF\xBB\xBF"
                   "001 Texte é\r\n",
                   Encodage::Utf8);
    EXPECT_EQ(l.lireLigne(), "001 Texte é");
}

} // namespace
} // namespace lvx
