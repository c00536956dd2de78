// A plan chart drawn with QPainter: the room seen from above (room x across, room y up, to
// scale), a colour grid of cells, points with labels, and a legend of colours.
#pragma once

#include "widgets/SeriesGraphe.hpp"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace lvx {

class TGraphePlan : public QWidget {
    Q_OBJECT

public:
    // A node of the colour grid; the cell between node (i, j) and node (i + 1, j + 1) takes the
    // colour of node (i, j). Nodes without colour only close the grid.
    struct Noeud {
        double x = 0;
        double y = 0;
        double valeur = 0;
        std::optional<QColor> couleur;
    };

    explicit TGraphePlan(QWidget* parent = nullptr);

    void setAxes(double max_x, double max_y);
    double maxX() const { return FMaxX; }
    double maxY() const { return FMaxY; }
    void setTitresAxes(const QString& x, const QString& y);
    void setTitre(const QString& titre);
    const QString& titre() const { return FTitre; }
    // A smaller line under the title (what the chart shows), none when empty.
    void setSousTitre(const QString& sous_titre);
    const QString& sousTitre() const { return FSousTitre; }

    // Nodes row by row: nb_y rows along y of nb_x nodes along x.
    void setGrille(int nb_x, int nb_y, std::vector<Noeud> noeuds);
    void videGrille();
    int nbNoeudsX() const { return FNbX; }
    int nbNoeudsY() const { return FNbY; }
    const Noeud& noeud(int i, int j) const; // row i, column j, from 0

    TSeriePoints2D& points() { return FPoints; }
    const TSeriePoints2D& points() const { return FPoints; }

    // Legend entries (text, colour) from top to bottom, shown at the right when visible.
    void setLegende(std::vector<std::pair<QString, QColor>> entrees);
    void setLegendeVisible(bool visible);
    bool legendeVisible() const { return FLegendeVisible; }
    const std::vector<std::pair<QString, QColor>>& legende() const { return FLegende; }

    void dessine(QPainter& peintre, const QRectF& zone, double echelle) const;
    // Where a room point (x, y) is drawn in this widget, and the room point under a widget
    // point.
    QPointF pointEcran(double x, double y) const;
    QPointF pointPlan(const QPointF& point_widget) const;
    // The coloured cell (row i, column j of nodes, from 0) holding a room point, if any.
    std::optional<std::pair<int, int>> celluleEn(const QPointF& point_plan) const;
    void rafraichit() { update(); }

    QSize sizeHint() const override { return {600, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Hovering a cell shows its value in a tool tip.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Cadre {
        QRectF trace;
        double s = 1;
        // The legend beside the plan, or below it when the plan is larger that way (a tall
        // panel); its top left corner.
        QPointF legende;
    };
    Cadre cadre(const QRectF& zone, double echelle) const;
    // The width of the legend's longest text.
    double largeurTextesLegende(double echelle) const;

    double FMaxX = 1;
    double FMaxY = 1;
    QString FTitreX = QStringLiteral("X");
    QString FTitreY = QStringLiteral("Y");
    QString FTitre;
    QString FSousTitre;
    int FNbX = 0;
    int FNbY = 0;
    std::vector<Noeud> FNoeuds;
    TSeriePoints2D FPoints;
    std::vector<std::pair<QString, QColor>> FLegende;
    bool FLegendeVisible = false;
};

} // namespace lvx
