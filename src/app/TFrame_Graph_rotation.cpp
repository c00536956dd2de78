// The rotation entry frame.
#include "app/TFrame_Graph_rotation.hpp"

#include "app/TVueEntree.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TScene3D.hpp"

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
    Chart_rotation->initDimensions(TPoint3DLvx(2, 2, 2));
    Chart_rotation->activeRotation(true);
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

    // The outline of the source plane in its own frame.
    FPrect = {TPoint3DLvx(-0.4, -0.4, 0), TPoint3DLvx(0.4, -0.4, 0), TPoint3DLvx(0.4, 0.4, 0),
              TPoint3DLvx(-0.4, 0.4, 0), TPoint3DLvx(-0.4, -0.4, 0)};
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
    const Tabmatrice m = FCmatrice.rotationXYZ(angleChamp(0), angleChamp(1), angleChamp(2));
    const Tabmatrice mt = FCmatrice.retourneMatriceTransposee();
    QList<TPoint3DLvx> contour;
    for (const TPoint3DLvx& p : FPrect) {
        TPoint3DLvx q;
        p.dansRepereSource(mt, FMoinsCentreS, q);
        contour.append(q);
    }
    Chart_rotation->initContour(contour);
    const QColor couleurs[3] = {QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
    const double longueurs[3] = {0.7, 0.7, 1.0};
    QList<TVueEntree::Fleche> fleches;
    for (int r = 0; r < 3; ++r) {
        const double x = static_cast<double>(m[r][0]);
        const double y = static_cast<double>(m[r][1]);
        const double z = static_cast<double>(m[r][2]);
        fleches.append(
            {FCentreS,
             TPoint3DLvx(FCentreS.getX() + longueurs[r] * x, FCentreS.getY() + longueurs[r] * y,
                         FCentreS.getZ() + longueurs[r] * z),
             couleurs[r]});
    }
    Chart_rotation->initFleches(fleches);
    FVecteurZ.init(static_cast<double>(m[2][0]), static_cast<double>(m[2][1]),
                   static_cast<double>(m[2][2]));
    Chart_rotation->initTitre(texteFixe(FVecteurZ.getX(), 4) + QStringLiteral(", ") +
                              texteFixe(FVecteurZ.getY(), 4) + QStringLiteral(", ") +
                              texteFixe(FVecteurZ.getZ(), 4));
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

void TFrame_Graph_rotation::SauveImageGraph(const QString& Nomfich) {
    // The scene draws its picture on white whatever the window's colours.
    (void)Chart_rotation->scene()->sauveImage(Nomfich);
}

} // namespace lvx
