// The result window of a mobile workstation.
#include "app/TForm_Resultat_PosteMobile.hpp"

#include "app/ResultatsCommuns.hpp"
#include "app/TCadreResultat.hpp"
#include "app/TForm_TableauResultat.hpp"
#include "app/TPanneauRisques.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "report/MaterielRapport.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SeriesGraphe.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TFrame_Graph_indices_Postes.hpp"
#include "widgets/TScene3D.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

// Builds the chart, the shared frame, eight read-only cumulated-index fields and the table button.
// Chart clicks select route points.
TForm_Resultat_PosteMobile::TForm_Resultat_PosteMobile(TEtatCourant& etat,
                                                       TFrame_Graph_general& vue, QWidget* parent)
    : QDialog(parent), FEtat(etat), FVue(vue) {
    setObjectName("Form_Resultat_PosteMobile");
    Frame_Graph =
        new TFrame_Graph_indices_Postes(this, TFrame_Graph_indices_Postes::Usage::PosteMobile);
    Frame_Graph->appliquerTextes();
    Frame_Graph->setMinimumSize(540, 420);
    FCadre = new TCadreResultat(*this, kSujetResultatPosteMobile);
    // Another route of the room, shown as the window shows one at opening.
    FCadre->ajouteChoix(TypeObjetLocal::PosteMobile, [this](std::int32_t n) {
        FEtat.numeroCourant = n;
        initialise(Frame_Graph->StcTextRefVLE()->text(), FTitre);
        if (FTableau != nullptr && FTableau->isVisible())
            afficheTableau();
    });
    Panneau = FCadre->Panneau;
    ChkBxNumSource = FCadre->ChkBxNumSource;
    FCadre->gauche()->addWidget(Frame_Graph, 1);
    FCadre->gauche()->addWidget(ChkBxNumSource);

    auto* cumul = new QGroupBox(libelle(190), this);
    auto* g = new QGridLayout(cumul);
    // Four rows by two column pairs: n=6 gives r=1 and c=1, so its label goes in column 2 and its
    // field in column 3.
    for (int n = 1; n <= 8; ++n) {
        const auto k = std::size_t(n - 1);
        EditCumul[k] = new QLineEdit(cumul);
        EditCumul[k]->setObjectName(QString("EditCumul%1").arg(n));
        EditCumul[k]->setReadOnly(true);
        EditCumul[k]->setMaximumWidth(80);
        const int r = (n - 1) % 4, c = (n - 1) / 4;
        g->addWidget(new QLabel(QString::number(n), cumul), r, 2 * c);
        g->addWidget(EditCumul[k], r, 2 * c + 1);
    }
    FCadre->droite()->addWidget(cumul);
    BtnTableau = new QPushButton(libelle(189), this);
    BtnTableau->setObjectName("BtnTableau");
    FCadre->termine(
        {BtnTableau}, [this] { dessine(); },
        [this](const std::vector<std::int32_t>& n) { Frame_Graph->afficheNumSource(n); },
        [this] { ajouteAuRapport(); });
    BtnRapport = FCadre->BtnRapport;

    connect(BtnTableau, &QPushButton::clicked, this, &TForm_Resultat_PosteMobile::afficheTableau);
    connect(Frame_Graph->Chart_indices(), &TScene3D::clicSerie, this,
            [this](TSerie3D* serie, int i) {
                if (serie == &Frame_Graph->seriePostesMobiles() && i >= 0)
                    choisitPoint(i + 1);
            });
}

TForm_Resultat_PosteMobile::~TForm_Resultat_PosteMobile() = default;

TProjet& TForm_Resultat_PosteMobile::projet() const {
    return *FEtat.projetCourant;
}

NomDomaine TForm_Resultat_PosteMobile::domaine() const {
    return Panneau->domaine();
}

// Each call creates FEffets anew, reloads posteMobileCourant from route numeroCourant and resets
// the point shown to 1. The route is drawn only when the room view holds its series.
void TForm_Resultat_PosteMobile::initialise(const QString& referentiel, const QString& titre) {
    TProjet& p = projet();
    const std::int32_t n = FEtat.numeroCourant;
    FTitre = titre;
    FEffets = FCadre->initialise(p);
    FCadre->montreChoix(n);
    setWindowTitle(libelle(41) + QString::number(n));
    TPosteWMobil& poste = FEtat.posteMobileCourant;
    poste.init(p.getListePosteMobile(n));
    Frame_Graph->StcTextRefVLE()->setText(referentiel);
    Frame_Graph->initDimensionLocal(dimensionsLocal(p), p.getEchelle());
    Frame_Graph->miseAJourNumPoste(n);
    if (FVue.seriePoints(TypeObjetLocal::Source) != nullptr &&
        FVue.getSeriesVecteur3DSource() != nullptr)
        Frame_Graph->dessine_Source(*FVue.seriePoints(TypeObjetLocal::Source),
                                    *FVue.getSeriesVecteur3DSource());
    if (FVue.serieFiltres(TypeObjetLocal::Source) != nullptr)
        Frame_Graph->dessineFiltresSource(*FVue.serieFiltres(TypeObjetLocal::Source));
    if (const TSeriePoints3D* route = FVue.seriePoints(TypeObjetLocal::PosteMobile, n))
        Frame_Graph->initPostesMobiles(*route, poste.getTableauOrigine(),
                                       poste.getTableauAxeVision());
    if (poste.getAUnFiltre())
        Frame_Graph->dessineFiltresPoste(poste.getOrigine(), p.getLargeur() / 30.0);
    FCadre->afficheNumeros();
    // The route's cumulated indices: below 1 green, from 1 red.
    const QLocale l;
    // The test uses the unrounded value: 0.9996 reads "1.000" but stays green.
    for (int k = 1; k <= 8; ++k) {
        const double v = poste.getIGlobal(TEffetsRayons::nomDuDomaineDeRisque(k));
        QLineEdit* e = EditCumul[std::size_t(k - 1)];
        e->setText(l.toString(v, 'f', 3));
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, v < 1 ? QColor(0, 128, 0) : QColor(255, 0, 0));
        e->setPalette(pal);
    }
    TIntDomaine drapeaux(1);
    poste.intDomainedeRisque(drapeaux);
    FEffets->initDomaine(drapeaux);
    FNumPoint = 1;
    Panneau->majRisques(*FEffets, QColor(0, 128, 0));
    Panneau->choisitDomaine(NomDomaine::Dom_Global);
}

void TForm_Resultat_PosteMobile::choisitPoint(std::int32_t k) {
    // Point numbers run from 1 to indiceMaxPoints; others are ignored.
    if (k < 1 || k > FEtat.posteMobileCourant.indiceMaxPoints())
        return;
    FNumPoint = k;
    dessine();
}

void TForm_Resultat_PosteMobile::dessine() {
    if (!FEffets)
        return;
    const NomDomaine d = domaine();
    Frame_Graph->initTitreGraphe(FTitre.isEmpty() ? QString::fromStdString(FEffets->titre(d))
                                                  : FTitre + QStringLiteral(" - ") +
                                                        QString::fromStdString(FEffets->titre(d)));
    // v is indexed by point number itself, so point k is marked only when k < v.size(). With 11
    // values, points 1 to 10 can be marked.
    const std::vector<double> v = FEtat.posteMobileCourant.getTableauIndiceGlobalParMaille(d);
    Frame_Graph->modifieCouleurEnFonctionIndice(v);
    if (FNumPoint >= 1 && std::size_t(FNumPoint) < v.size())
        Frame_Graph->miseAJourNumPoint(FNumPoint, v[std::size_t(FNumPoint)]);
}

void TForm_Resultat_PosteMobile::afficheTableau() {
    // The table window is created once, as a child of this window, and reused. Each opening
    // refreshes it to the current route and domain.
    if (FTableau == nullptr)
        FTableau = new TForm_TableauResultat(this);
    FTableau->initParcours(FEtat.posteMobileCourant, FEtat.numeroCourant, domaine(),
                           QString::fromStdString(FEffets->titre(domaine())));
    FTableau->proposeFichierCsv(
        fichierCsvPropose(projet(), QStringLiteral("PosteMobile"), FEtat.numeroCourant));
    FTableau->open();
}

// The section of the route: its points, cumulated indices, index chart for the domain shown,
// effects and table, then its line in the list.
// The table of the domain shown as its window shows it (format chosen there), the window
// refreshed first; the default form when it was never opened.
TableauTexte TForm_Resultat_PosteMobile::tableauAffiche() {
    // Called only from ajouteAuRapport after its FEffets check, since the title needs FEffets.
    const QString titre = QString::fromStdString(FEffets->titre(domaine()));
    if (FTableau != nullptr) {
        FTableau->initParcours(FEtat.posteMobileCourant, FEtat.numeroCourant, domaine(), titre);
        return FTableau->modele().tableauAffiche();
    }
    TModeleTableauResultat defaut;
    defaut.initParcours(FEtat.posteMobileCourant, domaine());
    return defaut.tableauAffiche();
}

void TForm_Resultat_PosteMobile::ajouteAuRapport() {
    // Nothing is reported before initialise has created FEffets.
    if (!FEffets)
        return;
    lvx::ajouteAuRapport(this, projet(), TypePoste::PMobile, FEtat.numeroCourant,
                         [this](const std::string& rep) {
                             const TPosteWMobil& poste = FEtat.posteMobileCourant;
                             const TSectionRapport section(rep, TypePoste::PMobile);
                             // Section order: route, cumulated indices, chart image, effects,
                             // table, then the list line through valide.
                             section.ecritParcours(poste);
                             section.ecritIndicesCumules(poste);
                             Frame_Graph->sauveImageGraph(cheminRapport(section.nomImageIndices()));
                             section.ecritEffets(*FEffets);
                             section.ecritTableau(tableauAffiche());
                             section.valide(ligneSectionPosteMobile(FEtat.numeroCourant, poste));
                         });
}

} // namespace lvx
