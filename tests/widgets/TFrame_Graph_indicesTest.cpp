// The result charts: the grid colour map (its bands, palette, legend and sources in plan) and the
// workstations' indices in 3D (points coloured by index, lines of sight, the index shown).
#include "widgets/TFrame_Graph_indices_Postes.hpp"
#include "widgets/TFrame_Graph_indices_grilles.hpp"

#include "common/Erreurs.hpp"
#include "common/TMessageLvx.hpp"
#include "widgets/Biblio_Gr_Point3D.hpp"
#include "widgets/GrapheIndicesPoste.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/TGraphePlan.hpp"
#include "widgets/TScene3D.hpp"
#include "widgets/Tcouleur.hpp"

#include "support/CaptureFenetre.hpp"
#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/MainTestFenetre.hpp"

#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>

#include <limits>
#include <optional>

namespace {

using lvx::TPoint3DLvx;

const QString kReferences = QStringLiteral(LVX_SOURCE_DIR "tests/widgets/references");
const QColor kVert(0, 255, 0);
const QColor kBlanc(255, 255, 255);
const QColor kRouge(255, 0, 0);

// A 1-based matrix from rows given along y.
lvx::Tab2Double matrice(std::initializer_list<std::initializer_list<double>> lignes) {
    lvx::Tab2Double m(1);
    for (const auto& l : lignes) {
        std::vector<double> ligne{0};
        ligne.insert(ligne.end(), l.begin(), l.end());
        m.push_back(ligne);
    }
    m[0].assign(m[1].size(), 0);
    return m;
}

// Three sources of the room view, in its series (a welding arc, a furnace, a lamp).
void sourcesDeLaVue(lvx::TScene3D& scene, lvx::TSeriePoints3D*& points,
                    lvx::TSerieVecteurs3D*& fleches, lvx::TSeriePoints3D*& marques) {
    points = scene.ajouteSeriePoints(QStringLiteral("SOURCES"));
    fleches = scene.ajouteSerieVecteurs();
    marques = scene.ajouteSeriePoints(QStringLiteral("FILTRE SOURCE"));
    const std::array<std::pair<TPoint3DLvx, int>, 3> sources{
        {{{2, 1.5, 1.0}, 3}, {{8.5, 5, 0.8}, 4}, {{5, 3, 2.8}, 2}}};
    for (const auto& [centre, genre] : sources) {
        lvx::ajoutePoint3D(centre, *points, genre, 0.2);
        fleches->ajouterFleche(centre,
                               TPoint3DLvx(centre.getX(), centre.getY(), centre.getZ() - 0.6),
                               lvx::rgbCouleur(lvx::couleurModelePoint(genre)));
        lvx::ajoutePoint3D(lvx::pointHorsLocal(), *marques, lvx::kModeleFiltre, 0);
    }
    marques->deplace(1, TPoint3DLvx(8.5, 5, 0.8));
}

} // namespace

class TFrame_Graph_indicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        FContexte.emplace(lvx::test::racineInstallee());
        QLocale::setDefault(QLocale::c());
    }
    void cleanup() {
        FContexte.reset();
        QLocale::setDefault(QLocale::c());
    }

    // 0.8 is green, 0.9 and 1.0 white, 1.2 a colour of the palette that spans 1 .. the largest
    // index (red at the top). Two rows of three cells: rows run along y, columns along x.
    // A point standing at the top edge of the plan has its number below it: above, it would
    // run into the title and subtitle. Found in the drawing itself: the dark pixels of the
    // number, in the point's column, all lie below the point's marker.
    void numberOfATopPointStaysOffTheTitles() {
        lvx::TGraphePlan plan;
        plan.setAxes(10, 6);
        plan.setTitre(QStringLiteral("T"));
        plan.setSousTitre(QStringLiteral("S"));
        const QColor vert(0, 200, 0);
        for (const double y : {6.0, 3.0}) {
            plan.points().vide();
            plan.points().ajoute({QPointF(1, y), vert, QStringLiteral("8")});
            QImage image(800, 500, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter peintre(&image);
                plan.dessine(peintre, QRectF(0, 0, 800, 500), 1.0);
            }
            int haut = -1;
            int bas = -1;
            int colonneMarqueur = -1;
            for (int yy = 0; yy < image.height(); ++yy)
                for (int x = 0; x < 300; ++x)
                    if (image.pixelColor(x, yy) == vert) {
                        haut = haut < 0 ? yy : haut;
                        bas = yy;
                        colonneMarqueur = x;
                    }
            QVERIFY(haut >= 0);
            int dessus = 0;
            int dessous = 0;
            for (int yy = 0; yy < image.height(); ++yy)
                for (int x = colonneMarqueur - 12; x <= colonneMarqueur + 4; ++x) {
                    const QColor c = image.pixelColor(x, yy);
                    if (c.red() < 80 && c.green() < 80 && c.blue() < 80) {
                        if (yy < haut - 1)
                            ++dessus;
                        else if (yy > bas + 1)
                            ++dessous;
                    }
                }
            if (y == 6.0) {
                QVERIFY2(dessus == 0 && dessous > 0, qPrintable(QString::number(dessus)));
            } else {
                // Inside the plan the number stays above its point.
                QVERIFY2(dessus > 0, qPrintable(QString::number(dessous)));
            }
        }
    }

    void colourMapBands() {
        lvx::TFrame_Graph_indices_grilles carte;
        carte.initDimension_Local(TPoint3DLvx(10, 6, 3));
        carte.dessineGrille(TPoint3DLvx(0.5, 0.5, 0), 3, 2, 3, 2,
                            matrice({{0.8, 0.9, 1.0}, {1.2, 3.0, 0.5}}));
        QCOMPARE(carte.getMax(), 3.0);
        QVERIFY(carte.legendeVisible());
        QCOMPARE(carte.couleurCellule(1, 1), kVert);
        QCOMPARE(carte.couleurCellule(1, 2), kBlanc);
        QCOMPARE(carte.couleurCellule(1, 3), kBlanc);
        QCOMPARE(carte.couleurCellule(2, 3), kVert);
        const QColor palette12 = carte.couleurCellule(2, 1);
        QVERIFY(palette12 != kVert && palette12 != kBlanc);
        QCOMPARE(palette12, carte.palette().couleurPalette(1.2));
        QCOMPARE(carte.couleurCellule(2, 2), QColor(252, 1, 1));
        // Larger indices are darker: the step of 1.2 is paler than that of the maximum.
        QVERIFY(palette12.lightness() > carte.couleurCellule(2, 2).lightness());

        // Nodes: 4 across, 3 up; the last row and column close the grid without colour.
        const lvx::TGraphePlan& plan = *carte.Chart_indices();
        QCOMPARE(plan.nbNoeudsX(), 4);
        QCOMPARE(plan.nbNoeudsY(), 3);
        QCOMPARE(plan.noeud(2, 3).x, 3.5);
        QCOMPARE(plan.noeud(2, 3).y, 2.5);
        QCOMPARE(plan.noeud(2, 3).valeur, 0.5);
        QVERIFY(!plan.noeud(2, 0).couleur);
        QVERIFY(!plan.noeud(0, 3).couleur);
        QCOMPARE(plan.noeud(1, 1).valeur, 3.0);
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurLvx, carte.couleurCellule(3, 1));
        // The cell under a point of the plan (for the tool tip of its value).
        QCOMPARE(plan.celluleEn(QPointF(2.0, 2.2)), std::make_optional(std::make_pair(1, 1)));
        QVERIFY(!plan.celluleEn(QPointF(9, 5)));

        // Legend: ten steps of the palette from the top down, written as ranges.
        QCOMPARE(plan.legende().size(), std::size_t{10});
        QCOMPARE(plan.legende().front().first, QStringLiteral("\u2265 2.8"));
        QCOMPARE(plan.legende().back().first, QStringLiteral("1 \u2013 1.2"));
        QCOMPARE(plan.legende().front().second, QColor(252, 1, 1));

        // Every index at or below the limit: no palette, no legend.
        carte.dessineGrille(TPoint3DLvx(0, 0, 0), 3, 2, 3, 2,
                            matrice({{0.8, 0.9, 1.0}, {0.1, 0.2, 0.5}}));
        QCOMPARE(carte.getMax(), 1.0);
        QVERIFY(!carte.legendeVisible());
        QVERIFY(!carte.palette().active());
        QCOMPARE(carte.couleurCellule(1, 3), kBlanc);

        // A cell without a number is grey, an infinite index takes the top of the palette.
        carte.dessineGrille(TPoint3DLvx(0, 0, 0), 2, 1, 2, 1,
                            matrice({{std::numeric_limits<double>::quiet_NaN(), 2.0}}));
        QCOMPARE(carte.couleurCellule(1, 1), QColor(190, 193, 193));
        QCOMPARE(carte.palette().couleurPoint(std::numeric_limits<double>::infinity()),
                 QColor(252, 1, 1));

        // A matrix smaller than announced is refused.
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurLvx,
                                 carte.dessineGrille(TPoint3DLvx(0, 0, 0), 3, 2, 3, 3,
                                                     matrice({{0.8, 0.9, 1.0}, {0.1, 0.2, 0.5}})));
    }

    // Legend values follow the user's locale, with thousands separators, and so do the two
    // bands below the limit; the map takes the scale it is given.
    void colourMapLegendInLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        lvx::TFrame_Graph_indices_grilles carte;
        carte.initDimension_Local(TPoint3DLvx(10, 6, 3));
        carte.dessineGrille(TPoint3DLvx(0, 0, 0), 2, 2, 2, 1, matrice({{10001, 0.5}}));
        QCOMPARE(carte.Chart_indices()->legende().front().first, QStringLiteral("\u2265 9.001"));
        QCOMPARE(carte.findChildren<QLabel*>().size(), 4);
        QStringList textes;
        for (const QLabel* l : carte.findChildren<QLabel*>())
            textes << l->text();
        QVERIFY(textes.contains(QStringLiteral("< 0,8")));
        QVERIFY(textes.contains(QStringLiteral("0,8 \u2013 1")));
        carte.setEchelle(lvx::EchelleCouleur::Logarithmique);
        carte.dessineGrille(TPoint3DLvx(0, 0, 0), 2, 2, 2, 1, matrice({{10001, 0.5}}));
        QCOMPARE(carte.palette().echelle(), lvx::EchelleCouleur::Logarithmique);
        QCOMPARE(carte.Chart_indices()->legende().front().first, QStringLiteral("\u2265 3.981"));
    }

    // The steps of the palette on both scales: their edges, the step of an index and the
    // legend texts. With 7 781 at the top the linear steps are 778 wide, so that 62 and 779
    // share the first one; the logarithmic steps grow by a ratio of 2.45.
    void colourScaleSteps_data() {
        QTest::addColumn<bool>("logarithmique");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QList<double>>("bornes");  // edges 1, 5 and 9
        QTest::addColumn<QList<double>>("indices"); // indices whose steps follow
        QTest::addColumn<QList<int>>("pas");        // their steps
        QTest::addColumn<QStringList>("textes");    // legend: top, bottom, step of 62
        const QLocale anglais(QLocale::English, QLocale::UnitedKingdom);
        const QLocale francais(QLocale::French, QLocale::France);
        const QList<double> issue{1.0, 62, 778.9, 779.1, 7781, 1e9};
        QTest::newRow("linear, up to 7781")
            << false << 7781.0 << anglais << QList<double>{1, 3891, 7003} << issue
            << QList<int>{0, 0, 0, 1, 9, 9}
            << QStringList{"\u2265 7,003", "1 \u2013 779", "1 \u2013 779"};
        QTest::newRow("logarithmic, up to 7781")
            << true << 7781.0 << anglais << QList<double>{1, 88.21, 3176.7} << issue
            << QList<int>{0, 4, 7, 7, 9, 9}
            << QStringList{"\u2265 3,176", "1 \u2013 2.4", "36 \u2013 88"};
        QTest::newRow("logarithmic, up to 7781, French")
            << true << 7781.0 << francais << QList<double>{1, 88.21, 3176.7} << issue
            << QList<int>{0, 4, 7, 7, 9, 9}
            << QStringList{"\u2265 3\u202f176", "1 \u2013 2,4", "36 \u2013 88"};
        QTest::newRow("linear, up to 3")
            << false << 3.0 << anglais << QList<double>{1, 2, 2.8} << QList<double>{1.19, 1.21, 3}
            << QList<int>{0, 1, 9} << QStringList{"\u2265 2.8", "1 \u2013 1.2", ""};
        QTest::newRow("logarithmic, up to 3")
            << true << 3.0 << anglais << QList<double>{1, 1.7321, 2.6879}
            << QList<double>{1.11, 1.12, 2.7} << QList<int>{0, 1, 9}
            << QStringList{"\u2265 2.7", "1 \u2013 1.1", ""};
    }
    void colourScaleSteps() {
        QFETCH(bool, logarithmique);
        QFETCH(double, maximum);
        QFETCH(QLocale, locale);
        QFETCH(QList<double>, bornes);
        QFETCH(QList<double>, indices);
        QFETCH(QList<int>, pas);
        QFETCH(QStringList, textes);
        lvx::Tcouleur c;
        c.initEchelle(1, maximum,
                      logarithmique ? lvx::EchelleCouleur::Logarithmique
                                    : lvx::EchelleCouleur::Lineaire);
        const std::vector<double> b = c.bornes();
        QCOMPARE(b.size(), std::size_t{11});
        for (int k = 0; k < 3; ++k)
            QVERIFY2(std::abs(b[std::size_t(4 * k + (k > 0 ? 1 : 0))] - bornes[k]) <
                         1e-3 * bornes[k],
                     qPrintable(QString::number(k)));
        QCOMPARE(b.back(), maximum);
        for (int k = 0; k < indices.size(); ++k)
            QCOMPARE(c.pasDe(indices[k]), pas[k]);
        const auto legende = c.legende(locale);
        QCOMPARE(legende.size(), std::size_t{10});
        QCOMPARE(legende.front().first, textes[0]);
        QCOMPARE(legende.back().first, textes[1]);
        if (!textes[2].isEmpty())
            QCOMPARE(legende[std::size_t(9 - c.pasDe(62))].first, textes[2]);
        // Each step's colour, from pale at the bottom to red at the top, is the palette's.
        QCOMPARE(legende.front().second, lvx::Tcouleur::couleurFin());
        QCOMPARE(c.couleurPalette(indices.back()), legende[std::size_t(9 - pas.back())].second);
        // Consecutive edges are written apart.
        for (std::size_t k = 0; k + 1 < legende.size(); ++k)
            QVERIFY(legende[k].first != legende[k + 1].first);
    }

    // The sources in plan, labelled by number or by rank of contribution.
    void colourMapSources() {
        lvx::TScene3D vue;
        lvx::TSeriePoints3D* points = nullptr;
        lvx::TSerieVecteurs3D* fleches = nullptr;
        lvx::TSeriePoints3D* marques = nullptr;
        sourcesDeLaVue(vue, points, fleches, marques);
        lvx::TFrame_Graph_indices_grilles carte;
        carte.dessineSource(*points);
        const lvx::TSeriePoints2D& plan = carte.Chart_indices()->points();
        QCOMPARE(plan.nbPoints(), 3);
        QCOMPARE(plan.point(1).position, QPointF(8.5, 5));
        QCOMPARE(plan.point(1).couleur, lvx::couleurModelePoint(4));
        QCOMPARE(plan.point(2).etiquette, QStringLiteral("3"));
        carte.afficheNumSource({0, 4, 7, 9});
        QCOMPARE(plan.point(0).etiquette, QStringLiteral("4"));
        QCOMPARE(plan.point(2).etiquette, QStringLiteral("9"));
        // Source 3 contributes most, then source 1, then source 2.
        carte.afficheContribSource({0, 3, 1, 2});
        QCOMPARE(plan.point(2).etiquette, QStringLiteral("1"));
        QCOMPARE(plan.point(0).etiquette, QStringLiteral("2"));
        QCOMPARE(plan.point(1).etiquette, QStringLiteral("3"));
    }

    // A route with indices 0.5, 0.95 and 3 shows green, white and red points, each with its
    // line of sight in dark green.
    void workstationRouteColours() {
        lvx::TScene3D vue;
        lvx::TSeriePoints3D* route =
            vue.ajouteSeriePoints(QStringLiteral("POSTES DE TRAVAIL MOBILE"));
        const std::vector<TPoint3DLvx> points{{}, {1, 5, 1.6}, {4, 4, 1.6}, {8, 3, 1.6}};
        for (std::size_t k = 1; k < points.size(); ++k)
            lvx::ajoutePoint3D(points[k], *route, lvx::kModelePointTrajet, 0.2);
        const std::vector<lvx::TVecteur> axes{{}, {1, 0, 0}, {0, -1, 0}, {1, 1, 0}};
        lvx::TFrame_Graph_indices_Postes graphe;
        QCOMPARE(graphe.usage(), lvx::TFrame_Graph_indices_Postes::Usage::PosteMobile);
        graphe.initDimensionLocal(TPoint3DLvx(10, 6, 3), TPoint3DLvx(1, 0.6, 0.3));
        graphe.initPostesMobiles(*route, points, axes);
        graphe.modifieCouleurEnFonctionIndice(std::vector<double>{0, 0.5, 0.95, 3});
        const lvx::TSeriePoints3D& copie = graphe.seriePostesMobiles();
        QCOMPARE(copie.nbPoints(), 3);
        QCOMPARE(copie.point(0).couleur, kVert);
        QCOMPARE(copie.point(1).couleur, kBlanc);
        QCOMPARE(copie.point(2).couleur, kRouge);
        // The room view's series is a separate copy, left as it was.
        QCOMPARE(route->point(2).couleur, lvx::couleurModelePoint(lvx::kModelePointTrajet));
        QCOMPARE(graphe.serieVecteurPosteMobile().nbFleches(), 3);
        QCOMPARE(graphe.serieVecteurPosteMobile().fleche(2).debut, points[3]);
        QCOMPARE(graphe.serieVecteurPosteMobile().fleche(0).couleur, QColor(0, 128, 0));
        // A second showing replaces the arrows.
        graphe.initPostesMobiles(*route, points, axes);
        QCOMPARE(graphe.serieVecteurPosteMobile().nbFleches(), 3);

        // In the fixed-workstation result window the frame draws one line of sight.
        QWidget fenetre;
        fenetre.setObjectName(QStringLiteral("Form_Resultat_PosteFixe"));
        lvx::TFrame_Graph_indices_Postes dans_fenetre(&fenetre);
        QCOMPARE(dans_fenetre.usage(), lvx::TFrame_Graph_indices_Postes::Usage::PosteFixe);
        QCOMPARE(dans_fenetre.serieVecteurPosteFixe().nbFleches(), 1);
        dans_fenetre.initPostesMobiles(*route, points, axes);
        QCOMPARE(dans_fenetre.serieVecteurPosteMobile().nbFleches(), 0);
    }

    // A fixed workstation's index: its point, the foot text and its colour by band; the number
    // shown; the line of sight.
    void workstationFixedIndex_data() {
        QTest::addColumn<double>("indice");
        QTest::addColumn<QColor>("point");
        QTest::addColumn<QColor>("texte");
        QTest::addColumn<QString>("pied");
        QTest::newRow("0.5") << 0.5 << kVert << QColor(0, 128, 0) << "0.5";
        QTest::newRow("0.8") << 0.8 << kVert << QColor(0, 128, 0) << "0.8";
        QTest::newRow("0.9") << 0.9 << kBlanc << QColor(0, 0, 0) << "0.9";
        QTest::newRow("1.0") << 1.0 << kBlanc << QColor(0, 0, 0) << "1.0";
        QTest::newRow("1.2") << 1.2 << kRouge << QColor(255, 0, 0) << "1.2";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                      << QColor(190, 193, 193) << QColor(128, 128, 128) << "nan";
    }
    void workstationFixedIndex() {
        QFETCH(double, indice);
        QFETCH(QColor, point);
        QFETCH(QColor, texte);
        QFETCH(QString, pied);
        lvx::TScene3D vue;
        lvx::TSeriePoints3D* fixes =
            vue.ajouteSeriePoints(QStringLiteral("POSTES DE TRAVAIL FIXE"));
        lvx::ajoutePoint3D({3, 1, 1.6}, *fixes, lvx::kModelePosteFixe, 0.2);
        lvx::ajoutePoint3D({7, 4.5, 1.6}, *fixes, lvx::kModelePosteFixe, 0.2);
        lvx::TFrame_Graph_indices_Postes graphe(nullptr,
                                                lvx::TFrame_Graph_indices_Postes::Usage::PosteFixe);
        graphe.initDimensionLocal(TPoint3DLvx(10, 6, 3), TPoint3DLvx(1, 0.6, 0.3));
        graphe.initPostesFixes(*fixes);
        graphe.modifieCouleurEnFonctionIndice(2, indice);
        QCOMPARE(graphe.seriePostesFixes().point(1).couleur, point);
        QCOMPARE(graphe.seriePostesFixes().point(0).couleur, QColor(0, 0, 255));
        lvx::TScene3D& chart = *graphe.Chart_indices();
        QCOMPARE(chart.texte(lvx::TScene3D::Emplacement::Pied), pied);
        QCOMPARE(chart.couleurTexte(lvx::TScene3D::Emplacement::Pied), texte);
        QCOMPARE(chart.couleurTexte(lvx::TScene3D::Emplacement::SousPied), texte);
        graphe.retablitCouleurPoint(2);
        QCOMPARE(graphe.seriePostesFixes().point(1).couleur, QColor(0, 0, 255));

        graphe.miseAJourNumPoint(3, indice);
        QCOMPARE(chart.texte(lvx::TScene3D::Emplacement::SousTitre), QStringLiteral("Point N° 3"));
        QCOMPARE(chart.couleurTexte(lvx::TScene3D::Emplacement::Pied), texte);
        graphe.miseAJourNumPoste(2);
        QCOMPARE(chart.texte(lvx::TScene3D::Emplacement::SousTitre),
                 QString::fromStdString(
                     lvx::TMessageLvx::recupererMessage(157, lvx::TypeMessage::Intitule)) +
                     QStringLiteral(" 2"));

        // One red line of sight, moved onto the workstation.
        QCOMPARE(graphe.serieVecteurPosteFixe().nbFleches(), 1);
        QCOMPARE(graphe.serieVecteurPosteFixe().fleche(0).couleur, kRouge);
        graphe.modifieVecteur3DPosteFixe(TPoint3DLvx(7, 4.5, 1.6), lvx::TVecteur(0, -1, 0));
        QCOMPARE(graphe.serieVecteurPosteFixe().fleche(0).debut, TPoint3DLvx(7, 4.5, 1.6));
        graphe.dessineFiltresPoste(TPoint3DLvx(7, 4.5, 1.6), 0.2);
        QCOMPARE(graphe.serieFiltrePostes().nbPoints(), 1);
        QCOMPARE(graphe.serieFiltrePostes().point(0).couleur, kBlanc);
    }

    // What the result windows show, and the colour map against its reference picture.
    void screenshots() {
        lvx::TScene3D vue;
        lvx::TSeriePoints3D* sources = nullptr;
        lvx::TSerieVecteurs3D* fleches = nullptr;
        lvx::TSeriePoints3D* marques = nullptr;
        sourcesDeLaVue(vue, sources, fleches, marques);

        lvx::TFrame_Graph_indices_grilles carte;
        carte.initDimension_Local(TPoint3DLvx(10, 6, 3));
        carte.initTitreGraphe(QStringLiteral("Zone de travail 1"));
        carte.dessineSource(*sources);
        lvx::Tab2Double m = matrice({{0.2, 0.4, 0.6, 0.7, 0.9, 1.1, 1.5, 2.0},
                                     {0.3, 0.5, 0.85, 0.95, 1.3, 2.2, 3.5, 4.8},
                                     {0.2, 0.4, 0.7, 0.9, 1.05, 1.6, 2.4, 3.1},
                                     {0.1, 0.3, 0.5, 0.7, 0.8, 0.95, 1.2, 1.4}});
        carte.dessineGrille(TPoint3DLvx(0.5, 0.5, 0), 8, 4, 8, 4, m);
        carte.resize(820, 520);
        QVERIFY(!lvx::test::capturerFenetre(carte, QStringLiteral("TFrame_Graph_indices_grilles"))
                     .isNull());

        lvx::TFrame_Graph_indices_Postes graphe;
        graphe.initDimensionLocal(TPoint3DLvx(10, 6, 3), TPoint3DLvx(1, 0.6, 0.3));
        graphe.initTitreGraphe(QStringLiteral("Poste de travail mobile 1"));
        graphe.StcTextRefVLE()->setText(QStringLiteral("ICNIRP 2013"));
        graphe.dessine_Source(*sources, *fleches);
        graphe.dessineFiltresSource(*marques);
        lvx::TSeriePoints3D* route =
            vue.ajouteSeriePoints(QStringLiteral("POSTES DE TRAVAIL MOBILE"));
        route->setLignesVisibles(true);
        route->setCouleurLigne(QColor(0, 200, 100));
        const std::vector<TPoint3DLvx> points{
            {}, {1, 4.5, 1.6}, {3, 4, 1.6}, {5, 3.5, 1.6}, {7, 4, 1.6}, {8.5, 3.8, 1.6}};
        for (std::size_t k = 1; k < points.size(); ++k)
            lvx::ajoutePoint3D(points[k], *route, lvx::kModelePointTrajet, 0.2);
        const std::vector<lvx::TVecteur> axes{{},           {0, -1, 0},     {0, -1, 0},
                                              {1, 0, -0.3}, {1, 0.5, -0.5}, {0, 1, -0.5}};
        graphe.initPostesMobiles(*route, points, axes);
        graphe.modifieCouleurEnFonctionIndice(std::vector<double>{0, 0.3, 0.6, 0.95, 1.8, 4.2});
        graphe.miseAJourNumPoste(1);
        graphe.resize(820, 560);
        QVERIFY(!lvx::test::capturerFenetre(graphe, QStringLiteral("TFrame_Graph_indices_Postes"))
                     .isNull());
        graphe.miseAJourNumPoint(5, 4.2);
        graphe.RadioButtonRotActive()->setChecked(true);
        QCOMPARE(graphe.Chart_indices()->modeVue(), lvx::TScene3D::ModeVue::Rotation);
        QVERIFY(!lvx::test::capturerFenetre(graphe,
                                            QStringLiteral("TFrame_Graph_indices_Postes-rotation"))
                     .isNull());

        // The pictures for the report, at print resolution.
        lvx::test::DossierTemporaire dossier;
        const QString ecrit = carte.sauveImageGraph(
            QString::fromStdString((dossier.chemin() / "Grille1.emf").string()));
        QCOMPARE(QImage(ecrit).size(), QSize(2008, 1299));
        QImage(ecrit)
            .scaledToWidth(1004, Qt::SmoothTransformation)
            .save(lvx::test::dossierCaptures() +
                  QStringLiteral("/TFrame_Graph_indices_grilles-impression.png"));
        QCOMPARE(QImage(graphe.sauveImageGraph(
                            QString::fromStdString((dossier.chemin() / "PWM1.png").string())))
                     .size(),
                 QSize(2008, 1299));

        const QString ecart =
            lvx::test::comparerAvecReference(carte.Chart_indices()->grab().toImage(), kReferences,
                                             QStringLiteral("TFrame_Graph_indices_grilles"));
        QVERIFY2(ecart.isEmpty(), qPrintable(ecart));
    }

    // The report draws the workstation chart from its model alone: the same pixels as the
    // window's chart in its default view, at screen and at print resolution (sources with their
    // numbers, arrows and filter marks, the workstations, the line of sight, the texts).
    void reportDrawsWhatTheWindowShows() {
        lvx::TScene3D vue;
        lvx::TSeriePoints3D* sources = nullptr;
        lvx::TSerieVecteurs3D* fleches = nullptr;
        lvx::TSeriePoints3D* marques = nullptr;
        sourcesDeLaVue(vue, sources, fleches, marques);
        lvx::TSeriePoints3D* fixes = vue.ajouteSeriePoints(QStringLiteral("POSTES"));
        lvx::ajoutePoint3D({3, 1, 1.6}, *fixes, lvx::kModelePosteFixe, 0.2);
        lvx::ajoutePoint3D({7, 4.5, 1.6}, *fixes, lvx::kModelePosteFixe, 0.2);

        lvx::TFrame_Graph_indices_Postes graphe(nullptr,
                                                lvx::TFrame_Graph_indices_Postes::Usage::PosteFixe);
        graphe.initDimensionLocal(TPoint3DLvx(10, 6, 3), TPoint3DLvx(1, 0.6, 0.3));
        graphe.initTitreGraphe(QStringLiteral("Poste de travail fixe 2"));
        graphe.dessine_Source(*sources, *fleches);
        graphe.afficheNumSource({0, 1, 2, 3});
        graphe.dessineFiltresSource(*marques);
        graphe.initPostesFixes(*fixes);
        graphe.modifieCouleurEnFonctionIndice(2, 1.7);
        graphe.modifieVecteur3DPosteFixe(TPoint3DLvx(7, 4.5, 1.6), lvx::TVecteur(-1, -0.5, 0));
        graphe.miseAJourNumPoste(2);

        for (const auto& [pixels, ppp] :
             {std::pair{QSize(900, 640), 96.0}, std::pair{lvx::tailleImageImpression(), 300.0}}) {
            const QImage fenetre = graphe.image(pixels, ppp);
            const QImage modele = lvx::imageGraphe(
                [&m = graphe.modele()](QPainter& p, const QRectF& z, double e) {
                    lvx::dessineIndicesPoste(p, m, z, e);
                },
                pixels, ppp);
            QCOMPARE(modele, fenetre);
        }
    }

private:
    std::optional<lvx::test::ContexteEssai> FContexte;
};

LVX_QTEST_MAIN(TFrame_Graph_indicesTest)
#include "TFrame_Graph_indicesTest.moc"
