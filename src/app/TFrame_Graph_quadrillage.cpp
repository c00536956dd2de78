// The grid entry frame.
#include "app/TFrame_Graph_quadrillage.hpp"

#include "app/TFrame_Graph_temps.hpp"
#include "exposure/TQuadrillage.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TVueEntree.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <limits>

namespace lvx {

TFrame_Graph_quadrillage::TFrame_Graph_quadrillage(QWidget* parent)
    : TFrame_Graph_Base(100, parent) {
    Chart_Coord->setObjectName(QStringLiteral("Chart_Quadrillage"));
    GroupBoxCoord->setTitle(libelle(216));
    // The third coordinate of the corner is the grid's height above the floor.
    LabelAxe[2]->setText(libelle(215));
    auto* boiteTaille = new QGroupBox(QStringLiteral("Dimensions   "), FZoneChamps);
    auto* taille = new QGridLayout(boiteTaille);
    EditLx = new QLineEdit(boiteTaille);
    EditLy = new QLineEdit(boiteTaille);
    auto* boiteSub = new QGroupBox(QStringLiteral("Subdivisions  "), FZoneChamps);
    auto* sub = new QGridLayout(boiteSub);
    EditNx = new QSpinBox(boiteSub);
    EditNy = new QSpinBox(boiteSub);
    for (int a = 0; a < 2; ++a) {
        QLineEdit* l = a == 0 ? EditLx : EditLy;
        QSpinBox* n = a == 0 ? EditNx : EditNy;
        const QString nom = QString::fromLatin1(a == 0 ? "X" : "Y");
        l->setAlignment(Qt::AlignRight);
        installeFiltre(l, filtreSaisieReelSigne);
        taille->addWidget(new QLabel(nom, boiteTaille), a, 0);
        taille->addWidget(l, a, 1);
        taille->addWidget(new QLabel(QStringLiteral("m"), boiteTaille), a, 2);
        n->setRange(1, std::numeric_limits<int>::max());
        installeFiltre(n, filtreSaisieEntier);
        sub->addWidget(new QLabel(nom, boiteSub), a, 0);
        sub->addWidget(n, a, 1);
        connect(l, &QLineEdit::editingFinished, this, [this, a] { EditLExit(a); });
        connect(n, &QSpinBox::valueChanged, this, [this, a] { EditNExit(a); });
    }
    Frame_Graph_temps1 = new TFrame_Graph_temps(FZoneChamps);
    FZoneChamps->layout()->addWidget(boiteTaille);
    FZoneChamps->layout()->addWidget(boiteSub);
    FZoneChamps->layout()->addWidget(Frame_Graph_temps1);
    setTabOrder(TrackBar[2], EditLx);
    setTabOrder(EditLx, EditLy);
    setTabOrder(EditLy, EditNx);
    setTabOrder(EditNx, EditNy);
    setTabOrder(EditNy, Frame_Graph_temps1);
}

void TFrame_Graph_quadrillage::initDimensionLocal(const TPoint3DLvx& dimensions) {
    initAxes(dimensions);
    FLxLocal = dimensions.getX();
    FLyLocal = dimensions.getY();
    FLx = FLxLocal;
    FLy = FLyLocal;
    FNx = 10;
    FNy = 10;
    FOrigine = TPoint3DLvx();
}

void TFrame_Graph_quadrillage::afficheTaille() {
    EditLx->setText(texteFixe(FLx, 3));
    EditLy->setText(texteFixe(FLy, 3));
    const QSignalBlocker b1(EditNx);
    const QSignalBlocker b2(EditNy);
    EditNx->setValue(FNx);
    EditNy->setValue(FNy);
}

void TFrame_Graph_quadrillage::nouveauQuadrillage() {
    afficheTaille();
    afficheCoord(FOrigine);
    Frame_Graph_temps1->init_Temps(1);
    redessine();
}

void TFrame_Graph_quadrillage::initDonneesGrille(const TQuadrillage& grille_affichee) {
    FOrigine = grille_affichee.getOrigine();
    FLx = grille_affichee.getLx();
    FLy = grille_affichee.getLy();
    FNx = grille_affichee.getNx();
    FNy = grille_affichee.getNy();
    afficheTaille();
    afficheCoord(FOrigine);
    Frame_Graph_temps1->init_Temps(grille_affichee.getTemps());
    redessine();
}

void TFrame_Graph_quadrillage::redessine() {
    lireChamps(FOrigine);
    bool ok = false;
    double v = lireNombre(EditLx->text(), &ok);
    if (ok)
        FLx = v;
    v = lireNombre(EditLy->text(), &ok);
    if (ok)
        FLy = v;
    FNx = EditNx->value();
    FNy = EditNy->value();
    // The mesh as the room view draws it: nx + 1 nodes along x, ny + 1 along y, at the height.
    QList<TPoint3DLvx> noeuds;
    for (int i = 0; i <= FNx; ++i)
        for (int k = 0; k <= FNy; ++k)
            noeuds.append(TPoint3DLvx(FOrigine.getX() + i * FLx / FNx,
                                      FOrigine.getY() + k * FLy / FNy, FOrigine.getZ()));
    Chart_Coord->initGrille(noeuds, FNx, FNy);
}

double TFrame_Graph_quadrillage::tailleMax(int axe) const {
    bool ok = false;
    const double coord = lireNombre(Edit[axe]->text(), &ok);
    return (axe == 0 ? FLxLocal : FLyLocal) - coord;
}

void TFrame_Graph_quadrillage::TrackBarChange(int axe) {
    Edit[axe]->setText(texteFixe(static_cast<double>(TrackBar[axe]->value()) / FEchelle, 3));
    if (axe < 2) {
        // A grid moved along an axis shrinks so as to stay in the room.
        QLineEdit* l = axe == 0 ? EditLx : EditLy;
        bool ok = false;
        const double taille = lireNombre(l->text(), &ok);
        if (!ok || tailleMax(axe) < taille)
            l->setText(texteFixe(tailleMax(axe), 3));
    }
    redessine();
}

void TFrame_Graph_quadrillage::EditLExit(int axe) {
    // The message box takes the focus away from the field: the second exit is ignored.
    if (FEnCoursDeSaisie)
        return;
    FEnCoursDeSaisie = true;
    QLineEdit* l = axe == 0 ? EditLx : EditLy;
    bool ok = false;
    const double taille = lireNombre(l->text(), &ok);
    // A grid has a size: zero or a negative one is refused as an unreadable one.
    if (!ok || taille <= 0) {
        l->setText(texteFixe(tailleMax(axe), 3));
        redessine();
        afficheErreurSaisie(this, 1);
    } else {
        l->setText(texteFixe(taille > tailleMax(axe) ? tailleMax(axe) : taille, 3));
        redessine();
    }
    FEnCoursDeSaisie = false;
}

void TFrame_Graph_quadrillage::EditNExit(int axe) {
    (void)axe;
    redessine();
}

void TFrame_Graph_quadrillage::recupDonnees(TQuadrillage& grille_recuperee) {
    redessine();
    grille_recuperee.initMaille(FOrigine, FLx, FLy, FNx, FNy);
    grille_recuperee.initDureeExpos(Frame_Graph_temps1->Temps());
}

void TFrame_Graph_quadrillage::libereGrille() {
    FOrigine = TPoint3DLvx();
    Chart_Coord->initGrille({}, 0, 0);
}

} // namespace lvx
