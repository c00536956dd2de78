// The point-and-time entry frame.
#include "app/TFrame_Graph_Coordonnee_temps.hpp"

#include "app/TFrame_Graph_temps.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TVueEntree.hpp"

#include <QGroupBox>
#include <QLayout>
#include <QSlider>

namespace lvx {

namespace {
constexpr std::uint8_t kModeleRoute = 7;
constexpr std::uint8_t kModeleFixe = 6;
} // namespace

TFrame_Graph_Coordonnee_temps::TFrame_Graph_Coordonnee_temps(QWidget* parent)
    : TFrame_Graph_Base(1000, parent) {
    GroupBoxCoord->setTitle(libelle(99));
    Frame_Graph_temps1 = new TFrame_Graph_temps(FZoneChamps);
    FZoneChamps->layout()->addWidget(Frame_Graph_temps1);
    setTabOrder(TrackBar[2], Frame_Graph_temps1);
    connect(Chart_Coord, &TVueEntree::pointClique, this,
            &TFrame_Graph_Coordonnee_temps::pointClique);
}

void TFrame_Graph_Coordonnee_temps::initDimensionLocal(const TPoint3DLvx& dimensions) {
    initAxes(dimensions);
    FCoord = TPoint3DLvx();
    FNumPoint = 0;
    FDepth = dimensions.getZ() / 30;
}

void TFrame_Graph_Coordonnee_temps::majVue() {
    QList<TVueEntree::Point> points;
    for (int i = 0; i < FSeriesPoint.size(); ++i)
        points.append(
            {FSeriesPoint[i], FModelePoint, FModelePoint == kModeleRoute && i == FNumPoint - 1});
    Chart_Coord->initPoints(points, FModelePoint == kModeleRoute);
}

void TFrame_Graph_Coordonnee_temps::redessine() {
    lireChamps(FCoord);
    if (FNumPoint >= 1 && FNumPoint <= FSeriesPoint.size())
        FSeriesPoint[FNumPoint - 1] = FCoord;
    majVue();
}

void TFrame_Graph_Coordonnee_temps::initDonnees(const TPoint3DLvx& point, std::uint8_t modele,
                                                double temps) {
    FModelePoint = modele;
    FNumPoint = 1;
    FSeriesPoint = {point};
    FCoord = point;
    afficheCoord(point);
    Frame_Graph_temps1->setVisible(modele == kModeleFixe);
    Frame_Graph_temps1->init_Temps(temps);
    majVue();
}

void TFrame_Graph_Coordonnee_temps::nouveauPoint(std::uint8_t modele) {
    FModelePoint = modele;
    FSeriesPoint.append(TPoint3DLvx());
    FNumPoint = static_cast<int>(FSeriesPoint.size());
    FCoord = TPoint3DLvx();
    afficheCoord(FCoord);
    Frame_Graph_temps1->init_Temps(1);
    majVue();
}

void TFrame_Graph_Coordonnee_temps::nouveauPoint(const TPoint3DLvx& point, std::uint8_t modele,
                                                 double temps) {
    FModelePoint = modele;
    FSeriesPoint.append(point);
    Frame_Graph_temps1->init_Temps(temps);
    majVue();
}

void TFrame_Graph_Coordonnee_temps::modifiePoint(int n, const TPoint3DLvx& point,
                                                 std::uint8_t modele, double temps) {
    FModelePoint = modele;
    FNumPoint = n;
    afficheCoord(point);
    Frame_Graph_temps1->init_Temps(temps);
    redessine();
}

void TFrame_Graph_Coordonnee_temps::supprimePoint(int numero_du_point) {
    if (numero_du_point >= 1 && numero_du_point <= FSeriesPoint.size())
        FSeriesPoint.removeAt(numero_du_point - 1);
    majVue();
}

void TFrame_Graph_Coordonnee_temps::supprimeTousLesPoints() {
    FSeriesPoint.clear();
    majVue();
}

void TFrame_Graph_Coordonnee_temps::getCoordonneesEttemps(TPoint3DLvx& point_recupere,
                                                          double& duree_expo_recuperee) {
    lireChamps(FCoord);
    point_recupere = FCoord;
    duree_expo_recuperee = Frame_Graph_temps1->Temps();
}

void TFrame_Graph_Coordonnee_temps::libere() {
    FSeriesPoint.clear();
    FNumPoint = 0;
    Chart_Coord->initPoints({}, false);
}

} // namespace lvx
