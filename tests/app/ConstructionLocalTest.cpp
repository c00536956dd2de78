// A room built from nothing through the main window and its input windows, saved and opened
// again: the same room.
#include "app/FenetresSaisie.hpp"
#include "app/TForm_Saisie_Grille.hpp"
#include "app/TForm_Saisie_Local.hpp"
#include "app/TForm_Saisie_PosteFixe.hpp"
#include "app/TForm_Saisie_PosteMobile.hpp"
#include "app/TForm_Saisie_Projet.hpp"
#include "app/TForm_selection_Liste.hpp"
#include "app/TFrame_Graph_Axes.hpp"
#include "app/TFrame_Graph_Coordonnee_temps.hpp"
#include "app/TFrame_Graph_quadrillage.hpp"
#include "app/TFrame_Graph_rotation.hpp"
#include "app/TFrame_Graph_temps.hpp"
#include "app/TFrame_Saisie_multisources.hpp"
#include "app/TSDIAppForm.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Valide.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/FenetreEssai.hpp"
#include "support/MainTestFenetre.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

using lvx::Commande;
using lvx::TPoint3DLvx;

namespace {

// Sets the text and then emits editingFinished by hand, because in Qt setText alone does not emit
// that signal. Whatever the window does when the user leaves a field (reading, checking,
// reformatting the value) therefore runs as if the user had typed and left it.
void quitte(QLineEdit* champ, const QString& texte) {
    champ->setText(texte);
    Q_EMIT champ->editingFinished();
}

using lvx::test::auProchain;

// Saves the project's configuration into a fresh temporary folder and joins the five data files,
// each under its own name. Two projects give equal strings exactly when those five files match
// byte for byte, so one comparison covers the room, sources, workstations and grids.
std::string instantane(const lvx::TProjet& p) {
    lvx::test::DossierTemporaire d;
    p.sauvegardeConfig(d.racine());
    std::string tout;
    for (const char* f : {"Local.DAT", "Source.DAT", "PWF.DAT", "PWM.DAT", "Grille.DAT"})
        tout += std::string(f) + "\n" + lvx::test::lireOctets(d.chemin() / f);
    return tout;
}

} // namespace

// Each test function opens its own main window; the shared context below lives from the first test
// function to the last.
class ConstructionLocalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The context is built from the installed root before any test function runs and destroyed
    // after the last. std::optional lets it be built late here and ended explicitly in
    // cleanupTestCase.
    void initTestCase() { FContexte.emplace(lvx::test::racineInstallee()); }
    void cleanupTestCase() { FContexte.reset(); }

    // Builds a whole room through the main window's actions. Each auProchain handler is registered
    // before the declenche that opens its window, so the filling code is in place when that window
    // appears.
    void construitEnregistreRouvre() {
        lvx::test::FenetreEssai essai;
        lvx::TSDIAppForm& fenetre = essai.f;
        const QStringList& erreurs = essai.erreurs;
        fenetre.appliquerTextes();
        // Installs every input window, then overrides only the source entry below; the other
        // commands keep their real windows.
        lvx::installeFenetresSaisie(fenetre);
        // The source window is another one's: a source read from its catalogue file stands in.
        fenetre.fenetres().saisieSource = [](QWidget*, lvx::TEtatCourant& e, lvx::TSaisieSource&) {
            // Builds one kiln source from the catalogue files under the installed root, placed at
            // (4, 5, 2) and tilted -90. It is copied into the working source, and returning true
            // reports the entry as accepted.
            lvx::TSource s(lvx::contexteInstalle());
            s.initGenreSource(lvx::kGenreFours);
            s.initReferenceSource("Four 16", "00000016");
            const std::string racine = lvx::test::racineInstallee();
            s.initTypeSource(lvx::contexteInstalle(), racine + "Source32/", racine + "Courbes/",
                             "00000016.QZS", "00000016.CG");
            s.positionne(TPoint3DLvx(4, 5, 2));
            s.initInclinaison(-90, 0, 0);
            e.sourceCourante->init(s);
            return true;
        };
        // Recomputes which actions are enabled now that a window table is installed, because
        // declenche refuses to trigger a disabled action.
        fenetre.TesteActivationBouton();
        fenetre.show();
        // A failing QVERIFY2 returns from this lambda only: the failure is recorded, the action is
        // not triggered, and the test function goes on.
        auto declenche = [&fenetre](Commande c) {
            QAction* a = fenetre.action(c);
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
            a->trigger();
        };

        // Title and subtitle are checked after the round trip: the title at the getTitre check,
        // the subtitle on the reopened project.
        auProchain<lvx::TForm_Saisie_Projet>([](lvx::TForm_Saisie_Projet& d) {
            d.LabeledEdit_titre->setText(QStringLiteral("Atelier"));
            d.LabeledEdit_sousTitre->setText(QStringLiteral("Cabine 2"));
            d.Frame_Valide1->BitBtnOK->click();
        });
        declenche(Commande::FileNew1);
        QVERIFY(fenetre.projetCourant() != nullptr);

        // Room 8 × 6.5 × 3. Field 1 is the width, as the getLargeur check of 6.5 shows; the grid's
        // Ly of 6.5 is checked further down.
        auProchain<lvx::TForm_Saisie_Local>([](lvx::TForm_Saisie_Local& d) {
            quitte(d.Frame_Graph_Axes1->Edit[0], QStringLiteral("8"));
            quitte(d.Frame_Graph_Axes1->Edit[1], QStringLiteral("6.5"));
            quitte(d.Frame_Graph_Axes1->Edit[2], QStringLiteral("3"));
            d.Frame_Valide1->BitBtnOK->click();
        });
        // The room is set before the source is added, so the source at (4, 5, 2) lies inside an 8
        // × 6.5 × 3 room.
        declenche(Commande::Act_Local_Modifier);
        declenche(Commande::Act_Source_Ajouter);

        // Fixed workstation at (2, 1, 1.6) with 2 hours typed. The change further down adds 30
        // minutes, so the expected time is 7200 + 1800 + 1 = 9001 s.
        auProchain<lvx::TForm_Saisie_PosteFixe>([](lvx::TForm_Saisie_PosteFixe& d) {
            auto* c = d.Frame_Graph_Coordonnee_temps1;
            quitte(c->Edit[0], QStringLiteral("2"));
            quitte(c->Edit[1], QStringLiteral("1"));
            quitte(c->Edit[2], QStringLiteral("1.6"));
            c->Frame_Graph_temps1->EditHeure->setValue(2);
            d.Frame_Valide1->BitBtnOK->click();
        });
        declenche(Commande::Act_PWF_ajouter);

        // Point 1 gets x = 1. The add button then starts point 2, which gets x = 3, y = 2, 20
        // minutes and a 45° rotation. This gives the two points and the 20 × 60 + 1 = 1201 s
        // checked below.
        auProchain<lvx::TForm_Saisie_PosteMobile>([](lvx::TForm_Saisie_PosteMobile& d) {
            auto* c = d.Frame_Graph_Coordonnee_temps1;
            quitte(c->Edit[0], QStringLiteral("1"));
            d.BitBtnAjoutPt->click();
            quitte(c->Edit[0], QStringLiteral("3"));
            quitte(c->Edit[1], QStringLiteral("2"));
            c->Frame_Graph_temps1->EditMinute->setValue(20);
            quitte(d.Frame_Graph_rotation->Edit[0], QStringLiteral("45"));
            d.Frame_Valide1->BitBtnOK->click();
        });
        declenche(Commande::Act_PWM_ajouter);

        // Field 2 and Nx = 4 are typed; the grid's other sizes stay as the window proposes them.
        auProchain<lvx::TForm_Saisie_Grille>([](lvx::TForm_Saisie_Grille& d) {
            quitte(d.Frame_Graph_quadrillage1->Edit[2], QStringLiteral("1"));
            d.Frame_Graph_quadrillage1->EditNx->setValue(4);
            d.Frame_Valide1->BitBtnOK->click();
        });
        declenche(Commande::Act_Grille_Ajouter);

        // A change through the selection, and a change given up.
        auProchain<lvx::TForm_selection_Liste>(
            [](lvx::TForm_selection_Liste& d) { d.Frame_Valide1->BitBtnOK->click(); });
        // Queued for the window that opens after the selection. OK in the selection keeps item 1,
        // the only fixed workstation, and this window then sets its minutes to 30.
        auProchain<lvx::TForm_Saisie_PosteFixe>([](lvx::TForm_Saisie_PosteFixe& d) {
            d.Frame_Graph_Coordonnee_temps1->Frame_Graph_temps1->EditMinute->setValue(30);
            d.Frame_Valide1->BitBtnOK->click();
        });
        declenche(Commande::Act_PWF_Modifier);
        // Snapshot taken after the accepted change and before the cancelled one, so the comparison
        // below isolates the Cancel.
        const std::string avantAbandon = instantane(*fenetre.projetCourant());
        // The grid is selected, Nx is set to 9, then Cancel: the equal snapshot shows that the 9
        // never reached the project.
        auProchain<lvx::TForm_selection_Liste>(
            [](lvx::TForm_selection_Liste& d) { d.Frame_Valide1->BitBtnOK->click(); });
        auProchain<lvx::TForm_Saisie_Grille>([](lvx::TForm_Saisie_Grille& d) {
            d.Frame_Graph_quadrillage1->EditNx->setValue(9);
            d.Frame_Valide1->BitBtnAnnuler->click();
        });
        declenche(Commande::Act_Grille_Modifier);
        QCOMPARE(instantane(*fenetre.projetCourant()), avantAbandon);
        // erreurs collects every error the window reported during all the steps above; an empty
        // list means none.
        QCOMPARE(erreurs, QStringList());

        // Items are numbered from 1 in the project's lists.
        const lvx::TProjet& p = *fenetre.projetCourant();
        QCOMPARE(p.getTitre(), std::string("Atelier"));
        QCOMPARE(p.getLargeur(), 6.5);
        QCOMPARE(p.getNbSource(), 1);
        QCOMPARE(p.getNbPWFixe(), 1);
        QCOMPARE(p.getListePosteFixe(1).getOrigine().getZ(), 1.6);
        // A new point starts at 1 s: the typed hours and minutes add to it.
        QCOMPARE(p.getListePosteFixe(1).getTemps(), 2 * 3600.0 + 30 * 60 + 1);
        QCOMPARE(p.getNbPWMobil(), 1);
        // Two points on the route: the one typed first and the one started by the add button.
        QCOMPARE(p.getListePosteMobile(1).indiceMaxPoints(), 2);
        // Point 2 took 20 minutes on top of the 1 s a new point starts with: 1200 + 1 = 1201 s.
        QCOMPARE(p.getListePosteMobile(1).getTempsPoint(2), 20 * 60.0 + 1);
        QCOMPARE(p.getNbGrille(), 1);
        QCOMPARE(p.getListeGrille(1).getNx(), 4);
        // The grid's Ly equals the room's 6.5 m width, and Nx is the 4 that was typed.
        QCOMPARE(p.getListeGrille(1).getLy(), 6.5);

        lvx::test::DossierTemporaire dossier;
        // The file is written in a temporary folder under the .QZ3 name the application uses for
        // projects.
        const QString fichier = QString::fromStdString((dossier.chemin() / "Atelier.QZ3").string());
        QVERIFY(fenetre.enregistreSous(fichier));
        // A second, separate main window opens the saved file, so only the file links the two
        // projects.
        lvx::test::FenetreEssai essaiAutre;
        lvx::TSDIAppForm& autre = essaiAutre.f;
        autre.appliquerTextes();
        QVERIFY(autre.ouvreProjet(fichier));
        QCOMPARE(essaiAutre.erreurs, QStringList());
        // Equal snapshots mean the reopened room, sources, workstations and grids match the built
        // ones. The subtitle is not in the five data files, so it is checked on its own.
        QCOMPARE(instantane(*autre.projetCourant()), instantane(p));
        QCOMPARE(autre.projetCourant()->getSousTitre(), std::string("Cabine 2"));

        // Deleting goes through the selection: chosen, the item goes; cancelled, it stays.
        lvx::installeFenetresSaisie(autre);
        // Cancel in the selection for the grid delete: the grid count stays at 1.
        auProchain<lvx::TForm_selection_Liste>(
            [](lvx::TForm_selection_Liste& d) { d.Frame_Valide1->BitBtnAnnuler->click(); });
        autre.action(Commande::Act_Grille_Supprimer)->trigger();
        QCOMPARE(autre.projetCourant()->getNbGrille(), 1);
        // OK in the selection for the route delete removes the only route; the fixed workstation
        // is untouched.
        auProchain<lvx::TForm_selection_Liste>(
            [](lvx::TForm_selection_Liste& d) { d.Frame_Valide1->BitBtnOK->click(); });
        autre.action(Commande::Act_PWM_Supprimer)->trigger();
        QCOMPARE(autre.projetCourant()->getNbPWMobil(), 0);
        QCOMPARE(autre.projetCourant()->getNbPWFixe(), 1);
        QCOMPARE(essaiAutre.erreurs, QStringList());
    }

    // Three sources along x 2 m apart, two rows 1.5 m apart, from a first one at (1, 1, 2): the
    // main window adds them row by row; a spacing that leaves the room is refused on the way.
    void plusieursSourcesRangeeParRangee() {
        // Same set-up as the first test, but with message boxes captured so the refusal can be
        // counted.
        lvx::test::FenetreEssai essai;
        lvx::TSDIAppForm& fenetre = essai.f;
        const QStringList& erreurs = essai.erreurs;
        fenetre.appliquerTextes();
        lvx::installeFenetresSaisie(fenetre);
        // remplaceAfficheurMessage routes each message text into this list; passing an empty
        // function further down puts the default display back.
        QStringList messages;
        lvx::remplaceAfficheurMessage(
            [&messages](QWidget*, const QString&, const QString& t) { messages << t; });
        fenetre.fenetres().saisieSource = [](QWidget*, lvx::TEtatCourant& e,
                                             lvx::TSaisieSource& saisie) {
            lvx::TSource s(lvx::contexteInstalle());
            s.initGenreSource(lvx::kGenreFours);
            s.initReferenceSource("Four 16", "00000016");
            const std::string racine = lvx::test::racineInstallee();
            s.initTypeSource(lvx::contexteInstalle(), racine + "Source32/", racine + "Courbes/",
                             "00000016.QZS", "00000016.CG");
            // The first source sits at (1, 1, 2); every copy is offset from it in x and y.
            s.positionne(TPoint3DLvx(1, 1, 2));
            e.sourceCourante->init(s);
            // The multi-source frame is used outside any window. Its limits come from the room as
            // it stands when the add runs: 10 × 6, set by initDimensionsLocal below.
            lvx::TFrame_Saisie_multisources cadre;
            cadre.initLxLyMax(e.projetCourant->getLongueur(), e.projetCourant->getLargeur());
            cadre.initOrigine(1, 1);
            cadre.initNxNy(1, 1);
            cadre.EditNx->setValue(3);
            cadre.EditNy->setValue(2);
            quitte(cadre.EditdeltaX, QStringLiteral("5")); // 1 + 2 × 5 = 11 > 10: refused
            // 1 + 2 × 2 = 5 ≤ 10: accepted.
            quitte(cadre.EditdeltaX, QStringLiteral("2"));
            // 1 + 1 × 1.5 = 2.5 ≤ 6: accepted.
            quitte(cadre.EditDeltaY, QStringLiteral("1.5"));
            // Copies the counts and spacings into the entry the main window reads to place the
            // copies.
            cadre.recupDonnees(saisie.nx, saisie.ny, saisie.dx, saisie.dy);
            return true;
        };
        fenetre.TesteActivationBouton();
        auProchain<lvx::TForm_Saisie_Projet>(
            [](lvx::TForm_Saisie_Projet& d) { d.Frame_Valide1->BitBtnOK->click(); });
        fenetre.action(Commande::FileNew1)->trigger();
        // The room is sized directly on the project after FileNew1, before Act_Source_Ajouter
        // reads it.
        QVERIFY(fenetre.projetCourant()->initDimensionsLocal(10, 6, 4));
        fenetre.action(Commande::Act_Source_Ajouter)->trigger();
        lvx::remplaceAfficheurMessage({});
        // Exactly one message, error 2, from the refused 5 m spacing.
        QCOMPARE(messages, QStringList{lvx::messageErreur(2)});
        QCOMPARE(erreurs, QStringList());
        const lvx::TProjet& p = *fenetre.projetCourant();
        // 3 along x × 2 rows = 6 sources.
        QCOMPARE(p.getNbSource(), 6);
        for (int n = 1; n <= 6; ++n) {
            const TPoint3DLvx& c = p.getListeSource(n).getCentreSourceDansRepereGeneral();
            // Numbered row by row. For n = 5: (n − 1) % 3 = 1 gives x = 3, and (n − 1) / 3 = 1
            // gives y = 2.5.
            QCOMPARE(c.getX(), 1 + 2.0 * ((n - 1) % 3));
            QCOMPARE(c.getY(), 1 + 1.5 * ((n - 1) / 3));
        }
    }

private:
    // Empty until initTestCase and reset by cleanupTestCase, so the context outlives every test
    // function.
    std::optional<lvx::test::ContexteEssai> FContexte;
};

LVX_QTEST_MAIN(ConstructionLocalTest)
#include "ConstructionLocalTest.moc"
