// The plan chart's painter: cells, points, axes and legend.
#include "widgets/DessinPlan.hpp"

#include "common/Erreurs.hpp"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

namespace lvx {

namespace {

// Converts a size in points to pixels at 96 pixels per inch, times the scale. For example, 8
// points at scale 1 give round(10.67) = 11 pixels. The floor of 1 keeps the font valid at tiny
// scales.
QFont policePixels(double points, double echelle, bool gras = false) {
    QFont f;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * echelle))));
    f.setBold(gras);
    return f;
}

// Picks a round tick step for about six ticks over [0, max]. brut = max / 6 is rounded up to 1, 2,
// 2.5, 5 or 10 times its power of ten. For example, max = 7.3 gives brut ≈ 1.22 and p = 1, hence
// step 2 and ticks 0, 2, 4, 6. A max that is zero, negative or NaN gives 1.
double pasGraduation(double max) {
    if (!(max > 0))
        return 1;
    const double brut = max / 6;
    const double p = std::pow(10.0, std::floor(std::log10(brut)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (brut <= m * p)
            return m * p;
    return 10 * p;
}

// The width of the legend's longest text.
double largeurTextesLegende(const ModelePlan& m, double echelle) {
    const QFontMetricsF mesures(policePixels(8, echelle));
    // The legend's text column is at least 72 scaled pixels wide even for short texts, and each
    // text gets 2 scaled pixels of slack.
    double l = 72 * echelle;
    for (const auto& entree : m.legende)
        l = std::max(l, mesures.horizontalAdvance(entree.first) + 2 * echelle);
    return l;
}

} // namespace

// Nodes are stored row by row, so node (i, j) sits at i * nbX + j. The size_t cast keeps the
// product out of int arithmetic.
const ModelePlan::Noeud& ModelePlan::noeud(int i, int j) const {
    if (i < 0 || i >= nbY || j < 0 || j >= nbX)
        throw ErreurLvx("node (" + std::to_string(i) + ", " + std::to_string(j) +
                        ") outside the colour grid of " + std::to_string(nbY) + " x " +
                        std::to_string(nbX));
    return noeuds[static_cast<std::size_t>(i) * nbX + j];
}

// Validation runs before any field changes, so a failed call leaves the previous grid in place.
void ModelePlan::setGrille(int nb_x, int nb_y, std::vector<Noeud> nouveaux) {
    if (nb_x < 0 || nb_y < 0 || nouveaux.size() != static_cast<std::size_t>(nb_x) * nb_y)
        throw ErreurLvx("colour grid of " + std::to_string(nb_x) + " x " + std::to_string(nb_y) +
                        " nodes given " + std::to_string(nouveaux.size()) + " nodes");
    nbX = nb_x;
    nbY = nb_y;
    noeuds = std::move(nouveaux);
}

// A linear scan over all cells. The first coloured cell whose rectangle holds the point wins, so a
// point on a shared edge goes to the lower row and column. normalized() accepts nodes in either
// order. A grid with fewer than two rows or columns has no cells and yields nullopt.
std::optional<std::pair<int, int>> ModelePlan::celluleEn(const QPointF& point_plan) const {
    for (int i = 0; i + 1 < nbY; ++i)
        for (int j = 0; j + 1 < nbX; ++j) {
            const Noeud& a = noeud(i, j);
            const Noeud& b = noeud(i + 1, j + 1);
            if (a.couleur &&
                QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized().contains(point_plan))
                return std::make_pair(i, j);
        }
    return std::nullopt;
}

CadrePlan cadrePlan(const ModelePlan& m, const QRectF& zone, double echelle) {
    // Margins are in scaled pixels: 52 on the left for tick labels and 44 below for ticks and the
    // x title. The top gets 14 without a title or 34 with one, plus 28 for a subtitle.
    const double gauche = 52 * echelle;
    const double bas = 44 * echelle;
    const double haut =
        ((m.titre.isEmpty() ? 14 : 34) + (m.sousTitre.isEmpty() ? 0 : 28)) * echelle;
    const bool legende = m.legendeVisible && !m.legende.empty();
    const double textes = legende ? largeurTextesLegende(m, echelle) : 0.0;
    const double hauteurLegende = legende ? QFontMetricsF(policePixels(8, echelle)).height() *
                                                    1.35 * static_cast<double>(m.legende.size()) +
                                                16 * echelle
                                          : 0.0;
    // Plan to scale: one metre is as long across as up.
    const auto place = [&](double droite, double dessous) {
        // The scale s is the smaller of the two pixels-per-metre ratios, so both axes fit with one
        // scale, and the leftover space is split to centre the plan. For example, 400 × 300 free
        // pixels for a 10 m × 5 m room give s = min(40, 60) = 40, and a 400 × 200 rectangle placed
        // 50 pixels down.
        const double w = std::max(1.0, zone.width() - gauche - droite);
        const double h = std::max(1.0, zone.height() - haut - bas - dessous);
        const double s = std::min(w / m.maxX, h / m.maxY);
        const QRectF trace(zone.left() + gauche + (w - s * m.maxX) / 2,
                           zone.top() + haut + (h - s * m.maxY) / 2, s * m.maxX, s * m.maxY);
        return CadrePlan{trace, s, {}};
    };
    // First layout: the legend on the right, which reserves its text width plus 48 scaled pixels
    // for the swatch, gaps and frame. Without a legend only 18 scaled pixels are kept on the
    // right.
    CadrePlan c = place(legende ? textes + 48 * echelle : 18 * echelle, 0.0);
    if (!legende)
        return c;
    // The side legend's top lines up with the plan, and its left edge sits textes + 36 scaled
    // pixels in from the zone's right edge.
    c.legende = QPointF(zone.right() - textes - 36 * echelle, c.trace.top());
    // Second layout: the legend below, its height taken from the plan's space. It wins only when
    // its scale is more than 10 % larger, so near ties keep the side layout. The legend then
    // starts under the bottom margin, 4 scaled pixels in from the plan's left.
    const CadrePlan dessous = place(18 * echelle, hauteurLegende);
    if (dessous.s > c.s * 1.1) {
        c = dessous;
        c.legende = QPointF(c.trace.left() + 4 * echelle, c.trace.bottom() + bas);
    }
    return c;
}

void dessinePlan(QPainter& peintre, const ModelePlan& m, const QRectF& zone, double echelle) {
    const CadrePlan c = cadrePlan(m, zone, echelle);
    const auto ecran = [&](double x, double y) {
        return QPointF(c.trace.left() + x * c.s, c.trace.bottom() - y * c.s);
    };
    peintre.save();
    peintre.setClipRect(zone);
    peintre.fillRect(zone, Qt::white);
    peintre.fillRect(c.trace, QColor(236, 238, 242));

    // Cells.
    peintre.setRenderHint(QPainter::Antialiasing, false);
    // Cells are filled without antialiasing, so neighbouring cells meet without faint seams.
    // Antialiasing comes back on for the outline pass, which outlines every cell, coloured or not.
    for (int i = 0; i + 1 < m.nbY; ++i)
        for (int j = 0; j + 1 < m.nbX; ++j) {
            const ModelePlan::Noeud& n = m.noeud(i, j);
            if (!n.couleur)
                continue;
            const ModelePlan::Noeud& o = m.noeud(i + 1, j + 1);
            const QRectF r = QRectF(ecran(n.x, n.y), ecran(o.x, o.y)).normalized();
            peintre.fillRect(r, *n.couleur);
        }
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setPen(QPen(QColor(120, 120, 120), std::max(1.0, 0.5 * echelle)));
    for (int i = 0; i + 1 < m.nbY; ++i)
        for (int j = 0; j + 1 < m.nbX; ++j)
            peintre.drawRect(QRectF(ecran(m.noeud(i, j).x, m.noeud(i, j).y),
                                    ecran(m.noeud(i + 1, j + 1).x, m.noeud(i + 1, j + 1).y))
                                 .normalized());

    // Frame, ticks and axis titles.
    const QFont police = policePixels(8, echelle);
    peintre.setFont(police);
    const QFontMetricsF mesures(police);
    peintre.setPen(QPen(QColor(60, 60, 60), std::max(1.0, echelle)));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(c.trace);
    // A default-constructed QLocale follows QLocale::setDefault, so tick labels use the windows'
    // decimal separator.
    const QLocale locale;
    const double pasX = pasGraduation(m.maxX);
    // The 1e-9 tolerance keeps the last tick when summed steps overshoot slightly, as 0.1 added
    // three times lands just above 0.3.
    for (double v = 0; v <= m.maxX + 1e-9; v += pasX) {
        const QPointF p = ecran(v, 0);
        peintre.drawLine(p, p + QPointF(0, 4 * echelle));
        // The format is 'g' with 4 significant digits, so 2.5 stays "2.5" and 1234.56 becomes
        // "1235".
        const QString t = locale.toString(v, 'g', 4);
        QRectF r = mesures.boundingRect(t);
        r.moveCenter(p + QPointF(0, 6 * echelle + r.height() / 2));
        peintre.drawText(r, Qt::AlignCenter, t);
    }
    const double pasY = pasGraduation(m.maxY);
    for (double v = 0; v <= m.maxY + 1e-9; v += pasY) {
        const QPointF p = ecran(0, v);
        peintre.drawLine(p, p - QPointF(4 * echelle, 0));
        const QString t = locale.toString(v, 'g', 4);
        QRectF r = mesures.boundingRect(t);
        r.moveCenter(p - QPointF(6 * echelle + r.width() / 2, 0));
        peintre.drawText(r, Qt::AlignCenter, t);
    }
    QFont gras = police;
    gras.setBold(true);
    peintre.setFont(gras);
    QRectF rx = QFontMetricsF(gras).boundingRect(m.titreX);
    rx.moveCenter(QPointF(c.trace.center().x(), c.trace.bottom() + 28 * echelle));
    peintre.drawText(rx, Qt::AlignCenter, m.titreX);
    // The y title reads upward beside its axis, so that "Y (m)" never runs off the panel.
    QRectF ry = QFontMetricsF(gras).boundingRect(m.titreY);
    // The title box is centred on the origin. The painter then moves 38 scaled pixels left of the
    // plan at its mid height and turns a quarter turn anticlockwise, so the text is centred on the
    // axis. The inner save and restore undo that transform.
    ry.moveCenter(QPointF(0, 0));
    peintre.save();
    peintre.translate(c.trace.left() - 38 * echelle, c.trace.center().y());
    peintre.rotate(-90);
    peintre.drawText(ry, Qt::AlignCenter, m.titreY);
    peintre.restore();

    // Points with their labels.
    const double h = m.points.taille * echelle;
    // Points outside [0, maxX] × [0, maxY], beyond a 1e-9 tolerance, are skipped. Each marker is a
    // square with half-side taille × echelle.
    for (int k = 0; k < m.points.nbPoints(); ++k) {
        const PointPlan& p = m.points.point(k);
        if (p.position.x() < -1e-9 || p.position.x() > m.maxX + 1e-9 || p.position.y() < -1e-9 ||
            p.position.y() > m.maxY + 1e-9)
            continue;
        const QPointF e = ecran(p.position.x(), p.position.y());
        peintre.setPen(QPen(p.couleur.darker(170), std::max(1.0, 0.8 * echelle)));
        peintre.setBrush(p.couleur);
        peintre.drawRect(QRectF(e.x() - h, e.y() - h, 2 * h, 2 * h));
        if (!p.etiquette.isEmpty()) {
            const QFont f = policePixels(10, echelle, true);
            peintre.setFont(f);
            QRectF r = QFontMetricsF(f).boundingRect(p.etiquette);
            // The label's bottom sits 2 scaled pixels above the marker.
            r.moveCenter(QPointF(e.x(), e.y() - h - 2 * echelle - r.height() / 2));
            // A point at the top edge would put its number over the title and subtitle: it
            // goes below the point there.
            double basTitres = zone.top();
            // basTitres estimates the bottom of the title lines with the same fonts and offsets
            // used to draw them below. When there is a subtitle, its own bottom replaces the
            // title's.
            if (!m.titre.isEmpty())
                basTitres = zone.top() + 6 * echelle +
                            QFontMetricsF(policePixels(11, echelle, true)).height() * 1.3;
            if (!m.sousTitre.isEmpty())
                basTitres = zone.top() + (m.titre.isEmpty() ? 6 : 28) * echelle +
                            QFontMetricsF(policePixels(9, echelle)).height() * 1.3;
            if (r.top() < basTitres)
                r.moveCenter(QPointF(e.x(), e.y() + h + 2 * echelle + r.height() / 2));
            peintre.setPen(Qt::black);
            peintre.drawText(r, Qt::AlignCenter, p.etiquette);
        }
    }

    // Title and legend.
    if (!m.titre.isEmpty()) {
        // Title and subtitle are drawn after the points, so they stay legible over any point label
        // near the top.
        const QFont f = policePixels(11, echelle, true);
        peintre.setFont(f);
        peintre.setPen(Qt::black);
        peintre.drawText(QRectF(zone.left(), zone.top() + 6 * echelle, zone.width(),
                                QFontMetricsF(f).height() * 1.3),
                         Qt::AlignHCenter | Qt::AlignTop, m.titre);
    }
    if (!m.sousTitre.isEmpty()) {
        const QFont f = policePixels(9, echelle);
        peintre.setFont(f);
        peintre.setPen(Qt::black);
        const double y = zone.top() + (m.titre.isEmpty() ? 6 : 28) * echelle;
        peintre.drawText(QRectF(zone.left(), y, zone.width(), QFontMetricsF(f).height() * 1.3),
                         Qt::AlignHCenter | Qt::AlignTop, m.sousTitre);
    }
    // The legend uses the corner that cadrePlan reserved, so it fills the space kept for it. The
    // box is textes + 32 scaled pixels wide (swatch 18, gap 6, texts, slack) and 4 pixels larger
    // than the rows on each side.
    if (m.legendeVisible && !m.legende.empty()) {
        peintre.setFont(police);
        const double ligne = mesures.height() * 1.35;
        const double textes = largeurTextesLegende(m, echelle);
        const double gauche = c.legende.x();
        double y = c.legende.y();
        peintre.setPen(QPen(QColor(120, 120, 120), std::max(1.0, 0.5 * echelle)));
        peintre.setBrush(Qt::white);
        peintre.drawRect(QRectF(gauche - 4 * echelle, y - 4 * echelle, textes + 32 * echelle,
                                ligne * static_cast<double>(m.legende.size()) + 8 * echelle));
        for (const auto& [texte, couleur] : m.legende) {
            peintre.setPen(QPen(QColor(90, 90, 90), std::max(1.0, 0.5 * echelle)));
            peintre.setBrush(couleur);
            peintre.drawRect(QRectF(gauche, y + ligne * 0.15, 18 * echelle, ligne * 0.7));
            peintre.setPen(Qt::black);
            // Each row is 1.35 font heights tall. Texts are right-aligned in the longest text's
            // width, so their ends line up.
            peintre.drawText(QRectF(gauche + 24 * echelle, y, textes, ligne),
                             Qt::AlignRight | Qt::AlignVCenter, texte);
            y += ligne;
        }
    }
    // Undoes the clip, fonts, pens, brush and render hints set since the save at the start.
    peintre.restore();
}

} // namespace lvx
