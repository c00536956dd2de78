// The project dialog.
#include "app/TForm_Saisie_Projet.hpp"

#include "app/TEtatCourant.hpp"
#include "common/Erreurs.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lvx {

TForm_Saisie_Projet::TForm_Saisie_Projet(TEtatCourant& etat, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Saisie_Projet"));
    auto* disposition = new QVBoxLayout(this);
    auto* champs = new QFormLayout;
    champs->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    LabeledEdit_titre = new QLineEdit(this);
    LabeledEdit_titre->setMaxLength(80);
    LabeledEdit_sousTitre = new QLineEdit(this);
    LabeledEdit_sousTitre->setMaxLength(80);
    champs->addRow(libelle(95), LabeledEdit_titre);
    champs->addRow(libelle(96), LabeledEdit_sousTitre);
    disposition->addLayout(champs);
    RadioGroupConfig = new QGroupBox(this);
    auto* radios = new QVBoxLayout(RadioGroupConfig);
    RadioStandard = new QRadioButton(libelle(299), RadioGroupConfig);
    RadioSimple = new QRadioButton(libelle(300), RadioGroupConfig);
    radios->addWidget(RadioStandard);
    radios->addWidget(RadioSimple);
    RadioStandard->setChecked(true);
    disposition->addWidget(RadioGroupConfig);
    disposition->addStretch();
    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant);
    Frame_Valide1->definitPageAide(12);
    Frame_Valide1->BitBtnOK->setDefault(true); // Enter in a field validates
    disposition->addWidget(Frame_Valide1);
    setTabOrder(LabeledEdit_titre, LabeledEdit_sousTitre);
    setTabOrder(LabeledEdit_sousTitre, RadioStandard);
    resize(520, sizeHint().height());
}

void TForm_Saisie_Projet::init(const std::string& titre, const std::string& sous_titre,
                               TypeModeSaisieConfiguration mode_saisie_config) {
    LabeledEdit_titre->setText(QString::fromStdString(titre));
    LabeledEdit_sousTitre->setText(QString::fromStdString(sous_titre));
    switch (mode_saisie_config) {
    case TypeModeSaisieConfiguration::Standard:
        RadioStandard->setChecked(true);
        break;
    case TypeModeSaisieConfiguration::Simple:
        RadioSimple->setChecked(true);
        break;
    default:
        throw ErreurLvx("cas non géré");
    }
}

void TForm_Saisie_Projet::getTitreSousTitreModeSaiseConfig(
    std::string& titre, std::string& sous_titre,
    TypeModeSaisieConfiguration& mode_saisie_config) const {
    titre = LabeledEdit_titre->text().toStdString();
    sous_titre = LabeledEdit_sousTitre->text().toStdString();
    if (RadioStandard->isChecked())
        mode_saisie_config = TypeModeSaisieConfiguration::Standard;
    else if (RadioSimple->isChecked())
        mode_saisie_config = TypeModeSaisieConfiguration::Simple;
    else
        throw ErreurLvx("cas non géré");
}

void TForm_Saisie_Projet::autoriseChangementConfig(bool autorise) {
    RadioGroupConfig->setEnabled(autorise);
}

} // namespace lvx
