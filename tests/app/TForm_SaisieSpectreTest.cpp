// The spectrum window shows a source's radiation record and saves its chart for the report.
#include "app/TForm_SaisieSpectre.hpp"

#include "common/TMessageLvx.hpp"
#include "sources/RcDonneeRef.hpp"
#include "widgets/TFrameTraceSpectre.hpp"
#include "widgets/TFrameValeurRadiometriquecalculee.hpp"
#include "widgets/TextesCatalogue.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/SpectresEssai.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <optional>

namespace {

using lvx::intitule;
using lvx::test::rayonnementCatalogue;

// Creates the screenshot directory first, since mkpath also succeeds when it already exists, then
// saves the widget's grab as a PNG named after nom. A failing QVERIFY here only leaves this
// helper, so the calling test records the failure and keeps running.
void capture(QWidget& w, const QString& nom) {
    QDir().mkpath(QStringLiteral(LVX_SCREENSHOT_DIR));
    QVERIFY(w.grab().save(QStringLiteral(LVX_SCREENSHOT_DIR "/") + nom + QStringLiteral(".png")));
}

} // namespace

// Each test function builds its own window, and init and cleanup give each one a fresh context.
class TForm_SaisieSpectreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function. Forcing the C locale keeps the table text comparable with
    // asprintf output, which always uses a '.' separator.
    void init() {
        FContexte.emplace(lvx::test::racineInstallee());
        QLocale::setDefault(QLocale::c());
    }
    // Restores the C locale because tableUsesTheLocale switches the default to French, which would
    // otherwise leak into later tests.
    void cleanup() {
        FContexte.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Each row runs showsTheRecord once with a different catalogue code.
    void showsTheRecord_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("furnace") << "00000016";
        QTest::newRow("germicidal") << "00000006";
    }
    void showsTheRecord() {
        QFETCH(QString, code);
        const lvx::RcRayonnement r = rayonnementCatalogue(code.toStdString());
        // The table row count and the chart point count below both have to match this Nval.
        QCOMPARE(int(r.Nval), 841);
        lvx::TForm_SaisieSpectre fenetre;
        QCOMPARE(fenetre.windowTitle(), intitule(199));
        QCOMPARE(fenetre.pages()->tabText(0), intitule(249));
        QCOMPARE(fenetre.pages()->tabText(1), intitule(251));
        QCOMPARE(fenetre.boutonSauveGraph()->text(), intitule(222));
        QCOMPARE(fenetre.boutonFermer()->text(), intitule(188));
        fenetre.setFRayonnement(r);

        QTableWidget* table = fenetre.tableSpectre();
        QCOMPARE(table->rowCount(), 841);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("180"));
        QCOMPARE(table->item(840, 0)->text(), QStringLiteral("3000"));
        // The spectrum arrays are read from index 1, so table row i shows Valeur[i + 1]. Row 400
        // therefore shows Valeur[401].
        const int ligne = 400; // 580 nm
        QCOMPARE(table->item(ligne, 1)->text(),
                 QString::asprintf("%.4E", r.S_Spect_Ecl.Valeur[ligne + 1]));
        QCOMPARE(table->item(ligne, 2)->text(),
                 QString::asprintf("%.4E", r.S_Spect_Lum.Valeur[ligne + 1]));

        // The chart holds the values as the table shows them, radiance shown after loading.
        lvx::TFrameTraceSpectre* trace = fenetre.frameTrace();
        QCOMPARE(trace->serieEclairement()->count(), 841);
        // The chart's y values are compared with the table text parsed back, so the chart holds
        // the values rounded to four significant digits, not the raw ones.
        QCOMPARE(trace->serieEclairement()->at(ligne).y(),
                 table->item(ligne, 1)->text().toDouble());
        QCOMPARE(trace->serieLuminance()->at(ligne).y(), table->item(ligne, 2)->text().toDouble());
        QCOMPARE(trace->itemGrandeur(), 1);

        QCOMPARE(fenetre.caseUV()->isChecked(), r.SpectreUv);
        QCOMPARE(fenetre.caseVis()->isChecked(), r.SpectreVis);
        QCOMPARE(fenetre.caseIR()->isChecked(), r.SpectreIr);
        // The UV, visible and IR boxes only reflect the record and cannot be edited.
        QVERIFY(!fenetre.caseUV()->isEnabled());

        const auto& frames = fenetre.framesValeur();
        // Index 3 is the visible radiance frame and index 7 is the skin IR frame.
        QCOMPARE(frames.size(), qsizetype(8));
        QCOMPARE(frames[0]->valeurMesuree(), r.S_Domaine.Uvr);
        QCOMPARE(frames[3]->labelValeur()->text(), QStringLiteral("L"));
        QCOMPARE(frames[3]->valeurMesuree(), r.S_Domaine.Vis_L);
        QCOMPARE(frames[7]->labelIndice()->text(), QStringLiteral("PEAU"));
        QCOMPARE(frames[7]->valeurMesuree(), r.S_Domaine.IrPeau);
        QCOMPARE(fenetre.editeurEclairement()->text(),
                 QString::asprintf("%.3f", r.S_Domaine.lumineux_E));
        QCOMPARE(fenetre.editeurLuminance()->text(),
                 QString::asprintf("%.3f", r.S_Domaine.Lumineux_L));

        // Showing resets the quantity to irradiance; no report open: saving is off.
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QCOMPARE(trace->itemGrandeur(), 0);
        QVERIFY(!fenetre.boutonSauveGraph()->isEnabled());

        // Selecting a radiance cell switches the chart without changing a value.
        const QList<QPointF> avant = trace->serieLuminance()->points();
        // Column 2 selects radiance (quantity 1) and column 1 selects irradiance (quantity 0). The
        // saved point list shows that switching only changes what is displayed.
        table->setCurrentCell(10, 2);
        QCOMPARE(trace->itemGrandeur(), 1);
        QCOMPARE(trace->serieLuminance()->points(), avant);
        table->setCurrentCell(11, 1);
        QCOMPARE(trace->itemGrandeur(), 0);

        // Two screenshots per data row: the spectrum page, then the values page after switching
        // tabs.
        capture(fenetre, QStringLiteral("TForm_SaisieSpectre_") + code);
        fenetre.pages()->setCurrentIndex(1);
        capture(fenetre,
                QStringLiteral("TForm_SaisieSpectre_") + code + QStringLiteral("_valeurs"));
    }

    // The table follows the user's decimal separator; the chart still gets the numbers.
    void tableUsesTheLocale() {
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        const lvx::RcRayonnement r = rayonnementCatalogue("00000016");
        lvx::TForm_SaisieSpectre fenetre;
        fenetre.setFRayonnement(r);
        const QString texte = fenetre.tableSpectre()->item(400, 1)->text();
        QCOMPARE(texte, QString::asprintf("%.4E", r.S_Spect_Ecl.Valeur[401])
                            .replace(QLatin1Char('.'), QLatin1Char(',')));
        QCOMPARE(fenetre.frameTrace()->serieEclairement()->at(400).y(),
                 QString::asprintf("%.4E", r.S_Spect_Ecl.Valeur[401]).toDouble());
    }

    void pictureName_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("image");
        // The picture name replaces the first character with 'S' and the QZS extension with JPG.
        // For example, "00000016.QZS" gives "S0000016.JPG".
        QTest::newRow("catalogue") << "ABCDEFGH.QZS"
                                   << "SBCDEFGH.JPG";
        QTest::newRow("digits") << "00000016.QZS"
                                << "S0000016.JPG";
    }
    void pictureName() {
        QFETCH(QString, source);
        QFETCH(QString, image);
        QCOMPARE(lvx::TForm_SaisieSpectre::nomImageSpectre(source), image);
    }

    // With a report open, the save button writes the chart into the report directory.
    void saveButtonWritesThePicture() {
        // The temporary directory stands in for the report directory. The picture is written there
        // under the name nomImageSpectre derives from the source file name passed to setRapport.
        lvx::test::DossierTemporaire dossier;
        const QString rapport = QString::fromStdString(dossier.chemin().string());
        lvx::TForm_SaisieSpectre fenetre;
        fenetre.setFRayonnement(rayonnementCatalogue("00000016"));
        fenetre.setRapport(rapport, QStringLiteral("00000016.QZS"));
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QVERIFY(fenetre.boutonSauveGraph()->isEnabled());
        QTest::mouseClick(fenetre.boutonSauveGraph(), Qt::LeftButton);
        QImage image;
        QVERIFY(image.load(rapport + QStringLiteral("/S0000016.JPG"), "JPG"));
        // The report's picture, drawn at print resolution whatever the window's size.
        QCOMPARE(image.size(), lvx::tailleImageSpectre());
        // Dots per metre times 0.0254 gives dots per inch. For example, about 11811 dots per metre
        // rounds to 300 dpi.
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
        // Empty strings close the report, which switches the save button off again.
        fenetre.setRapport(QString(), QString());
        QVERIFY(!fenetre.boutonSauveGraph()->isEnabled());
    }

private:
    // Kept in an optional so init can construct the context and cleanup can destroy it around each
    // test.
    std::optional<lvx::test::ContexteEssai> FContexte;
};

QTEST_MAIN(TForm_SaisieSpectreTest)
#include "TForm_SaisieSpectreTest.moc"
