// What the three result windows share: whether there is a risk, the radiation bands concerned
// (each opening its information window), and the choice of the domain the chart shows — "Tous"
// and one button per hazard domain, named by its effect and band.
#pragma once

#include "hazard/Domaines.hpp"

#include <QColor>
#include <QWidget>

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace lvx {

class TEffetsRayons;

class TPanneauRisques : public QWidget {
    Q_OBJECT

public:
    explicit TPanneauRisques(QWidget* parent = nullptr);

    // The risk text, the band texts and the colour of every domain's buttons: red at risk,
    // `vert` (the colour of "no risk") below the limit. The domain shown stays chosen.
    void majRisques(const TEffetsRayons& effets, QColor vert);
    NomDomaine domaine() const { return FDomaine; }
    // Presses the button of that domain (Dom_Global: "Tous") and tells it.
    void choisitDomaine(NomDomaine domaine);

    QLabel* LblRisque = nullptr;
    QLabel* LblBandes = nullptr;            // "radiation concerned", shown with at least one band
    std::array<QPushButton*, 3> BtnBande{}; // ultraviolet, visible, infrared
    QPushButton* BtnTous = nullptr;
    std::array<QPushButton*, 8> BtnDomaine{}; // risk numbers 1..8
    std::array<QLabel*, 8> LblDomaine{};
    std::array<QPushButton*, 8> BtnEffet{};

Q_SIGNALS:
    void domaineChoisi(lvx::NomDomaine domaine);

private:
    QButtonGroup* FGroupe = nullptr;
    NomDomaine FDomaine = NomDomaine::Dom_Global;
};

} // namespace lvx
