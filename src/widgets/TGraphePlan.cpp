// The plan chart widget: its model, the tool tip of a cell; the drawing is DessinPlan's.
#include "widgets/TGraphePlan.hpp"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace lvx {

TGraphePlan::TGraphePlan(QWidget* parent) : QWidget(parent) {
    // Qt skips erasing the background before each paint, so the plan painter has to cover the
    // whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers mouse moves with no button held, which the hover tool tip needs.
    setMouseTracking(true);
}

void TGraphePlan::setModele(ModelePlan modele) {
    FModele = std::move(modele);
    update();
}

void TGraphePlan::setAxes(double max_x, double max_y) {
    // A zero or negative maximum is stored as 1e-9: setAxes(0, -2) keeps a tiny axis on both sides
    // instead of an empty range.
    FModele.maxX = max_x > 1e-9 ? max_x : 1e-9;
    FModele.maxY = max_y > 1e-9 ? max_y : 1e-9;
    update();
}

void TGraphePlan::setTitresAxes(const QString& x, const QString& y) {
    FModele.titreX = x;
    FModele.titreY = y;
    update();
}

void TGraphePlan::setTitre(const QString& titre) {
    FModele.titre = titre;
    update();
}

void TGraphePlan::setSousTitre(const QString& sous_titre) {
    FModele.sousTitre = sous_titre;
    update();
}

void TGraphePlan::setGrille(int nb_x, int nb_y, std::vector<Noeud> noeuds) {
    FModele.setGrille(nb_x, nb_y, std::move(noeuds));
    update();
}

void TGraphePlan::videGrille() {
    FModele.nbX = 0;
    FModele.nbY = 0;
    FModele.noeuds.clear();
    update();
}

void TGraphePlan::setLegende(std::vector<std::pair<QString, QColor>> entrees) {
    FModele.legende = std::move(entrees);
    update();
}

void TGraphePlan::setLegendeVisible(bool visible) {
    FModele.legendeVisible = visible;
    update();
}

QPointF TGraphePlan::pointEcran(double x, double y) const {
    return cadrePlan(FModele, QRectF(rect()), 1.0).ecran(x, y);
}

QPointF TGraphePlan::pointPlan(const QPointF& point_widget) const {
    const CadrePlan c = cadrePlan(FModele, QRectF(rect()), 1.0);
    // This inverts the frame's mapping: subtract the trace's left edge and divide by the scale s,
    // with y measured up from the bottom edge because screen y grows downward. With left 50,
    // bottom 400 and s 20, widget point (150, 300) gives room point (5, 5).
    return {(point_widget.x() - c.trace.left()) / c.s, (c.trace.bottom() - point_widget.y()) / c.s};
}

void TGraphePlan::mouseMoveEvent(QMouseEvent* event) {
    const auto cellule = celluleEn(pointPlan(event->position()));
    // Outside any coloured cell, the tip left by an earlier cell is hidden.
    if (!cellule) {
        QToolTip::hideText();
        return;
    }
    // The default locale sets the decimal separator; the value is shown with two decimals.
    const QLocale locale;
    QToolTip::showText(event->globalPosition().toPoint(),
                       locale.toString(noeud(cellule->first, cellule->second).valeur, 'f', 2),
                       this);
}

void TGraphePlan::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    // The screen uses scale 1; the same dessine serves pictures drawn at other scales.
    dessine(peintre, QRectF(rect()), 1.0);
}

} // namespace lvx
