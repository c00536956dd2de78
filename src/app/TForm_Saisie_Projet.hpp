// The project's title, subtitle and entry mode (full or simplified configuration).
#pragma once

#include "common/DEFTYPE.hpp"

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
    // Whether the entry mode may be changed (the main window decides).
    void autoriseChangementConfig(bool autorise);

    QLineEdit* LabeledEdit_titre = nullptr;
    QLineEdit* LabeledEdit_sousTitre = nullptr;
    QGroupBox* RadioGroupConfig = nullptr;
    QRadioButton* RadioStandard = nullptr;
    QRadioButton* RadioSimple = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;
};

} // namespace lvx
