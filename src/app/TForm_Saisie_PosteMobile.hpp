// A mobile workstation: its route edited one point at a time, each point with its position, its
// daily exposure time and its direction of view.
#pragma once

#include "geometry/TPoint3DLvx.hpp"
#include "widgets/ModeEdition.hpp"

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class QStatusBar;

namespace lvx {

class TFrame_Graph_Coordonnee_temps;
class TFrame_Graph_rotation;
class TFrame_Valide;
struct TEtatCourant;

class TForm_Saisie_PosteMobile : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Saisie_PosteMobile(TEtatCourant& etat, QWidget* parent = nullptr);

    // Sets the window up for modeCourant: Ajout (a new route, its first point created) or Modif
    // of route numeroCourant (the only modes the window is opened in).
    void preparer();
    int executer();
    // Closing, whatever the button: the point shown is stored by its mode.
    void done(int resultat) override;

    // The route editing steps (buttons and clicks on the view's points, i from 0).
    void BitBtnAjoutPtClick();
    void BitBtnSupprimePtClick();
    void clicPoint(int i);
    void TrackBarRotationChange();

    int nombrePoints() const { return FNbPoint; }
    int numeroPoint() const { return FNumPoint; }
    TypeMode modePoint() const { return FModePoint; }

    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel5 = nullptr;
    QLabel* ImagePoste = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QPushButton* BitBtnAjoutPt = nullptr;
    QPushButton* BitBtnSupprimePt = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    TFrame_Graph_Coordonnee_temps* Frame_Graph_Coordonnee_temps1 = nullptr;
    TFrame_Graph_rotation* Frame_Graph_rotation = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    // Stores the point shown into the route as FModePoint says.
    void MAJ_PosteMobileEnCours();
    void enTetesPoint();
    // Point n of the route becomes the one shown, with its angles.
    void affichePoint(int n);

    TEtatCourant& FEtat;
    std::uint8_t FModelePoint = 7;
    std::int32_t FNbPoint = 0;
    std::int32_t FNumPoint = 0;
    std::optional<TPoint3DLvx> FPointEnCours;
    double FTempsEnCours = 1;
    double FRxEnCours = 0;
    double RyEnCours = 0;
    double RzEnCours = 0;
    TypeMode FModePoint = TypeMode::AucuneAction;
};

} // namespace lvx
