// Reading and writing the system's text files: tokens, lines, labels, encodings, errors.
#include "common/FichierTexte.hpp"
#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    // Only a trailing blank is left after +5, so the end counts as reached once blanks are
    // skipped.
    EXPECT_TRUE(l.finFichierApresBlancs());
}

TEST(LecteurTexte, LabelsSkippedByCountThenRestOfLine) {
    LecteurTexte l("f.txt", "UVR          1.0000E-0003\r\nTitre : un titre\r\nfin",
                   Encodage::Cp1252);
    // The skip is a plain count of characters; the real number is read after any blanks that
    // remain.
    l.sauterCaracteres(12);
    EXPECT_EQ(l.lireReel(), 1e-3);
    l.passerLigne();
    // "Titre : " is eight characters, so the rest of the line is "un titre".
    l.sauterCaracteres(8);
    EXPECT_EQ(l.lireLigne(), "un titre");
    // On the last line "fin", a skip of 50 stops at the line end; the line then reads as empty and
    // the file is finished.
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
        // Non-finite values never reach a computation.
        {"1\r\nInf", false, "data.txt, line 2: expected a real number, found 'Inf'"},
        {"-Inf", false, "data.txt, line 1: expected a real number, found '-Inf'"},
        {"Nan", false, "data.txt, line 1: expected a real number, found 'Nan'"},
        {"1e999", false, "data.txt, line 1: expected a real number, found '1e999'"},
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

// The line helpers every reader shares, and the checked reads with their bounds.
TEST(LecteurTexte, LineHelpersAndBoundsNameWhatWasExpected) {
    struct Cas {
        std::string contenu;
        std::function<void(LecteurTexte&)> lire;
        const char* message;
    };
    // The line helpers read a whole line as a single value and quote that line when it is not one.
    // Blanks around " 12 " are accepted. The range checks print the label with its bounds and the
    // value found.
    const Cas cas[] = {
        {"", [](LecteurTexte& l) { l.ligneObligatoire("the title"); },
         "f.txt, line 1: expected the title, found the end of the file"},
        {" 12 \r\nx y\r\n",
         [](LecteurTexte& l) {
             EXPECT_EQ(l.entierSurLigne("a count"), 12);
             l.entierSurLigne("a count");
         },
         "f.txt, line 2: expected a count (an integer), found \"x y\""},
        {"\r\n", [](LecteurTexte& l) { l.reelSurLigne("a length"); },
         "f.txt, line 1: expected a length (a real), found an empty line"},
        {"-600", [](LecteurTexte& l) { l.lireReelEntre("the duration (s)", 0, 86400); },
         "f.txt, line 1: expected the duration (s) between 0 and 86400, found -600"},
        {"0", [](LecteurTexte& l) { l.lireReelPositif("a length (m)"); },
         "f.txt, line 1: expected a length (m) (greater than 0), found 0"},
        {"2147483647", [](LecteurTexte& l) { l.lireEntierEntre("the cells", 1, 1000); },
         "f.txt, line 1: expected the cells between 1 and 1000, found 2147483647"},
        // Files that are not text in the expected encoding are refused whole.
        {std::string("\xFF\xFE"
                     "1\0",
                     4),
         [](LecteurTexte&) {},
         "f.txt, line 1: expected a text in Windows-1252, found a text in UTF-16"},
    };
    for (const auto& c : cas) {
        try {
            LecteurTexte l("f.txt", c.contenu, Encodage::Cp1252);
            c.lire(l);
            ADD_FAILURE() << "no error for " << c.contenu;
        } catch (const ErreurFichier& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(sansBlancsAutour(" \t a b \r\n"), "a b");
    EXPECT_EQ(champsDe(" a\tb  c "), (std::vector<std::string>{"a", "b", "c"}));
    // A NUL byte inside the text makes the reader refuse the file when it is built.
    EXPECT_THROW(LecteurTexte("g.txt", std::string("1 2\0 3", 6), Encodage::Utf8), ErreurFichier);
}

TEST(LecteurTexte, MissingFileIsNamed) {
    // The installation's own paths keep backslashes and doubled separators; the message names
    // the file as it is found on disk.
    const std::pair<const char*, const char*> cas[] = {
        {"/nonexistent/folder/table.DAT", "/nonexistent/folder/table.DAT"},
        {"/nonexistent/EXE\\table.DAT", "/nonexistent/EXE/table.DAT"},
        {"/nonexistent/\\ListeSources\\FOURS.txt", "/nonexistent/ListeSources/FOURS.txt"},
    };
    for (const auto& [chemin, lisible] : cas) {
        try {
            LecteurTexte l(chemin);
            ADD_FAILURE() << chemin;
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.fichier(), lisible);
            EXPECT_NE(std::string(e.what()).find(lisible), std::string::npos) << e.what();
        }
    }
}

// Windows-1252 on disk, UTF-8 in memory, CR LF line ends.
TEST(EcrivainTexte, WritesWindows1252WithCrLfAndReadsBack) {
    test::DossierTemporaire dossier;
    const std::string texte = "Durée € œ « ok »";
    EcrivainTexte e;
    // entier(3, 4) right-aligns 3 in four columns, giving "   3". ligne ends its text with CR LF,
    // and saving turns the UTF-8 into Windows-1252: é to E9, € to 80, œ to 9C, « to AB and » to
    // BB.
    e.ligne(texte).entier(3, 4).finLigne();
    const std::string chemin = dossier.racine() + "sortie.txt";
    e.enregistrer(chemin);
    EXPECT_EQ(test::lireOctets(chemin), "Dur\xE9"
                                        "e \x80 \x9C \xAB ok \xBB\r\n   3\r\n");
    // A reader built from a path alone reads the Windows-1252 file back into the same UTF-8 text.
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
    // The three bytes EF BB BF are the UTF-8 byte order mark; they do not appear in the line.
    LecteurTexte l("m.txt",
                   "\xEF\xBB\xBF"
                   "001 Texte é\r\n",
                   Encodage::Utf8);
    EXPECT_EQ(l.lireLigne(), "001 Texte é");
}

// A broken assertion names its file from src/ and its line, whatever the build machine.
TEST(Assertion, ThrowsALogicErrorNamingFileAndLine) {
    EXPECT_NO_THROW(LVX_ASSERT(1 + 1 == 2));
    try {
        LVX_ASSERT(1 + 1 == 3);
        ADD_FAILURE() << "no error";
    } catch (const ErreurInterne& e) {
        // rfind with a start of 0 only checks the prefix, so the message must begin with the path
        // and a colon.
        EXPECT_EQ(std::string(e.what()).rfind("common/FichierTexteTest.cpp:", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find(": 1 + 1 == 3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(LVX_INATTEIGNABLE("here"), std::logic_error);
}

} // namespace
} // namespace lvx
