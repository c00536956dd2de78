// The colour map of a grid's risk indices in plan: each cell coloured green (index up to 0.8),
// white (up to the limit 1) or from a palette above the limit, with the room's sources in plan
// labelled by number or by rank of contribution, and a legend of the palette.
#pragma once

#include "geometry/Mathlvx.hpp"
#include "geometry/TPoint3DLvx.hpp"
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
    void setEchelle(EchelleCouleur echelle) { FEchelle = echelle; }
    EchelleCouleur echelle() const { return FEchelle; }
    // The room view's sources in plan.
    void dessineSource(const TSeriePoints3D& sources);
    // Source k (from 0) labelled numeros[k + 1]; or source numeros[k] - 1 labelled k (its rank
    // in the order of contributions given). Tables are 1-based.
    void afficheNumSource(const std::vector<std::int32_t>& numeros);
    void afficheContribSource(const std::vector<std::int32_t>& numeros);
    // The cells of a grid of dimension_X × dimension_Y metres from its corner `origine`:
    // matrice_valeurs[i][j] is the index of cell row i (along y, 1 .. nb_valeur_Y), column j
    // (along x, 1 .. nb_valeur_X). The palette spans 1 .. the largest index on the frame's
    // scale; the legend shows its steps as ranges in the user's locale, only when that index
    // is above 1.
    void dessineGrille(const TPoint3DLvx& origine, double dimension_X, double dimension_Y,
                       std::int32_t nb_valeur_X, std::int32_t nb_valeur_Y,
                       const Tab2Double& matrice_valeurs);
    // The chart at print resolution (see TScene3D::sauveImage). Returns the name written.
    QString sauveImageGraph(const QString& fichier) const;
    // The picture as saved (the chart and below it the key of the bands under the limit), of
    // that many pixels, sizes scaled for `points_par_pouce`.
    QImage image(const QSize& pixels, double points_par_pouce) const;

    // What is shown.
    double getMax() const { return FMax; }
    const Tcouleur& palette() const { return FPalette; }
    bool legendeVisible() const;
    // The colour of cell row i, column j (from 1).
    QColor couleurCellule(std::int32_t i, std::int32_t j) const;
    TGraphePlan* Chart_indices() const { return FChart; }

private:
    TGraphePlan* FChart = nullptr;
    QLabel* FLblVert = nullptr;
    QLabel* FLblBlanc = nullptr;
    double FMax = 0;
    Tcouleur FPalette;
    EchelleCouleur FEchelle = EchelleCouleur::Lineaire;
};

} // namespace lvx
