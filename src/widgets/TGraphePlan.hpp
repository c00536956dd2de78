// A plan chart as a widget: it holds a plan model (DessinPlan.hpp), draws it with the plan
// painter and shows the value of the cell under the mouse.
#pragma once

#include "widgets/DessinPlan.hpp"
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
    using Noeud = ModelePlan::Noeud;

    explicit TGraphePlan(QWidget* parent = nullptr);

    // What is drawn, replaced whole.
    const ModelePlan& modele() const { return FModele; }
    void setModele(ModelePlan modele);

    void setAxes(double max_x, double max_y);
    double maxX() const { return FModele.maxX; }
    double maxY() const { return FModele.maxY; }
    void setTitresAxes(const QString& x, const QString& y);
    void setTitre(const QString& titre);
    const QString& titre() const { return FModele.titre; }
    // A smaller line under the title (what the chart shows), none when empty.
    void setSousTitre(const QString& sous_titre);
    const QString& sousTitre() const { return FModele.sousTitre; }

    // Nodes row by row: nb_y rows along y of nb_x nodes along x.
    void setGrille(int nb_x, int nb_y, std::vector<Noeud> noeuds);
    void videGrille();
    int nbNoeudsX() const { return FModele.nbX; }
    int nbNoeudsY() const { return FModele.nbY; }
    const Noeud& noeud(int i, int j) const { return FModele.noeud(i, j); } // row i, column j

    TSeriePoints2D& points() { return FModele.points; }
    const TSeriePoints2D& points() const { return FModele.points; }

    // Legend entries (text, colour) from top to bottom, shown at the right when visible.
    void setLegende(std::vector<std::pair<QString, QColor>> entrees);
    void setLegendeVisible(bool visible);
    bool legendeVisible() const { return FModele.legendeVisible; }
    const std::vector<std::pair<QString, QColor>>& legende() const { return FModele.legende; }

    void dessine(QPainter& peintre, const QRectF& zone, double echelle) const {
        dessinePlan(peintre, FModele, zone, echelle);
    }
    // Where a room point (x, y) is drawn in this widget, and the room point under a widget
    // point.
    QPointF pointEcran(double x, double y) const;
    QPointF pointPlan(const QPointF& point_widget) const;
    // The coloured cell (row i, column j of nodes, from 0) holding a room point, if any.
    std::optional<std::pair<int, int>> celluleEn(const QPointF& point_plan) const {
        return FModele.celluleEn(point_plan);
    }
    void rafraichit() { update(); }

    QSize sizeHint() const override { return {600, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Hovering a cell shows its value in a tool tip.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ModelePlan FModele;
};

} // namespace lvx
