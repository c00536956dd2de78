// The preview of a rotation as a model and a painter: the receiving plane turned by three
// angles (whole degrees about x, y and z) inside a 2 m box, the three axes of its frame (x blue,
// y green, the line of sight red), titled with the line of sight. The rotation entry frame shows
// the model in its entry view; the report draws it with the painter.
#pragma once

#include "geometry/TVecteur.hpp"
#include "widgets/TVueEntree.hpp"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace lvx {

struct ApercuRotation {
    QList<TPoint3DLvx> contour;        // the plane's outline, closed
    QList<TVueEntree::Fleche> fleches; // its frame's axes from the box's centre
    TVecteur axeVision;                // the third row of the rotation
    QString titre;                     // the line of sight, four decimals in the user's locale
};

ApercuRotation apercuRotation(int rot_x, int rot_y, int rot_z);
// A direction as the windows write it: "0.7071 ; 0.0000 ; -0.7071" in the user's locale.
QString texteVecteur(const TVecteur& v);

// An entry view set for the preview: the 2 m box, turned with the mouse.
void prepareVueRotation(TVueEntree& vue);
void afficheApercuRotation(TVueEntree& vue, const ApercuRotation& apercu);

// Draws the preview in `zone` as the entry view shows it when it opens (the box turned by the
// default rotation); sizes are screen pixels times `echelle` (ImageGraphe.hpp).
void dessineApercuRotation(QPainter& peintre, const ApercuRotation& apercu, const QRectF& zone,
                           double echelle);

// The preview of the angles rounded to whole degrees, drawn by dessineApercuRotation, as a
// picture of that many pixels on white, sizes scaled for `points_par_pouce`.
QImage imageRotation(double rot_x, double rot_y, double rot_z, const QSize& pixels,
                     double points_par_pouce);

} // namespace lvx
