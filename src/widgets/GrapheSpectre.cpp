// The spectrum chart's painter.
#include "widgets/GrapheSpectre.hpp"

#include "widgets/GraduationsRondes.hpp"
#include "widgets/ImageGraphe.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace lvx {

namespace {

// The graduations of an axis: the round multiples of its step within its range, else its ends.
std::vector<double> graduations(const AxeGraphe& axe) {
    std::vector<double> g;
    // Above 100 steps, or with a zero, negative or non-finite step, only the two ends are
    // graduated.
    if (axe.pas > 0.0 && std::isfinite(axe.pas) && (axe.max - axe.min) / axe.pas <= 100) {
        // The 1e-9 tolerances absorb rounding. For min 380, max 780 and step 100, ceil(3.8) gives
        // 4, so the graduations are 400, 500, 600 and 700.
        for (double v = std::ceil(axe.min / axe.pas - 1e-9) * axe.pas;
             v <= axe.max + axe.pas * 1e-9; v += axe.pas)
            g.push_back(std::abs(v) < axe.pas * 1e-9 ? 0.0 : v);
    } else {
        g = {axe.min, axe.max};
    }
    return g;
}

QFont policePixels(double pixels) {
    QFont police;
    // The pixel size is rounded and kept at least 1, because a zero size would not give a usable
    // font.
    police.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return police;
}

} // namespace

void dessineSpectre(QPainter& peintre, const ModeleSpectre& m, const QRectF& zone, double echelle) {
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    const QFont etiquettes = policePixels(11 * echelle);
    const QFont titres = policePixels(11 * echelle);
    const QFontMetricsF me(etiquettes);
    const QFontMetricsF mt(titres);
    const std::vector<double> gx = graduations(m.x);
    const std::vector<double> gy = graduations(m.y);
    double largeurY = 0;
    // The widest y label sets how far the plot area is pushed right.
    for (double v : gy)
        largeurY = std::max(largeurY, me.horizontalAdvance(texteGraduation(v, m.y.pas)));
    const double marge = 8 * echelle;
    const double tic = 4 * echelle;
    // The plot area: the y title and graduations on its left, the x ones below it.
    QRectF plot;
    // From the left, the plot area leaves a margin, the rotated y title's height, another margin,
    // the widest y label and a tick.
    plot.setLeft(zone.left() + marge + mt.height() + marge + largeurY + tic);
    plot.setTop(zone.top() + marge + me.height() / 2);
    // Half the last x label's width is kept free on the right, since that label is centred on the
    // plot's right edge.
    plot.setRight(zone.right() - marge -
                  me.horizontalAdvance(texteGraduation(m.x.max, m.x.pas)) / 2);
    plot.setBottom(zone.bottom() - marge - mt.height() - tic - me.height());
    // In a zone too small for the labels nothing is drawn; restore balances the save above.
    if (plot.width() <= 0 || plot.height() <= 0) {
        peintre.restore();
        return;
    }
    const auto position = [&](double x, double y) {
        // An empty or inverted range maps every value to the left or bottom edge instead of
        // dividing by zero.
        const double fx = m.x.max > m.x.min ? (x - m.x.min) / (m.x.max - m.x.min) : 0.0;
        const double fy = m.y.max > m.y.min ? (y - m.y.min) / (m.y.max - m.y.min) : 0.0;
        return QPointF(plot.left() + fx * plot.width(), plot.bottom() - fy * plot.height());
    };

    // Axes, graduations and titles.
    const QPen crayon(QColor(60, 60, 60), std::max(1.0, echelle));
    peintre.setPen(crayon);
    peintre.drawLine(plot.bottomLeft(), plot.bottomRight());
    peintre.drawLine(plot.bottomLeft(), plot.topLeft());
    peintre.setFont(etiquettes);
    for (double v : gx) {
        const QPointF p = position(v, m.y.min);
        peintre.drawLine(p, p + QPointF(0, tic));
        const QString t = texteGraduation(v, m.x.pas);
        peintre.drawText(QPointF(p.x() - me.horizontalAdvance(t) / 2, p.y() + tic + me.ascent()),
                         t);
    }
    for (double v : gy) {
        const QPointF p = position(m.x.min, v);
        peintre.drawLine(p, p - QPointF(tic, 0));
        const QString t = texteGraduation(v, m.y.pas);
        peintre.drawText(QPointF(p.x() - tic - me.horizontalAdvance(t) - 2 * echelle,
                                 p.y() + (me.ascent() - me.descent()) / 2),
                         t);
    }
    peintre.setFont(titres);
    const QString tx = m.x.titre.trimmed();
    peintre.drawText(QPointF(plot.center().x() - mt.horizontalAdvance(tx) / 2,
                             zone.bottom() - marge - mt.descent()),
                     tx);
    const QString ty = m.y.titre.trimmed();
    peintre.save();
    peintre.translate(zone.left() + marge + mt.ascent(), plot.center().y());
    peintre.rotate(-90);
    peintre.drawText(QPointF(-mt.horizontalAdvance(ty) / 2, 0), ty);
    peintre.restore();

    // The trace.
    peintre.setClipRect(plot.adjusted(-echelle, -echelle, echelle, echelle));
    // Extra points or colours beyond the shorter vector are ignored.
    const std::size_t n = std::min(m.points.size(), m.couleurs.size());
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const QPointF& a = m.points[k];
        const QPointF& b = m.points[k + 1];
        // A step lying wholly outside the x range is skipped; one crossing the range is still
        // drawn and clipped.
        if (b.x() < m.x.min || a.x() > m.x.max)
            continue;
        // The corner sits at the next wavelength and the current value, so the horizontal step
        // takes colour k and the rise takes colour k + 1.
        const QPointF coin = position(b.x(), a.y());
        peintre.setPen(QPen(m.couleurs[k], 2.0 * echelle));
        peintre.drawLine(position(a.x(), a.y()), coin);
        peintre.setPen(QPen(m.couleurs[k + 1], 2.0 * echelle));
        peintre.drawLine(coin, position(b.x(), b.y()));
    }
    peintre.restore();
}

QSize tailleImageSpectre() {
    // Whole pixels never wider than the screen's chart on paper.
    const auto pixels = [](int ecran) {
        // Rounding down keeps whole pixels no larger than the true size: 620 × 300 / 96 = 1937.5
        // gives 1937, and 380 gives 1187.
        return static_cast<int>(std::floor(ecran * kPointsParPouceImpression / 96.0));
    };
    return {pixels(620), pixels(380)};
}

} // namespace lvx
