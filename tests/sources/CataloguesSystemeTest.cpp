// The catalogue tables shipped with the installation, read as the programs read them at start.
#include "sources/CataloguesSysteme.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "sources/TContexteApplication.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace lvx {
namespace {

// The context installed by ContexteEssai must serve the very same catalogue objects, which is
// checked by address. catalogueDeGenre maps genre 4 to Fours and 1 to LampesSpeciales, and rejects
// 9.
TEST(CataloguesSysteme, InstalledTablesReadAndEveryCitedMessageHasATextInEachLanguage) {
    const std::string racine = test::racineInstallee();
    const test::ContexteEssai contexte(racine);
    EXPECT_EQ(&contexteInstalle().catalogue(TableSysteme::Fours),
              &contexte.contexte().catalogue(TableSysteme::Fours));
    const TContexteApplication& installe = contexteInstalle();
    EXPECT_EQ(&catalogueDeGenre(installe, 4), &installe.catalogue(TableSysteme::Fours));
    EXPECT_EQ(&catalogueDeGenre(installe, 1), &installe.catalogue(TableSysteme::LampesSpeciales));
    EXPECT_THROW(catalogueDeGenre(installe, 9), ErreurLvx);

    // Message numbers the tables cite: headings, value names, news titles and texts.
    std::vector<std::int32_t> numeros;
    // Tables are walked by index up to kNombreTablesSysteme; a table with no decoder cites no
    // messages and is skipped.
    for (int i = 0; i < kNombreTablesSysteme; ++i) {
        const auto table = static_cast<TableSysteme>(i);
        const TFichierCatalogue& t = contexteInstalle().catalogue(table);
        const auto d = decodeurTableSysteme(table);
        if (!d)
            continue;
        // Every column needs a heading message, so the decoder's heading count must equal the
        // file's column count.
        EXPECT_EQ(d->nombreEntetes(), t.getNombreDeColonnes()) << t.getNomDeFichier();
        for (std::int32_t c = 0; c < d->nombreEntetes(); ++c)
            numeros.push_back(std::stoi(d->traduireEnteteColonne(c)));
        for (const std::int32_t c : d->colonnesTraduites())
            for (const std::string& v : d->valeursColonne(c))
                numeros.push_back(std::stoi(v));
    }
    // 288 distinct decoder messages; the lamp table names its heading 434 twice.
    EXPECT_EQ(numeros.size(), 289u);

    // The news of this version.
    const std::string version = versionLogiciel();
    const TFichierCatalogue& news = contexteInstalle().catalogue(TableSysteme::Nouveautes);
    // The news table must hold exactly one category, this version.
    ASSERT_EQ(*news.extraireCategories(), std::vector<std::string>{version});
    // Fields 1 and 2 of each news record are message numbers, checked with the rest below.
    for (const auto* e : news.filtrerEnregistrements(version, "")) {
        numeros.push_back(std::stoi((*e)[1]));
        numeros.push_back(std::stoi((*e)[2]));
    }

    // Languages 0 to 3 each need a non-empty text for every cited number, duplicates included.
    for (IndiceLangue langue = 0; langue < 4; ++langue) {
        const TMessageLvx intitules(racine, TypeMessage::Intitule, langue);
        for (const std::int32_t n : numeros)
            EXPECT_FALSE(intitules.message(n).empty())
                << "message " << n << " empty in " << intitules.nomFichier();
    }
}

// Every table file is read as raw bytes to check its encoding and layout.
TEST(CataloguesSysteme, InstalledFilesAreWindows1252WithCrLfAndHeadingsMatchTheColumns) {
    for (int i = 0; i < kNombreTablesSysteme; ++i) {
        const auto table = static_cast<TableSysteme>(i);
        const auto t = creeTableSysteme(table, test::racineInstallee());
        const std::string octets = test::lireOctets(resoudreChemin(t->getNomDeFichier()));
        ASSERT_FALSE(octets.empty()) << t->getNomDeFichier();
        std::size_t lignes = 0;
        for (std::size_t p = 0; p < octets.size(); ++p)
            if (octets[p] == '\n') {
                // The p > 0 test keeps a leading LF from reading before the buffer.
                EXPECT_TRUE(p > 0 && octets[p - 1] == '\r') << t->getNomDeFichier();
                ++lignes;
            }
        // The file must end with a line end, so its last row is terminated too.
        EXPECT_EQ(octets.back(), '\n') << t->getNomDeFichier();
        // No UTF-8 sequences: "é" is the single byte E9 in Windows-1252.
        EXPECT_EQ(octets.find("\xC3"), std::string::npos) << t->getNomDeFichier();
        // The heading line is everything before the first CR; its '#' separators plus one must
        // equal the column count.
        const std::string entete = octets.substr(0, octets.find('\r'));
        EXPECT_EQ(std::count(entete.begin(), entete.end(), '#') + 1, t->getNombreDeColonnes())
            << t->getNomDeFichier();
    }
}

// The tables are the installed context's: none outside a context, the inner one while contexts
// nest, and a root without tables makes no context.
TEST(CataloguesSysteme, TheInstalledContextsTables) {
    // With no context installed, asking for a table throws.
    EXPECT_THROW(contexteInstalle().catalogue(TableSysteme::Fours), ErreurLvx);
    const test::ContexteEssai exterieur;
    const TFichierCatalogue* avant = &contexteInstalle().catalogue(TableSysteme::Fours);
    {
        const test::ContexteEssai interieur;
        // An inner context hides the outer one while it lives, and the outer one is restored when
        // it is destroyed.
        EXPECT_NE(&contexteInstalle().catalogue(TableSysteme::Fours), avant);
        EXPECT_EQ(&contexteInstalle().catalogue(TableSysteme::Fours),
                  &interieur.contexte().catalogue(TableSysteme::Fours));
    }
    EXPECT_EQ(&contexteInstalle().catalogue(TableSysteme::Fours), avant);
    test::DossierTemporaire vide; // no tables at all
    // A root without tables makes construction fail with ErreurFichier and leaves the outer
    // context in place.
    EXPECT_THROW(test::ContexteEssai{vide.racine()}, ErreurFichier);
    EXPECT_EQ(&contexteInstalle().catalogue(TableSysteme::Fours), avant);
}

} // namespace
} // namespace lvx
