// A 3D chart of the room as a widget: it owns its series and its view (DessinScene3D.hpp), draws
// them with the scene painter, picks the marker under the mouse and turns the view with it.
#pragma once

#include "widgets/DessinScene3D.hpp"
#include "widgets/SeriesGraphe.hpp"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace lvx {

// The scene. Room coordinates map to the chart as: room x (length) on the horizontal axis,
// room z (height) on the vertical axis, room y (width) on the depth axis; every axis starts at
// 0 and ends at the room's dimension. Markers outside the axis ranges are not drawn (the marks
// parked at pointHorsLocal() stay hidden).
//
// Series are created by the scene, which owns them, and are drawn in list order (the first
// one below the others). Every change of a series repaints the scene once.
//
// Two view modes:
//  - ModeVue::Orthogonal, the default: the front face is the x–z plane seen square on, the
//    depth axis recedes at angleOrthogonal() degrees, shortened to profondeur3D() percent;
//  - ModeVue::Rotation: a parallel projection of the box turned by rotation() about the
//    vertical axis and elevation() about the horizontal one; when rotationActive() a drag of
//    the mouse turns the box.
// zoom() is the share (percent) of the widget the projected box fills.
class TScene3D : public QWidget {
    Q_OBJECT

public:
    using ModeVue = ModeVue3D;
    using Emplacement = EmplacementTexte3D;

    explicit TScene3D(QWidget* parent = nullptr);
    ~TScene3D() override;

    // ---- axes ----
    // Axis maxima: room length (x), width (y) and height (z), metres; minima are 0.
    void initAxes(double longueur_x, double largeur_y, double hauteur_z);
    double maxX() const { return FVue.max[0]; }
    double maxY() const { return FVue.max[1]; }
    double maxZ() const { return FVue.max[2]; }
    void setTitresAxes(const QString& x, const QString& y, const QString& z);

    // ---- series (owned; pointers stay valid until the series is removed) ----
    TSeriePoints3D* ajouteSeriePoints(const QString& titre = {});
    TSerieVecteurs3D* ajouteSerieVecteurs(const QString& titre = {});
    TSerieSurface3D* ajouteSerieSurface(const QString& titre = {});
    // Removes and frees the series (nothing when it is not in this scene).
    void supprimeSerie(const TSerie3D* serie);
    // Moves the series to the front of the list: drawn first, under the others.
    void placeEnTete(const TSerie3D* serie);
    void videSeries();
    int nbSeries() const { return static_cast<int>(FSeries.size()); }
    TSerie3D* serie(int index) const;
    int indexSerie(const TSerie3D* serie) const; // -1 when absent

    // ---- view ----
    ModeVue modeVue() const { return FVue.mode; }
    void setModeVue(ModeVue mode);
    double angleOrthogonal() const { return FVue.angleOrthogonal; }
    void setAngleOrthogonal(double degres);
    double profondeur3D() const { return FVue.profondeur3D; }
    void setProfondeur3D(double pourcent);
    double zoom() const { return FVue.zoom; }
    void setZoom(double pourcent);
    double rotation() const { return FVue.rotation; }
    double elevation() const { return FVue.elevation; }
    void setRotationElevation(double rotation_degres, double elevation_degres);
    // Whether a mouse drag turns the box (the rotate tool); only in ModeVue::Rotation.
    bool rotationActive() const { return FRotationActive; }
    void setRotationActive(bool active);

    // Hovering a marker shows its series' title and its label in a tool tip (the marks tool of
    // the result charts).
    bool infobulles() const { return FInfobulles; }
    void setInfobulles(bool actives) { FInfobulles = actives; }

    // The view as the painter takes it.
    const VueScene3D& vue() const { return FVue; }

    // ---- texts ----
    void setTexte(Emplacement ou, const QString& texte);
    QString texte(Emplacement ou) const;
    void setCouleurTexte(Emplacement ou, const QColor& couleur);
    QColor couleurTexte(Emplacement ou) const;
    // Top of the text as a share (0 .. 1) of the chart's height; the title sits at the top.
    void setPositionTexte(Emplacement ou, double part_hauteur);

    // ---- projection and picking ----
    // Where a room point is drawn in this widget, in its current size.
    QPointF pointEcran(const TPoint3DLvx& p) const;
    // Where point index of a series is drawn (its marker's centre).
    QPointF pointEcran(const TSeriePoints3D& serie, int index) const;
    struct Designation {
        TSerie3D* serie = nullptr;
        int index = -1; // the point (or, for a mesh, -1)
        explicit operator bool() const { return serie != nullptr; }
    };
    // The clickable marker under the widget point (the nearest when several overlap), else the
    // clickable mesh whose outline holds the point, else nothing.
    Designation designationEn(const QPointF& point_widget) const;

    // ---- drawing ----
    // Draws the whole chart into the rectangle; `echelle` multiplies every size given in
    // pixels (markers, pens, fonts), 1 on screen at 96 dots per inch.
    void dessine(QPainter& peintre, const QRectF& zone, double echelle) const;
    // The chart as a picture of that many pixels, sizes scaled for `points_par_pouce`.
    QImage image(const QSize& pixels, double points_par_pouce) const;
    // Saves the chart at print resolution (300 dots per inch, 17 × 11 cm). The format follows
    // the extension; a name ending in ".emf" is written as PNG under the ".png" name. Throws
    // ErreurFichier when the file cannot be written. Returns the name written.
    QString sauveImage(const QString& fichier) const;

    // One repaint (coalesced); the series call it after each change.
    void rafraichit();

    QSize sizeHint() const override { return {640, 480}; }

Q_SIGNALS:
    // A click (press and release without dragging) on a clickable marker or mesh.
    void clicSerie(lvx::TSerie3D* serie, int index);
    // The view turned by the mouse.
    void vueTournee();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <typename S> S* ajoute(const QString& titre);

    std::vector<std::unique_ptr<TSerie3D>> FSeries;
    // Axes, projection and texts: what the painter needs besides the series.
    VueScene3D FVue;
    bool FRotationActive = false;
    bool FInfobulles = false;
    // Mouse: where the press happened, and whether it moved far enough to be a drag.
    std::optional<QPointF> FAppui;
    bool FGlisse = false;
    double FRotationAppui = 0;
    double FElevationAppui = 0;
};

} // namespace lvx
