// The single-point entry frame.
#include "app/TFrame_Graph_Coordonnee.hpp"

#include "widgets/BoitesMessage.hpp"
#include "widgets/TVueEntree.hpp"

#include <QGroupBox>
#include <QSlider>

namespace lvx {

TFrame_Graph_Coordonnee::TFrame_Graph_Coordonnee(QWidget* parent)
    : TFrame_Graph_Base(1000, parent) {
    GroupBoxCoord->setTitle(libelle(99));
}

void TFrame_Graph_Coordonnee::initDimensionLocal(const TPoint3DLvx& dimensions) {
    initAxes(dimensions);
    FCoord = TPoint3DLvx();
    if (!FSeriesPoint)
        FSeriesPoint = dimensions; // first showing: the far corner, until the fields move it
    else
        redessine();
}

void TFrame_Graph_Coordonnee::redessine() {
    lireChamps(FCoord);
    FSeriesPoint = FCoord;
    Chart_Coord->initPoints({{*FSeriesPoint, FModelePoint, false}}, false);
}

void TFrame_Graph_Coordonnee::initDonnees(const TPoint3DLvx& point, std::uint8_t modele) {
    FModelePoint = modele;
    FCoord = point;
    afficheCoord(point);
    redessine();
}

void TFrame_Graph_Coordonnee::nouveauPoint(std::uint8_t modele) {
    FModelePoint = modele;
    afficheCoord(FCoord);
    for (QSlider* t : TrackBar)
        t->setValue(0);
    redessine();
}

void TFrame_Graph_Coordonnee::modifieCouleurPoint(std::uint8_t modele) {
    FModelePoint = modele;
    if (FSeriesPoint)
        Chart_Coord->initPoints({{*FSeriesPoint, FModelePoint, false}}, false);
}

void TFrame_Graph_Coordonnee::getCoordonnees(TPoint3DLvx& point) {
    lireChamps(FCoord);
    point = FCoord;
}

void TFrame_Graph_Coordonnee::libere() {
    FSeriesPoint.reset();
    Chart_Coord->initPoints({}, false);
}

} // namespace lvx
