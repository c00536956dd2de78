// Whole documents compared byte for byte with golden files, their brace structure, and, where
// LibreOffice is installed, their conversion by a real RTF reader.
#include "report/TDocRTF.hpp"

#include "report/ImagesEssai.hpp"
#include "report/TexteRtf.hpp"
#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace lvx {
namespace {

namespace fs = std::filesystem;
using docrtf::TypeAlignement;
using docrtf::TypeMode;
using docrtf::TypePolice;
using docrtf::TypeStyle;

// A title and a result table the way the report lays tables out: cells separated by tabs,
// rows ended by a paragraph mark; with a page header, a footer and a page break.
void documentTableau(TDocRTF& doc) {
    doc.ecritEntete("Evaluation des risques - atelier de soudage", "", 100);
    doc.ecritPied("Rapport 1", "", 100);
    doc.setPolice(TypePolice::ARIAL, 12);
    doc.setStyle(TypeStyle::GRAS);
    doc.setAlignement(TypeAlignement::CENTRE);
    doc.ajouterTexte("Grille 1");
    doc.paragraphe(0.5, 0);
    doc.setPolice(TypePolice::ARIAL, 8);
    doc.setStyle(TypeStyle::AUCUN);
    doc.setAlignement(TypeAlignement::GAUCHE);
    const char* lignes[][3] = {
        {"Domaine", "Indice", "Source"}, {"UVR", "2.35", "1"}, {"Ir", "0.12", "3"}};
    for (const auto& ligne : lignes) {
        for (int j = 0; j < 3; ++j) {
            doc.ajouterTexte(ligne[j]);
            if (j < 2)
                doc.tab(1);
        }
        doc.sautDeLigne(1);
    }
    doc.sautdePage();
    doc.setPolice(TypePolice::TIMES, 10);
    doc.ajouterTexte("Fin");
}

// A centred picture at half scale with a caption.
void documentImage(TDocRTF& doc) {
    doc.setAlignement(TypeAlignement::CENTRE);
    doc.ajouterImageOctets(test::pngMinuscule(), 50, "carte.png");
    doc.paragraphe(0, 0);
    doc.setStyle(TypeStyle::ITALIQUE);
    doc.ajouterTexte("Carte des indices");
}

// Texts a user may type: paths, braces, accented letters, symbols outside the code page.
void documentEchappement(TDocRTF& doc) {
    // Backslashes and unbalanced braces in user text must come out escaped, or the brace-depth
    // test and a real RTF reader would see a broken group structure.
    doc.ajouterTexte("Projet C:\\Mesures\\{atelier} }{");
    doc.paragraphe(0, 0);
    doc.setPolice(TypePolice::COURIER, 10);
    doc.setStyle(TypeStyle::SOULIGNE);
    // These UTF-8 bytes include characters outside the code page; they must still be written as
    // seven-bit RTF, and LibreOffice must read them back as the same bytes.
    doc.ajouterTexte("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xC5\x93il \xCE\xBB=450 nm "
                     "\xF0\x9F\x98\x80");
    doc.paragraphe(1, 1);
    doc.setStyle(TypeStyle::AUCUN);
    // A tab typed inside the text, unlike the doc.tab calls of the table document, goes through
    // the text path rather than the tab command.
    doc.ajouterTexte("Colonne\tsuivante");
}

// Pairs a golden file name with the function that writes the document body; kDocuments drives all
// three tests, so a new entry needs its golden file or the comparison test fails.
struct DocumentOr {
    const char* nom;
    std::function<void(TDocRTF&)> corps;
};

const DocumentOr kDocuments[] = {
    {"tableau.rtf", documentTableau},
    {"image.rtf", documentImage},
    {"echappement.rtf", documentEchappement},
};

// Creates or overwrites the file in the given directory, runs the body, and closes the document
// before reading its bytes back, so the full file is compared.
std::string ecrireDocument(const DocumentOr& d, const fs::path& dossier) {
    const fs::path chemin = dossier / d.nom;
    TDocRTF doc;
    doc.ouvreDoc(chemin.string(), TypeMode::CREATION);
    d.corps(doc);
    doc.fermeDoc();
    return test::lireOctets(chemin);
}

// The line (1-based) where two texts first differ, with both versions of it.
std::string premiereDifference(const std::string& attendu, const std::string& obtenu) {
    // Compares line by line; when both texts end on the same line, they differ only in bytes
    // getline hides, e.g. "a\n" against "a".
    std::istringstream a(attendu);
    std::istringstream b(obtenu);
    std::string la;
    std::string lb;
    for (int n = 1;; ++n) {
        const bool fa = !std::getline(a, la);
        const bool fb = !std::getline(b, lb);
        if (fa && fb)
            return "same lines, different bytes";
        // When one text ends first, "<end>" is shown in place of its missing line.
        if (fa != fb || la != lb)
            return "line " + std::to_string(n) + "\n  expected: " + (fa ? "<end>" : la) +
                   "\n  actual:   " + (fb ? "<end>" : lb);
    }
}

TEST(DocumentsRtf, IdentiquesAuxFichiersDeReference) {
    test::DossierTemporaire dossier;
    const fs::path golden = fs::path(test::racineSources()) / "tests/report/golden";
    // Actual outputs go to golden-actual, two directories above the installed root, so a failing
    // document can be inspected or copied over its golden file.
    const fs::path actuels =
        fs::path(test::racineInstallee()).parent_path().parent_path() / "golden-actual";
    for (const auto& d : kDocuments) {
        SCOPED_TRACE(d.nom);
        const std::string obtenu = ecrireDocument(d, dossier.chemin());
        // A missing golden file compares as empty, so a new document fails and its first output is
        // written out.
        const std::string attendu =
            fs::exists(golden / d.nom) ? test::lireOctets(golden / d.nom) : std::string();
        if (obtenu == attendu)
            continue;
        fs::create_directories(actuels);
        std::ofstream(actuels / d.nom, std::ios::binary) << obtenu;
        ADD_FAILURE() << d.nom << " differs from " << (golden / d.nom).string() << " at "
                      << premiereDifference(attendu, obtenu) << "\nactual file written to "
                      << (actuels / d.nom).string();
    }
}

TEST(DocumentsRtf, AccoladesEquilibreesEtTexteSeptBits) {
    test::DossierTemporaire dossier;
    for (const auto& d : kDocuments) {
        SCOPED_TRACE(d.nom);
        const std::string rtf = ecrireDocument(d, dossier.chemin());
        EXPECT_EQ(profondeurAccoladesRtf(rtf), 0);
        // The outer group closes only at the very end: no text leaks out of the document.
        EXPECT_GT(profondeurAccoladesRtf(rtf.substr(0, rtf.size() - 3)), 0);
        // ASSERT returns from the whole test, so the first byte at or above 0x80 stops the check
        // of the remaining documents too.
        for (const char c : rtf)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    }
}

// The office suite, when installed, reads every document and gives back its text.
fs::path trouverLibreOffice() {
    // PATH is split on ':', the POSIX separator; empty entries are skipped, and in each directory
    // soffice is tried before libreoffice.
    const char* path = std::getenv("PATH");
    std::istringstream dossiers(path ? path : "");
    std::string dossier;
    while (std::getline(dossiers, dossier, ':')) {
        for (const char* nom : {"soffice", "libreoffice"}) {
            const fs::path candidat = fs::path(dossier) / nom;
            if (!dossier.empty() && fs::exists(candidat))
                return candidat;
        }
    }
    // An empty path makes the conversion test skip rather than fail.
    return {};
}

TEST(DocumentsRtf, LibreOfficeLesConvertit) {
    const fs::path soffice = trouverLibreOffice();
    if (soffice.empty())
        GTEST_SKIP() << "LibreOffice is not installed";
    test::DossierTemporaire dossier;
    for (const auto& d : kDocuments) {
        SCOPED_TRACE(d.nom);
        ecrireDocument(d, dossier.chemin());
        // The user installation points at a profile inside the temporary directory, so the
        // conversion does not use the user's own profile; output is discarded, and only the exit
        // status and the text file are checked.
        std::string commande = "'";
        for (const std::string& morceau :
             {soffice.string(), std::string("' -env:UserInstallation=file://"),
              (dossier.chemin() / "profil").string(),
              std::string(" --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '"),
              dossier.chemin().string(), std::string("' '"), (dossier.chemin() / d.nom).string(),
              std::string("' >/dev/null 2>&1")})
            commande.append(morceau);
        ASSERT_EQ(std::system(commande.c_str()), 0) << commande;
        fs::path texte = dossier.chemin() / d.nom;
        // The converter names its output after the input with the .rtf extension replaced by .txt
        // in the outdir.
        texte.replace_extension(".txt");
        ASSERT_TRUE(fs::exists(texte)) << commande;
        const std::string lu = test::lireOctets(texte);
        // Only two documents have their text checked; image.rtf only has to convert.
        if (std::string(d.nom) == "echappement.rtf") {
            EXPECT_NE(lu.find("C:\\Mesures\\{atelier} }{"), std::string::npos) << lu;
            EXPECT_NE(lu.find("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xC5\x93il \xCE\xBB=450 nm "
                              "\xF0\x9F\x98\x80"),
                      std::string::npos)
                << lu;
        }
        if (std::string(d.nom) == "tableau.rtf") {
            // The tabs between cells must survive as real tab characters in the converted text.
            EXPECT_NE(lu.find("UVR\t2.35\t1"), std::string::npos) << lu;
        }
    }
}

} // namespace
} // namespace lvx
