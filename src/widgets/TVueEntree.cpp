// The small 3D view of the entry frames, drawn by the room view's scene.
#include "widgets/TVueEntree.hpp"

#include "widgets/Biblio_Gr_Point3D.hpp"
#include "widgets/SeriesGraphe.hpp"
#include "widgets/TScene3D.hpp"

#include <QVBoxLayout>

namespace lvx {

TVueEntree::TVueEntree(QWidget* parent) : QWidget(parent) {
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    FScene = new TScene3D(this);
    disposition->addWidget(FScene);
    setMinimumSize(220, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    FSerieGrille = FScene->ajouteSerieSurface();
    initSerieGrille(*FSerieGrille);
    FSerieContour = FScene->ajouteSeriePoints(QStringLiteral("Plan Source"));
    FSerieContour->setLignesVisibles(true);
    FSerieContour->setMarqueur(FormeMarqueur::Carre, 2);
    FSerieFleches = FScene->ajouteSerieVecteurs();
    FSerieFleches->setLargeurStylo(2);
    FSeriePoints = FScene->ajouteSeriePoints();
    FSeriePoints->setCliquable(true);
    vueParDefaut();
    connect(FScene, &TScene3D::clicSerie, this, [this](TSerie3D* serie, int index) {
        Q_EMIT pointClique(serie == FSeriePoints ? index : -1);
    });
}

void TVueEntree::initDimensions(const TPoint3DLvx& dimensions) {
    FDimensions = dimensions;
    FScene->initAxes(dimensions.getX(), dimensions.getY(), dimensions.getZ());
}

void TVueEntree::initPoints(const QList<Point>& points, bool etiquettes) {
    FPoints = points;
    FSeriePoints->vide();
    for (int i = 0; i < points.size(); ++i) {
        ajoutePoint3D(points[i].p, *FSeriePoints, points[i].modele, FDimensions.getZ() / 30);
        if (points[i].surligne)
            surlignePoint3D(i, *FSeriePoints);
    }
    FSeriePoints->setMarquesVisibles(etiquettes);
}

void TVueEntree::initGrille(const QList<TPoint3DLvx>& noeuds, int nx, int ny) {
    FNoeuds = noeuds;
    if (noeuds.size() != (nx + 1) * (ny + 1) || noeuds.isEmpty()) {
        FSerieGrille->initTaille(0, 0);
        return;
    }
    FSerieGrille->initTaille(nx + 1, ny + 1);
    for (const TPoint3DLvx& n : noeuds)
        FSerieGrille->ajouteNoeud(n);
}

void TVueEntree::initContour(const QList<TPoint3DLvx>& contour) {
    FSerieContour->vide();
    for (const TPoint3DLvx& p : contour)
        FSerieContour->ajoute(p, QColor(128, 128, 128));
}

void TVueEntree::initFleches(const QList<Fleche>& fleches) {
    FFleches = fleches;
    FSerieFleches->vider();
    for (const Fleche& f : fleches)
        FSerieFleches->ajouterFleche(f.origine, f.extremite, f.couleur.rgb() & 0xFFFFFFu);
}

void TVueEntree::initTitre(const QString& titre) {
    FTitre = titre;
    FScene->setTexte(TScene3D::Emplacement::Titre, titre);
}

void TVueEntree::activeRotation(bool active) {
    FRotationActive = active;
    if (active)
        FScene->setModeVue(TScene3D::ModeVue::Rotation);
    FScene->setRotationActive(active);
}

void TVueEntree::vueParDefaut() {
    FRotationActive = false;
    FScene->setRotationActive(false);
    FScene->setModeVue(TScene3D::ModeVue::Orthogonal);
    FScene->setAngleOrthogonal(30);
}

} // namespace lvx
