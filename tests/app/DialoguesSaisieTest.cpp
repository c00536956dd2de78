// The input windows fill their working object on OK and leave the room as it was on Cancel;
// the mobile workstation's route is edited point by point; numbers follow the user's locale.
#include "app/TEtatCourant.hpp"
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
#include "common/Assertion.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TFiltre.hpp"
#include "widgets/SeriesGraphe.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TVueEntree.hpp"

#include "SaisieEssai.hpp"
#include "support/MainTestFenetre.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using lvx::TEtatCourant;
using lvx::TPoint3DLvx;
using lvx::TypeMode;

namespace {

// Sets the text and then emits editingFinished by hand, since setText does not emit it. The window
// then reads and reformats the field as after real typing.
void quitte(QLineEdit* champ, const QString& texte) {
    champ->setText(texte);
    Q_EMIT champ->editingFinished();
}

// A room 10 × 6 × 4 m with one fixed workstation, one route of two points and one grid.
std::unique_ptr<lvx::TProjet> projetEssai(const std::string& racine) {
    // Fixed workstation at (1, 1, 1) with 1800 s of exposure.
    auto p = std::make_unique<lvx::TProjet>(racine);
    p->initDimensionsLocal(10, 6, 4);
    lvx::TPosteWFixe f;
    f.initOrigine(TPoint3DLvx(1, 1, 1));
    f.initDureeExpos(1800);
    p->ajoutePosteFixe(f);
    // Two route points, at 60 s and 120 s. Point 2 has rotations 10, 20 and 30, which lets the
    // test tell the two points apart.
    lvx::TPosteWMobil m;
    m.ajoutePoint(TPoint3DLvx(1, 1, 1), 60, 0, 0, 0);
    m.ajoutePoint(TPoint3DLvx(2, 2, 1), 120, 10, 20, 30);
    p->ajoutePosteMobile(m);
    // itemDuLocal expects this grid, once modified, to keep Ny = 3, Lx = 4, a time of 600 and z =
    // 0.5.
    p->ajouteGrille(lvx::TQuadrillage(TPoint3DLvx(0, 0, 0.5), 4, 3, 4, 3, 600));
    return p;
}

// The room as its files hold it.
std::string instantane(const lvx::TProjet& p) {
    // A fresh temporary folder for each call keeps earlier saves out of the comparison. The five
    // files are joined under their names, so equal strings mean equal rooms.
    lvx::test::DossierTemporaire d;
    p.sauvegardeConfig(d.racine());
    std::string tout;
    for (const char* f : {"Local.DAT", "Source.DAT", "PWF.DAT", "PWM.DAT", "Grille.DAT"})
        tout += std::string(f) + "\n" + lvx::test::lireOctets(d.chemin() / f);
    return tout;
}

// One route point as retournePoint gives it: position, time and three rotations.
struct PointRoute {
    TPoint3DLvx p;
    double t, rx, ry, rz;
};

// r{} sets every field to zero before retournePoint writes them by reference.
PointRoute pointRoute(const lvx::TPosteWMobil& m, int n) {
    PointRoute r{};
    m.retournePoint(n, r.p, r.t, r.rx, r.ry, r.rz);
    return r;
}

// The highlight requests of the selection window.
class VueEnregistree : public lvx::IVueSelection {
public:
    // Records each highlight as "+point/argument" and each restore as "-point/argument". Tests
    // compare the whole call sequence, in order, as a list of strings.
    void modifieCouleurPoint(std::int32_t n, std::uint8_t g) override {
        FAppels << QStringLiteral("+%1/%2").arg(n).arg(g);
    }
    void retabliCouleurPoint(std::int32_t n, std::uint8_t g) override {
        FAppels << QStringLiteral("-%1/%2").arg(n).arg(g);
    }
    QStringList FAppels;
};

// Row values for itemDuLocal, stored as int in the data table.
enum Famille { Fixe, Mobile, Grille, Local };

} // namespace

// init and cleanup run around every test function, so each one starts with a fresh installation,
// project and working state.
class DialoguesSaisieTest : public QObject {
    Q_OBJECT

    std::unique_ptr<lvx::test::InstallationEnLangue> FInstallation;
    std::unique_ptr<lvx::TProjet> FProjet;
    std::unique_ptr<TEtatCourant> FEtat;

private Q_SLOTS:
    // French installation. The project is rooted in its folder, and the working state points at
    // the project without owning it.
    void init() {
        FInstallation = std::make_unique<lvx::test::InstallationEnLangue>("fr");
        FProjet = projetEssai(FInstallation->dossier().racine());
        FEtat = std::make_unique<TEtatCourant>();
        FEtat->projetCourant = FProjet.get();
    }
    // The state is reset before the project it points into, and the installation last. The default
    // locale goes back to C so that a test setting fr_FR does not affect the next one.
    void cleanup() {
        FEtat.reset();
        FProjet.reset();
        FInstallation.reset();
        QLocale::setDefault(QLocale::c());
    }

    // The Cancel row also checks the simplified mode, to show that the window's fields are still
    // read after Cancel.
    void projet_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("simple");
        QTest::newRow("ok standard") << true << false;
        QTest::newRow("ok simplified") << true << true;
        QTest::newRow("cancel") << false << true;
    }
    void projet() {
        QFETCH(bool, ok);
        QFETCH(bool, simple);
        FEtat->modeCourant = TypeMode::Modif;
        lvx::TForm_Saisie_Projet d(*FEtat);
        d.init("Atelier", "Soudure", lvx::TypeModeSaisieConfiguration::Standard);
        QCOMPARE(d.LabeledEdit_titre->text(), QStringLiteral("Atelier"));
        // The title field accepts at most 80 characters.
        QCOMPARE(d.LabeledEdit_titre->maxLength(), 80);
        d.show();
        d.LabeledEdit_titre->setText(QStringLiteral("Atelier B"));
        if (simple)
            d.RadioSimple->setChecked(true);
        (ok ? d.Frame_Valide1->BitBtnOK : d.Frame_Valide1->BitBtnAnnuler)->click();
        // OK keeps modeCourant at Modif; Cancel turns it into Annule.
        QCOMPARE(d.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(FEtat->modeCourant, ok ? TypeMode::Modif : TypeMode::Annule);
        std::string t, st;
        // Starts at Standard, so a Simple result can only come from the getter.
        auto mode = lvx::TypeModeSaisieConfiguration::Standard;
        d.getTitreSousTitreModeSaiseConfig(t, st, mode);
        // "Atelier B" is expected in every row, Cancel included: the getter reads the window's
        // fields as they stand.
        QCOMPARE(t, std::string("Atelier B"));
        QCOMPARE(st, std::string("Soudure"));
        QCOMPARE(mode, simple ? lvx::TypeModeSaisieConfiguration::Simple
                              : lvx::TypeModeSaisieConfiguration::Standard);
    }

    // One table for the windows that edit an item of the room: the working object holds what
    // was entered after OK; the room never changes; Cancel leaves modeCourant = Annule.
    void itemDuLocal_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ok");
        // 3 families × add or modify × OK or Cancel gives 12 rows; the room only has the two
        // modify rows.
        for (int f : {Fixe, Mobile, Grille})
            for (TypeMode m : {TypeMode::Ajout, TypeMode::Modif})
                for (bool ok : {true, false})
                    QTest::addRow("%s %s %s",
                                  f == Fixe     ? "fixed"
                                  : f == Mobile ? "mobile"
                                                : "grid",
                                  m == TypeMode::Ajout ? "add" : "modify", ok ? "ok" : "cancel")
                        << f << int(m) << ok;
        QTest::newRow("room ok") << int(Local) << int(TypeMode::Modif) << true;
        QTest::newRow("room cancel") << int(Local) << int(TypeMode::Modif) << false;
    }
    // Each row opens one window on the shared working state, clicks OK or Cancel, and then checks
    // the state and the unchanged room.
    void itemDuLocal() {
        QFETCH(int, famille);
        QFETCH(int, mode);
        QFETCH(bool, ok);
        const bool ajout = TypeMode(mode) == TypeMode::Ajout;
        // Taken before the window opens; every row, OK included, must end with the same files.
        const std::string avant = instantane(*FProjet);
        // Working objects left with a filter by an earlier command.
        FEtat->posteFixeCourant.ajouteFiltre(lvx::TFiltre());
        FEtat->posteMobileCourant.ajouteFiltre(lvx::TFiltre());
        FEtat->grilleCourante.ajouteFiltre(lvx::TFiltre());
        FEtat->modeCourant = TypeMode(mode);
        // Item 1 is the one a modify window loads; an add window moves numeroCourant itself.
        FEtat->numeroCourant = 1;
        // Owns whichever window the row builds; valide points at that window's OK/Cancel frame.
        std::unique_ptr<QDialog> d;
        lvx::TFrame_Valide* valide = nullptr;
        switch (famille) {
        case Fixe: {
            auto* f = new lvx::TForm_Saisie_PosteFixe(*FEtat);
            d.reset(f);
            valide = f->Frame_Valide1;
            f->preparer();
            f->show();
            auto* cadre = f->Frame_Graph_Coordonnee_temps1;
            // Three decimals: an add starts at 0, a modify shows item 1's x of 1.
            QCOMPARE(cadre->Edit[0]->text(),
                     (ajout ? QStringLiteral("0.000") : QStringLiteral("1.000")));
            // y is left alone, so it stays 0 on an add and 1 on a modify.
            quitte(cadre->Edit[0], QStringLiteral("2.5"));
            quitte(cadre->Edit[2], QStringLiteral("1.2"));
            cadre->Frame_Graph_temps1->init_Temps(3600);
            break;
        }
        case Mobile: {
            auto* f = new lvx::TForm_Saisie_PosteMobile(*FEtat);
            d.reset(f);
            valide = f->Frame_Valide1;
            f->preparer();
            f->show();
            // A new route starts with one point; the existing one has two.
            QCOMPARE(f->nombrePoints(), ajout ? 1 : 2);
            quitte(f->Frame_Graph_Coordonnee_temps1->Edit[1], QStringLiteral("3"));
            break;
        }
        case Grille: {
            auto* f = new lvx::TForm_Saisie_Grille(*FEtat);
            d.reset(f);
            valide = f->Frame_Valide1;
            f->preparer();
            f->show();
            // Only Nx changes. A new grid proposes Ny = 10, Lx = 10 (the room's length), 1 s and z
            // = 0; the existing one keeps its own values.
            f->Frame_Graph_quadrillage1->EditNx->setValue(5);
            break;
        }
        case Local: {
            auto* f = new lvx::TForm_Saisie_Local(*FEtat);
            d.reset(f);
            valide = f->Frame_Valide1;
            f->preparer();
            f->show();
            // Only the width changes; the check expects the 10 m length to stay.
            quitte(f->Frame_Graph_Axes1->Edit[1], QStringLiteral("7"));
            break;
        }
        }
        (ok ? valide->BitBtnOK : valide->BitBtnAnnuler)->click();
        QCOMPARE(d->result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(FEtat->modeCourant, ok ? TypeMode(mode) : TypeMode::Annule);
        // The windows write into the working objects only, so the room's files are the same even
        // after OK.
        QCOMPARE(instantane(*FProjet), avant);
        if (!ok)
            return;
        // Each line reads "the edited family has no filter left": OK clears the filter on the
        // object that was edited.
        QVERIFY(!FEtat->posteFixeCourant.getAUnFiltre() || famille != Fixe);
        QVERIFY(!FEtat->posteMobileCourant.getAUnFiltre() || famille != Mobile);
        QVERIFY(!FEtat->grilleCourante.getAUnFiltre() || famille != Grille);
        switch (famille) {
        case Fixe: {
            // On an add, numeroCourant becomes 2, the number after the one existing fixed
            // workstation.
            QCOMPARE(FEtat->numeroCourant, ajout ? 2 : 1);
            const TPoint3DLvx& o = FEtat->posteFixeCourant.getOrigine();
            QCOMPARE(o.getX(), 2.5);
            QCOMPARE(o.getY(), ajout ? 0.0 : 1.0);
            QCOMPARE(o.getZ(), 1.2);
            QCOMPARE(FEtat->posteFixeCourant.getTemps(), 3600.0);
            break;
        }
        case Mobile: {
            const lvx::TPosteWMobil& m = FEtat->posteMobileCourant;
            QCOMPARE(m.indiceMaxPoints(), ajout ? 1 : 2);
            // Point 1 shown and changed: y = 3; the rest as it was (a new point: 1 s, 90 180 90).
            const PointRoute p1 = pointRoute(m, 1);
            QCOMPARE(p1.p.getY(), 3.0);
            QCOMPARE(p1.t, ajout ? 1.0 : 60.0);
            QCOMPARE(p1.rx, ajout ? 90.0 : 0.0);
            QCOMPARE(p1.ry, ajout ? 180.0 : 0.0);
            if (!ajout)
                QCOMPARE(pointRoute(m, 2).t, 120.0);
            break;
        }
        case Grille: {
            const lvx::TQuadrillage& g = FEtat->grilleCourante;
            QCOMPARE(g.getNx(), 5);
            QCOMPARE(g.getNy(), ajout ? 10 : 3);
            QCOMPARE(g.getLx(), ajout ? 10.0 : 4.0);
            QCOMPARE(g.getTemps(), ajout ? 1.0 : 600.0);
            QCOMPARE(g.getOrigine().getZ(), ajout ? 0.0 : 0.5);
            break;
        }
        case Local:
            // The new size goes to the working state's dimensions, not to the project.
            QCOMPARE(FEtat->dimensionsLocal.getY(), 7.0);
            QCOMPARE(FEtat->dimensionsLocal.getX(), 10.0);
            break;
        }
    }

    // F1 opens the user guide at the window's topic.
    void aide() {
        // remplaceOuvreurAide records each help topic instead of opening the guide; the empty
        // function further down restores the default.
        QStringList sujets;
        lvx::remplaceOuvreurAide(
            [&sujets](QWidget*, const QString& sujet, int) { sujets << sujet; });
        FEtat->modeCourant = TypeMode::Modif;
        FEtat->numeroCourant = 1;
        lvx::TForm_Saisie_Grille d(*FEtat);
        d.preparer();
        d.show();
        // Waits until the window is active so the key clicks reach a focused window.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(d.Frame_Graph_quadrillage1->EditLx, Qt::Key_F1);
        lvx::remplaceOuvreurAide({});
        QCOMPARE(sujets, QStringList{QString::fromLatin1(lvx::kSujetGrille)});
        // Return in a field ends the field, not the dialog: no button is the default one.
        QTest::keyClick(d.Frame_Graph_quadrillage1->EditLx, Qt::Key_Return);
        QVERIFY(d.isVisible());
    }

    // The modes the workflow never asks for are programming errors.
    void modesNonGeres() {
        // Supprime is given to three of the input windows, and preparer rejects it in each with
        // ErreurInterne.
        FEtat->modeCourant = TypeMode::Supprime;
        lvx::TForm_Saisie_PosteFixe f(*FEtat);
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurInterne, f.preparer());
        lvx::TForm_Saisie_Grille g(*FEtat);
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurInterne, g.preparer());
        lvx::TForm_Saisie_PosteMobile m(*FEtat);
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurInterne, m.preparer());
    }

    // A room whose dimension is not a number, or zero, is not accepted.
    void localRefuseUneDimensionNulle() {
        // Records message boxes instead of showing them, so the single refusal can be counted.
        lvx::test::BoitesEnregistrees boites;
        FEtat->modeCourant = TypeMode::Modif;
        lvx::TForm_Saisie_Local d(*FEtat);
        d.preparer();
        d.show();
        // A zero height: OK is refused, the window stays open, and one message is recorded.
        quitte(d.Frame_Graph_Axes1->Edit[2], QStringLiteral("0"));
        d.Frame_Valide1->BitBtnOK->click();
        QVERIFY(d.isVisible());
        QCOMPARE(boites.FMessages.size(), 1);
        // A height of 3 is accepted, the window closes, and the value reaches the working state.
        quitte(d.Frame_Graph_Axes1->Edit[2], QStringLiteral("3"));
        d.Frame_Valide1->BitBtnOK->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(FEtat->dimensionsLocal.getZ(), 3.0);
    }

    // Three points, click 3, change its time, click 1: the time is stored on point 3.
    void routePointParPoint() {
        lvx::test::BoitesEnregistrees boites;
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_PosteMobile d(*FEtat);
        d.preparer();
        d.show();
        QCOMPARE(d.modePoint(), TypeMode::Ajout);
        auto* cadre = d.Frame_Graph_Coordonnee_temps1;
        // Point n gets x = n; the add button starts points 2 and 3.
        for (int n = 1; n <= 3; ++n) {
            if (n > 1)
                d.BitBtnAjoutPt->click();
            quitte(cadre->Edit[0], QString::number(n));
        }
        QCOMPARE(d.numeroPoint(), 3);
        // Two points are stored: the point being shown is written to the route only when it is
        // left.
        QCOMPARE(FEtat->posteMobileCourant.indiceMaxPoints(), 2); // the third is still shown
        QVERIFY(d.StaticText3->text().endsWith(QStringLiteral("3")));
        // clicPoint takes a 0-based index, so 2 is point 3. The shown point becomes an existing
        // one, and the route now holds 3 points.
        d.clicPoint(2);
        QCOMPARE(d.modePoint(), TypeMode::Modif);
        QCOMPARE(FEtat->posteMobileCourant.indiceMaxPoints(), 3);
        cadre->Frame_Graph_temps1->init_Temps(42);
        // Only the points series answers clicks, and a click beside every point does nothing.
        d.clicPoint(-1);
        QCOMPARE(d.numeroPoint(), 3);
        d.clicPoint(0);
        QCOMPARE(d.numeroPoint(), 1);
        QCOMPARE(pointRoute(FEtat->posteMobileCourant, 3).t, 42.0);
        QCOMPARE(pointRoute(FEtat->posteMobileCourant, 3).p.getX(), 3.0);
        QCOMPARE(cadre->Edit[0]->text(), QStringLiteral("1.000"));
        QVERIFY(cadre->Chart_Coord->points()[0].surligne);
        QCOMPARE(cadre->Chart_Coord->seriePoints()->nbPoints(), 3);

        // Delete point 1 after confirmation: point 1 is the former point 2.
        d.BitBtnSupprimePt->click();
        QCOMPARE(boites.FQuestions,
                 QStringList{QStringLiteral("Confirmer la suppression du point en cours")});
        QCOMPARE(FEtat->posteMobileCourant.indiceMaxPoints(), 2);
        QCOMPARE(d.nombrePoints(), 2);
        QCOMPARE(cadre->Edit[0]->text(), QStringLiteral("2.000"));
        // What is changed on the point shown after a delete is kept.
        quitte(cadre->Edit[2], QStringLiteral("1.5"));
        d.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(pointRoute(FEtat->posteMobileCourant, 1).p.getZ(), 1.5);
        QCOMPARE(pointRoute(FEtat->posteMobileCourant, 2).t, 42.0);
    }

    void routeSuppressionRefusee_data() {
        QTest::addColumn<bool>("reponse");
        QTest::newRow("only point, confirmed") << true;
        QTest::newRow("only point, cancelled") << false;
    }
    void routeSuppressionRefusee() {
        QFETCH(bool, reponse);
        // reponse is the answer the recorded confirmation boxes give.
        lvx::test::BoitesEnregistrees boites(reponse);
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_PosteMobile d(*FEtat);
        d.preparer();
        // With only one point, the delete leaves one point, whatever the answer.
        d.BitBtnSupprimePt->click();
        QCOMPARE(FEtat->posteMobileCourant.indiceMaxPoints(), 1);
        QCOMPARE(d.nombrePoints(), 1);
        d.Frame_Valide1->BitBtnOK->click();
        // Stored once, not once more at closing.
        QCOMPARE(FEtat->posteMobileCourant.indiceMaxPoints(), 1);
    }

    // A new route closed at once: one point at the origin, 1 s, looking along 90, 180, 90.
    void nouvelleRouteFermeeAussitot() {
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_PosteMobile d(*FEtat);
        d.preparer();
        // preparer already gives the new route number 2, after the existing one, before the window
        // is shown.
        QCOMPARE(FEtat->numeroCourant, 2);
        d.show();
        d.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(FEtat->posteMobileCourant.indiceMaxPoints(), 1);
        const PointRoute p = pointRoute(FEtat->posteMobileCourant, 1);
        QCOMPARE(p.p.getX() + p.p.getY() + p.p.getZ(), 0.0);
        QCOMPARE(p.t, 1.0);
        QCOMPARE(p.rx, 90.0);
        QCOMPARE(p.ry, 180.0);
        QCOMPARE(p.rz, 90.0);
        QVERIFY(d.StatusBar1->currentMessage().startsWith(lvx::libelle(93)));
    }

    // Under a French locale "2,5" and "2.5" give 2.5 m, shown as "2,500"; the file keeps a point.
    void localEnFrancais() {
        // The default locale is set here, and cleanup puts C back.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        FEtat->modeCourant = TypeMode::Modif;
        lvx::TForm_Saisie_Local d(*FEtat);
        d.preparer();
        d.show();
        // "12,5" is read as 12.5 and shown as "12,500"; "2.5" with a point is accepted as well.
        quitte(d.Frame_Graph_Axes1->Edit[0], QStringLiteral("12,5"));
        quitte(d.Frame_Graph_Axes1->Edit[2], QStringLiteral("2.5"));
        QCOMPARE(d.Frame_Graph_Axes1->Edit[0]->text(), QStringLiteral("12,500"));
        QCOMPARE(d.Frame_Graph_Axes1->Edit[2]->text(), QStringLiteral("2,500"));
        d.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(FEtat->dimensionsLocal.getX(), 12.5);
        QCOMPARE(FEtat->dimensionsLocal.getZ(), 2.5);
        // The window only fills the working state, so the size is put on the project directly to
        // check the file format.
        QVERIFY(FProjet->initDimensionsLocal(12.5, 6, 2.5));
        const std::string fichiers = instantane(*FProjet);
        // Whatever the locale, the files write a decimal point, never a comma.
        QVERIFY(fichiers.find("12.500") != std::string::npos);
        QVERIFY(fichiers.find("2.500") != std::string::npos);
        QVERIFY(fichiers.find("12,500") == std::string::npos);
    }

    void selection() {
        // A second fixed workstation, so the list has two lines.
        FProjet->ajoutePosteFixe(lvx::TPosteWFixe());
        VueEnregistree vue;
        FEtat->modeCourant = TypeMode::Modif;
        lvx::TForm_selection_Liste d(*FEtat);
        d.initListBox(lvx::kGenrePosteFixe, &vue);
        QCOMPARE(d.StTxt_Intitule->text(), lvx::libelle(65));
        QCOMPARE(d.ListBox1->count(), 2);
        QCOMPARE(d.ListBox1->item(1)->text(), lvx::libelle(26) + QStringLiteral(" 2"));
        // The first item is preselected before anything is clicked.
        QCOMPARE(FEtat->numeroCourant, 1);
        d.show();
        d.ListBox1->setCurrentRow(1);
        // Item 1 is highlighted first; moving to row 1 restores item 1 and then highlights item 2.
        QCOMPARE(vue.FAppels, (QStringList{"+1/6", "-1/6", "+2/6"}));
        d.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(FEtat->numeroCourant, 2);
        // Cancelled: the item gets its colour back.
        lvx::TForm_selection_Liste d2(*FEtat);
        // The calls from setting up the grid list are cleared, so only the Cancel is recorded:
        // item 1 gets its colour back.
        d2.initListBox(lvx::kGenreGrille, &vue);
        vue.FAppels.clear();
        d2.show();
        d2.Frame_Valide1->BitBtnAnnuler->click();
        QCOMPARE(vue.FAppels, QStringList{"-1/8"});
        QCOMPARE(FEtat->modeCourant, TypeMode::Annule);
    }

    // For the filter commands: adding offers the items without a filter, changing those with one.
    void selectionAvecFiltres() {
        // Three fixed workstations in all, with filters on items 1 and 2 only.
        FProjet->ajoutePosteFixe(lvx::TPosteWFixe());
        FProjet->ajoutePosteFixe(lvx::TPosteWFixe());
        FProjet->ajouteFiltrePosteFixe(1, lvx::TFiltre());
        FProjet->ajouteFiltrePosteFixe(2, lvx::TFiltre());
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_selection_Liste d(*FEtat);
        d.initListBoxPosteAvecfiltre(lvx::kGenrePosteFixe, nullptr);
        // When adding, items that already have a filter show as "-". Row 2, the only one without a
        // filter, is preselected, giving numeroCourant 3.
        QCOMPARE(d.ListBox1->item(0)->text(), QStringLiteral("-"));
        QCOMPARE(d.ListBox1->item(1)->text(), QStringLiteral("-"));
        QCOMPARE(d.ListBox1->currentRow(), 2);
        QCOMPARE(FEtat->numeroCourant, 3);
        QVERIFY(d.Frame_Valide1->BitBtnOK->isEnabled());
        FEtat->modeCourant = TypeMode::Supprime;
        lvx::TForm_selection_Liste d2(*FEtat);
        d2.initListBoxPosteAvecfiltre(lvx::kGenrePosteFixe, nullptr);
        // When changing, items without a filter show as "-", so row 0 is preselected.
        QCOMPARE(d2.ListBox1->currentRow(), 0);
        d2.show();
        d2.ListBox1->setCurrentRow(2);
        QVERIFY(!d2.Frame_Valide1->BitBtnOK->isEnabled());
        d2.Frame_Valide1->BitBtnOK->click(); // a "-" line cannot be chosen
        QVERIFY(d2.isVisible());
        // Row 1 has a filter: OK closes the window and picks item 2.
        d2.ListBox1->setCurrentRow(1);
        d2.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(FEtat->numeroCourant, 2);
        QVERIFY(!d2.isVisible());
    }

    // Every window in French and English, for a person to look at.
    void captures_data() {
        QTest::addColumn<QString>("langue");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
        QTest::newRow("sp") << "sp";
        QTest::newRow("de") << "de";
    }
    // Each window is built under an installation in the row's language, and its capture is named
    // with that language as suffix.
    void captures() {
        QFETCH(QString, langue);
        lvx::test::InstallationEnLangue installation(langue.toStdString());
        const QString suffixe = QStringLiteral("_") + langue;
        // Item 1 is the one the modify windows show.
        FEtat->numeroCourant = 1;
        {
            FEtat->modeCourant = TypeMode::Modif;
            lvx::TForm_Saisie_Projet d(*FEtat);
            d.setWindowTitle(QStringLiteral("Lumivex"));
            d.init("Atelier de soudure", "Poste 3", lvx::TypeModeSaisieConfiguration::Standard);
            d.show();
            QVERIFY(lvx::test::capture(d, QStringLiteral("TForm_Saisie_Projet") + suffixe));
        }
        {
            lvx::TForm_Saisie_Local d(*FEtat);
            d.preparer();
            d.show();
            QVERIFY(lvx::test::capture(d, QStringLiteral("TForm_Saisie_Local") + suffixe));
        }
        {
            lvx::TForm_Saisie_PosteFixe d(*FEtat);
            d.preparer();
            d.show();
            QVERIFY(lvx::test::capture(d, QStringLiteral("TForm_Saisie_PosteFixe") + suffixe));
        }
        {
            lvx::TForm_Saisie_PosteMobile d(*FEtat);
            d.preparer();
            d.show();
            QVERIFY(lvx::test::capture(d, QStringLiteral("TForm_Saisie_PosteMobile") + suffixe));
            d.reject();
        }
        {
            FEtat->modeCourant = TypeMode::Modif;
            lvx::TForm_Saisie_Grille d(*FEtat);
            d.preparer();
            d.show();
            QVERIFY(lvx::test::capture(d, QStringLiteral("TForm_Saisie_Grille") + suffixe));
        }
        {
            // A second fixed workstation, so the selection list shows two lines.
            FProjet->ajoutePosteFixe(lvx::TPosteWFixe());
            lvx::TForm_selection_Liste d(*FEtat);
            d.setWindowTitle(lvx::libelle(65));
            d.initListBox(lvx::kGenrePosteFixe, nullptr);
            d.show();
            QVERIFY(lvx::test::capture(d, QStringLiteral("TForm_selection_Liste") + suffixe));
        }
    }
};

LVX_QTEST_MAIN(DialoguesSaisieTest)
#include "DialoguesSaisieTest.moc"
