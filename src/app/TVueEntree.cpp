// The small 3D view of the entry frames.
#include "app/TVueEntree.hpp"

#include <QPainter>

namespace lvx {

TVueEntree::TVueEntree(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(220, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TVueEntree::initDimensions(const TPoint3DLvx& dimensions) {
    FDimensions = dimensions;
    update();
}

void TVueEntree::initPoints(const QList<Point>& points, bool etiquettes) {
    FPoints = points;
    FEtiquettes = etiquettes;
    update();
}

void TVueEntree::initGrille(const QList<TPoint3DLvx>& noeuds, int nx, int ny) {
    FNoeuds = noeuds;
    FNx = nx;
    FNy = ny;
    update();
}

void TVueEntree::initContour(const QList<TPoint3DLvx>& contour) {
    FContour = contour;
    update();
}

void TVueEntree::initFleches(const QList<Fleche>& fleches) {
    FFleches = fleches;
    update();
}

void TVueEntree::initTitre(const QString& titre) {
    FTitre = titre;
    update();
}

void TVueEntree::activeRotation(bool active) {
    FRotationActive = active;
}

void TVueEntree::vueParDefaut() {
    FRotationActive = false;
    update();
}

void TVueEntree::paintEvent(QPaintEvent* evenement) {
    QFrame::paintEvent(evenement);
    QPainter p(this);
    p.drawText(rect(), Qt::AlignTop | Qt::AlignHCenter, FTitre);
}

} // namespace lvx
