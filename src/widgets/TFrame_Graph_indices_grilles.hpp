// The colour map of a grid's risk indices in plan for the result window: the frame fills a map
// model (GrapheCarteIndices.hpp) and shows its plan, with the key of the bands below the limit
// beside it.
#pragma once

#include "geometry/Mathlvx.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "widgets/GrapheCarteIndices.hpp"
#include "widgets/Tcouleur.hpp"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;

namespace lvx {

class TGraphePlan;
class TSeriePoints3D;

class TFrame_Graph_indices_grilles : public QWidget {
    Q_OBJECT

public:
    explicit TFrame_Graph_indices_grilles(QWidget* parent = nullptr);
    ~TFrame_Graph_indices_grilles() override;

    // Horizontal axis 0 .. length (room x), vertical axis 0 .. width (room y).
    void initDimension_Local(const TPoint3DLvx& dimensions);
    void initTitreGraphe(const QString& titre);
    // The line under the title saying what the map shows (the view of the indices).
    void initSousTitre(const QString& sous_titre);
    // The scale of the palette of the next drawings (linear until told otherwise).
    void setEchelle(EchelleCouleur echelle) { FModele.echelle = echelle; }
    EchelleCouleur echelle() const { return FModele.echelle; }
    // The room view's sources in plan.
    void dessineSource(const TSeriePoints3D& sources);
    // Source k (from 0) labelled numeros[k + 1]; or source numeros[k] - 1 labelled k (its rank
    // in the order of contributions given). Tables are 1-based.
    void afficheNumSource(const std::vector<std::int32_t>& numeros);
    void afficheContribSource(const std::vector<std::int32_t>& numeros);
    // The cells of a grid (ModeleCarteIndices::grille) on the frame's scale.
    void dessineGrille(const TPoint3DLvx& origine, double dimension_X, double dimension_Y,
                       std::int32_t nb_valeur_X, std::int32_t nb_valeur_Y,
                       const Tab2Double& matrice_valeurs);
    // The chart at print resolution (see TScene3D::sauveImage). Returns the name written.
    QString sauveImageGraph(const QString& fichier) const;
    // The picture as saved (the chart and below it the key of the bands under the limit), of
    // that many pixels, sizes scaled for `points_par_pouce`.
    QImage image(const QSize& pixels, double points_par_pouce) const;

    // What is shown.
    const ModeleCarteIndices& modele() const { return FModele; }
    double getMax() const { return FModele.max; }
    const Tcouleur& palette() const { return FModele.palette; }
    bool legendeVisible() const;
    // The colour of cell row i, column j (from 1).
    QColor couleurCellule(std::int32_t i, std::int32_t j) const;
    TGraphePlan* Chart_indices() const { return FChart; }

private:
    // Gives the plan and the key what the model holds.
    void montre();

    ModeleCarteIndices FModele;
    TGraphePlan* FChart = nullptr;
    QLabel* FLblVert = nullptr;
    QLabel* FLblBlanc = nullptr;
};

} // namespace lvx
