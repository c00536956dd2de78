// The 3D scene widget: its series, picking and mouse rotation; the drawing is DessinScene3D's.
#include "widgets/TScene3D.hpp"

#include "common/Erreurs.hpp"
#include "widgets/ImageGraphe.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace lvx {

namespace {

// How far (pixels) the mouse must move before a press becomes a drag of the view.
constexpr double kSeuilGlissement = 4.0;

} // namespace

TScene3D::TScene3D(QWidget* parent) : QWidget(parent) {
    // Tracking delivers moves with no button held, needed for the hover cursor and tool tips; the
    // scene painter is relied on to fill every pixel, since Qt skips erasing the background.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TScene3D::~TScene3D() = default;

// ---- axes and series ----

void TScene3D::initAxes(double longueur_x, double largeur_y, double hauteur_z) {
    // A zero or negative dimension would divide by zero in the projection: keep a tiny axis.
    const auto borne = [](double v) { return v > 1e-9 ? v : 1e-9; };
    // initAxes(5, 0, 3) stores {5, 1e-9, 3}.
    FVue.max = {borne(longueur_x), borne(largeur_y), borne(hauteur_z)};
    rafraichit();
}

void TScene3D::setTitresAxes(const QString& x, const QString& y, const QString& z) {
    FVue.titresAxes = {x, y, z};
    rafraichit();
}

template <typename S> S* TScene3D::ajoute(const QString& titre) {
    auto serie = std::make_unique<S>();
    serie->setTitre(titre);
    // The series gets a pointer back to this scene so its own changes can ask for a repaint.
    serie->FScene = this;
    // The raw pointer stays valid while the unique_ptr sits in FSeries: growing the vector moves
    // the unique_ptrs, not the series they point to.
    S* brut = serie.get();
    FSeries.push_back(std::move(serie));
    rafraichit();
    return brut;
}

TSeriePoints3D* TScene3D::ajouteSeriePoints(const QString& titre) {
    return ajoute<TSeriePoints3D>(titre);
}

TSerieVecteurs3D* TScene3D::ajouteSerieVecteurs(const QString& titre) {
    return ajoute<TSerieVecteurs3D>(titre);
}

TSerieSurface3D* TScene3D::ajouteSerieSurface(const QString& titre) {
    return ajoute<TSerieSurface3D>(titre);
}

// The search compares addresses only, so a series of another scene gives -1.
int TScene3D::indexSerie(const TSerie3D* serie) const {
    for (std::size_t i = 0; i < FSeries.size(); ++i)
        if (FSeries[i].get() == serie)
            return static_cast<int>(i);
    return -1;
}

TSerie3D* TScene3D::serie(int index) const {
    // With three series, serie(3) throws with the range "0 .. 2".
    if (index < 0 || index >= nbSeries())
        throw ErreurLvx("series " + std::to_string(index) + " outside the scene (0 .. " +
                        std::to_string(nbSeries() - 1) + ")");
    return FSeries[static_cast<std::size_t>(index)].get();
}

void TScene3D::supprimeSerie(const TSerie3D* serie) {
    const int i = indexSerie(serie);
    if (i < 0)
        return;
    // Erasing the unique_ptr frees the series, so any pointer to it held elsewhere dangles from
    // here on.
    FSeries.erase(FSeries.begin() + i);
    rafraichit();
}

void TScene3D::placeEnTete(const TSerie3D* serie) {
    const int i = indexSerie(serie);
    // i <= 0 covers both an absent series (-1) and one already first (0); neither repaints.
    if (i <= 0)
        return;
    // The chosen series moves to the front while those before it shift back one place in the same
    // order: [A, B, C, D] with C gives [C, A, B, D].
    std::rotate(FSeries.begin(), FSeries.begin() + i, FSeries.begin() + i + 1);
    rafraichit();
}

void TScene3D::videSeries() {
    FSeries.clear();
    rafraichit();
}

// ---- view and texts ----

void TScene3D::setModeVue(ModeVue mode) {
    FVue.mode = mode;
    rafraichit();
}

void TScene3D::setAngleOrthogonal(double degres) {
    FVue.angleOrthogonal = degres;
    rafraichit();
}

void TScene3D::setProfondeur3D(double pourcent) {
    FVue.profondeur3D = std::clamp(pourcent, 0.0, 1000.0);
    rafraichit();
}

void TScene3D::setZoom(double pourcent) {
    // Zoom has a floor of 1 percent so the projected box never shrinks to nothing; depth above may
    // be 0.
    FVue.zoom = std::clamp(pourcent, 1.0, 1000.0);
    rafraichit();
}

void TScene3D::setRotationElevation(double rotation_degres, double elevation_degres) {
    // fmod keeps the sign of its first operand, so a negative result is lifted by 360 to land in
    // [0, 360): -30 gives 330, 725 gives 5.
    FVue.rotation = std::fmod(rotation_degres, 360.0);
    if (FVue.rotation < 0)
        FVue.rotation += 360.0;
    // Elevation is clamped, not wrapped, so a drag cannot turn the box over the top.
    FVue.elevation = std::clamp(elevation_degres, -90.0, 90.0);
    rafraichit();
}

void TScene3D::setRotationActive(bool active) {
    FRotationActive = active;
    // Dropping a press still held makes the following moves count as hovering, and its release
    // goes to QWidget as if no press had happened.
    if (!active)
        FAppui.reset();
}

void TScene3D::setTexte(Emplacement ou, const QString& texte) {
    FVue.texte(ou).texte = texte;
    rafraichit();
}

QString TScene3D::texte(Emplacement ou) const {
    return FVue.texte(ou).texte;
}

void TScene3D::setCouleurTexte(Emplacement ou, const QColor& couleur) {
    FVue.texte(ou).couleur = couleur;
    rafraichit();
}

QColor TScene3D::couleurTexte(Emplacement ou) const {
    return FVue.texte(ou).couleur;
}

void TScene3D::setPositionTexte(Emplacement ou, double part_hauteur) {
    FVue.texte(ou).position = part_hauteur;
    rafraichit();
}

void TScene3D::rafraichit() {
    update();
}

// ---- projection ----

QPointF TScene3D::pointEcran(const TPoint3DLvx& p) const {
    // The projection is rebuilt from the widget's current rectangle at scale 1 on each call, so
    // the result follows resizes.
    return ProjectionScene3D(FVue, QRectF(rect()), 1.0).ecran(p);
}

QPointF TScene3D::pointEcran(const TSeriePoints3D& serie, int index) const {
    return pointEcran(serie.point(index).position);
}

TScene3D::Designation TScene3D::designationEn(const QPointF& point_widget) const {
    const ProjectionScene3D p(FVue, QRectF(rect()), 1.0);
    Designation meilleure;
    double distance = 1e300;
    for (const auto& s : FSeries) {
        if (!s->visible() || !s->cliquable() || s->nature() != TSerie3D::Nature::Points)
            continue;
        const auto& points = static_cast<const TSeriePoints3D&>(*s);
        const QPointF dec = p.decalageProfondeur(points.profondeur());
        // The hit box is a square whose half-side is the marker's pixel size plus 2 plus half the
        // larger component of the depth offset, so a marker drawn with a depth shift can still be
        // picked.
        const double rayon = p.taillePixels(points.taille()) + 2 +
                             std::max(std::abs(dec.x()), std::abs(dec.y())) / 2;
        for (int i = 0; i < points.nbPoints(); ++i) {
            const auto& pt = points.point(i);
            // Points outside the axis ranges are not drawn, so they cannot be picked.
            if (!p.dansAxes(pt.position))
                continue;
            const QPointF c = p.ecran(pt.position) - point_widget;
            if (std::abs(c.x()) > rayon || std::abs(c.y()) > rayon)
                continue;
            const double d = std::hypot(c.x(), c.y());
            // Later series are drawn on top: on equal distance they win.
            if (d <= distance) {
                distance = d;
                meilleure = {s.get(), i};
            }
        }
    }
    // A marker always wins over a mesh, even one drawn above it.
    if (meilleure)
        return meilleure;
    // Meshes are tried from the last one drawn backward, so the topmost mesh holding the point
    // wins.
    for (auto it = FSeries.rbegin(); it != FSeries.rend(); ++it) {
        const auto& s = *it;
        if (!s->visible() || !s->cliquable() || s->nature() != TSerie3D::Nature::Surface)
            continue;
        const auto& m = static_cast<const TSerieSurface3D&>(*s);
        if (!m.complete())
            continue;
        // nx and nk are the last node indices; the outline is the quadrilateral of the four
        // projected corner nodes.
        const int nx = m.nbNoeudsX() - 1;
        const int nk = m.nbNoeudsProfondeur() - 1;
        const QPolygonF contour({p.ecran(m.noeud(0, 0)), p.ecran(m.noeud(nx, 0)),
                                 p.ecran(m.noeud(nx, nk)), p.ecran(m.noeud(0, nk))});
        if (contour.containsPoint(point_widget, Qt::OddEvenFill))
            return {s.get(), -1};
    }
    return {};
}

// ---- drawing ----

void TScene3D::dessine(QPainter& peintre, const QRectF& zone, double echelle) const {
    // The painter gets a list of plain const pointers; the scene keeps ownership.
    std::vector<const TSerie3D*> series;
    series.reserve(FSeries.size());
    for (const auto& s : FSeries)
        series.push_back(s.get());
    dessineScene3D(peintre, FVue, series, zone, echelle);
}

void TScene3D::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    dessine(peintre, QRectF(rect()), 1.0);
}

QImage TScene3D::image(const QSize& pixels, double points_par_pouce) const {
    // Picture, saved file and screen all go through the same dessine, only the rectangle and scale
    // differ.
    return imageGraphe([this](QPainter& p, const QRectF& z, double e) { dessine(p, z, e); }, pixels,
                       points_par_pouce);
}

QString TScene3D::sauveImage(const QString& fichier) const {
    return sauveImageImpression(
        [this](QPainter& p, const QRectF& z, double e) { dessine(p, z, e); }, fichier);
}

// ---- mouse ----

void TScene3D::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The angles at the press are kept so each move sets the view from the whole drag since the
    // press, rather than adding small steps.
    FAppui = event->position();
    FGlisse = false;
    FRotationAppui = FVue.rotation;
    FElevationAppui = FVue.elevation;
}

void TScene3D::mouseMoveEvent(QMouseEvent* event) {
    if (FAppui && (event->buttons() & Qt::LeftButton)) {
        const QPointF d = event->position() - *FAppui;
        // Once set, FGlisse stays true until release, so moving back to the press point does not
        // make the gesture a click again.
        if (!FGlisse && std::hypot(d.x(), d.y()) >= kSeuilGlissement)
            FGlisse = true;
        if (FGlisse && FVue.mode == ModeVue3D::Rotation && FRotationActive) {
            // Half a degree per pixel: from rotation 10, dragging 40 pixels right gives -10,
            // stored as 350; dragging 40 pixels down raises the elevation by 20.
            setRotationElevation(FRotationAppui - d.x() * 0.5, FElevationAppui + d.y() * 0.5);
            Q_EMIT vueTournee();
        }
        // While the left button is held after a press, hover handling stops, and in the orthogonal
        // mode a drag only returns here.
        return;
    }
    const Designation d = designationEn(event->position());
    // The hand cursor shows over anything clickable even when tool tips are off.
    setCursor(d ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!FInfobulles)
        return;
    // A mesh (index -1) gets no tip; a marker shows its series title, followed by a space and its
    // label when it has one.
    if (d && d.index >= 0 && d.serie->nature() == TSerie3D::Nature::Points) {
        const auto& points = static_cast<const TSeriePoints3D&>(*d.serie);
        const QString etiquette = points.point(d.index).etiquette;
        QToolTip::showText(event->globalPosition().toPoint(),
                           etiquette.isEmpty() ? d.serie->titre()
                                               : d.serie->titre() + QStringLiteral(" ") + etiquette,
                           this);
        return;
    }
    QToolTip::hideText();
}

void TScene3D::mouseReleaseEvent(QMouseEvent* event) {
    // A release without a recorded press, or of another button, goes to QWidget untouched.
    if (event->button() != Qt::LeftButton || !FAppui) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The press state is cleared before the signal, so a slot reacting to the click finds no
    // pending press; the pick uses the release position.
    const bool clic = !FGlisse;
    FAppui.reset();
    FGlisse = false;
    if (!clic)
        return;
    if (const Designation d = designationEn(event->position()))
        Q_EMIT clicSerie(d.serie, d.index);
}

} // namespace lvx
