// The small 3D view of the room inside the entry frames: the room's box, the points being
// entered, a grid's mesh or a turned frame with its arrows. The frames describe what to show;
// the room view's scene draws it.
#pragma once

#include "geometry/TPoint3DLvx.hpp"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace lvx {

class TScene3D;
class TSeriePoints3D;
class TSerieSurface3D;
class TSerieVecteurs3D;

class TVueEntree : public QWidget {
    Q_OBJECT

public:
    struct Point {
        TPoint3DLvx p;       // room coordinates, metres
        std::uint8_t modele; // point model: its colour and marker
        bool surligne;       // drawn in the highlight colour
    };
    struct Fleche {
        TPoint3DLvx origine;
        TPoint3DLvx extremite;
        QColor couleur;
    };

    explicit TVueEntree(QWidget* parent = nullptr);

    // The room: length (x), width (y), height (z), metres.
    void initDimensions(const TPoint3DLvx& dimensions);
    void initPoints(const QList<Point>& points, bool etiquettes);
    // A wire mesh: (nx + 1) × (ny + 1) nodes, row by row along x.
    void initGrille(const QList<TPoint3DLvx>& noeuds, int nx, int ny);
    void initContour(const QList<TPoint3DLvx>& contour);
    void initFleches(const QList<Fleche>& fleches);
    void initTitre(const QString& titre);
    // Turning with the mouse, and the default orthogonal view at 30 degrees.
    void activeRotation(bool active);
    void vueParDefaut();

    const TPoint3DLvx& dimensions() const { return FDimensions; }
    const QList<Point>& points() const { return FPoints; }
    const QList<TPoint3DLvx>& noeudsGrille() const { return FNoeuds; }
    const QList<Fleche>& fleches() const { return FFleches; }
    const QString& titre() const { return FTitre; }
    bool rotationActive() const { return FRotationActive; }
    TScene3D* scene() const { return FScene; }
    TSeriePoints3D* seriePoints() const { return FSeriePoints; }

Q_SIGNALS:
    // A click on point i (from 0) of the points, -1 when no point was hit.
    void pointClique(int i);

private:
    TScene3D* FScene = nullptr;
    TSeriePoints3D* FSeriePoints = nullptr;
    TSerieSurface3D* FSerieGrille = nullptr;
    TSeriePoints3D* FSerieContour = nullptr;
    TSerieVecteurs3D* FSerieFleches = nullptr;
    TPoint3DLvx FDimensions{1, 1, 1};
    QList<Point> FPoints;
    QList<TPoint3DLvx> FNoeuds;
    QList<Fleche> FFleches;
    QString FTitre;
    bool FRotationActive = false;
};

} // namespace lvx
