// The 3D chart as plain data and a painter: the view (axes, projection, texts) and a list of
// series, drawn on any QPainter at any size and resolution. The scene widget (TScene3D.hpp)
// shows it and adds the mouse; the charts of the report draw it without a widget.
#pragma once

#include "widgets/SeriesGraphe.hpp"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace lvx {

enum class ModeVue3D { Orthogonal, Rotation };
// Texts laid over the chart: the title at the top, the others at a share of the height.
enum class EmplacementTexte3D { Titre, SousTitre, SousPied, Pied };

struct TexteScene3D {
    QString texte;
    QColor couleur{Qt::black};
    double position = 0; // top of the text as a share (0 .. 1) of the height; not the title's
};

// Room coordinates map to the chart as: room x (length) on the horizontal axis, room z (height)
// on the vertical axis, room y (width) on the depth axis; every axis starts at 0 and ends at
// the room's dimension. Markers outside the axis ranges are not drawn.
//
// Two view modes:
//  - Orthogonal: the front face is the x–z plane seen square on, the depth axis recedes at
//    angleOrthogonal degrees, shortened to profondeur3D percent;
//  - Rotation: a parallel projection of the box turned by `rotation` about the vertical axis
//    and `elevation` about the horizontal one.
// zoom is the share (percent) of the drawing the projected box fills.
struct VueScene3D {
    std::array<double, 3> max{1, 1, 1}; // axis maxima x, y, z (metres), each above 0
    std::array<QString, 3> titresAxes{QStringLiteral("X (m)"), QStringLiteral("Y (m)"),
                                      QStringLiteral("Z (m)")};
    ModeVue3D mode = ModeVue3D::Orthogonal;
    double angleOrthogonal = 35;
    double profondeur3D = 75;
    double zoom = 93;
    double rotation = 30;
    double elevation = 20;
    std::array<TexteScene3D, 4> textes{
        {{}, {{}, Qt::black, 0.08}, {{}, Qt::black, 0.15}, {{}, Qt::black, 0.20}}};

    TexteScene3D& texte(EmplacementTexte3D ou) { return textes[static_cast<std::size_t>(ou)]; }
    const TexteScene3D& texte(EmplacementTexte3D ou) const {
        return textes[static_cast<std::size_t>(ou)];
    }
};

// Where a view puts things in one drawing rectangle: chart box sizes, the linear map of the
// view and the fit into the rectangle.
class ProjectionScene3D {
public:
    ProjectionScene3D(const VueScene3D& vue, const QRectF& zone, double echelle);

    struct Vec3 {
        double x = 0; // chart horizontal (room x)
        double y = 0; // chart vertical (room z)
        double d = 0; // chart depth (room y)
    };

    Vec3 modele(const TPoint3DLvx& p) const;
    QPointF ecran(const Vec3& m) const;
    QPointF ecran(const TPoint3DLvx& p) const { return ecran(modele(p)); }
    // Distance from the viewer along the view ray (larger is farther).
    double profondeur(const TPoint3DLvx& p) const;
    bool dansAxes(const TPoint3DLvx& p) const;
    // Screen shift of a marker's depth (metres along room y).
    QPointF decalageProfondeur(double metres) const;
    // A face of the box is at the back when its outward normal points away from the viewer.
    bool faceArriere(const Vec3& normale) const;
    double taillePixels(int taille) const { return taille * FEchelle; }
    const Vec3& boite() const { return FBoite; }
    const Vec3& centre() const { return FCentre; }

private:
    std::array<double, 3> FMax{1, 1, 1};
    Vec3 FBoite;
    Vec3 FCentre;
    // Rows of the view map applied to (m - centre): screen u (right), v (up), depth (away).
    Vec3 FLigneU, FLigneV, FLigneP;
    double FS = 1;           // pixels per chart unit
    double FOx = 0, FOy = 0; // screen position of u = v = 0
    double FEchelle = 1;
};

// Draws the chart into `zone` on white: the back walls with their grid, the graduated axes,
// the series in list order (meshes, arrows and route lines), every marker far ones first, the
// labels, then the texts. `echelle` multiplies every size given in pixels (markers, pens,
// fonts), 1 on screen at 96 dots per inch. Hidden series are skipped; points that are not
// finite are left out.
void dessineScene3D(QPainter& peintre, const VueScene3D& vue,
                    const std::vector<const TSerie3D*>& series, const QRectF& zone, double echelle);

} // namespace lvx
