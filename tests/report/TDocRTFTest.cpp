// The RTF writer, operation by operation: format prefix, prolog, paragraphs, pictures,
// appending to a closed document and the errors.
#include "report/TDocRTF.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "report/ImagesEssai.hpp"
#include "report/TexteRtf.hpp"
#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace lvx {
namespace {

using docrtf::TypeAlignement;
using docrtf::TypeMode;
using docrtf::TypePolice;
using docrtf::TypeStyle;

// Exact bytes every created document begins with, CRLF line ends included. corpsDocument cuts
// exactly this many bytes, so any change to the writer's font table, page size or margins must be
// copied here, or every body comparison shifts.
const std::string kProlog =
    "{\\rtf1\\ansi\\deff0\\deftab720\r\n"
    "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\froman Arial;}"
    "{\\f2\\fmodern Courier New;}}\r\n"
    "{\\colortbl\\red0\\green0\\blue0;}\r\n"
    "\\deflang1036\r\n"
    "\\paperw11907\\paperh16840\r\n"
    "\\margt1417\\margb850\\margl1134\\margr1134\\footery680\\headery568\r\n";
// Closing bytes: a paragraph mark, then the brace that closes the group opened in the prolog. The
// append test drops only the last three bytes ("}\r\n") and expects the writer to write this whole
// string again.
const std::string kFin = "\\par\r\n}\r\n";

// Writes a document whose body is produced by `corps`, and returns its bytes after the prolog
// and before the closing lines.
template <typename F> std::string corpsDocument(F corps) {
    // The folder is declared outside the inner block, so the file still exists when it is read
    // after the document object is destroyed.
    test::DossierTemporaire dossier;
    const std::string nom = dossier.racine() + "doc_0.rtf";
    {
        TDocRTF doc;
        doc.ouvreDoc(nom, TypeMode::CREATION);
        corps(doc);
        doc.fermeDoc();
    }
    const std::string tout = test::lireOctets(nom);
    // These checks are EXPECT rather than ASSERT, so a malformed document still returns its body
    // and the caller's comparison reports what was written.
    EXPECT_TRUE(tout.starts_with(kProlog));
    EXPECT_TRUE(tout.ends_with(kFin));
    EXPECT_EQ(profondeurAccoladesRtf(tout), 0);
    // Without this guard, the unsigned subtraction below would wrap around on a file shorter than
    // prolog plus end.
    if (tout.size() < kProlog.size() + kFin.size())
        return {};
    return tout.substr(kProlog.size(), tout.size() - kProlog.size() - kFin.size());
}

TEST(TDocRTF, PrefixeDeFormat) {
    const struct {
        TypePolice police;
        int taille;
        TypeStyle style;
        TypeAlignement alignement;
        const char* attendu;
    } cas[] = {
        {TypePolice::ARIAL, 10, TypeStyle::AUCUN, TypeAlignement::GAUCHE,
         "\\plain\\f1\\fs20\\ql\\sl299\\slmult1"},
        {TypePolice::ARIAL, 12, TypeStyle::GRAS, TypeAlignement::CENTRE,
         "\\plain\\f1\\fs24\\qc\\b\\sl359\\slmult1"},
        {TypePolice::COURIER, 10, TypeStyle::SOULIGNE, TypeAlignement::JUSTIFIE,
         "\\plain\\f2\\fs20\\qj\\ul\\sl299\\slmult1"},
        {TypePolice::TIMES, 8, TypeStyle::ITALIQUE, TypeAlignement::DROITE,
         "\\plain\\f0\\fs16\\qr\\i\\sl239\\slmult1"},
        {TypePolice::ARIAL, 11, TypeStyle::AUCUN, TypeAlignement::GAUCHE, "\\sl329\\"},
        {TypePolice::ARIAL, 14, TypeStyle::AUCUN, TypeAlignement::GAUCHE, "\\sl419\\"},
        {TypePolice::ARIAL, 24, TypeStyle::AUCUN, TypeAlignement::GAUCHE, "\\fs48\\ql\\sl718\\"},
    };
    // A fresh document for each case, so settings from the previous case cannot leak into the
    // next.
    for (const auto& c : cas) {
        TDocRTF doc;
        doc.setPolice(c.police, c.taille);
        doc.setStyle(c.style);
        doc.setAlignement(c.alignement);
        EXPECT_NE(doc.getFormat().find(c.attendu), std::string::npos)
            << doc.getFormat() << " should hold " << c.attendu;
    }
    // A new document defaults to Arial 10, left-aligned, with no style; setEspaceLigne(1.0)
    // changes only the \sl value, from 299 to 230.
    TDocRTF doc;
    doc.setEspaceLigne(1.0);
    EXPECT_EQ(doc.getFormat(), "\\plain\\f1\\fs20\\ql\\sl230\\slmult1");
}

// Each setter, and ouvreDoc, must reject an enum value outside its range with ErreurInterne and
// leave the current format as it was.
TEST(TDocRTF, ValeurHorsEnumerationRefuseeSansChangerLeFormat) {
    TDocRTF doc;
    const std::string avant = doc.getFormat();
    const auto verifier = [&](auto&& action) {
        try {
            action();
            ADD_FAILURE() << "accepted";
        } catch (const ErreurInterne& e) {
            // rfind with position 0 tests that the message starts with the writer's source file
            // name.
            EXPECT_EQ(std::string(e.what()).rfind("report/TDocRTF.cpp:", 0), 0u) << e.what();
        }
        EXPECT_EQ(doc.getFormat(), avant);
    };
    verifier([&] { doc.setAlignement(static_cast<TypeAlignement>(4)); });
    verifier([&] { doc.setStyle(static_cast<TypeStyle>(9)); });
    verifier([&] { doc.setPolice(static_cast<TypePolice>(3), 10); });
    verifier([&] { doc.ouvreDoc("jamais.rtf", static_cast<TypeMode>(2)); });
    // The path is relative, so this checks that the rejected ouvreDoc created nothing in the
    // working directory.
    EXPECT_FALSE(std::filesystem::exists("jamais.rtf"));
}

TEST(TDocRTF, DocumentVideEstLePrologPuisParEtAccolade) {
    EXPECT_EQ(corpsDocument([](TDocRTF&) {}), "");
}

// Margins are converted at 567 twips per unit: 0.5 gives 283.5, which rounds to 284; 0.2 gives
// 113.4, which rounds to 113; 1 gives 567. A count of zero or less for tab or sautDeLigne writes
// nothing. ajouterTexte("") still writes the format prefix and an empty line.
TEST(TDocRTF, ParagraphesTabulationsEtSauts) {
    const std::string corps = corpsDocument([](TDocRTF& doc) {
        doc.paragraphe(0.5, 0);
        doc.paragraphe(0.2, 1);
        doc.paragraphe(1.5, 0.5); // 850.5 and 283.5 twips: ties go to the even twip
        doc.tab(0);
        doc.tab(-1);
        doc.sautDeLigne(0);
        doc.tab(2);
        doc.sautDeLigne(2);
        doc.sautdePage();
        doc.ajouterTexte("");
    });
    EXPECT_EQ(corps, "\\par\\li284\\ri0\r\n"
                     "\\par\\li113\\ri567\r\n"
                     "\\par\\li850\\ri284\r\n"
                     "\\tab\r\n\\tab\r\n"
                     "\\par\r\n\\par\r\n"
                     "\\page\r\n"
                     "\\plain\\f1\\fs20\\ql\\sl299\\slmult1\r\n"
                     "\r\n");
}

// Each byte becomes two hex digits, 60 bytes per 120-digit line. The line count is taille / 60 +
// 1: 60 and 61 bytes give 2 lines, and 3000 bytes give 51.
TEST(TDocRTF, ImageEnLignesDe120Chiffres) {
    // 60 bytes fill one line exactly and leave an empty last line; 61 leave two digits.
    for (const std::size_t taille : {std::size_t{60}, std::size_t{61}, std::size_t{3000}}) {
        SCOPED_TRACE(taille);
        const std::string jpeg = test::debutJpeg(taille);
        const std::string corps =
            corpsDocument([&](TDocRTF& doc) { doc.ajouterImageOctets(jpeg, 80); });
        const std::string entete = "\\plain\\plain\\f1\\fs20\\ql\\sl299\\slmult1\r\n"
                                   "{\\pict\\picscalex80\\picscaley80\\jpegblip\r\n";
        ASSERT_TRUE(corps.starts_with(entete)) << corps;
        ASSERT_TRUE(corps.ends_with("\r\n}\r\n"));
        // Removing only "}\r\n" keeps the last line's CRLF, so the loop finds every line, the last
        // one included.
        const std::string hex = corps.substr(entete.size(), corps.size() - entete.size() - 3);
        std::string tout;
        std::size_t debut = 0;
        std::size_t lignes = 0;
        for (std::size_t fin; (fin = hex.find("\r\n", debut)) != std::string::npos;
             debut = fin + 2, ++lignes) {
            const std::string ligne = hex.substr(debut, fin - debut);
            // Only lines before the last must be full; the last line holds the remainder, possibly
            // none.
            if (fin + 2 < hex.size()) {
                EXPECT_EQ(ligne.size(), 120u) << "line " << lignes;
            }
            tout += ligne;
        }
        EXPECT_EQ(lignes, taille / 60 + 1);
        EXPECT_EQ(test::octetsDepuisHex(tout), jpeg);
    }
}

// A PNG gets its pixel size and goal size written, with \pngblip. A JPEG gets only its scale and
// \jpegblip. The scale appears as both x and y.
TEST(TDocRTF, ImageFichierSelonSonContenu) {
    test::DossierTemporaire dossier;
    // A PNG saved under a JPEG name and a JPEG under an odd-case extension: the bytes decide.
    dossier.ecrire("photo.JPG", test::pngMinuscule());
    dossier.ecrire("logo.Jpg", test::debutJpeg(10));
    const std::string corps = corpsDocument([&](TDocRTF& doc) {
        doc.ajouterImage(dossier.racine() + "photo.JPG", 100);
        doc.ajouterImage(dossier.racine() + "logo.Jpg", 50);
    });
    EXPECT_NE(corps.find("{\\pict\\picscalex100\\picscaley100\\picw2\\pich2\\picwgoal30"
                         "\\pichgoal30\\pngblip\r\n"),
              std::string::npos)
        << corps;
    EXPECT_NE(corps.find("{\\pict\\picscalex50\\picscaley50\\jpegblip\r\nffd8ffe0"),
              std::string::npos);
}

// A missing file and an unknown format both raise ErreurFichier. The body staying empty shows that
// nothing is written before the picture is accepted.
TEST(TDocRTF, ImageManquanteOuInconnueNEcritRien) {
    test::DossierTemporaire dossier;
    dossier.ecrire("logo.bmp", "BM" + std::string(100, '\0'));
    const std::string corps = corpsDocument([&](TDocRTF& doc) {
        EXPECT_THROW(doc.ajouterImage(dossier.racine() + "absente.png", 100), ErreurFichier);
        EXPECT_THROW(doc.ajouterImage(dossier.racine() + "logo.bmp", 100), ErreurFichier);
        EXPECT_THROW(doc.ecritEntete("titre", dossier.racine() + "absente.png", 100),
                     ErreurFichier);
    });
    // The pictures are checked before anything is written, the header's group included.
    EXPECT_EQ(corps, "");
}

// In append mode, the old file is first copied to a .bak with the same stem. The writer then
// resumes before its final brace, writes the new text and closes with kFin again.
TEST(TDocRTF, AjoutRouvreUnDocumentFerme) {
    test::DossierTemporaire dossier;
    const std::string nom = dossier.racine() + "Rapport_0.rtf";
    {
        TDocRTF doc;
        doc.ouvreDoc(nom, TypeMode::CREATION);
        doc.ajouterTexte("premier");
    } // the destructor closes the document
    const std::string ferme = test::lireOctets(nom);
    ASSERT_TRUE(ferme.ends_with("\r\n}\r\n"));

    TDocRTF doc;
    doc.ouvreDoc(nom, TypeMode::AJOUT);
    EXPECT_EQ(test::lireOctets(dossier.racine() + "Rapport_0.bak"), ferme);
    doc.ajouterTexte("second");
    doc.fermeDoc();
    doc.fermeDoc(); // closing twice does nothing
    const std::string ajoute = test::lireOctets(nom);
    const std::string sansFin = ferme.substr(0, ferme.size() - 3);
    EXPECT_EQ(ajoute, sansFin + "\\plain\\f1\\fs20\\ql\\sl299\\slmult1\r\nsecond\r\n" + kFin);
    EXPECT_EQ(profondeurAccoladesRtf(ajoute), 0);
}

// The appended file keeps all of its bytes, and kFin is added after them.
TEST(TDocRTF, AjoutGardeLaDerniereLigneDUnDocumentInacheve) {
    // A document cut short inside its header: its last "}" closes the header, not the document.
    test::DossierTemporaire dossier;
    const std::string inacheve = kProlog + "{\\header\r\ntitre\r\n}\r\n";
    dossier.ecrire("X_1.rtf", inacheve);
    {
        TDocRTF doc;
        doc.ouvreDoc(dossier.racine() + "X_1.rtf", TypeMode::AJOUT);
    }
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "X_1.rtf"), inacheve + kFin);
}

// A missing file throws before any backup is made. An empty file is backed up and then refused,
// and the document stays closed.
TEST(TDocRTF, AjoutSansDocumentOuDocumentVide) {
    test::DossierTemporaire dossier;
    TDocRTF doc;
    EXPECT_THROW(doc.ouvreDoc(dossier.racine() + "absent.rtf", TypeMode::AJOUT), ErreurFichier);
    EXPECT_FALSE(std::filesystem::exists(dossier.chemin() / "absent.bak"));

    dossier.ecrire("vide.rtf", "");
    EXPECT_THROW(doc.ouvreDoc(dossier.racine() + "vide.rtf", TypeMode::AJOUT), ErreurFichier);
    EXPECT_TRUE(std::filesystem::exists(dossier.chemin() / "vide.bak"));
    EXPECT_FALSE(doc.estOuvert());
}

// Writing before any ouvreDoc raises ErreurLvx. A failed creation reports the path it tried.
TEST(TDocRTF, ErreursDEcritureEtDocumentNonOuvert) {
    TDocRTF doc;
    EXPECT_THROW(doc.ajouterTexte("x"), ErreurLvx);
    EXPECT_THROW(doc.ajouterImageOctets(test::pngMinuscule(), 100), ErreurLvx);
    try {
        doc.ouvreDoc("/dossier/inexistant/doc.rtf", TypeMode::CREATION);
        ADD_FAILURE() << "created";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.fichier(), "/dossier/inexistant/doc.rtf");
    }
    // /dev/full exists only on some systems. Opening it succeeds, and the write error appears when
    // the buffer is flushed by fermeDoc, which still leaves the document closed.
    if (std::filesystem::exists("/dev/full")) {
        doc.ouvreDoc("/dev/full", TypeMode::CREATION); // buffered: the failure shows on close
        EXPECT_THROW(doc.fermeDoc(), ErreurFichier);
        EXPECT_FALSE(doc.estOuvert());
    }
}

} // namespace
} // namespace lvx
