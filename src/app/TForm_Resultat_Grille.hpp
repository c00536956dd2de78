// The result window of a grid: the colour map of its cells' indices for the domain shown, in one
// of two views (each cell's own maximum, by default, or every cell looking in the grid's one
// line of sight) and on a linear or logarithmic colour scale; the orientation of its receiving
// surfaces, which the user turns (one evaluation per release of a slider, shown in the
// one-direction view) and may keep in the room; and the table of the values.
#pragma once

#include "app/TEtatCourant.hpp"
#include "exposure/VueIndicesGrille.hpp"
#include "hazard/Domaines.hpp"
#include "report/MaterielRapport.hpp"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace lvx {

class TCadreResultat;
class TEditionLocal;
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
    // The room's edits: "Sauvegarder cette orientation" goes through them (else straight to the
    // project).
    void definitEdition(TEditionLocal* edition) { FEdition = edition; }
    void afficheTableau();
    void ajouteAuRapport();

    const TQuadrillage& grille() const { return FEtat.grilleCourante; }
    NomDomaine domaine() const;
    // The view shown, as the chooser holds it; choosing one redraws the map, the risk summary
    // and an open table.
    VueIndicesGrille vue() const;
    void choisitVue(VueIndicesGrille vue);
    bool echelleLogarithmique() const;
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
    QComboBox* CbxVue = nullptr;
    QCheckBox* ChkBxEchelleLog = nullptr;
    QPushButton* BtnRapport = nullptr;
    QPushButton* BtnSauveOrientation = nullptr;
    QPushButton* BtnTableau = nullptr;

private:
    TableauTexte tableauAffiche();
    void calculeGrille();
    // The risk summary of the view shown.
    void majRisques();
    void vueChoisie();
    void dessineGrille();
    TProjet& projet() const;

    TEtatCourant& FEtat;
    TEditionLocal* FEdition = nullptr;
    TFrame_Graph_general& FVue;
    TCadreResultat* FCadre = nullptr;
    std::unique_ptr<TEffetsRayons> FEffets;
    TForm_TableauResultat* FTableau = nullptr;
    double FRx = 0;
    double FRy = 0;
    double FRz = 0;
    int FNombreCalculs = 0;
    bool FMajEnCours = false;
};

} // namespace lvx
