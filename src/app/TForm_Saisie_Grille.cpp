// The grid dialog.
#include "app/TForm_Saisie_Grille.hpp"

#include "app/TEtatCourant.hpp"
#include "app/TFrame_Graph_quadrillage.hpp"
#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "exposure/TProjet.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

TForm_Saisie_Grille::TForm_Saisie_Grille(TEtatCourant& etat, QWidget* parent)
    : QDialog(parent), FEtat(etat) {
    setObjectName(QStringLiteral("Form_Saisie_Grille"));
    auto* disposition = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    auto* p1 = new QVBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    Frame_Graph_quadrillage1 = new TFrame_Graph_quadrillage(Panel1);
    p1->addWidget(Frame_Graph_quadrillage1);
    disposition->addWidget(Panel1, 1);
    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant);
    Frame_Valide1->definitSujetAide(kSujetGrille);
    disposition->addWidget(Frame_Valide1);
    resize(860, 520);
}

void TForm_Saisie_Grille::preparer() {
    if (FEtat.projetCourant == nullptr)
        throw ErreurLvx("no project open");
    TProjet& projet = *FEtat.projetCourant;
    Frame_Graph_quadrillage1->initDimensionLocal(
        TPoint3DLvx(projet.getLongueur(), projet.getLargeur(), projet.getHauteur()));
    switch (FEtat.modeCourant) {
    case TypeMode::Ajout:
        FEtat.numeroCourant = projet.getNbGrille() + 1;
        // A new grid owes nothing to the one edited before (its filter included).
        FEtat.grilleCourante.remiseAZero();
        Frame_Graph_quadrillage1->setEnabled(true);
        setWindowTitle(libelle(47));
        Frame_Graph_quadrillage1->nouveauQuadrillage();
        break;
    case TypeMode::Modif:
        Frame_Graph_quadrillage1->setEnabled(true);
        setWindowTitle(libelle(48) + QStringLiteral(" ") + QString::number(FEtat.numeroCourant));
        FEtat.grilleCourante.init(projet.getListeGrille(FEtat.numeroCourant));
        Frame_Graph_quadrillage1->initDonneesGrille(FEtat.grilleCourante);
        break;
    default:
        // The main window opens this one to add or to edit only.
        LVX_INATTEIGNABLE("mode de la fenêtre");
    }
    Frame_Valide1->BitBtnAnnuler->setFocus();
}

int TForm_Saisie_Grille::executer() {
    preparer();
    return exec();
}

void TForm_Saisie_Grille::done(int resultat) {
    Frame_Graph_quadrillage1->recupDonnees(FEtat.grilleCourante);
    Frame_Graph_quadrillage1->libereGrille();
    QDialog::done(resultat);
}

} // namespace lvx
