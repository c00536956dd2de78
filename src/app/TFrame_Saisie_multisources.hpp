// Several identical sources on a rectangular lattice: counts and spacings along x and y, the
// first source being the one entered. The lattice must stay in the room.
#pragma once

#include <QWidget>

#include <cstdint>

class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace lvx {

class TFrame_Saisie_multisources : public QWidget {
    Q_OBJECT

public:
    explicit TFrame_Saisie_multisources(QWidget* parent = nullptr);

    void initNxNy(std::int32_t nb_X, std::int32_t nb_Y);
    void initLxLyMax(double largeur_max_X, double largeur_max_Y);
    void initOrigine(double x_origine, double y_origine);
    void modifieOrigine(double x_origine, double y_origine);
    void recupDonnees(std::int32_t& nb_X, std::int32_t& nb_Y, double& largeur_X, double& largeur_Y);

    // The last source along each axis must stay in the room: message 2 and a zero spacing on
    // the axis that leaves it.
    void verifieEtendue();
    void EditNExit(int axe);     // count x (0) or y (1) changed
    void EditDeltaExit(int axe); // spacing x (0) or y (1) left

    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLineEdit* EditdeltaX = nullptr;
    QLineEdit* EditDeltaY = nullptr;
    QSpinBox* EditNx = nullptr;
    QSpinBox* EditNy = nullptr;

private:
    std::int32_t FNx = 1;
    std::int32_t FNy = 1;
    // Identical sources one metre apart until the user says otherwise.
    static constexpr double kPasParDefaut = 1.0;
    double FDeltaX = kPasParDefaut;
    double FDeltaY = kPasParDefaut;
    double FLxMax = 0;
    double FLyMax = 0;
    double FCoordPremSourceX = 0;
    double FCoordPremSourceY = 0;
    bool FEnCoursDeSaisie = false;
};

} // namespace lvx
