// The 3D scene on its own: where the axes go in both views, which markers are drawn and picked,
// and its pictures.
#include "widgets/TScene3D.hpp"

#include "support/CaptureFenetre.hpp"
#include "support/MainTestFenetre.hpp"

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using lvx::TPoint3DLvx;

// Screen angle (degrees, counter-clockwise from the right) of the segment from a to b.
double angleEcran(const QPointF& a, const QPointF& b) {
    return std::atan2(-(b.y() - a.y()), b.x() - a.x()) * 180 / std::numbers::pi;
}

} // namespace

class TScene3DTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Default view: room x goes right, height up, width recedes at the chosen angle; the free
    // view seen square on (no rotation, no elevation) hides the depth axis.
    void axesOnScreen() {
        lvx::TScene3D scene;
        scene.resize(640, 480);
        scene.initAxes(10, 6, 3);
        const QPointF o = scene.pointEcran(TPoint3DLvx(0, 0, 0));
        const QPointF x = scene.pointEcran(TPoint3DLvx(10, 0, 0));
        const QPointF z = scene.pointEcran(TPoint3DLvx(0, 0, 3));
        const QPointF y = scene.pointEcran(TPoint3DLvx(0, 6, 0));
        QCOMPARE(x.y(), o.y());
        QVERIFY(x.x() > o.x());
        QCOMPARE(z.x(), o.x());
        QVERIFY(z.y() < o.y());
        QVERIFY(std::abs(angleEcran(o, y) - 35) < 1e-9);
        scene.setAngleOrthogonal(40);
        QVERIFY(std::abs(angleEcran(scene.pointEcran(TPoint3DLvx(0, 0, 0)),
                                    scene.pointEcran(TPoint3DLvx(0, 6, 0))) -
                         40) < 1e-9);
        // Everything stays inside the widget, at any zoom up to 100 %.
        for (const double zoom : {80.0, 94.0, 100.0}) {
            scene.setZoom(zoom);
            for (int c = 0; c < 8; ++c) {
                const QPointF p = scene.pointEcran(
                    TPoint3DLvx((c & 1) ? 10 : 0, (c & 2) ? 6 : 0, (c & 4) ? 3 : 0));
                QVERIFY(QRectF(scene.rect()).contains(p));
            }
        }

        scene.setModeVue(lvx::TScene3D::ModeVue::Rotation);
        scene.setRotationElevation(0, 0);
        const QPointF a = scene.pointEcran(TPoint3DLvx(2, 0, 1));
        const QPointF b = scene.pointEcran(TPoint3DLvx(2, 6, 1));
        QVERIFY(std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-9);
        // A quarter turn brings the depth axis across the screen and hides room x.
        scene.setRotationElevation(90, 0);
        const QPointF c = scene.pointEcran(TPoint3DLvx(0, 3, 1));
        const QPointF d = scene.pointEcran(TPoint3DLvx(10, 3, 1));
        QVERIFY(std::hypot(c.x() - d.x(), c.y() - d.y()) < 1e-9);
        scene.setRotationElevation(-30, 120);
        QCOMPARE(scene.rotation(), 330.0);
        QCOMPARE(scene.elevation(), 90.0);
    }

    // Markers outside the axes (parked marks) and hidden or unclickable series are never picked;
    // overlapping markers give the nearest; a click emits the series and the point.
    void picking() {
        lvx::TScene3D scene;
        scene.resize(640, 480);
        scene.initAxes(10, 6, 3);
        lvx::TSeriePoints3D* a = scene.ajouteSeriePoints(QStringLiteral("A"));
        a->ajoute(TPoint3DLvx(2, 2, 1), Qt::red);
        a->ajoute(TPoint3DLvx(-10, -10, -10), Qt::red);
        a->ajoute(TPoint3DLvx(2.1, 2, 1), Qt::red);
        lvx::TSeriePoints3D* marques = scene.ajouteSeriePoints(QStringLiteral("marks"));
        marques->ajoute(TPoint3DLvx(2, 2, 1), Qt::white);
        marques->setCliquable(false);

        const QPointF ici = scene.pointEcran(*a, 0);
        const lvx::TScene3D::Designation d = scene.designationEn(ici);
        QCOMPARE(d.serie, static_cast<lvx::TSerie3D*>(a));
        QCOMPARE(d.index, 0);
        QCOMPARE(scene.designationEn(scene.pointEcran(*a, 2)).index, 2);
        QVERIFY(!scene.designationEn(scene.pointEcran(TPoint3DLvx(8, 5, 2.5))));

        QSignalSpy clics(&scene, &lvx::TScene3D::clicSerie);
        QTest::mouseClick(&scene, Qt::LeftButton, {}, ici.toPoint());
        QCOMPARE(clics.count(), 1);
        QCOMPARE(clics.at(0).at(1).toInt(), 0);

        a->setVisible(false);
        QVERIFY(!scene.designationEn(ici));
        a->setVisible(true);
        scene.supprimeSerie(a);
        QCOMPARE(scene.nbSeries(), 1);
        QVERIFY(!scene.designationEn(ici));
    }

    // A small view, as the entry frames show it: few ticks, nothing crowded.
    void smallView() {
        lvx::TScene3D scene;
        scene.resize(260, 210);
        scene.initAxes(2, 2, 2.3);
        lvx::TSeriePoints3D* s = scene.ajouteSeriePoints();
        s->ajoute(TPoint3DLvx(1, 1, 1.2), QColor(0, 255, 128));
        s->setMarqueur(lvx::FormeMarqueur::Triangle, 5);
        lvx::TSerieVecteurs3D* v = scene.ajouteSerieVecteurs();
        v->ajouterFleche(TPoint3DLvx(1, 1, 1.2), TPoint3DLvx(1, 1, 2), 0xFF0000u);
        // Points that are not numbers are left out, the rest is drawn.
        const QImage avant = scene.image(QSize(260, 210), 96);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        v->ajouterFleche(TPoint3DLvx(nan, 1, 1), TPoint3DLvx(1, 1, 2), 0xFF0000u);
        s->ajoute(TPoint3DLvx(1, nan, 1), Qt::red);
        s->setLignesVisibles(true);
        lvx::TSerieSurface3D* m = scene.ajouteSerieSurface();
        m->initTaille(2, 2);
        for (const double x : {0.0, nan, 1.0, 1.0})
            m->ajouteNoeud(TPoint3DLvx(x, 0.5, 0));
        QCOMPARE(scene.image(QSize(260, 210), 96), avant);
        QVERIFY(!lvx::test::capturerFenetre(scene, QStringLiteral("TScene3D-petite")).isNull());
    }

    // Series order: placeEnTete draws a series first; a removed series leaves the others.
    void seriesOrder() {
        lvx::TScene3D scene;
        lvx::TSeriePoints3D* a = scene.ajouteSeriePoints(QStringLiteral("A"));
        lvx::TSerieVecteurs3D* b = scene.ajouteSerieVecteurs(QStringLiteral("B"));
        lvx::TSerieSurface3D* c = scene.ajouteSerieSurface(QStringLiteral("C"));
        scene.placeEnTete(c);
        QCOMPARE(scene.indexSerie(c), 0);
        QCOMPARE(scene.indexSerie(a), 1);
        QCOMPARE(scene.indexSerie(b), 2);
        QCOMPARE(scene.serie(2)->titre(), QStringLiteral("B"));
        QVERIFY_THROWS_EXCEPTION(std::exception, scene.serie(3));
        scene.videSeries();
        QCOMPARE(scene.nbSeries(), 0);
    }
};

LVX_QTEST_MAIN(TScene3DTest)
#include "TScene3DTest.moc"
