// The room dialog.
#include "app/TForm_Saisie_Local.hpp"

#include "app/TEtatCourant.hpp"
#include "app/TFrame_Graph_Axes.hpp"
#include "exposure/TProjet.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QVBoxLayout>

namespace lvx {

TForm_Saisie_Local::TForm_Saisie_Local(TEtatCourant& etat, QWidget* parent)
    : QDialog(parent), FEtat(etat) {
    setObjectName(QStringLiteral("Form_Saisie_Local"));
    setWindowTitle(libelle(98));
    auto* disposition = new QVBoxLayout(this);
    Frame_Graph_Axes1 = new TFrame_Graph_Axes(this);
    disposition->addWidget(Frame_Graph_Axes1, 1);
    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant);
    Frame_Valide1->definitSujetAide(kSujetLocal);
    disposition->addWidget(Frame_Valide1);
    resize(560, 360);
}

void TForm_Saisie_Local::preparer() {
    if (FEtat.projetCourant != nullptr)
        FEtat.dimensionsLocal.modifCoord(FEtat.projetCourant->getLongueur(),
                                         FEtat.projetCourant->getLargeur(),
                                         FEtat.projetCourant->getHauteur());
    Frame_Graph_Axes1->initDimensionLocal(FEtat.dimensionsLocal);
}

int TForm_Saisie_Local::executer() {
    preparer();
    return exec();
}

void TForm_Saisie_Local::done(int resultat) {
    Frame_Graph_Axes1->getDimLocal(FEtat.dimensionsLocal);
    const TPoint3DLvx& d = FEtat.dimensionsLocal;
    if (resultat == QDialog::Accepted && !(d.getX() > 0 && d.getY() > 0 && d.getZ() > 0)) {
        afficheErreurSaisie(this, 1);
        return;
    }
    Frame_Graph_Axes1->libere();
    QDialog::done(resultat);
}

} // namespace lvx
