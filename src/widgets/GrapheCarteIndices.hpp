// The colour map of a grid's risk indices as a model and a painter. The model is plain data: the
// plan of the room with each cell coloured green (index up to 0.8), white (up to the limit 1)
// or from a palette above the limit, the room's sources in plan labelled by number or by rank
// of contribution, the legend of the palette and the key of the two bands below the limit. The
// painter draws the plan with the key below it; the result frame shows the model
// (TFrame_Graph_indices_grilles.hpp) and the report draws its picture from it.
#pragma once

#include "geometry/Mathlvx.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "widgets/DessinPlan.hpp"
#include "widgets/Tcouleur.hpp"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>

class QPainter;
class QRectF;

namespace lvx {

struct ModeleCarteIndices {
    // Axes titled in metres, square source markers, the key in the user's locale.
    ModeleCarteIndices();

    ModelePlan plan;
    // The largest index of the grid and the palette from 1 to it, on the scale `echelle`.
    double max = 0;
    Tcouleur palette;
    EchelleCouleur echelle = EchelleCouleur::Lineaire;
    // The key of the two bands below the limit: (text, colour) of green then white.
    std::array<std::pair<QString, QColor>, 2> cle;

    // The cells of a grid of dimension_X × dimension_Y metres from its corner `origine`:
    // matrice_valeurs[i][j] is the index of cell row i (along y, 1 .. nb_valeur_Y), column j
    // (along x, 1 .. nb_valeur_X). The palette spans 1 .. the largest index on the scale
    // `echelle`; the legend shows its steps as ranges in the user's locale, only when that index
    // is above 1. Throws ErreurLvx for a grid without cells.
    void grille(const TPoint3DLvx& origine, double dimension_X, double dimension_Y,
                std::int32_t nb_valeur_X, std::int32_t nb_valeur_Y,
                const Tab2Double& matrice_valeurs);
    // The colour of cell row i, column j (from 1). Throws ErreurLvx outside the map.
    QColor couleurCellule(std::int32_t i, std::int32_t j) const;
};

// Draws the map in `zone`: the plan and below it the key of the bands under the limit. Sizes
// are screen pixels times `echelle` (ImageGraphe.hpp).
void dessineCarteIndices(QPainter& peintre, const ModeleCarteIndices& modele, const QRectF& zone,
                         double echelle);

} // namespace lvx
