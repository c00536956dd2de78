// The welding standard's table of recommended scale numbers, as installed: its lookups by process
// and current, its reader's refusals, and the process and current of the catalogue's arcs.
#include "sources/EchelonsSoudage.hpp"

#include "common/Erreurs.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include "support/ContexteEssai.hpp"
#include "support/TextesEssai.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace lvx {
namespace {

using P = ProcedeSoudage;

// The installed table is read straight from its file, apart from any context, so these lookups
// exercise only the reader and recommande; the context built at the end is compared with it.
TEST(EchelonsSoudage, InstalledTableRecommendsByProcessAndCurrent) {
    const TableEchelonsSoudage t =
        TableEchelonsSoudage::lire(test::racineInstallee() + kFichierEchelonsSoudage);
    EXPECT_EQ(t.norme(), "EN 169:2002");
    EXPECT_NE(t.titre().find("Filters for welding"), std::string::npos);
    EXPECT_FALSE(t.tableau().empty());
    // The rows cover a current inside a cell, on the shared bound of two cells (two scale numbers
    // joined by an en dash), at the lowest and highest bounds, just past them, and NaN or negative
    // currents.
    const struct {
        P procede;
        double courant;
        const char* attendu; // "" for no recommendation
    } cas[] = {
        {P::MAG, 300, "13"},         // inside a cell
        {P::MAG, 275, "12\u201313"}, // on the boundary of two cells
        {P::MAG, 125, "11\u201312"},
        {P::MAG, 100, "11"},
        {P::MAG, 40, "10"},  // the lowest bound transcribed
        {P::MAG, 39.9, ""},  // below every cell transcribed
        {P::MAG, 450, "14"}, // the highest bound transcribed
        {P::MAG, 451, ""},
        {P::ElectrodeEnrobee, 100, "11"},
        {P::ElectrodeEnrobee, 200, "12"},
        {P::ElectrodeEnrobee, 300, "12\u201313"},
        {P::TIG, 50, "11"},
        {P::TIG, 150, "12"},
        {P::MIGMetauxLourds, 300, "13"},
        {P::MIGAlliagesLegers, 300, "12\u201313"},
        {P::GougeageArcAir, 200, "11"},
        {P::CoupagePlasma, 200, "12"},
        {P::CoupagePlasma, 20, ""},
        {P::MicroPlasma, 10, ""}, // a row without any cell transcribed
        {P::MAG, std::nan(""), ""},
        {P::MAG, -5, ""},
    };
    for (const auto& c : cas) {
        // Each case is traced by the process key and the current, so a failing row can be told
        // apart from the others.
        SCOPED_TRACE(std::string(cleProcede(c.procede)) + " " + std::to_string(c.courant));
        const std::optional<PlageEchelons> r = t.recommande(c.procede, c.courant);
        if (*c.attendu == '\0') {
            // The streamed message is built only when the expectation fails, that is when r holds
            // a value, so dereferencing r there is valid.
            EXPECT_FALSE(r.has_value()) << r->texte();
        } else {
            // ASSERT_TRUE leaves the whole test on failure, so r is never dereferenced while
            // empty.
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->texte(), c.attendu);
        }
    }
    // The installed context holds the same table.
    const test::ContexteEssai contexte(test::racineInstallee());
    // The context loads the same file, so it must hold as many cells as the direct read.
    EXPECT_EQ(contexte.contexte().echelonsSoudage().cellules().size(), t.cellules().size());
}

TEST(EchelonsSoudage, DamagedTablesAreRefusedWithFileAndLine) {
    const std::string tete = "# comment\r\nnorme|EN 169\r\n";
    const struct {
        std::string texte;
        const char* attendu;
        // The messages are matched in English unless a case passes 0, as the last one does for
        // French.
        IndiceLangue langue = 1;
    } cas[] = {
        {tete + "mag|40|80\r\n",
         "T.txt, line 3: expected a line <process>|<from A>|<to A>|<scale number>, found "
         "\"mag|40|80\""},
        {tete + "laser|40|80|10\r\n",
         "line 3: expected a welding process of the table, found \"laser\""},
        {tete + "mag|4x|80|10\r\n", "line 3: expected the lower current of the cell (A)"},
        {tete + "mag|40|1e999|10\r\n", "line 3: expected the upper current of the cell (A)"},
        {tete + "mag|40|20000|10\r\n",
         "line 3: expected the upper current of the cell (A) between 0 and 10000, found 20000"},
        {tete + "mag|80|40|10\r\n", "line 3: expected an upper current above 80 A, found \"40\""},
        {tete + "mag|40|80|dix\r\n", "line 3: expected the scale number, found \"dix\""},
        {tete + "mag|40|80|17\r\n", "line 3: expected the scale number between 1 and 16"},
        {tete + "mag|40|80|10\r\n\r\nmag|60|100|11\r\n",
         "line 5: expected a cell that does not overlap the cell of line 3"},
        {tete + "titre|\r\n", "line 3: expected a reference after \"titre|\""},
        {"mag|40|80|10\r\n", "T.txt, line 2: expected the line \"norme|<standard>\", found the "
                             "end of the file"},
        // In the user's language.
        {tete + "laser|40|80|10\r\n", "ligne 3 : attendu : un procédé de soudage de la table", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        // The error is rendered through langue.texte in the case's language, so each expected
        // fragment is compared in that language.
        const test::ErreursEnLangue langue(c.langue);
        try {
            TableEchelonsSoudage::lireTexte("T.txt", c.texte);
            // ADD_FAILURE, unlike an assertion, lets the loop go on, so every damaged text is
            // tried even after one is accepted.
            ADD_FAILURE() << "accepted: " << c.texte;
        } catch (const ErreurFichier& e) {
            // Only a fragment of the message is expected, so it is searched for rather than
            // compared whole.
            EXPECT_NE(langue.texte(e).find(c.attendu), std::string::npos) << langue.texte(e);
        }
    }
    // Cells of two processes may share currents, cells of one process may touch.
    const TableEchelonsSoudage t = TableEchelonsSoudage::lireTexte(
        "T.txt", tete + "mag|40|80|10\r\ntig|40|80|11\r\nmag|80|100|11\r\n");
    // mag 40-80 and tig 40-80 share currents across processes, and mag 80-100 only touches mag
    // 40-80 at 80 A, so all three cells are kept.
    EXPECT_EQ(t.cellules().size(), 3u);
    // A missing table stops the context, naming the file.
    test::DossierTemporaire dossier;
    // The other files the context needs are copied first, so that the constructor fails on the
    // missing table alone.
    test::copierFichiersContexte(dossier.racine());
    std::filesystem::remove(dossier.chemin() / "EXE" / "EchelonsSoudage.txt");
    try {
        const TContexteApplication contexte(dossier.racine());
        ADD_FAILURE() << "a context without the table";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("EchelonsSoudage.txt"), std::string::npos);
    }
}

TEST(EchelonsSoudage, ArcsOfTheCatalogue) {
    const test::ContexteEssai contexte(test::racineInstallee());
    // The lambda finds the record by its code in the catalogue of the genre; a missing record
    // fails the check and yields no arc, so the ASSERT_TRUE below stops the test.
    const auto arc = [](std::int32_t genre, const std::string& code) {
        const auto* e =
            catalogueDeGenre(contexteInstalle(), genre).extraireUnEnregistrementParCodeTovel(code);
        EXPECT_NE(e, nullptr) << code;
        return e ? arcDuCatalogue(genre, *e) : std::nullopt;
    };
    const struct {
        std::int32_t genre;
        const char* code;
        P procede;
        double courant;
        // The expected number of the message that names the arc's process.
        std::int32_t message;
    } arcs[] = {
        {kGenreSoudage, "00000010", P::ElectrodeEnrobee, 100, 507},
        {kGenreSoudage, "00000013", P::MAG, 300, 509},
        {kGenreSoudage, "00000015", P::TIG, 150, 510},
        {kGenreAutresSources, "00000021", P::CoupagePlasma, 200, 512},
    };
    for (const auto& a : arcs) {
        SCOPED_TRACE(a.code);
        const std::optional<ArcSoudage> r = arc(a.genre, a.code);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->procede, a.procede);
        EXPECT_EQ(r->courant, a.courant);
        EXPECT_EQ(r->messageProcede, a.message);
    }
    // Not arcs: a furnace, liquid steel among the other sources.
    EXPECT_FALSE(arc(kGenreFours, "00000016").has_value());
    EXPECT_FALSE(arc(kGenreAutresSources, "00000020").has_value());
    // MIG by its metal; plasma welding is an arc the table has no row for; an unknown
    // process or a record without a current is none.
    const auto mig = [](const char* metal, const char* procede, const char* courant) {
        // The record's fourth field is the current, the sixth the metal and the seventh the
        // process code; the remaining fields are filled with fixed values.
        return arcDuCatalogue(kGenreSoudage,
                              {"1", "X", "MIG", courant, "20", metal, procede, "1", "1", "1"});
    };
    EXPECT_EQ(mig("Aluminium", "2", "180")->procede, P::MIGAlliagesLegers);
    EXPECT_EQ(mig("Acier", "2", "180")->procede, P::MIGMetauxLourds);
    // Process code 7 gives no arc, whatever the metal.
    EXPECT_FALSE(mig("Acier", "7", "180").has_value());
    const std::optional<ArcSoudage> plasma = mig("Acier", "5", "180");
    ASSERT_TRUE(plasma.has_value());
    // Code 5 gives an arc without a process, still carrying its message number 511.
    EXPECT_FALSE(plasma->procede.has_value());
    EXPECT_EQ(plasma->messageProcede, 511);
    // With no process to look up, the table recommends nothing for that arc.
    EXPECT_FALSE(contexte.contexte().echelonsSoudage().recommande(*plasma).has_value());
    EXPECT_FALSE(mig("Acier", "3", "").has_value());
    // A record of only two fields is not read as an arc.
    EXPECT_FALSE(arcDuCatalogue(kGenreSoudage, {"1", "X"}).has_value());
}

} // namespace
} // namespace lvx
