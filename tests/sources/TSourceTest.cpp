// Placed sources: the room's source file both ways (catalogue, user-catalogue and generic
// sources, orientation and filter), faulty records, the angular subtense of both frameworks,
// frames, and the names of the genres.
#include "sources/TSource.hpp"
#include "sources/TContexteApplication.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/TMessageLvx.hpp"
#include "hazard/TDomaine.hpp"
#include "hazard/TFiltre.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TTypeDeSource.hpp"
#include "support/CatalogueEssai.hpp"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace lvx {
namespace {

// Each test builds its own RacineEssai and installs the test-support factory of generic models for
// as long as it runs. TearDown sets an empty factory again, so no later test reads or writes
// generic sources through models it did not install itself.
class SourcePlacee : public ::testing::Test {
protected:
    void SetUp() override { definirFabriqueModelesGeneriques(test::fabriqueEssai()); }
    void TearDown() override { definirFabriqueModelesGeneriques({}); }
    std::string rep() const { return racine.racine(); }
    test::RacineEssai racine;
};

// Compares two sources field by field. The number and the code are left out, and callers check
// those on their own. The filter's fields are compared only when both sources carry a filter.
void attendreMemeSource(const TSource& a, const TSource& b) {
    EXPECT_EQ(a.getNumGenreSource(), b.getNumGenreSource());
    EXPECT_EQ(a.getReferenceSource(), b.getReferenceSource());
    EXPECT_EQ(a.getNomFichSource(), b.getNomFichSource());
    EXPECT_EQ(a.getNomCourbe(), b.getNomCourbe());
    EXPECT_EQ(a.getRepTypeSource(), b.getRepTypeSource());
    EXPECT_EQ(a.getRepCourbe(), b.getRepCourbe());
    EXPECT_EQ(a.getCentreSourceDansRepereGeneral(), b.getCentreSourceDansRepereGeneral());
    EXPECT_EQ(a.Inclinaison(), b.Inclinaison());
    EXPECT_EQ(a.getRepereGeneralVersSource(), b.getRepereGeneralVersSource());
    EXPECT_EQ(a.getNormaleS().getZ(), b.getNormaleS().getZ());
    // ASSERT here ends the helper when the filter flags differ, so neither side's filter is
    // dereferenced when one of them has none.
    ASSERT_EQ(a.getAUnFiltre(), b.getAUnFiltre());
    if (a.getAUnFiltre()) {
        EXPECT_EQ(a.getFiltreSource()->getCaractFiltre(), b.getFiltreSource()->getCaractFiltre());
        EXPECT_EQ(a.getFiltreSource()->getIntitule(), b.getFiltreSource()->getIntitule());
    }
    EXPECT_EQ(a.getSRayonnement(), b.getSRayonnement());
    // kValeurs lists pointers to the members of the illumination, and each member is compared
    // through .* on both sources.
    for (const auto v : TDomaine::kValeurs)
        EXPECT_EQ(a.getEclairement().*v, b.getEclairement().*v);
}

// Every coordinate and angle here is an exact binary fraction with at most three decimals. Written
// with three decimals, as RecordLayout shows, each reads back to the same double, which the exact
// EXPECT_EQ comparisons after a reload rely on.
std::unique_ptr<TSource> sourceCatalogue(std::uint8_t genre, const std::string& ref) {
    auto s = std::make_unique<TSource>(lvx::contexteInstalle());
    s->initGenreSource(genre);
    s->initReferenceSource(ref, "00000001");
    s->positionne(TPoint3DLvx(1.25, -2.5, 3.125));
    s->initInclinaison(90, -45.5, 180);
    return s;
}

// Five sources go through one save and one reload: a general lamp, a genre-7 source with a titled
// filter, a user-catalogue source with an untitled filter, a generic lamp and reflector, and a
// generic furnace.
TEST_F(SourcePlacee, RoomFileRoundTripKeepsEverything) {
    // A user catalogue beside the data root, with a folder name holding a dot and a blank.
    const std::string cat = rep() + "Mon catalogue.v2/";
    // Writes type 00000003, a 0.2 m by 0.1 m rectangle, into the user catalogue, so that the later
    // initTypeSource finds its files there.
    test::ecrireTypeSource(cat, "00000003", test::donneeRectangle(0.2, 0.1, 2.0));

    ListeBase1<std::unique_ptr<TSource>> sources;
    sources.ajouter(sourceCatalogue(kGenreLampesGenerales, "Tube fluorescent T8 36 W"));
    // ListeBase1 counts from 1, so this second source added is sources[2].
    sources.ajouter(sourceCatalogue(7, "Genre sans comportement propre"));
    sources[2]->ajouteFiltreSource(lvx::repertoireRacine(), test::kFiltreEssai,
                                   "Filtre de soudage, échelon 10");
    auto perso = sourceCatalogue(kGenreCatalogueUtilisateur, "Ma lampe");
    // The user catalogue's folders end in '/', while the default folders end in '\\'. The reload
    // checks further down show that each comes back exactly as it was given.
    perso->initTypeSource(racine.contexte(), cat + "Source32/", cat + "Courbes/", "00000003.QZS",
                          "00000003.CG");
    perso->ajouteFiltreSource(lvx::repertoireRacine(), test::kFiltreEssai, "");
    sources.ajouter(std::move(perso));
    auto generique = sourceCatalogue(kGenreLampeEtReflecteurGeneriques, "");
    // The descriptor "rayon" is given 0.15, and the reloaded reflector reports that same value.
    generique->majSourceGenerique(lvx::contexteInstalle(), "Disque essai", {"rayon"}, {0.15}, 2500,
                                  "LAMPE", {});
    sources.ajouter(std::move(generique));
    auto four = sourceCatalogue(kGenreFourGenerique, "");
    // The last argument, 1200, is read back as the model's descriptor "temperatureDegree".
    four->majFourGenerique(lvx::contexteInstalle(), 0, 0.3, 0, 0, 1200);
    sources.ajouter(std::move(four));

    const std::string chemin = rep() + "Source.DAT";
    sauvegardeFichierSources(chemin, sources);
    const auto relues = chargeFichierSources(racine.contexte(), chemin);
    ASSERT_EQ(relues.nombre(), 5u);
    // The reload numbers the sources 1 to 5 in file order, although none of the originals had
    // initNumSource called. Generic sources skip the helper and are checked field by field in the
    // loop further down.
    for (std::size_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(relues[i]->getNumSource(), static_cast<std::int32_t>(i));
        if (!sources[i]->estUnesourceGenerique())
            attendreMemeSource(*sources[i], *relues[i]);
    }
    // Catalogue genres take the code from the curve's name and the default folders.
    EXPECT_EQ(relues[1]->getCodeTovelSource(), "00000001");
    // With no folders stored in the file, a catalogue genre gets the default curve folder, which
    // ends in a backslash.
    EXPECT_EQ(relues[1]->getRepCourbe(), rep() + "Courbes\\");
    // The user catalogue's folders come back whole.
    EXPECT_EQ(relues[3]->getRepCourbe(), cat + "Courbes/");
    EXPECT_EQ(relues[3]->getCodeTovelSource(), "00000003");
    // The filter acts on the reloaded source.
    EXPECT_LT(relues[2]->getEclairement().FIrPeau, relues[1]->getEclairement().FIrPeau);
    // Generic sources: the models read their blocks back, the reference is the model's title.
    for (const std::size_t i : {4u, 5u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(relues[i]->estUnesourceGenerique());
        EXPECT_EQ(relues[i]->getNomFichSource(), kNomSourceGenerique);
        EXPECT_EQ(relues[i]->getSRayonnement(), sources[i]->getSRayonnement());
        EXPECT_EQ(relues[i]->Inclinaison(), sources[i]->Inclinaison());
    }
    EXPECT_EQ(relues[4]->getReflecteurGenerique()->valeurDescripteur("rayon"), 0.15);
    EXPECT_EQ(relues[5]->getReflecteurGenerique()->valeurDescripteur("temperatureDegree"), 1200);
    EXPECT_EQ(relues[4]->getReferenceSource(),
              TMessageLvx::recupererMessage(371, TypeMessage::Intitule));
    EXPECT_EQ(relues[5]->getReferenceSource(),
              TMessageLvx::recupererMessage(661, TypeMessage::Intitule));
    // Written again, the file is the same to the byte.
    const std::string chemin2 = rep() + "Source2.DAT";
    // Saving the reloaded list gives the same bytes as the first save, so nothing that is written
    // is lost or changed by a reload.
    sauvegardeFichierSources(chemin2, relues);
    EXPECT_EQ(test::lireOctets(chemin), test::lireOctets(chemin2));
}

// Traces one record: the count, the genre, the reference, the curve name, and then the type file
// name. That is the reverse of the order in which initTypeSource takes them. Then come the centre
// in fixed-width columns with three decimals, the three angles each followed by a tab, the filter
// flag, the filter line and its title, with every line ending in CRLF.
TEST_F(SourcePlacee, RecordLayout) {
    ListeBase1<std::unique_ptr<TSource>> sources;
    sources.ajouter(sourceCatalogue(kGenreFours, "Four"));
    sources[1]->ajouteFiltreSource(lvx::repertoireRacine(), test::kFiltreEssai, "Titre");
    const std::string chemin = rep() + "Source.DAT";
    sauvegardeFichierSources(chemin, sources);
    EXPECT_EQ(test::lireOctets(chemin), "1\r\n4\r\nFour\r\n00000001.CG\r\n00000001.QZS\r\n"
                                        "  1.250      -2.500       3.125               \r\n"
                                        " 90.000\t-45.500\t180.000\t\r\n"
                                        "1\r\n10\r\nTitre\r\n");
}

TEST_F(SourcePlacee, FaultyRecordsNameTheFileAndLine) {
    const std::string tete = "1\r\n2\r\nLampe\r\n00000001.CG\r\n00000001.QZS\r\n";
    const std::string centre = "  1.000      2.000      3.000\r\n";
    const std::string angles = "0\t0\t0\t\r\n";
    struct Cas {
        const char* nom;
        std::string texte;
        std::int64_t ligne;
        const char* detail;
    };
    const std::vector<Cas> cas = {
        {"unknown genre", "1\r\n13\r\n", 2, "expected the source genre between 1 and 12, found 13"},
        {"genre not a number", "1\r\nquatre\r\n", 2, "quatre"},
        {"count not a number", "un\r\n", 1, "un"},
        {"truncated after the reference", "1\r\n2\r\nLampe\r\n", 4, "end of the file"},
        {"truncated before the angles", tete + centre, 7, "end of the file"},
        {"centre not a number", tete + "  1.000      deux      3.000\r\n" + angles + "0\r\n", 6,
         "deux"},
        {"filter flag not a number", tete + centre + angles + "oui\r\n", 8, "oui"},
        {"missing source type",
         "1\r\n2\r\nLampe\r\n00000001.CG\r\n00000099.QZS\r\n" + centre + angles + "0\r\n", 5,
         "00000099.res"},
        {"missing curve",
         "1\r\n2\r\nLampe\r\n00000099.CG\r\n00000001.QZS\r\n" + centre + angles + "0\r\n", 5,
         "00000099.CG"},
        {"missing filter", tete + centre + angles + "1\r\nABSENT\r\nTitre\r\n", 9, "ABSENT"},
        {"unknown reflector", "1\r\n11\r\nInconnu\r\n", 3, "Inconnu"},
        {"descriptor count", "1\r\n11\r\nDisque essai\r\n2\r\n", 4,
         "Mauvais nombre de descripteurs : 2 au lieu de 1"},
        {"no models available", "1\r\n12\r\nFurnace\r\n", 3, "generic models unavailable"},
        {"descriptor value", "1\r\n12\r\nFurnace\r\n5\r\nformeOuverture\r\nzero\r\n", 6, "zero"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The factory is installed again for every case, because the "no models available" case
        // clears it and the case after it needs the models back.
        definirFabriqueModelesGeneriques(std::string(c.nom) == "no models available"
                                             ? FabriqueModelesGeneriques{}
                                             : test::fabriqueEssai());
        racine.dossier().ecrire("Source.DAT", c.texte);
        try {
            chargeFichierSources(racine.contexte(), rep() + "Source.DAT");
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_NE(e.fichier().find("Source.DAT"), std::string::npos) << e.what();
            EXPECT_EQ(e.ligne(), c.ligne) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.detail), std::string::npos) << e.what();
        }
    }
}

// A default source has type 00000001.QZS, the default folders under the root, no filter, and a
// type that is not a point source.
TEST_F(SourcePlacee, DefaultSourceAndCopy) {
    TSource s(lvx::contexteInstalle());
    EXPECT_EQ(s.getNomFichSource(), "00000001.QZS");
    EXPECT_EQ(s.getRepTypeSource(), rep() + "Source32\\");
    EXPECT_EQ(s.getRepCourbe(), rep() + "Courbes\\");
    EXPECT_FALSE(s.estPonctuelle());
    EXPECT_FALSE(s.getAUnFiltre());
    s.initGenreSource(kGenreSoudage);
    s.initNumSource(4);
    s.initReferenceSource("Arc", "00000001");
    s.positionne(TPoint3DLvx(1, 2, 3));
    s.initInclinaison(10, 20, 30);
    s.ajouteFiltreSource(lvx::repertoireRacine(), test::kFiltreEssai, "Titre");
    const TSource copie(s);
    attendreMemeSource(s, copie);
    EXPECT_EQ(copie.getNumSource(), 4);
    EXPECT_EQ(copie.getCodeTovelSource(), "00000001");
    // The copy owns its own type and filter.
    EXPECT_NE(&copie.getTypeSource(), &s.getTypeSource());
    s.supprimeFiltreSource();
    EXPECT_TRUE(copie.getAUnFiltre());
    EXPECT_GT(s.getEclairement().FIrPeau, copie.getEclairement().FIrPeau);
    // Reloading the type keeps the filter fitted on the source.
    TSource t(copie);
    // Loading the type again on t keeps the filter fitted, so its value still equals the filtered
    // copy's value.
    t.initTypeSource(racine.contexte(), rep() + "Source32/", rep() + "Courbes/", "00000001.QZS",
                     "00000001.CG");
    EXPECT_EQ(t.getEclairement().FIrPeau, copie.getEclairement().FIrPeau);
    // A copy keeps the framework of its original.
    t.initRefVLE(TypeRefVLE::ICNIRP2013);
    const TSource copieIcnirp(t);
    EXPECT_EQ(copieIcnirp.getRefVLE(), TypeRefVLE::ICNIRP2013);
}

// A copy is made in memory: with every file of the installation gone, copying still works and
// gives the same source, down to the configuration factors of its surfaces for an observer.
TEST_F(SourcePlacee, CopyReadsNoFile) {
    TSource s(lvx::contexteInstalle());
    s.ajouteFiltreSource(lvx::repertoireRacine(), test::kFiltreEssai, "Titre");
    s.initRefVLE(TypeRefVLE::ICNIRP2013);
    // Removing the whole root before the copy shows that copying rebuilds nothing from disk.
    std::filesystem::remove_all(rep());
    const TSource copie(s);
    attendreMemeSource(s, copie);
    EXPECT_EQ(copie.getRefVLE(), TypeRefVLE::ICNIRP2013);
    EXPECT_EQ(copie.getEclairement().FIrPeau, s.getEclairement().FIrPeau);
    // Both sources are looked at from a point 0.02 m off the axis and 1 m away, along (0,0,-1),
    // with an admission angle set up with 100.
    const auto facteurs = [](const TSource& source) {
        TAngleAdmission angle;
        angle.init(100);
        return source.FacteurConfigEtSurfDansAngAdmissionSurReference(
            true, true, TVecteur(0, 0, -1),
            source.observateurDansRepereSource(TPoint3DLvx(0.02, 0, 1)), angle);
    };
    const TSource& a = s;
    // b is a copy of a copy, so two copies in a row also keep the factors.
    const TSource b(copie);
    EXPECT_EQ(facteurs(a), facteurs(b));
    // The factor is required to be above zero so that the equality above compares actual values
    // and not two zeros.
    EXPECT_GT(facteurs(a).facteurConfig.Uvr, 0);
}

TEST_F(SourcePlacee, CopyOfAGenericSourceSharesItsModels) {
    TSource s(lvx::contexteInstalle());
    s.initGenreSource(kGenreLampeEtReflecteurGeneriques);
    s.majSourceGenerique(lvx::contexteInstalle(), "Disque essai", {"rayon"}, {0.1}, 1000, "LAMPE",
                         TypeVitrageProtection::Polycarbonate);
    EXPECT_EQ(s.getNomFichSource(), kNomSourceGenerique);
    // The radius of 0.1 given as "rayon" gives a source of 0.2 m diameter.
    EXPECT_NEAR(s.getTypeSource().diametreDeLaSourceSiCirculaire(), 0.2, 1e-12);
    const TSource copie(s);
    // The reflector and the primary emitter are compared by pointer: the copy shares the same
    // models, while its type is its own object.
    EXPECT_EQ(copie.getReflecteurGenerique(), s.getReflecteurGenerique());
    EXPECT_EQ(copie.getEmetteurPrimaire(), s.getEmetteurPrimaire());
    EXPECT_NE(&copie.getTypeSource(), &s.getTypeSource());
    EXPECT_EQ(copie.getSRayonnement(), s.getSRayonnement());
    // Back to a catalogue type: the models are dropped.
    s.initTypeSource(racine.contexte(), rep() + "Source32/", rep() + "Courbes/", "00000001.QZS",
                     "00000001.CG");
    EXPECT_EQ(s.getReflecteurGenerique(), nullptr);
    EXPECT_EQ(s.getNomFichSource(), "00000001.QZS");
}

// A source of bounding rectangle 0.2 m x 0.1 m whose normal (+z, no rotation) points at the
// observer on its axis.
TEST_F(SourcePlacee, AngularSubtenseOfBothFrameworks) {
    test::ecrireTypeSource(rep(), "00000004", test::donneeRectangle(0.2, 0.1, 2.0));
    TSource s(lvx::contexteInstalle());
    s.initTypeSource(racine.contexte(), rep() + "Source32/", rep() + "Courbes/", "00000004.QZS",
                     "00000004.CG");
    s.initInclinaison(0, 0, 0);
    const TPoint3DLvx a10(0, 0, 10);
    const TPoint3DLvx a200(0, 0, 200);
    // Alpha takes the mean of the two sides over the distance: (0.2 + 0.1) / 2 / 10 = 0.015. At
    // 200 m it is 0.15 / 200 = 0.00075.
    EXPECT_NEAR(s.Alpha(a10), 0.015, 1e-12);
    EXPECT_NEAR(s.AlphaICNIRP2013(a10, 1.0), 0.015, 1e-12);
    EXPECT_NEAR(s.Alpha(a200), 0.00075, 1e-12);
    // ICNIRP 2013 keeps the result at or above 1.5 mrad, so 0.00075 becomes 0.0015. At 10 m the
    // value of 0.015 lies within the limits and is left as it is.
    EXPECT_NEAR(s.AlphaICNIRP2013(a200, 1.0), 0.0015, 1e-12);
    // alpha_max: 0.005 below 0.625 ms, 0.2 sqrt(t) up to 0.25 s, 0.1 beyond.
    const TPoint3DLvx proche(0, 0, 0.5);
    EXPECT_NEAR(s.AlphaICNIRP2013(proche, 0.0001), 0.005, 1e-12);
    // At 0.5 m the plain value is 0.15 / 0.5 = 0.3. For 0.01 s the upper limit is 0.2 * sqrt(0.01)
    // = 0.02.
    EXPECT_NEAR(s.AlphaICNIRP2013(proche, 0.01), 0.02, 1e-12);
    EXPECT_NEAR(s.AlphaICNIRP2013(proche, 100), 0.1, 1e-12);
    EXPECT_NEAR(s.Alpha(proche), 0.3, 1e-12);
    // Seen edge-on.
    EXPECT_NEAR(s.Alpha(TPoint3DLvx(10, 0, 0)), 0.0, 1e-15);
    // From the source centre itself the source fills the field: no 0/0.
    EXPECT_EQ(s.Alpha(TPoint3DLvx(0, 0, 0)), std::numeric_limits<double>::infinity());
    // At the centre, the ICNIRP value becomes the upper limit for the given time instead of
    // infinity.
    EXPECT_EQ(s.AlphaICNIRP2013(TPoint3DLvx(0, 0, 0), 100), 0.1);
    // A full disc uses its diameter: 0.2 m at 10 m.
    TSource d(lvx::contexteInstalle());
    d.initInclinaison(0, 0, 0);
    EXPECT_NEAR(d.Alpha(a10), 0.02, 1e-12);
    EXPECT_NEAR(d.AlphaICNIRP2013(a10, 1.0), 0.02, 1e-12);
}

TEST_F(SourcePlacee, ObserverInTheSourceFrameStandsOnItsAxis) {
    TSource s(lvx::contexteInstalle());
    s.positionne(TPoint3DLvx(2, 3, 4));
    s.initInclinaison(0, 0, 90);
    const TPoint3DLvx centreType = s.getTypeSource().getCentreDansrepereSource();
    const TPoint3DLvx p(0.5, 0.25, 0);
    // The observer is moved onto the source's axis: origineVisee keeps only the distance along z.
    // centreSource takes the opposite of the lateral offset and has z set to zero.
    const TObservateurDansSource o = s.observateurDansRepereSource(p);
    // The point and the source's point in the source's axes.
    TPoint3DLvx pl, cl;
    // Both points are expressed in the source's axes with the origin at zero, so the expected
    // offsets come from the same rotation as the one the source uses.
    p.dansRepereSource(s.getRepereGeneralVersSource(), TPoint3DLvx(), pl);
    TPoint3DLvx(2, 3, 4).dansRepereSource(s.getRepereGeneralVersSource(), TPoint3DLvx(), cl);
    EXPECT_EQ(o.origineVisee.getX(), 0);
    EXPECT_EQ(o.origineVisee.getY(), 0);
    EXPECT_NEAR(o.origineVisee.getZ(), pl.getZ() - cl.getZ(), 1e-12);
    EXPECT_NEAR(o.centreSource.getX(), cl.getX() - pl.getX(), 1e-12);
    EXPECT_NEAR(o.centreSource.getY(), cl.getY() - pl.getY(), 1e-12);
    EXPECT_EQ(o.centreSource.getZ(), 0);
    // Nothing of the source moved.
    EXPECT_EQ(s.getTypeSource().getCentreDansrepereSource(), centreType);
    // The normal is the third row of the rotation.
    EXPECT_NEAR(s.getNormaleS().getZ(), 1.0, 1e-12);
}

TEST_F(SourcePlacee, GenreNamesInEveryLanguage) {
    for (const char* code : {"fr", "en", "sp", "de"}) {
        SCOPED_TRACE(code);
        // Each language of the installed context must name every genre from 1 to kNbGenresSource,
        // and must refuse 13.
        racine.langue(code);
        for (int g = 1; g <= kNbGenresSource; ++g)
            EXPECT_FALSE(lvx::contexteInstalle().nomGenreSource(g).empty()) << g;
        EXPECT_THROW(lvx::contexteInstalle().nomGenreSource(13), ErreurLvx);
    }
    racine.langue("fr");
    EXPECT_EQ(lvx::contexteInstalle().nomGenreSource(kGenreFours), "Fours");
    racine.langue("en");
    TSource s(lvx::contexteInstalle());
    s.initGenreSource(kGenreFourGenerique);
    // The name comes from the installed context's current language, which was switched to English
    // just above.
    EXPECT_EQ(s.getGenreSource(lvx::contexteInstalle()), "Generic furnace");
}

TEST(IntitSource, TwelveLinesInEachLanguage) {
    for (const char* code : {"FR", "EN", "SP", "DE"}) {
        SCOPED_TRACE(code);
        // Each of the four message files is read as UTF-8 to its end. Every line must hold a bare
        // name, neither empty nor starting with a digit, and there must be twelve lines, one for
        // each genre from 1 to 12 that the room file accepts.
        LecteurTexte f(test::racineSources() + "data/Messages/IntitSource" + code + ".txt",
                       Encodage::Utf8);
        int n = 0;
        while (!f.finFichier()) {
            const std::string l = f.lireLigne();
            EXPECT_FALSE(l.empty());
            EXPECT_FALSE(l[0] >= '0' && l[0] <= '9') << "no number prefix: " << l;
            ++n;
        }
        EXPECT_EQ(n, 12);
    }
}

} // namespace
} // namespace lvx
