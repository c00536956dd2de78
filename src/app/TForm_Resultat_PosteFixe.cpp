// The result window of the fixed workstations.
#include "app/TForm_Resultat_PosteFixe.hpp"

#include "app/ResultatsCommuns.hpp"
#include "app/TCadreResultat.hpp"
#include "app/TEditionLocal.hpp"
#include "app/TFrame_Graph_rotation.hpp"
#include "app/TPanneauRisques.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/LibellesDomaines.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "report/MaterielRapport.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SeriesGraphe.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TFrame_Graph_indices_Postes.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TScene3D.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace lvx {

namespace {
// "Angular subtense of the source: α = %1 rad (regulation), %2 rad (ICNIRP 2013)".
constexpr int kMsgAngleApparent = 945;
} // namespace

// Builds the window in a fixed order: chart, shared result frame, source and risk choices,
// rotation frame, then status labels. Signals are wired last, so none of the handlers run while
// widgets are still missing.
TForm_Resultat_PosteFixe::TForm_Resultat_PosteFixe(TEtatCourant& etat, TFrame_Graph_general& vue,
                                                   QWidget* parent)
    : QDialog(parent), FEtat(etat), FVue(vue) {
    setObjectName("Form_Resultat_PosteFixe");
    Frame_Graph =
        new TFrame_Graph_indices_Postes(this, TFrame_Graph_indices_Postes::Usage::PosteFixe);
    Frame_Graph->appliquerTextes();
    Frame_Graph->setMinimumSize(520, 420);
    LblPoste = new QLabel(this);
    QFont gras = LblPoste->font();
    gras.setBold(true);
    LblPoste->setFont(gras);
    FCadre = new TCadreResultat(*this, kSujetResultatPosteFixe);
    // Choosing a workstation in the frame goes through choisitPoste, the same path as a click on
    // the chart. Both routes therefore keep numeroCourant, the title, the highlighted point and
    // the loaded workstation in step.
    FCadre->ajouteChoix(TypeObjetLocal::PosteFixe, [this](std::int32_t n) { choisitPoste(n); });
    Panneau = FCadre->Panneau;
    ChkBxNumSource = FCadre->ChkBxNumSource;
    FCadre->gauche()->addWidget(Frame_Graph, 1);

    QVBoxLayout* droite = FCadre->droite();
    droite->insertWidget(0, LblPoste);
    auto* choix = new QGridLayout;
    choix->addWidget(new QLabel(libelle(162), this), 0, 0);
    CbxSource = new QComboBox(this);
    CbxSource->setObjectName("CbxSource");
    choix->addWidget(CbxSource, 0, 1);
    choix->addWidget(new QLabel(libelle(163), this), 0, 2);
    choix->addWidget(new QLabel(libelle(164), this), 1, 0);
    CbxRisque = new QComboBox(this);
    CbxRisque->setObjectName("CbxRisque");
    choix->addWidget(CbxRisque, 1, 1);
    droite->addLayout(choix);
    Frame_Rotation = new TFrame_Graph_rotation(this);
    droite->addWidget(Frame_Rotation);
    droite->addWidget(ChkBxNumSource);
    // ChkBxNumSource was created by the frame before the rotation edits. Qt's default tab chain
    // follows creation order, so without this line the tab key would reach the box before the
    // angles.
    setTabOrder(Frame_Rotation->Edit[2], ChkBxNumSource);
    BtnSauveOrientation = new QPushButton(libelle(161), this);
    BtnSauveOrientation->setObjectName("BtnSauveOrientation");
    FCadre->termine(
        {BtnSauveOrientation}, [this] { dessine(); },
        [this](const std::vector<std::int32_t>& n) { Frame_Graph->afficheNumSource(n); },
        [this] { ajouteAuRapport(); });
    BtnRapport = FCadre->BtnRapport;

    auto* etat_bas = new QHBoxLayout;
    // Three labels: index 0 shows the line of sight (dessine), 1 the source's angular subtense
    // (choisitSource sets it, choisitRisque clears it) and 2 the illuminance. The middle label
    // gets twice the stretch of the others.
    for (std::size_t k = 0; k < StatusPanel.size(); ++k) {
        StatusPanel[k] = new QLabel(this);
        StatusPanel[k]->setObjectName(QString("StatusPanel%1").arg(k + 1));
        StatusPanel[k]->setFrameShape(QFrame::StyledPanel);
        etat_bas->addWidget(StatusPanel[k], k == 1 ? 2 : 1);
    }
    FCadre->tout()->addLayout(etat_bas);

    // A hand change of angle puts both lists back on "-", because the line of sight no longer
    // points at the chosen source or risk direction. The early return skips the angle signals that
    // majCadreRotation causes while it loads the frame under FMajEnCours.
    connect(Frame_Rotation, &TFrame_Graph_rotation::angleModifie, this, [this] {
        if (FMajEnCours)
            return;
        FMajEnCours = true;
        CbxSource->setCurrentIndex(0);
        CbxRisque->setCurrentIndex(0);
        FMajEnCours = false;
        calculeEtDessine();
    });
    connect(CbxSource, &QComboBox::activated, this, &TForm_Resultat_PosteFixe::choisitSource);
    connect(CbxRisque, &QComboBox::activated, this, &TForm_Resultat_PosteFixe::choisitRisque);
    connect(BtnSauveOrientation, &QPushButton::clicked, this,
            &TForm_Resultat_PosteFixe::sauvegardeOrientation);
    // Chart series are indexed from 0 and workstations from 1: a click on point 2 selects
    // workstation 3. Clicks on other series, or with a negative index, are ignored.
    connect(Frame_Graph->Chart_indices(), &TScene3D::clicSerie, this,
            [this](TSerie3D* serie, int i) {
                if (serie == &Frame_Graph->seriePostesFixes() && i >= 0)
                    choisitPoste(i + 1);
            });
}

TForm_Resultat_PosteFixe::~TForm_Resultat_PosteFixe() = default;

// Dereferences projetCourant without a check, so a project must be open before any method that
// reaches this runs.
TProjet& TForm_Resultat_PosteFixe::projet() const {
    return *FEtat.projetCourant;
}

NomDomaine TForm_Resultat_PosteFixe::domaine() const {
    return Panneau->domaine();
}

// FEffets is created first because dessine does nothing while it is null. Series are copied from
// the room view only when it has them. The source list holds "-" then one entry per source, so
// item k is source k, as choisitSource expects. With no fixed workstation, choisitPoste(1) returns
// and nothing is loaded.
void TForm_Resultat_PosteFixe::initialise(const QString& referentiel) {
    TProjet& p = projet();
    FEffets = FCadre->initialise(p);
    Frame_Graph->StcTextRefVLE()->setText(referentiel);
    Frame_Graph->initDimensionLocal(dimensionsLocal(p), p.getEchelle());
    if (FVue.seriePoints(TypeObjetLocal::Source) != nullptr &&
        FVue.getSeriesVecteur3DSource() != nullptr)
        Frame_Graph->dessine_Source(*FVue.seriePoints(TypeObjetLocal::Source),
                                    *FVue.getSeriesVecteur3DSource());
    if (FVue.serieFiltres(TypeObjetLocal::Source) != nullptr)
        Frame_Graph->dessineFiltresSource(*FVue.serieFiltres(TypeObjetLocal::Source));
    if (FVue.seriePoints(TypeObjetLocal::PosteFixe) != nullptr)
        Frame_Graph->initPostesFixes(*FVue.seriePoints(TypeObjetLocal::PosteFixe));
    if (FVue.serieFiltres(TypeObjetLocal::PosteFixe) != nullptr)
        Frame_Graph->dessineFiltresPoste(*FVue.serieFiltres(TypeObjetLocal::PosteFixe));
    FCadre->afficheNumeros();
    // clear and addItem move the current index; the flag keeps handlers that test FMajEnCours from
    // acting on those moves.
    FMajEnCours = true;
    CbxSource->clear();
    CbxSource->addItem("-");
    for (std::int32_t k = 1; k <= p.getNbSource(); ++k)
        CbxSource->addItem(QString::number(k));
    FMajEnCours = false;
    Panneau->choisitDomaine(NomDomaine::Dom_Global);
    choisitPoste(1);
}

// Numbers outside 1..getNbPWFixe are ignored. The previous point's colour is restored only when it
// was a valid workstation other than n, so choosing the same workstation again keeps its
// highlight.
void TForm_Resultat_PosteFixe::choisitPoste(std::int32_t n) {
    TProjet& p = projet();
    if (n < 1 || n > p.getNbPWFixe())
        return;
    if (FEtat.numeroCourant >= 1 && FEtat.numeroCourant <= p.getNbPWFixe() &&
        FEtat.numeroCourant != n)
        Frame_Graph->retablitCouleurPoint(FEtat.numeroCourant);
    FEtat.numeroCourant = n;
    FCadre->montreChoix(n);
    LblPoste->setText(libelle(38) + QStringLiteral(" ") + libelle(39) + QString::number(n));
    setWindowTitle(libelle(40) + QString::number(n));
    Frame_Graph->miseAJourNumPoste(n);
    // Rotations made in this window act on posteFixeCourant; only sauvegardeOrientation passes the
    // angles on to the project.
    FEtat.posteFixeCourant.init(p.getListePosteFixe(n));
    chargePoste();
}

void TForm_Resultat_PosteFixe::chargePoste() {
    TPosteWFixe& poste = FEtat.posteFixeCourant;
    // The risk numbers offered are those of the domains at risk in their own directions of
    // maximum risk.
    TIntDomaine max(1);
    // These flags, taken from each domain's own direction of maximum risk, colour the risk list.
    // evalue later resets FEffets from the current line of sight, so the list must be built before
    // calculeEtDessine runs.
    poste.intDomainedeRisqueMax(max);
    FEffets->initDomaine(max);
    FMajEnCours = true;
    CbxSource->setCurrentIndex(0);
    // Item k is domain k by name; item 0, blank, is no choice. A domain whose index is nil in
    // every direction has no direction of maximum risk to turn to.
    CbxRisque->clear();
    CbxRisque->addItem(QString());
    auto* modele = qobject_cast<QStandardItemModel*>(CbxRisque->model());
    for (const DomaineRisque& d : domainesRisque()) {
        CbxRisque->addItem(QString::number(d.numero) + QStringLiteral("  ") + libelle(d.msgNom));
        const bool risque = FEffets->ilExisteRisqueDansDomaine(d.domaine);
        // Item index d.numero is both the risk number and the combo row, because row 0 is the
        // blank item. Red marks a domain with a risk, green one without.
        CbxRisque->setItemData(d.numero, risque ? QColor(255, 0, 0) : QColor(0, 128, 0),
                               Qt::ForegroundRole);
        const double indice = poste.getMaille().getDirectionRisqueMaxParDomaine(d.domaine).getN();
        // If the combo's model is not a QStandardItemModel, every item stays enabled. A nil index
        // leaves the item unselectable, so choisitRisque is reached only for domains that have a
        // direction.
        if (modele != nullptr)
            modele->item(d.numero)->setEnabled(indice > 0);
    }
    CbxRisque->setCurrentIndex(0);
    FMajEnCours = false;
    // The frame is loaded with the stored angles, and calculeEtDessine then reads them back. The
    // first evaluation therefore uses the orientation as the frame holds it.
    majCadreRotation();
    calculeEtDessine();
}

void TForm_Resultat_PosteFixe::majCadreRotation() {
    double rx = 0, ry = 0, rz = 0;
    // The flag is raised while the frame is loaded, so its angleModifie signal does not recompute
    // or reset the lists.
    FEtat.posteFixeCourant.getInclinaisonAxevision(rx, ry, rz);
    FMajEnCours = true;
    Frame_Rotation->init(rx, ry, rz);
    FMajEnCours = false;
}

void TForm_Resultat_PosteFixe::calculeEtDessine() {
    double rx = 0, ry = 0, rz = 0;
    // Here the frame is the authority: the workstation is turned to the frame's angles before
    // being evaluated.
    Frame_Rotation->recupAngleRotation(rx, ry, rz);
    FEtat.posteFixeCourant.rotationAxeVis(rx, ry, rz);
    evalue();
    dessine();
}

void TForm_Resultat_PosteFixe::evalue() {
    TPosteWFixe& poste = FEtat.posteFixeCourant;
    // If the evaluation throws, the message is shown and the flags and panel are still refreshed
    // from whatever state the workstation holds.
    try {
        poste.risqueDansDirectionAxeVision(projet().getListeSource());
    } catch (const std::exception& e) {
        afficheErreurTexte(this, texteException(e));
    }
    TIntDomaine drapeaux(1);
    poste.intDomainedeRisque(drapeaux);
    FEffets->initDomaine(drapeaux);
    // majRisques reads FEffets, so it must follow initDomaine.
    Panneau->majRisques(*FEffets, QColor(0, 128, 0));
}

void TForm_Resultat_PosteFixe::dessine() {
    // FEffets is null until initialise, but frame callbacks may already call this.
    if (!FEffets)
        return;
    const TPosteWFixe& poste = FEtat.posteFixeCourant;
    const NomDomaine d = domaine();
    Frame_Graph->initTitreGraphe(QString::fromStdString(FEffets->titre(d)));
    // Colours point numeroCourant by the workstation's global index for the domain shown in the
    // panel.
    Frame_Graph->modifieCouleurEnFonctionIndice(FEtat.numeroCourant, poste.getIGlobal(d));
    Frame_Graph->modifieVecteur3DPosteFixe(poste.getOrigine(), poste.getAxeVis());
    const QLocale l;
    // No decimals, with locale grouping: 1234.6 lx shows as "1,235 lx" in an English locale.
    StatusPanel[2]->setText(QStringLiteral("  ") + libelle(92) +
                            l.toString(poste.getIGlobal(NomDomaine::Dom_lumineux_E), 'f', 0) +
                            QStringLiteral(" lx "));
    StatusPanel[0]->setText(texteAxeVision(poste.getAxeVis()));
    Frame_Rotation->montreAxeCalcule(poste.getAxeVis());
}

void TForm_Resultat_PosteFixe::choisitSource(int k) {
    // Index 0 is "-", and any index above the source count is ignored; the flag blocks re-entry
    // while the lists are being reset.
    if (FMajEnCours || k <= 0 || k > projet().getNbSource())
        return;
    TPosteWFixe& poste = FEtat.posteFixeCourant;
    const TSource& s = projet().getListeSource(k);
    const TPoint3DLvx& o = poste.getOrigine();
    const TPoint3DLvx& c = s.getCentreSourceDansRepereGeneral();
    // Unit vector from the workstation's origin to the source centre: origin (0,0,0) and centre
    // (3,0,4) give (0.6,0,0.8).
    TVecteur v(c.getX() - o.getX(), c.getY() - o.getY(), c.getZ() - o.getZ());
    v.rendUnitaire();
    FMajEnCours = true;
    // Selecting a source clears the risk choice, since only one of the two can set the line of
    // sight.
    CbxSource->setCurrentIndex(k);
    CbxRisque->setCurrentIndex(0);
    FMajEnCours = false;
    poste.initAxeVis(v);
    // The frame shows the new angles under the flag; calculeEtDessine is not called, because it
    // would turn the workstation back to the frame's values.
    majCadreRotation();
    // Evaluated along the exact direction of the source, not the frame's whole degrees.
    evalue();
    dessine();
    const QLocale l;
    // Both subtenses are shown to four decimals, measured from the workstation's origin; the
    // second also depends on the workstation's exposure time.
    StatusPanel[1]->setText(libelle(kMsgAngleApparent)
                                .arg(l.toString(s.Alpha(o), 'f', 4),
                                     l.toString(s.AlphaICNIRP2013(o, poste.getTemps()), 'f', 4)));
}

void TForm_Resultat_PosteFixe::choisitRisque(int k) {
    // Only the eight risk numbers are accepted; item 0 is the blank entry.
    if (FMajEnCours || k <= 0 || k > 8)
        return;
    TPosteWFixe& poste = FEtat.posteFixeCourant;
    FMajEnCours = true;
    CbxRisque->setCurrentIndex(k);
    CbxSource->setCurrentIndex(0);
    FMajEnCours = false;
    StatusPanel[1]->clear();
    // Maps risk number k to its domain, and the line of sight is then set along that domain's
    // direction of maximum risk.
    const NomDomaine d = TEffetsRayons::nomDuDomaineDeRisque(k);
    poste.initAxeVisdansDirectionRisque(d);
    majCadreRotation();
    evalue();
    // Shown below its limit as well: the direction of a domain's maximum shows its indices.
    Panneau->choisitDomaine(d);
}

void TForm_Resultat_PosteFixe::sauvegardeOrientation() {
    double rx = 0, ry = 0, rz = 0;
    // The workstation's current inclination is saved. After calculeEtDessine or choisitSource this
    // matches what the frame shows.
    FEtat.posteFixeCourant.getInclinaisonAxevision(rx, ry, rz);
    try {
        // Through the edit façade when the main window gives it: a step to undo.
        if (FEdition != nullptr)
            FEdition->oriente(TypePoste::PFixe, FEtat.numeroCourant, rx, ry, rz);
        else
            projet().rotationAxeVisPosteFixe(FEtat.numeroCourant, rx, ry, rz);
        // Repaints the index chart once the orientation has been stored.
        Frame_Graph->Chart_indices()->update();
    } catch (const std::exception& e) {
        afficheErreurTexte(this, texteException(e));
    }
}

// The section of the workstation shown, in its current line of sight: index chart, rotation
// chart, effects, then its line in the list (with its filter and exposure time).
void TForm_Resultat_PosteFixe::ajouteAuRapport() {
    // Nothing is reported before initialise has created FEffets.
    if (!FEffets)
        return;
    lvx::ajouteAuRapport(
        this, projet(), TypePoste::PFixe, FEtat.numeroCourant, [this](const std::string& rep) {
            const TSectionRapport section(rep, TypePoste::PFixe);
            Frame_Graph->sauveImageGraph(cheminRapport(section.nomImageIndices()));
            Frame_Rotation->SauveImageGraph(cheminRapport(section.nomImageRotation()));
            section.ecritEffets(*FEffets);
            section.valide(ligneSectionPosteFixe(textesInstalles(), FEtat.numeroCourant,
                                                 FEtat.posteFixeCourant));
        });
}

} // namespace lvx
