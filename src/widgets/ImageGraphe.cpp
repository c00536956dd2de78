// Pictures of charts at print resolution.
#include "widgets/ImageGraphe.hpp"

#include "common/Erreurs.hpp"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace lvx {

QSize tailleImageImpression() {
    // The width 17 / 2.54 × 300 = 2007.9 rounds to 2008 pixels, and the height 11 cm gives 1299.
    return {static_cast<int>(std::lround(17.0 / 2.54 * kPointsParPouceImpression)),
            static_cast<int>(std::lround(11.0 / 2.54 * kPointsParPouceImpression))};
}

QImage imageGraphe(const DessinGraphe& dessin, const QSize& pixels, double points_par_pouce) {
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    // The density is stored in dots per metre: 300 / 0.0254 = 11811.
    const int ppm = static_cast<int>(std::lround(points_par_pouce / 0.0254));
    img.setDotsPerMeterX(ppm);
    img.setDotsPerMeterY(ppm);
    // A new QImage's pixels are uninitialised, so the white fill gives the chart its background.
    img.fill(Qt::white);
    QPainter peintre(&img);
    // The scale is the resolution over 96 screen dots per inch, 3.125 at 300, so the lettering
    // keeps its physical size.
    dessin(peintre, QRectF(QPointF(0, 0), QSizeF(pixels)), points_par_pouce / 96.0);
    return img;
}

QString sauveImage(const QImage& image, const QString& fichier, int qualite) {
    QString nom = fichier;
    const QFileInfo info(fichier);
    // For example, "dir/chart.EMF" becomes "dir/chart.png", and the returned name tells the caller
    // which file was written.
    if (info.suffix().compare(QStringLiteral("emf"), Qt::CaseInsensitive) == 0)
        nom = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png");
    const QString suffixe = QFileInfo(nom).suffix().toLower();
    const char* format = suffixe == QStringLiteral("jpg") || suffixe == QStringLiteral("jpeg")
                             ? "JPG"
                         : suffixe == QStringLiteral("bmp") ? "BMP"
                                                            : "PNG";
    // Through a temporary file and a rename, like every file of the suite.
    QSaveFile sortie(nom);
    // QSaveFile replaces the target only on commit, so a failed open, save or commit leaves any
    // existing file as it was before the exception.
    if (!sortie.open(QIODevice::WriteOnly) || !image.save(&sortie, format, qualite) ||
        !sortie.commit())
        throw ErreurFichier(nom.toStdString(), "the picture of the chart cannot be written");
    return nom;
}

QString sauveImageImpression(const DessinGraphe& dessin, const QString& fichier) {
    return sauveImage(imageGraphe(dessin, tailleImageImpression(), kPointsParPouceImpression),
                      fichier);
}

} // namespace lvx
