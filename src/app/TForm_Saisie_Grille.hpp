// A work-area grid: corner, size, cells and daily exposure time.
#pragma once

#include <QDialog>

namespace lvx {

class TFrame_Graph_quadrillage;
class TFrame_Valide;
struct TEtatCourant;

class TForm_Saisie_Grille : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Saisie_Grille(TEtatCourant& etat, QWidget* parent = nullptr);

    // Sets the window up for modeCourant: Ajout or Modif of grid numeroCourant (the only modes
    // the window is opened in).
    void preparer();
    int executer();
    // Closing, whatever the button: grilleCourante takes the grid shown.
    void done(int resultat) override;

    QWidget* Panel1 = nullptr;
    TFrame_Graph_quadrillage* Frame_Graph_quadrillage1 = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    TEtatCourant& FEtat;
};

} // namespace lvx
