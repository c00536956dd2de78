// Input errors worded at the edge: one exception, the user's language chosen when it is shown.
#include "common/TexteErreur.hpp"
#include "common/Erreurs.hpp"
#include "common/TTextesApplication.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lvx {
namespace {

// The same errors in French and in English: frames by number, readers' words by their English
// text (nested in a frame too), values untouched, unknown words left in English.
TEST(TexteErreur, SameErrorWordedInFrenchAndEnglish) {
    const TTextesApplication francais(test::racineInstallee(), 0);
    const TTextesApplication anglais(test::racineInstallee(), 1);
    struct Cas {
        const char* nom;
        ErreurFichier erreur;
        const char* fr;
        const char* en;
    } const cas[] = {
        {"expected, with a nested word",
         ErreurFichier::attendu("LOCAL/Local.DAT", 4,
                                Libelle::compose("%1 (a real)", {"the room's length (m)"}),
                                Libelle::texteValeur("\"abc\"")),
         "LOCAL/Local.DAT, ligne 4 : attendu : la longueur du local (m) (un nombre réel), "
         "trouvé : \"abc\"",
         "LOCAL/Local.DAT, line 4: expected the room's length (m) (a real), found \"abc\""},
        {"end of file", ErreurFichier::finDeFichier("a.txt", 7, "an integer"),
         "a.txt, ligne 7 : attendu : un nombre entier, trouvé : la fin du fichier",
         "a.txt, line 7: expected an integer, found the end of the file"},
        {"out of bounds, values as they are",
         ErreurFichier::horsBornes("a.txt", 2, "a real number", "0", "1.5", "2"),
         "a.txt, ligne 2 : attendu : un nombre réel entre 0 et 1.5, trouvé : 2",
         "a.txt, line 2: expected a real number between 0 and 1.5, found 2"},
        {"a word without a line", ErreurFichier::detail("EXE\\\\b.txt", 0, "file not found"),
         "EXE/b.txt : fichier introuvable", "EXE/b.txt: file not found"},
        {"a word the catalogue lacks", ErreurFichier("c.txt", 3, "no such word here"),
         "c.txt, ligne 3 : no such word here", "c.txt, line 3: no such word here"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(texteErreur(c.erreur, francais), c.fr);
        EXPECT_EQ(texteErreur(c.erreur, anglais), c.en);
        // The exception's own text is the English one, whatever is shown.
        EXPECT_EQ(std::string(c.erreur.what()), c.en);
    }
}

// Other exceptions keep their text; without texts an input error reads in English.
TEST(TexteErreur, OtherExceptionsAndNoTexts) {
    const TTextesApplication francais(test::racineInstallee(), 0);
    EXPECT_EQ(texteException(std::runtime_error("boom"), &francais), "boom");
    const ErreurFichier e = ErreurFichier::finDeFichier("a.txt", 1, "an integer");
    EXPECT_EQ(texteException(e, nullptr), e.what());
    EXPECT_EQ(texteException(std::make_exception_ptr(e), &francais),
              "a.txt, ligne 1 : attendu : un nombre entier, trouvé : la fin du fichier");
    EXPECT_EQ(texteException(std::exception_ptr(), &francais), "");
}

} // namespace
} // namespace lvx
