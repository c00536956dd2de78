// The user catalogue of the editor: a catalogue built source by source and read back by the
// assessment side, the state file of an unfinished source, names, copies and deletions that
// touch only their own files, the working directory left alone, and faulty catalogue files.
#include "editor/TCatalogue.hpp"
#include "sources/TContexteApplication.hpp"

#include "EditeurEssai.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TTypeDeSource.hpp"
#include "support/ContexteEssai.hpp"
#include "support/DisqueDefaillant.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace lvx {
namespace {

namespace fs = std::filesystem;

// Test double for the editor's questions: it records every message number passed to informe and
// confirme, in call order, and answers each confirmation with reponse. A test can then steer a
// deletion and also check which message was shown.
struct QuestionsEssai : IQuestionsEditeur {
    bool reponse = true;
    std::vector<int> informations;
    std::vector<int> questions;
    void informe(int n) override { informations.push_back(n); }
    // The question is recorded before the answer is given, so the list holds it even when the
    // answer refuses.
    bool confirme(int n) override {
        questions.push_back(n);
        return reponse;
    }
};

// Each test gets a fresh editor root. SetUp records the current directory and TearDown fails the
// test if it changed, which guards the test at 577 that moves into another directory on purpose.
class CatalogueEditeur : public ::testing::Test {
protected:
    void SetUp() override { repertoireInitial = fs::current_path(); }
    void TearDown() override { EXPECT_EQ(fs::current_path(), repertoireInitial); }

    // Enters the three parts of the current source as the editor window does: mark, save,
    // and add to the list once complete.
    void saisitParties(TCatalogue& c, bool spectre, bool courbe, bool geometrie) {
        TSaisieTypeSource& s = c.sourceEnCours();
        // Spectrum and geometry share one record and one save, so a single TSpectreEtGeom is built
        // and saved when either part is entered. RAZ resets it before init fills it with the test
        // record.
        if (spectre || geometrie) {
            TSpectreEtGeom travail;
            travail.RAZ();
            travail.init(test::donneeEditee());
            // Marks are set on the current source before the save, following the window's order of
            // mark, then save.
            if (spectre)
                s.InitSpectreOK(true);
            if (geometrie)
                s.InitGeometrieOK(true);
            c.EnregisterSourceEnCours(travail);
        }
        if (courbe) {
            s.InitCourbeOK(true);
            c.EnregisterSourceEnCours(test::courbeEditee());
        }
        // Called after every part. The test at 461 to 465 shows it lists the source only once all
        // three marks are set, and that listing saves the list and state files at once.
        c.termineSaisieSource();
    }
    // A catalogue "Atelier" in <root>/Kelvane/ with `n` complete sources.
    void creeCatalogue(TCatalogue& c, int n) {
        // Each turn reserves the next name and makes it current at IndexDerniereSource() + 1, the
        // slot just past the listed sources. It then saves a description and enters all three
        // parts, so the source is listed before the next turn. With n = 2 this gives "00000001
        // Lampe 1" and "00000002 Lampe 2".
        c.Nouveau(kelvane, "Atelier");
        for (int i = 1; i <= n; ++i) {
            c.NouvelleSource("Lampe " + std::to_string(i));
            c.InitSourceEnCours(c.IndexDerniereSource() + 1);
            c.affichage().caractGene = {"Source " + std::to_string(i),
                                        "Modelled sample — not a measurement"};
            // The save without arguments writes the description, and the picture too when
            // cheminImage is set (see 607).
            c.EnregisterSourceEnCours();
            saisitParties(c, true, true, true);
        }
    }

    test::RacineEditeur racine;
    // The editor is given backslash-ended paths. dossierCat names the same folder through
    // fs::path, for the checks on disk.
    std::string kelvane = racine.racine() + "Kelvane\\";
    fs::path dossierCat = fs::path(racine.racine()) / "Kelvane" / "Atelier";
    fs::path repertoireInitial;
    test::BoutonsEssai boutons;
};

// A source is entered in two sittings: the spectrum first, then a reopen, then curve and geometry.
// The assessment side must then read back exactly what was entered.
TEST_F(CatalogueEditeur, SourceEnteredThenReadByTheAssessmentSide) {
    {
        TCatalogue c(racine.racine(), &boutons);
        c.Nouveau(kelvane, "Atelier");
        for (const char* s : {"Source32", "Courbes", "CaractGen", "JPG"})
            EXPECT_TRUE(fs::is_directory(dossierCat / s)) << s;
        // Nouveau creates the four part folders but writes no list file until a save.
        EXPECT_FALSE(fs::exists(dossierCat / "Atelier.Lst")); // nothing written yet
        c.NouvelleSource("Arc de soudage");
        c.InitSourceEnCours(0);
        // Index 0 with nothing listed is the slot just past the last source, so the source is
        // current but not in the list.
        EXPECT_TRUE(c.sourceEnCoursNonListee());
        EXPECT_EQ(c.sourceEnCours().NomSource, "00000001");
        EXPECT_FALSE(boutons.etat[PartieSource::Spectre]);
        saisitParties(c, true, false, false);
        EXPECT_TRUE(boutons.etat[PartieSource::Spectre]);
        // With only the spectrum marked the source stays incomplete. Enregistrer records it in the
        // state file and leaves the list file empty.
        EXPECT_TRUE(c.aSourceIncomplete());
        c.Enregistrer();
        // The state file holds the leading line, the reserved name, the reference, then three
        // marks. Here they read 1, 0, 0 for spectrum only, which the reopen at 456 and 457 reads
        // back.
        EXPECT_EQ(test::lireOctets(dossierCat / "Atelier.ini"),
                  "0\r\n00000001\r\nArc de soudage\r\n1\r\n0\r\n0\r\n");
        EXPECT_EQ(test::lireOctets(dossierCat / "Atelier.Lst"), "");
    }
    // Reopened: the unfinished source is current with its spectrum marked and loaded.
    TCatalogue c(racine.racine(), &boutons);
    // ChargeFichier is given the folder with a trailing '/', unlike the backslash form used
    // elsewhere; both must work.
    c.ChargeFichier(dossierCat.string() + "/", "Atelier.Lst");
    // -1 means no listed source; the pending one is still reachable as the current source.
    EXPECT_EQ(c.IndexDerniereSource(), -1);
    EXPECT_TRUE(c.sourceEnCoursNonListee());
    EXPECT_TRUE(c.sourceEnCours().etatSaisie().SpectreOk());
    EXPECT_FALSE(c.sourceEnCours().etatSaisie().CourbeOk());
    EXPECT_EQ(c.sourceEnCours().Reference, "Arc de soudage");
    EXPECT_EQ(test::octetsDonnee(c.sourceEnCours().SpectreEtGeom().DonneeRef()),
              test::octetsDonnee(test::donneeEditee()));
    // After the curve, two marks out of three are set, so the source is still not listed.
    saisitParties(c, false, true, false);
    EXPECT_EQ(c.IndexDerniereSource(), -1);
    saisitParties(c, false, false, true);
    // The last part puts it in the list, and the catalogue is saved at once.
    ASSERT_EQ(c.IndexDerniereSource(), 0);
    EXPECT_FALSE(c.aSourceIncomplete());
    EXPECT_FALSE(c.sourceEnCoursNonListee());
    EXPECT_EQ(test::lireOctets(dossierCat / "Atelier.Lst"), "00000001 Arc de soudage\r\n");
    // Once the source is listed, the state file shrinks to the single line "1", with no pending
    // name.
    EXPECT_EQ(test::lireOctets(dossierCat / "Atelier.ini"), "1\r\n");

    // The assessment program's view gives the same record and curve.
    TCatalogueSimplifie vue;
    // TCatalogueSimplifie is the reading side; it opens the same folder through the installed
    // context.
    vue.chargeFichier(lvx::contexteInstalle(), dossierCat.string() + "/", "Atelier.Lst");
    EXPECT_EQ(vue.refSource(0), "Arc de soudage");
    const TTypeDeSource& type = *vue.getTypeSourceEnCours();
    const RcDonneeRef attendu = test::donneeEditee();
    // The effective values of the measured ranges are computed by the type; the spectra and
    // flags come from the file as they were entered.
    const RcRayonnement r = type.getSRayonnement();
    EXPECT_EQ(r.Nval, 841);
    EXPECT_TRUE(r.SpectreUv && r.SpectreVis && r.SpectreIr);
    EXPECT_EQ(r.S_Spect_Ecl, attendu.S_Rayonnement.S_Spect_Ecl);
    EXPECT_EQ(r.S_Spect_Lum, attendu.S_Rayonnement.S_Spect_Lum);
    EXPECT_EQ(type.getNbSurfaces(), 2);
    EXPECT_EQ(type.getPlusGrandeDimension(), attendu.S_Forme.l);
    EXPECT_EQ(type.getObservateurDeReference().dist, attendu.Obs.dist);
    // The reference observer of the test record points along -z.
    EXPECT_EQ(type.getObservateurDeReference().zn, -1.0);
    EXPECT_EQ(type.getCourbe().getTabMesure(), test::courbeEditee().getTabMesure());
    EXPECT_EQ(type.getCourbe().getFluxRef(), 250);
    // The .res file written beside the record must hold the same bytes as the record itself.
    EXPECT_EQ(test::octetsDonnee(chargeFichierRes(cheminMesureCatalogue(vue.getRep(), "00000001"))),
              test::octetsDonnee(attendu));
}

// Names are eight zero-padded digits, one past the last listed name. After nine sources the next
// is 00000010, which checks the carry into a second digit.
TEST_F(CatalogueEditeur, NamesFollowTheLastLine) {
    TCatalogue c(racine.racine());
    creeCatalogue(c, 9);
    EXPECT_EQ(c.NomSource(8), "00000009");
    EXPECT_EQ(c.NomNouvelleSource(), "00000010");
    c.NouvelleSource("Dixième");
    c.InitSourceEnCours(9);
    // The template description replaces "Source 9", which was still shown from the previous
    // source.
    EXPECT_EQ(c.sourceEnCours().NomSource, "00000010");
    // The new source starts from the template, not from the description shown before.
    EXPECT_EQ(c.affichage().caractGene.front(), "Fabricant :");
}

// Copies the third source and checks that only its new files appear. Each must equal its original
// byte for byte, and only the list file may change among the others.
TEST_F(CatalogueEditeur, CopyOfASourceTouchesOnlyItsNewFiles) {
    TCatalogue c(racine.racine());
    creeCatalogue(c, 3);
    // Index 2 is the third listed source, 00000003; the copy's reference is built from this new
    // reference.
    c.MAJReferenceSource("Lampe A", 2);
    c.Enregistrer();
    c.InitSourceEnCours(2);
    const auto avant = test::instantane(racine.dossier().chemin());
    c.CopieSourceEnCours();
    EXPECT_EQ(c.getNumSourceEnCours(), 2); // the copied source stays current
    ASSERT_EQ(c.IndexDerniereSource(), 3);
    EXPECT_EQ(c.ListeSource()[3], "00000004 Copie de Lampe A");
    c.Enregistrer();
    const auto apres = test::instantane(racine.dossier().chemin());
    for (const auto& [chemin, octets] : apres) {
        // A copied file's path differs from its original's only in the eight-digit name, so
        // swapping 00000004 for 00000003 finds the original to compare with.
        if (chemin.find("00000004") != std::string::npos) {
            std::string original = chemin;
            original.replace(original.find("00000004"), 8, "00000003");
            EXPECT_EQ(avant.at(original), octets) << chemin;
        } else if (chemin != "Kelvane/Atelier/Atelier.Lst") {
            EXPECT_EQ(avant.at(chemin), octets) << chemin;
        }
    }
    // Four new files: record, .res, curve and description. There is no picture because cheminImage
    // was never set.
    EXPECT_EQ(apres.size(), avant.size() + 4); // no picture was ever set
    // While a source is unfinished its name is the next one: a copy is refused.
    c.NouvelleSource("En cours");
    // NouvelleSource reserves the next free name for the unfinished source, so a copy would take
    // the same name and ErreurLvx is thrown.
    EXPECT_THROW(c.CopieSourceEnCours(), ErreurLvx);
}

// Deleting a source or a catalogue removes only files the catalogue owns: a user's file in its
// folder and a list of the same name in another folder must stay.
TEST_F(CatalogueEditeur, DeletionsTouchOnlyTheirOwnFiles) {
    TCatalogue c(racine.racine());
    creeCatalogue(c, 2);
    racine.dossier().ecrire("Kelvane/Atelier/notes.txt", "mine");
    racine.dossier().ecrire("Kelvane/Autre/Atelier.Lst", "00000001 other\r\n");
    c.InitSourceEnCours(0);
    const auto avant = test::instantane(racine.dossier().chemin());
    QuestionsEssai q;
    q.reponse = false;
    // A refused confirmation leaves the disk byte-identical, and the question number is still
    // recorded.
    EXPECT_FALSE(c.SupprimerSourceEnCoursSiConfirme(q));
    EXPECT_EQ(q.questions, std::vector<int>{kInfoConfirmeSuppressionSource});
    EXPECT_EQ(test::instantane(racine.dossier().chemin()), avant);
    q.reponse = true;
    EXPECT_TRUE(c.SupprimerSourceEnCoursSiConfirme(q));
    EXPECT_EQ(c.ListeSource(), std::vector<std::string>{"00000002 Lampe 2"});
    auto apres = test::instantane(racine.dossier().chemin());
    for (const auto& [chemin, octets] : avant) {
        // Removed files are exactly those under the catalogue folder whose path carries 00000001.
        // Every other file except the rewritten list must be unchanged.
        if (chemin.rfind("Kelvane/Atelier/", 0) == 0 &&
            chemin.find("00000001") != std::string::npos) {
            EXPECT_EQ(apres.count(chemin), 0u) << chemin;
        } else if (chemin != "Kelvane/Atelier/Atelier.Lst") {
            EXPECT_EQ(apres.at(chemin), octets) << chemin;
        }
    }
    // Deleting the last source deletes the catalogue, but not what the user put in its folder,
    // nor a list file of the same name elsewhere.
    c.InitSourceEnCours(0);
    // Deleting the last source deletes the list, the state file and the part folders. The folder
    // itself stays because notes.txt is still in it.
    c.SupprimerSourceEnCours();
    apres = test::instantane(racine.dossier().chemin());
    EXPECT_EQ(apres.count("Kelvane/Atelier/Atelier.Lst"), 0u);
    EXPECT_EQ(apres.count("Kelvane/Atelier/Atelier.ini"), 0u);
    EXPECT_EQ(apres.at("Kelvane/Atelier/notes.txt"), "mine");
    EXPECT_EQ(apres.at("Kelvane/Autre/Atelier.Lst"), "00000001 other\r\n");
    EXPECT_FALSE(fs::exists(dossierCat / "Source32"));
    // With notes.txt gone the folder is empty, so the one-source catalogue made next in the same
    // place can be removed with its folder.
    fs::remove(dossierCat / "notes.txt");
    // Now empty: the whole catalogue goes, folder included.
    TCatalogue d(racine.racine());
    creeCatalogue(d, 1);
    EXPECT_TRUE(d.SupprimerSiConfirme(q));
    EXPECT_FALSE(fs::exists(dossierCat));
    EXPECT_TRUE(fs::exists(fs::path(racine.racine()) / "Kelvane/Autre/Atelier.Lst"));
}

TEST_F(CatalogueEditeur, DeletionAfterOpeningIgnoresTheWorkingDirectory) {
    {
        TCatalogue c(racine.racine());
        creeCatalogue(c, 1);
    }
    // A working directory holding files named like the catalogue's: they are not the
    // catalogue's and must stay.
    racine.dossier().ecrire("Travail/Atelier.Lst", "keep");
    racine.dossier().ecrire("Travail/Atelier.ini", "keep");
    const fs::path travail = fs::path(racine.racine()) / "Travail";
    // The working directory now holds files named like the catalogue's. Supprimer must work from
    // the catalogue's full path, not from names relative to the current directory.
    fs::current_path(travail);
    TCatalogue c(racine.racine());
    c.ChargeFichier(kelvane + "Atelier\\", "Atelier.Lst");
    c.Supprimer();
    EXPECT_EQ(fs::current_path(), travail);
    fs::current_path(repertoireInitial);
    EXPECT_FALSE(fs::exists(dossierCat));
    EXPECT_EQ(test::lireOctets(travail / "Atelier.Lst"), "keep");
    EXPECT_EQ(test::lireOctets(travail / "Atelier.ini"), "keep");
    // Only the catalogue folder goes; the parent Kelvane folder stays.
    EXPECT_TRUE(fs::exists(fs::path(racine.racine()) / "Kelvane"));
}

// A source abandoned by NouvelleSource before it is listed must leave no files, marks or data to
// the source that takes its name.
TEST_F(CatalogueEditeur, AbandonedSourceLeavesNothingForItsSuccessor) {
    TCatalogue c(racine.racine(), &boutons);
    creeCatalogue(c, 1);
    c.NouvelleSource("Abandonnée");
    c.InitSourceEnCours(1);
    c.affichage().caractGene = {"Ancienne description"};
    racine.dossier().ecrire("photo.jpg", "\xff\xd8 old");
    c.affichage().cheminImage = racine.racine() + "photo.jpg";
    c.EnregisterSourceEnCours();
    saisitParties(c, true, false, false);
    ASSERT_TRUE(fs::exists(dossierCat / "JPG/00000002.JPG"));
    // The pending source is dropped: its four files are deleted and the spectrum button is reset.
    c.NouvelleSource("Nouvelle");
    EXPECT_FALSE(boutons.etat[PartieSource::Spectre]);
    for (const char* f : {"JPG/00000002.JPG", "CaractGen/00000002.QZG", "Source32/00000002.QZS",
                          "Source32/00000002.res"})
        EXPECT_FALSE(fs::exists(dossierCat / f)) << f;
    c.InitSourceEnCours(1);
    EXPECT_EQ(c.sourceEnCours().NomSource, "00000002");
    EXPECT_EQ(c.sourceEnCours().Reference, "Nouvelle");
    EXPECT_EQ(c.affichage().caractGene.front(), "Fabricant :");
    EXPECT_FALSE(c.sourceEnCours().etatSaisie().SpectreOk());
    EXPECT_EQ(c.sourceEnCours().SpectreEtGeom().DonneeRef().S_Forme.Nrect, 0);
    // Renaming the unfinished source changes the state file only.
    c.MAJReferenceSource("Renommée", 1);
    c.Enregistrer();
    EXPECT_EQ(test::lireOctets(dossierCat / "Atelier.Lst"), "00000001 Lampe 1\r\n");
    EXPECT_EQ(test::lireOctets(dossierCat / "Atelier.ini"), "0\r\n00000002\r\nRenomm\xE9"
                                                            "e\r\n0\r\n0\r\n0\r\n");
}

// Saving a part must not reload the description from disk, so unsaved typing in affichage
// survives.
TEST_F(CatalogueEditeur, SavingAPartKeepsTheDescriptionBeingTyped) {
    TCatalogue c(racine.racine());
    creeCatalogue(c, 0);
    c.NouvelleSource("A");
    c.InitSourceEnCours(0);
    c.affichage().caractGene = {"typed, not saved"};
    saisitParties(c, true, false, false);
    EXPECT_EQ(c.affichage().caractGene, std::vector<std::string>{"typed, not saved"});
}

// Copying a catalogue includes its pending source, a curve-only entry. It renames only the list
// and state files, and it must leave the original folder unchanged.
TEST_F(CatalogueEditeur, CopyOfACatalogue) {
    TCatalogue c(racine.racine());
    creeCatalogue(c, 2);
    c.NouvelleSource("En cours");
    c.InitSourceEnCours(2);
    saisitParties(c, false, true, false);
    c.Enregistrer();
    const auto avant = test::instantane(dossierCat);
    c.CopieCatalogue(kelvane, "Copie");
    EXPECT_EQ(test::instantane(dossierCat), avant);
    const auto copie = test::instantane(fs::path(racine.racine()) / "Kelvane/Copie");
    ASSERT_EQ(copie.size(), avant.size());
    for (const auto& [chemin, octets] : avant) {
        std::string nom = chemin;
        // Only names starting with "Atelier." are renamed. replace(0, 7, "Copie") swaps the seven
        // letters of "Atelier", so "Atelier.ini" becomes "Copie.ini", while part files keep their
        // source names.
        if (nom.rfind("Atelier.", 0) == 0)
            nom.replace(0, 7, "Copie");
        EXPECT_EQ(copie.at(nom), octets) << chemin;
    }
    TCatalogue d(racine.racine());
    d.ChargeFichier(kelvane + "Copie\\", "Copie.Lst");
    EXPECT_EQ(d.IndexDerniereSource(), 1);
    EXPECT_TRUE(d.sourceEnCours().etatSaisie().CourbeOk());
    // The target folder now exists, so a second copy to it is refused with ErreurFichier.
    EXPECT_THROW(c.CopieCatalogue(kelvane, "Copie"), ErreurFichier);
}

TEST_F(CatalogueEditeur, MessagesOfTheCatalogueCommands) {
    {
        // Nothing open: no part is written into the working directory.
        TCatalogue vide(racine.racine());
        EXPECT_THROW(vide.EnregisterSourceEnCours(test::courbeEditee()), ErreurLvx);
        vide.Enregistrer();
        vide.Supprimer();
        EXPECT_FALSE(fs::exists("Courbes"));
    }
    QuestionsEssai q;
    // Accepted while no such catalogue exists. After creation it is refused, and only
    // kInfoCatalogueExiste is shown.
    EXPECT_TRUE(nouveauCatalogueAccepte(kelvane, "Atelier", q));
    TCatalogue c(racine.racine());
    creeCatalogue(c, 1);
    EXPECT_FALSE(nouveauCatalogueAccepte(kelvane, "Atelier", q));
    EXPECT_EQ(q.informations, std::vector<int>{kInfoCatalogueExiste});
    q.reponse = false;
    EXPECT_FALSE(c.SupprimerSiConfirme(q));
    EXPECT_EQ(q.questions, std::vector<int>{kInfoConfirmeSuppressionCatalogue});
    EXPECT_TRUE(fs::exists(dossierCat / "Atelier.Lst"));
    // A name ending in .Lst is refused with ErreurFichier.
    EXPECT_THROW(c.Nouveau(kelvane, "Atelier.Lst"), ErreurFichier);
}

TEST_F(CatalogueEditeur, FaultyCatalogueFilesNameFileAndLine) {
    {
        TCatalogue c(racine.racine());
        creeCatalogue(c, 1);
    }
    struct Cas {
        const char* fichier;
        const char* contenu;
        const char* ouvert; // the file the error must name
        std::int64_t ligne;
    };
    const Cas cas[] = {
        {"Atelier.Lst", "00000001 A\r\n0000002 B\r\n", "Atelier.Lst", 2},
        {"Atelier.Lst", "00000001 A\r\n00000002B\r\n", "Atelier.Lst", 2},
        {"Atelier.ini", "0\r\n00000002\r\nB\r\n1\r\noui\r\n0\r\n", "Atelier.ini", 5},
        {"Atelier.ini", "0\r\n00000002\r\nB\r\n1\r\n", "Atelier.ini", 5},
        {"Atelier.ini", "0\r\nabc\r\nB\r\n1\r\n0\r\n0\r\n", "Atelier.ini", 2},
        {"Atelier.ini", "x\r\n", "Atelier.ini", 1},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.fichier) + ": " + k.contenu);
        // Both files are saved before the case overwrites one and restored after it, so the cases
        // do not pile up.
        const std::string lst = test::lireOctets(dossierCat / "Atelier.Lst");
        const std::string ini = test::lireOctets(dossierCat / "Atelier.ini");
        racine.dossier().ecrire(std::string("Kelvane/Atelier/") + k.fichier, k.contenu);
        TCatalogue c(racine.racine());
        try {
            c.ChargeFichier(kelvane + "Atelier\\", "Atelier.Lst");
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            EXPECT_NE(e.fichier().find(k.ouvert), std::string::npos) << e.what();
            EXPECT_EQ(e.ligne(), k.ligne) << e.what();
        }
        racine.dossier().ecrire("Kelvane/Atelier/Atelier.Lst", lst);
        racine.dossier().ecrire("Kelvane/Atelier/Atelier.ini", ini);
    }
    // A faulty record of a listed source names its file.
    racine.dossier().ecrire("Kelvane/Atelier/Source32/00000001.QZS", "short");
    // Every list and state file is valid again here, so the error can only come from the cut-down
    // record.
    TCatalogue c(racine.racine());
    try {
        c.ChargeFichier(kelvane + "Atelier\\", "Atelier.Lst");
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(e.fichier().find("00000001.QZS"), std::string::npos) << e.what();
    }
    // A missing state file is an error too.
    fs::remove(dossierCat / "Atelier.ini");
    EXPECT_THROW(c.ChargeFichier(kelvane + "Atelier\\", "Atelier.Lst"), ErreurFichier);
}

// Every write of the save that lists the third source is made to fail once, both by a full disk
// and by a stop. Each time, the catalogue must reopen with the third source either listed or still
// pending.
TEST_F(CatalogueEditeur, SaveStoppedAtAnyWriteLeavesTheCatalogueWhole) {
    // Two listed sources and a third with its spectrum and geometry entered, recorded in the
    // state file. Entering its curve writes the curve file, then lists it: the list file, then
    // the state file.
    {
        TCatalogue c(racine.racine());
        creeCatalogue(c, 2);
        c.NouvelleSource("Lampe 3");
        c.InitSourceEnCours(c.IndexDerniereSource() + 1);
        saisitParties(c, true, false, true);
        c.Enregistrer();
    }
    const auto avant = test::instantane(dossierCat);
    // A copy kept beside the catalogue restores the folder before each attempt, so every failure
    // starts from the same state.
    const fs::path sauvegarde = dossierCat.parent_path() / "avant";
    fs::copy(dossierCat, sauvegarde, fs::copy_options::recursive);
    for (const bool arret : {false, true}) {
        // panne picks which write fails. It rises until a run performs no more than panne writes,
        // which means the failure point was never reached and the save ran to its end.
        for (int panne = 0;; ++panne) {
            SCOPED_TRACE((arret ? "killed at " : "disk full at ") + std::to_string(panne));
            fs::remove_all(dossierCat);
            fs::copy(sauvegarde, dossierCat, fs::copy_options::recursive);
            test::DisqueDefaillant disque(panne, arret ? test::DisqueDefaillant::Mode::Arret
                                                       : test::DisqueDefaillant::Mode::DisquePlein);
            {
                TCatalogue c(racine.racine());
                c.ChargeFichier(kelvane + "Atelier\\", "Atelier.Lst");
                // The guard lives only inside this block, so the reopening below runs without
                // failures.
                GardeDisqueSauvegarde garde(disque);
                try {
                    saisitParties(c, false, true, false);
                } catch (const std::exception&) {
                    // The save stopped here; what is on disk is checked below.
                }
            }
            // Whatever happened, the catalogue opens with its two sources and the third either
            // listed or still under way, never both, never lost.
            TCatalogue c(racine.racine());
            ASSERT_NO_THROW(c.ChargeFichier(kelvane + "Atelier\\", "Atelier.Lst"));
            ASSERT_GE(c.IndexDerniereSource(), 1);
            EXPECT_EQ(c.RefSource(0), "Lampe 1");
            // Exactly one of two outcomes: listed at index 2 with nothing pending, or still
            // pending as 00000003.
            if (c.IndexDerniereSource() == 2)
                EXPECT_FALSE(c.aSourceIncomplete());
            else
                EXPECT_EQ(c.sourceIncomplete().NomSource, "00000003");
            if (disque.operations() <= panne)
                break; // the save went through: every write has been stopped once
        }
    }
    // The source files themselves were never touched.
    fs::remove_all(dossierCat);
    // The folder is restored from the copy taken before the loop and compared with the snapshot
    // taken at the same moment.
    fs::copy(sauvegarde, dossierCat, fs::copy_options::recursive);
    EXPECT_EQ(test::instantane(dossierCat), avant);
}

// Removing one listed source's record or curve must make opening fail with an error naming that
// file. Each file is put back before the next case.
TEST_F(CatalogueEditeur, ListedSourceWithoutItsFilesIsRefusedNamingTheFile) {
    {
        TCatalogue c(racine.racine());
        creeCatalogue(c, 2);
    }
    const auto avant = test::instantane(dossierCat);
    for (const char* f : {"Source32/00000002.QZS", "Courbes/00000001.CG"}) {
        SCOPED_TRACE(f);
        const std::string octets = test::lireOctets(dossierCat / f);
        fs::remove(dossierCat / f);
        TCatalogue c(racine.racine());
        try {
            c.ChargeFichier(kelvane + "Atelier\\", "Atelier.Lst");
            ADD_FAILURE() << "no error";
        } catch (const ErreurFichier& e) {
            // Only the file name is searched for in the error's file, not the whole path.
            EXPECT_NE(e.fichier().find(fs::path(f).filename().string()), std::string::npos)
                << e.what();
        }
        racine.dossier().ecrire(std::string("Kelvane/Atelier/") + f, octets);
    }
    // Nothing was deleted or rewritten by the refusals.
    EXPECT_EQ(test::instantane(dossierCat), avant);
}

// A list line is the name, a space, then the reference. So a reference must be non-empty, must not
// start with a blank or tab, and must hold no CR or LF.
TEST(ReferenceSource, OnlyWhatOneListLineCanHold) {
    for (const char* bonne : {"Lampe A", "Arc TIG 200 A", "Four : porte ouverte", "x"})
        EXPECT_TRUE(referenceSourceAcceptable(bonne)) << bonne;
    for (const char* mauvaise : {"", " Lampe", "\tLampe", "Lampe\nB", "Lampe\r", "a\r\nb"})
        EXPECT_FALSE(referenceSourceAcceptable(mauvaise)) << mauvaise;
}

// The installed example must open on the assessment side, with both sources saying in their
// reference and description that they are modelled.
TEST(CatalogueExemple, InstalledExampleOpensOnTheAssessmentSideAndSaysItIsModelled) {
    const test::ContexteEssai contexte;
    const std::string rep = test::racineInstallee() + "Kelvane/Exemple/";
    TCatalogueSimplifie vue;
    vue.chargeFichier(lvx::contexteInstalle(), rep, "Exemple.Lst");
    ASSERT_EQ(vue.indexDerniereSource(), 1);
    for (std::int32_t i = 0; i <= 1; ++i) {
        SCOPED_TRACE(i);
        // Each reference carries "modelled, not a measurement" and each description has a line
        // with MODELLED.
        EXPECT_NE(vue.refSource(i).find("modelled, not a measurement"), std::string::npos);
        vue.initTypeSourceEnCours(lvx::contexteInstalle(), i);
        ASSERT_NE(vue.getTypeSourceEnCours(), nullptr);
        EXPECT_GT(vue.getTypeSourceEnCours()->getNbSurfaces(), 0);
        bool modelise = false;
        for (const std::string& l : vue.getCaracteristiquesGenerales())
            modelise = modelise || l.find("MODELLED") != std::string::npos;
        EXPECT_TRUE(modelise);
    }
    // Nothing is pending in it, and the editor opens it too.
    TCatalogue c(test::racineInstallee());
    c.ChargeFichier(rep, "Exemple.Lst");
    // The editor opens the same example and finds no pending source.
    EXPECT_FALSE(c.aSourceIncomplete());
}

} // namespace
} // namespace lvx
