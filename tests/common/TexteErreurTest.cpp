// Input errors worded at the edge: one exception, the user's language chosen when it is shown.
#include "common/TexteErreur.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/EnregistrementBinaire.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/TTextesApplication.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <functional>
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

// Errors raised by the readers and writers with their values in the text (a record, an offset, a
// system's reason), a system error without a file, and a word found rather than expected: each is
// worded whole in the four languages of the catalogue, the values untouched.
TEST(TexteErreur, ReadersAndWritersErrorsInTheFourLanguages) {
    test::DossierTemporaire dossier;
    dossier.ecrire("court.QZF", std::string(34, '\0'));
    struct Cas {
        const char* nom;
        std::function<void()> lever;
        const char* attendus[4]; // French, English, Spanish, German
    } const cas[] = {
        {"a truncated record",
         [&] { lireFichierEnregistrements(dossier.racine() + "court.QZF", 24); },
         {"court.QZF : tronqué : l'enregistrement 2 à la position 24 contient 10 octets, 24 "
          "attendus",
          "court.QZF: truncated: record 2 at offset 24 holds 10 bytes, expected 24",
          "court.QZF: truncado: el registro 2 en la posición 24 contiene 10 bytes, se esperaban 24",
          "court.QZF: abgeschnitten: Datensatz 2 an Position 24 enthält 10 Bytes, erwartet 24"}},
        {"a field beyond a record of no file",
         [] { EnregistrementBinaire(4).lireInt16(10); },
         {"le champ de 2 octets à la position 10 dépasse l'enregistrement de 4 octets",
          "field of 2 bytes at offset 10 lies beyond the record of 4 bytes",
          "el campo de 2 bytes en la posición 10 sobrepasa el registro de 4 bytes",
          "das Feld von 2 Bytes an Position 10 liegt jenseits des Datensatzes von 4 Bytes"}},
        {"a write into a missing folder",
         [&] { ecrireFichierAtomique(dossier.racine() + "absent/f.txt", "x"); },
         {"ne peut pas être ouvert en écriture (", "cannot be opened for writing (",
          "no se puede abrir para escritura (", "kann nicht zum Schreiben geöffnet werden ("}},
        {"an empty line found",
         [] { LecteurTexte("l.txt", "\r\n", Encodage::Cp1252).entierSurLigne("an integer"); },
         {"l.txt, ligne 1 : attendu : un nombre entier (un nombre entier), trouvé : une ligne vide",
          "l.txt, line 1: expected an integer (an integer), found an empty line",
          "l.txt, línea 1: se esperaba un número entero (un número entero), se encontró una línea "
          "vacía",
          "l.txt, Zeile 1: erwartet: eine ganze Zahl (eine ganze Zahl), gefunden: eine leere "
          "Zeile"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        try {
            c.lever();
            ADD_FAILURE() << "no error";
        } catch (const ErreurLvx& e) {
            for (IndiceLangue langue = 0; langue < 4; ++langue) {
                const TTextesApplication textes(test::racineInstallee(), langue);
                const std::string texte = texteErreur(e, textes);
                EXPECT_NE(texte.find(c.attendus[langue]), std::string::npos) << texte;
            }
        }
    }
}

} // namespace
} // namespace lvx
