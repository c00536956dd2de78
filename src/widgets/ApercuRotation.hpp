// The preview of a rotation: the receiving plane turned by three angles (whole degrees about x,
// y and z) inside a 2 m box, the three axes of its frame (x blue, y green, the line of sight
// red), titled with the line of sight. The rotation entry frame shows it; the report saves it.
#pragma once

#include "geometry/TVecteur.hpp"
#include "widgets/TVueEntree.hpp"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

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

// The preview of the angles rounded to whole degrees as the frame shows it when it opens, as a
// picture of that many pixels on white, sizes scaled for `points_par_pouce`.
QImage imageRotation(double rot_x, double rot_y, double rot_z, const QSize& pixels,
                     double points_par_pouce);

} // namespace lvx
