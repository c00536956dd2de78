// The daily exposure time frame.
#include "app/TFrame_Graph_temps.hpp"

#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace lvx {

TFrame_Graph_temps::TFrame_Graph_temps(QWidget* parent) : QWidget(parent) {
    auto* cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(libelle(36), this);
    cadre->addWidget(GroupBox1);
    auto* grille = new QGridLayout(GroupBox1);
    EditHeure = new QSpinBox(GroupBox1);
    EditHeure->setRange(0, 8);
    EditMinute = new QSpinBox(GroupBox1);
    EditMinute->setRange(0, 59);
    EditSeconde = new QLineEdit(GroupBox1);
    EditSeconde->setAlignment(Qt::AlignRight);
    SpinButtonSecUp = new QToolButton(GroupBox1);
    SpinButtonSecUp->setArrowType(Qt::UpArrow);
    SpinButtonSecDown = new QToolButton(GroupBox1);
    SpinButtonSecDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {SpinButtonSecUp, SpinButtonSecDown}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setFixedSize(18, 12);
    }
    auto* fleches = new QVBoxLayout;
    fleches->setSpacing(0);
    fleches->addWidget(SpinButtonSecUp);
    fleches->addWidget(SpinButtonSecDown);
    grille->addWidget(EditHeure, 0, 0);
    grille->addWidget(new QLabel(QStringLiteral("h"), GroupBox1), 0, 1);
    grille->addWidget(EditMinute, 0, 2);
    grille->addWidget(new QLabel(QStringLiteral("min"), GroupBox1), 0, 3);
    grille->addWidget(EditSeconde, 0, 4);
    grille->addLayout(fleches, 0, 5);
    grille->addWidget(new QLabel(QStringLiteral("s"), GroupBox1), 0, 6);
    grille->setColumnStretch(4, 1);
    setTabOrder(EditHeure, EditMinute);
    setTabOrder(EditMinute, EditSeconde);

    installeFiltre(EditHeure, filtreSaisieEntier);
    installeFiltre(EditMinute, filtreSaisieEntier);
    installeFiltre(EditSeconde, filtreSaisieReel);
    connect(SpinButtonSecUp, &QToolButton::clicked, this, [this] { SpinButtonSecUpClick(); });
    connect(SpinButtonSecDown, &QToolButton::clicked, this, [this] { SpinButtonSecDownClick(); });
    connect(EditSeconde, &QLineEdit::editingFinished, this, [this] { EditSecondeExit(); });
    init_Temps(1);
}

void TFrame_Graph_temps::init_Temps(double duree_exposition) {
    FHeure = static_cast<int>(std::trunc(duree_exposition / 3600));
    FMinute = static_cast<int>(std::trunc(std::trunc(duree_exposition - 3600.0 * FHeure) / 60));
    FSeconde = duree_exposition - 3600.0 * FHeure - 60.0 * FMinute;
    EditHeure->setValue(FHeure);
    EditMinute->setValue(FMinute);
    afficheSecondes();
}

void TFrame_Graph_temps::afficheSecondes() {
    EditSeconde->setText(texteCourt(FSeconde, 3));
}

double TFrame_Graph_temps::Temps() const {
    const int h = EditHeure->value();
    int m = EditMinute->value();
    bool ok = false;
    double s = lireNombre(EditSeconde->text(), &ok);
    if (h == 8) {
        m = 0;
        s = 0;
    }
    if (h == 0 && m == 0 && s == 0)
        s = 1;
    return 3600.0 * h + 60.0 * m + s;
}

// An unreadable seconds field goes back to the stored seconds.
void TFrame_Graph_temps::EditSecondeExit() {
    bool ok = false;
    const double s = lireNombre(EditSeconde->text(), &ok);
    if (ok) {
        FSeconde = s;
        return;
    }
    // The message box takes the focus away from the field: the second exit is ignored.
    if (FEnCoursDeSaisie)
        return;
    FEnCoursDeSaisie = true;
    afficheSecondes();
    afficheErreurSaisie(this, 1);
    FEnCoursDeSaisie = false;
}

void TFrame_Graph_temps::SpinButtonSecDownClick() {
    if (FSeconde > 0)
        FSeconde -= 1;
    if (FSeconde < 0)
        FSeconde = 0;
    afficheSecondes();
}

void TFrame_Graph_temps::SpinButtonSecUpClick() {
    if (FSeconde < 59)
        FSeconde += 1;
    afficheSecondes();
}

} // namespace lvx
