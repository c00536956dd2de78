// The plan chart as plain data and a painter: the room seen from above (room x across, room y
// up, to scale), a colour grid of cells, points with labels, and a legend of colours. The plan
// widget (TGraphePlan.hpp) shows it; the report's colour maps draw it without a widget.
#pragma once

#include "widgets/SeriesGraphe.hpp"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace lvx {

struct ModelePlan {
    // A node of the colour grid; the cell between node (i, j) and node (i + 1, j + 1) takes the
    // colour of node (i, j). Nodes without colour only close the grid.
    struct Noeud {
        double x = 0;
        double y = 0;
        double valeur = 0;
        std::optional<QColor> couleur;
    };

    double maxX = 1; // axis maxima (metres), above 0
    double maxY = 1;
    QString titreX = QStringLiteral("X");
    QString titreY = QStringLiteral("Y");
    QString titre;
    QString sousTitre; // a smaller line under the title, none when empty
    // Nodes row by row: nbY rows along y of nbX nodes along x.
    int nbX = 0;
    int nbY = 0;
    std::vector<Noeud> noeuds;
    TSeriePoints2D points;
    // Legend entries (text, colour) from top to bottom, shown when visible.
    std::vector<std::pair<QString, QColor>> legende;
    bool legendeVisible = false;

    // Row i, column j, from 0. Throws ErreurLvx outside the grid.
    const Noeud& noeud(int i, int j) const;
    // Replaces the grid. Throws ErreurLvx when the node count is not nb_x × nb_y.
    void setGrille(int nb_x, int nb_y, std::vector<Noeud> nouveaux);
    // The coloured cell (row i, column j of nodes, from 0) holding a room point, if any.
    std::optional<std::pair<int, int>> celluleEn(const QPointF& point_plan) const;
};

// Where a plan puts the room in one drawing rectangle: the plan's rectangle, pixels per metre,
// and the legend's top left corner (beside the plan, or below it when the plan is larger that
// way: a tall panel).
struct CadrePlan {
    QRectF trace;
    double s = 1;
    QPointF legende;

    QPointF ecran(double x, double y) const {
        return {trace.left() + x * s, trace.bottom() - y * s};
    }
};
CadrePlan cadrePlan(const ModelePlan& modele, const QRectF& zone, double echelle);

// Draws the plan in `zone` on white; sizes are screen pixels times `echelle`
// (ImageGraphe.hpp).
void dessinePlan(QPainter& peintre, const ModelePlan& modele, const QRectF& zone, double echelle);

} // namespace lvx
