// The waiting window: only the end of the task closes it; it shows the progress of a counted
// task and passes a cancel on.
#include "widgets/TForm_message_calcul.hpp"

#include "common/TMessageLvx.hpp"
#include "exposure/TAvancement.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <optional>

class TForm_message_calculTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { FContexte.emplace(lvx::test::racineInstallee()); }
    void cleanupTestCase() { FContexte.reset(); }

    void onlyTheEndOfTheTaskClosesIt() {
        lvx::TForm_message_calcul f;
        f.initLibelle(QStringLiteral("Chargement du projet en cours"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(!f.barreAvancement()->isVisible());
        QVERIFY(!f.boutonAnnuler()->isVisible());
        QTest::keyClick(&f, Qt::Key_Escape);
        f.close();
        QVERIFY(f.isVisible());
        f.termine();
        QVERIFY(!f.isVisible());
        QVERIFY(f.Lbl_Etat_Calcul()->isVisible() || !f.isVisible());
    }

    void progressAndCancel() {
        lvx::TAvancement avancement;
        avancement.debut(40);
        avancement.avance(10);
        lvx::TForm_message_calcul f;
        // The label the main window gives a computation, in the installed language.
        f.initLibelle(
            QString::fromStdString(lvx::TMessageLvx::recupererMessage(2, lvx::TypeMessage::Info)));
        f.suitAvancement(&avancement);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.barreAvancement()->maximum(), 40);
        QCOMPARE(f.barreAvancement()->value(), 10);
        QCOMPARE(f.boutonAnnuler()->text(), QStringLiteral("Cancel")); // the shipped language
        avancement.avance(20);
        QTRY_COMPARE(f.barreAvancement()->value(), 30);
        QDir().mkpath(QStringLiteral(LVX_SCREENSHOT_DIR));
        f.grab().save(QStringLiteral(LVX_SCREENSHOT_DIR "/TForm_message_calcul.png"));
        f.boutonAnnuler()->click();
        QVERIFY(avancement.annulationDemandee());
        QVERIFY(!f.boutonAnnuler()->isEnabled());
        QVERIFY(f.isVisible()); // the task still has to end
        f.termine();
        QVERIFY(!f.isVisible());
    }

private:
    std::optional<lvx::test::ContexteEssai> FContexte;
};

QTEST_MAIN(TForm_message_calculTest)
#include "TForm_message_calculTest.moc"
