// The project's title, subtitle and entry mode (full or simplified configuration), and the
// assessment's fields the report's title page states (company, site, assessor, date,
// measurement or modelling conditions).
#pragma once

#include "exposure/FicheEvaluation.hpp"
#include "exposure/TypesExposition.hpp"

#include <QDialog>

#include <string>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace lvx {

class TFrame_Valide;
struct TEtatCourant;

class TForm_Saisie_Projet : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Saisie_Projet(TEtatCourant& etat, QWidget* parent = nullptr);

    void init(const std::string& titre, const std::string& sous_titre,
              TypeModeSaisieConfiguration mode_saisie_config);
    void getTitreSousTitreModeSaiseConfig(std::string& titre, std::string& sous_titre,
                                          TypeModeSaisieConfiguration& mode_saisie_config) const;
    // The assessment's fields: the window shows and edits those of the title page; the
    // assessor's texts pass through unchanged (their own window edits them).
    void initFiche(const FicheEvaluation& fiche);
    FicheEvaluation getFiche() const;
    // Whether the entry mode may be changed (the main window decides).
    void autoriseChangementConfig(bool autorise);

    QLineEdit* LabeledEdit_titre = nullptr;
    QLineEdit* LabeledEdit_sousTitre = nullptr;
    QGroupBox* RadioGroupConfig = nullptr;
    QRadioButton* RadioStandard = nullptr;
    QRadioButton* RadioSimple = nullptr;
    QGroupBox* GroupeEvaluation = nullptr;
    QLineEdit* Edit_Entreprise = nullptr;
    QLineEdit* Edit_Site = nullptr;
    QLineEdit* Edit_Evaluateur = nullptr;
    QLineEdit* Edit_Date = nullptr;
    QLineEdit* Edit_Conditions = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;

private:
    FicheEvaluation FFiche; // the texts this window does not edit
};

} // namespace lvx
