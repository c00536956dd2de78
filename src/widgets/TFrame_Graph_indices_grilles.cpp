// The grid colour map.
#include "widgets/TFrame_Graph_indices_grilles.hpp"

#include "common/Erreurs.hpp"
#include "widgets/Biblio_Gr_Point3D.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/TGraphePlan.hpp"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <string>

namespace lvx {

namespace {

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

TFrame_Graph_indices_grilles::TFrame_Graph_indices_grilles(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame_Graph_indices_grilles"));
    FChart = new TGraphePlan(this);
    FChart->setObjectName(QStringLiteral("Chart_indices"));
    FChart->setTitresAxes(QStringLiteral("X (m)"), QStringLiteral("Y (m)"));
    FChart->points().forme = FormeMarqueur::Carre;

    auto* cote = new QWidget(this);
    auto* grille = new QGridLayout(cote);
    grille->addWidget(pastille(cote, QColor(0, 255, 0)), 0, 0);
    FLblVert = new QLabel(Tcouleur::texteVert(QLocale()), cote);
    grille->addWidget(FLblVert, 0, 1);
    grille->addWidget(pastille(cote, QColor(255, 255, 255)), 1, 0);
    FLblBlanc = new QLabel(Tcouleur::texteBlanc(QLocale()), cote);
    grille->addWidget(FLblBlanc, 1, 1);
    grille->setRowStretch(2, 1);
    auto* mise_en_page = new QHBoxLayout(this);
    mise_en_page->setContentsMargins(0, 0, 0, 0);
    mise_en_page->addWidget(FChart, 1);
    mise_en_page->addWidget(cote);
}

TFrame_Graph_indices_grilles::~TFrame_Graph_indices_grilles() = default;

void TFrame_Graph_indices_grilles::initDimension_Local(const TPoint3DLvx& dimensions) {
    FChart->setAxes(dimensions.getX(), dimensions.getY());
}

void TFrame_Graph_indices_grilles::initTitreGraphe(const QString& titre) {
    FChart->setTitre(titre);
}

void TFrame_Graph_indices_grilles::initSousTitre(const QString& sous_titre) {
    FChart->setSousTitre(sous_titre);
}

void TFrame_Graph_indices_grilles::dessineSource(const TSeriePoints3D& sources) {
    copieSeriePlan(sources, FChart->points());
    FChart->rafraichit();
}

void TFrame_Graph_indices_grilles::afficheNumSource(const std::vector<std::int32_t>& numeros) {
    etiquettesValeurs(FChart->points(), numeros);
    FChart->rafraichit();
}

void TFrame_Graph_indices_grilles::afficheContribSource(const std::vector<std::int32_t>& numeros) {
    etiquettesRangs(FChart->points(), numeros);
    FChart->rafraichit();
}

void TFrame_Graph_indices_grilles::dessineGrille(const TPoint3DLvx& origine, double dimension_X,
                                                 double dimension_Y, std::int32_t nb_valeur_X,
                                                 std::int32_t nb_valeur_Y,
                                                 const Tab2Double& matrice_valeurs) {
    if (nb_valeur_X < 1 || nb_valeur_Y < 1)
        throw ErreurLvx("colour map of " + std::to_string(nb_valeur_X) + " x " +
                        std::to_string(nb_valeur_Y) + " cells: expected at least 1 x 1");
    // Rows of the matrix run along y, columns along x.
    FMax = maxTableau2D(matrice_valeurs, nb_valeur_Y, nb_valeur_X);
    FPalette.initEchelle(1, FMax, FEchelle);
    const QLocale locale;
    FLblVert->setText(Tcouleur::texteVert(locale));
    FLblBlanc->setText(Tcouleur::texteBlanc(locale));
    FChart->setLegende(FPalette.legende(locale));
    FChart->setLegendeVisible(FMax > 1);

    std::vector<TGraphePlan::Noeud> noeuds;
    noeuds.reserve(static_cast<std::size_t>(nb_valeur_X + 1) * (nb_valeur_Y + 1));
    for (std::int32_t i = 0; i <= nb_valeur_Y; ++i)
        for (std::int32_t j = 0; j <= nb_valeur_X; ++j) {
            TGraphePlan::Noeud n;
            n.x = origine.getX() + j * dimension_X / nb_valeur_X;
            n.y = origine.getY() + i * dimension_Y / nb_valeur_Y;
            // The last row and column only close the grid: the nearest cell's value, no colour.
            const std::int32_t ligne = std::min(i + 1, nb_valeur_Y);
            const std::int32_t colonne = std::min(j + 1, nb_valeur_X);
            n.valeur = matrice_valeurs.at(static_cast<std::size_t>(ligne))
                           .at(static_cast<std::size_t>(colonne));
            if (i < nb_valeur_Y && j < nb_valeur_X)
                n.couleur = FPalette.couleurPoint(n.valeur);
            noeuds.push_back(n);
        }
    FChart->setGrille(nb_valeur_X + 1, nb_valeur_Y + 1, std::move(noeuds));
}

bool TFrame_Graph_indices_grilles::legendeVisible() const {
    return FChart->legendeVisible();
}

QColor TFrame_Graph_indices_grilles::couleurCellule(std::int32_t i, std::int32_t j) const {
    const TGraphePlan::Noeud& n = FChart->noeud(i - 1, j - 1);
    if (!n.couleur || i >= FChart->nbNoeudsY() || j >= FChart->nbNoeudsX())
        throw ErreurLvx("cell (" + std::to_string(i) + ", " + std::to_string(j) +
                        ") outside the colour map");
    return *n.couleur;
}

QString TFrame_Graph_indices_grilles::sauveImageGraph(const QString& fichier) const {
    return sauveImage(image(tailleImageImpression(), kPointsParPouceImpression), fichier);
}

QImage TFrame_Graph_indices_grilles::image(const QSize& pixels, double points_par_pouce) const {
    // The picture carries the key of the two bands below the limit, which the frame shows
    // beside the chart.
    const std::array<std::pair<QString, QColor>, 2> cle{
        {{FLblVert->text(), QColor(0, 255, 0)}, {FLblBlanc->text(), QColor(255, 255, 255)}}};
    return imageGraphe(
        [this, cle](QPainter& p, const QRectF& z, double e) {
            const double bande = 30 * e;
            FChart->dessine(p, QRectF(z.left(), z.top(), z.width(), z.height() - bande), e);
            QFont police;
            police.setPixelSize(static_cast<int>(std::lround(8 * 96.0 / 72.0 * e)));
            p.setFont(police);
            const QFontMetricsF mesures(police);
            double x = z.center().x() - 90 * e;
            const double y = z.bottom() - bande / 2;
            for (const auto& [texte, couleur] : cle) {
                p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, 0.5 * e)));
                p.setBrush(couleur);
                p.drawRect(QRectF(x, y - 6 * e, 20 * e, 12 * e));
                p.setPen(Qt::black);
                p.drawText(QPointF(x + 26 * e, y + mesures.ascent() / 2 - 1), texte);
                x += 100 * e;
            }
        },
        pixels, points_par_pouce);
}

} // namespace lvx
