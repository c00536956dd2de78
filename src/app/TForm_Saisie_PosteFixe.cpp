// The fixed workstation dialog.
#include "app/TForm_Saisie_PosteFixe.hpp"

#include "app/TEtatCourant.hpp"
#include "app/TFrame_Graph_Coordonnee_temps.hpp"
#include "app/TFrame_Graph_temps.hpp"
#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "exposure/TProjet.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

TForm_Saisie_PosteFixe::TForm_Saisie_PosteFixe(TEtatCourant& etat, QWidget* parent)
    : QDialog(parent), FEtat(etat) {
    setObjectName(QStringLiteral("Form_Saisie_PosteFixe"));
    auto* disposition = new QVBoxLayout(this);
    StaticText3 = new QLabel(libelle(152), this);
    disposition->addWidget(StaticText3);
    Panel2 = new QWidget(this);
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    Frame_Graph_Coordonnee_temps1 = new TFrame_Graph_Coordonnee_temps(Panel2);
    p2->addWidget(Frame_Graph_Coordonnee_temps1);
    disposition->addWidget(Panel2, 1);
    Panel4 = new QWidget(this);
    auto* p4 = new QVBoxLayout(Panel4);
    p4->setContentsMargins(0, 0, 0, 0);
    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant);
    Frame_Valide1->definitSujetAide(kSujetPosteFixe);
    p4->addWidget(Frame_Valide1);
    disposition->addWidget(Panel4);
    resize(820, 460);
}

void TForm_Saisie_PosteFixe::preparer() {
    if (FEtat.projetCourant == nullptr)
        throw ErreurLvx("no project open");
    TProjet& projet = *FEtat.projetCourant;
    TFrame_Graph_Coordonnee_temps& frame = *Frame_Graph_Coordonnee_temps1;
    frame.initDimensionLocal(
        TPoint3DLvx(projet.getLongueur(), projet.getLargeur(), projet.getHauteur()));
    FModelePoint = kGenrePosteFixe;
    Panel2->setEnabled(true);
    frame.Frame_Graph_temps1->setVisible(true);
    switch (FEtat.modeCourant) {
    case TypeMode::Ajout:
        FEtat.numeroCourant = projet.getNbPWFixe() + 1;
        setWindowTitle(libelle(50));
        frame.nouveauPoint(FModelePoint);
        break;
    case TypeMode::Modif: {
        setWindowTitle(libelle(51) + QStringLiteral(" ") + QString::number(FEtat.numeroCourant));
        FEtat.posteFixeCourant.init(projet.getListePosteFixe(FEtat.numeroCourant));
        frame.initDonnees(FEtat.posteFixeCourant.getOrigine(), FModelePoint,
                          FEtat.posteFixeCourant.getTemps());
        break;
    }
    default:
        // The main window opens this one to add or to edit only.
        LVX_INATTEIGNABLE("mode de la fenêtre");
    }
    Frame_Valide1->BitBtnAnnuler->setFocus();
}

int TForm_Saisie_PosteFixe::executer() {
    preparer();
    return exec();
}

void TForm_Saisie_PosteFixe::done(int resultat) {
    TPoint3DLvx point;
    double temps = 1;
    Frame_Graph_Coordonnee_temps1->getCoordonneesEttemps(point, temps);
    if (FEtat.modeCourant == TypeMode::Ajout)
        FEtat.posteFixeCourant.remiseAZero();
    FEtat.posteFixeCourant.initOrigine(point);
    FEtat.posteFixeCourant.initDureeExpos(temps);
    Frame_Graph_Coordonnee_temps1->libere();
    QDialog::done(resultat);
}

} // namespace lvx
