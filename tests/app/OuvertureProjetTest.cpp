// Opening, saving and computing a project from the main window: the loading and computation run
// on the task thread behind the waiting window, which always closes; a project that cannot be
// read leaves the open one as it was; a protected file is never saved over.
#include "app/TSDIAppForm.hpp"

#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "exposure/TravailCalcul.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "widgets/TForm_message_calcul.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TextesCatalogue.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/FenetreEssai.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

class OuvertureProjetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { lvx::enregistrerModelesGeneriques(); }
    void init() { FContexte.emplace(lvx::test::racineInstallee()); }
    void cleanup() { FContexte.reset(); }

    void exampleOpensThroughTheTaskRunner();
    void fileGivenAtStartOpens();
    void unreadableProjectLeavesTheOpenOne_data();
    void unreadableProjectLeavesTheOpenOne();
    void protectedFileIsNotSavedOver();
    void emptyListOfTheSaveOpensWithAWarning();
    void cancelledComputationKeepsResultsTrue();
    void longComputationIsAskedAboutOrRefused();
    void effectiveFilterLists();
    void withoutTheTablesAnOpenSaysWhy();
    void mainWindowOnTheExample_data();
    void mainWindowOnTheExample();

private:
    // A copy of the shipped example in a temporary folder; its project file's path.
    QString copieExemple(const lvx::test::DossierTemporaire& d) const {
        fs::copy(lvx::test::racineInstallee() + "Projets", d.chemin() / "Projets",
                 fs::copy_options::recursive);
        return QString::fromStdString((d.chemin() / "Projets" / "Atelier_exemple.QZ3").string());
    }

    lvx::test::ReglagesEssai FReglages;
    std::optional<lvx::test::ContexteEssai> FContexte;
};

namespace {

// Notes whether the waiting window was up while the task ran.
void guetteAttente(lvx::TSDIAppForm& f, bool& vue) {
    QTimer::singleShot(0, &f, [&f, &vue] {
        vue = f.fenetreAttente() != nullptr && f.fenetreAttente()->isVisible();
    });
}

} // namespace

void OuvertureProjetTest::exampleOpensThroughTheTaskRunner() {
    lvx::test::FenetreEssai w;
    const QString fichier =
        QString::fromStdString(lvx::test::racineInstallee() + "Projets/Atelier_exemple.QZ3");
    bool attenteVue = false;
    guetteAttente(w.f, attenteVue);
    QVERIFY(w.f.ouvreProjet(fichier));
    QVERIFY2(w.erreurs.isEmpty(), qPrintable(w.erreurs.join(QLatin1Char('\n'))));
    QVERIFY(attenteVue);
    QCOMPARE(w.f.fenetreAttente(), nullptr);

    const lvx::TProjet* p = w.f.projetCourant();
    QVERIFY(p);
    QCOMPARE(p->getNbSource(), 6);
    QCOMPARE(p->getNbPWFixe(), 3);
    QCOMPARE(p->getNbPWMobil(), 1);
    QCOMPARE(p->getNbGrille(), 1);
    QVERIFY(p->getCalculEffectue());
    QVERIFY(QString::fromStdString(p->getSousTitre()).contains(QStringLiteral("modelled")));
    QVERIFY(w.f.windowTitle().endsWith(QStringLiteral(" : Atelier_exemple.QZ3[*]")));
    // Its stored results make the result commands available at once.
    for (lvx::Commande c : {lvx::Commande::FileSave1, lvx::Commande::Act_Calcul_EvalRisque})
        QVERIFY(w.f.action(c)->isEnabled());
    QCOMPARE(w.f.etat().dimensionsLocal.getX(), 12.0);
    // The view holds every item.
    const lvx::TFrame_Graph_general* vue = w.f.vue();
    QCOMPARE(vue->nbObjets(lvx::TypeObjetLocal::Source), 6);
    QCOMPARE(vue->nbObjets(lvx::TypeObjetLocal::PosteFixe), 3);
    QCOMPARE(vue->nbObjets(lvx::TypeObjetLocal::PosteMobile), 1);
    QCOMPARE(vue->nbObjets(lvx::TypeObjetLocal::Grille), 1);
    QVERIFY(vue->isVisible() || !w.f.isVisible());
    // The file is now the first of the recent projects.
    const QList<QAction*> recents =
        w.f.menuFichier()->findChild<QMenu*>(QStringLiteral("MenuProjetsRecents"))->actions();
    QVERIFY(!recents.isEmpty());
    QVERIFY(recents.front()->text().endsWith(QStringLiteral("Atelier_exemple.QZ3")));
}

// "Lumivex4 FILE.QZ3": the project opens once the window runs.
void OuvertureProjetTest::fileGivenAtStartOpens() {
    lvx::test::FenetreEssai w;
    lvx::demarreFenetre(w.f, {lvx::test::racineInstallee() + "Projets/Atelier_exemple.QZ3"});
    QCOMPARE(w.f.projetCourant(), nullptr);
    QTRY_VERIFY(w.f.projetCourant() != nullptr);
    QCOMPARE(w.f.projetCourant()->getNbSource(), 6);
    QVERIFY(w.erreurs.isEmpty());
}

void OuvertureProjetTest::unreadableProjectLeavesTheOpenOne_data() {
    QTest::addColumn<QString>("fichierAbime"); // relative to Projets/
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("nomDansErreur");
    const QByteArray uneLigne = "1\r\n";
    QTest::newRow("project file") << "Atelier_exemple.QZ3" << uneLigne << "Atelier_exemple.QZ3";
    QTest::newRow("workstation file") << "Data_Atelier_exemple/PWF.DAT" << uneLigne << "PWF.DAT";
    // A damaged result file is not of the project's save: the room opens with its results
    // invalid (tests/exposure/SauvegardeInterrompueTest.cpp), so it is no row here.
    QTest::newRow("source type not installed")
        << "Data_Atelier_exemple/Source.DAT"
        << QByteArray("1\r\n3\r\nArc\r\n00000099.CG\r\n00000099.QZS\r\n  2.5  2.0  0.9\r\n"
                      "  0.0  0.0  0.0\r\n0\r\n")
        << "00000099";
    QTest::newRow("missing project") << "" << QByteArray() << "Absent.QZ3";
}

// When the installation's tables could not be read at start, the program runs without its
// context: an open then shows the start's error again instead of doing nothing.
void OuvertureProjetTest::withoutTheTablesAnOpenSaysWhy() {
    FContexte.reset();
    lvx::test::DossierTemporaire d;
    const QString projet = copieExemple(d);
    lvx::test::FenetreEssai w;
    const QString pourquoi = QStringLiteral("EXE/TableSBRRV.DAT, line 3: expected 5 values");
    w.f.definitErreurInstallation(pourquoi);
    QVERIFY(!w.f.ouvreProjet(projet));
    QCOMPARE(w.erreurs, QStringList{pourquoi});
    QCOMPARE(w.f.projetCourant(), nullptr);
}

void OuvertureProjetTest::unreadableProjectLeavesTheOpenOne() {
    QFETCH(QString, fichierAbime);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, nomDansErreur);
    lvx::test::DossierTemporaire d;
    const QString bon = copieExemple(d);
    lvx::test::FenetreEssai w;
    QVERIFY(w.f.ouvreProjet(bon));
    const lvx::TProjet* avant = w.f.projetCourant();
    const QString titre = w.f.windowTitle();

    lvx::test::DossierTemporaire d2;
    QString abime = QString::fromStdString(copieExemple(d2).toStdString());
    if (fichierAbime.isEmpty()) {
        abime = QString::fromStdString((d2.chemin() / "Projets" / "Absent.QZ3").string());
    } else {
        d2.ecrire("Projets/" + fichierAbime.toStdString(), contenu.toStdString());
    }
    bool attenteVue = false;
    guetteAttente(w.f, attenteVue);
    QVERIFY(!w.f.ouvreProjet(abime));
    QVERIFY(attenteVue);
    QCOMPARE(w.f.fenetreAttente(), nullptr);
    QCOMPARE(w.erreurs.size(), 1);
    QVERIFY2(w.erreurs.front().contains(nomDansErreur), qPrintable(w.erreurs.front()));
    // The project open before is still the one shown, whole and usable.
    QCOMPARE(w.f.projetCourant(), avant);
    QCOMPARE(w.f.windowTitle(), titre);
    QCOMPARE(avant->getNbSource(), 6);
    QVERIFY(w.f.action(lvx::Commande::FileSave1)->isEnabled());
    QVERIFY(w.f.enregistre());
}

// The example with an empty list of its save, every other file intact: it opens, its results
// marked invalid, and one warning box says why, naming the list.
void OuvertureProjetTest::emptyListOfTheSaveOpensWithAWarning() {
    lvx::test::DossierTemporaire d;
    const QString fichier = copieExemple(d);
    d.ecrire("Projets/Data_Atelier_exemple/Sauvegarde.DAT", "");
    lvx::test::FenetreEssai w;
    QVERIFY(w.f.ouvreProjet(fichier));
    QVERIFY2(w.erreurs.isEmpty(), qPrintable(w.erreurs.join(QLatin1Char('\n'))));
    QCOMPARE(w.avertissements.size(), 1);
    QVERIFY2(w.avertissements.front().contains(QStringLiteral("Sauvegarde.DAT, line 1")),
             qPrintable(w.avertissements.front()));
    QCOMPARE(w.f.projetCourant()->getNbSource(), 6);
    QVERIFY(!w.f.projetCourant()->getCalculEffectue());
    // The example opens with nothing to say.
    lvx::test::FenetreEssai w2;
    lvx::test::DossierTemporaire d2;
    QVERIFY(w2.f.ouvreProjet(copieExemple(d2)));
    QVERIFY(w2.avertissements.isEmpty());
}

void OuvertureProjetTest::protectedFileIsNotSavedOver() {
    lvx::test::DossierTemporaire d;
    const QString fichier = copieExemple(d);
    lvx::test::FenetreEssai w;
    QVERIFY(w.f.ouvreProjet(fichier));
    const fs::path qz3 = fichier.toStdString();
    const std::string contenu = lvx::test::lireOctets(qz3);
    fs::permissions(qz3, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    QVERIFY(!w.f.enregistre());
    QCOMPARE(w.erreurs, QStringList{lvx::erreur(3)});
    QVERIFY(!lvx::erreur(3).isEmpty());
    // Save as onto it is refused the same way; nothing was moved to a backup or rewritten.
    QVERIFY(!w.f.enregistreSous(fichier));
    QCOMPARE(w.erreurs.size(), 2);
    QCOMPARE(lvx::test::lireOctets(qz3), contenu);
    QVERIFY(!fs::exists(qz3.parent_path() / "Atelier_exemple.QBK"));
    fs::permissions(qz3, fs::perms::owner_write, fs::perm_options::add);
}

// A cancel stops the computation at its next job and the waiting window closes. Whatever results
// then stand are labelled with the framework they were computed under.
void OuvertureProjetTest::cancelledComputationKeepsResultsTrue() {
    lvx::test::DossierTemporaire d;
    lvx::test::FenetreEssai w;
    w.f.fenetres().resultatPosteFixe = [](QWidget*, lvx::TEtatCourant&, const QString&) {};
    QVERIFY(w.f.ouvreProjet(copieExemple(d)));
    bool barreVue = false;
    QTimer::singleShot(0, &w.f, [&w, &barreVue] {
        lvx::TForm_message_calcul* a = w.f.fenetreAttente();
        QVERIFY(a);
        barreVue = a->barreAvancement()->isVisible();
        a->boutonAnnuler()->click();
    });
    const bool valides = w.f.calcule(lvx::TypeRefVLE::ICNIRP2013);
    QVERIFY(barreVue);
    QCOMPARE(w.f.fenetreAttente(), nullptr);
    QVERIFY(w.erreurs.isEmpty());
    const lvx::TProjet* p = w.f.projetCourant();
    QCOMPARE(w.f.action(lvx::Commande::Act_resultats_PWFixe)->isEnabled(), valides);
    if (valides)
        QVERIFY(p->getRefVLE() == lvx::TypeRefVLE::Reglement);
    // The room is whole: a full computation afterwards gives valid results.
    QVERIFY(w.f.calcule(lvx::TypeRefVLE::ICNIRP2013));
    QVERIFY(p->getRefVLE() == lvx::TypeRefVLE::ICNIRP2013);
    QVERIFY(w.f.action(lvx::Commande::Act_resultats_PWFixe)->isEnabled());
}

// A long computation is asked about first, the question stating the points, the sources and
// the bound: declined, nothing changes; accepted, it runs. One of hours is refused unasked.
void OuvertureProjetTest::longComputationIsAskedAboutOrRefused() {
    lvx::test::DossierTemporaire d;
    lvx::test::FenetreEssai w;
    w.f.fenetres().resultatPosteFixe = [](QWidget*, lvx::TEtatCourant&, const QString&) {};
    QVERIFY(w.f.ouvreProjet(copieExemple(d)));
    const lvx::TProjet* p = w.f.projetCourant();
    const lvx::TravailCalcul travail = lvx::travailDuLocal(*p);
    QVERIFY(travail.points > 0 && travail.sources > 0);
    const std::int64_t n = travail.evaluations();
    const lvx::BornesTravail avant = lvx::definirBornesTravail({n - 1, n});
    QStringList questions;
    bool reponse = false;
    w.f.definitQuestion([&](QWidget*, const QString& t) {
        questions << t;
        return reponse;
    });
    const auto cite = [&](const QString& t, std::int64_t borne) {
        for (const std::int64_t v : {travail.points, std::int64_t{travail.sources}, n, borne})
            if (!t.contains(QString::number(v)))
                return false;
        return true;
    };
    const bool valides = p->getCalculEffectue();
    QCOMPARE(w.f.calcule(lvx::TypeRefVLE::ICNIRP2013), valides);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(cite(questions[0], n - 1), qPrintable(questions[0]));
    QVERIFY(p->getRefVLE() == lvx::TypeRefVLE::Reglement);

    reponse = true;
    QVERIFY(w.f.calcule(lvx::TypeRefVLE::ICNIRP2013));
    QCOMPARE(questions.size(), 2);
    QVERIFY(p->getRefVLE() == lvx::TypeRefVLE::ICNIRP2013);

    lvx::definirBornesTravail({1, n - 1});
    QVERIFY(w.f.calcule(lvx::TypeRefVLE::Reglement));
    QCOMPARE(questions.size(), 2);
    QCOMPARE(w.erreurs.size(), 1);
    QVERIFY2(cite(w.erreurs[0], n - 1), qPrintable(w.erreurs[0]));
    QVERIFY(p->getRefVLE() == lvx::TypeRefVLE::ICNIRP2013);
    lvx::definirBornesTravail(avant);
}

// The effective filter lists are established by their task behind the waiting window, with the
// context's catalogues: a Spanish user gets the English ones, as lumivex-cli does. A missing
// catalogue is reported and leaves the list to be established later; one read already serves
// every later list of its family.
void OuvertureProjetTest::effectiveFilterLists() {
    lvx::test::DossierTemporaire d;
    for (const char* dossier : {"Messages", "Source32", "Courbes", "Filtres", "EXE"})
        fs::copy(lvx::test::racineInstallee() + dossier, d.chemin() / dossier,
                 fs::copy_options::recursive);
    lvx::test::copierFichiersContexte(d.racine());
    FContexte.emplace(d.racine(), lvx::IndiceLangue{2});
    const auto retire = [&](const std::string& nom) {
        for (const auto& f : fs::directory_iterator(d.chemin() / "Filtres"))
            if (f.path().filename().string() == nom)
                fs::remove(f.path());
    };
    retire("TFILTRE_Ind.QZF");
    retire("TFILTRE_Col.QZF");
    lvx::test::FenetreEssai w;
    QVERIFY(w.f.ouvreProjet(copieExemple(d)));
    lvx::TProjet* p = w.f.projetCourant();
    bool attenteVue = false;
    guetteAttente(w.f, attenteVue);
    QVERIFY(w.f.etablitListeFiltre(lvx::TypePoste::PFixe));
    QVERIFY(attenteVue);
    QVERIFY(p->getListeFiltrePFixe_calcule());
    QVERIFY(p->getListeFiltrePFixe(1) != nullptr);

    retire("TFILTRE_Ind_eng.QZF");
    retire("TFILTRE_Col_eng.QZF");
    QVERIFY(w.f.etablitListeFiltre(lvx::TypePoste::PMobile));
    QVERIFY(p->getListeFiltrePMobile_calcule());
    QVERIFY(!w.f.etablitListeFiltre(lvx::TypePoste::grille));
    QCOMPARE(w.f.fenetreAttente(), nullptr);
    QCOMPARE(w.erreurs.size(), 1);
    QVERIFY2(w.erreurs.front().contains(QStringLiteral("TFILTRE_Col_eng")),
             qPrintable(w.erreurs.front()));
    QVERIFY(!p->getListeFiltreGrille_calcule());
    QVERIFY(p->getCalculEffectue());
}

void OuvertureProjetTest::mainWindowOnTheExample_data() {
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("menuCalcul");
    QTest::newRow("fr") << "fr"
                        << "Calcul";
    QTest::newRow("en") << "en"
                        << "Computation";
}

// The main window as a user sees it on the example, in French and English.
void OuvertureProjetTest::mainWindowOnTheExample() {
    QFETCH(QString, langue);
    QFETCH(QString, menuCalcul);
    lvx::test::DossierTemporaire d;
    for (const char* dossier : {"Messages", "Source32", "Courbes", "Filtres", "EXE", "Projets"})
        fs::copy(lvx::test::racineInstallee() + dossier, d.chemin() / dossier,
                 fs::copy_options::recursive);
    d.ecrire("EXE/Lumivex.ini",
             "LANGUE=" + langue.toStdString() + "\r\nVERSION=4.0.0\r\nADRESSE_VERSION=\r\n");
    lvx::test::copierFichiersContexte(d.racine());
    FContexte.emplace(d.racine());

    lvx::test::FenetreEssai w;
    QCOMPARE(w.f.appliquerTextes(), QString());
    QVERIFY(w.f.ouvreProjet(QString::fromStdString(d.racine() + "Projets/Atelier_exemple.QZ3")));
    QVERIFY(w.erreurs.isEmpty());
    QCOMPARE(w.f.action(lvx::Commande::Act_Calcul_EvalRisque)->text().isEmpty(), false);
    bool trouve = false;
    for (QAction* a : w.f.menuBar()->actions())
        trouve = trouve || a->text() == menuCalcul;
    QVERIFY(trouve);
    w.f.resize(1280, 800);
    w.f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.f));
    QDir().mkpath(QStringLiteral(LVX_SCREENSHOT_DIR));
    w.f.grab().save(QStringLiteral(LVX_SCREENSHOT_DIR "/TSDIAppForm_exemple_") + langue +
                    QStringLiteral(".png"));
}

QTEST_MAIN(OuvertureProjetTest)
#include "OuvertureProjetTest.moc"
