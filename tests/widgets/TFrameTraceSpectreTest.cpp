// The spectrum chart frame shows catalogue spectra over the chosen range and quantity, and gives
// the model the report's picture is drawn from; the value frame picks and converts its display
// unit.
#include "widgets/TFrameTraceSpectre.hpp"
#include "widgets/ImagesRapport.hpp"
#include "widgets/TFrameValeurRadiometriquecalculee.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/TMessageLvx.hpp"
#include "sources/RcDonneeRef.hpp"

#include "support/CaptureFenetre.hpp"
#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/MainTestFenetre.hpp"
#include "support/SpectresEssai.hpp"

#include <QChart>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QRadioButton>
#include <QValueAxis>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using lvx::test::rayonnementCatalogue;

// Loads a record into the frame the way the spectrum windows do.
void charge(lvx::TFrameTraceSpectre& frame, const lvx::RcRayonnement& r) {
    frame.initFrame();
    frame.initSerieGraphique(r.Nval, r.S_Spect_Ecl.Lambda);
    for (int i = 1; i <= r.Nval; ++i) {
        const auto k = static_cast<std::size_t>(i);
        frame.miseAJourTraceSpectreEcl(i, r.S_Spect_Ecl.Lambda[k], r.S_Spect_Ecl.Valeur[k]);
        frame.miseAJourTraceSpectreLum(i, r.S_Spect_Lum.Lambda[k], r.S_Spect_Lum.Valeur[k]);
    }
}

// The largest value over samples n1 .. n2 (from 1) that the record holds, starting from 0.
double maximumAttendu(const lvx::RcRepart_spect& s, int nval, int n1, int n2) {
    double m = 0.0;
    for (int k = n1; k <= std::min(n2, nval); ++k)
        m = std::max(m, s.Valeur[static_cast<std::size_t>(k)]);
    return m;
}

void capture(QWidget& w, const QString& nom) {
    QVERIFY(!lvx::test::capturerFenetre(w, nom).isNull());
}

} // namespace

class TFrameTraceSpectreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        FContexte.emplace(lvx::test::racineInstallee());
        QLocale::setDefault(QLocale::c());
    }
    void cleanup() {
        FContexte.reset();
        QLocale::setDefault(QLocale::c());
    }

    void rangeChoiceSetsAxisAndScale_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("item");
        QTest::addColumn<double>("lambdaMin");
        QTest::addColumn<double>("lambdaMax");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::newRow("furnace all") << "00000016" << 3 << 180.0 << 3000.0 << 1 << 841;
        QTest::newRow("furnace visible") << "00000016" << 1 << 300.0 << 800.0 << 121 << 621;
        QTest::newRow("furnace infrared") << "00000016" << 2 << 700.0 << 3000.0 << 521 << 841;
        QTest::newRow("germicidal ultraviolet") << "00000006" << 0 << 180.0 << 400.0 << 1 << 221;
        QTest::newRow("germicidal visible") << "00000006" << 1 << 300.0 << 800.0 << 121 << 621;
    }
    void rangeChoiceSetsAxisAndScale() {
        QFETCH(QString, code);
        QFETCH(int, item);
        QFETCH(double, lambdaMin);
        QFETCH(double, lambdaMax);
        QFETCH(int, n1);
        QFETCH(int, n2);
        const lvx::RcRayonnement r = rayonnementCatalogue(code.toStdString());
        lvx::TFrameTraceSpectre frame;
        charge(frame, r);
        QCOMPARE(frame.itemDomaine(), 3); // "all" at creation
        QCOMPARE(frame.serieEclairement()->count(), int(r.Nval));
        QCOMPARE(frame.serieLuminance()->count(), int(r.Nval));
        QCOMPARE(frame.couleursPoints().size(), qsizetype(r.Nval));
        // Before any quantity action, only the irradiance chosen at creation is drawn.
        QVERIFY(frame.serieEclairement()->isVisible());
        QVERIFY(!frame.serieLuminance()->isVisible());
        // Points carry the wavelength and the value of their sample.
        QCOMPARE(frame.serieEclairement()->at(r.Nval - 1).x(),
                 double(r.S_Spect_Ecl.Lambda[static_cast<std::size_t>(r.Nval)]));

        frame.choisirDomaine(item);
        QCOMPARE(frame.axeHorizontal()->min(), lambdaMin);
        QCOMPARE(frame.axeHorizontal()->max(), lambdaMax);
        QCOMPARE(frame.numLambdaMin(), n1);
        QCOMPARE(frame.numLambdaMax(), n2);
        const double attendu = maximumAttendu(r.S_Spect_Ecl, r.Nval, n1, n2);
        QVERIFY(attendu > 0.0);
        QCOMPARE(frame.maximumVertical(), attendu);
        QCOMPARE(frame.axeVertical()->min(), 0.0);
        // The top graduation is the first round one at or above the maximum.
        QVERIFY(frame.axeVertical()->max() >= attendu);
        QVERIFY(frame.axeVertical()->max() < attendu + frame.axeVertical()->tickInterval());

        frame.resize(720, 460);
        capture(frame, QStringLiteral("TFrameTraceSpectre_") +
                           QString::fromLatin1(QTest::currentDataTag())
                               .replace(QLatin1Char(' '), QLatin1Char('_')));
    }

    // The quantity choice shows one trace and scales over it; the filter window's transmission
    // mode shows only the first trace under tau (%).
    void quantityChoiceSwitchesTrace() {
        const lvx::RcRayonnement r = rayonnementCatalogue("00000016");
        lvx::TFrameTraceSpectre frame;
        charge(frame, r);
        auto intitule = [](int n) {
            return QString::fromStdString(
                lvx::TMessageLvx::recupererMessage(n, lvx::TypeMessage::Intitule));
        };
        QCOMPARE(frame.groupeGrandeur()->title(), intitule(261));
        QCOMPARE(frame.groupeDomaine()->title(), intitule(262));
        QVERIFY(!intitule(261).isEmpty() && !intitule(266).isEmpty());
        frame.choisirDomaine(1);

        frame.choisirGrandeur(1);
        QVERIFY(frame.serieLuminance()->isVisible());
        QVERIFY(!frame.serieEclairement()->isVisible());
        QVERIFY(frame.axeVertical()->titleText().contains(QStringLiteral("L\u03BB")));
        QCOMPARE(frame.maximumVertical(), maximumAttendu(r.S_Spect_Lum, r.Nval, 121, 621));
        frame.resize(720, 460);
        capture(frame, QStringLiteral("TFrameTraceSpectre_furnace_radiance_visible"));
        const QString ecart = lvx::test::comparerAvecReference(
            frame.grab().toImage(), QStringLiteral(LVX_SOURCE_DIR "tests/widgets/references"),
            QStringLiteral("TFrameTraceSpectre"));
        QVERIFY2(ecart.isEmpty(), qPrintable(ecart));

        frame.choisirGrandeur(0);
        QVERIFY(frame.serieEclairement()->isVisible());
        QVERIFY(!frame.serieLuminance()->isVisible());
        QVERIFY(frame.axeVertical()->titleText().contains(QStringLiteral("E\u03BB")));
        QCOMPARE(frame.maximumVertical(), maximumAttendu(r.S_Spect_Ecl, r.Nval, 121, 621));
        QVERIFY(frame.maximumVertical() != maximumAttendu(r.S_Spect_Lum, r.Nval, 121, 621));

        // A range choice keeps the radiance when it is the quantity chosen.
        frame.choisirGrandeur(1);
        frame.choisirDomaine(2);
        QCOMPARE(frame.maximumVertical(), maximumAttendu(r.S_Spect_Lum, r.Nval, 521, 841));

        frame.setModeTransmission(true);
        QVERIFY(frame.groupeGrandeur()->isHidden());
        QVERIFY(frame.serieEclairement()->isVisible());
        QVERIFY(!frame.serieLuminance()->isVisible());
        QCOMPARE(frame.axeVertical()->titleText(), QStringLiteral(" \u03C4 (%)"));
        QCOMPARE(frame.maximumVertical(), maximumAttendu(r.S_Spect_Ecl, r.Nval, 521, 841));
        // Percentages read as plain numbers over round graduations, never 3.7e+01.
        QVERIFY2(!frame.axeVertical()->labelFormat().contains('e'),
                 qPrintable(frame.axeVertical()->labelFormat()));
        QVERIFY(frame.axeVertical()->max() >= frame.maximumVertical());
        frame.setModeTransmission(false);
        // Every scale reads at round graduations from 0 (1, 2 or 5 times a power of ten), the
        // top one just above the maximum; the wavelengths every 500 nm over the whole range.
        for (int domaine : {0, 1, 2, 3}) {
            frame.choisirDomaine(domaine);
            const QValueAxis& y = *frame.axeVertical();
            QCOMPARE(y.tickType(), QValueAxis::TicksDynamic);
            QCOMPARE(y.tickAnchor(), 0.0);
            const double mantisse =
                y.tickInterval() / std::pow(10.0, std::floor(std::log10(y.tickInterval())));
            QVERIFY2(std::abs(mantisse - 1) < 1e-9 || std::abs(mantisse - 2) < 1e-9 ||
                         std::abs(mantisse - 5) < 1e-9,
                     qPrintable(QString::number(y.tickInterval())));
            QVERIFY(y.max() >= frame.maximumVertical() &&
                    y.max() < frame.maximumVertical() + y.tickInterval() * 1.000001);
        }
        QCOMPARE(frame.axeHorizontal()->tickInterval(), 500.0);
        QCOMPARE(frame.axeHorizontal()->tickAnchor(), 0.0);
        QVERIFY(frame.graphique()->localizeNumbers());
    }

    void unknownItemsAreRefused() {
        lvx::TFrameTraceSpectre frame;
        charge(frame, rayonnementCatalogue("00000006"));
        frame.choisirDomaine(0);
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurInterne, frame.choisirGrandeur(2));
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurInterne, frame.choisirDomaine(4));
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurInterne, frame.choisirDomaine(-1));
        QCOMPARE(frame.itemGrandeur(), 0);
        QCOMPARE(frame.itemDomaine(), 0);
        QCOMPARE(frame.numLambdaMax(), 221);
        // Updating a point the trace does not hold is refused instead of writing past it.
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurLvx, frame.miseAJourTraceSpectreEcl(842, 3010.0, 1.0));
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurLvx, frame.miseAJourTraceSpectreLum(0, 180.0, 1.0));
    }

    // A short record: a range past its last sample stops there; zeros and negative values never
    // raise the scale above 0; no samples at all leave both traces empty.
    void shortAndEmptyRecords() {
        lvx::RcRayonnement r;
        r.Nval = 300;
        r.S_Spect_Ecl.Lambda = lvx::grilleLongueursOndeParDefaut();
        r.S_Spect_Lum.Lambda = r.S_Spect_Ecl.Lambda;
        for (std::size_t k = 1; k <= 300; ++k)
            r.S_Spect_Ecl.Valeur[k] = k < 250 ? 2.0 : -1.0;
        lvx::TFrameTraceSpectre frame;
        charge(frame, r);
        frame.choisirDomaine(1); // samples 121 .. 621, held up to 300
        QCOMPARE(frame.maximumVertical(), 2.0);
        frame.choisirDomaine(2); // samples 521 .. 841: none held
        QCOMPARE(frame.maximumVertical(), 0.0);
        frame.choisirGrandeur(1); // radiance all zeros
        frame.choisirDomaine(3);
        QCOMPARE(frame.maximumVertical(), 0.0);
        frame.resize(600, 400);
        QVERIFY(!frame.grab().isNull()); // a flat chart draws

        frame.initSerieGraphique(0, r.S_Spect_Ecl.Lambda);
        QCOMPARE(frame.serieEclairement()->count(), 0);
        frame.choisirGrandeur(0);
        QCOMPARE(frame.maximumVertical(), 0.0);
        frame.libereTout();
        QVERIFY(frame.serieEclairement() == nullptr);
    }

    void savedChartAtPrintResolution() {
        lvx::TFrameTraceSpectre frame;
        charge(frame, rayonnementCatalogue("00000016"));
        frame.resize(484, 367);
        lvx::test::DossierTemporaire dossier;
        const QString nom = QString::fromStdString((dossier.chemin() / "trace.png").string());
        frame.sauveGraphique(nom);
        QImage image;
        QVERIFY(image.load(nom, "PNG"));
        // Drawn from the model as the report prints it, whatever the window's size: the
        // spectrum window's chart on paper at print resolution, recorded in the file (the
        // report's JPEG too, whose resolution gives its size on paper).
        QCOMPARE(image.size(), lvx::tailleImageSpectre());
        QCOMPARE(image.size(), QSize(1937, 1187));
        QCOMPARE(image.dotsPerMeterX(), 11811);
        const QString jpeg = QString::fromStdString((dossier.chemin() / "S0000016.JPG").string());
        frame.sauveGraphique(jpeg);
        QVERIFY(image.load(jpeg, "JPG"));
        QCOMPARE(image.size(), QSize(1937, 1187));
        QCOMPARE(std::lround(image.dotsPerMeterX() * 0.0254), 300L);
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurLvx,
                                 frame.sauveGraphique(nom + QStringLiteral("/absent/x.png")));
    }

    // The chart as a model: the visible trace with its colours and the axes as the frame shows
    // them. Drawn from it at print resolution, the trace's lines thicken and lengthen with the
    // resolution: about (300 / 96)² as many coloured pixels as at screen resolution.
    void modelDrawnAtAnyResolution() {
        const lvx::RcRayonnement r = rayonnementCatalogue("00000016");
        lvx::TFrameTraceSpectre frame;
        charge(frame, r);
        frame.choisirGrandeur(1);
        const lvx::ModeleSpectre m = frame.modele();
        QCOMPARE(m.points.size(), std::size_t(r.Nval));
        QCOMPARE(m.couleurs.size(), m.points.size());
        QCOMPARE(m.points.back().y(), r.S_Spect_Lum.Valeur[static_cast<std::size_t>(r.Nval)]);
        QCOMPARE(m.x.min, 180.0);
        QCOMPARE(m.x.max, 3000.0);
        QCOMPARE(m.y.max, frame.axeVertical()->max());
        QCOMPARE(m.y.pas, frame.axeVertical()->tickInterval());
        QCOMPARE(m.y.titre, frame.axeVertical()->titleText());

        // The trace is the only coloured thing: axes and lettering are grey or black.
        const auto colores = [](const QImage& i) {
            int n = 0;
            for (int y = 0; y < i.height(); ++y)
                for (int x = 0; x < i.width(); ++x)
                    n += QColor(i.pixel(x, y)).hsvSaturation() > 120 ? 1 : 0;
            return n;
        };
        const QImage ecran = lvx::imageSpectre(r, QSize(620, 380), 96);
        const QImage impression = lvx::imageSpectre(r, QSize(1938, 1188), 300);
        QCOMPARE(impression.size(), QSize(1938, 1188));
        QCOMPARE(impression.dotsPerMeterX(), 11811);
        const double rapport = double(colores(impression)) / colores(ecran);
        QVERIFY2(rapport > 6 && rapport < 14, qPrintable(QString::number(rapport)));
        QVERIFY(QDir().mkpath(QStringLiteral(LVX_SCREENSHOT_DIR)));
        QVERIFY(impression.save(QStringLiteral(LVX_SCREENSHOT_DIR "/spectre-rapport-300ppp.png")));
    }

    void valueFrameUnits_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("lettre");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<double>("coef");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("uniteMilli");
        const QString e = QStringLiteral("mW\u00B7m\u207B\u00B2");
        const QString l = QStringLiteral("mW\u00B7m\u207B\u00B2\u00B7sr\u207B\u00B9");
        QTest::newRow("0.05 in mW") << "C"
                                    << "E" << 0.05 << 0.001 << "50.000" << e;
        QTest::newRow("0.2 in W") << "C"
                                  << "E" << 0.2 << 1.0 << "0.200" << e;
        QTest::newRow("0.1 in mW") << "C"
                                   << "E" << 0.1 << 0.001 << "100.000" << e;
        QTest::newRow("0.001 in mW") << "C"
                                     << "L" << 0.001 << 0.001 << "1.000" << l;
        QTest::newRow("0 in uW") << "C"
                                 << "E" << 0.0 << 0.000001 << "0.000" << e;
        QTest::newRow("negative in uW") << "C"
                                        << "L" << -2e-6 << 0.000001 << "-2.000" << l;
        QTest::newRow("french comma") << "fr_FR"
                                      << "E" << 0.05 << 0.001 << "50,000" << e;
        QTest::newRow("german comma") << "de_DE"
                                      << "L" << 1234.5 << 1.0 << "1234,500" << l;
    }
    void valueFrameUnits() {
        QFETCH(QString, langue);
        QFETCH(QString, lettre);
        QFETCH(double, valeur);
        QFETCH(double, coef);
        QFETCH(QString, texte);
        QFETCH(QString, uniteMilli);
        QLocale::setDefault(QLocale(langue));
        lvx::TFrameValeurRadiometriquecalculee frame;
        frame.initLabelEtValeurMesuree(lettre, QStringLiteral("B"), QString(), valeur);
        QCOMPARE(frame.coefUnite(), coef);
        QCOMPARE(frame.editeurValeur()->text(), texte);
        QCOMPARE(frame.boutonMilliWm2()->text(), uniteMilli);
        QCOMPARE(frame.labelMesure()->text(),
                 QString::fromStdString(
                     lvx::TMessageLvx::recupererMessage(267, lvx::TypeMessage::Intitule)));
        QVERIFY(!frame.labelMesure()->text().isEmpty());
        QVERIFY(frame.labelLambda()->isHidden());
    }

    // Clicking a unit converts the value kept in SI units; the value is never read back.
    void valueFrameUnitClicksConvert() {
        lvx::TFrameValeurRadiometriquecalculee frame;
        frame.initLabelEtValeurMesuree(QStringLiteral("E"), QStringLiteral("S"),
                                       QStringLiteral("180-400 nm"), 0.2);
        QVERIFY(!frame.labelLambda()->isHidden());
        frame.editeurValeur()->setText(QStringLiteral("999"));
        frame.boutonMicroWm2()->click();
        QCOMPARE(frame.editeurValeur()->text(), QStringLiteral("200000.000"));
        QCOMPARE(frame.coefUnite(), 0.000001);
        frame.boutonMilliWm2()->click();
        QCOMPARE(frame.editeurValeur()->text(), QStringLiteral("200.000"));
        // An unchecked button's operation does nothing.
        frame.RdBtnWm2Click();
        QCOMPARE(frame.coefUnite(), 0.001);
        frame.boutonWm2()->click();
        QCOMPARE(frame.editeurValeur()->text(), QStringLiteral("0.200"));
        QCOMPARE(frame.valeurMesuree(), 0.2);
    }

private:
    std::optional<lvx::test::ContexteEssai> FContexte;
};

LVX_QTEST_MAIN(TFrameTraceSpectreTest)
#include "TFrameTraceSpectreTest.moc"
