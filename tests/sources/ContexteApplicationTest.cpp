// The application context: the installation read once, then used without any file.
#include "sources/TContexteApplication.hpp"

#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "hazard/TDomaine.hpp"
#include "hazard/TFiltre.hpp"
#include "sources/TGrilleDeDefilement.hpp"
#include "sources/TSource.hpp"
#include "sources/TTypeDeSource.hpp"
#include "support/CatalogueEssai.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace lvx {
namespace {

TEST(ContexteApplication, ReadsTheInstallationOnce) {
    const std::string racine = test::racineInstallee();
    const TContexteApplication contexte(racine);
    EXPECT_EQ(contexte.racine(), racine);
    EXPECT_EQ(contexte.langue(), langueDeLaRacine(racine));
    EXPECT_EQ(contexte.tablesPonderation().nbLignes, 841);
    EXPECT_EQ(contexte.catalogue(TableSysteme::Fours).getNomDeFichier(),
              creeTableSysteme(TableSysteme::Fours, racine, contexte.langue())->getNomDeFichier());
    EXPECT_EQ(contexte.textes().racine(), racine);
    EXPECT_EQ(contexte.textes().message(1, TypeMessage::Intitule),
              TMessageLvx(racine, TypeMessage::Intitule, contexte.langue()).message(1));
    EXPECT_EQ(contexte.tableGrillesEtTubes()->nC, 25);
    EXPECT_FALSE(contexte.nomGenreSource(4).empty());
    EXPECT_THROW(contexte.nomGenreSource(13), ErreurLvx);
    // Another language: its own genre names.
    const TContexteApplication anglais(racine, 1);
    EXPECT_EQ(anglais.langue(), 1);
    EXPECT_NE(anglais.nomGenreSource(4), TContexteApplication(racine, 0).nomGenreSource(4));
}

TEST(ContexteApplication, AMissingFileIsNamed) {
    test::RacineEssai essai;
    std::filesystem::remove(std::filesystem::path(essai.racine()) / "EXE" / "TableSBRRV.DAT");
    try {
        TContexteApplication contexte(essai.racine());
        FAIL() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("TableSBRRV"), std::string::npos) << e.what();
    }
}

// The filter catalogue a selection tries, by language and family. The installation ships French
// and English catalogues only: French reads the French one, English, Spanish and German the
// English one, whichever program asks. Each file here holds one filter coded after it.
TEST(ContexteApplication, TheFilterCatalogueFollowsTheLanguage) {
    test::RacineEssai essai;
    const std::filesystem::path filtres = std::filesystem::path(essai.racine()) / "Filtres";
    std::filesystem::create_directories(filtres);
    Rfiltre modele = lireFichierFiltres(test::racineInstallee() + "Filtres/11.QZF").front();
    for (const char* code : {"COLFR", "COLEN", "INDFR", "INDEN"}) {
        modele.Nomfich = modele.nomFiltre = code;
        const std::string c = code;
        const std::string famille = c.substr(0, 3) == "COL" ? "Col" : "Ind";
        ecrireFichierFiltres(
            (filtres / ("TFILTRE_" + famille + (c.substr(3) == "EN" ? "_eng" : "") + ".QZF"))
                .string(),
            {modele});
    }
    struct Cas {
        IndiceLangue langue;
        const char* code;
        const char* collective;
        const char* individuelle;
    };
    for (const Cas& c : {Cas{0, "fr", "COLFR", "INDFR"}, Cas{1, "en", "COLEN", "INDEN"},
                         Cas{2, "sp", "COLEN", "INDEN"}, Cas{3, "de", "COLEN", "INDEN"}}) {
        SCOPED_TRACE(c.code);
        const TContexteApplication contexte(essai.racine(), c.langue);
        const auto col = contexte.cataloguesFiltres(FamilleFiltres::Collective);
        const auto ind = contexte.cataloguesFiltres(FamilleFiltres::Individuelle);
        ASSERT_EQ(col->filtres.size(), 1u);
        ASSERT_EQ(ind->filtres.size(), 1u);
        EXPECT_EQ(col->filtres[0]->getNomFichFiltre(), c.collective);
        EXPECT_EQ(ind->filtres[0]->getNomFichFiltre(), c.individuelle);
        // Read once: every later selection shares the same filters.
        EXPECT_EQ(contexte.cataloguesFiltres(FamilleFiltres::Individuelle), ind);
    }
}

// The radiance shares of the acceptance cones: exact unless the parameter file asks for the
// rays.
TEST(ContexteApplication, TheParameterFileChoosesHowConeSharesAreFound) {
    test::RacineEssai essai;
    const auto ini = std::filesystem::path(essai.racine()) / "EXE" / "Lumivex.ini";
    for (const auto& [ligne, attendue] : std::vector<std::pair<std::string, MethodePartCone>>{
             {"", MethodePartCone::Exacte},
             {"PART_CONE=EXACTE\r\n", MethodePartCone::Exacte},
             {"PART_CONE=RAYONS\r\n", MethodePartCone::Rayons},
             {"PART_CONE=rayons\r\n", MethodePartCone::Exacte}}) {
        SCOPED_TRACE(ligne);
        std::ofstream(ini, std::ios::binary) << "LANGUE=fr\r\n" << ligne;
        const TContexteApplication contexte(essai.racine());
        EXPECT_EQ(contexte.methodePartCone(), attendue);
        // A source type loaded with the context carries its method; an acceptance object
        // follows it unless told otherwise.
        const TTypeDeSource type(contexte, essai.racine() + "Source32/",
                                 essai.racine() + "Courbes/", "00000001.QZS", "00000001.CG");
        EXPECT_EQ(type.getFacteurConfig().methodePartCone(), attendue);
        TCacheRayons cache;
        EXPECT_EQ(cache.methode(type.getFacteurConfig().methodePartCone()), attendue);
        cache.choisitMethode(MethodePartCone::Exacte);
        EXPECT_EQ(cache.methode(attendue), MethodePartCone::Exacte);
    }
}

// Installed, a context is what the accessors of the installation read, without any file: its
// texts, language, tables and genre names; an installation ends by putting back the context it
// replaced.
TEST(ContexteApplication, InstalledItAnswersTheAccessorsWithoutFiles) {
    test::RacineEssai essai; // installs a context over its root
    const TContexteApplication* avant = TContexteApplication::installe();
    ASSERT_NE(avant, nullptr);
    {
        const TContexteApplication anglais(essai.racine(), 1);
        const TContexteApplication::Installation installation(anglais);
        for (const char* dossier : {"Messages", "ListeSources", "LuminairesGeneriques"})
            std::filesystem::remove_all(std::filesystem::path(essai.racine()) / dossier);
        EXPECT_EQ(&contexteInstalle(), &anglais);
        EXPECT_EQ(langueCourante(), 1);
        EXPECT_EQ(TMessageLvx::recupererMessage(100, TypeMessage::Intitule),
                  anglais.textes().message(100, TypeMessage::Intitule));
        EXPECT_EQ(&contexteInstalle().catalogue(TableSysteme::Soudage),
                  &anglais.catalogue(TableSysteme::Soudage));
        EXPECT_EQ(contexteInstalle().nomGenreSource(4), anglais.nomGenreSource(4));
        EXPECT_GT(TGrilleDeDefilement(contexteInstalle().tableGrillesEtTubes())
                      .valeurRendementParSteradian(0, 0),
                  0.0);
    }
    EXPECT_EQ(TContexteApplication::installe(), avant);
    EXPECT_EQ(TTextesApplication::installes(), &avant->textes());
}

// A type loaded with a context weights its spectrum with the context's table, read when the
// context was built: the same values once the table file is gone.
TEST(ContexteApplication, SourceTypeTakesTheContextTable) {
    test::RacineEssai essai;
    const std::string r = essai.racine();
    const TTypeDeSource lu(essai.contexte(), r + "Source32/", r + "Courbes/", "00000001.QZS",
                           "00000001.CG");
    TSource s(essai.contexte());
    const TContexteApplication contexte(test::racineInstallee());
    std::filesystem::remove(std::filesystem::path(r) / "EXE" / "TableSBRRV.DAT");
    const TTypeDeSource avecContexte(contexte, r + "Source32/", r + "Courbes/", "00000001.QZS",
                                     "00000001.CG");
    EXPECT_EQ(avecContexte.eclairement().FIrPeau, lu.eclairement().FIrPeau);
    EXPECT_EQ(avecContexte.luminance().FVis_L, lu.luminance().FVis_L);
    s.initTypeSource(contexte, r + "Source32/", r + "Courbes/", "00000001.QZS", "00000001.CG");
    EXPECT_EQ(s.getEclairement().FUva, lu.eclairement().FUva);
    // The default source of a context (the root's, read before its table file went): its type
    // 00000001, weighted with its table.
    const TSource d(essai.contexte());
    EXPECT_EQ(d.getRepTypeSource(), r + "Source32\\");
    EXPECT_EQ(d.getEclairement().FUva, lu.eclairement().FUva);
}

} // namespace
} // namespace lvx
