// The result window of a mobile workstation: the route with each point coloured by its index
// for the domain shown, the index of the point chosen, the route's cumulated indices per domain
// and the table of the points.
#pragma once

#include "app/TEtatCourant.hpp"
#include "hazard/Domaines.hpp"
#include "report/MaterielRapport.hpp"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lvx {

class TCadreResultat;
class TEffetsRayons;
class TForm_TableauResultat;
class TFrame_Graph_general;
class TFrame_Graph_indices_Postes;
class TPanneauRisques;
class TProjet;

class TForm_Resultat_PosteMobile : public QDialog {
    Q_OBJECT

public:
    TForm_Resultat_PosteMobile(TEtatCourant& etat, TFrame_Graph_general& vue,
                               QWidget* parent = nullptr);
    ~TForm_Resultat_PosteMobile() override;

    // Fills the window for mobile workstation numeroCourant; `titre`, when not empty, heads
    // the chart (simplified and measurement computations). Then exec().
    void initialise(const QString& referentiel, const QString& titre = QString());
    // Route point k (from 1) becomes the point shown.
    void choisitPoint(std::int32_t k);
    void afficheTableau();
    void ajouteAuRapport();

    const TPosteWMobil& poste() const { return FEtat.posteMobileCourant; }
    NomDomaine domaine() const;
    std::int32_t numPoint() const { return FNumPoint; }
    TForm_TableauResultat* tableau() const { return FTableau; }

    TFrame_Graph_indices_Postes* Frame_Graph = nullptr;
    TPanneauRisques* Panneau = nullptr;
    std::array<QLineEdit*, 8> EditCumul{}; // risk numbers 1..8
    QCheckBox* ChkBxNumSource = nullptr;
    QPushButton* BtnRapport = nullptr;
    QPushButton* BtnTableau = nullptr;

private:
    TableauTexte tableauAffiche();
    void dessine();
    TProjet& projet() const;

    TEtatCourant& FEtat;
    TFrame_Graph_general& FVue;
    TCadreResultat* FCadre = nullptr;
    std::unique_ptr<TEffetsRayons> FEffets;
    TForm_TableauResultat* FTableau = nullptr;
    std::int32_t FNumPoint = 1;
    QString FTitre;
};

} // namespace lvx
