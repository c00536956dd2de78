// The project behind the main window, without the window: the outcomes of saving (a protected
// file refused before anything is written), the recent projects, an open that fails leaving the
// open project, and a task's exception reaching the main thread as thrown.
#include "app/TControleurProjet.hpp"

#include "common/Erreurs.hpp"
#include "exposure/TProjet.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <QSignalSpy>
#include <QtTest>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

class ControleurProjetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(FConfig.racine()));
        FContexte.emplace(lvx::test::racineInstallee());
    }
    void cleanupTestCase() { FContexte.reset(); }

    void savingAndRecentProjects() {
        lvx::TControleurProjet c(lvx::test::racineInstallee());
        QSignalSpy changes(&c, &lvx::TControleurProjet::projetChange);
        c.nouveauProjet("Atelier", "", lvx::TypeModeSaisieConfiguration::Standard);
        QVERIFY(c.projet() != nullptr && c.edition() != nullptr);
        QCOMPARE(changes.count(), 1);

        lvx::test::DossierTemporaire d;
        const QString premier = QString::fromStdString(d.racine() + "Premier");
        const lvx::Issue issue = c.enregistreSous(premier);
        QVERIFY2(bool(issue), issue.texte().c_str());
        QVERIFY(fs::exists(d.chemin() / "Premier.QZ3"));
        QCOMPARE(c.projet()->getNomFich(), std::string("Premier.QZ3"));
        QVERIFY(bool(c.enregistre()));
        QCOMPARE(c.projetsRecents().value(0), premier + QStringLiteral(".QZ3"));

        // A read-only file is refused before anything is written, and joins no list.
        d.ecrire("Protege.QZ3", "kept");
        fs::permissions(d.chemin() / "Protege.QZ3", fs::perms::owner_read);
        const lvx::Issue refus =
            c.enregistreSous(QString::fromStdString(d.racine() + "Protege.QZ3"));
        QCOMPARE(refus.etat, lvx::Issue::Etat::FichierProtege);
        QCOMPARE(lvx::test::lireOctets(d.chemin() / "Protege.QZ3"), std::string("kept"));
        QCOMPARE(c.projetsRecents().size(), 1);
        fs::permissions(d.chemin() / "Protege.QZ3", fs::perms::owner_all);

        QVERIFY(bool(c.fermeProjet()));
        QCOMPARE(c.projet(), nullptr);
        QCOMPARE(c.edition(), nullptr);
        QCOMPARE(changes.count(), 2);
    }

    // The task's exception reaches tacheTerminee on this thread as thrown; an open that fails
    // leaves the open project as it was.
    void tasksHandTheExceptionOver() {
        lvx::TControleurProjet c(lvx::test::racineInstallee());
        c.nouveauProjet("Ouvert", "", lvx::TypeModeSaisieConfiguration::Standard);
        const lvx::TProjet* ouvert = c.projet();
        QSignalSpy fins(&c, &lvx::TControleurProjet::tacheTerminee);
        QVERIFY(
            c.lanceTache(c.travailOuverture("/nonexistent/X.QZ3", lvx::test::contexteFrancais())));
        QVERIFY(fins.wait(60000));
        const auto erreur = fins.at(0).at(0).value<std::exception_ptr>();
        QVERIFY(erreur != nullptr);
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurFichier, std::rethrow_exception(erreur));
        QVERIFY(!c.tacheEnCours());
        QCOMPARE(c.projet(), ouvert);

        QVERIFY(c.lanceTache([] {}));
        QVERIFY(fins.wait(60000));
        QVERIFY(fins.at(1).at(0).value<std::exception_ptr>() == nullptr);
    }

private:
    lvx::test::DossierTemporaire FConfig;
    std::optional<lvx::test::ContexteEssai> FContexte;
};

QTEST_MAIN(ControleurProjetTest)
#include "ControleurProjetTest.moc"
