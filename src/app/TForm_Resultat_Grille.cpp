// The result window of a grid.
#include "app/TForm_Resultat_Grille.hpp"

#include "app/ResultatsCommuns.hpp"
#include "app/TCadreResultat.hpp"
#include "app/TEditionLocal.hpp"
#include "app/TForm_TableauResultat.hpp"
#include "app/TFrame_Graph_rotation.hpp"
#include "app/TPanneauRisques.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "report/MaterielRapport.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TFrame_Graph_indices_grilles.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace lvx {

// "Calcul en cours" (a free line of the catalogue).
inline constexpr int kMsgCalculEnCours = 903;

TForm_Resultat_Grille::TForm_Resultat_Grille(TEtatCourant& etat, TFrame_Graph_general& vue,
                                             QWidget* parent)
    : QDialog(parent), FEtat(etat), FVue(vue) {
    setObjectName("Form_Resultat_Grille");
    // The title of the colour scale, at the right above the chart.
    auto* titreEchelle = new QLabel(libelle(69), this);
    Frame_Graph = new TFrame_Graph_indices_grilles(this);
    Frame_Graph->setMinimumSize(560, 420);
    // What the map shows: the view of the indices and the colour scale.
    auto* choix = new QHBoxLayout;
    auto* lblVue = new QLabel(QString::fromStdString(titreVueIndicesGrille(lvx::textesInstalles(),
                                                                           kVueIndicesGrilleDefaut))
                                  .remove(QString::fromStdString(nomVueIndicesGrille(
                                      lvx::textesInstalles(), kVueIndicesGrilleDefaut)))
                                  .trimmed(),
                              this);
    choix->addWidget(lblVue);
    CbxVue = new QComboBox(this);
    CbxVue->setObjectName("CbxVue");
    for (const VueIndicesGrille v :
         {VueIndicesGrille::MaximumParMaille, VueIndicesGrille::AxeDeLaGrille})
        CbxVue->addItem(QString::fromStdString(nomVueIndicesGrille(lvx::textesInstalles(), v)),
                        static_cast<int>(v));
    lblVue->setBuddy(CbxVue);
    choix->addWidget(CbxVue, 1);
    ChkBxEchelleLog = new QCheckBox(libelle(kMsgEchelleLogarithmique), this);
    ChkBxEchelleLog->setObjectName("ChkBxEchelleLog");
    choix->addWidget(ChkBxEchelleLog);
    FCadre = new TCadreResultat(*this, kSujetResultatGrille);
    // Another grid of the room, shown as the window shows one at opening.
    FCadre->ajouteChoix(TypeObjetLocal::Grille, [this](std::int32_t n) {
        FEtat.numeroCourant = n;
        initialise(StatusPanel->toolTip());
        if (FTableau != nullptr && FTableau->isVisible())
            afficheTableau();
    });
    Panneau = FCadre->Panneau;
    ChkBxNumSource = FCadre->ChkBxNumSource;
    QVBoxLayout* gauche = FCadre->gauche();
    gauche->addWidget(titreEchelle, 0, Qt::AlignRight);
    gauche->addWidget(Frame_Graph, 1);
    gauche->addLayout(choix);
    gauche->addWidget(ChkBxNumSource);

    QVBoxLayout* droite = FCadre->droite();
    droite->addWidget(new QLabel(libelle(217), this));
    Frame_Rotation = new TFrame_Graph_rotation(this);
    droite->addWidget(Frame_Rotation);
    LblCalcul = new QLabel(libelle(kMsgCalculEnCours), this);
    LblCalcul->setStyleSheet("color: #b00000; font-weight: bold;");
    LblCalcul->setVisible(false);
    droite->addWidget(LblCalcul);
    BtnSauveOrientation = new QPushButton(libelle(161), this);
    BtnSauveOrientation->setObjectName("BtnSauveOrientation");
    BtnTableau = new QPushButton(libelle(189), this);
    BtnTableau->setObjectName("BtnTableau");
    FCadre->termine(
        {BtnSauveOrientation, BtnTableau}, [this] { dessineGrille(); },
        [this](const std::vector<std::int32_t>& n) { Frame_Graph->afficheNumSource(n); },
        [this] { ajouteAuRapport(); });
    BtnRapport = FCadre->BtnRapport;

    StatusPanel = new QLabel(this);
    StatusPanel->setObjectName("StatusPanel1");
    StatusPanel->setFrameShape(QFrame::StyledPanel);
    FCadre->tout()->addWidget(StatusPanel);

    connect(Frame_Rotation, &TFrame_Graph_rotation::angleModifie, this,
            &TForm_Resultat_Grille::rotationModifiee);
    for (QSlider* s : Frame_Rotation->TrackBar)
        connect(s, &QSlider::sliderReleased, this, &TForm_Resultat_Grille::rotationModifiee);
    connect(CbxVue, &QComboBox::currentIndexChanged, this, &TForm_Resultat_Grille::vueChoisie);
    connect(ChkBxEchelleLog, &QCheckBox::toggled, this, [this] { dessineGrille(); });
    connect(BtnSauveOrientation, &QPushButton::clicked, this,
            &TForm_Resultat_Grille::sauvegardeOrientation);
    connect(BtnTableau, &QPushButton::clicked, this, &TForm_Resultat_Grille::afficheTableau);
}

TForm_Resultat_Grille::~TForm_Resultat_Grille() = default;

TProjet& TForm_Resultat_Grille::projet() const {
    return *FEtat.projetCourant;
}

NomDomaine TForm_Resultat_Grille::domaine() const {
    return Panneau->domaine();
}

VueIndicesGrille TForm_Resultat_Grille::vue() const {
    return static_cast<VueIndicesGrille>(CbxVue->currentData().toInt());
}

void TForm_Resultat_Grille::choisitVue(VueIndicesGrille v) {
    CbxVue->setCurrentIndex(CbxVue->findData(static_cast<int>(v)));
}

bool TForm_Resultat_Grille::echelleLogarithmique() const {
    return ChkBxEchelleLog->isChecked();
}

void TForm_Resultat_Grille::vueChoisie() {
    if (!FEffets)
        return;
    majRisques();
    dessineGrille();
    if (FTableau != nullptr && FTableau->isVisible())
        afficheTableau();
}

void TForm_Resultat_Grille::initialise(const QString& referentiel) {
    TProjet& p = projet();
    const std::int32_t n = FEtat.numeroCourant;
    FEffets = FCadre->initialise(p);
    FCadre->montreChoix(n);
    setWindowTitle(libelle(192) + QString::number(n));
    Frame_Graph->initDimension_Local(dimensionsLocal(p));
    FEtat.grilleCourante.init(p.getListeGrille(n));
    FEtat.grilleCourante.getInclinaisonAxevision(FRx, FRy, FRz);
    FMajEnCours = true;
    Frame_Rotation->init(FRx, FRy, FRz);
    FMajEnCours = false;
    Frame_Rotation->recupAngleRotation(FRx, FRy, FRz);
    if (FVue.seriePoints(TypeObjetLocal::Source) != nullptr)
        Frame_Graph->dessineSource(*FVue.seriePoints(TypeObjetLocal::Source));
    FCadre->afficheNumeros();
    StatusPanel->setToolTip(referentiel);
    FNombreCalculs = 0;
    {
        const QSignalBlocker bloque(CbxVue);
        choisitVue(kVueIndicesGrilleDefaut);
    }
    Panneau->choisitDomaine(NomDomaine::Dom_Global);
    calculeGrille();
    dessineGrille();
}

void TForm_Resultat_Grille::rotationModifiee() {
    if (FMajEnCours || !FEffets)
        return;
    for (const QSlider* s : Frame_Rotation->TrackBar)
        if (s->isSliderDown())
            return; // a drag computes once, on release
    double rx = 0, ry = 0, rz = 0;
    Frame_Rotation->recupAngleRotation(rx, ry, rz);
    if (rx == FRx && ry == FRy && rz == FRz)
        return;
    calculeGrille();
    // Turning the line of sight changes only the one-direction view: it is shown.
    if (vue() != VueIndicesGrille::AxeDeLaGrille) {
        const QSignalBlocker bloque(CbxVue);
        choisitVue(VueIndicesGrille::AxeDeLaGrille);
        majRisques();
        if (FTableau != nullptr && FTableau->isVisible())
            afficheTableau();
    }
    dessineGrille();
    QApplication::beep();
}

void TForm_Resultat_Grille::calculeGrille() {
    Frame_Rotation->recupAngleRotation(FRx, FRy, FRz);
    TQuadrillage& g = FEtat.grilleCourante;
    LblCalcul->setVisible(true);
    LblCalcul->repaint();
    try {
        g.rotationAxeVis(FRx, FRy, FRz);
        g.risqueDansDirectionAxeVision(projet().getListeSource());
    } catch (const std::exception& e) {
        afficheErreurTexte(this, texteException(e));
    }
    ++FNombreCalculs;
    LblCalcul->setVisible(false);
    majRisques();
}

void TForm_Resultat_Grille::majRisques() {
    TIntDomaine drapeaux(1);
    FEtat.grilleCourante.intDomainedeRisque(drapeaux, vue());
    FEffets->initDomaine(drapeaux);
    Panneau->majRisques(*FEffets, QColor(0, 255, 0));
}

void TForm_Resultat_Grille::dessineGrille() {
    if (!FEffets)
        return;
    const TQuadrillage& g = FEtat.grilleCourante;
    const NomDomaine d = domaine();
    Frame_Graph->initTitreGraphe(QString::fromStdString(FEffets->titre(d)));
    Frame_Graph->initSousTitre(
        QString::fromStdString(titreVueIndicesGrille(lvx::textesInstalles(), vue())));
    Frame_Graph->setEchelle(echelleLogarithmique() ? EchelleCouleur::Logarithmique
                                                   : EchelleCouleur::Lineaire);
    Frame_Graph->dessineGrille(g.getOrigine(), g.getLx(), g.getLy(), g.getNx(), g.getNy(),
                               g.tableauIndicesParMaille(d, vue()));
    StatusPanel->setText(texteAxeVision(g.getAxeVis()));
    Frame_Rotation->montreAxeCalcule(g.getAxeVis());
}

void TForm_Resultat_Grille::sauvegardeOrientation() {
    try {
        // Through the edit façade when the main window gives it: a step to undo.
        if (FEdition != nullptr)
            FEdition->oriente(TypePoste::grille, FEtat.numeroCourant, FRx, FRy, FRz);
        else
            projet().rotationAxeVisGrille(FEtat.numeroCourant, FRx, FRy, FRz);
    } catch (const std::exception& e) {
        afficheErreurTexte(this, texteException(e));
    }
}

void TForm_Resultat_Grille::afficheTableau() {
    if (FTableau == nullptr)
        FTableau = new TForm_TableauResultat(this);
    FTableau->initGrille(FEtat.grilleCourante, FEtat.numeroCourant, domaine(),
                         QString::fromStdString(FEffets->titre(domaine())), vue());
    FTableau->proposeFichierCsv(
        fichierCsvPropose(projet(), QStringLiteral("Grille"), FEtat.numeroCourant));
    FTableau->open();
}

// The section of the grid as the window shows it: its index chart for the domain shown in the
// view and scale shown, the rotation chart, the effects and the table of that view, the view and
// scale for the report's caption, then its line in the list.
// The table of the domain shown as its window shows it (format and row order chosen there), the
// window refreshed first; the default form when it was never opened.
TableauTexte TForm_Resultat_Grille::tableauAffiche() {
    const QString titre = QString::fromStdString(FEffets->titre(domaine()));
    if (FTableau != nullptr) {
        FTableau->initGrille(FEtat.grilleCourante, FEtat.numeroCourant, domaine(), titre, vue());
        return FTableau->modele().tableauAffiche();
    }
    TModeleTableauResultat defaut;
    defaut.initGrille(FEtat.grilleCourante, domaine(), false, vue());
    return defaut.tableauAffiche();
}

void TForm_Resultat_Grille::ajouteAuRapport() {
    if (!FEffets)
        return;
    lvx::ajouteAuRapport(
        this, projet(), TypePoste::grille, FEtat.numeroCourant, [this](const std::string& rep) {
            const TQuadrillage& g = FEtat.grilleCourante;
            const TSectionRapport section(rep, TypePoste::grille);
            Frame_Graph->sauveImageGraph(cheminRapport(section.nomImageIndices()));
            Frame_Rotation->SauveImageGraph(cheminRapport(section.nomImageRotation()));
            section.ecritEffets(*FEffets);
            section.ecritTableau(tableauAffiche());
            section.ecritVueGrille(vue(), echelleLogarithmique());
            section.valide(ligneSectionGrille(textesInstalles(), FEtat.numeroCourant, g));
        });
}

} // namespace lvx
