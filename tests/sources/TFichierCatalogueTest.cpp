// The '#'-separated catalogue tables: reading, queries, decoding, and faulty tables.
#include "sources/TFichierCatalogue.hpp"
#include "sources/CataloguesSysteme.hpp"

#include "common/Erreurs.hpp"

#include "support/DossierTemporaire.hpp"
#include "support/TextesEssai.hpp"

#include <gtest/gtest.h>

namespace lvx {
namespace {

using Liste = std::vector<std::string>;

// A furnace table as the installation lays it out: 7 columns, category 5, sub-category 2,
// code 1, references 2 and 3; the file is Windows-1252 with CRLF.
class TableFours : public ::testing::Test {
protected:
    test::DossierTemporaire dossier;
    void ecrire(const std::string& lignes) { dossier.ecrire("ListeSources/FOURS.txt", lignes); }
    std::unique_ptr<TFichierCatalogue> lire() {
        return creeTableSysteme(TableSysteme::Fours, dossier.racine());
    }
};

TEST_F(TableFours, ReadsRecordsUntilTheFirstShortLine) {
    ecrire("N\xB0#Code#Type#D\xE9signation#T#Secteur#Situation\r\n"
           "1#00000101#3#Four \xE0 gaz#1200#2#1\r\n"
           "2#00000102#1# #1500#1#9\r\n" // a blank field stays a blank
           "3#00000103#3##900#2#2\r\n"   // an empty field stays an empty field
           "\r\n"
           "4#00000104#3#ignored#900#2#2\r\n");
    const auto t = lire();
    ASSERT_EQ(t->getEnregistrements().size(), 3u);
    EXPECT_EQ(t->getEnregistrements()[0],
              (Liste{"1", "00000101", "3", "Four à gaz", "1200", "2", "1"}));
    EXPECT_EQ(t->getEnregistrements()[1][3], " ");
    EXPECT_EQ(t->getEnregistrements()[2][3], "");
    EXPECT_EQ(t->getNumerosLignes(), (std::vector<std::int64_t>{2, 3, 4}));

    // Queries.
    EXPECT_EQ(*t->extraireCategories(), (Liste{"2", "1"})); // order of first appearance
    EXPECT_EQ(*t->extraireSousCategories("2"), (Liste{"3"}));
    EXPECT_EQ(*t->extraireSousCategories(""), (Liste{"3", "1"}));
    EXPECT_EQ(t->filtrerEnregistrements("", "").size(), 3u);
    const auto choix = t->filtrerEnregistrements("2", "3");
    ASSERT_EQ(choix.size(), 2u);
    EXPECT_EQ(choix[1], &t->getEnregistrements()[2]); // refers to the table's own record
    EXPECT_TRUE(t->filtrerEnregistrements("1", "3").empty());
    const auto* e = t->extraireUnEnregistrementParCodeTovel("00000102");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(t->extraireCodeTovel(*e), "00000102");
    EXPECT_EQ(t->extraireReference(*e), "1  "); // reference 1, a blank, reference 2 (a blank)
    EXPECT_EQ(t->extraireUnEnregistrementParCodeTovel("0000010"), nullptr); // exact match only

    // Decoding: headings and coded values are message numbers.
    EXPECT_EQ(t->extraireEntete(0), "535");
    EXPECT_EQ(t->extraireEntete(6), "541");
    const TDecodeurColonne& d = *t->getDecodeur();
    EXPECT_EQ(d.traduireColonne("3", 5), "460");
    EXPECT_EQ(d.traduireColonne("1", 2), "462");
    EXPECT_EQ(d.traduireColonne("9", 6), "700");
    EXPECT_EQ(d.traduireColonne("anything", 3), "anything"); // not a coded column
    EXPECT_THROW(d.traduireColonne("4", 5), ErreurLvx);
    EXPECT_THROW(d.traduireColonne("x", 5), ErreurLvx);
    EXPECT_THROW(t->extraireEntete(7), ErreurLvx);
}

// A table of no record is a damaged installation: an error naming the file, never an empty
// catalogue; so are a table saved in UTF-16 and a binary file.
TEST_F(TableFours, EmptyUtf16OrBinaryTablesAreRefused) {
    for (const std::string& contenu :
         {std::string("heading\r\n"), std::string(), std::string("\xFF\xFEh\0e\0", 6),
          std::string("\x7F"
                      "ELF\x02\x01\0\0\0\0",
                      10)}) {
        ecrire(contenu);
        try {
            lire();
            ADD_FAILURE() << "accepted: " << contenu;
        } catch (const ErreurFichier& e) {
            EXPECT_NE(e.fichier().find("FOURS"), std::string::npos) << e.what();
        }
    }
}

TEST_F(TableFours, ThirdLineEmptyEndsTheTable) {
    ecrire("heading\n1#00000101#3#Four#1200#2#1\n\n2#00000102#1#Four#1500#1#9\n"); // LF alone
    EXPECT_EQ(lire()->getEnregistrements().size(), 1u);
}

TEST_F(TableFours, FaultyTablesNameFileLineExpectedAndFound) {
    struct Cas {
        const char* nom;
        const char* ligne;
        const char* attendu; // part of the message
    } const cas[] = {
        {"missing column", "1#00000101#3#Four#1200#2",
         "expected 7 fields separated by '#', found 6"},
        {"extra column", "1#00000101#3#Four#1200#2#1#x", "found 8"},
        {"coded value not a number", "1#00000101#3#Four#1200#deux#1",
         "column 5: expected a coded value from 1 to 3, found 'deux'"},
        {"coded value out of range", "1#00000101#9#Four#1200#2#1",
         "column 2: expected a coded value from 1 to 8, found '9'"},
        {"coded value zero", "1#00000101#3#Four#1200#2#0", "column 6"},
        {"coded value empty", "1#00000101##Four#1200#2#1", "found ''"},
    };
    for (const Cas& c : cas) {
        ecrire(std::string("heading\r\n1#00000100#3#Four#1200#2#1\r\n") + c.ligne + "\r\n");
        try {
            lire();
            ADD_FAILURE() << c.nom << ": no error";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.ligne(), 3) << c.nom;
            EXPECT_NE(e.fichier().find("FOURS.txt"), std::string::npos) << c.nom;
            EXPECT_NE(e.detail().find(c.attendu), std::string::npos) << c.nom << ": " << e.what();
        }
    }
}

// A damaged table is reported in the user's language: the frame and the reader's words alike.
TEST_F(TableFours, FaultyTableSaidInTheUsersLanguage) {
    struct Cas {
        IndiceLangue langue;
        const char* ligne;
        const char* attendu;
    } const cas[] = {
        {0, "1#00000101#3#Four#1200#2", "ligne 3 : attendu : 7 champs séparés par '#', trouvé : 6"},
        {0, "1#00000101#9#Four#1200#2#1",
         "colonne 2 : attendu : une valeur codée de 1 à 8, trouvé : '9'"},
        {3, "1#00000101#3#Four#1200#2", "7 durch '#' getrennte Felder"},
        {2, "1#00000101#9#Four#1200#2#1", "columna 2: "},
        {1, "1#00000101#9#Four#1200#2#1",
         "line 3: column 2: expected a coded value from 1 to 8, found '9'"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.langue) + " " + c.ligne);
        ecrire(std::string("heading\r\n1#00000100#3#Four#1200#2#1\r\n") + c.ligne + "\r\n");
        std::string texte;
        {
            const test::ErreursEnLangue langue(c.langue);
            try {
                lire();
            } catch (const ErreurFichier& e) {
                texte = langue.texte(e);
            }
        }
        EXPECT_NE(texte.find(c.attendu), std::string::npos) << texte;
    }
}

TEST(TFichierCatalogue, GenericLampNumericColumnsAndRepeatedHeading) {
    test::DossierTemporaire dossier;
    const std::string chemin = "LampesGeneriques/Repertoire_lampes_generiques.txt";
    dossier.ecrire(chemin, "h\r\nHAL#00000901#0.021#-0.35#413#2\r\nLED#00000902#0.35#0#428#22\r\n");
    const auto t = creeTableSysteme(TableSysteme::LampesGeneriques, dossier.racine());
    EXPECT_EQ(*t->extraireCategories(), (Liste{"HAL", "LED"}));
    EXPECT_FALSE(t->extraireSousCategories("").has_value()); // no sub-category column
    const auto* e = t->extraireUnEnregistrementParCodeTovel("00000902");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(t->extraireReference(*e), "LED"); // the category alone
    EXPECT_EQ(t->getDecodeur()->traduireColonne("22", 5), "446");
    EXPECT_EQ(t->getDecodeur()->traduireColonne("21", 5), "432");
    EXPECT_EQ(t->extraireEntete(5), "434");

    struct Cas {
        const char* ligne;
        const char* attendu;
    } const cas[] = {
        {"HAL#00000901#0,021#-0.35#413#2", "column 2: expected a real number, found '0,021'"},
        {"HAL#00000901#0.021#-0.35#413.5#2", "column 4: expected a whole number, found '413.5'"},
        {"HAL#00000901#0.021##413#2", "column 3: expected a real number, found ''"},
    };
    for (const Cas& c : cas) {
        dossier.ecrire(chemin, std::string("h\r\n") + c.ligne + "\r\n");
        try {
            creeTableSysteme(TableSysteme::LampesGeneriques, dossier.racine());
            ADD_FAILURE() << c.ligne;
        } catch (const ErreurFichier& err) {
            EXPECT_EQ(err.ligne(), 2);
            EXPECT_NE(err.detail().find(c.attendu), std::string::npos) << err.what();
        }
    }
}

TEST(TFichierCatalogue, TablesWithoutSomeColumns) {
    test::DossierTemporaire dossier;
    // Other sources: no category column; references 2 and 3.
    dossier.ecrire(
        "ListeSources/AutresSources.txt",
        "h\r\n1#00000501#1#Torche#1#1\r\n2#00000502#2#Bec#2#1\r\n3#00000503#3#Arc#1#2\r\n");
    const auto autres = creeTableSysteme(TableSysteme::AutresSources, dossier.racine());
    EXPECT_FALSE(autres->extraireCategories().has_value());
    EXPECT_EQ(autres->filtrerEnregistrements("", "1").size(), 2u);
    EXPECT_TRUE(autres->filtrerEnregistrements("1", "").empty()); // no category field matches
    EXPECT_EQ(*autres->extraireSousCategories(""), (Liste{"1", "2"}));

    // Welding: no second reference, so no trailing blank.
    dossier.ecrire("ListeSources/SOUDAGE.txt",
                   "h\r\n1#00000301#TIG 100 A#100#12#Inox#4#1#1#2.4\r\n");
    const auto soudage = creeTableSysteme(TableSysteme::Soudage, dossier.racine());
    EXPECT_EQ(soudage->extraireReference(soudage->getEnregistrements()[0]), "TIG 100 A");

    // News: no code column, no decoder.
    dossier.ecrire("Nouveautes/nouveautes.txt", "h\r\n4.0.0#820#821#img\r\n");
    const auto news = creeTableSysteme(TableSysteme::Nouveautes, dossier.racine());
    EXPECT_EQ(news->extraireCodeTovel(news->getEnregistrements()[0]), "");
    EXPECT_EQ(news->getDecodeur(), nullptr);
    EXPECT_THROW(news->extraireEntete(0), ErreurLvx);

    // A record handed in from elsewhere that is too short is refused, never read past.
    EXPECT_THROW(soudage->extraireCodeTovel(Liste{"1"}), ErreurLvx);
    // A missing table is an input error naming the file.
    try {
        creeTableSysteme(TableSysteme::Fours, dossier.racine());
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(e.fichier().find("FOURS.txt"), std::string::npos);
    }
}

TEST(TDecodeurColonne, FirstDeclarationWinsAndConfigurationIsChecked) {
    TDecodeurColonne d({"10", "11"});
    d.ajouterDecodageColonne(1, {"20", "21"});
    d.ajouterDecodageColonne(1, {"30"});
    EXPECT_TRUE(d.colonneEstTraduite(1));
    EXPECT_FALSE(d.colonneEstTraduite(0));
    EXPECT_EQ(d.traduireColonne("2", 1), "21");
    EXPECT_EQ(d.traduireEnteteColonne(1), "11");

    // A decoder naming a column the table does not have is refused at construction.
    test::DossierTemporaire dossier;
    dossier.ecrire("t.txt", "h\r\n");
    auto large = std::make_shared<TDecodeurColonne>(Liste{"1"});
    large->ajouterDecodageColonne(4, {"2"});
    EXPECT_THROW(TFichierCatalogue(dossier.racine() + "t.txt", 2, 0, -1, 1, 0, -1, '#', large),
                 ErreurLvx);
    EXPECT_THROW(TFichierCatalogue(dossier.racine() + "t.txt", 2, 2, -1, 1, 0, -1, '#', nullptr),
                 ErreurLvx);
}

} // namespace
} // namespace lvx
