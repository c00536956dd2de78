// The comparison of pictures with their references: a match within the tolerance, a mismatch
// that names the pictures it wrote, a missing reference, and the refresh mode.
#include "support/CaptureFenetre.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/MainTestFenetre.hpp"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

namespace {

QImage damier() {
    QImage img(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, ((x / 5 + y / 5) % 2) ? qRgb(250, 250, 250) : qRgb(20, 60, 200));
    return img;
}

} // namespace

class ComparaisonImageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { qunsetenv("LVX_REFRESH_REFERENCES"); }

    void matchesWithinTolerance() {
        lvx::test::DossierTemporaire dossier;
        const QString refs = QString::fromStdString(dossier.chemin().string());
        QVERIFY(damier().save(refs + QStringLiteral("/damier.png")));
        // Small shifts of every channel, and a few pixels (within the share allowed) wholly off.
        QImage proche = damier();
        for (int y = 0; y < proche.height(); ++y)
            for (int x = 0; x < proche.width(); ++x) {
                const QRgb c = proche.pixel(x, y);
                proche.setPixel(x, y, qRgb(qRed(c) + 3, qGreen(c) - 4, qBlue(c)));
            }
        proche.setPixel(0, 0, qRgb(255, 0, 0));
        QCOMPARE(
            lvx::test::comparerAvecReference(proche, refs, QStringLiteral("damier"), 24, 0.003),
            QString());
    }

    void mismatchWritesActualAndDifference() {
        lvx::test::DossierTemporaire dossier;
        const QString refs = QString::fromStdString(dossier.chemin().string());
        QVERIFY(damier().save(refs + QStringLiteral("/damier-faux.png")));
        QImage autre = damier();
        for (int x = 0; x < 40; ++x)
            autre.setPixel(x, 10, qRgb(255, 0, 0));
        const QString message =
            lvx::test::comparerAvecReference(autre, refs, QStringLiteral("damier-faux"));
        QVERIFY(message.contains(QStringLiteral("pixels differ")));
        const QRegularExpression chemins(
            QStringLiteral("actual picture (\\S+), difference (\\S+)$"));
        const auto trouve = chemins.match(message);
        QVERIFY2(trouve.hasMatch(), qPrintable(message));
        QCOMPARE(QImage(trouve.captured(1)).pixel(3, 10), qRgb(255, 0, 0));
        const QImage difference(trouve.captured(2));
        QCOMPARE(difference.pixel(3, 10), qRgb(255, 0, 0));
        QVERIFY(difference.pixel(3, 11) != qRgb(255, 0, 0));

        // Another size never matches.
        QVERIFY(lvx::test::comparerAvecReference(damier().copy(0, 0, 20, 20), refs,
                                                 QStringLiteral("damier-faux"))
                    .contains(QStringLiteral("size 20 x 20, expected 40 x 30")));
    }

    void missingReferenceFailsAndRefreshWritesIt() {
        lvx::test::DossierTemporaire dossier;
        const QString refs = QString::fromStdString((dossier.chemin() / "references").string());
        QVERIFY(lvx::test::comparerAvecReference(damier(), refs, QStringLiteral("nouveau"))
                    .contains(QStringLiteral("no reference picture")));
        qputenv("LVX_REFRESH_REFERENCES", "1");
        QCOMPARE(lvx::test::comparerAvecReference(damier(), refs, QStringLiteral("nouveau")),
                 QString());
        qunsetenv("LVX_REFRESH_REFERENCES");
        QCOMPARE(
            QImage(refs + QStringLiteral("/nouveau.png")).convertToFormat(QImage::Format_RGB32),
            damier());
        QCOMPARE(lvx::test::comparerAvecReference(damier(), refs, QStringLiteral("nouveau")),
                 QString());
    }
};

LVX_QTEST_MAIN(ComparaisonImageTest)
#include "ComparaisonImageTest.moc"
