// The grid colour map: its model and its painter.
#include "widgets/GrapheCarteIndices.hpp"

#include "common/Erreurs.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace lvx {

ModeleCarteIndices::ModeleCarteIndices() {
    plan.titreX = QStringLiteral("X (m)");
    plan.titreY = QStringLiteral("Y (m)");
    plan.points.forme = FormeMarqueur::Carre;
    const QLocale locale;
    cle = {{{Tcouleur::texteVert(locale), QColor(0, 255, 0)},
            {Tcouleur::texteBlanc(locale), QColor(255, 255, 255)}}};
}

void ModeleCarteIndices::grille(const TPoint3DLvx& origine, double dimension_X, double dimension_Y,
                                std::int32_t nb_valeur_X, std::int32_t nb_valeur_Y,
                                const Tab2Double& matrice_valeurs) {
    if (nb_valeur_X < 1 || nb_valeur_Y < 1)
        throw ErreurLvx("colour map of " + std::to_string(nb_valeur_X) + " x " +
                        std::to_string(nb_valeur_Y) + " cells: expected at least 1 x 1");
    // Rows of the matrix run along y, columns along x.
    max = maxTableau2D(matrice_valeurs, nb_valeur_Y, nb_valeur_X);
    palette.initEchelle(1, max, echelle);
    const QLocale locale;
    cle[0].first = Tcouleur::texteVert(locale);
    cle[1].first = Tcouleur::texteBlanc(locale);
    plan.legende = palette.legende(locale);
    plan.legendeVisible = max > 1;

    std::vector<ModelePlan::Noeud> noeuds;
    noeuds.reserve(static_cast<std::size_t>(nb_valeur_X + 1) * (nb_valeur_Y + 1));
    for (std::int32_t i = 0; i <= nb_valeur_Y; ++i)
        for (std::int32_t j = 0; j <= nb_valeur_X; ++j) {
            ModelePlan::Noeud n;
            n.x = origine.getX() + j * dimension_X / nb_valeur_X;
            n.y = origine.getY() + i * dimension_Y / nb_valeur_Y;
            // The last row and column only close the grid: the nearest cell's value, no colour.
            const std::int32_t ligne = std::min(i + 1, nb_valeur_Y);
            const std::int32_t colonne = std::min(j + 1, nb_valeur_X);
            n.valeur = matrice_valeurs.at(static_cast<std::size_t>(ligne))
                           .at(static_cast<std::size_t>(colonne));
            if (i < nb_valeur_Y && j < nb_valeur_X)
                n.couleur = palette.couleurPoint(n.valeur);
            noeuds.push_back(n);
        }
    plan.setGrille(nb_valeur_X + 1, nb_valeur_Y + 1, std::move(noeuds));
}

QColor ModeleCarteIndices::couleurCellule(std::int32_t i, std::int32_t j) const {
    const ModelePlan::Noeud& n = plan.noeud(i - 1, j - 1);
    if (!n.couleur || i >= plan.nbY || j >= plan.nbX)
        throw ErreurLvx("cell (" + std::to_string(i) + ", " + std::to_string(j) +
                        ") outside the colour map");
    return *n.couleur;
}

void dessineCarteIndices(QPainter& p, const ModeleCarteIndices& modele, const QRectF& z, double e) {
    const double bande = 30 * e;
    dessinePlan(p, modele.plan, QRectF(z.left(), z.top(), z.width(), z.height() - bande), e);
    QFont police;
    police.setPixelSize(static_cast<int>(std::lround(8 * 96.0 / 72.0 * e)));
    p.setFont(police);
    const QFontMetricsF mesures(police);
    double x = z.center().x() - 90 * e;
    const double y = z.bottom() - bande / 2;
    for (const auto& [texte, couleur] : modele.cle) {
        p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, 0.5 * e)));
        p.setBrush(couleur);
        p.drawRect(QRectF(x, y - 6 * e, 20 * e, 12 * e));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 26 * e, y + mesures.ascent() / 2 - 1), texte);
        x += 100 * e;
    }
}

} // namespace lvx
