// The preview of a rotation: its model and its painter.
#include "widgets/ApercuRotation.hpp"

#include "geometry/TMatrice.hpp"
#include "widgets/DessinScene3D.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/SeriesGraphe.hpp"

#include <array>
#include <cmath>

namespace lvx {

ApercuRotation apercuRotation(int rot_x, int rot_y, int rot_z) {
    // The outline of the source plane in its own frame, and the centre of the 2 m box.
    static const std::array<TPoint3DLvx, 5> kPlan{
        TPoint3DLvx(-0.4, -0.4, 0), TPoint3DLvx(0.4, -0.4, 0), TPoint3DLvx(0.4, 0.4, 0),
        TPoint3DLvx(-0.4, 0.4, 0), TPoint3DLvx(-0.4, -0.4, 0)};
    const TPoint3DLvx centre(1, 1, 1);
    const TPoint3DLvx moins_centre(-1, -1, -1);

    TMatrice matrice;
    const Tabmatrice m = matrice.rotationXYZ(rot_x, rot_y, rot_z);
    const Tabmatrice mt = matrice.retourneMatriceTransposee();
    ApercuRotation a;
    for (const TPoint3DLvx& p : kPlan) {
        TPoint3DLvx q;
        p.dansRepereSource(mt, moins_centre, q);
        a.contour.append(q);
    }
    const QColor couleurs[3] = {QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
    const double longueurs[3] = {0.7, 0.7, 1.0};
    for (int r = 0; r < 3; ++r) {
        const double x = static_cast<double>(m[r][0]);
        const double y = static_cast<double>(m[r][1]);
        const double z = static_cast<double>(m[r][2]);
        a.fleches.append(
            {centre,
             TPoint3DLvx(centre.getX() + longueurs[r] * x, centre.getY() + longueurs[r] * y,
                         centre.getZ() + longueurs[r] * z),
             couleurs[r]});
    }
    a.axeVision.init(static_cast<double>(m[2][0]), static_cast<double>(m[2][1]),
                     static_cast<double>(m[2][2]));
    a.titre = texteVecteur(a.axeVision);
    return a;
}

QString texteVecteur(const TVecteur& v) {
    return texteFixe(v.getX(), 4) + QStringLiteral(" ; ") + texteFixe(v.getY(), 4) +
           QStringLiteral(" ; ") + texteFixe(v.getZ(), 4);
}

void prepareVueRotation(TVueEntree& vue) {
    vue.initDimensions(TPoint3DLvx(2, 2, 2));
    vue.activeRotation(true);
}

void afficheApercuRotation(TVueEntree& vue, const ApercuRotation& apercu) {
    vue.initContour(apercu.contour);
    vue.initFleches(apercu.fleches);
    vue.initTitre(apercu.titre);
}

void dessineApercuRotation(QPainter& peintre, const ApercuRotation& apercu, const QRectF& zone,
                           double echelle) {
    // As the entry view shows it when it opens: the 2 m box turned by the default rotation.
    VueScene3D vue;
    vue.max = {2, 2, 2};
    vue.mode = ModeVue3D::Rotation;
    vue.angleOrthogonal = 30;
    vue.texte(EmplacementTexte3D::Titre).texte = apercu.titre;
    TSeriePoints3D contour;
    contour.setLignesVisibles(true);
    contour.setMarqueur(FormeMarqueur::Carre, 2);
    for (const TPoint3DLvx& p : apercu.contour)
        contour.ajoute(p, QColor(128, 128, 128));
    TSerieVecteurs3D fleches;
    fleches.setLargeurStylo(2);
    for (const TVueEntree::Fleche& f : apercu.fleches)
        fleches.ajouterFleche(f.origine, f.extremite, rgbCouleur(f.couleur));
    dessineScene3D(peintre, vue, {&contour, &fleches}, zone, echelle);
}

QImage imageRotation(double rot_x, double rot_y, double rot_z, const QSize& pixels,
                     double points_par_pouce) {
    const ApercuRotation apercu = apercuRotation(static_cast<int>(std::nearbyint(rot_x)),
                                                 static_cast<int>(std::nearbyint(rot_y)),
                                                 static_cast<int>(std::nearbyint(rot_z)));
    return imageGraphe([&apercu](QPainter& p, const QRectF& z,
                                 double e) { dessineApercuRotation(p, apercu, z, e); },
                       pixels, points_par_pouce);
}

} // namespace lvx
