// The result window of a grid: the colour map of its cells' indices for the domain shown, the
// orientation of its receiving surfaces, which the user turns (one evaluation per release of a
// slider) and may keep in the room, and the table of the values.
#pragma once

#include "app/TEtatCourant.hpp"
#include "common/DEFTYPE.hpp"
#include "report/MaterielRapport.hpp"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace lvx {

class TEffetsRayons;
class TForm_TableauResultat;
class TFrame_Graph_general;
class TFrame_Graph_indices_grilles;
class TFrame_Graph_rotation;
class TPanneauRisques;
class TProjet;

class TForm_Resultat_Grille : public QDialog {
    Q_OBJECT

public:
    TForm_Resultat_Grille(TEtatCourant& etat, TFrame_Graph_general& vue, QWidget* parent = nullptr);
    ~TForm_Resultat_Grille() override;

    // Fills the window for grid numeroCourant of the open project. Then exec().
    void initialise(const QString& referentiel);
    // The angles of the rotation frame, evaluated and drawn, when they differ from the last
    // evaluated ones and no slider is held down.
    void rotationModifiee();
    void sauvegardeOrientation();
    void afficheTableau();
    void ajouteAuRapport();

    const TQuadrillage& grille() const { return FEtat.grilleCourante; }
    NomDomaine domaine() const;
    const TEffetsRayons& effets() const { return *FEffets; }
    // How many evaluations the window made since it was filled.
    int nombreCalculs() const { return FNombreCalculs; }
    TForm_TableauResultat* tableau() const { return FTableau; }

    TFrame_Graph_indices_grilles* Frame_Graph = nullptr;
    TFrame_Graph_rotation* Frame_Rotation = nullptr;
    TPanneauRisques* Panneau = nullptr;
    QLabel* LblCalcul = nullptr;
    QLabel* StatusPanel = nullptr;
    QCheckBox* ChkBxNumSource = nullptr;
    QPushButton* BtnRapport = nullptr;
    QPushButton* BtnSauveOrientation = nullptr;
    QPushButton* BtnTableau = nullptr;

private:
    TableauTexte tableauAffiche();
    void calculeGrille();
    void dessineGrille();
    TProjet& projet() const;

    TEtatCourant& FEtat;
    TFrame_Graph_general& FVue;
    std::unique_ptr<TEffetsRayons> FEffets;
    TForm_TableauResultat* FTableau = nullptr;
    double FRx = 0;
    double FRy = 0;
    double FRz = 0;
    int FNombreCalculs = 0;
    bool FMajEnCours = false;
};

} // namespace lvx
