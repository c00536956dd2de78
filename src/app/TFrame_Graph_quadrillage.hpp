// A work-area grid: its corner, its size along x and y, its cells and its daily exposure time,
// drawn at once as a red mesh in the room.
#pragma once

#include "app/TFrame_Graph_Base.hpp"

#include <cstdint>

class QLineEdit;
class QSpinBox;

namespace lvx {

class TFrame_Graph_temps;
class TQuadrillage;

class TFrame_Graph_quadrillage : public TFrame_Graph_Base {
    Q_OBJECT

public:
    explicit TFrame_Graph_quadrillage(QWidget* parent = nullptr);

    // The room; a new grid will cover the floor in 10 × 10 cells.
    void initDimensionLocal(const TPoint3DLvx& dimensions);
    void initDonneesGrille(const TQuadrillage& grille_affichee);
    void nouveauQuadrillage();
    // The grid shown: its cells from the fields, its time from the time frame.
    void recupDonnees(TQuadrillage& grille_recuperee);
    void libereGrille();

    void TrackBarChange(int axe) override;
    void EditLExit(int axe); // EditLx (0) or EditLy (1) left
    void EditNExit(int axe); // EditNx (0) or EditNy (1) changed

    QLineEdit* EditLx = nullptr;
    QLineEdit* EditLy = nullptr;
    QSpinBox* EditNx = nullptr;
    QSpinBox* EditNy = nullptr;
    TFrame_Graph_temps* Frame_Graph_temps1 = nullptr;

    const TPoint3DLvx& origine() const { return FOrigine; }
    double lx() const { return FLx; }
    double ly() const { return FLy; }
    int nx() const { return FNx; }
    int ny() const { return FNy; }

protected:
    void redessine() override;

private:
    void afficheTaille();
    double tailleMax(int axe) const; // the room's length (width) minus the typed x (y)

    TPoint3DLvx FOrigine;
    double FLx = 1;
    double FLy = 1;
    std::int32_t FNx = 10;
    std::int32_t FNy = 10;
    double FLxLocal = 1;
    double FLyLocal = 1;
    bool FEnCoursDeSaisie = false;
};

} // namespace lvx
