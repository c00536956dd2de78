// The 3D scene: projection, drawing in painter's order, picking and mouse rotation.
#include "widgets/TScene3D.hpp"

#include "common/Erreurs.hpp"
#include "widgets/ImageGraphe.hpp"

#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lvx {

namespace {

constexpr double kDegres = std::numbers::pi / 180.0;
// How far (pixels) the mouse must move before a press becomes a drag of the view.
constexpr double kSeuilGlissement = 4.0;

struct Vec3 {
    double x = 0; // chart horizontal (room x)
    double y = 0; // chart vertical (room z)
    double d = 0; // chart depth (room y)
};

Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.d - b.d};
}

double produit(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.d * b.d;
}

// Convex hull (monotone chain) of a few points: the outline of a marker drawn with depth.
QPolygonF enveloppe(std::vector<QPointF> p) {
    std::sort(p.begin(), p.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (p.size() < 3)
        return QPolygonF(QList<QPointF>(p.begin(), p.end()));
    const auto croix = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> h(2 * p.size());
    std::size_t k = 0;
    for (const QPointF& q : p) {
        while (k >= 2 && croix(h[k - 2], h[k - 1], q) <= 0)
            --k;
        h[k++] = q;
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && croix(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

// A round step for about `n` ticks over [0, max].
double pasGraduation(double max, int n) {
    if (!(max > 0))
        return 1;
    const double brut = max / n;
    const double p = std::pow(10.0, std::floor(std::log10(brut)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (brut <= m * p)
            return m * p;
    return 10 * p;
}

// A point a painter can take: NaN or infinite coordinates (a failed computation upstream) are
// left out of the drawing.
bool fini(const TPoint3DLvx& p) {
    return std::isfinite(p.getX()) && std::isfinite(p.getY()) && std::isfinite(p.getZ());
}

bool maillageFini(const TSerieSurface3D& m) {
    for (int i = 0; i < m.nbNoeudsX(); ++i)
        for (int k = 0; k < m.nbNoeudsProfondeur(); ++k)
            if (!fini(m.noeud(i, k)))
                return false;
    return true;
}

QPolygonF formeMarqueur(FormeMarqueur forme, const QPointF& c, double h) {
    if (forme == FormeMarqueur::Triangle)
        return QPolygonF({QPointF(c.x(), c.y() - h), QPointF(c.x() + h, c.y() + h),
                          QPointF(c.x() - h, c.y() + h)});
    return QPolygonF({QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() - h),
                      QPointF(c.x() + h, c.y() + h), QPointF(c.x() - h, c.y() + h)});
}

QFont policePixels(double points, double echelle, bool gras = false) {
    QFont f;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * echelle))));
    f.setBold(gras);
    return f;
}

} // namespace

// The projection of one drawing: chart box sizes, the linear map of the view and the fit into
// the drawing rectangle.
struct TScene3D::Projection {
    std::array<double, 3> max{1, 1, 1}; // room axes x, y, z
    Vec3 boite;                         // box sizes in chart units
    Vec3 centre;
    // Rows of the view map applied to (m - centre): screen u (right), v (up), depth (away).
    Vec3 ligneU, ligneV, ligneP;
    double s = 1;          // pixels per chart unit
    double ox = 0, oy = 0; // screen position of u = v = 0
    double echelle = 1;

    Vec3 modele(const TPoint3DLvx& p) const {
        return {p.getX() / max[0] * boite.x, p.getZ() / max[2] * boite.y,
                p.getY() / max[1] * boite.d};
    }
    QPointF ecran(const Vec3& m) const {
        const Vec3 q = m - centre;
        return {ox + s * produit(ligneU, q), oy - s * produit(ligneV, q)};
    }
    QPointF ecran(const TPoint3DLvx& p) const { return ecran(modele(p)); }
    double profondeur(const Vec3& m) const { return produit(ligneP, m - centre); }
    double profondeur(const TPoint3DLvx& p) const { return profondeur(modele(p)); }
    bool dansAxes(const TPoint3DLvx& p) const {
        constexpr double kTolerance = 1e-9;
        return p.getX() >= -kTolerance && p.getX() <= max[0] + kTolerance &&
               p.getY() >= -kTolerance && p.getY() <= max[1] + kTolerance &&
               p.getZ() >= -kTolerance && p.getZ() <= max[2] + kTolerance;
    }
    // Screen shift of a marker's depth (metres along room y).
    QPointF decalageProfondeur(double metres) const {
        const Vec3 zero{0, 0, 0};
        const Vec3 loin{0, 0, metres / max[1] * boite.d};
        return ecran(loin) - ecran(zero);
    }
    // A face of the box is at the back when its outward normal points away from the viewer.
    bool faceArriere(const Vec3& normale) const { return produit(ligneP, normale) > 0; }
    double taillePixels(int taille) const { return taille * echelle; }
};

TScene3D::TScene3D(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FTextes[static_cast<int>(Emplacement::SousTitre)].position = 0.08;
    FTextes[static_cast<int>(Emplacement::SousPied)].position = 0.15;
    FTextes[static_cast<int>(Emplacement::Pied)].position = 0.20;
}

TScene3D::~TScene3D() = default;

// ---- axes and series ----

void TScene3D::initAxes(double longueur_x, double largeur_y, double hauteur_z) {
    // A zero or negative dimension would divide by zero in the projection: keep a tiny axis.
    const auto borne = [](double v) { return v > 1e-9 ? v : 1e-9; };
    FMax = {borne(longueur_x), borne(largeur_y), borne(hauteur_z)};
    rafraichit();
}

void TScene3D::setTitresAxes(const QString& x, const QString& y, const QString& z) {
    FTitresAxes = {x, y, z};
    rafraichit();
}

template <typename S> S* TScene3D::ajoute(const QString& titre) {
    auto serie = std::make_unique<S>();
    serie->setTitre(titre);
    serie->FScene = this;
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

int TScene3D::indexSerie(const TSerie3D* serie) const {
    for (std::size_t i = 0; i < FSeries.size(); ++i)
        if (FSeries[i].get() == serie)
            return static_cast<int>(i);
    return -1;
}

TSerie3D* TScene3D::serie(int index) const {
    if (index < 0 || index >= nbSeries())
        throw ErreurLvx("series " + std::to_string(index) + " outside the scene (0 .. " +
                        std::to_string(nbSeries() - 1) + ")");
    return FSeries[static_cast<std::size_t>(index)].get();
}

void TScene3D::supprimeSerie(const TSerie3D* serie) {
    const int i = indexSerie(serie);
    if (i < 0)
        return;
    FSeries.erase(FSeries.begin() + i);
    rafraichit();
}

void TScene3D::placeEnTete(const TSerie3D* serie) {
    const int i = indexSerie(serie);
    if (i <= 0)
        return;
    std::rotate(FSeries.begin(), FSeries.begin() + i, FSeries.begin() + i + 1);
    rafraichit();
}

void TScene3D::videSeries() {
    FSeries.clear();
    rafraichit();
}

// ---- view and texts ----

void TScene3D::setModeVue(ModeVue mode) {
    FMode = mode;
    rafraichit();
}

void TScene3D::setAngleOrthogonal(double degres) {
    FAngleOrthogonal = degres;
    rafraichit();
}

void TScene3D::setProfondeur3D(double pourcent) {
    FProfondeur3D = std::clamp(pourcent, 0.0, 1000.0);
    rafraichit();
}

void TScene3D::setZoom(double pourcent) {
    FZoom = std::clamp(pourcent, 1.0, 1000.0);
    rafraichit();
}

void TScene3D::setRotationElevation(double rotation_degres, double elevation_degres) {
    FRotation = std::fmod(rotation_degres, 360.0);
    if (FRotation < 0)
        FRotation += 360.0;
    FElevation = std::clamp(elevation_degres, -90.0, 90.0);
    rafraichit();
}

void TScene3D::setRotationActive(bool active) {
    FRotationActive = active;
    if (!active)
        FAppui.reset();
}

void TScene3D::setTexte(Emplacement ou, const QString& texte) {
    FTextes[static_cast<std::size_t>(ou)].texte = texte;
    rafraichit();
}

QString TScene3D::texte(Emplacement ou) const {
    return FTextes[static_cast<std::size_t>(ou)].texte;
}

void TScene3D::setCouleurTexte(Emplacement ou, const QColor& couleur) {
    FTextes[static_cast<std::size_t>(ou)].couleur = couleur;
    rafraichit();
}

QColor TScene3D::couleurTexte(Emplacement ou) const {
    return FTextes[static_cast<std::size_t>(ou)].couleur;
}

void TScene3D::setPositionTexte(Emplacement ou, double part_hauteur) {
    FTextes[static_cast<std::size_t>(ou)].position = part_hauteur;
    rafraichit();
}

void TScene3D::rafraichit() {
    update();
}

// ---- projection ----

TScene3D::Projection TScene3D::projection(const QRectF& zone, double echelle) const {
    Projection p;
    p.max = FMax;
    p.echelle = echelle;
    // Margins for the tick labels, the title and the texts.
    const double marge = 48 * echelle;
    double haut = FTextes[0].texte.isEmpty() ? marge * 0.5 : marge;
    // The box starts below the texts laid over the upper part of the chart.
    for (std::size_t i = 1; i < FTextes.size(); ++i)
        if (!FTextes[i].texte.isEmpty() && FTextes[i].position < 0.5)
            haut = std::max(haut, FTextes[i].position * zone.height() + 22 * echelle);
    const double largeur = std::max(1.0, zone.width() - 2 * marge);
    const double hauteur = std::max(1.0, zone.height() - marge - haut);
    // The box keeps the room's proportions within bounds, so that a low or narrow room still
    // reads as a box; the depth axis is shortened by the 3D depth setting. In the default view
    // the box also grows in height to fill the chart, as far as a cube.
    p.boite.x = 1.0;
    p.boite.y = std::clamp(FMax[2] / FMax[0], 0.4, 1.0);
    p.boite.d = std::clamp(FMax[1] / FMax[0], 0.3, 1.0) * FProfondeur3D / 100.0;
    if (FMode == ModeVue::Orthogonal) {
        const double a = FAngleOrthogonal * kDegres;
        const double remplit = hauteur / largeur * (p.boite.x + p.boite.d * std::abs(std::cos(a))) -
                               p.boite.d * std::abs(std::sin(a));
        p.boite.y = std::clamp(remplit, p.boite.y, 1.0);
    }
    p.centre = {p.boite.x / 2, p.boite.y / 2, p.boite.d / 2};
    if (FMode == ModeVue::Orthogonal) {
        const double a = FAngleOrthogonal * kDegres;
        p.ligneU = {1, 0, std::cos(a)};
        p.ligneV = {0, 1, std::sin(a)};
        // Moving along (-cos a, -sin a, 1) keeps the screen position: that is the view ray.
        const double n = std::sqrt(2.0);
        p.ligneP = {-std::cos(a) / n, -std::sin(a) / n, 1 / n};
    } else {
        const double f = FRotation * kDegres;
        const double t = FElevation * kDegres;
        // Turn about the vertical axis by f, then tilt by t so that the viewer looks from above.
        p.ligneU = {std::cos(f), 0, std::sin(f)};
        p.ligneV = {-std::sin(f) * std::sin(t), std::cos(t), std::cos(f) * std::sin(t)};
        p.ligneP = {-std::sin(f) * std::cos(t), -std::sin(t), std::cos(f) * std::cos(t)};
    }
    // Fit the projected box into the zone, leaving margins for the tick labels and the title.
    double umin = 1e300, umax = -1e300, vmin = 1e300, vmax = -1e300;
    for (int c = 0; c < 8; ++c) {
        const Vec3 m{(c & 1) ? p.boite.x : 0, (c & 2) ? p.boite.y : 0, (c & 4) ? p.boite.d : 0};
        const Vec3 q = m - p.centre;
        umin = std::min(umin, produit(p.ligneU, q));
        umax = std::max(umax, produit(p.ligneU, q));
        vmin = std::min(vmin, produit(p.ligneV, q));
        vmax = std::max(vmax, produit(p.ligneV, q));
    }
    p.s = FZoom / 100.0 *
          std::min(largeur / std::max(umax - umin, 1e-9), hauteur / std::max(vmax - vmin, 1e-9));
    p.ox = zone.left() + marge + largeur / 2 - p.s * (umin + umax) / 2;
    p.oy = zone.top() + haut + hauteur / 2 + p.s * (vmin + vmax) / 2;
    return p;
}

QPointF TScene3D::pointEcran(const TPoint3DLvx& p) const {
    return projection(QRectF(rect()), 1.0).ecran(p);
}

QPointF TScene3D::pointEcran(const TSeriePoints3D& serie, int index) const {
    return pointEcran(serie.point(index).position);
}

TScene3D::Designation TScene3D::designationEn(const QPointF& point_widget) const {
    const Projection p = projection(QRectF(rect()), 1.0);
    Designation meilleure;
    double distance = 1e300;
    for (const auto& s : FSeries) {
        if (!s->visible() || !s->cliquable() || s->nature() != TSerie3D::Nature::Points)
            continue;
        const auto& points = static_cast<const TSeriePoints3D&>(*s);
        const QPointF dec = p.decalageProfondeur(points.profondeur());
        const double rayon = p.taillePixels(points.taille()) + 2 +
                             std::max(std::abs(dec.x()), std::abs(dec.y())) / 2;
        for (int i = 0; i < points.nbPoints(); ++i) {
            const auto& pt = points.point(i);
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
    if (meilleure)
        return meilleure;
    for (auto it = FSeries.rbegin(); it != FSeries.rend(); ++it) {
        const auto& s = *it;
        if (!s->visible() || !s->cliquable() || s->nature() != TSerie3D::Nature::Surface)
            continue;
        const auto& m = static_cast<const TSerieSurface3D&>(*s);
        if (!m.complete())
            continue;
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
    const Projection p = projection(zone, echelle);
    peintre.save();
    peintre.setClipRect(zone);
    peintre.fillRect(zone, Qt::white);
    peintre.setRenderHint(QPainter::Antialiasing, true);

    // Walls: the faces of the box turned away from the viewer, with the tick grid.
    const Vec3 b = p.boite;
    struct Face {
        Vec3 normale;
        std::array<Vec3, 4> coins;
        QColor couleur;
    };
    const std::array<Face, 6> faces{{
        {{0, -1, 0}, {{{0, 0, 0}, {b.x, 0, 0}, {b.x, 0, b.d}, {0, 0, b.d}}}, QColor(226, 228, 232)},
        {{0, 1, 0},
         {{{0, b.y, 0}, {b.x, b.y, 0}, {b.x, b.y, b.d}, {0, b.y, b.d}}},
         QColor(240, 241, 244)},
        {{-1, 0, 0}, {{{0, 0, 0}, {0, b.y, 0}, {0, b.y, b.d}, {0, 0, b.d}}}, QColor(236, 238, 242)},
        {{1, 0, 0},
         {{{b.x, 0, 0}, {b.x, b.y, 0}, {b.x, b.y, b.d}, {b.x, 0, b.d}}},
         QColor(236, 238, 242)},
        {{0, 0, -1}, {{{0, 0, 0}, {b.x, 0, 0}, {b.x, b.y, 0}, {0, b.y, 0}}}, QColor(244, 245, 248)},
        {{0, 0, 1},
         {{{0, 0, b.d}, {b.x, 0, b.d}, {b.x, b.y, b.d}, {0, b.y, b.d}}},
         QColor(244, 245, 248)},
    }};
    // As many ticks as the drawn length of each axis holds without crowding its labels.
    const auto ticks = [&](const Vec3& a, const Vec3& e, double pixels_par_tick, int max) {
        const QPointF d = p.ecran(e) - p.ecran(a);
        return std::clamp(static_cast<int>(std::hypot(d.x(), d.y()) / (pixels_par_tick * echelle)),
                          1, max);
    };
    const double pasX = pasGraduation(FMax[0], ticks({0, 0, 0}, {b.x, 0, 0}, 40, 6));
    const double pasY = pasGraduation(FMax[1], ticks({b.x, 0, 0}, {b.x, 0, b.d}, 32, 5));
    const double pasZ = pasGraduation(FMax[2], ticks({0, 0, 0}, {0, b.y, 0}, 28, 5));
    const QPen stylo_grille(QColor(200, 203, 210), std::max(1.0, 0.6 * echelle));
    for (const Face& f : faces) {
        if (!p.faceArriere(f.normale))
            continue;
        QPolygonF poly;
        for (const Vec3& c : f.coins)
            poly << p.ecran(c);
        peintre.setPen(QPen(QColor(150, 154, 160), std::max(1.0, echelle)));
        peintre.setBrush(f.couleur);
        peintre.drawPolygon(poly);
        // Grid lines of the two axes lying in the face.
        peintre.setPen(stylo_grille);
        const auto lignes = [&](int axe, double pas, double longueur_box, double max) {
            for (double v = pas; v < max - 1e-9; v += pas) {
                const double t = v / max * longueur_box;
                Vec3 a = f.coins[0], e = f.coins[2];
                // Lines across the face at coordinate t of that axis.
                if (axe == 0) {
                    a.x = t;
                    e.x = t;
                    if (f.normale.y != 0) {
                        a.d = 0;
                        e.d = b.d;
                    } else {
                        a.y = 0;
                        e.y = b.y;
                    }
                } else if (axe == 1) {
                    a.y = t;
                    e.y = t;
                    if (f.normale.x != 0) {
                        a.d = 0;
                        e.d = b.d;
                    } else {
                        a.x = 0;
                        e.x = b.x;
                    }
                } else {
                    a.d = t;
                    e.d = t;
                    if (f.normale.x != 0) {
                        a.y = 0;
                        e.y = b.y;
                    } else {
                        a.x = 0;
                        e.x = b.x;
                    }
                }
                peintre.drawLine(p.ecran(a), p.ecran(e));
            }
        };
        if (f.normale.x == 0)
            lignes(0, pasX, b.x, FMax[0]);
        if (f.normale.y == 0)
            lignes(1, pasZ, b.y, FMax[2]);
        if (f.normale.d == 0)
            lignes(2, pasY, b.d, FMax[1]);
    }

    // Ticks and labels: x along the front bottom edge, height along the front left edge,
    // width (depth) along the right bottom edge.
    const QFont police_axes = policePixels(8, echelle);
    peintre.setFont(police_axes);
    const QFontMetricsF mesures(police_axes);
    const QLocale locale;
    const auto graduer = [&](double max, double pas, auto point, QPointF sens, int titre) {
        peintre.setPen(QPen(QColor(60, 60, 60), std::max(1.0, echelle)));
        // How far the widest label reaches out from its tick: the title goes beyond it.
        double etendue = 0;
        for (int i = 0;; ++i) {
            double v = i * pas;
            if (v > max + 1e-9)
                break;
            const QPointF c = p.ecran(point(v / max));
            peintre.drawLine(c, c + sens * 4 * echelle);
            const QString t = locale.toString(v, 'g', 4);
            QRectF r = mesures.boundingRect(t);
            const double portee = r.width() * std::abs(sens.x()) + r.height() * std::abs(sens.y());
            etendue = std::max(etendue, portee);
            r.moveCenter(c + sens * (6 * echelle + portee / 2));
            peintre.drawText(r, Qt::AlignCenter, t);
        }
        const QPointF milieu = p.ecran(point(0.5));
        QFont gras = police_axes;
        gras.setBold(true);
        peintre.setFont(gras);
        QRectF r = QFontMetricsF(gras).boundingRect(FTitresAxes[static_cast<std::size_t>(titre)]);
        const double portee = r.width() * std::abs(sens.x()) + r.height() * std::abs(sens.y());
        r.moveCenter(milieu + sens * (std::max(28 * echelle, 10 * echelle + etendue + portee / 2)));
        peintre.drawText(r, Qt::AlignCenter, FTitresAxes[static_cast<std::size_t>(titre)]);
        peintre.setFont(police_axes);
    };
    const auto sensEcran = [&](const Vec3& a, const Vec3& e) {
        // Unit screen direction pointing outward from the box's projected centre.
        const QPointF pa = p.ecran(a), pe = p.ecran(e);
        const QPointF milieu = (pa + pe) / 2 - p.ecran(p.centre);
        const double n = std::hypot(milieu.x(), milieu.y());
        return n > 0 ? milieu / n : QPointF(0, 1);
    };
    graduer(
        FMax[0], pasX,
        [&](double t) {
            return Vec3{t * b.x, 0, 0};
        },
        sensEcran({0, 0, 0}, {b.x, 0, 0}), 0);
    graduer(
        FMax[2], pasZ,
        [&](double t) {
            return Vec3{0, t * b.y, 0};
        },
        sensEcran({0, 0, 0}, {0, b.y, 0}), 2);
    graduer(
        FMax[1], pasY,
        [&](double t) {
            return Vec3{b.x, 0, t * b.d};
        },
        sensEcran({b.x, 0, 0}, {b.x, 0, b.d}), 1);

    // Meshes, arrows and route lines in list order, then the markers of every series.
    struct Etiquette {
        QPointF ancre;
        QString texte;
        int taille;
    };
    std::vector<Etiquette> etiquettes;
    struct Marqueur {
        double profondeur;
        const TSeriePoints3D* serie;
        int index;
    };
    std::vector<Marqueur> marqueurs;
    for (const auto& s : FSeries) {
        if (!s->visible())
            continue;
        switch (s->nature()) {
        case TSerie3D::Nature::Surface: {
            const auto& m = static_cast<const TSerieSurface3D&>(*s);
            if (!m.complete() || !maillageFini(m))
                break;
            peintre.setPen(QPen(m.couleurStylo(), std::max(1.0, echelle)));
            for (int i = 0; i < m.nbNoeudsX(); ++i)
                for (int k = 0; k < m.nbNoeudsProfondeur(); ++k) {
                    const QPointF c = p.ecran(m.noeud(i, k));
                    if (i + 1 < m.nbNoeudsX())
                        peintre.drawLine(c, p.ecran(m.noeud(i + 1, k)));
                    if (k + 1 < m.nbNoeudsProfondeur())
                        peintre.drawLine(c, p.ecran(m.noeud(i, k + 1)));
                }
            break;
        }
        case TSerie3D::Nature::Vecteurs: {
            const auto& v = static_cast<const TSerieVecteurs3D&>(*s);
            for (int i = 0; i < v.nbFleches(); ++i) {
                const Fleche3D& f = v.fleche(i);
                if (!fini(f.debut) || !fini(f.fin))
                    continue;
                const QPointF a = p.ecran(f.debut), e = p.ecran(f.fin);
                peintre.setPen(QPen(f.couleur, std::max(1.0, v.largeurStylo() * echelle)));
                peintre.drawLine(a, e);
                const double l = std::hypot(e.x() - a.x(), e.y() - a.y());
                if (l > 1e-6) {
                    const QPointF u = (e - a) / l;
                    const QPointF n(-u.y(), u.x());
                    const double t = std::min(8 * echelle, l / 2);
                    peintre.setBrush(f.couleur);
                    peintre.drawPolygon(
                        QPolygonF({e, e - u * t + n * t * 0.4, e - u * t - n * t * 0.4}));
                }
                if (s->marquesVisibles() && !f.etiquette.isEmpty())
                    etiquettes.push_back({e, f.etiquette, s->taillePoliceMarques()});
            }
            break;
        }
        case TSerie3D::Nature::Points: {
            const auto& pts = static_cast<const TSeriePoints3D&>(*s);
            if (pts.lignesVisibles() && pts.nbPoints() > 1) {
                peintre.setPen(QPen(pts.couleurLigne(), std::max(1.0, 1.5 * echelle)));
                QPolygonF ligne;
                for (int i = 0; i < pts.nbPoints(); ++i)
                    if (fini(pts.point(i).position))
                        ligne << p.ecran(pts.point(i).position);
                peintre.drawPolyline(ligne);
            }
            for (int i = 0; i < pts.nbPoints(); ++i)
                if (p.dansAxes(pts.point(i).position))
                    marqueurs.push_back({p.profondeur(pts.point(i).position), &pts, i});
            break;
        }
        }
    }

    // Markers of every series, far ones first; at equal depth the later series is on top (a
    // filter mark over its item).
    std::stable_sort(marqueurs.begin(), marqueurs.end(), [](const Marqueur& a, const Marqueur& c) {
        return a.profondeur > c.profondeur;
    });
    for (const Marqueur& m : marqueurs) {
        const TSeriePoints3D& pts = *m.serie;
        const PointSerie3D& pt = pts.point(m.index);
        const double h = p.taillePixels(pts.taille());
        const QPointF dec = p.decalageProfondeur(pts.profondeur());
        const QPointF c = p.ecran(pt.position);
        const QPolygonF avant = formeMarqueur(pts.forme(), c - dec / 2, h);
        const QPolygonF arriere = formeMarqueur(pts.forme(), c + dec / 2, h);
        peintre.setPen(QPen(pt.couleur.darker(170), std::max(1.0, 0.8 * echelle)));
        if (std::hypot(dec.x(), dec.y()) > 0.5) {
            std::vector<QPointF> tous(avant.begin(), avant.end());
            tous.insert(tous.end(), arriere.begin(), arriere.end());
            peintre.setBrush(pt.couleur);
            peintre.drawPolygon(enveloppe(std::move(tous)));
        }
        peintre.setBrush(pt.couleur);
        peintre.drawPolygon(avant);
        if (pts.marquesVisibles() && !pt.etiquette.isEmpty())
            etiquettes.push_back({c - QPointF(0, h + std::abs(dec.y()) / 2), pt.etiquette,
                                  pts.taillePoliceMarques()});
    }

    // Labels above everything, in transparent boxes.
    peintre.setPen(Qt::black);
    for (const Etiquette& e : etiquettes) {
        const QFont f = policePixels(e.taille, echelle);
        peintre.setFont(f);
        QRectF r = QFontMetricsF(f).boundingRect(e.texte);
        r.moveCenter(QPointF(e.ancre.x(), e.ancre.y() - r.height() / 2 - 2 * echelle));
        peintre.drawText(r, Qt::AlignCenter, e.texte);
    }

    // Title and the texts laid at a share of the height.
    for (std::size_t i = 0; i < FTextes.size(); ++i) {
        const Texte& t = FTextes[i];
        if (t.texte.isEmpty())
            continue;
        const QFont f = policePixels(i == 0 ? 11 : 9, echelle, i == 0 || i == 3);
        peintre.setFont(f);
        peintre.setPen(t.couleur);
        const double haut = zone.top() + (i == 0 ? 4 * echelle : t.position * zone.height());
        const QRectF r(zone.left(), haut, zone.width(), QFontMetricsF(f).height() * 1.2);
        peintre.drawText(r, Qt::AlignHCenter | Qt::AlignTop, t.texte);
    }
    peintre.restore();
}

void TScene3D::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    dessine(peintre, QRectF(rect()), 1.0);
}

QImage TScene3D::image(const QSize& pixels, double points_par_pouce) const {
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
    FAppui = event->position();
    FGlisse = false;
    FRotationAppui = FRotation;
    FElevationAppui = FElevation;
}

void TScene3D::mouseMoveEvent(QMouseEvent* event) {
    if (FAppui && (event->buttons() & Qt::LeftButton)) {
        const QPointF d = event->position() - *FAppui;
        if (!FGlisse && std::hypot(d.x(), d.y()) >= kSeuilGlissement)
            FGlisse = true;
        if (FGlisse && FMode == ModeVue::Rotation && FRotationActive) {
            setRotationElevation(FRotationAppui - d.x() * 0.5, FElevationAppui + d.y() * 0.5);
            Q_EMIT vueTournee();
        }
        return;
    }
    const Designation d = designationEn(event->position());
    setCursor(d ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!FInfobulles)
        return;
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
    if (event->button() != Qt::LeftButton || !FAppui) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool clic = !FGlisse;
    FAppui.reset();
    FGlisse = false;
    if (!clic)
        return;
    if (const Designation d = designationEn(event->position()))
        Q_EMIT clicSerie(d.serie, d.index);
}

} // namespace lvx
