// The mobile workstation dialog.
#include "app/TForm_Saisie_PosteMobile.hpp"

#include "app/TEtatCourant.hpp"
#include "app/TFrame_Graph_Coordonnee_temps.hpp"
#include "app/TFrame_Graph_rotation.hpp"
#include "app/TFrame_Graph_temps.hpp"
#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "geometry/TVecteur.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/ApercuRotation.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace lvx {

// Builds the window top to bottom: the position and time frame (stretch 3), the picture beside the
// rotation frame (stretch 2), the add and remove buttons, the validation frame and a status bar.
// The signal connections at the end send each button, each click on a point and each angle change
// to the matching editing step.
TForm_Saisie_PosteMobile::TForm_Saisie_PosteMobile(TEtatCourant& etat, QWidget* parent)
    : QDialog(parent), FEtat(etat) {
    setObjectName(QStringLiteral("Form_Saisie_PosteMobile"));
    auto* disposition = new QVBoxLayout(this);
    StaticText1 = new QLabel(libelle(155), this);
    StaticText1->setWordWrap(true);
    disposition->addWidget(StaticText1);

    StaticText3 = new QLabel(this);
    disposition->addWidget(StaticText3);
    Panel2 = new QWidget(this);
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    Frame_Graph_Coordonnee_temps1 = new TFrame_Graph_Coordonnee_temps(Panel2);
    p2->addWidget(Frame_Graph_Coordonnee_temps1);
    disposition->addWidget(Panel2, 3);

    StaticText2 = new QLabel(this);
    disposition->addWidget(StaticText2);
    Panel3 = new QWidget(this);
    auto* p3 = new QHBoxLayout(Panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    ImagePoste = new QLabel(Panel3);
    ImagePoste->setAlignment(Qt::AlignCenter);
    // The picture is read from the install root. When the file is missing or unreadable, the label
    // is hidden rather than left as an empty box.
    const QPixmap image(
        QString::fromStdString(contexteInstalle().racine() + "Images/PosteMobile.jpg"));
    if (!image.isNull())
        ImagePoste->setPixmap(image.scaled(140, 140, Qt::KeepAspectRatio));
    else
        ImagePoste->hide();
    p3->addWidget(ImagePoste);
    Frame_Graph_rotation = new TFrame_Graph_rotation(Panel3);
    p3->addWidget(Frame_Graph_rotation, 1);
    disposition->addWidget(Panel3, 2);

    StaticText4 = new QLabel(libelle(156), this);
    StaticText4->setWordWrap(true);
    Panel5 = new QWidget(this);
    auto* p5 = new QHBoxLayout(Panel5);
    p5->setContentsMargins(0, 0, 0, 0);
    BitBtnAjoutPt = new QPushButton(libelle(153), Panel5);
    BitBtnSupprimePt = new QPushButton(libelle(154), Panel5);
    // In a QDialog, push buttons are auto-default, so Enter would press one of them. Turning that
    // off keeps Enter from adding or removing a point.
    for (QPushButton* b : {BitBtnAjoutPt, BitBtnSupprimePt})
        b->setAutoDefault(false);
    p5->addWidget(StaticText4, 1);
    p5->addWidget(BitBtnAjoutPt);
    p5->addWidget(BitBtnSupprimePt);
    disposition->addWidget(Panel5);
    // The validation frame gets the address of the shared mode, not a copy, so it always sees the
    // mode that preparer() sets.
    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant);
    Frame_Valide1->definitSujetAide(kSujetPosteMobile);
    disposition->addWidget(Frame_Valide1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    disposition->addWidget(StatusBar1);

    setTabOrder(Frame_Graph_Coordonnee_temps1, Frame_Graph_rotation);
    setTabOrder(Frame_Graph_rotation, BitBtnAjoutPt);
    setTabOrder(BitBtnAjoutPt, BitBtnSupprimePt);
    setTabOrder(BitBtnSupprimePt, Frame_Valide1);

    connect(BitBtnAjoutPt, &QPushButton::clicked, this, [this] { BitBtnAjoutPtClick(); });
    connect(BitBtnSupprimePt, &QPushButton::clicked, this, [this] { BitBtnSupprimePtClick(); });
    connect(Frame_Graph_Coordonnee_temps1, &TFrame_Graph_Coordonnee_temps::pointClique, this,
            [this](int i) { clicPoint(i); });
    connect(Frame_Graph_rotation, &TFrame_Graph_rotation::angleModifie, this,
            [this] { TrackBarRotationChange(); });
    resize(860, 760);
}

// Writes the number of the point shown into the four captions. For example, with FNumPoint at 3
// each caption ends in "3", so the captions always name the point being edited.
void TForm_Saisie_PosteMobile::enTetesPoint() {
    const QString n = QString::number(FNumPoint);
    Frame_Graph_Coordonnee_temps1->Frame_Graph_temps1->GroupBox1->setTitle(libelle(56) + n);
    Frame_Graph_Coordonnee_temps1->GroupBoxCoord->setTitle(libelle(57) + n);
    StaticText3->setText(libelle(58) + n);
    StaticText2->setText(libelle(59) + n);
}

void TForm_Saisie_PosteMobile::MAJ_PosteMobileEnCours() {
    // Reads the position, the time and the three angles from the frames. It dereferences
    // FPointEnCours, so it needs preparer() to have set that point first, and done() resets it.
    Frame_Graph_Coordonnee_temps1->getCoordonneesEttemps(*FPointEnCours, FTempsEnCours);
    Frame_Graph_rotation->recupAngleRotation(FRxEnCours, RyEnCours, RzEnCours);
    switch (FModePoint) {
    case TypeMode::Ajout:
        FEtat.posteMobileCourant.ajoutePoint(*FPointEnCours, FTempsEnCours, FRxEnCours, RyEnCours,
                                             RzEnCours);
        // Appended: from now on the point shown is a point of the route.
        FModePoint = TypeMode::Modif;
        break;
    case TypeMode::Modif:
        // FNumPoint counts from 1, the same numbering the route uses in affichePoint and
        // supprimePoint.
        FEtat.posteMobileCourant.modifiePoint(FNumPoint, *FPointEnCours, FTempsEnCours, FRxEnCours,
                                              RyEnCours, RzEnCours);
        break;
    // Nothing is stored in these modes: the route stays as it is.
    case TypeMode::Supprime:
    case TypeMode::Annule:
        break;
    case TypeMode::AucuneAction:
        // preparer() leaves a point being added or edited before any button can be pressed.
        LVX_INATTEIGNABLE("aucun point en cours");
    }
}

void TForm_Saisie_PosteMobile::affichePoint(int n) {
    TPoint3DLvx p;
    double t = 1;
    double rx = 0;
    double ry = 0;
    double rz = 0;
    FEtat.posteMobileCourant.retournePoint(n, p, t, rx, ry, rz);
    Frame_Graph_Coordonnee_temps1->modifiePoint(n, p, FModelePoint, t);
    Frame_Graph_rotation->init(rx, ry, rz);
}

// Throws before any widget changes when no project is open. The frame takes the room's dimensions,
// and its old points are removed so that a route from an earlier opening is not drawn again.
void TForm_Saisie_PosteMobile::preparer() {
    if (FEtat.projetCourant == nullptr)
        throw ErreurLvx("no project open");
    LVX_ASSERT(FEtat.modeCourant == TypeMode::Ajout || FEtat.modeCourant == TypeMode::Modif);
    TProjet& projet = *FEtat.projetCourant;
    FPointEnCours = TPoint3DLvx();
    TFrame_Graph_Coordonnee_temps& frame = *Frame_Graph_Coordonnee_temps1;
    frame.initDimensionLocal(
        TPoint3DLvx(projet.getLongueur(), projet.getLargeur(), projet.getHauteur()));
    frame.supprimeTousLesPoints();
    Panel2->setEnabled(true);
    Panel3->setEnabled(true);
    FModelePoint = kGenrePosteMobile;
    // Starting at AucuneAction makes the BitBtnAjoutPtClick call below skip storing, since there
    // is no point to save yet.
    FModePoint = TypeMode::AucuneAction;
    if (FEtat.modeCourant == TypeMode::Ajout) {
        // A new workstation owes nothing to the one edited before (its filter included).
        FEtat.posteMobileCourant.remiseAZero();
        FEtat.posteMobileCourant.trajetAZero();
        FNbPoint = 0;
        // The new route is numbered after the existing ones. With 2 mobile workstations in the
        // project, it becomes number 3.
        FEtat.numeroCourant = projet.getNbPWMobil() + 1;
        setWindowTitle(libelle(53));
        BitBtnAjoutPtClick();
    } else {
        setWindowTitle(libelle(54) + QStringLiteral(" ") + QString::number(FEtat.numeroCourant));
        FEtat.posteMobileCourant.init(projet.getListePosteMobile(FEtat.numeroCourant));
        // Every stored point is drawn in the frame, from 1 to indiceMaxPoints. Point 1 is then
        // shown and edited in Modif mode.
        FNbPoint = FEtat.posteMobileCourant.indiceMaxPoints();
        for (int n = 1; n <= FNbPoint; ++n) {
            TPoint3DLvx p;
            double t = 1;
            double rx = 0;
            double ry = 0;
            double rz = 0;
            FEtat.posteMobileCourant.retournePoint(n, p, t, rx, ry, rz);
            frame.nouveauPoint(p, FModelePoint, t);
        }
        FNumPoint = 1;
        enTetesPoint();
        affichePoint(1);
        FModePoint = TypeMode::Modif;
    }
    // Shows the viewing axis for the angles just loaded, before the user moves anything.
    TrackBarRotationChange();
    Frame_Valide1->BitBtnAnnuler->setFocus();
}

int TForm_Saisie_PosteMobile::executer() {
    preparer();
    return exec();
}

// First stores the point shown (appended in Ajout, overwritten in Modif), then starts a blank one
// with time 1 and frame angles 90/180/90. The counter already includes the new point before it is
// appended. For example, a route of 3 points gives FNbPoint 4 and FNumPoint 4, and the point joins
// the route at the next store.
void TForm_Saisie_PosteMobile::BitBtnAjoutPtClick() {
    if (FModePoint != TypeMode::AucuneAction)
        MAJ_PosteMobileEnCours();
    FPointEnCours = TPoint3DLvx();
    FTempsEnCours = 1;
    FRxEnCours = RyEnCours = RzEnCours = 0;
    Frame_Graph_Coordonnee_temps1->nouveauPoint(FModelePoint);
    Frame_Graph_rotation->init(90, 180, 90);
    FModePoint = TypeMode::Ajout;
    ++FNbPoint;
    FNumPoint = FNbPoint;
    enTetesPoint();
}

void TForm_Saisie_PosteMobile::clicPoint(int i) {
    // A click beside the points changes nothing: the point shown stays the current one.
    if (i < 0 || i >= FNbPoint)
        return;
    // The point being left is stored before the clicked one replaces it in the frames, so no edit
    // is lost.
    MAJ_PosteMobileEnCours();
    FNumPoint = i + 1;
    enTetesPoint();
    affichePoint(FNumPoint);
    FModePoint = TypeMode::Modif;
}

// Storing comes before the question. A point still being added is appended, and so counted, even
// when the user then says no.
void TForm_Saisie_PosteMobile::BitBtnSupprimePtClick() {
    MAJ_PosteMobileEnCours();
    if (confirme(this, QStringLiteral(" "),
                 QStringLiteral("Confirmer la suppression du point en cours")) &&
        FEtat.posteMobileCourant.indiceMaxPoints() > 1) {
        QApplication::beep();
        // The point goes from the route and from the frame at the same number. Point 1 is shown
        // afterwards, because the old number may now be past the end.
        FEtat.posteMobileCourant.supprimePoint(FNumPoint);
        Frame_Graph_Coordonnee_temps1->supprimePoint(FNumPoint);
        --FNbPoint;
        FNumPoint = 1;
        enTetesPoint();
        affichePoint(1);
    }
    // The point shown is a point of the route whatever the answer: changes to it are kept.
    FModePoint = TypeMode::Modif;
}

// Puts the direction of the rotated Z axis in the status bar. It runs on each angle change and
// once in preparer().
void TForm_Saisie_PosteMobile::TrackBarRotationChange() {
    double x = 0;
    double y = 0;
    double z = 0;
    Frame_Graph_rotation->renvoieAxeZ(x, y, z);
    StatusBar1->showMessage(libelle(93) + texteVecteur(TVecteur(x, y, z)));
}

void TForm_Saisie_PosteMobile::done(int resultat) {
    if (FPointEnCours) {
        // FPointEnCours is set only by preparer() and cleared here, so a second done() without a
        // new preparer() stores nothing again.
        MAJ_PosteMobileEnCours();
        Frame_Graph_Coordonnee_temps1->libere();
        FPointEnCours.reset();
    }
    QDialog::done(resultat);
}

} // namespace lvx
