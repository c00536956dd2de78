// Test support: window captures and comparisons with reference pictures.
#include "support/CaptureFenetre.hpp"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace lvx::test {

QString dossierCaptures() {
    const QString dossier = QStringLiteral(LVX_CAPTURES_DIR);
    QDir().mkpath(dossier);
    return dossier;
}

QImage capturerFenetre(QWidget& fenetre, const QString& nom) {
    if (!fenetre.isVisible())
        fenetre.show();
    QApplication::processEvents();
    const QImage image = fenetre.grab().toImage();
    if (!image.save(dossierCaptures() + QLatin1Char('/') + nom + QStringLiteral(".png")))
        return {};
    return image;
}

QString comparerAvecReference(const QImage& actuelle, const QString& dossier_references,
                              const QString& nom, int tolerance_canal, double part_differente) {
    const QString reference = QDir(dossier_references).filePath(nom + QStringLiteral(".png"));
    const QString dossier_actuel = QStringLiteral(LVX_IMAGES_ACTUELLES_DIR);
    QDir().mkpath(dossier_actuel);
    const QString chemin_actuel = QDir(dossier_actuel).filePath(nom + QStringLiteral(".png"));
    const QString chemin_difference =
        QDir(dossier_actuel).filePath(nom + QStringLiteral("-difference.png"));
    const QImage image = actuelle.convertToFormat(QImage::Format_RGB32);

    if (qEnvironmentVariableIntValue("LVX_REFRESH_REFERENCES") == 1) {
        QDir().mkpath(dossier_references);
        if (!image.save(reference))
            return QStringLiteral("cannot write the reference ") + reference;
        return {};
    }
    const QImage attendue(reference);
    if (attendue.isNull()) {
        image.save(chemin_actuel);
        return QStringLiteral("no reference picture %1; the actual picture is %2 (refresh with "
                              "cmake --build --preset <preset> --target lvx_golden_refresh)")
            .arg(reference, chemin_actuel);
    }
    const QImage ref = attendue.convertToFormat(QImage::Format_RGB32);
    if (ref.size() != image.size()) {
        image.save(chemin_actuel);
        return QStringLiteral("%1: size %2 x %3, expected %4 x %5 (%6); actual picture in %7")
            .arg(nom)
            .arg(image.width())
            .arg(image.height())
            .arg(ref.width())
            .arg(ref.height())
            .arg(reference, chemin_actuel);
    }
    QImage difference(ref.size(), QImage::Format_RGB32);
    long long differents = 0;
    int ecart_max = 0;
    for (int y = 0; y < ref.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(ref.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(difference.scanLine(y));
        for (int x = 0; x < ref.width(); ++x) {
            const int ecart =
                std::max({std::abs(qRed(a[x]) - qRed(e[x])), std::abs(qGreen(a[x]) - qGreen(e[x])),
                          std::abs(qBlue(a[x]) - qBlue(e[x]))});
            ecart_max = std::max(ecart_max, ecart);
            if (ecart > tolerance_canal) {
                ++differents;
                d[x] = qRgb(255, 0, 0);
            } else {
                const int g = 200 + qGray(e[x]) / 5;
                d[x] = qRgb(g, g, g);
            }
        }
    }
    const long long total = static_cast<long long>(ref.width()) * ref.height();
    if (static_cast<double>(differents) <= part_differente * static_cast<double>(total))
        return {};
    image.save(chemin_actuel);
    difference.save(chemin_difference);
    return QStringLiteral("%1: %2 of %3 pixels differ by more than %4 (largest difference %5; "
                          "at most %6 allowed) from %7; actual picture %8, difference %9")
        .arg(nom)
        .arg(differents)
        .arg(total)
        .arg(tolerance_canal)
        .arg(ecart_max)
        .arg(static_cast<long long>(part_differente * static_cast<double>(total)))
        .arg(reference, chemin_actuel, chemin_difference);
}

} // namespace lvx::test
