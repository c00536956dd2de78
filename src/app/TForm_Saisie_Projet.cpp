// The project dialog.
#include "app/TForm_Saisie_Projet.hpp"

#include "app/MessagesRapport.hpp"
#include "app/TEtatCourant.hpp"
#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lvx {

// etat is used only to give the validation frame the address of the current mode. The window keeps
// no reference to it.
TForm_Saisie_Projet::TForm_Saisie_Projet(TEtatCourant& etat, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Saisie_Projet"));
    auto* disposition = new QVBoxLayout(this);
    auto* champs = new QFormLayout;
    champs->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    LabeledEdit_titre = new QLineEdit(this);
    // Title and subtitle are limited to 80 characters as they are typed.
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
    // Standard is checked from the start, so one of the two radios is always checked.
    // getTitreSousTitreModeSaiseConfig relies on this.
    RadioStandard->setChecked(true);
    disposition->addWidget(RadioGroupConfig);
    GroupeEvaluation = new QGroupBox(libelle(kMsgEvaluation), this);
    auto* evaluation = new QFormLayout(GroupeEvaluation);
    evaluation->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // Each assessment field is a line edit limited to 200 characters, added as a labelled row of
    // the group in the order of the calls below.
    const auto champ = [this, evaluation](int message) {
        auto* edit = new QLineEdit(GroupeEvaluation);
        edit->setMaxLength(200);
        evaluation->addRow(libelle(message), edit);
        return edit;
    };
    Edit_Entreprise = champ(kMsgEntreprise);
    Edit_Site = champ(kMsgSite);
    Edit_Evaluateur = champ(kMsgEvaluateur);
    Edit_Date = champ(kMsgDateEvaluation);
    Edit_Conditions = champ(kMsgConditions);
    disposition->addWidget(GroupeEvaluation);
    disposition->addStretch();
    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant);
    Frame_Valide1->definitSujetAide(kSujetProjet);
    Frame_Valide1->BitBtnOK->setDefault(true); // Enter in a field validates
    disposition->addWidget(Frame_Valide1);
    setTabOrder(LabeledEdit_titre, LabeledEdit_sousTitre);
    setTabOrder(LabeledEdit_sousTitre, RadioStandard);
    // Tab goes from the radio pair to the assessment fields. The two radios form one stop, and the
    // arrow keys move between them.
    setTabOrder(RadioSimple, Edit_Entreprise);
    setTabOrder(Edit_Entreprise, Edit_Site);
    setTabOrder(Edit_Site, Edit_Evaluateur);
    setTabOrder(Edit_Evaluateur, Edit_Date);
    setTabOrder(Edit_Date, Edit_Conditions);
    // The window is at least 680 pixels wide, or wider when its contents ask for more.
    resize(std::max(680, sizeHint().width()), sizeHint().height());
}

// Fills the title, the subtitle and the radio for the mode. A mode outside the two values is
// treated as unreachable.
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
        LVX_INATTEIGNABLE("an entry mode outside the enumeration");
    }
}

void TForm_Saisie_Projet::getTitreSousTitreModeSaiseConfig(
    std::string& titre, std::string& sous_titre,
    TypeModeSaisieConfiguration& mode_saisie_config) const {
    // Title and subtitle are returned as typed, surrounding spaces included, unlike the assessment
    // fields in getFiche().
    titre = LabeledEdit_titre->text().toStdString();
    sous_titre = LabeledEdit_sousTitre->text().toStdString();
    if (RadioStandard->isChecked())
        mode_saisie_config = TypeModeSaisieConfiguration::Standard;
    else if (RadioSimple->isChecked())
        mode_saisie_config = TypeModeSaisieConfiguration::Simple;
    else
        LVX_INATTEIGNABLE("neither entry mode checked"); // the dialog always checks one
}

void TForm_Saisie_Projet::initFiche(const FicheEvaluation& fiche) {
    // The whole record is kept so that getFiche() can hand back the fields this window does not
    // show, unchanged.
    FFiche = fiche;
    Edit_Entreprise->setText(QString::fromStdString(fiche.entreprise));
    Edit_Site->setText(QString::fromStdString(fiche.site));
    Edit_Evaluateur->setText(QString::fromStdString(fiche.evaluateur));
    Edit_Date->setText(QString::fromStdString(fiche.date));
    Edit_Conditions->setText(QString::fromStdString(fiche.conditions));
}

FicheEvaluation TForm_Saisie_Projet::getFiche() const {
    // Starts from the kept record and replaces only the five edited fields, each trimmed. For
    // example, "  Site A " becomes "Site A".
    FicheEvaluation f = FFiche;
    f.entreprise = Edit_Entreprise->text().trimmed().toStdString();
    f.site = Edit_Site->text().trimmed().toStdString();
    f.evaluateur = Edit_Evaluateur->text().trimmed().toStdString();
    f.date = Edit_Date->text().trimmed().toStdString();
    f.conditions = Edit_Conditions->text().trimmed().toStdString();
    return f;
}

void TForm_Saisie_Projet::autoriseChangementConfig(bool autorise) {
    // Disabling the group greys out both radios, so the mode read back stays the one set by
    // init().
    RadioGroupConfig->setEnabled(autorise);
}

} // namespace lvx
