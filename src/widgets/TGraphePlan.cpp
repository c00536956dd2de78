// The plan chart: cells, points, axes and legend.
#include "widgets/TGraphePlan.hpp"

#include "common/Erreurs.hpp"

#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <string>

namespace lvx {

namespace {

QFont policePixels(double points, double echelle, bool gras = false) {
    QFont f;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * echelle))));
    f.setBold(gras);
    return f;
}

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

} // namespace

TGraphePlan::TGraphePlan(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TGraphePlan::setAxes(double max_x, double max_y) {
    FMaxX = max_x > 1e-9 ? max_x : 1e-9;
    FMaxY = max_y > 1e-9 ? max_y : 1e-9;
    update();
}

void TGraphePlan::setTitresAxes(const QString& x, const QString& y) {
    FTitreX = x;
    FTitreY = y;
    update();
}

void TGraphePlan::setTitre(const QString& titre) {
    FTitre = titre;
    update();
}

void TGraphePlan::setGrille(int nb_x, int nb_y, std::vector<Noeud> noeuds) {
    if (nb_x < 0 || nb_y < 0 || noeuds.size() != static_cast<std::size_t>(nb_x) * nb_y)
        throw ErreurLvx("colour grid of " + std::to_string(nb_x) + " x " + std::to_string(nb_y) +
                        " nodes given " + std::to_string(noeuds.size()) + " nodes");
    FNbX = nb_x;
    FNbY = nb_y;
    FNoeuds = std::move(noeuds);
    update();
}

void TGraphePlan::videGrille() {
    FNbX = 0;
    FNbY = 0;
    FNoeuds.clear();
    update();
}

const TGraphePlan::Noeud& TGraphePlan::noeud(int i, int j) const {
    if (i < 0 || i >= FNbY || j < 0 || j >= FNbX)
        throw ErreurLvx("node (" + std::to_string(i) + ", " + std::to_string(j) +
                        ") outside the colour grid of " + std::to_string(FNbY) + " x " +
                        std::to_string(FNbX));
    return FNoeuds[static_cast<std::size_t>(i) * FNbX + j];
}

void TGraphePlan::setSousTitre(const QString& sous_titre) {
    FSousTitre = sous_titre;
    update();
}

void TGraphePlan::setLegende(std::vector<std::pair<QString, QColor>> entrees) {
    FLegende = std::move(entrees);
    update();
}

void TGraphePlan::setLegendeVisible(bool visible) {
    FLegendeVisible = visible;
    update();
}

TGraphePlan::Cadre TGraphePlan::cadre(const QRectF& zone, double echelle) const {
    const double gauche = 52 * echelle;
    const double bas = 44 * echelle;
    const double haut = ((FTitre.isEmpty() ? 14 : 34) + (FSousTitre.isEmpty() ? 0 : 28)) * echelle;
    const bool legende = FLegendeVisible && !FLegende.empty();
    const double textes = legende ? largeurTextesLegende(echelle) : 0.0;
    const double hauteurLegende = legende ? QFontMetricsF(policePixels(8, echelle)).height() *
                                                    1.35 * static_cast<double>(FLegende.size()) +
                                                16 * echelle
                                          : 0.0;
    // Plan to scale: one metre is as long across as up.
    const auto place = [&](double droite, double dessous) {
        const double w = std::max(1.0, zone.width() - gauche - droite);
        const double h = std::max(1.0, zone.height() - haut - bas - dessous);
        const double s = std::min(w / FMaxX, h / FMaxY);
        const QRectF trace(zone.left() + gauche + (w - s * FMaxX) / 2,
                           zone.top() + haut + (h - s * FMaxY) / 2, s * FMaxX, s * FMaxY);
        return Cadre{trace, s, {}};
    };
    Cadre c = place(legende ? textes + 48 * echelle : 18 * echelle, 0.0);
    if (!legende)
        return c;
    c.legende = QPointF(zone.right() - textes - 36 * echelle, c.trace.top());
    const Cadre dessous = place(18 * echelle, hauteurLegende);
    if (dessous.s > c.s * 1.1) {
        c = dessous;
        c.legende = QPointF(c.trace.left() + 4 * echelle, c.trace.bottom() + bas);
    }
    return c;
}

double TGraphePlan::largeurTextesLegende(double echelle) const {
    const QFontMetricsF mesures(policePixels(8, echelle));
    double l = 72 * echelle;
    for (const auto& entree : FLegende)
        l = std::max(l, mesures.horizontalAdvance(entree.first) + 2 * echelle);
    return l;
}

QPointF TGraphePlan::pointEcran(double x, double y) const {
    const Cadre c = cadre(QRectF(rect()), 1.0);
    return {c.trace.left() + x * c.s, c.trace.bottom() - y * c.s};
}

QPointF TGraphePlan::pointPlan(const QPointF& point_widget) const {
    const Cadre c = cadre(QRectF(rect()), 1.0);
    return {(point_widget.x() - c.trace.left()) / c.s, (c.trace.bottom() - point_widget.y()) / c.s};
}

std::optional<std::pair<int, int>> TGraphePlan::celluleEn(const QPointF& point_plan) const {
    for (int i = 0; i + 1 < FNbY; ++i)
        for (int j = 0; j + 1 < FNbX; ++j) {
            const Noeud& a = noeud(i, j);
            const Noeud& b = noeud(i + 1, j + 1);
            if (a.couleur &&
                QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized().contains(point_plan))
                return std::make_pair(i, j);
        }
    return std::nullopt;
}

void TGraphePlan::mouseMoveEvent(QMouseEvent* event) {
    const auto cellule = celluleEn(pointPlan(event->position()));
    if (!cellule) {
        QToolTip::hideText();
        return;
    }
    const QLocale locale;
    QToolTip::showText(event->globalPosition().toPoint(),
                       locale.toString(noeud(cellule->first, cellule->second).valeur, 'f', 2),
                       this);
}

void TGraphePlan::dessine(QPainter& peintre, const QRectF& zone, double echelle) const {
    const Cadre c = cadre(zone, echelle);
    const auto ecran = [&](double x, double y) {
        return QPointF(c.trace.left() + x * c.s, c.trace.bottom() - y * c.s);
    };
    peintre.save();
    peintre.setClipRect(zone);
    peintre.fillRect(zone, Qt::white);
    peintre.fillRect(c.trace, QColor(236, 238, 242));

    // Cells.
    peintre.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i + 1 < FNbY; ++i)
        for (int j = 0; j + 1 < FNbX; ++j) {
            const Noeud& n = noeud(i, j);
            if (!n.couleur)
                continue;
            const Noeud& o = noeud(i + 1, j + 1);
            const QRectF r = QRectF(ecran(n.x, n.y), ecran(o.x, o.y)).normalized();
            peintre.fillRect(r, *n.couleur);
        }
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setPen(QPen(QColor(120, 120, 120), std::max(1.0, 0.5 * echelle)));
    for (int i = 0; i + 1 < FNbY; ++i)
        for (int j = 0; j + 1 < FNbX; ++j)
            peintre.drawRect(QRectF(ecran(noeud(i, j).x, noeud(i, j).y),
                                    ecran(noeud(i + 1, j + 1).x, noeud(i + 1, j + 1).y))
                                 .normalized());

    // Frame, ticks and axis titles.
    const QFont police = policePixels(8, echelle);
    peintre.setFont(police);
    const QFontMetricsF mesures(police);
    peintre.setPen(QPen(QColor(60, 60, 60), std::max(1.0, echelle)));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(c.trace);
    const QLocale locale;
    const double pasX = pasGraduation(FMaxX);
    for (double v = 0; v <= FMaxX + 1e-9; v += pasX) {
        const QPointF p = ecran(v, 0);
        peintre.drawLine(p, p + QPointF(0, 4 * echelle));
        const QString t = locale.toString(v, 'g', 4);
        QRectF r = mesures.boundingRect(t);
        r.moveCenter(p + QPointF(0, 6 * echelle + r.height() / 2));
        peintre.drawText(r, Qt::AlignCenter, t);
    }
    const double pasY = pasGraduation(FMaxY);
    for (double v = 0; v <= FMaxY + 1e-9; v += pasY) {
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
    QRectF rx = QFontMetricsF(gras).boundingRect(FTitreX);
    rx.moveCenter(QPointF(c.trace.center().x(), c.trace.bottom() + 28 * echelle));
    peintre.drawText(rx, Qt::AlignCenter, FTitreX);
    // The y title reads upward beside its axis, so that "Y (m)" never runs off the panel.
    QRectF ry = QFontMetricsF(gras).boundingRect(FTitreY);
    ry.moveCenter(QPointF(0, 0));
    peintre.save();
    peintre.translate(c.trace.left() - 38 * echelle, c.trace.center().y());
    peintre.rotate(-90);
    peintre.drawText(ry, Qt::AlignCenter, FTitreY);
    peintre.restore();

    // Points with their labels.
    const double h = FPoints.taille * echelle;
    for (int k = 0; k < FPoints.nbPoints(); ++k) {
        const PointPlan& p = FPoints.point(k);
        if (p.position.x() < -1e-9 || p.position.x() > FMaxX + 1e-9 || p.position.y() < -1e-9 ||
            p.position.y() > FMaxY + 1e-9)
            continue;
        const QPointF e = ecran(p.position.x(), p.position.y());
        peintre.setPen(QPen(p.couleur.darker(170), std::max(1.0, 0.8 * echelle)));
        peintre.setBrush(p.couleur);
        peintre.drawRect(QRectF(e.x() - h, e.y() - h, 2 * h, 2 * h));
        if (!p.etiquette.isEmpty()) {
            const QFont f = policePixels(10, echelle, true);
            peintre.setFont(f);
            QRectF r = QFontMetricsF(f).boundingRect(p.etiquette);
            r.moveCenter(QPointF(e.x(), e.y() - h - 2 * echelle - r.height() / 2));
            // A point at the top edge would put its number over the title and subtitle: it
            // goes below the point there.
            double basTitres = zone.top();
            if (!FTitre.isEmpty())
                basTitres = zone.top() + 6 * echelle +
                            QFontMetricsF(policePixels(11, echelle, true)).height() * 1.3;
            if (!FSousTitre.isEmpty())
                basTitres = zone.top() + (FTitre.isEmpty() ? 6 : 28) * echelle +
                            QFontMetricsF(policePixels(9, echelle)).height() * 1.3;
            if (r.top() < basTitres)
                r.moveCenter(QPointF(e.x(), e.y() + h + 2 * echelle + r.height() / 2));
            peintre.setPen(Qt::black);
            peintre.drawText(r, Qt::AlignCenter, p.etiquette);
        }
    }

    // Title and legend.
    if (!FTitre.isEmpty()) {
        const QFont f = policePixels(11, echelle, true);
        peintre.setFont(f);
        peintre.setPen(Qt::black);
        peintre.drawText(QRectF(zone.left(), zone.top() + 6 * echelle, zone.width(),
                                QFontMetricsF(f).height() * 1.3),
                         Qt::AlignHCenter | Qt::AlignTop, FTitre);
    }
    if (!FSousTitre.isEmpty()) {
        const QFont f = policePixels(9, echelle);
        peintre.setFont(f);
        peintre.setPen(Qt::black);
        const double y = zone.top() + (FTitre.isEmpty() ? 6 : 28) * echelle;
        peintre.drawText(QRectF(zone.left(), y, zone.width(), QFontMetricsF(f).height() * 1.3),
                         Qt::AlignHCenter | Qt::AlignTop, FSousTitre);
    }
    if (FLegendeVisible && !FLegende.empty()) {
        peintre.setFont(police);
        const double ligne = mesures.height() * 1.35;
        const double textes = largeurTextesLegende(echelle);
        const double gauche = c.legende.x();
        double y = c.legende.y();
        peintre.setPen(QPen(QColor(120, 120, 120), std::max(1.0, 0.5 * echelle)));
        peintre.setBrush(Qt::white);
        peintre.drawRect(QRectF(gauche - 4 * echelle, y - 4 * echelle, textes + 32 * echelle,
                                ligne * static_cast<double>(FLegende.size()) + 8 * echelle));
        for (const auto& [texte, couleur] : FLegende) {
            peintre.setPen(QPen(QColor(90, 90, 90), std::max(1.0, 0.5 * echelle)));
            peintre.setBrush(couleur);
            peintre.drawRect(QRectF(gauche, y + ligne * 0.15, 18 * echelle, ligne * 0.7));
            peintre.setPen(Qt::black);
            peintre.drawText(QRectF(gauche + 24 * echelle, y, textes, ligne),
                             Qt::AlignRight | Qt::AlignVCenter, texte);
            y += ligne;
        }
    }
    peintre.restore();
}

void TGraphePlan::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    dessine(peintre, QRectF(rect()), 1.0);
}

} // namespace lvx
