// The grid colour map: the frame shows its model.
#include "widgets/TFrame_Graph_indices_grilles.hpp"

#include "widgets/Biblio_Gr_Point3D.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/TGraphePlan.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace lvx {

namespace {

// The 22×14 swatch sits in a boxed 24×16 label, which leaves one pixel around it for the frame.
QLabel* pastille(QWidget* parent, const QColor& couleur) {
    QPixmap p(22, 14);
    p.fill(couleur);
    auto* l = new QLabel(parent);
    l->setPixmap(p);
    l->setFrameShape(QFrame::Box);
    l->setFixedSize(24, 16);
    return l;
}

} // namespace

// The side panel's two rows show the swatch and text of the model's first two key entries. Row 2
// is stretched so that both rows stay at the top. The labels are created before montre, which
// fills them in.
TFrame_Graph_indices_grilles::TFrame_Graph_indices_grilles(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame_Graph_indices_grilles"));
    FChart = new TGraphePlan(this);
    FChart->setObjectName(QStringLiteral("Chart_indices"));

    auto* cote = new QWidget(this);
    auto* grille = new QGridLayout(cote);
    grille->addWidget(pastille(cote, FModele.cle[0].second), 0, 0);
    FLblVert = new QLabel(cote);
    grille->addWidget(FLblVert, 0, 1);
    grille->addWidget(pastille(cote, FModele.cle[1].second), 1, 0);
    FLblBlanc = new QLabel(cote);
    grille->addWidget(FLblBlanc, 1, 1);
    grille->setRowStretch(2, 1);
    auto* mise_en_page = new QHBoxLayout(this);
    mise_en_page->setContentsMargins(0, 0, 0, 0);
    mise_en_page->addWidget(FChart, 1);
    mise_en_page->addWidget(cote);
    montre();
}

TFrame_Graph_indices_grilles::~TFrame_Graph_indices_grilles() = default;

// The key texts and the whole plan model are handed to the chart again on each change, so the
// chart always draws the model's current state.
void TFrame_Graph_indices_grilles::montre() {
    FLblVert->setText(FModele.cle[0].first);
    FLblBlanc->setText(FModele.cle[1].first);
    FChart->setModele(FModele.plan);
}

// Each axis is clamped to at least 1e-9, so a room with zero or negative size still gives a
// positive axis; a width of 0 gives maxY = 1e-9. The height (z) is not used.
void TFrame_Graph_indices_grilles::initDimension_Local(const TPoint3DLvx& dimensions) {
    FModele.plan.maxX = dimensions.getX() > 1e-9 ? dimensions.getX() : 1e-9;
    FModele.plan.maxY = dimensions.getY() > 1e-9 ? dimensions.getY() : 1e-9;
    montre();
}

void TFrame_Graph_indices_grilles::initTitreGraphe(const QString& titre) {
    FModele.plan.titre = titre;
    montre();
}

void TFrame_Graph_indices_grilles::initSousTitre(const QString& sous_titre) {
    FModele.plan.sousTitre = sous_titre;
    montre();
}

void TFrame_Graph_indices_grilles::dessineSource(const TSeriePoints3D& sources) {
    // This replaces the plan's points with a copy of the room view's sources, so any earlier
    // source labels are replaced along with them.
    copieSeriePlan(sources, FModele.plan.points);
    montre();
}

void TFrame_Graph_indices_grilles::afficheNumSource(const std::vector<std::int32_t>& numeros) {
    etiquettesValeurs(FModele.plan.points, numeros);
    montre();
}

void TFrame_Graph_indices_grilles::afficheContribSource(const std::vector<std::int32_t>& numeros) {
    etiquettesRangs(FModele.plan.points, numeros);
    montre();
}

void TFrame_Graph_indices_grilles::dessineGrille(const TPoint3DLvx& origine, double dimension_X,
                                                 double dimension_Y, std::int32_t nb_valeur_X,
                                                 std::int32_t nb_valeur_Y,
                                                 const Tab2Double& matrice_valeurs) {
    // The model builds the grid's cells and their colours from the value matrix. couleurCellule
    // later reads those colours back.
    FModele.grille(origine, dimension_X, dimension_Y, nb_valeur_X, nb_valeur_Y, matrice_valeurs);
    montre();
}

bool TFrame_Graph_indices_grilles::legendeVisible() const {
    return FModele.plan.legendeVisible;
}

QColor TFrame_Graph_indices_grilles::couleurCellule(std::int32_t i, std::int32_t j) const {
    return FModele.couleurCellule(i, j);
}

QString TFrame_Graph_indices_grilles::sauveImageGraph(const QString& fichier) const {
    // The saved file goes through image() at print size and resolution, so it matches what image()
    // draws.
    return sauveImage(image(tailleImageImpression(), kPointsParPouceImpression), fichier);
}

QImage TFrame_Graph_indices_grilles::image(const QSize& pixels, double points_par_pouce) const {
    // The picture is drawn from the model by dessineCarteIndices, not captured from the
    // TGraphePlan widget.
    return imageGraphe(
        [&m = FModele](QPainter& p, const QRectF& z, double e) { dessineCarteIndices(p, m, z, e); },
        pixels, points_par_pouce);
}

} // namespace lvx
