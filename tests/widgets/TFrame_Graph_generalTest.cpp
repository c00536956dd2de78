// The room view: items kept in step with the room, clicks designating the item under the mouse in
// both orientations, highlight, filter marks, the saved picture, and its look.
#include "widgets/TFrame_Graph_general.hpp"

#include "common/Erreurs.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "hazard/TFiltre.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"
#include "widgets/Biblio_Gr_Point3D.hpp"
#include "widgets/TScene3D.hpp"

#include "support/CaptureFenetre.hpp"
#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/MainTestFenetre.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>
#include <optional>

namespace {

using lvx::TPoint3DLvx;

// Folder of reference pictures in the source tree; `screenshots()` compares the default view's
// picture against the one stored there.
const QString kReferences = QStringLiteral(LVX_SOURCE_DIR "tests/widgets/references");

// Builds one source in the installed context, setting its genre first, then its position, then its
// inclination, with a last inclination value of 0. The caller owns the returned object.
std::unique_ptr<lvx::TSource> source(std::uint8_t genre, const TPoint3DLvx& centre, double rx,
                                     double ry) {
    auto s = std::make_unique<lvx::TSource>(lvx::contexteInstalle());
    s->initGenreSource(genre);
    s->positionne(centre);
    s->initInclinaison(rx, ry, 0);
    return s;
}

// Each point is added with the same four further arguments, in the order given. Later tests count
// on that order: a route's point numbers and indices follow the initializer list.
std::unique_ptr<lvx::TPosteWMobil> route(std::initializer_list<TPoint3DLvx> points) {
    auto p = std::make_unique<lvx::TPosteWMobil>();
    for (const TPoint3DLvx& q : points)
        p->ajoutePoint(q, 3600, 0, 90, 0);
    return p;
}

// A workshop of 10 x 6 x 3 m: a welding arc, a furnace opening with a protective screen and a
// lamp; two fixed workstations (the second with eye protection); three routes; a grid of 4 x 2
// cells over the floor.
struct Atelier {
    // Pushed in the order arc, furnace, lamp, so they are sources 1, 2 and 3 for the view's
    // numbering and for `getListeSource`.
    std::vector<std::unique_ptr<lvx::TSource>> sources;
    // Workstation 1 at (3, 1, 1.6) and workstation 2 at (7, 4.5, 1.6); only the second gets a
    // filter.
    std::vector<std::unique_ptr<lvx::TPosteWFixe>> fixes;
    // Routes 1, 2 and 3 in push order; route 3 has four points, the others three and two.
    std::vector<std::unique_ptr<lvx::TPosteWMobil>> routes;
    // Kept in a `unique_ptr` because it is built with constructor arguments after the sources and
    // workstations.
    std::unique_ptr<lvx::TQuadrillage> grille;

    Atelier() {
        sources.push_back(source(lvx::kGenreSoudage, {2, 1.5, 1.0}, 0, 90));
        sources.push_back(source(lvx::kGenreFours, {8.5, 5.0, 0.8}, 90, 0));
        sources.push_back(source(lvx::kGenreLampesGenerales, {5, 3, 2.8}, 180, 0));
        // The furnace, source 2, is the only screened source. Its filter mark therefore lies on
        // it, while the other two sources' marks are parked at `pointHorsLocal()`.
        sources[1]->ajouteFiltreSource(lvx::TFiltre());
        for (const TPoint3DLvx& o : {TPoint3DLvx(3, 1, 1.6), TPoint3DLvx(7, 4.5, 1.6)}) {
            fixes.push_back(std::make_unique<lvx::TPosteWFixe>());
            fixes.back()->initOrigine(o);
        }
        // The filter on workstation 2 is why the fixed-workstation marks read parked at index 0
        // and (7, 4.5, 1.6) at index 1.
        fixes[1]->ajouteFiltre(lvx::TFiltre());
        routes.push_back(route({{1, 5, 1.6}, {3, 5, 1.6}, {4, 4, 1.6}}));
        routes.push_back(route({{6, 1, 1.6}, {9, 1, 1.6}}));
        routes.push_back(route({{2, 3.5, 1.7}, {4, 2.5, 1.7}, {6, 2.2, 1.7}, {8, 3, 1.7}}));
        // The expected mesh shows how the numbers combine: 4.0 m over 4 cells and 2.0 m over 2
        // cells give 1 m steps from (0.5, 0.5). Nodes therefore run from (0.5, 0.5, 0) to (4.5,
        // 2.5, 0), which is 5 x 3 nodes.
        grille =
            std::make_unique<lvx::TQuadrillage>(TPoint3DLvx(0.5, 0.5, 0), 4.0, 2.0, 4, 2, 28800);
    }

    // The room holding all of them, as the view follows it.
    lvx::TLocal local;

    // A failing `QVERIFY` here only returns from `montre`. The calling test goes on, already
    // marked failed.
    void montre(lvx::TFrame_Graph_general& vue) {
        // Dimensions are set before any item is added.
        QVERIFY(local.initDimensionsLocal(10, 6, 3));
        for (const auto& s : sources)
            local.ajouteSource(*s);
        for (const auto& p : fixes)
            local.ajoutePosteFixe(*p);
        local.ajouteGrille(*grille);
        for (const auto& r : routes)
            local.ajoutePosteMobile(*r);
        // The view is filled from the room in one call.
        vue.afficheLocal(local);
        // The legend labels get fixed texts after the room is shown, so the pictures and the
        // reference comparison do not depend on the installed language.
        vue.Lblsource()->setText(QStringLiteral("Source"));
        vue.LblPWF()->setText(QStringLiteral("Poste de travail Fixe"));
        vue.LblPWM()->setText(QStringLiteral("Poste de travail Mobile"));
        vue.LblGrille()->setText(QStringLiteral("Zone de travail"));
        // Enabled so the tests can toggle the source-number box.
        vue.ChkBx_NumSource()->setEnabled(true);
    }
};

// The fixed size keeps the positions that `positionEcran` and the drag at (300, 250) produce
// inside the chart.
void ouvre(lvx::TFrame_Graph_general& vue) {
    vue.resize(980, 560);
    vue.show();
    // Mouse events are sent only once the window is exposed, so clicks land on a laid-out chart.
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
}

} // namespace

class TFrame_Graph_generalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // `init` and `cleanup` run around each test function and each data row, so every row starts
    // from a fresh context.
    void init() { FContexte.emplace(lvx::test::racineInstallee()); }
    void cleanup() { FContexte.reset(); }

    // A click at the drawn position of an item designates it: its kind, its number, its series.
    void clickDesignatesItem_data() {
        // `rotation` chooses the free-rotation view; `point` is a 0-based index within a route and
        // matters only for kind 7.
        QTest::addColumn<bool>("rotation");
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("genreAttendu");
        QTest::addColumn<QString>("titre");
        // Each of the six rows is repeated in both orientations, giving twelve rows.
        for (const bool rotation : {false, true}) {
            const char* mode = rotation ? "free rotation" : "default";
            QTest::addRow("%s: welding arc", mode) << rotation << 3 << 1 << 0 << 3 << "SOURCES";
            QTest::addRow("%s: screened furnace", mode)
                << rotation << 4 << 2 << 0 << 4 << "SOURCES";
            QTest::addRow("%s: fixed workstation 2", mode)
                << rotation << 6 << 2 << 0 << 6 << "POSTES DE TRAVAIL FIXE";
            QTest::addRow("%s: route 3, point 3", mode)
                << rotation << 7 << 3 << 2 << 7 << "POSTES DE TRAVAIL MOBILE";
            QTest::addRow("%s: route 1, point 1", mode)
                << rotation << 7 << 1 << 0 << 7 << "POSTES DE TRAVAIL MOBILE";
            // The expected grid title ends in a space, and the comparison is exact.
            QTest::addRow("%s: grid", mode) << rotation << 8 << 1 << 0 << 8 << "ZONE DE TRAVAIL ";
        }
    }
    void clickDesignatesItem() {
        QFETCH(bool, rotation);
        QFETCH(int, genre);
        QFETCH(int, numero);
        QFETCH(int, point);
        QFETCH(int, genreAttendu);
        QFETCH(QString, titre);
        Atelier atelier;
        lvx::TFrame_Graph_general vue;
        atelier.montre(vue);
        ouvre(vue);
        if (rotation)
            vue.RadioButtonRotActive()->setChecked(true);
        // Checking the radio button alone must switch the scene's mode; no other call is made.
        QCOMPARE(vue.Chart_general()->modeVue(),
                 rotation ? lvx::TScene3D::ModeVue::Rotation : lvx::TScene3D::ModeVue::Orthogonal);
        // The spies are attached before the click so they record its signals.
        QSignalSpy elements(&vue, &lvx::TFrame_Graph_general::elementClique);
        QSignalSpy series(&vue, &lvx::TFrame_Graph_general::Chart_generalClickSeries);
        // Gives the widget pixel where the item is drawn, which differs between the two modes.
        const QPointF ici = vue.positionEcran(genre, numero, point);
        // Guarding the point first makes an off-chart position fail with its coordinates, rather
        // than with a misleading signal count of 0.
        QVERIFY2(vue.Chart_general()->rect().contains(ici.toPoint()),
                 qPrintable(QStringLiteral("(%1, %2)").arg(ici.x()).arg(ici.y())));
        QTest::mouseClick(vue.Chart_general(), Qt::LeftButton, {}, ici.toPoint());
        QCOMPARE(elements.count(), 1);
        QCOMPARE(elements.at(0).at(0).toInt(), genreAttendu);
        QCOMPARE(elements.at(0).at(1).toInt(), numero);
        QCOMPARE(series.count(), 1);
        const auto* serie = series.at(0).at(0).value<const lvx::TSerie3D*>();
        QVERIFY(serie != nullptr);
        QCOMPARE(serie->titre(), titre);
        // The second argument is a route's point index for routes and `numero - 1` otherwise. For
        // example, workstation 2 gives 1 and route 3, point 3 gives 2. Grid rows do not check it.
        if (genre != 8)
            QCOMPARE(series.at(0).at(1).toInt(), genre == 7 ? point : numero - 1);
    }

    // Empty floor far from every item designates nothing; a press dragged across the view turns
    // it in free rotation (and is no click), and does not turn the default view.
    void emptyClickAndDrag() {
        Atelier atelier;
        lvx::TFrame_Graph_general vue;
        atelier.montre(vue);
        ouvre(vue);
        QSignalSpy elements(&vue, &lvx::TFrame_Graph_general::elementClique);
        lvx::TScene3D& scene = *vue.Chart_general();
        // A floor point near one corner of the room, projected to the screen.
        const QPoint vide = scene.pointEcran(TPoint3DLvx(9.5, 0.3, 0.2)).toPoint();
        QTest::mouseClick(&scene, Qt::LeftButton, {}, vide);
        QCOMPARE(elements.count(), 0);
        // `designationEn` must also find nothing there, without any click.
        QVERIFY(!vue.designationEn(vide));

        // The move event is built by hand so that it carries the held left button. The drag is 60
        // px right and 20 px down, then released.
        const auto glisse = [&] {
            const QPoint a(300, 250);
            QTest::mousePress(&scene, Qt::LeftButton, {}, a);
            QMouseEvent mouvement(QEvent::MouseMove, QPointF(a + QPoint(60, 20)),
                                  scene.mapToGlobal(QPointF(a + QPoint(60, 20))), Qt::NoButton,
                                  Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&scene, &mouvement);
            QTest::mouseRelease(&scene, Qt::LeftButton, {}, a + QPoint(60, 20));
        };
        const double rotation = scene.rotation();
        glisse();
        // In the default orientation a drag changes nothing.
        QCOMPARE(scene.rotation(), rotation);
        vue.RadioButtonRotActive()->setChecked(true);
        glisse();
        // In free rotation the same drag turns the scene by half a degree per pixel: 60 px right
        // lowers the rotation by 30, and 20 px down raises the elevation from 20 to 30.
        QCOMPARE(scene.rotation(), rotation - 30);
        QCOMPARE(scene.elevation(), 20 + 10.0);
        // Press, move and release together must not count as a click.
        QCOMPARE(elements.count(), 0);
    }

    // After deleting route 1 of three, the route that was number 3 is route 2: a click on it
    // designates mobile workstation 2, and the filter marks follow.
    void deletedRouteRenumbersTheLaterOnes() {
        Atelier atelier;
        lvx::TFrame_Graph_general vue;
        atelier.montre(vue);
        ouvre(vue);
        // Taken from the atelier's route before the deletion renumbers the view's series.
        const TPoint3DLvx ancienne3 = atelier.routes[2]->coordPoint(2);
        // Numbers are 1-based, so this removes the first route.
        vue.objetModifie(lvx::TypeObjetLocal::PosteMobile, 1, lvx::OperationLocal::Suppression);
        QCOMPARE(vue.nbObjets(lvx::TypeObjetLocal::PosteMobile), 2);
        // Tags are renumbered 1 and 2, not kept as 2 and 3.
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, 1)->tag(), 1);
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, 2)->tag(), 2);
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, 2)->point(1).position,
                 ancienne3);
        QVERIFY(vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, 3) == nullptr);
        // One filter mark remains per remaining route.
        QCOMPARE(vue.serieFiltres(lvx::TypeObjetLocal::PosteMobile)->nbPoints(), 2);

        QSignalSpy elements(&vue, &lvx::TFrame_Graph_general::elementClique);
        QTest::mouseClick(vue.Chart_general(), Qt::LeftButton, {},
                          vue.Chart_general()->pointEcran(ancienne3).toPoint());
        QCOMPARE(elements.count(), 1);
        QCOMPARE(elements.at(0).at(0).toInt(), lvx::kGenreVuePosteMobile);
        // The old route 3 is now reported as mobile workstation 2.
        QCOMPARE(elements.at(0).at(1).toInt(), 2);
    }

    // A room of 10 x 6 x 3 m: axes and marker depth; a grid of 4 x 2 cells is a mesh of 5 x 3
    // nodes at its height; sources and workstations relabel after a deletion; filter marks wait
    // outside the room until the item gets a filter.
    void roomItemsAndFilterMarks() {
        Atelier atelier;
        lvx::TFrame_Graph_general vue;
        atelier.montre(vue);
        // The scene's extents are the room's 10 x 6 x 3 m.
        const lvx::TScene3D& scene = *vue.Chart_general();
        QCOMPARE(scene.maxX(), 10.0);
        QCOMPARE(scene.maxY(), 6.0);
        QCOMPARE(scene.maxZ(), 3.0);
        // Points are drawn with the frame's depth of 0.2 for this room.
        QCOMPARE(vue.getDepth(), 0.2);
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::Source)->profondeur(), 0.2);
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteFixe)->profondeur(), 0.2);

        // Grid numbers are 1-based.
        const lvx::TSerieSurface3D& maillage = *vue.getSeriesGrille(1);
        QCOMPARE(maillage.nbNoeudsX(), 5);
        QCOMPARE(maillage.nbNoeudsProfondeur(), 3);
        // Node (4, 2) is 4 steps of 1 m in x and 2 in depth from the origin (0.5, 0.5).
        QCOMPARE(maillage.noeud(4, 2), TPoint3DLvx(4.5, 2.5, 0));
        QCOMPARE(maillage.noeud(1, 1), TPoint3DLvx(1.5, 1.5, 0));
        QCOMPARE(maillage.couleurStylo(), QColor(255, 0, 0));
        // Routes and grids are drawn under the points.
        QCOMPARE(scene.indexSerie(vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, 3)), 0);

        // Marks: the unscreened sources' marks are parked outside the room, the furnace's lies on
        // it; the same for the workstations.
        const lvx::TSeriePoints3D& marques = *vue.serieFiltres(lvx::TypeObjetLocal::Source);
        // One mark per source, in source order, whether or not it has a filter.
        QCOMPARE(marques.nbPoints(), 3);
        QCOMPARE(marques.point(0).position, lvx::pointHorsLocal());
        QCOMPARE(marques.point(1).position, TPoint3DLvx(8.5, 5.0, 0.8));
        // The furnace's mark is white, with size 3 and depth 0.
        QCOMPARE(marques.point(1).couleur, QColor(255, 255, 255));
        QCOMPARE(marques.taille(), 3);
        QCOMPARE(marques.profondeur(), 0.0);
        QCOMPARE(vue.serieFiltres(lvx::TypeObjetLocal::PosteFixe)->point(0).position,
                 lvx::pointHorsLocal());
        QCOMPARE(vue.serieFiltres(lvx::TypeObjetLocal::PosteFixe)->point(1).position,
                 TPoint3DLvx(7, 4.5, 1.6));
        // The arc gets a screen: its mark moves onto it.
        atelier.local.ajouteFiltreSource(1, lvx::TFiltre());
        vue.objetModifie(lvx::TypeObjetLocal::Source, 1, lvx::OperationLocal::Filtre);
        QCOMPARE(marques.point(0).position, TPoint3DLvx(2, 1.5, 1.0));

        // Colours of the table; the arrows along the normals in the genre's colour.
        const lvx::TSeriePoints3D& sources = *vue.seriePoints(lvx::TypeObjetLocal::Source);
        // Colours come from the genre: the arc is (143, 21, 86) and the furnace (198, 126, 31).
        // Fixed workstations are blue triangles and route points green.
        QCOMPARE(sources.point(0).couleur, QColor(143, 21, 86));
        QCOMPARE(sources.point(1).couleur, QColor(198, 126, 31));
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteFixe)->point(0).couleur,
                 QColor(0, 0, 255));
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, 1)->point(0).couleur,
                 QColor(0, 255, 128));
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteFixe)->forme(),
                 lvx::FormeMarqueur::Triangle);
        QCOMPARE(vue.getSeriesVecteur3DSource()->nbFleches(), 3);
        // Arrows are 0-based, so arrow 1 is the furnace's, drawn in its genre's colour.
        QCOMPARE(vue.getSeriesVecteur3DSource()->fleche(1).couleur, QColor(198, 126, 31));

        // Modifying a source moves its point, arrow and mark, and takes its new genre's colour.
        lvx::TSource& four = atelier.local.getListeSource(2);
        four.initGenreSource(lvx::kGenreFourGenerique);
        four.positionne(TPoint3DLvx(9, 5.5, 1));
        vue.objetModifie(lvx::TypeObjetLocal::Source, 2, lvx::OperationLocal::Modification);
        QCOMPARE(sources.point(1).position, TPoint3DLvx(9, 5.5, 1));
        // The genre `kGenreFourGenerique` is drawn yellow.
        QCOMPARE(sources.point(1).couleur, QColor(255, 255, 0));
        QCOMPARE(vue.getSeriesVecteur3DSource()->fleche(1).debut, TPoint3DLvx(9, 5.5, 1));
        QCOMPARE(marques.point(1).position, TPoint3DLvx(9, 5.5, 1));

        // Deleting source 1: points, arrows and marks follow; labels read 1, 2 again.
        vue.objetModifie(lvx::TypeObjetLocal::Source, 1, lvx::OperationLocal::Suppression);
        QCOMPARE(sources.nbPoints(), 2);
        QCOMPARE(sources.point(0).etiquette, QStringLiteral("1"));
        QCOMPARE(sources.point(1).etiquette, QStringLiteral("2"));
        QCOMPARE(sources.point(0).position, TPoint3DLvx(9, 5.5, 1));
        QCOMPARE(vue.getSeriesVecteur3DSource()->nbFleches(), 2);
        QCOMPARE(marques.nbPoints(), 2);
        QCOMPARE(marques.point(0).position, TPoint3DLvx(9, 5.5, 1));
        QCOMPARE(vue.nbObjets(lvx::TypeObjetLocal::Source), 2);
        // A number beyond the items removes nothing.
        vue.objetModifie(lvx::TypeObjetLocal::Source, 7, lvx::OperationLocal::Suppression);
        vue.objetModifie(lvx::TypeObjetLocal::PosteFixe, 0, lvx::OperationLocal::Suppression);
        QCOMPARE(sources.nbPoints(), 2);
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteFixe)->nbPoints(), 2);

        // A new depth follows a new room width.
        vue.initDimensionLocal(TPoint3DLvx(12, 9, 4), TPoint3DLvx(1, 0.75, 0.3));
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, 2)->profondeur(), 0.3);
        QCOMPARE(sources.profondeur(), 0.3);

        // Afterwards every series is gone. The references `sources`, `marques` and `maillage`
        // taken above must not be used past this line.
        vue.libereGraphGeneral();
        QCOMPARE(scene.nbSeries(), 0);
        QVERIFY(vue.seriePoints(lvx::TypeObjetLocal::Source) == nullptr);
        QCOMPARE(vue.nbObjets(lvx::TypeObjetLocal::Grille) +
                     vue.nbObjets(lvx::TypeObjetLocal::PosteFixe) +
                     vue.nbObjets(lvx::TypeObjetLocal::PosteMobile) +
                     vue.nbObjets(lvx::TypeObjetLocal::Source),
                 0);
    }

    // An opened room shows every item with its filter mark; showing another room replaces it.
    void showsWholeRoom() {
        // A second room holding all sources, only workstation 2, the grid and only route 3. That
        // route is mobile 1 there, and it gets a filter.
        Atelier atelier;
        lvx::TLocal local;
        QVERIFY(local.initDimensionsLocal(10, 6, 3));
        for (const auto& s : atelier.sources)
            local.ajouteSource(*s);
        local.ajoutePosteFixe(*atelier.fixes[1]);
        local.ajouteGrille(*atelier.grille);
        local.ajoutePosteMobile(*atelier.routes[2]);
        local.ajouteFiltrePosteMobile(1, lvx::TFiltre());
        lvx::TFrame_Graph_general vue;
        atelier.montre(vue);
        vue.afficheLocal(local);
        QCOMPARE(vue.Chart_general()->maxY(), 6.0);
        QCOMPARE(vue.nbObjets(lvx::TypeObjetLocal::Source), 3);
        QCOMPARE(vue.nbObjets(lvx::TypeObjetLocal::PosteFixe), 1);
        QCOMPARE(vue.nbObjets(lvx::TypeObjetLocal::Grille), 1);
        QCOMPARE(vue.nbObjets(lvx::TypeObjetLocal::PosteMobile), 1);
        QCOMPARE(vue.serieFiltres(lvx::TypeObjetLocal::Source)->point(1).position,
                 TPoint3DLvx(8.5, 5.0, 0.8));
        QCOMPARE(vue.serieFiltres(lvx::TypeObjetLocal::PosteFixe)->point(0).position,
                 TPoint3DLvx(7, 4.5, 1.6));
        QCOMPARE(vue.serieFiltres(lvx::TypeObjetLocal::PosteMobile)->point(0).position,
                 TPoint3DLvx(2, 3.5, 1.7));
        // The single route keeps its four points and tag 1.
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, 1)->nbPoints(), 4);
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, 1)->tag(), 1);
        QCOMPARE(vue.getSeriesVecteur3DSource()->nbFleches(), 3);
        // 8 series: sources, arrows, three kinds of marks, fixed, one grid, one route.
        QCOMPARE(vue.Chart_general()->nbSeries(), 8);
    }

    // The item chosen turns yellow and gets its own colour back.
    void highlightAndRestore_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("numero");
        QTest::newRow("fixed workstation 2") << 6 << 2;
        QTest::newRow("route 3") << 7 << 3;
        QTest::newRow("grid 1") << 8 << 1;
        QTest::newRow("source 2 (a furnace)") << 4 << 2;
    }
    void highlightAndRestore() {
        QFETCH(int, genre);
        QFETCH(int, numero);
        Atelier atelier;
        lvx::TFrame_Graph_general vue;
        atelier.montre(vue);
        // For a grid the colour is the mesh pen; for a route it is every point of that route;
        // otherwise it is the numbered point of the shared series.
        const auto couleurs = [&] {
            std::vector<QColor> c;
            if (genre == 8) {
                c.push_back(vue.getSeriesGrille(numero)->couleurStylo());
                return c;
            }
            const lvx::TSeriePoints3D& s =
                genre == 6   ? *vue.seriePoints(lvx::TypeObjetLocal::PosteFixe)
                : genre == 7 ? *vue.seriePoints(lvx::TypeObjetLocal::PosteMobile, numero)
                             : *vue.seriePoints(lvx::TypeObjetLocal::Source);
            if (genre == 7) {
                for (int i = 0; i < s.nbPoints(); ++i)
                    c.push_back(s.point(i).couleur);
            } else {
                c.push_back(s.point(numero - 1).couleur);
            }
            return c;
        };
        const std::vector<QColor> avant = couleurs();
        // The number comes before the kind here, unlike `positionEcran`.
        vue.modifieCouleurPoint(numero, genre);
        for (const QColor& c : couleurs())
            QCOMPARE(c, QColor(255, 255, 0));
        // The others keep theirs.
        QCOMPARE(vue.seriePoints(lvx::TypeObjetLocal::Source)->point(0).couleur,
                 QColor(143, 21, 86));
        vue.retabliCouleurPoint(numero, genre);
        // The exact previous colours must come back, not a genre default.
        QCOMPARE(couleurs(), avant);
    }

    // The picture for the report: print resolution, source numbers shown whatever the box says,
    // the box left as it was; an ".emf" name is written as PNG.
    void savedPictureShowsSourceNumbers() {
        Atelier atelier;
        lvx::TFrame_Graph_general vue;
        atelier.montre(vue);
        lvx::test::DossierTemporaire dossier;
        QVERIFY(!vue.ChkBx_NumSource()->isChecked());
        // The path actually written is returned: the ".emf" suffix is replaced by ".png".
        const QString ecrit = vue.sauveImageGraphGeneral(
            QString::fromStdString((dossier.chemin() / "LOCAL.emf").string()));
        QVERIFY(ecrit.endsWith(QStringLiteral("LOCAL.png")));
        const QImage image(ecrit);
        // At 300 dpi this is 2008 / 300 × 25.4 ≈ 170 mm by 1299 / 300 × 25.4 ≈ 110 mm on paper.
        QCOMPARE(image.size(), QSize(2008, 1299));
        // Dots per metre times 0.0254 gives dots per inch; for example, 11811 × 0.0254 ≈ 300.
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
        // A half-width copy is saved only for viewing among the screenshots.
        image.scaledToWidth(1004, Qt::SmoothTransformation)
            .save(lvx::test::dossierCaptures() +
                  QStringLiteral("/TFrame_Graph_general-impression.png"));
        // Saving showed the numbers for the file, then put back both the unchecked box and the
        // hidden source labels.
        QVERIFY(!vue.ChkBx_NumSource()->isChecked());
        QVERIFY(!vue.seriePoints(lvx::TypeObjetLocal::Source)->marquesVisibles());
        const QImage sans = vue.imageGraphGeneral(image.size(), 300);
        vue.ChkBx_NumSource()->setChecked(true);
        QVERIFY(vue.seriePoints(lvx::TypeObjetLocal::Source)->marquesVisibles());
        const QImage avec = vue.imageGraphGeneral(image.size(), 300);
        // The legend lies below the chart: the chart alone differs from the picture.
        QVERIFY(vue.Chart_general()->image(image.size(), 300) != avec);
        QVERIFY(avec != sans);
        // The saved file equals the render with numbers. The format is converted first because a
        // loaded PNG may use another pixel format.
        QCOMPARE(image.convertToFormat(avec.format()), avec);

        // An unwritable folder raises `ErreurFichier`, and the box keeps its checked state even on
        // failure.
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurFichier, vue.sauveImageGraphGeneral(QStringLiteral(
                                                         "/nonexistent-folder/LOCAL.png")));
        QVERIFY(vue.ChkBx_NumSource()->isChecked());
    }

    // What a user sees, in both orientations; the default view against its reference picture.
    void screenshots() {
        Atelier atelier;
        lvx::TFrame_Graph_general vue;
        atelier.montre(vue);
        vue.ChkBx_NumSource()->setChecked(true);
        // Fixed workstation 2 is highlighted, so the captures show the yellow highlight.
        vue.modifieCouleurPoint(2, 6);
        ouvre(vue);
        QVERIFY(!lvx::test::capturerFenetre(vue, QStringLiteral("TFrame_Graph_general")).isNull());
        // The reference image is taken at 96 dpi before the orientation changes.
        const QImage defaut = vue.Chart_general()->image(QSize(800, 520), 96);
        vue.RadioButtonRotActive()->setChecked(true);
        // Free rotation sets zoom 80 and 3D depth 100.
        QCOMPARE(vue.Chart_general()->zoom(), 80.0);
        QCOMPARE(vue.Chart_general()->profondeur3D(), 100.0);
        QVERIFY(vue.Chart_general()->rotationActive());
        QVERIFY(!lvx::test::capturerFenetre(vue, QStringLiteral("TFrame_Graph_general-rotation"))
                     .isNull());
        // Returning to the default sets zoom 94 and an orthogonal angle of 35.
        vue.RadioButtonRotDefaut()->setChecked(true);
        QCOMPARE(vue.Chart_general()->zoom(), 94.0);
        QCOMPARE(vue.Chart_general()->angleOrthogonal(), 35.0);
        QVERIFY(!vue.Chart_general()->rotationActive());
        const QString ecart = lvx::test::comparerAvecReference(
            defaut, kReferences, QStringLiteral("TFrame_Graph_general"));
        QVERIFY2(ecart.isEmpty(), qPrintable(ecart));
    }

private:
    // Set in `init` and reset in `cleanup` for each test function and data row.
    std::optional<lvx::test::ContexteEssai> FContexte;
};

LVX_QTEST_MAIN(TFrame_Graph_generalTest)
#include "TFrame_Graph_generalTest.moc"
