// A fixed workstation: its point and its daily exposure time.
#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;

namespace lvx {

class TFrame_Graph_Coordonnee_temps;
class TFrame_Valide;
struct TEtatCourant;

class TForm_Saisie_PosteFixe : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Saisie_PosteFixe(TEtatCourant& etat, QWidget* parent = nullptr);

    // Sets the window up for modeCourant (Ajout or Modif of numeroCourant, the only modes the
    // window is opened in).
    void preparer();
    int executer();
    // Closing, whatever the button: posteFixeCourant takes the point and the time.
    void done(int resultat) override;

    QWidget* Panel2 = nullptr;
    QWidget* Panel4 = nullptr;
    QLabel* StaticText3 = nullptr;
    TFrame_Graph_Coordonnee_temps* Frame_Graph_Coordonnee_temps1 = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    TEtatCourant& FEtat;
    std::uint8_t FModelePoint = 6;
};

} // namespace lvx
