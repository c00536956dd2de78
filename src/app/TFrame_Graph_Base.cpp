// The shared part of the point and grid entry frames.
#include "app/TFrame_Graph_Base.hpp"

#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TVueEntree.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lvx {

namespace {

// Nearest whole number, halves to the even neighbour.
int arrondi(double x) {
    return static_cast<int>(std::nearbyint(x));
}

} // namespace

TFrame_Graph_Base::TFrame_Graph_Base(int echelle, QWidget* parent)
    : QWidget(parent), FEchelle(echelle) {
    auto* disposition = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    Chart_Coord = new TVueEntree(this);
    RadioButtonRotActive = new QRadioButton(libelle(134), this);
    RadioButtonRotDefaut = new QRadioButton(libelle(135), this);
    RadioButtonRotDefaut->setChecked(true);
    gauche->addWidget(Chart_Coord, 1);
    gauche->addWidget(RadioButtonRotActive);
    gauche->addWidget(RadioButtonRotDefaut);
    disposition->addLayout(gauche, 3);

    auto* droite = new QVBoxLayout;
    FZoneChamps = new QWidget(this);
    auto* zone = new QVBoxLayout(FZoneChamps);
    zone->setContentsMargins(0, 0, 0, 0);
    GroupBoxCoord = new QGroupBox(FZoneChamps);
    auto* grille = new QGridLayout(GroupBoxCoord);
    const char* noms[3] = {"X", "Y", "Z"};
    QWidget* precedent = nullptr;
    for (int a = 0; a < 3; ++a) {
        LabelAxe[a] = new QLabel(QString::fromLatin1(noms[a]), GroupBoxCoord);
        TrackBar[a] = new QSlider(Qt::Horizontal, GroupBoxCoord);
        TrackBar[a]->setTickPosition(QSlider::TicksBelow);
        // A slider squeezed by a narrow dialog still reads as one.
        TrackBar[a]->setMinimumWidth(120);
        LabelMax[a] = new QLabel(GroupBoxCoord);
        Edit[a] = new QLineEdit(GroupBoxCoord);
        Edit[a]->setAlignment(Qt::AlignRight);
        Edit[a]->setMaximumWidth(90);
        Edit[a]->setMinimumWidth(64); // "10,000" whole
        installeFiltre(Edit[a], filtreSaisieReelSigne);
        grille->addWidget(LabelAxe[a], a, 0);
        grille->addWidget(new QLabel(QStringLiteral("0"), GroupBoxCoord), a, 1);
        grille->addWidget(TrackBar[a], a, 2);
        grille->addWidget(LabelMax[a], a, 3);
        grille->addWidget(Edit[a], a, 4);
        grille->addWidget(new QLabel(QStringLiteral("m"), GroupBoxCoord), a, 5);
        connect(TrackBar[a], &QSlider::valueChanged, this, [this, a] { TrackBarChange(a); });
        connect(Edit[a], &QLineEdit::editingFinished, this, [this, a] { EditExit(a); });
        // Tab goes field to field; the sliders follow the fields.
        if (precedent != nullptr)
            setTabOrder(precedent, Edit[a]);
        precedent = Edit[a];
    }
    for (int a = 0; a < 3; ++a)
        setTabOrder(a == 0 ? static_cast<QWidget*>(Edit[2]) : TrackBar[a - 1], TrackBar[a]);
    grille->setColumnStretch(2, 1);
    zone->addWidget(GroupBoxCoord);
    droite->addWidget(FZoneChamps);
    droite->addStretch();
    disposition->addLayout(droite, 2);

    connect(RadioButtonRotActive, &QRadioButton::toggled, this,
            [this](bool actif) { Chart_Coord->activeRotation(actif); });
    connect(RadioButtonRotDefaut, &QRadioButton::toggled, this, [this](bool actif) {
        if (actif)
            Chart_Coord->vueParDefaut();
    });
}

void TFrame_Graph_Base::initAxes(const TPoint3DLvx& dimensions) {
    FDimensions = dimensions;
    const double d[3] = {dimensions.getX(), dimensions.getY(), dimensions.getZ()};
    for (int a = 0; a < 3; ++a) {
        const QSignalBlocker bloque(TrackBar[a]);
        TrackBar[a]->setRange(0, arrondi(d[a] * FEchelle));
        TrackBar[a]->setTickInterval(std::max(1, arrondi(d[a] * FEchelle / 10.0)));
        TrackBar[a]->setSingleStep(std::max(1, FEchelle / 100));
        TrackBar[a]->setPageStep(std::max(1, arrondi(d[a] * FEchelle / 10.0)));
        LabelMax[a]->setText(QLocale().toString(d[a]));
    }
    Chart_Coord->initDimensions(dimensions);
}

bool TFrame_Graph_Base::lireChamps(TPoint3DLvx& p) const {
    double v[3] = {0, 0, 0};
    for (int a = 0; a < 3; ++a) {
        bool ok = false;
        v[a] = lireNombre(Edit[a]->text(), &ok);
        if (!ok)
            return false;
    }
    p.modifCoord(v[0], v[1], v[2]);
    return true;
}

void TFrame_Graph_Base::afficheCoord(const TPoint3DLvx& p) {
    const double v[3] = {p.getX(), p.getY(), p.getZ()};
    for (int a = 0; a < 3; ++a) {
        const QSignalBlocker bloque(TrackBar[a]);
        Edit[a]->setText(texteFixe(v[a], 3));
        TrackBar[a]->setValue(arrondi(v[a] * FEchelle));
    }
}

void TFrame_Graph_Base::TrackBarChange(int axe) {
    Edit[axe]->setText(texteFixe(static_cast<double>(TrackBar[axe]->value()) / FEchelle, 3));
    redessine();
}

void TFrame_Graph_Base::EditExit(int axe) {
    // The message box takes the focus away from the field: the second exit is ignored.
    if (FEnCoursDeSaisie)
        return;
    FEnCoursDeSaisie = true;
    bool ok = false;
    const double v = lireNombre(Edit[axe]->text(), &ok);
    if (!ok) {
        {
            const QSignalBlocker bloque(TrackBar[axe]);
            TrackBar[axe]->setValue(0);
        }
        Edit[axe]->setText(texteFixe(0, 3));
        redessine();
        afficheErreurSaisie(this, 1);
    } else {
        // The slider bounds the value to the room; the field shows where it ended.
        const double position = std::clamp<double>(
            std::nearbyint(v * FEchelle), TrackBar[axe]->minimum(), TrackBar[axe]->maximum());
        const QSignalBlocker bloque(TrackBar[axe]);
        TrackBar[axe]->setValue(static_cast<int>(position));
        TrackBarChange(axe);
    }
    FEnCoursDeSaisie = false;
}

} // namespace lvx
