// The 3D chart's painter: projection, drawing in painter's order.
#include "widgets/DessinScene3D.hpp"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lvx {

namespace {

// Converts degrees to radians for the view angles.
constexpr double kDegres = std::numbers::pi / 180.0;
using Vec3 = ProjectionScene3D::Vec3;

// In model space x runs across, y is the room's height and d is the room's depth (room y), each
// scaled to the box.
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
    // A buffer of 2n always holds both chains, since each pass pushes at most n points.
    std::vector<QPointF> h(2 * p.size());
    std::size_t k = 0;
    for (const QPointF& q : p) {
        while (k >= 2 && croix(h[k - 2], h[k - 1], q) <= 0)
            --k;
        h[k++] = q;
    }
    // The threshold t = k + 1 stops the upper pass from popping points of the finished lower hull.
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
    // Gives the same rounding as the plan's step, but for n ticks. For example, max = 4 and n = 5
    // give brut = 0.8 and p = 0.1; the first multiple not below 0.8 is 10 × 0.1, so the step is 1.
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

// The mesh counts as drawable only if every node is finite, so a single NaN skips the whole
// surface.
bool maillageFini(const TSerieSurface3D& m) {
    for (int i = 0; i < m.nbNoeudsX(); ++i)
        for (int k = 0; k < m.nbNoeudsProfondeur(); ++k)
            if (!fini(m.noeud(i, k)))
                return false;
    return true;
}

// The triangle points up and fits the square of half-side h around c; every other shape is drawn
// as that square.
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

ProjectionScene3D::ProjectionScene3D(const VueScene3D& vue, const QRectF& zone, double echelle)
    : FMax(vue.max), FEchelle(echelle) {
    // Margins for the tick labels, the title and the texts.
    const double marge = 48 * echelle;
    // textes[0] is the title: without it, only half a margin is kept at the top.
    double haut = vue.textes[0].texte.isEmpty() ? marge * 0.5 : marge;
    // The box starts below the texts laid over the upper part of the chart.
    for (std::size_t i = 1; i < vue.textes.size(); ++i)
        if (!vue.textes[i].texte.isEmpty() && vue.textes[i].position < 0.5)
            haut = std::max(haut, vue.textes[i].position * zone.height() + 22 * echelle);
    const double largeur = std::max(1.0, zone.width() - 2 * marge);
    const double hauteur = std::max(1.0, zone.height() - marge - haut);
    // The box keeps the room's proportions within bounds, so that a low or narrow room still
    // reads as a box; the depth axis is shortened by the 3D depth setting. In the default view
    // the box also grows in height to fill the chart, as far as a cube.
    FBoite.x = 1.0;
    // Box sides are relative to room x = 1. Height is clamped to [0.4, 1] and depth to [0.3, 1],
    // then depth is scaled by the profondeur3D percentage. For example, a room with max 10, 4 and
    // 2.5 m (x, y, z) gives y = 0.25, raised to 0.4, and d = 0.4 × profondeur3D / 100.
    FBoite.y = std::clamp(FMax[2] / FMax[0], 0.4, 1.0);
    FBoite.d = std::clamp(FMax[1] / FMax[0], 0.3, 1.0) * vue.profondeur3D / 100.0;
    if (vue.mode == ModeVue3D::Orthogonal) {
        const double a = vue.angleOrthogonal * kDegres;
        // The projected box is x + d|cos a| wide and y + d|sin a| tall. remplit is the height y
        // that gives it the free area's aspect ratio. It is clamped between the proportional
        // height and 1, a cube.
        const double remplit = hauteur / largeur * (FBoite.x + FBoite.d * std::abs(std::cos(a))) -
                               FBoite.d * std::abs(std::sin(a));
        FBoite.y = std::clamp(remplit, FBoite.y, 1.0);
    }
    FCentre = {FBoite.x / 2, FBoite.y / 2, FBoite.d / 2};
    if (vue.mode == ModeVue3D::Orthogonal) {
        const double a = vue.angleOrthogonal * kDegres;
        // This is an oblique projection: one box unit of depth moves the screen point by (cos a,
        // sin a).
        FLigneU = {1, 0, std::cos(a)};
        FLigneV = {0, 1, std::sin(a)};
        // Moving along (-cos a, -sin a, 1) keeps the screen position: that is the view ray.
        const double n = std::sqrt(2.0);
        // This vector is orthogonal to both screen rows and has length 1, so depth along it never
        // changes the screen position.
        FLigneP = {-std::cos(a) / n, -std::sin(a) / n, 1 / n};
    } else {
        const double f = vue.rotation * kDegres;
        const double t = vue.elevation * kDegres;
        // Turn about the vertical axis by f, then tilt by t so that the viewer looks from above.
        FLigneU = {std::cos(f), 0, std::sin(f)};
        FLigneV = {-std::sin(f) * std::sin(t), std::cos(t), std::cos(f) * std::sin(t)};
        FLigneP = {-std::sin(f) * std::cos(t), -std::sin(t), std::cos(f) * std::cos(t)};
    }
    // Fit the projected box into the zone, leaving margins for the tick labels and the title.
    double umin = 1e300, umax = -1e300, vmin = 1e300, vmax = -1e300;
    // The three low bits of c pick x, y and d, so the loop visits the box's 8 corners and measures
    // the projected extent.
    for (int c = 0; c < 8; ++c) {
        const Vec3 m{(c & 1) ? FBoite.x : 0, (c & 2) ? FBoite.y : 0, (c & 4) ? FBoite.d : 0};
        const Vec3 q = m - FCentre;
        umin = std::min(umin, produit(FLigneU, q));
        umax = std::max(umax, produit(FLigneU, q));
        vmin = std::min(vmin, produit(FLigneV, q));
        vmax = std::max(vmax, produit(FLigneV, q));
    }
    // zoom is a percentage. The 1e-9 floors avoid dividing by zero for a box that projects flat.
    FS = vue.zoom / 100.0 *
         std::min(largeur / std::max(umax - umin, 1e-9), hauteur / std::max(vmax - vmin, 1e-9));
    // The origin puts the middle of the projected extent at the middle of the free area. v is
    // subtracted on screen because screen y grows downward.
    FOx = zone.left() + marge + largeur / 2 - FS * (umin + umax) / 2;
    FOy = zone.top() + haut + hauteur / 2 + FS * (vmin + vmax) / 2;
}

Vec3 ProjectionScene3D::modele(const TPoint3DLvx& p) const {
    // Room x maps to box x, room z (height) to box y, and room y to box d, each divided by its
    // axis maximum.
    return {p.getX() / FMax[0] * FBoite.x, p.getZ() / FMax[2] * FBoite.y,
            p.getY() / FMax[1] * FBoite.d};
}

QPointF ProjectionScene3D::ecran(const Vec3& m) const {
    const Vec3 q = m - FCentre;
    return {FOx + FS * produit(FLigneU, q), FOy - FS * produit(FLigneV, q)};
}

// A larger value is farther from the viewer; the marker sort and faceArriere both rely on this
// sign.
double ProjectionScene3D::profondeur(const TPoint3DLvx& p) const {
    return produit(FLigneP, modele(p) - FCentre);
}

bool ProjectionScene3D::dansAxes(const TPoint3DLvx& p) const {
    constexpr double kTolerance = 1e-9;
    // A NaN coordinate fails every comparison, so non-finite points never count as inside the
    // axes.
    return p.getX() >= -kTolerance && p.getX() <= FMax[0] + kTolerance && p.getY() >= -kTolerance &&
           p.getY() <= FMax[1] + kTolerance && p.getZ() >= -kTolerance &&
           p.getZ() <= FMax[2] + kTolerance;
}

// The projection is linear, so this screen vector for a depth of `metres` along room y is the same
// at any position in the box.
QPointF ProjectionScene3D::decalageProfondeur(double metres) const {
    const Vec3 zero{0, 0, 0};
    const Vec3 loin{0, 0, metres / FMax[1] * FBoite.d};
    return ecran(loin) - ecran(zero);
}

// A face whose outward normal points along the view ray faces away from the viewer. Only those
// faces are drawn as walls, so the front stays open and the contents show.
bool ProjectionScene3D::faceArriere(const Vec3& normale) const {
    return produit(FLigneP, normale) > 0;
}

void dessineScene3D(QPainter& peintre, const VueScene3D& vue,
                    const std::vector<const TSerie3D*>& series, const QRectF& zone,
                    double echelle) {
    const ProjectionScene3D p(vue, zone, echelle);
    peintre.save();
    peintre.setClipRect(zone);
    peintre.fillRect(zone, Qt::white);
    peintre.setRenderHint(QPainter::Antialiasing, true);

    // Walls: the faces of the box turned away from the viewer, with the tick grid.
    const Vec3 b = p.boite();
    struct Face {
        Vec3 normale;
        std::array<Vec3, 4> coins;
        QColor couleur;
    };
    // Normals point outward. The floor (y = 0) is the darkest and the two depth faces the
    // lightest.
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
        // The tick count is the edge's projected length divided by the spacing per tick, clamped
        // to [1, max]. For example, a 300-pixel x edge at scale 1 with 40 pixels per tick gives 7,
        // clamped to 6.
        const QPointF d = p.ecran(e) - p.ecran(a);
        return std::clamp(static_cast<int>(std::hypot(d.x(), d.y()) / (pixels_par_tick * echelle)),
                          1, max);
    };
    const double pasX = pasGraduation(vue.max[0], ticks({0, 0, 0}, {b.x, 0, 0}, 40, 6));
    // The depth edge (room y, max[1]) and the height edge (room z, max[2]) keep their own steps,
    // pasY and pasZ.
    const double pasY = pasGraduation(vue.max[1], ticks({b.x, 0, 0}, {b.x, 0, b.d}, 32, 5));
    const double pasZ = pasGraduation(vue.max[2], ticks({0, 0, 0}, {0, b.y, 0}, 28, 5));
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
            // Lines start at one step and stop before max, so the face's own edges are not drawn
            // twice. v / max × longueur_box converts metres to box units.
            for (double v = pas; v < max - 1e-9; v += pas) {
                const double t = v / max * longueur_box;
                // coins[0] and coins[2] are opposite corners, so a and e start in the face's
                // plane. Only the axis coordinate and the other in-face axis are overwritten.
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
        // An axis lies in a face exactly when the face's normal has no component along it.
        if (f.normale.x == 0)
            lignes(0, pasX, b.x, vue.max[0]);
        if (f.normale.y == 0)
            lignes(1, pasZ, b.y, vue.max[2]);
        if (f.normale.d == 0)
            lignes(2, pasY, b.d, vue.max[1]);
    }

    // Ticks and labels: x along the front bottom edge, height along the front left edge,
    // width (depth) along the right bottom edge.
    const QFont police_axes = policePixels(8, echelle);
    peintre.setFont(police_axes);
    const QFontMetricsF mesures(police_axes);
    const QLocale locale;
    // point maps a fraction of the edge, from 0 to 1, to box coordinates. sens is the outward unit
    // screen direction. titre indexes titresAxes.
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
            // portee is the label's reach along sens: its width when sens is horizontal, its
            // height when vertical, blended otherwise. For example, sens (0.6, 0.8) and a 30 × 12
            // label give 18 + 9.6 = 27.6.
            const double portee = r.width() * std::abs(sens.x()) + r.height() * std::abs(sens.y());
            etendue = std::max(etendue, portee);
            r.moveCenter(c + sens * (6 * echelle + portee / 2));
            peintre.drawText(r, Qt::AlignCenter, t);
        }
        const QPointF milieu = p.ecran(point(0.5));
        QFont gras = police_axes;
        gras.setBold(true);
        peintre.setFont(gras);
        QRectF r =
            QFontMetricsF(gras).boundingRect(vue.titresAxes[static_cast<std::size_t>(titre)]);
        const double portee = r.width() * std::abs(sens.x()) + r.height() * std::abs(sens.y());
        // The title sits at least 28 scaled pixels out, or beyond the widest label plus a 10-pixel
        // gap and half its own reach.
        r.moveCenter(milieu + sens * (std::max(28 * echelle, 10 * echelle + etendue + portee / 2)));
        peintre.drawText(r, Qt::AlignCenter, vue.titresAxes[static_cast<std::size_t>(titre)]);
        peintre.setFont(police_axes);
    };
    const auto sensEcran = [&](const Vec3& a, const Vec3& e) {
        // Unit screen direction pointing outward from the box's projected centre.
        const QPointF pa = p.ecran(a), pe = p.ecran(e);
        // If an edge's midpoint projects onto the box centre, the direction is undefined and falls
        // back to straight down.
        const QPointF milieu = (pa + pe) / 2 - p.ecran(p.centre());
        const double n = std::hypot(milieu.x(), milieu.y());
        return n > 0 ? milieu / n : QPointF(0, 1);
    };
    graduer(
        vue.max[0], pasX,
        [&](double t) {
            return Vec3{t * b.x, 0, 0};
        },
        sensEcran({0, 0, 0}, {b.x, 0, 0}), 0);
    graduer(
        vue.max[2], pasZ,
        [&](double t) {
            return Vec3{0, t * b.y, 0};
        },
        sensEcran({0, 0, 0}, {0, b.y, 0}), 2);
    graduer(
        vue.max[1], pasY,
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
    // Meshes, arrows and lines are drawn at once in list order. Markers are only collected here to
    // be depth-sorted, and labels are drawn last.
    for (const TSerie3D* s : series) {
        if (!s->visible())
            continue;
        switch (s->nature()) {
        case TSerie3D::Nature::Surface: {
            // The static_cast relies on nature() naming the series' real type.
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
                // The arrowhead is a triangle at e, t = min(8 scaled pixels, half the arrow) long
                // and 0.4 t wide on each side. It is skipped when the arrow projects to almost
                // nothing, since it then has no direction.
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
            // The polyline skips non-finite points and joins their neighbours directly. Markers
            // are kept only for points inside the axes.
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
    // Each marker is drawn as a prism of the series' depth: front face at c − dec/2, back face at
    // c + dec/2. When the offset exceeds half a pixel, the hull of both faces fills the sides, and
    // the front face is painted over it.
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
        // The label is anchored above the marker, raised by half the depth offset's vertical part
        // so the prism's top does not cover it.
        if (pts.marquesVisibles() && !pt.etiquette.isEmpty())
            etiquettes.push_back({c - QPointF(0, h + std::abs(dec.y()) / 2), pt.etiquette,
                                  pts.taillePoliceMarques()});
    }

    // Labels above everything, in transparent boxes.
    peintre.setPen(Qt::black);
    // Each label box ends 2 scaled pixels above its anchor and has no background, as the comment
    // above says.
    for (const Etiquette& e : etiquettes) {
        const QFont f = policePixels(e.taille, echelle);
        peintre.setFont(f);
        QRectF r = QFontMetricsF(f).boundingRect(e.texte);
        r.moveCenter(QPointF(e.ancre.x(), e.ancre.y() - r.height() / 2 - 2 * echelle));
        peintre.drawText(r, Qt::AlignCenter, e.texte);
    }

    // Title and the texts laid at a share of the height.
    for (std::size_t i = 0; i < vue.textes.size(); ++i) {
        const TexteScene3D& t = vue.textes[i];
        if (t.texte.isEmpty())
            continue;
        // Text 0 is the title: 11 points, bold, at the top. The others are 9 points at their share
        // of the height; text 3 is also bold.
        const QFont f = policePixels(i == 0 ? 11 : 9, echelle, i == 0 || i == 3);
        peintre.setFont(f);
        peintre.setPen(t.couleur);
        const double haut = zone.top() + (i == 0 ? 4 * echelle : t.position * zone.height());
        const QRectF r(zone.left(), haut, zone.width(), QFontMetricsF(f).height() * 1.2);
        peintre.drawText(r, Qt::AlignHCenter | Qt::AlignTop, t.texte);
    }
    // Undoes the clip, pens, brushes, fonts and render hints set since the save at the start.
    peintre.restore();
}

} // namespace lvx
