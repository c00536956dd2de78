// The rotation entry frame.
#include "app/TFrame_Graph_rotation.hpp"

#include "widgets/ApercuRotation.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TVueEntree.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace lvx {

TFrame_Graph_rotation::TFrame_Graph_rotation(QWidget* parent) : QWidget(parent) {
    auto* disposition = new QHBoxLayout(this);
    Chart_rotation = new TVueEntree(this);
    Chart_rotation->setObjectName(QStringLiteral("Chart_rotation"));
    prepareVueRotation(*Chart_rotation);
    disposition->addWidget(Chart_rotation, 1);
    GroupBox1 = new QGroupBox(libelle(148), this);
    auto* grille = new QGridLayout(GroupBox1);
    for (int a = 0; a < 3; ++a) {
        LabelRot[a] = new QLabel(libelle(149 + a), GroupBox1);
        TrackBar[a] = new QSlider(Qt::Horizontal, GroupBox1);
        TrackBar[a]->setRange(-180, 180);
        TrackBar[a]->setSingleStep(10);
        TrackBar[a]->setPageStep(10);
        TrackBar[a]->setTickInterval(45);
        TrackBar[a]->setTickPosition(QSlider::TicksBelow);
        TrackBar[a]->setMinimumWidth(120);
        Edit[a] = new QLineEdit(QStringLiteral("0"), GroupBox1);
        Edit[a]->setAlignment(Qt::AlignRight);
        Edit[a]->setMaximumWidth(60);
        installeFiltre(Edit[a], filtreSaisieReelSigne);
        grille->addWidget(LabelRot[a], 2 * a, 0, 1, 3);
        grille->addWidget(TrackBar[a], 2 * a + 1, 0);
        grille->addWidget(Edit[a], 2 * a + 1, 1);
        grille->addWidget(new QLabel(QStringLiteral("Deg"), GroupBox1), 2 * a + 1, 2);
        connect(TrackBar[a], &QSlider::valueChanged, this, [this, a] { TrackBarChange(a); });
        connect(Edit[a], &QLineEdit::editingFinished, this, [this, a] { EditExit(a); });
    }
    grille->setColumnStretch(0, 1);
    disposition->addWidget(GroupBox1, 1);
    for (int a = 0; a < 3; ++a) {
        setTabOrder(a == 0 ? static_cast<QWidget*>(this) : Edit[a - 1], TrackBar[a]);
        setTabOrder(TrackBar[a], Edit[a]);
    }
    redessine();
}

int TFrame_Graph_rotation::angleChamp(int axe) const {
    bool ok = false;
    const int v = lireEntier(Edit[axe]->text(), &ok);
    return ok ? v : 0;
}

void TFrame_Graph_rotation::init(double rot_X, double rot_Y, double rot_Z) {
    const double angles[3] = {rot_X, rot_Y, rot_Z};
    for (int a = 0; a < 3; ++a) {
        const int v = static_cast<int>(std::nearbyint(angles[a]));
        const QSignalBlocker bloque(TrackBar[a]);
        TrackBar[a]->setValue(v);
        Edit[a]->setText(QLocale().toString(v));
    }
    redessine();
}

void TFrame_Graph_rotation::TrackBarChange(int axe) {
    Edit[axe]->setText(QLocale().toString(TrackBar[axe]->value()));
    redessine();
    Q_EMIT angleModifie();
}

void TFrame_Graph_rotation::EditExit(int axe) {
    if (FEnCoursDeSaisie)
        return;
    FEnCoursDeSaisie = true;
    bool ok = false;
    const int v = lireEntier(Edit[axe]->text(), &ok);
    const int borne = ok ? std::clamp(v, -180, 180) : 0;
    {
        const QSignalBlocker bloque(TrackBar[axe]);
        TrackBar[axe]->setValue(borne);
    }
    Edit[axe]->setText(QLocale().toString(borne));
    redessine();
    Q_EMIT angleModifie();
    if (!ok)
        afficheErreurSaisie(this, 1);
    FEnCoursDeSaisie = false;
}

void TFrame_Graph_rotation::redessine() {
    const ApercuRotation apercu = apercuRotation(angleChamp(0), angleChamp(1), angleChamp(2));
    afficheApercuRotation(*Chart_rotation, apercu);
    FVecteurZ = apercu.axeVision;
}

void TFrame_Graph_rotation::recupAngleRotation(double& rot_X, double& rot_Y, double& rot_Z) const {
    rot_X = angleChamp(0);
    rot_Y = angleChamp(1);
    rot_Z = angleChamp(2);
}

void TFrame_Graph_rotation::renvoieAxeZ(double& x_axe, double& y_axe, double& z_axe) {
    redessine();
    x_axe = FVecteurZ.getX();
    y_axe = FVecteurZ.getY();
    z_axe = FVecteurZ.getZ();
}

void TFrame_Graph_rotation::montreAxeCalcule(const TVecteur& axe) {
    Chart_rotation->initTitre(texteVecteur(axe));
}

void TFrame_Graph_rotation::SauveImageGraph(const QString& Nomfich) {
    // The report's picture: the preview of the angles shown, under the caption shown, drawn by
    // its painter on white at print resolution.
    ApercuRotation apercu = apercuRotation(angleChamp(0), angleChamp(1), angleChamp(2));
    apercu.titre = Chart_rotation->titre();
    (void)sauveImageImpression([&apercu](QPainter& p, const QRectF& z,
                                         double e) { dessineApercuRotation(p, apercu, z, e); },
                               Nomfich);
}

} // namespace lvx
