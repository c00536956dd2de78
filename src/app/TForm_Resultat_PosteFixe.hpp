// The result window of the fixed workstations: the indices of the workstation shown in its line
// of sight, which the user turns by hand, toward a chosen source or toward the direction of
// maximum risk of a chosen domain; the turned line of sight can be kept in the room.
#pragma once

#include "app/TEtatCourant.hpp"
#include "hazard/Domaines.hpp"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace lvx {

class TCadreResultat;
class TEditionLocal;
class TEffetsRayons;
class TFrame_Graph_general;
class TFrame_Graph_indices_Postes;
class TFrame_Graph_rotation;
class TPanneauRisques;
class TProjet;

class TForm_Resultat_PosteFixe : public QDialog {
    Q_OBJECT

public:
    // `vue` is the main window's room view, whose series the chart copies.
    TForm_Resultat_PosteFixe(TEtatCourant& etat, TFrame_Graph_general& vue,
                             QWidget* parent = nullptr);
    ~TForm_Resultat_PosteFixe() override;

    // Fills the window for fixed workstation 1 of the open project; `referentiel` labels the
    // framework. Then exec().
    void initialise(const QString& referentiel);
    // Makes fixed workstation n current (a click on it in the chart).
    void choisitPoste(std::int32_t n);
    // Source choice: 0 is "-", k the source k. Risk choice: 0 is "-", k the risk number k.
    void choisitSource(int k);
    void choisitRisque(int k);
    // The line of sight given by the rotation frame, evaluated and drawn.
    void calculeEtDessine();
    void sauvegardeOrientation();
    // The room's edits: "Sauvegarder cette orientation" goes through them (else straight to the
    // project).
    void definitEdition(TEditionLocal* edition) { FEdition = edition; }
    void ajouteAuRapport();

    const TPosteWFixe& poste() const { return FEtat.posteFixeCourant; }
    NomDomaine domaine() const;
    const TEffetsRayons& effets() const { return *FEffets; }

    TFrame_Graph_indices_Postes* Frame_Graph = nullptr;
    TFrame_Graph_rotation* Frame_Rotation = nullptr;
    TPanneauRisques* Panneau = nullptr;
    QLabel* LblPoste = nullptr;
    QComboBox* CbxSource = nullptr;
    QComboBox* CbxRisque = nullptr;
    QCheckBox* ChkBxNumSource = nullptr;
    QPushButton* BtnRapport = nullptr;
    QPushButton* BtnSauveOrientation = nullptr;
    std::array<QLabel*, 3> StatusPanel{};

private:
    void chargePoste();
    void evalue();
    void dessine();
    void majCadreRotation();
    TProjet& projet() const;

    TEtatCourant& FEtat;
    TEditionLocal* FEdition = nullptr;
    TFrame_Graph_general& FVue;
    TCadreResultat* FCadre = nullptr;
    std::unique_ptr<TEffetsRayons> FEffets;
    bool FMajEnCours = false;
};

} // namespace lvx
