// The general characteristics window of a generic furnace.
#include "app/TFormCaracFourGenerique.hpp"

#include "app/TFenetre_Caracteristiques.hpp"

#include "sources/TFourGenerique.hpp"
#include "widgets/BoitesMessage.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

namespace {

QLineEdit* champ(QWidget* parent, double valeur) {
    auto* e = new QLineEdit(QLocale().toString(valeur, 'g', 6), parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

TFormCaracFourGenerique::TFormCaracFourGenerique(const TFourGenerique& four, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormCaracFourGenerique"));
    setWindowTitle(libelle(142));
    auto* disposition = new QVBoxLayout(this);
    // The model keeps metres; the window speaks in centimetres, as the entry window does.
    GroupDiametre = new QGroupBox(libelle(666), this);
    auto* d = new QFormLayout(GroupDiametre);
    EditDiametre = champ(GroupDiametre, four.getDiametreOuvertureMetre() * 100);
    d->addRow(libelle(667), EditDiametre);
    disposition->addWidget(GroupDiametre);
    GroupRectangle = new QGroupBox(libelle(668), this);
    auto* r = new QFormLayout(GroupRectangle);
    EditHauteur = champ(GroupRectangle, four.getHauteurOuvertureMetre() * 100);
    EditLargeur = champ(GroupRectangle, four.getLargeurOuvertureMetre() * 100);
    r->addRow(libelle(669), EditHauteur);
    r->addRow(libelle(670), EditLargeur);
    disposition->addWidget(GroupRectangle);
    auto* t = new QFormLayout;
    EditTemperature = champ(this, four.getTemperatureDegre());
    t->addRow(libelle(665) + QLatin1Char(':'), EditTemperature);
    disposition->addLayout(t);
    const bool circulaire = four.getFormeOuverture() == 0;
    GroupDiametre->setVisible(circulaire);
    GroupRectangle->setVisible(!circulaire);

    ajoutePiedCaracteristiques(*this, *disposition);
}

} // namespace lvx
