// The source under edit: its record and the record's files, the part marks shown on shared
// buttons, and the loading, saving, copying and deleting of its files.
#include "editor/TSaisieTypeSource.hpp"

#include "EditeurEssai.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "sources/TCatalogueSimplifie.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace lvx {
namespace {

namespace fs = std::filesystem;

TEST(TSpectreEtGeom, NewRecordAndResetGrid) {
    TSpectreEtGeom s;
    EXPECT_EQ(s.DonneeRef().S_Rayonnement.Nval, 841);
    // Nothing but the count is set: the binary form is zero beyond its first two bytes.
    const auto octets = test::octetsDonnee(s.DonneeRef());
    EXPECT_EQ(octets[0] | (octets[1] << 8), 841);
    EXPECT_TRUE(std::all_of(octets.begin() + 2, octets.end(), [](auto b) { return b == 0; }));

    s.init(test::donneeEditee());
    s.RAZ();
    const RcRayonnement& r = s.DonneeRef().S_Rayonnement;
    EXPECT_EQ(r.S_Spect_Ecl.Lambda[1], 180);
    EXPECT_EQ(r.S_Spect_Ecl.Lambda[621], 800);
    EXPECT_EQ(r.S_Spect_Lum.Lambda[622], 810);
    EXPECT_EQ(r.S_Spect_Lum.Lambda[841], 3000);
    EXPECT_EQ(r.S_Spect_Ecl.Valeur[300], 0.0);
    EXPECT_FALSE(r.SpectreUv || r.SpectreVis || r.SpectreIr);
    EXPECT_EQ(r.S_Domaine, RcDomaine{});
    EXPECT_TRUE(s.DonneeRef().S_Forme.S_etendue);
    EXPECT_EQ(s.DonneeRef().S_Forme.Nrect, 0);
    EXPECT_EQ(s.DonneeRef().S_Forme.TbRectangle[1].signe, 0);
    EXPECT_EQ(s.DonneeRef().Obs.dist, 0.0);
}

TEST(TSpectreEtGeom, SavesBothFilesAndReadsThemBack) {
    test::DossierTemporaire d;
    const std::string rep = d.racine() + "Source32\\";
    fs::create_directories(d.chemin() / "Source32");
    TSpectreEtGeom s;
    s.init(test::donneeEditee());
    s.sauvegarde(rep, "00000002");
    EXPECT_EQ(fs::file_size(d.chemin() / "Source32/00000002.QZS"), 21160u);
    TSpectreEtGeom lu;
    lu.init(rep, "00000002.QZS");
    EXPECT_EQ(test::octetsDonnee(lu.DonneeRef()), test::octetsDonnee(test::donneeEditee()));
    EXPECT_EQ(test::octetsDonnee(chargeFichierRes(rep + "00000002.res")),
              test::octetsDonnee(test::donneeEditee()));
    // A missing folder is an error, not a silent loss.
    EXPECT_THROW(s.sauvegarde(d.racine() + "Absent\\", "00000002"), ErreurFichier);

    TSpectreEtGeom::Supprime(rep, "00000002");
    TSpectreEtGeom::Supprime(rep, "00000002"); // nothing left: no error
    EXPECT_TRUE(fs::is_empty(d.chemin() / "Source32"));
}

TEST(TSpectreEtGeom, FaultyBinaryFileNamesFileAndOffset) {
    test::DossierTemporaire d;
    auto octets = test::octetsDonnee(test::donneeEditee());
    d.ecrire("Court.QZS", std::string(octets.begin(), octets.begin() + 21000));
    octets[0] = 0x84; // Nval = 900: beyond the arrays
    octets[1] = 0x03;
    d.ecrire("Trop.QZS", std::string(octets.begin(), octets.end()));
    TSpectreEtGeom s;
    for (const char* nom : {"Court.QZS", "Trop.QZS", "Absent.QZS"}) {
        SCOPED_TRACE(nom);
        try {
            s.init(d.racine(), nom);
            ADD_FAILURE() << "no error";
        } catch (const ErreurLvx& e) {
            EXPECT_NE(std::string(e.what()).find(nom), std::string::npos) << e.what();
        }
        // The object keeps its record.
        EXPECT_EQ(s.DonneeRef().S_Rayonnement.Nval, 841);
    }
    try {
        s.init(d.racine(), "Court.QZS");
    } catch (const ErreurLvx& e) {
        EXPECT_NE(std::string(e.what()).find("offset"), std::string::npos) << e.what();
    }
}

TEST(TEtatSaisie, MarksShownOnButtonsSharedByTwoSources) {
    test::BoutonsEssai boutons;
    TSaisieTypeSource a("/racine/", &boutons);
    TSaisieTypeSource b("/racine/", &boutons);
    EXPECT_FALSE(boutons.etat[PartieSource::Spectre]);
    EXPECT_EQ(boutons.image[PartieSource::Courbe], "/racine/icones\\CGIco_NotOK32.bmp");
    b.InitSpectreOK(true);
    // The button shows the last mark set on either source.
    EXPECT_TRUE(boutons.etat[PartieSource::Spectre]);
    EXPECT_EQ(boutons.image[PartieSource::Spectre], "/racine/icones\\Caract_Spect_OK32.bmp");
    EXPECT_FALSE(a.etatSaisie().SpectreOk());
    a.InitToutAOK();
    EXPECT_TRUE(a.TouteLesDonneesOK());
    EXPECT_EQ(boutons.image[PartieSource::Geometrie],
              "/racine/icones\\Caract_Geometrique_OK32.bmp");
    EXPECT_FALSE(b.TouteLesDonneesOK());
}

class SourceEditee : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* s : {"Source32", "Courbes", "CaractGen", "JPG"})
            fs::create_directories(fs::path(racine.racine()) / "Cat" / s);
    }
    test::RacineEditeur racine;
    std::string rep = racine.racine() + "Cat\\";
    TAffichageSource affichage;
};

TEST_F(SourceEditee, PartsSavedLoadedCopiedAndDeleted) {
    TSaisieTypeSource s(racine.racine(), nullptr);
    s.initVide("00000002", "Lampe A");
    TSpectreEtGeom sg;
    sg.init(test::donneeEditee());
    s.Sauvegarde(rep, sg);
    s.Sauvegarde(rep, test::courbeEditee());
    affichage.caractGene = {"Arc de soudage", "Modelled sample — not a measurement"};
    racine.dossier().ecrire("photo.jpg", "\xff\xd8\xff\xe0 image");
    affichage.cheminImage = racine.racine() + "photo.jpg";
    s.Sauvegarde(rep, affichage);
    const fs::path cat = fs::path(racine.racine()) / "Cat";
    for (const char* f : {"Source32/00000002.QZS", "Source32/00000002.res", "Courbes/00000002.CG",
                          "CaractGen/00000002.QZG", "JPG/00000002.JPG"})
        EXPECT_TRUE(fs::exists(cat / f)) << f;
    EXPECT_EQ(test::lireOctets(cat / "JPG/00000002.JPG"), "\xff\xd8\xff\xe0 image");
    EXPECT_EQ(s.Courbe().getNomCourbe(), "00000002.CG");

    // Loading: the files, and the marks untouched.
    TSaisieTypeSource t(racine.racine(), nullptr);
    TAffichageSource vue;
    t.ChargeFichier(rep, "00000002.QZS", "Lampe A", vue);
    EXPECT_EQ(t.NomSource, "00000002");
    EXPECT_FALSE(t.etatSaisie().SpectreOk());
    EXPECT_EQ(test::octetsDonnee(t.SpectreEtGeom().DonneeRef()),
              test::octetsDonnee(test::donneeEditee()));
    EXPECT_EQ(t.Courbe().getTabMesure(), test::courbeEditee().getTabMesure());
    EXPECT_EQ(vue.caractGene, affichage.caractGene);
    EXPECT_EQ(vue.cheminImage, cheminImageCatalogue(rep, "00000002"));

    // Copy under a new name: same content, the original's name unchanged.
    t.CopieSource(rep, "00000005", vue);
    EXPECT_EQ(t.NomSource, "00000002");
    for (const char* f : {"Source32/0000000N.QZS", "Courbes/0000000N.CG", "CaractGen/0000000N.QZG",
                          "JPG/0000000N.JPG", "Source32/0000000N.res"}) {
        std::string a = f, b = f;
        a.replace(a.find('N'), 1, "2");
        b.replace(b.find('N'), 1, "5");
        EXPECT_EQ(test::lireOctets(cat / a), test::lireOctets(cat / b)) << f;
    }

    // Deleting the files of a source with no picture deletes the others only.
    fs::remove(cat / "JPG/00000005.JPG");
    const auto avant = test::instantane(cat);
    TSaisieTypeSource c(racine.racine(), nullptr);
    c.initVide("00000005", "");
    c.SupprimeFichiers(rep);
    auto apres = test::instantane(cat);
    EXPECT_EQ(apres.size() + 4, avant.size());
    for (const auto& [chemin, octets] : apres)
        EXPECT_EQ(avant.at(chemin), octets) << chemin;
    EXPECT_EQ(apres.count("Courbes/00000005.CG"), 0u);
}

TEST_F(SourceEditee, LoadingResetsTheOwnedCurveInPlace) {
    TSaisieTypeSource s(racine.racine(), nullptr);
    s.initVide("00000001", "A");
    s.Sauvegarde(rep, test::courbeEditee());
    TSpectreEtGeom sg;
    sg.init(test::donneeEditee());
    s.Sauvegarde(rep, sg);
    // A window keeps a reference to the curve while the source changes under it.
    const TCourbe& courbe = s.Courbe();
    EXPECT_EQ(courbe.getFluxRef(), 250);
    affichage.cheminImage = "/ailleurs/image.jpg";
    s.ChargeFichier(rep, "00000002", "B", affichage); // a source with no file at all
    EXPECT_EQ(&courbe, &s.Courbe());
    EXPECT_EQ(courbe.getFluxRef(), 1); // the empty curve, not source 1's
    EXPECT_EQ(courbe.getTabMesure()[0][0], 0);
    EXPECT_EQ(s.SpectreEtGeom().DonneeRef().S_Forme.Nrect, 0);
    // The French template fills the description, whatever the language; the picture stays.
    racine.langue("en");
    EXPECT_EQ(affichage.caractGene.front(), "Fabricant :");
    EXPECT_EQ(affichage.caractGene.size(), 6u);
    EXPECT_EQ(affichage.cheminImage, "/ailleurs/image.jpg");
    // A faulty curve file is an error naming the file and line.
    racine.dossier().ecrire("Cat/Courbes/00000003.CG", "garbage\r\n");
    try {
        s.ChargeFichier(rep, "00000003", "C", affichage);
        ADD_FAILURE();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(e.fichier().find("00000003.CG"), std::string::npos);
        EXPECT_GT(e.ligne(), 0);
    }
}

} // namespace
} // namespace lvx
