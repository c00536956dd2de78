// The main window takes its texts from the catalogues of the configured language.
#include "app/TSDIAppForm.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TextesCatalogue.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/FenetreEssai.hpp"

#include "app/TForm_Saisie_Projet.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The five room files a save writes, one after the other.
std::string fichiersLocal(const lvx::TProjet& p) {
    // Saves the project's configuration into a fresh temporary folder and returns the five files
    // concatenated, each preceded by its own name and a newline. Two room states can then be
    // compared byte for byte in a single string comparison, and the file a difference sits in
    // shows in the failure text.
    lvx::test::DossierTemporaire d;
    p.sauvegardeConfig(d.racine());
    std::string tout;
    for (const char* f : {"Local.DAT", "Source.DAT", "PWF.DAT", "PWM.DAT", "Grille.DAT"})
        tout += std::string(f) + "\n" + lvx::test::lireOctets(d.chemin() / f);
    return tout;
}

} // namespace

// Each test builds its own installation context in FContexte before it creates a window or dialog.
// The undo and cancel tests also hold a ReglagesEssai for their whole length.
class TSDIAppFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls cleanup after every test function, so each test starts with no context.
    // missingCatalogueIsReported needs that, because its window must be built while no context is
    // in place.
    void cleanup() { FContexte.reset(); }

    // Each row gives a LANGUE code, the expected title of the File menu and the expected text of
    // the Quit action, for French, English, Spanish and German.
    void textsFollowTheLanguage_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("quitter");
        QTest::newRow("fr") << "fr"
                            << "Fichier"
                            << "Quitter";
        QTest::newRow("en") << "en"
                            << "File"
                            << "Exit";
        QTest::newRow("sp") << "sp"
                            << "Archivo"
                            << "Salir";
        QTest::newRow("de") << "de"
                            << "Datei"
                            << "Beenden";
    }

    // Uses a copy of the assembled installation with LANGUE switched.
    void textsFollowTheLanguage() {
        QFETCH(QString, langue);
        QFETCH(QString, fichier);
        QFETCH(QString, quitter);
        lvx::test::DossierTemporaire dossier;
        // The ini uses CRLF line ends and sets VERSION, which the version label must show as
        // "Version 9.8.7".
        dossier.ecrire("EXE/Lumivex.ini",
                       "LANGUE=" + langue.toStdString() + "\r\nVERSION=9.8.7\r\n");
        lvx::test::copierFichiersContexte(dossier.racine());
        // The context is emplaced on the copied installation before the window is constructed and
        // before repertoireRacine() is read for it.
        FContexte.emplace(dossier.racine());

        lvx::TSDIAppForm fenetre(lvx::repertoireRacine());
        // appliquerTextes returns an empty string when it succeeds; missingCatalogueIsReported
        // shows that it returns an error text when there is no context.
        QCOMPARE(fenetre.appliquerTextes(), QString());
        // The window title stays "Lumivex 4" whatever the language, while the menu texts below
        // change with it.
        QCOMPARE(fenetre.windowTitle(), QStringLiteral("Lumivex 4"));
        QCOMPARE(fenetre.menuFichier()->title(), fichier);
        QCOMPARE(fenetre.actionQuitter()->text(), quitter);
        QCOMPARE(fenetre.etiquetteVersion()->text(), QStringLiteral("Version 9.8.7"));

        // For a person to look at: the window as it renders in each language.
        fenetre.resize(640, 360);
        // LVX_SCREENSHOT_DIR comes from the build. mkpath creates it if it is missing, and each
        // row writes its own file, for example TSDIAppForm_de.png.
        QDir().mkpath(QStringLiteral(LVX_SCREENSHOT_DIR));
        fenetre.grab().save(QStringLiteral(LVX_SCREENSHOT_DIR "/TSDIAppForm_") + langue +
                            QStringLiteral(".png"));
    }

    // Closing with a project open asks whether to save it; the window's size comes back at the
    // next start.
    void closingAsksAndKeepsTheWindowSize() {
        const lvx::test::ReglagesEssai reglages;
        FContexte.emplace(lvx::test::racineInstallee());
        QSize taille;
        {
            lvx::TSDIAppForm fenetre(lvx::repertoireRacine());
            int questions = 0;
            // Counts the save questions and answers false. The close below still succeeds with
            // that answer.
            fenetre.definitQuestion([&questions](QWidget*, const QString&) {
                ++questions;
                return false;
            });
            fenetre.show();
            fenetre.resize(900, 610);
            QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
            // The size is read back after the window is exposed rather than taken as 900x610,
            // because the platform may adjust the requested size; the later comparison uses what
            // was really applied.
            taille = fenetre.size();
            // No project was open, so creating one asks no question; the counter must still be 0.
            fenetre.FileNew1Execute();
            QVERIFY(fenetre.projetCourant());
            QCOMPARE(questions, 0); // no project was open before
            // The single question is asked by close(), which then succeeds and leaves no current
            // project.
            QVERIFY(fenetre.close());
            QCOMPARE(questions, 1);
            QCOMPARE(fenetre.projetCourant(), nullptr);
        }
        // The first window was destroyed at the end of the block above, so this second window is
        // built only after the first one has closed. It is never shown, and its size must still
        // equal the recorded one.
        lvx::TSDIAppForm suivante(lvx::repertoireRacine());
        QCOMPARE(suivante.size(), taille);
    }

    // The edit façade's operations taking a kind: each change is announced once with the item's
    // number, and the room view follows it by itself, kind by kind.
    void editsByKindKeepTheViewInStep() {
        const lvx::test::ReglagesEssai reglages;
        FContexte.emplace(lvx::test::racineInstallee());
        lvx::test::FenetreEssai essai;
        lvx::TSDIAppForm& fenetre = essai.f;
        fenetre.FileNew1Execute();
        lvx::TEditionLocal* edition = fenetre.edition();
        QVERIFY(edition != nullptr);
        std::vector<std::tuple<lvx::TypeObjetLocal, std::int32_t, lvx::OperationLocal>> annonces;
        // Records each localModifie announcement as a tuple of kind, item number and operation, so
        // the test can check both their count and their order.
        QObject::connect(edition, &lvx::TEditionLocal::localModifie,
                         [&annonces](lvx::TypeObjetLocal t, std::int32_t n, lvx::OperationLocal o) {
                             annonces.emplace_back(t, n, o);
                         });
        lvx::TEtatCourant& etat = fenetre.etat();
        QVERIFY(etat.sourceCourante != nullptr);
        // Gives each of the four current objects a place before the adds, because ajoute takes the
        // object to add from etat.
        etat.sourceCourante->positionne(lvx::TPoint3DLvx(1, 1, 1));
        etat.posteFixeCourant.initOrigine(lvx::TPoint3DLvx(2, 2, 1.5));
        etat.posteMobileCourant.trajetAZero();
        etat.posteMobileCourant.ajoutePoint(lvx::TPoint3DLvx(3, 2, 1.5), 60, 0, 90, 0);
        etat.grilleCourante.initMaille(lvx::TPoint3DLvx(0, 0, 1), 4, 3, 2, 2);

        using T = lvx::TypeObjetLocal;
        using O = lvx::OperationLocal;
        const lvx::TFrame_Graph_general& vue = *fenetre.vue();
        // Returns the view's object counts in the fixed order Source, PosteFixe, PosteMobile,
        // Grille, so a whole state can be compared as one array.
        const auto nombresVue = [&vue] {
            return std::array<std::int32_t, 4>{vue.nbObjets(lvx::TypeObjetLocal::Source),
                                               vue.nbObjets(lvx::TypeObjetLocal::PosteFixe),
                                               vue.nbObjets(lvx::TypeObjetLocal::PosteMobile),
                                               vue.nbObjets(lvx::TypeObjetLocal::Grille)};
        };
        // Adding each kind twice gives 8 announcements. The last one is the second grid, so it
        // reads (Grille, 2, Ajout).
        for (T type : {T::Source, T::PosteFixe, T::PosteMobile, T::Grille})
            for (int fois = 0; fois < 2; ++fois)
                edition->ajoute(type, etat);
        QCOMPARE(nombresVue(), (std::array<std::int32_t, 4>{2, 2, 2, 2}));
        QCOMPARE(annonces.size(), std::size_t(8));
        QCOMPARE(annonces[7], std::make_tuple(T::Grille, 2, O::Ajout));

        etat.posteFixeCourant.initOrigine(lvx::TPoint3DLvx(2.5, 2, 1.5));
        // Only the fixed origin was moved, to x = 2.5; modifying item 2 must carry that into the
        // project's second fixed workstation.
        edition->modifie(T::PosteFixe, etat, 2);
        QCOMPARE(fenetre.projetCourant()->getListePosteFixe(2).getOrigine().getX(), 2.5);
        // Deleting item 1 of each kind takes every count from 2 to 1. The last deletion is the
        // grid's, so the last announcement is (Grille, 1, Suppression).
        for (T type : {T::Source, T::PosteFixe, T::PosteMobile, T::Grille})
            edition->supprime(type, 1);
        QCOMPARE(nombresVue(), (std::array<std::int32_t, 4>{1, 1, 1, 1}));
        QCOMPARE(annonces.back(), std::make_tuple(T::Grille, 1, O::Suppression));
        // A grid takes no filter: the code never asks (an assertion), and nothing is announced.
        const std::size_t avant = annonces.size();
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurInterne, edition->retireFiltre(T::Grille, 1));
        QCOMPARE(annonces.size(), avant);
        // Once the project is closed the view follows nothing.
        QVERIFY(fenetre.close());
        QCOMPARE(nombresVue(), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    }

    // Every edit of the room is one step: undone (Edit menu or Ctrl+Z), the room files are
    // those before it byte for byte; redone (Ctrl+Shift+Z), those after it. The title's
    // unsaved mark follows the steps left since the save.
    void undoRedoEveryEdit() {
        const lvx::test::ReglagesEssai reglages;
        FContexte.emplace(lvx::test::racineInstallee());
        lvx::test::FenetreEssai essai;
        lvx::TSDIAppForm& fenetre = essai.f;
        fenetre.FileNew1Execute();
        lvx::TEditionLocal& edition = *fenetre.edition();
        lvx::TEtatCourant& etat = fenetre.etat();
        const lvx::TProjet& projet = *fenetre.projetCourant();
        using T = lvx::TypeObjetLocal;
        // Two items of each kind, told apart by their places; a filter on the first source and
        // the first fixed workstation. The sources are a furnace of the catalogue.
        {
            // Sets up the current source once as a catalogue furnace, with its QZS and CG files
            // taken from the installed root. The loop below only moves it between adds.
            lvx::TSource& s = *etat.sourceCourante;
            s.initGenreSource(lvx::kGenreFours);
            s.initReferenceSource("Four 16", "00000016");
            const std::string racine = lvx::test::racineInstallee();
            s.initTypeSource(lvx::contexteInstalle(), racine + "Source32/", racine + "Courbes/",
                             "00000016.QZS", "00000016.CG");
        }
        // k = 0 and 1 give two items of each kind at places one metre apart, for example sources
        // at x = 1 and x = 2. The delete cases need that second item to exist.
        for (int k = 0; k < 2; ++k) {
            etat.sourceCourante->positionne(lvx::TPoint3DLvx(1 + k, 1, 1));
            edition.ajoute(T::Source, etat);
            etat.posteFixeCourant.initOrigine(lvx::TPoint3DLvx(2 + k, 2, 1.5));
            edition.ajoute(T::PosteFixe, etat);
            etat.posteMobileCourant.trajetAZero();
            etat.posteMobileCourant.ajoutePoint(lvx::TPoint3DLvx(3, 2 + k, 1.5), 60, 0, 90, 0);
            edition.ajoute(T::PosteMobile, etat);
            etat.grilleCourante.initMaille(lvx::TPoint3DLvx(0, 0, 1 + k), 4, 3, 2, 2);
            edition.ajoute(T::Grille, etat);
        }
        edition.poseFiltre(T::Source, 1,
                           lvx::TFiltre(lvx::repertoireRacine(), "11", "Filtre de soudage {11}"));
        edition.poseFiltre(T::PosteFixe, 1,
                           lvx::TFiltre(lvx::repertoireRacine(), "11", "Filtre de soudage {11}"));
        lvx::test::DossierTemporaire projets;
        // Saving sets the reference state. On failure, the errors collected by the test window are
        // joined into the message.
        QVERIFY2(fenetre.enregistreSous(QString::fromStdString(projets.racine()) + "Essai"),
                 qPrintable(essai.erreurs.join('\n')));
        // The title keeps Qt's "[*]" placeholder, which shows the unsaved mark only while
        // isWindowModified() is true. Right after the save it must be false.
        QVERIFY(fenetre.windowTitle().contains(QStringLiteral("[*]")));
        QVERIFY(!fenetre.isWindowModified());

        // Moves all four current objects to places that depend on x. Add and modify cases
        // therefore always write files that differ from the saved ones.
        const auto place = [&etat](double x) {
            etat.sourceCourante->positionne(lvx::TPoint3DLvx(x, 3, 1));
            etat.posteFixeCourant.initOrigine(lvx::TPoint3DLvx(x, 4, 1.5));
            etat.posteMobileCourant.trajetAZero();
            etat.posteMobileCourant.ajoutePoint(lvx::TPoint3DLvx(x, 4, 1.2), 30, 0, 90, 0);
            etat.grilleCourante.initMaille(lvx::TPoint3DLvx(x, 0, 0.5), 3, 3, 3, 1);
        };
        struct Cas {
            const char* nom;
            std::function<void()> edite;
        };
        std::vector<Cas> cas;
        // Three cases for each of the four kinds make 12 cases. The filter, room size, orientation
        // and layout cases bring the list to 20.
        for (T t : {T::Source, T::PosteFixe, T::PosteMobile, T::Grille}) {
            cas.push_back({"add", [&, t] {
                               place(4);
                               edition.ajoute(t, etat);
                           }});
            cas.push_back({"modify", [&, t] {
                               place(5);
                               edition.modifie(t, etat, 1);
                           }});
            // The first of two: the second must come back behind it.
            cas.push_back({"delete", [&, t] { edition.supprime(t, 1); }});
        }
        // Source 1 and fixed workstation 1 carry the filters set before the save, so these cases
        // remove a filter. Source 2 and route 2 have none, so those cases add one.
        cas.push_back({"filter taken off a source", [&] { edition.retireFiltre(T::Source, 1); }});
        cas.push_back({"filter put on a source", [&] {
                           edition.poseFiltre(T::Source, 2,
                                              lvx::TFiltre(lvx::repertoireRacine(), "11",
                                                           "Filtre de soudage {11}"));
                       }});
        cas.push_back(
            {"filter taken off a workstation", [&] { edition.retireFiltre(T::PosteFixe, 1); }});
        cas.push_back({"filter put on a route", [&] {
                           edition.poseFiltre(T::PosteMobile, 2,
                                              lvx::TFiltre(lvx::repertoireRacine(), "11",
                                                           "Filtre de soudage {11}"));
                       }});
        // dimensionne returns true when the new size is accepted. A refusal would add no step, and
        // the index check after the edit would then fail.
        cas.push_back({"room size", [&] { QVERIFY(edition.dimensionne(12, 7, 5)); }});
        cas.push_back({"orientation of a workstation",
                       [&] { edition.oriente(lvx::TypePoste::PFixe, 2, 10, 100, 170); }});
        cas.push_back({"orientation of a grid",
                       [&] { edition.oriente(lvx::TypePoste::grille, 1, 30, 60, 0); }});
        cas.push_back({"layout of sources", [&] {
                           // The loop requires every case to add exactly one undo step. The three
                           // additions therefore have to be grouped under the Groupe object that
                           // lives for the length of the lambda.
                           const lvx::TEditionLocal::Groupe groupe(edition, QStringLiteral("x"));
                           for (double x : {4.0, 5.0, 6.0}) {
                               place(x);
                               edition.ajoute(T::Source, etat);
                           }
                       }});

        const lvx::TFrame_Graph_general& vue = *fenetre.vue();
        // True when, for every kind, the view holds as many objects as the project. It is checked
        // after each undo and each redo.
        const auto vueSuit = [&] {
            return vue.nbObjets(lvx::TypeObjetLocal::Source) == projet.getNbSource() &&
                   vue.nbObjets(lvx::TypeObjetLocal::PosteFixe) == projet.getNbPWFixe() &&
                   vue.nbObjets(lvx::TypeObjetLocal::PosteMobile) == projet.getNbPWMobil() &&
                   vue.nbObjets(lvx::TypeObjetLocal::Grille) == projet.getNbGrille();
        };
        fenetre.show();
        // The window must be active so the Ctrl+Z and Ctrl+Shift+Z key clicks below reach its
        // shortcuts.
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        const std::string initial = fichiersLocal(projet);
        for (const Cas& c : cas) {
            // Appends the case's position in the list to its name, for example "delete 2" for the
            // third case, so a failure names the exact case.
            const QByteArray nom = QByteArray(c.nom) + " " + QByteArray::number(&c - cas.data());
            const int index = edition.pile()->index();
            c.edite();
            // Each edit must push exactly one step onto the undo stack.
            QVERIFY2(edition.pile()->index() == index + 1, nom);
            const std::string apres = fichiersLocal(projet);
            QVERIFY2(apres != initial, nom);
            QVERIFY2(fenetre.isWindowModified(), nom);
            // Undo through the Edit menu action returns to the saved files, and with them the
            // window's modified flag goes back to false.
            fenetre.actionAnnuler()->trigger();
            QVERIFY2(fichiersLocal(projet) == initial, nom);
            QVERIFY2(vueSuit(), nom);
            QVERIFY2(!fenetre.isWindowModified(), nom);
            // Ctrl+Shift+Z redoes the step, and the files must be exactly those just after the
            // edit.
            QTest::keyClick(&fenetre, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(fichiersLocal(projet) == apres, nom);
            QVERIFY2(vueSuit(), nom);
            // Undoing again restores the saved state, so every case starts from the same files as
            // initial.
            QTest::keyClick(&fenetre, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(fichiersLocal(projet) == initial, nom);
        }
        // A room too small for its objects is refused and leaves no step.
        const int index = edition.pile()->index();
        // A 1 x 1 x 1 room cannot hold the objects, so dimensionne returns false and the stack
        // index stays where it was.
        QVERIFY(!edition.dimensionne(1, 1, 1));
        QCOMPARE(edition.pile()->index(), index);
        QVERIFY(fenetre.close());
    }

    // The save question has Cancel: Escape answers it, and Cancel leaves the project open
    // whatever asked (a new project, closing the window); a save that does not happen (its
    // dialog cancelled) stops them too.
    void cancelOnTheSaveQuestion() {
        const lvx::test::ReglagesEssai reglages;
        FContexte.emplace(lvx::test::racineInstallee());
        // A zero-delay timer fires once demandeEnregistrement's dialog runs its own event loop. It
        // checks that the active modal widget is a QMessageBox and presses Escape, which must
        // answer Annuler.
        QTimer::singleShot(0, [] {
            QWidget* boite = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<QMessageBox*>(boite) != nullptr);
            QTest::keyClick(boite, Qt::Key_Escape);
        });
        QCOMPARE(lvx::demandeEnregistrement(nullptr, QStringLiteral("?")),
                 lvx::TSDIAppForm::ReponseEnregistrement::Annuler);

        lvx::test::FenetreEssai essai;
        lvx::TSDIAppForm& fenetre = essai.f;
        fenetre.FileNew1Execute();
        const lvx::TProjet* ouvert = fenetre.projetCourant();
        QVERIFY(ouvert != nullptr);
        using R = lvx::TSDIAppForm::ReponseEnregistrement;
        int questions = 0;
        // From here on every save question is answered with Annuler and counted.
        fenetre.definitQuestionEnregistrement([&questions](QWidget*, const QString&) {
            ++questions;
            return R::Annuler;
        });
        // The second new project is refused, and the same project object stays current.
        fenetre.FileNew1Execute();
        QCOMPARE(fenetre.projetCourant(), ouvert);
        fenetre.show();
        // close() returns false and the window stays visible. The two questions counted are the
        // one from the new project and the one from this close.
        QVERIFY(!fenetre.close());
        QVERIFY(fenetre.isVisible());
        QCOMPARE(fenetre.projetCourant(), ouvert);
        QCOMPARE(questions, 2);
        // Answering NePasEnregistrer lets the close go through and drops the project.
        fenetre.definitQuestionEnregistrement(
            [](QWidget*, const QString&) { return R::NePasEnregistrer; });
        QVERIFY(fenetre.close());
        QCOMPARE(fenetre.projetCourant(), nullptr);
    }

    // The welcome page's two entries are buttons; "Nouveau projet" makes a project and the room
    // view takes the page's place.
    // F1 in the main window opens the guide at the main window's topic.
    void f1OpensTheGuideAtTheMainWindowsTopic() {
        FContexte.emplace(lvx::test::racineInstallee());
        lvx::TSDIAppForm fenetre(lvx::repertoireRacine());
        QStringList sujets;
        // Replaces the help opener with a hook that records the requested topic.
        lvx::remplaceOuvreurAide(
            [&sujets](QWidget*, const QString& sujet, int) { sujets << sujet; });
        QTest::keyClick(&fenetre, Qt::Key_F1);
        // The hook is removed before the comparison, because a failing QCOMPARE returns early and
        // would leave it installed.
        lvx::remplaceOuvreurAide({});
        QCOMPARE(sujets, QStringList({QString::fromLatin1(lvx::kSujetFenetrePrincipale)}));
    }

    void welcomeButtonsWork() {
        const lvx::test::ReglagesEssai reglages;
        FContexte.emplace(lvx::test::racineInstallee());
        lvx::TSDIAppForm fenetre(lvx::repertoireRacine());
        QVERIFY(fenetre.appliquerTextes().isEmpty());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        // Both welcome buttons take their texts from entries 101 and 102 of the catalogue.
        QCOMPARE(fenetre.boutonNouveauProjet()->text(), lvx::intitule(101));
        QCOMPARE(fenetre.boutonOuvrirProjet()->text(), lvx::intitule(102));
        QVERIFY(fenetre.boutonOuvrirProjet()->isVisible());
        QTest::mouseClick(fenetre.boutonNouveauProjet(), Qt::LeftButton);
        QVERIFY(fenetre.projetCourant() != nullptr);
        // Once the project exists, the welcome button is hidden because the room view takes the
        // page's place.
        QVERIFY(!fenetre.boutonNouveauProjet()->isVisible());
        // The project is still open when the window goes out of scope. From here on, any question
        // the window asks is answered false without a dialog.
        fenetre.definitQuestion([](QWidget*, const QString&) { return false; });
    }

    // Enter in a field of the new-project window validates it.
    void enterValidatesTheProjectWindow() {
        FContexte.emplace(lvx::test::racineInstallee());
        lvx::TEtatCourant etat;
        // The project dialog gets a fresh TEtatCourant, so no main window is needed.
        lvx::TForm_Saisie_Projet d(etat);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.LabeledEdit_titre->setFocus();
        QTest::keyClicks(d.LabeledEdit_titre, QStringLiteral("Atelier"));
        // Return in the title field must accept the dialog, which sets result() to Accepted and
        // hides it.
        QTest::keyClick(d.LabeledEdit_titre, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
    }

    // A missing catalogue is named when the program reads its context; the window without
    // texts reports it instead of crashing.
    void missingCatalogueIsReported() {
        lvx::test::DossierTemporaire dossier;
        // Only the ini is written and no context files are copied, so the English catalogue is
        // missing when the context is read.
        dossier.ecrire("EXE/Lumivex.ini", "LANGUE=en\r\n");
        try {
            lvx::test::ContexteEssai contexte(dossier.racine());
            // Reached only if building the context did not throw.
            QFAIL("no error");
        } catch (const lvx::ErreurFichier& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("ErreurEN.txt")),
                     e.what());
        }
        // This window is built while FContexte is empty and the context above failed, so
        // appliquerTextes must return an error rather than crash.
        lvx::TSDIAppForm fenetre(lvx::repertoireRacine());
        const QString erreur = fenetre.appliquerTextes();
        QVERIFY2(erreur.contains(QStringLiteral("no application context")), qPrintable(erreur));
    }

    // The measurement-file conversion converts what reads, names what does not, and says so.
    void measurementFilesAreConvertedAndRefusalsNamed() {
        lvx::test::DossierTemporaire dossier;
        dossier.ecrire("EXE/Lumivex.ini", "LANGUE=en\r\nVERSION=4.0.0\r\n");
        lvx::test::copierFichiersContexte(dossier.racine());
        FContexte.emplace(dossier.racine());
        // The conversion reads new measurement files from Source32/Nouveaux_FichiersRes under the
        // copied installation.
        const std::string nouveaux = dossier.racine() + "Source32/Nouveaux_FichiersRes/";
        std::filesystem::create_directories(nouveaux);
        // A valid installed measurement file is copied under the number 00000071, so it must
        // convert.
        std::filesystem::copy_file(lvx::test::racineInstallee() + "Source32/00000001.res",
                                   nouveaux + "00000071.res");
        // This file holds only the single line written here, so its reading must fail and the
        // warning must name it with a line.
        dossier.ecrire("Source32/Nouveaux_FichiersRes/00000072.res", "841\r\n");
        lvx::TSDIAppForm fenetre(lvx::repertoireRacine());
        fenetre.appliquerTextes();
        QStringList messages;
        // Collects warnings instead of showing them, so the single report can be checked.
        fenetre.definitAvertissement(
            [&messages](QWidget*, const QString& texte) { messages << texte; });
        // A single warning must name both the produced 00000071.QZS and the refused 00000072.res.
        // Only the first of them gets a QZS in Source32.
        fenetre.action(lvx::Commande::Act_ConversionFichiersRes)->trigger();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().contains(QStringLiteral("00000071.QZS")),
                 qPrintable(messages.front()));
        QVERIFY2(messages.front().contains(QStringLiteral("00000072.res, line")),
                 qPrintable(messages.front()));
        QVERIFY(std::filesystem::exists(dossier.chemin() / "Source32/00000071.QZS"));
        QVERIFY(!std::filesystem::exists(dossier.chemin() / "Source32/00000072.QZS"));
    }

private:
    // Emplaced by each test that needs a context and reset in cleanup. Being optional lets a test
    // run with no context at all.
    std::optional<lvx::test::ContexteEssai> FContexte;
};

// QTEST_MAIN creates the application object and runs each private slot in turn. The moc include is
// needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TSDIAppFormTest)
#include "TSDIAppFormTest.moc"
