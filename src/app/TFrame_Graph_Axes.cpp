// The room-dimension frame.
#include "app/TFrame_Graph_Axes.hpp"

#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TVueEntree.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace lvx {

TFrame_Graph_Axes::TFrame_Graph_Axes(QWidget* parent) : QWidget(parent) {
    auto* disposition = new QHBoxLayout(this);
    Chart_Coord = new TVueEntree(this);
    Chart_Coord->activeRotation(true);
    disposition->addWidget(Chart_Coord, 1);
    GroupBox1 = new QGroupBox(libelle(97), this);
    auto* grille = new QGridLayout(GroupBox1);
    const char* noms[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        Edit[a] = new QLineEdit(GroupBox1);
        Edit[a]->setAlignment(Qt::AlignRight);
        installeFiltre(Edit[a], filtreSaisieReelSigne);
        grille->addWidget(new QLabel(QString::fromLatin1(noms[a]), GroupBox1), a, 0);
        grille->addWidget(Edit[a], a, 1);
        grille->addWidget(new QLabel(QStringLiteral("m"), GroupBox1), a, 2);
        connect(Edit[a], &QLineEdit::editingFinished, this, [this, a] { EditExit(a); });
    }
    grille->setRowStretch(3, 1);
    disposition->addWidget(GroupBox1);
    setTabOrder(Edit[0], Edit[1]);
    setTabOrder(Edit[1], Edit[2]);
}

void TFrame_Graph_Axes::initDimensionLocal(const TPoint3DLvx& dimensions) {
    FDimLocal = dimensions;
    const double v[3] = {dimensions.getX(), dimensions.getY(), dimensions.getZ()};
    for (int a = 0; a < 3; ++a)
        Edit[a]->setText(texteFixe(v[a], 3));
    relitChamps();
}

// FDimLocal from the fields as shown; the view's box follows.
void TFrame_Graph_Axes::relitChamps() {
    if (!FDimLocal)
        FDimLocal = TPoint3DLvx();
    double v[3] = {FDimLocal->getX(), FDimLocal->getY(), FDimLocal->getZ()};
    for (int a = 0; a < 3; ++a) {
        bool ok = false;
        const double lu = lireNombre(Edit[a]->text(), &ok);
        if (ok)
            v[a] = lu;
    }
    FDimLocal->modifCoord(v[0], v[1], v[2]);
    Chart_Coord->initDimensions(*FDimLocal);
}

void TFrame_Graph_Axes::EditExit(int axe) {
    if (FEnCoursDeSaisie)
        return;
    FEnCoursDeSaisie = true;
    bool ok = false;
    const double v = lireNombre(Edit[axe]->text(), &ok);
    if (ok) {
        Edit[axe]->setText(texteFixe(v, 3));
        relitChamps();
    } else {
        // Back to the last good value: a room has no zero dimension.
        const double v0[3] = {FDimLocal ? FDimLocal->getX() : 0, FDimLocal ? FDimLocal->getY() : 0,
                              FDimLocal ? FDimLocal->getZ() : 0};
        Edit[axe]->setText(texteFixe(v0[axe], 3));
        afficheErreurSaisie(this, 1);
    }
    FEnCoursDeSaisie = false;
}

void TFrame_Graph_Axes::getDimLocal(TPoint3DLvx& dimensions) {
    relitChamps();
    dimensions = *FDimLocal;
}

void TFrame_Graph_Axes::libere() {
    FDimLocal.reset();
}

} // namespace lvx
