// The generic furnace window.
#include "app/TFenetreSaisieFourGenerique.hpp"

#include "sources/TFourGenerique.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace lvx {

namespace {

QSpinBox* spin(QWidget* parent, int min, int max, int valeur, const QString& unite) {
    auto* s = new QSpinBox(parent);
    s->setRange(min, max);
    s->setValue(valeur);
    s->setSuffix(unite);
    return s;
}

int centimetres(double metres) {
    return static_cast<int>(std::lround(metres * 100));
}

} // namespace

TFenetreSaisieFourGenerique::TFenetreSaisieFourGenerique(const FourSaisi& four, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FenetreSaisieFourGenerique"));
    setWindowTitle(libelle(661));
    auto* disposition = new QVBoxLayout(this);
    auto* forme = new QGroupBox(libelle(662), this);
    auto* formes = new QHBoxLayout(forme);
    RadioCirculaire = new QRadioButton(libelle(663), forme);
    RadioRectangulaire = new QRadioButton(libelle(664), forme);
    formes->addWidget(RadioCirculaire);
    formes->addWidget(RadioRectangulaire);
    disposition->addWidget(forme);
    auto* temperature = new QGroupBox(libelle(665), this);
    auto* t = new QHBoxLayout(temperature);
    SpinTemperature =
        spin(temperature, 700, 2500, static_cast<int>(std::lround(four.temperatureDegre)),
             QStringLiteral(" °C"));
    t->addWidget(SpinTemperature);
    disposition->addWidget(temperature);
    GroupDiametre = new QGroupBox(libelle(666), this);
    auto* d = new QFormLayout(GroupDiametre);
    SpinDiametre =
        spin(GroupDiametre, 2, 10000, centimetres(four.diametreMetre), QStringLiteral(" cm"));
    d->addRow(libelle(667), SpinDiametre);
    disposition->addWidget(GroupDiametre);
    GroupRectangle = new QGroupBox(libelle(668), this);
    auto* r = new QFormLayout(GroupRectangle);
    SpinHauteur =
        spin(GroupRectangle, 2, 10000, centimetres(four.hauteurMetre), QStringLiteral(" cm"));
    SpinLargeur =
        spin(GroupRectangle, 2, 10000, centimetres(four.largeurMetre), QStringLiteral(" cm"));
    r->addRow(libelle(669), SpinHauteur);
    r->addRow(libelle(670), SpinLargeur);
    disposition->addWidget(GroupRectangle);
    Frame_Valide1 = new TFrame_Valide(this);
    Frame_Valide1->definitSujetAide(kSujetFourGenerique);
    disposition->addWidget(Frame_Valide1);
    (four.forme == 1 ? RadioRectangulaire : RadioCirculaire)->setChecked(true);
    formeChoisie();
    connect(RadioCirculaire, &QRadioButton::toggled, this, [this] { formeChoisie(); });
}

void TFenetreSaisieFourGenerique::formeChoisie() {
    GroupDiametre->setVisible(RadioCirculaire->isChecked());
    GroupRectangle->setVisible(!RadioCirculaire->isChecked());
}

FourSaisi TFenetreSaisieFourGenerique::fourDeSource(const TSource& source) {
    FourSaisi f;
    if (source.getNumGenreSource() != kGenreFourGenerique)
        return f;
    if (const auto* four =
            dynamic_cast<const TFourGenerique*>(source.getReflecteurGenerique().get())) {
        f.forme = four->getFormeOuverture();
        f.temperatureDegre = four->getTemperatureDegre();
        f.diametreMetre = four->getDiametreOuvertureMetre();
        f.largeurMetre = four->getLargeurOuvertureMetre();
        f.hauteurMetre = four->getHauteurOuvertureMetre();
    }
    return f;
}

FourSaisi TFenetreSaisieFourGenerique::four() const {
    FourSaisi f;
    f.forme = RadioCirculaire->isChecked() ? 0 : 1;
    f.temperatureDegre = SpinTemperature->value();
    f.diametreMetre = SpinDiametre->value() / 100.0;
    f.hauteurMetre = SpinHauteur->value() / 100.0;
    f.largeurMetre = SpinLargeur->value() / 100.0;
    return f;
}

} // namespace lvx
