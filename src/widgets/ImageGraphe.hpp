// Pictures of charts for the report: drawn at print resolution into a file whose format follows
// its extension (an ".emf" name is written as PNG under the ".png" name).
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QImage;
class QPainter;

namespace lvx {

// Draws a chart into a rectangle; `echelle` multiplies every size given in screen pixels.
using DessinGraphe = std::function<void(QPainter&, const QRectF&, double echelle)>;

inline constexpr double kPointsParPouceImpression = 300;
// 17 × 11 cm at 300 dots per inch: the width of a report's text column.
QSize tailleImageImpression();

// The drawing as a picture of that many pixels, sizes scaled for `points_par_pouce`.
QImage imageGraphe(const DessinGraphe& dessin, const QSize& pixels, double points_par_pouce);
// Writes the picture, in the format its name's extension says (JPEG for ".jpg"/".jpeg", BMP,
// else PNG; an ".emf" name is written as PNG under the ".png" name) at the quality given (-1:
// the format's default). Returns the name written. Throws ErreurFichier when the file cannot be
// written.
QString sauveImage(const QImage& image, const QString& fichier, int qualite = -1);
// Writes the drawing at print resolution; returns the name written. Throws ErreurFichier when
// the file cannot be written.
QString sauveImageImpression(const DessinGraphe& dessin, const QString& fichier);

} // namespace lvx
