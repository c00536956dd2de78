// The project behind the main window, without the window: the outcomes of saving (a protected
// file refused before anything is written), the recent projects, an open that fails leaving the
// open project, a task's exception reaching the main thread as thrown, and the outcomes of the
// computation and the filter selection.
#include "app/TControleurProjet.hpp"

#include "common/Erreurs.hpp"
#include "exposure/TAvancement.hpp"
#include "exposure/TProjet.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/FenetreEssai.hpp"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

class ControleurProjetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { FContexte.emplace(lvx::test::racineInstallee()); }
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

    // The computation and the filter selection answer their outcome on this thread before the
    // task's end: cancelled (results that stand keep the framework they were computed under),
    // done, or refused with nothing changed while another task runs.
    void computationAndFilterSelectionAnswerAnOutcome() {
        lvx::TControleurProjet c(lvx::test::racineInstallee());
        QSignalSpy fins(&c, &lvx::TControleurProjet::tacheTerminee);
        const std::string exemple = lvx::test::racineInstallee() + "Projets/Atelier_exemple.QZ3";
        QVERIFY(c.lanceTache(c.travailOuverture(exemple, lvx::test::contexteFrancais())));
        QVERIFY(fins.wait(60000));
        c.termineOuverture(QString::fromStdString(exemple));
        lvx::TProjet& p = *c.projet();
        QVERIFY(p.getCalculEffectue());
        QVERIFY(p.getRefVLE() == lvx::TypeRefVLE::Reglement);

        std::vector<lvx::Issue> issues;
        const auto note = [&issues](const lvx::Issue& i) { issues.push_back(i); };
        lvx::TAvancement annulee;
        annulee.demandeAnnulation();
        QVERIFY(c.lanceCalcul(lvx::TypeRefVLE::ICNIRP2013, annulee, note));
        QVERIFY(fins.wait(60000));
        QCOMPARE(issues.size(), std::size_t{1});
        QCOMPARE(issues[0].etat, lvx::Issue::Etat::Annule);
        if (p.getCalculEffectue())
            QVERIFY(p.getRefVLE() == lvx::TypeRefVLE::Reglement);

        lvx::TAvancement avancement;
        QVERIFY(c.lanceCalcul(lvx::TypeRefVLE::ICNIRP2013, avancement, note));
        QVERIFY(fins.wait(60000));
        QCOMPARE(issues.size(), std::size_t{2});
        QCOMPARE(issues[1].etat, lvx::Issue::Etat::Fait);
        QVERIFY(p.getCalculEffectue());
        QVERIFY(p.getRefVLE() == lvx::TypeRefVLE::ICNIRP2013);

        QVERIFY(c.lanceListeFiltre(lvx::TypePoste::PFixe, lvx::test::contexteFrancais(), note));
        QVERIFY(fins.wait(60000));
        QCOMPARE(issues.size(), std::size_t{3});
        QVERIFY2(bool(issues[2]), issues[2].texte().c_str());
        QVERIFY(p.listeFiltreCalculee(lvx::TypePoste::PFixe));

        // Another task running: nothing starts, the framework is left as it was.
        std::atomic<bool> libre{false};
        QVERIFY(c.lanceTache([&libre] {
            while (!libre.load())
                std::this_thread::yield();
        }));
        lvx::TAvancement refusee;
        QVERIFY(!c.lanceCalcul(lvx::TypeRefVLE::Reglement, refusee, note));
        QVERIFY(!c.lanceListeFiltre(lvx::TypePoste::grille, lvx::test::contexteFrancais(), note));
        QVERIFY(p.getRefVLE() == lvx::TypeRefVLE::ICNIRP2013);
        libre.store(true);
        QVERIFY(fins.wait(60000));
        QCOMPARE(issues.size(), std::size_t{3});
    }

private:
    lvx::test::ReglagesEssai FReglages;
    std::optional<lvx::test::ContexteEssai> FContexte;
};

QTEST_MAIN(ControleurProjetTest)
#include "ControleurProjetTest.moc"
