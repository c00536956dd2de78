// A spectrum chart as a model and a painter: the model is plain data (the trace, the colour of
// each of its points, the two axes), the painter draws it on any QPainter at any size and
// resolution. The spectrum frame gives the model of what it shows; the report draws its
// picture from it.
#pragma once

#include <QColor>
#include <QPointF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class QRectF;

namespace lvx {

// An axis of a chart: its range, its graduation step from 0 (0: the two ends only) and its
// title.
struct AxeGraphe {
    double min = 0.0;
    double max = 0.0;
    double pas = 0.0;
    QString titre;
};

// The trace shown (wavelength in nm, value), a colour per point, and the axes.
struct ModeleSpectre {
    std::vector<QPointF> points;
    std::vector<QColor> couleurs;
    AxeGraphe x;
    AxeGraphe y;
};

// Draws the chart in `zone`: the axes with their graduations (in the default locale) and
// titles, and the trace as coloured stairs, from each point a step to the next wavelength in its
// colour then the rise to the next value in the next colour, clipped to the plot area. Sizes are
// screen pixels times `echelle` (ImageGraphe.hpp).
void dessineSpectre(QPainter& peintre, const ModeleSpectre& modele, const QRectF& zone,
                    double echelle);

// The report's picture of the chart: the size on paper of the spectrum window's chart (620 × 380
// pixels at 96 per inch, 16.4 × 10 cm) in pixels at print resolution (kPointsParPouceImpression),
// so that its lettering reads on paper as on screen.
QSize tailleImageSpectre();

} // namespace lvx
