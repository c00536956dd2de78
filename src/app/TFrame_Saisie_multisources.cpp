// The several-sources frame.
#include "app/TFrame_Saisie_multisources.hpp"

#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <limits>

namespace lvx {

TFrame_Saisie_multisources::TFrame_Saisie_multisources(QWidget* parent) : QWidget(parent) {
    auto* disposition = new QHBoxLayout(this);
    GroupBox4 = new QGroupBox(libelle(146), this);
    auto* nombres = new QGridLayout(GroupBox4);
    EditNx = new QSpinBox(GroupBox4);
    EditNy = new QSpinBox(GroupBox4);
    GroupBox3 = new QGroupBox(libelle(147), this);
    auto* pas = new QGridLayout(GroupBox3);
    EditdeltaX = new QLineEdit(GroupBox3);
    EditDeltaY = new QLineEdit(GroupBox3);
    for (int a = 0; a < 2; ++a) {
        QSpinBox* n = a == 0 ? EditNx : EditNy;
        QLineEdit* d = a == 0 ? EditdeltaX : EditDeltaY;
        n->setRange(1, std::numeric_limits<int>::max());
        n->setValue(1);
        installeFiltre(n, filtreSaisieEntier);
        nombres->addWidget(new QLabel(libelle(144 + a), GroupBox4), a, 0);
        nombres->addWidget(n, a, 1);
        d->setAlignment(Qt::AlignRight);
        d->setText(texteFixe(kPasParDefaut, 3));
        installeFiltre(d, filtreSaisieReelSigne);
        pas->addWidget(new QLabel(QString::fromLatin1(a == 0 ? "X" : "Y"), GroupBox3), a, 0);
        pas->addWidget(d, a, 1);
        pas->addWidget(new QLabel(QStringLiteral("m"), GroupBox3), a, 2);
        connect(n, &QSpinBox::valueChanged, this, [this, a] { EditNExit(a); });
        connect(d, &QLineEdit::editingFinished, this, [this, a] { EditDeltaExit(a); });
    }
    disposition->addWidget(GroupBox4);
    disposition->addWidget(GroupBox3);
    setTabOrder(EditNx, EditNy);
    setTabOrder(EditNy, EditdeltaX);
    setTabOrder(EditdeltaX, EditDeltaY);
}

void TFrame_Saisie_multisources::verifieEtendue() {
    if ((FNx - 1) * FDeltaX + FCoordPremSourceX > FLxMax) {
        afficheErreurSaisie(this, 2);
        FDeltaX = 0;
        EditdeltaX->setText(texteFixe(0, 3));
    }
    if ((FNy - 1) * FDeltaY + FCoordPremSourceY > FLyMax) {
        afficheErreurSaisie(this, 2);
        FDeltaY = 0;
        EditDeltaY->setText(texteFixe(0, 3));
    }
}

void TFrame_Saisie_multisources::EditNExit(int axe) {
    (axe == 0 ? FNx : FNy) = (axe == 0 ? EditNx : EditNy)->value();
    verifieEtendue();
}

void TFrame_Saisie_multisources::EditDeltaExit(int axe) {
    // The message box takes the focus away from the field: the second exit is ignored.
    if (FEnCoursDeSaisie)
        return;
    FEnCoursDeSaisie = true;
    QLineEdit* d = axe == 0 ? EditdeltaX : EditDeltaY;
    bool ok = false;
    const double v = lireNombre(d->text(), &ok);
    if (ok) {
        (axe == 0 ? FDeltaX : FDeltaY) = v;
        d->setText(texteFixe(v, 3));
    } else {
        d->setText(texteFixe(0, 3));
        afficheErreurSaisie(this, 1);
    }
    verifieEtendue();
    FEnCoursDeSaisie = false;
}

void TFrame_Saisie_multisources::initNxNy(std::int32_t nb_X, std::int32_t nb_Y) {
    FNx = nb_X;
    FNy = nb_Y;
    const QSignalBlocker b1(EditNx);
    const QSignalBlocker b2(EditNy);
    EditNx->setValue(nb_X);
    EditNy->setValue(nb_Y);
    if (nb_X == 1) {
        FDeltaX = kPasParDefaut;
        EditdeltaX->setText(texteFixe(kPasParDefaut, 3));
    }
    if (nb_Y == 1) {
        FDeltaY = kPasParDefaut;
        EditDeltaY->setText(texteFixe(kPasParDefaut, 3));
    }
}

void TFrame_Saisie_multisources::initLxLyMax(double largeur_max_X, double largeur_max_Y) {
    FLxMax = largeur_max_X;
    FLyMax = largeur_max_Y;
}

void TFrame_Saisie_multisources::initOrigine(double x_origine, double y_origine) {
    FCoordPremSourceX = x_origine;
    FCoordPremSourceY = y_origine;
}

void TFrame_Saisie_multisources::modifieOrigine(double x_origine, double y_origine) {
    initOrigine(x_origine, y_origine);
    verifieEtendue();
}

void TFrame_Saisie_multisources::recupDonnees(std::int32_t& nb_X, std::int32_t& nb_Y,
                                              double& largeur_X, double& largeur_Y) {
    nb_X = FNx;
    nb_Y = FNy;
    largeur_X = FDeltaX;
    largeur_Y = FDeltaY;
}

} // namespace lvx
