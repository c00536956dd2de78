// Points with a daily exposure time: a fixed workstation (one point, its time shown) or the
// route of a mobile workstation (numbered points, the current one highlighted, clickable).
#pragma once

#include "app/TFrame_Graph_Base.hpp"

#include <QList>

#include <cstdint>

namespace lvx {

class TFrame_Graph_temps;

class TFrame_Graph_Coordonnee_temps : public TFrame_Graph_Base {
    Q_OBJECT

public:
    explicit TFrame_Graph_Coordonnee_temps(QWidget* parent = nullptr);

    void initDimensionLocal(const TPoint3DLvx& dimensions);
    // The one point shown, with its time (the time box is shown for model 6 only).
    void initDonnees(const TPoint3DLvx& point, std::uint8_t modele, double temps);
    // A new point at the origin appended and made current; the fields show it, the time 1 s.
    void nouveauPoint(std::uint8_t modele);
    // A point appended as it stands; the fields keep showing the current point.
    void nouveauPoint(const TPoint3DLvx& point, std::uint8_t modele, double temps);
    // Point n (from 1) becomes current, moved to point, the time frame showing temps.
    void modifiePoint(int n, const TPoint3DLvx& point, std::uint8_t modele, double temps);
    void supprimePoint(int numero_du_point);
    void supprimeTousLesPoints();
    // The current point from the fields and the time from the time frame.
    void getCoordonneesEttemps(TPoint3DLvx& point_recupere, double& duree_expo_recuperee);
    void libere();

    int nombrePoints() const { return static_cast<int>(FSeriesPoint.size()); }
    const TPoint3DLvx& point(int i) const { return FSeriesPoint[i]; }
    int numPoint() const { return FNumPoint; }

    TFrame_Graph_temps* Frame_Graph_temps1 = nullptr;

Q_SIGNALS:
    // A click on point i (from 0) of the view, -1 when no point was hit.
    void pointClique(int i);

protected:
    void redessine() override;

private:
    void majVue();

    QList<TPoint3DLvx> FSeriesPoint;
    TPoint3DLvx FCoord;
    std::uint8_t FModelePoint = 6;
    int FNumPoint = 0;
    double FDepth = 0;
};

} // namespace lvx
