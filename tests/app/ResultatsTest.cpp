// The result windows on the example project: each shows what the core computes for the
// direction it is turned to, the grid evaluates once per release of a slider, only "save this
// orientation" changes the room, the route follows the index bands, the tables hold the grid's
// and route's values and export them for spreadsheets, and every information text opens.
#include "app/TFenetreSelectionDansBase.hpp"
#include "app/TForm_AfficheSpectreFiltre.hpp"
#include "app/TForm_Affiche_ListeFiltre.hpp"
#include "app/TForm_Information.hpp"
#include "app/TForm_Resultat_Grille.hpp"
#include "app/TForm_Resultat_PosteFixe.hpp"
#include "app/TForm_Resultat_PosteMobile.hpp"
#include "app/TForm_Saisie_Filtre.hpp"
#include "app/TForm_TableauResultat.hpp"
#include "app/TFrame_Graph_rotation.hpp"
#include "app/TPanneauRisques.hpp"
#include "app/TSDIAppForm.hpp"
#include "common/Erreurs.hpp"
#include "common/TextesInformation.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/NomsDomaines.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "hazard/TFiltre.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "report/ConseilFiltres.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SeriesGraphe.hpp"
#include "widgets/TFrame_Graph_general.hpp"
#include "widgets/TFrame_Graph_indices_Postes.hpp"
#include "widgets/TFrame_Graph_indices_grilles.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TGraphePlan.hpp"
#include "widgets/TScene3D.hpp"
#include "widgets/TraductionsQt.hpp"

#include "SaisieEssai.hpp"
#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/FenetreEssai.hpp"
#include "support/MainTestFenetre.hpp"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using lvx::NomDomaine;

namespace {

bool proches(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

// The eight domains and the global index, the values a window shows.
const NomDomaine kDomaines[] = {
    NomDomaine::Dom_Uvr, NomDomaine::Dom_Uvbc,   NomDomaine::Dom_Uva,
    NomDomaine::Dom_Vis, NomDomaine::Dom_VisIra, NomDomaine::Dom_IrPeau,
    NomDomaine::Dom_Ira, NomDomaine::Dom_Ir,     NomDomaine::Dom_Global};

} // namespace

class ResultatsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        lvx::enregistrerModelesGeneriques();
        FContexte.emplace(lvx::test::racineInstallee());
        FEssai = std::make_unique<lvx::test::FenetreEssai>(false);
        FFenetre = &FEssai->f;
        QVERIFY(FFenetre->ouvreProjet(
            QString::fromStdString(lvx::test::racineInstallee() + "Projets/Atelier_exemple.QZ3")));
        QVERIFY2(FEssai->erreurs.isEmpty(), qPrintable(FEssai->erreurs.join('\n')));
        QVERIFY(projet().getCalculEffectue());
    }
    void cleanupTestCase() {
        FEssai.reset();
        FContexte.reset();
    }

    void riskSummary_data();
    void riskSummary();
    void fixedWorkstationClickedInTheChart();
    void fixedSourceChoicePointsAtTheSource();
    void fixedRiskChoiceFollowsTheDomainMaximum();
    void fixedOrientationIsKeptOnlyWhenSaved();
    void gridEvaluatesOncePerRelease();
    void gridTableHoldsTheGrid();
    void gridViewsAndScales();
    void gridOrientationIsKeptOnlyWhenSaved();
    void mobileRouteFollowsTheBands();
    void tableExportsForSpreadsheets_data();
    void tableExportsForSpreadsheets();
    void tableFileAndClipboard();
    void numberFormats_data();
    void numberFormats();
    void informationTextsOpen_data();
    void informationTextsOpen();
    void captures_data();
    void captures();
    void filterWindowChoosesFromTheCatalogue_data();
    void filterWindowChoosesFromTheCatalogue();
    void filterListShowsTheAdvice();
    void filterListAppliesTheFilter();
    void tableExportProposesTheProjectFolder();
    // Last: it adds a grid and a route to the room for a while, which leaves its results
    // marked invalid.
    void everyWindowChoosesItsItem();

private:
    lvx::TProjet& projet() const { return *FFenetre->projetCourant(); }
    lvx::TEtatCourant& etat() const { return FFenetre->etat(); }

    // The indices of a fixed workstation of the room turned along `axe`, as the core gives them.
    static std::unique_ptr<lvx::TPosteWFixe> posteVers(const lvx::TProjet& p, std::int32_t n,
                                                       const lvx::TVecteur& axe) {
        auto c = std::make_unique<lvx::TPosteWFixe>(p.getListePosteFixe(n));
        c->initAxeVis(axe);
        c->risqueDansDirectionAxeVision(p.getListeSource());
        return c;
    }

    lvx::test::ReglagesEssai FReglages;
    std::unique_ptr<lvx::test::FenetreEssai> FEssai;
    lvx::TSDIAppForm* FFenetre = nullptr;
    std::optional<lvx::test::ContexteEssai> FContexte;
};

void ResultatsTest::riskSummary_data() {
    QTest::addColumn<bool>("uva");    // flag of domain 3
    QTest::addColumn<bool>("irPeau"); // flag of domain 6
    QTest::newRow("no risk") << false << false;
    QTest::newRow("UVA") << true << false;
    QTest::newRow("UVA and skin") << true << true;
}

void ResultatsTest::riskSummary() {
    QFETCH(bool, uva);
    QFETCH(bool, irPeau);
    lvx::TIntDomaine d(1);
    d.FUva[1] = uva ? 1 : 0;
    d.FIrPeau[1] = irPeau ? 1 : 0;
    d.FGlobal[1] = uva || irPeau ? 1 : 0;
    lvx::TEffetsRayons effets(lvx::referentielPour(lvx::TypeRefVLE::ICNIRP2013),
                              lvx::textesInstalles());
    effets.initDomaine(d);
    lvx::TPanneauRisques panneau;
    panneau.choisitDomaine(NomDomaine::Dom_Uva);
    panneau.majRisques(effets, QColor(0, 255, 0));
    QCOMPARE(panneau.LblRisque->text(), lvx::libelle(uva || irPeau ? 173 : 175));
    QCOMPARE(panneau.LblRisque->palette().color(QPalette::WindowText),
             uva || irPeau ? QColor(255, 0, 0) : QColor(0, 255, 0));
    // Every domain stays viewable, coloured by whether it is at risk; the names of the domains
    // that share an effect (3 and 8, 4, 5 and 7) differ.
    QSet<QString> noms;
    for (int n = 1; n <= 8; ++n) {
        const bool actif = (n == 3 && uva) || (n == 6 && irPeau);
        QVERIFY(panneau.BtnDomaine[std::size_t(n - 1)]->isEnabled());
        QVERIFY(panneau.BtnEffet[std::size_t(n - 1)]->isEnabled());
        QCOMPARE(panneau.BtnEffet[std::size_t(n - 1)]->palette().color(QPalette::ButtonText),
                 actif ? QColor(255, 0, 0) : QColor(0, 255, 0));
        noms.insert(panneau.BtnEffet[std::size_t(n - 1)]->text());
    }
    QCOMPARE(noms.size(), 8);
    // The domain shown stays shown below its limit.
    QCOMPARE(panneau.domaine(), NomDomaine::Dom_Uva);
    QVERIFY(!panneau.BtnTous->isChecked());
    QCOMPARE(panneau.BtnBande[0]->isHidden(), !uva);
    QCOMPARE(panneau.BtnBande[2]->isHidden(), !irPeau);
    QCOMPARE(panneau.LblBandes->isHidden(), !uva && !irPeau);
}

void ResultatsTest::fixedWorkstationClickedInTheChart() {
    lvx::TForm_Resultat_PosteFixe f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    lvx::TScene3D* scene = f.Frame_Graph->Chart_indices();
    const QPointF p = scene->pointEcran(f.Frame_Graph->seriePostesFixes(), 2);
    QTest::mouseClick(scene, Qt::LeftButton, {}, p.toPoint());
    QCOMPARE(etat().numeroCourant, 3);
    QVERIFY(f.windowTitle().endsWith(QStringLiteral("3")));
    const lvx::TPosteWFixe& room = projet().getListePosteFixe(3);
    QCOMPARE(f.poste().getOrigine().getX(), room.getOrigine().getX());
    QCOMPARE(f.CbxSource->currentIndex(), 0);
}

void ResultatsTest::fixedSourceChoicePointsAtTheSource() {
    lvx::TForm_Resultat_PosteFixe f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    QCOMPARE(etat().numeroCourant, 1);
    QCOMPARE(f.CbxSource->count(), projet().getNbSource() + 1);
    for (std::int32_t poste = 1; poste <= projet().getNbPWFixe(); ++poste) {
        f.choisitPoste(poste);
        const lvx::TPoint3DLvx o = projet().getListePosteFixe(poste).getOrigine();
        for (int k = 1; k <= projet().getNbSource(); ++k) {
            const lvx::TSource& s = projet().getListeSource(k);
            const lvx::TPoint3DLvx& c = s.getCentreSourceDansRepereGeneral();
            lvx::TVecteur v(c.getX() - o.getX(), c.getY() - o.getY(), c.getZ() - o.getZ());
            v.rendUnitaire();
            f.choisitSource(k);
            const lvx::TVecteur& a = f.poste().getAxeVis();
            QVERIFY2(proches(a.getX(), v.getX()) && proches(a.getY(), v.getY()) &&
                         proches(a.getZ(), v.getZ()),
                     qPrintable(QString("workstation %1, source %2").arg(poste).arg(k)));
            const auto attendu = posteVers(projet(), poste, v);
            for (NomDomaine d : kDomaines)
                QVERIFY(proches(f.poste().getIGlobal(d), attendu->getIGlobal(d)));
            const QLocale l;
            QVERIFY(f.StatusPanel[1]->text().contains(l.toString(s.Alpha(o), 'f', 4)));
            QVERIFY(f.StatusPanel[1]->text().contains(
                l.toString(s.AlphaICNIRP2013(o, f.poste().getTemps()), 'f', 4)));
            QCOMPARE(f.CbxSource->currentIndex(), k);
            // The risk summary follows the evaluation in that direction.
            QCOMPARE(f.effets().ilExisteRisqueDansDomaine(NomDomaine::Dom_Global),
                     attendu->getIGlobal(NomDomaine::Dom_Global) > 1);
        }
    }
}

void ResultatsTest::fixedRiskChoiceFollowsTheDomainMaximum() {
    lvx::TForm_Resultat_PosteFixe f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    int essais = 0;
    for (std::int32_t poste = 1; poste <= projet().getNbPWFixe(); ++poste) {
        f.choisitPoste(poste);
        const auto* modele = qobject_cast<const QStandardItemModel*>(f.CbxRisque->model());
        for (int n = 1; n <= 8; ++n) {
            // Listed by number and name, whether at risk or not.
            QVERIFY(f.CbxRisque->itemText(n).contains(
                lvx::libelle(lvx::domaineRisqueNumero(n).msgNom)));
            if (!modele->item(n)->isEnabled())
                continue;
            ++essais;
            f.choisitSource(1);
            f.choisitRisque(n);
            QCOMPARE(f.CbxSource->currentIndex(), 0);
            const NomDomaine d = lvx::TEffetsRayons::nomDuDomaineDeRisque(n);
            lvx::TPosteWFixe attendu(projet().getListePosteFixe(poste));
            attendu.initAxeVisdansDirectionRisque(d);
            attendu.risqueDansDirectionAxeVision(projet().getListeSource());
            QVERIFY(proches(f.poste().getAxeVis().getX(), attendu.getAxeVis().getX()));
            QVERIFY(proches(f.poste().getAxeVis().getZ(), attendu.getAxeVis().getZ()));
            QVERIFY(proches(f.poste().getIGlobal(d), attendu.getIGlobal(d)));
            QCOMPARE(f.domaine(), d);
        }
    }
    QVERIFY2(essais > 0, "the example offers no risk number to choose");
}

void ResultatsTest::fixedOrientationIsKeptOnlyWhenSaved() {
    double rx0, ry0, rz0;
    projet().getListePosteFixe(2).getInclinaisonAxevision(rx0, ry0, rz0);
    {
        lvx::TForm_Resultat_PosteFixe f(etat(), *FFenetre->vue());
        f.initialise("ICNIRP 2013");
        f.choisitPoste(2);
        f.choisitSource(1);
    }
    double rx, ry, rz;
    projet().getListePosteFixe(2).getInclinaisonAxevision(rx, ry, rz);
    QCOMPARE(rx, rx0);
    QCOMPARE(ry, ry0);
    QCOMPARE(rz, rz0);
    lvx::TForm_Resultat_PosteFixe f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    f.choisitPoste(2);
    f.choisitSource(1);
    f.BtnSauveOrientation->click();
    const lvx::TVecteur& a = projet().getListePosteFixe(2).getAxeVis();
    QVERIFY(proches(a.getX(), f.poste().getAxeVis().getX()));
    QVERIFY(proches(a.getY(), f.poste().getAxeVis().getY()));
    // The room's workstation is evaluated in its new line of sight.
    QVERIFY(proches(projet().getListePosteFixe(2).getIGlobal(NomDomaine::Dom_Global),
                    f.poste().getIGlobal(NomDomaine::Dom_Global)));
    projet().rotationAxeVisPosteFixe(2, rx0, ry0, rz0);
}

void ResultatsTest::gridEvaluatesOncePerRelease() {
    etat().numeroCourant = 1;
    lvx::TForm_Resultat_Grille f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    QCOMPARE(f.nombreCalculs(), 1);
    QSlider* s = f.Frame_Rotation->TrackBar[0];
    const int depart = s->value();
    const int pas = depart > 0 ? -1 : 1; // away from the slider's end
    s->setSliderDown(true);
    for (int k = 1; k <= 5; ++k)
        s->setValue(depart + 7 * pas * k);
    QCOMPARE(f.nombreCalculs(), 1);
    s->setSliderDown(false); // the release
    QCOMPARE(f.nombreCalculs(), 2);
    // A turned line of sight shows in the one-direction view.
    QCOMPARE(f.vue(), lvx::VueIndicesGrille::AxeDeLaGrille);
    // The grid shown is the core's grid turned by the frame's angles.
    double rx, ry, rz;
    f.Frame_Rotation->recupAngleRotation(rx, ry, rz);
    lvx::TQuadrillage attendu(projet().getListeGrille(1));
    attendu.rotationAxeVis(rx, ry, rz);
    attendu.risqueDansDirectionAxeVision(projet().getListeSource());
    const auto M = attendu.tableauIndiceGlobalParMaille(NomDomaine::Dom_Global);
    const auto V = f.grille().tableauIndiceGlobalParMaille(NomDomaine::Dom_Global);
    QCOMPARE(V.size(), M.size());
    for (std::size_t i = 1; i < M.size(); ++i)
        for (std::size_t j = 1; j < M[i].size(); ++j)
            QVERIFY(proches(V[i][j], M[i][j]));
    // A key press moves the slider without holding it: evaluated at once; the same angle again
    // is not evaluated.
    s->setValue(s->value() + pas);
    QCOMPARE(f.nombreCalculs(), 3);
    s->setSliderDown(true);
    s->setSliderDown(false);
    QCOMPARE(f.nombreCalculs(), 3);
}

void ResultatsTest::gridTableHoldsTheGrid() {
    etat().numeroCourant = 1;
    lvx::TForm_Resultat_Grille f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    f.afficheTableau();
    QVERIFY(f.tableau());
    lvx::TModeleTableauResultat& m = f.tableau()->modele();
    QAbstractItemModelTester testeur(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const lvx::TQuadrillage& g = f.grille();
    // The table follows the view chosen in the window, each cell's own maximum first.
    for (const auto vue :
         {lvx::VueIndicesGrille::MaximumParMaille, lvx::VueIndicesGrille::AxeDeLaGrille}) {
        f.choisitVue(vue);
        QCOMPARE(m.vue(), vue);
        QVERIFY(f.tableau()->LblTitre->text().contains(
            QString::fromStdString(lvx::nomVueIndicesGrille(lvx::textesInstalles(), vue))));
        const auto M = g.tableauIndicesParMaille(NomDomaine::Dom_Global, vue);
        for (bool decroissant : {false, true}) {
            f.tableau()->BtnOrdre->setChecked(decroissant);
            QCOMPARE(m.rowCount(), g.getNy());
            QCOMPARE(m.columnCount(), g.getNx());
            const QLocale l;
            for (int r = 0; r < m.rowCount(); ++r) {
                const std::int32_t i = decroissant ? g.getNy() - r : r + 1;
                for (int c = 0; c < m.columnCount(); ++c) {
                    const lvx::TPoint3DLvx& centre = g.getTbMaille(i, c + 1);
                    QCOMPARE(m.headerData(c, Qt::Horizontal).toString(),
                             l.toString(centre.getX(), 'f', 3));
                    QCOMPARE(m.headerData(r, Qt::Vertical).toString(),
                             l.toString(centre.getY(), 'f', 3));
                    QCOMPARE(m.data(m.index(r, c), Qt::UserRole).toDouble(),
                             M[std::size_t(i)][std::size_t(c + 1)]);
                }
            }
        }
    }
}

// The map shows each cell's own maximum by default, the chooser switches it and the risk
// summary to the one-direction view, and the check box to the logarithmic scale; the view is
// written under the chart's title.
void ResultatsTest::gridViewsAndScales() {
    etat().numeroCourant = 1;
    lvx::TForm_Resultat_Grille f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    QCOMPARE(f.vue(), lvx::VueIndicesGrille::MaximumParMaille);
    QVERIFY(!f.echelleLogarithmique());
    const lvx::TQuadrillage& g = f.grille();
    const lvx::TGraphePlan& plan = *f.Frame_Graph->Chart_indices();
    for (const auto vue :
         {lvx::VueIndicesGrille::MaximumParMaille, lvx::VueIndicesGrille::AxeDeLaGrille}) {
        f.choisitVue(vue);
        QCOMPARE(plan.sousTitre(),
                 QString::fromStdString(lvx::titreVueIndicesGrille(lvx::textesInstalles(), vue)));
        const auto M = g.tableauIndicesParMaille(f.domaine(), vue);
        for (std::int32_t i = 1; i <= g.getNy(); ++i)
            for (std::int32_t j = 1; j <= g.getNx(); ++j)
                QCOMPARE(plan.noeud(i - 1, j - 1).valeur, M[std::size_t(i)][std::size_t(j)]);
        lvx::TIntDomaine attendus(1);
        g.intDomainedeRisque(attendus, vue);
        QCOMPARE(f.Panneau->LblRisque->text(), lvx::libelle(attendus.FGlobal[1] == 1 ? 173 : 175));
    }
    QCOMPARE(f.Frame_Graph->palette().echelle(), lvx::EchelleCouleur::Lineaire);
    f.ChkBxEchelleLog->setChecked(true);
    QCOMPARE(f.Frame_Graph->echelle(), lvx::EchelleCouleur::Logarithmique);
    if (f.Frame_Graph->getMax() > 1)
        QCOMPARE(f.Frame_Graph->palette().echelle(), lvx::EchelleCouleur::Logarithmique);
}

void ResultatsTest::gridOrientationIsKeptOnlyWhenSaved() {
    etat().numeroCourant = 1;
    double rx0, ry0, rz0;
    projet().getListeGrille(1).getInclinaisonAxevision(rx0, ry0, rz0);
    {
        lvx::TForm_Resultat_Grille f(etat(), *FFenetre->vue());
        f.initialise("ICNIRP 2013");
        f.Frame_Rotation->TrackBar[1]->setValue(f.Frame_Rotation->TrackBar[1]->value() + 30);
        QCOMPARE(f.nombreCalculs(), 2);
    }
    double rx, ry, rz;
    projet().getListeGrille(1).getInclinaisonAxevision(rx, ry, rz);
    QCOMPARE(rx, rx0);
    QCOMPARE(ry, ry0);
    QCOMPARE(rz, rz0);
    lvx::TForm_Resultat_Grille f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    f.Frame_Rotation->TrackBar[1]->setValue(f.Frame_Rotation->TrackBar[1]->value() + 30);
    f.BtnSauveOrientation->click();
    double fx, fy, fz;
    f.Frame_Rotation->recupAngleRotation(fx, fy, fz);
    projet().getListeGrille(1).getInclinaisonAxevision(rx, ry, rz);
    QVERIFY(proches(ry, fy));
    QVERIFY(!proches(ry, ry0));
    projet().rotationAxeVisGrille(1, rx0, ry0, rz0);
}

void ResultatsTest::mobileRouteFollowsTheBands() {
    etat().numeroCourant = 1;
    lvx::TForm_Resultat_PosteMobile f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    const lvx::TPosteWMobil& route = projet().getListePosteMobile(1);
    const QLocale l;
    for (int n = 1; n <= 8; ++n) {
        const double v = route.getIGlobal(lvx::TEffetsRayons::nomDuDomaineDeRisque(n));
        QLineEdit* e = f.EditCumul[std::size_t(n - 1)];
        QCOMPARE(e->text(), l.toString(v, 'f', 3));
        QCOMPARE(e->palette().color(QPalette::Text), v < 1 ? QColor(0, 128, 0) : QColor(255, 0, 0));
    }
    for (NomDomaine d : kDomaines) {
        f.Panneau->choisitDomaine(d);
        const std::vector<double> v = route.getTableauIndiceGlobalParMaille(d);
        const lvx::TSeriePoints3D& s = f.Frame_Graph->seriePostesMobiles();
        QCOMPARE(s.nbPoints(), int(v.size()) - 1);
        for (int k = 1; k < int(v.size()); ++k)
            QCOMPARE(s.point(k - 1).couleur,
                     lvx::TFrame_Graph_indices_Postes::couleurIndice(v[std::size_t(k)]));
    }
    f.choisitPoint(route.indiceMaxPoints());
    QCOMPARE(f.numPoint(), route.indiceMaxPoints());
    f.choisitPoint(route.indiceMaxPoints() + 1);
    QCOMPARE(f.numPoint(), route.indiceMaxPoints());
    // The route's table: one row a point, its coordinates and its index.
    f.afficheTableau();
    lvx::TModeleTableauResultat& m = f.tableau()->modele();
    QAbstractItemModelTester testeur(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m.rowCount(), route.indiceMaxPoints());
    const std::vector<double> v = route.getTableauIndiceGlobalParMaille(f.domaine());
    for (int r = 0; r < m.rowCount(); ++r) {
        QCOMPARE(m.data(m.index(r, 0), Qt::UserRole).toDouble(), route.coordPoint(r + 1).getX());
        QCOMPARE(m.data(m.index(r, 3), Qt::UserRole).toDouble(), v[std::size_t(r + 1)]);
    }
}

namespace {

// A CSV reader as a spreadsheet reads a file: fields split at the separator, double quotes
// around a field that holds one, a doubled quote inside.
QList<QStringList> lisCsv(const QString& texte, QChar separateur) {
    QList<QStringList> lignes;
    QStringList ligne;
    QString champ;
    bool cite = false;
    for (qsizetype k = 0; k < texte.size(); ++k) {
        const QChar c = texte[k];
        if (cite) {
            if (c == u'"' && k + 1 < texte.size() && texte[k + 1] == u'"') {
                champ += c;
                ++k;
            } else if (c == u'"') {
                cite = false;
            } else {
                champ += c;
            }
        } else if (c == u'"') {
            cite = true;
        } else if (c == separateur) {
            ligne << champ;
            champ.clear();
        } else if (c == u'\n') {
            ligne << champ;
            lignes << ligne;
            ligne.clear();
            champ.clear();
        } else {
            champ += c;
        }
    }
    return lignes;
}

} // namespace

void ResultatsTest::tableExportsForSpreadsheets_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("international");
    QTest::addColumn<QString>("separateur");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("French, user's") << "fr_FR" << false << ";"
                                    << ",";
    QTest::newRow("French, C") << "fr_FR" << true << ","
                               << ".";
    QTest::newRow("English, user's") << "en_GB" << false << ","
                                     << ".";
}

void ResultatsTest::tableExportsForSpreadsheets() {
    QFETCH(QString, locale);
    QFETCH(bool, international);
    QFETCH(QString, separateur);
    QFETCH(QString, decimal);
    QLocale::setDefault(QLocale(locale));
    const lvx::FormatCsv format =
        international ? lvx::FormatCsv::international() : lvx::FormatCsv::utilisateur();
    QCOMPARE(QString(format.separateur), separateur);
    QCOMPARE(QString(format.decimal), decimal);
    const auto lit = [&decimal](const QString& t) {
        QString u = t;
        // A point where the decimal mark is a comma would be read as something else.
        if (decimal != QStringLiteral(".") && u.contains(u'.'))
            return std::nan("");
        bool ok = false;
        const double v = u.replace(decimal, QStringLiteral(".")).toDouble(&ok);
        return ok ? v : std::nan("");
    };
    const auto proche6 = [](double lu, double attendu) {
        return std::abs(lu - attendu) <= 5e-6 * std::abs(attendu) + 1e-300;
    };
    etat().numeroCourant = 1;
    lvx::TModeleTableauResultat m;
    const lvx::TQuadrillage& g = projet().getListeGrille(1);
    m.initGrille(g, NomDomaine::Dom_Global, false);
    const QList<QStringList> grille = lisCsv(m.texteCsv(format), format.separateur);
    QCOMPARE(grille.size(), g.getNy() + 1);
    // The corner names the unit and the view, each cell's own maximum unless told otherwise.
    QVERIFY(grille[0][0].contains("x (m)") && grille[0][0].contains("(1)"));
    QVERIFY(grille[0][0].contains(QString::fromStdString(lvx::titreVueIndicesGrille(
        lvx::textesInstalles(), lvx::VueIndicesGrille::MaximumParMaille))));
    const auto M =
        g.tableauIndicesParMaille(NomDomaine::Dom_Global, lvx::VueIndicesGrille::MaximumParMaille);
    for (int r = 1; r <= g.getNy(); ++r) {
        QCOMPARE(grille[r].size(), g.getNx() + 1);
        QVERIFY(proche6(lit(grille[r][0]), g.getTbMaille(r, 1).getY()));
        for (int c = 1; c <= g.getNx(); ++c) {
            QVERIFY2(grille[r][c].size() <= 12, qPrintable(grille[r][c])); // 6 digits
            QVERIFY(proche6(lit(grille[r][c]), M[std::size_t(r)][std::size_t(c)]));
        }
    }
    // The route: a header of captions, then one point a row with its coordinates and index.
    const lvx::TPosteWMobil& route = projet().getListePosteMobile(1);
    lvx::TModeleTableauResultat p;
    p.initParcours(route, NomDomaine::Dom_Global);
    const QList<QStringList> points = lisCsv(p.texteCsv(format), format.separateur);
    QCOMPARE(points.size(), route.indiceMaxPoints() + 1);
    QCOMPARE(points[0].size(), 5);
    QVERIFY(points[0][4].endsWith(QStringLiteral("(1)")));
    for (int k = 1; k <= route.indiceMaxPoints(); ++k) {
        QCOMPARE(points[k].size(), 5);
        QVERIFY(proche6(lit(points[k][1]), route.coordPoint(k).getX()));
    }
    QLocale::setDefault(QLocale::c());
}

void ResultatsTest::tableFileAndClipboard() {
    // The file is what texteCsv gives; the clipboard shows what the table shows.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    etat().numeroCourant = 1;
    lvx::TModeleTableauResultat m;
    const lvx::TQuadrillage& g = projet().getListeGrille(1);
    m.initGrille(g, NomDomaine::Dom_Global, false);
    lvx::TModeleTableauResultat axe;
    axe.initGrille(g, NomDomaine::Dom_Global, false, lvx::VueIndicesGrille::AxeDeLaGrille);
    const QString enteteAxe = axe.texteCsv().section('\n', 0, 0);
    QVERIFY(enteteAxe.contains(QString::fromStdString(
        lvx::titreVueIndicesGrille(lvx::textesInstalles(), lvx::VueIndicesGrille::AxeDeLaGrille))));
    QCOMPARE(lisCsv(axe.texteCsv(), u',')[1][1].toDouble(),
             QString::number(g.tableauIndiceGlobalParMaille(NomDomaine::Dom_Global)[1][1], 'g', 6)
                 .toDouble());
    lvx::test::DossierTemporaire d;
    const QString fichier = QString::fromStdString((d.chemin() / "grille.csv").string());
    m.ecritCsv(fichier);
    QFile lu(fichier);
    QVERIFY(lu.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(lu.readAll()), m.texteCsv());
    m.ecritCsv(fichier, lvx::FormatCsv::utilisateur());
    lu.close();
    QVERIFY(lu.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(lu.readAll()), m.texteCsv(lvx::FormatCsv::utilisateur()));
    QCOMPARE(lvx::TForm_TableauResultat::filtresExport().size(), 2);
    QVERIFY_THROWS_EXCEPTION(lvx::ErreurFichier, m.ecritCsv(QString::fromStdString(
                                                     (d.chemin() / "absent" / "x.csv").string())));
    lvx::TForm_TableauResultat t;
    t.initGrille(g, 1, NomDomaine::Dom_Global, "titre");
    t.copie();
    const QString copie = QGuiApplication::clipboard()->text();
    QVERIFY(copie.contains(QLocale().toString(g.getTbMaille(1, 1).getX(), 'f', 3)));
    QCOMPARE(copie.count('\n'), g.getNy() + 1);
    QLocale::setDefault(QLocale::c());
}

void ResultatsTest::numberFormats_data() {
    QTest::addColumn<double>("valeur");
    QTest::addColumn<bool>("fixe");
    QTest::addColumn<int>("chiffres");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("grid exponent") << 12.34 << false << 2 << "1.2E+1";
    QTest::newRow("grid fixed") << 12.34 << true << 2 << "12.3";
    QTest::newRow("route exponent") << 0.0012346 << false << 4 << "1.235E-3";
    QTest::newRow("small exponent") << 0.5 << false << 2 << "5.0E-1";
    QTest::newRow("not a number") << std::nan("") << false << 2 << "-";
}

void ResultatsTest::numberFormats() {
    QFETCH(double, valeur);
    QFETCH(bool, fixe);
    QFETCH(int, chiffres);
    QFETCH(QString, attendu);
    QLocale::setDefault(QLocale::c());
    using F = lvx::TModeleTableauResultat::Format;
    QCOMPARE(
        lvx::TModeleTableauResultat::texteIndice(valeur, fixe ? F::Fixe : F::Exposant, chiffres),
        attendu);
}

void ResultatsTest::informationTextsOpen_data() {
    QTest::addColumn<QString>("langue");
    for (const char* l : {"fr", "en", "sp", "de"})
        QTest::newRow(l) << l;
}

void ResultatsTest::informationTextsOpen() {
    QFETCH(QString, langue);
    lvx::test::InstallationEnLangue installation(langue.toStdString());
    for (int k = 0; k < int(lvx::kTextesInformation.size()); ++k) {
        lvx::TForm_Information f(k);
        QVERIFY2(f.texte().size() > 400, lvx::kTextesInformation[std::size_t(k)]);
        QVERIFY(!f.windowTitle().isEmpty());
    }
}

void ResultatsTest::captures_data() {
    QTest::addColumn<QString>("langue");
    QTest::newRow("fr") << "fr";
    QTest::newRow("en") << "en";
    QTest::newRow("sp") << "sp";
    QTest::newRow("de") << "de";
}

void ResultatsTest::captures() {
    QFETCH(QString, langue);
    QVERIFY(FFenetre->etablitListeFiltre(lvx::TypePoste::PFixe));
    lvx::test::InstallationEnLangue installation(langue.toStdString());
    // The filter catalogues too, for the filter windows.
    std::filesystem::copy(
        lvx::test::racineInstallee() + "Filtres", installation.dossier().chemin() / "Filtres",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    const QString suffixe = QStringLiteral("_") + langue;
    // Numbers as a user of that language sees them.
    QLocale::setDefault(lvx::localeDesFenetres(
        lvx::IndiceLangue(QStringList{"fr", "en", "sp", "de"}.indexOf(langue)), QLocale::c()));
    {
        // The main window with the example project, its texts in that language.
        QCOMPARE(FFenetre->appliquerTextes(), QString());
        FFenetre->resize(1100, 700);
        FFenetre->show();
        QVERIFY(lvx::test::capture(*FFenetre, "TSDIAppForm-projet" + suffixe));
        FFenetre->hide();
    }
    {
        lvx::TForm_Resultat_PosteFixe f(etat(), *FFenetre->vue());
        f.initialise("ICNIRP 2013");
        f.choisitSource(1);
        f.show();
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_PosteFixe" + suffixe));
    }
    {
        etat().numeroCourant = 1;
        lvx::TForm_Resultat_Grille f(etat(), *FFenetre->vue());
        f.initialise("ICNIRP 2013");
        f.show();
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_Grille" + suffixe));
        // The other view, and both on the logarithmic scale.
        f.choisitVue(lvx::VueIndicesGrille::AxeDeLaGrille);
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_Grille-axe" + suffixe));
        f.ChkBxEchelleLog->setChecked(true);
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_Grille-axe-log" + suffixe));
        f.choisitVue(lvx::VueIndicesGrille::MaximumParMaille);
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_Grille-log" + suffixe));
        f.ChkBxEchelleLog->setChecked(false);
        // The eye's infrared domain, where the two views part most.
        f.Panneau->choisitDomaine(NomDomaine::Dom_Ir);
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_Grille-ir" + suffixe));
        f.choisitVue(lvx::VueIndicesGrille::AxeDeLaGrille);
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_Grille-axe-ir" + suffixe));
        f.choisitVue(lvx::VueIndicesGrille::MaximumParMaille);
        f.Panneau->choisitDomaine(NomDomaine::Dom_Global);
        f.afficheTableau();
        QVERIFY(lvx::test::capture(*f.tableau(), "TForm_TableauResultatGrille" + suffixe));
    }
    {
        etat().numeroCourant = 1;
        lvx::TForm_Resultat_PosteMobile f(etat(), *FFenetre->vue());
        f.initialise("ICNIRP 2013");
        f.show();
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_PosteMobile" + suffixe));
        f.afficheTableau();
        QVERIFY(lvx::test::capture(*f.tableau(), "TForm_TableauResultatPosteMobile" + suffixe));
    }
    const char* noms[] = {"TForm_RayonnementUltraviolet",
                          "TForm_RayonnementVisible",
                          "TForm_RayonnementInfrarouge",
                          "TForm_RisqueUVr",
                          "TForm_RisqueUVbc",
                          "TForm_RisqueUVa",
                          "TForm_RisqueVis",
                          "TForm_RisqueVisIra",
                          "TForm_RisqueIra",
                          "TForm_RisqueIr",
                          "TForm_RisqueIrPeau"};
    for (int k = 0; k < 11; ++k) {
        lvx::TForm_Information f(k);
        f.show();
        QVERIFY(lvx::test::capture(f, QString::fromLatin1(noms[k]) + suffixe));
    }
    {
        lvx::TForm_Affiche_ListeFiltre f(etat(), *FFenetre->edition());
        f.setFTypePoste(lvx::TypePoste::PFixe);
        f.setFichierColOuInd("FILTRE_Ind");
        f.initialise();
        f.show();
        QVERIFY(lvx::test::capture(f, "TForm_Affiche_ListeFiltre" + suffixe));
    }
    {
        lvx::TForm_Saisie_Filtre s(etat());
        s.setFichierColouInd("FILTRE_Ind");
        etat().modeCourant = lvx::TypeMode::Ajout;
        s.preparer();
        const lvx::TFichierCatalogue& t = s.catalogue();
        const auto& e = t.getEnregistrements().at(3);
        s.choisitFiltre(t.extraireCodeTovel(e), t.extraireReference(e));
        s.show();
        QVERIFY(lvx::test::capture(s, "TForm_Saisie_Filtre" + suffixe));
        lvx::TForm_AfficheSpectreFiltre sp;
        sp.setFSpectreFiltre(etat().filtreCourant.getRepartSpectrale());
        sp.show();
        QVERIFY(lvx::test::capture(sp, "TForm_AfficheSpectreFiltre" + suffixe));
        // A dark welding filter: percentages well below 1 on the axis.
        lvx::TForm_AfficheSpectreFiltre sombre;
        sombre.setFSpectreFiltre(
            lvx::TFiltre(lvx::repertoireRacine(), "10", "").getRepartSpectrale());
        sombre.show();
        QVERIFY(lvx::test::capture(sombre, "TForm_AfficheSpectreFiltre_echelon10" + suffixe));
    }
    QLocale::setDefault(QLocale::c());
}

// Each workstation's list shows the proposed filter with the residual index per eye domain the
// selection found, the scale number the welding standard's table recommends for the welder's
// MAG arc (source 1, 300 A), and the skin note exactly where a skin index stays at or above 1.
void ResultatsTest::filterListShowsTheAdvice() {
    QVERIFY(FFenetre->etablitListeFiltre(lvx::TypePoste::PFixe));
    lvx::TForm_Affiche_ListeFiltre f(etat(), *FFenetre->edition());
    f.setFTypePoste(lvx::TypePoste::PFixe);
    f.setFichierColOuInd("FILTRE_Ind");
    f.initialise();
    const auto texte = [](int n) { return lvx::libelle(n); };
    const QString peau = texte(lvx::kMsgProtectionPeau).section(QLatin1Char('%'), 0, 0);
    const QString arc = QString::fromStdString(lvx::composerMessage(
        texte(lvx::kMsgArcEchelon).toStdString(),
        {"1", texte(509).toStdString(), QLocale().toString(300).toStdString(), "13"}));
    int notes = 0;
    int proposes = 0;
    for (std::int32_t n = 1; n <= projet().getNbPWFixe(); ++n) {
        f.choisitListe(n);
        const QString t = f.Lbl_Conseil->text();
        const lvx::TListeFiltre* l = projet().getListeFiltrePFixe(n);
        QVERIFY(l != nullptr);
        const bool propose = l->getIlexisteUnFiltre(1) == lvx::ReponseTestFiltre::RepOui;
        QCOMPARE(t.contains(texte(lvx::kMsgFiltrePropose)), propose);
        if (propose) {
            ++proposes;
            QVERIFY(t.contains(QString::fromStdString(l->getIntituleFiltre(1, 1))));
            double pire = 0;
            for (NomDomaine d : lvx::kDomainesOeil) {
                const double v = l->getIndicesFiltreParDomaine(1, 1)[std::size_t(d)];
                pire = std::max(pire, v);
                QVERIFY2(t.contains(QString::fromStdString(lvx::libelleCourtDomaine(d)) +
                                    QChar(0x00A0) + QLocale().toString(v, 'g', 3)),
                         qPrintable(t));
            }
            QCOMPARE(pire, l->getIndiceFiltre(1, 1));
        }
        const bool note = !lvx::peauAProteger(l->getIndicesPeau()).empty();
        notes += note ? 1 : 0;
        QCOMPARE(t.contains(peau), note);
        QVERIFY2(t.contains(arc), qPrintable(t));
    }
    QVERIFY(proposes > 0);
    QVERIFY(notes > 0);
    // A grid's lists are filters in front of the sources: no eye advice.
    lvx::TForm_Affiche_ListeFiltre g(etat(), *FFenetre->edition());
    g.setFTypePoste(lvx::TypePoste::grille);
    etat().numeroCourant = 1;
    g.initialise();
    QVERIFY(g.Lbl_Conseil->isHidden());
}

// Runs last: it changes the room, which clears its results.
void ResultatsTest::filterListAppliesTheFilter() {
    QVERIFY(FFenetre->etablitListeFiltre(lvx::TypePoste::PFixe));
    lvx::TListeFiltre* liste = projet().getListeFiltrePFixe(1);
    QVERIFY(liste != nullptr);
    std::int32_t poste = 0;
    for (std::int32_t n = 1; n <= projet().getNbPWFixe() && poste == 0; ++n)
        if (!projet().getListePosteFixe(n).getAUnFiltre() &&
            projet().getListeFiltrePFixe(n)->getNbFiltreBon(1) > 0)
            poste = n;
    QVERIFY2(poste > 0, "no fixed workstation of the example has an effective filter");
    lvx::TForm_Affiche_ListeFiltre f(etat(), *FFenetre->edition());
    f.setFTypePoste(lvx::TypePoste::PFixe);
    f.setFichierColOuInd("FILTRE_Ind");
    f.initialise();
    QCOMPARE(f.ComBox_Liste->count(), projet().getNbPWFixe());
    f.choisitListe(poste);
    const lvx::TListeFiltre& l = *projet().getListeFiltrePFixe(poste);
    QCOMPARE(f.ListBox_ListeFiltre->rowCount(), l.getNbFiltreBon(1));
    QCOMPARE(f.Edt_NbFiltrebon->text(), QString::number(l.getNbFiltreBon(1)));
    // Each field whole in its column: the record's name, never cut inside a word.
    for (int r = 0; r < f.ListBox_ListeFiltre->rowCount(); ++r) {
        const lvx::Rfiltre& rec = l.getFiltre(1, r + 1).getCaractFiltre();
        QCOMPARE(f.ListBox_ListeFiltre->item(r, 1)->text(),
                 QString::fromStdString(rec.Reference).trimmed());
        QVERIFY(!f.ListBox_ListeFiltre->item(r, 0)->text().endsWith('-'));
        QVERIFY(f.ListBox_ListeFiltre->item(r, 4)->text().endsWith(QStringLiteral(" %")));
    }
    f.ListBox_ListeFiltre->selectRow(l.getNbFiltreBon(1) - 1);
    const std::string attendu = l.getNomFiltre(1, l.getNbFiltreBon(1));
    const lvx::TSeriePoints3D* marques =
        FFenetre->vue()->serieFiltres(lvx::TypeObjetLocal::PosteFixe);
    QVERIFY(marques != nullptr);
    const lvx::TPoint3DLvx avant = marques->point(poste - 1).position;
    {
        lvx::TForm_AfficheSpectreFiltre s;
        lvx::TFiltre filtre(lvx::repertoireRacine(), attendu, "");
        s.setFSpectreFiltre(filtre.getRepartSpectrale());
        QCOMPARE(s.SgrSpectre->rowCount(), 841);
    }
    f.Btn_Validefiltre->click();
    const lvx::TPosteWFixe& p = projet().getListePosteFixe(poste);
    QVERIFY(p.getAUnFiltre());
    QCOMPARE(p.getFiltre()->getNomFichFiltre(), attendu);
    const lvx::TPoint3DLvx apres =
        FFenetre->vue()->serieFiltres(lvx::TypeObjetLocal::PosteFixe)->point(poste - 1).position;
    QVERIFY(!(apres.getX() == avant.getX() && apres.getY() == avant.getY() &&
              apres.getZ() == avant.getZ()));
    QCOMPARE(apres.getX(), p.getOrigine().getX());
    QCOMPARE(apres.getY(), p.getOrigine().getY());
    // The room changed: its results are no longer valid and the result commands follow.
    QVERIFY(!projet().getCalculEffectue());
    // Nothing selected: nothing applied.
    f.ListBox_ListeFiltre->clearSelection();
    QVERIFY(!f.valideFiltre());

    // The filter window shows that filter when modifying the workstation's filter.
    lvx::TForm_Saisie_Filtre s(etat());
    s.setFichierColouInd("FILTRE_Ind");
    s.InitModelePoint(lvx::kGenrePosteFixe);
    etat().numeroCourant = poste;
    etat().modeCourant = lvx::TypeMode::Modif;
    s.preparer();
    QCOMPARE(etat().filtreCourant.getNomFichFiltre(), attendu);
    QVERIFY(s.Frame_Valide1->BitBtnOK->isEnabled());
    QVERIFY(s.SpdBtnGFiltre->isChecked());
    etat().modeCourant = lvx::TypeMode::AucuneAction;
    QVERIFY_THROWS_EXCEPTION(lvx::ErreurLvx, s.preparer());
}

void ResultatsTest::filterWindowChoosesFromTheCatalogue_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("titre");
    QTest::newRow("eye protection")
        << "FILTRE_Ind" << int(lvx::TableSysteme::FiltresIndividuels) << 376;
    QTest::newRow("in front of sources")
        << "FILTRE_Col" << int(lvx::TableSysteme::FiltresCollectifs) << 377;
}

// The family's catalogue in the selection window: a cancel leaves no filter, OK on a record
// makes it the working filter with the record's reference as title.
void ResultatsTest::filterWindowChoosesFromTheCatalogue() {
    QFETCH(QString, famille);
    QFETCH(int, table);
    QFETCH(int, titre);
    lvx::TForm_Saisie_Filtre s(etat());
    s.setFichierColouInd(famille.toStdString());
    etat().modeCourant = lvx::TypeMode::Ajout;
    s.preparer();
    QVERIFY(!s.Frame_Valide1->BitBtnOK->isEnabled());
    QVERIFY(!s.Panel_caracteristique_filtre->isEnabled());
    const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(lvx::TableSysteme(table));
    QCOMPARE(&s.catalogue(), &t);
    QVERIFY(t.getEnregistrements().size() > 2);
    const auto& e = t.getEnregistrements()[2];
    // Answers the selection window once it is shown: the record's code and OK, or cancel.
    QString titreVu;
    auto repond = [&](bool ok) {
        QTimer::singleShot(0, this, [&, ok] {
            auto* w =
                qobject_cast<lvx::TFenetreSelectionDansBase*>(QApplication::activeModalWidget());
            if (w == nullptr)
                return;
            titreVu = w->windowTitle();
            if (!ok) {
                w->reject();
                return;
            }
            w->toutesPossibilites(true);
            lvx::test::capture(*w, "TFenetreSelectionDansBase_" + famille);
            if (w->selectionneCode(t.extraireCodeTovel(e)))
                w->Frame_Valide1->BitBtnOK->click();
        });
    };
    repond(false);
    s.SpdBtnGFiltre->click();
    QCOMPARE(titreVu, lvx::libelle(titre));
    QVERIFY(s.SpdBtnAucune->isChecked());
    QVERIFY(!s.Frame_Valide1->BitBtnOK->isEnabled());
    repond(true);
    s.SpdBtnGFiltre->click();
    QCOMPARE(etat().filtreCourant.getNomFichFiltre(), t.extraireCodeTovel(e));
    // Its title is the record's maker and name in the catalogue of the user's language, not
    // the table's French designation followed by the code again.
    const auto catalogue = lvx::contexteInstalle().cataloguesFiltres(
        famille == "FILTRE_Col" ? lvx::FamilleFiltres::Collective
                                : lvx::FamilleFiltres::Individuelle);
    const auto record =
        std::find_if(catalogue->filtres.begin(), catalogue->filtres.end(), [&](const auto& f) {
            return f->getNomFichFiltre() == t.extraireCodeTovel(e);
        });
    QVERIFY(record != catalogue->filtres.end());
    const std::string intitule = etat().filtreCourant.getIntitule();
    QVERIFY2(intitule.find((*record)->getCaractFiltre().Reference) != std::string::npos,
             intitule.c_str());
    QVERIFY2(!intitule.ends_with(" " + t.extraireCodeTovel(e) + " " + t.extraireCodeTovel(e)),
             intitule.c_str());
    QVERIFY(s.windowTitle().endsWith(QString::fromStdString(intitule)));
    QVERIFY(s.Frame_Valide1->BitBtnOK->isEnabled());
    QVERIFY(s.Panel_caracteristique_filtre->isEnabled());
}

// The CSV export of a table proposes the project's folder and a file named after the project
// and the item.
void ResultatsTest::tableExportProposesTheProjectFolder() {
    etat().numeroCourant = 1;
    lvx::TForm_Resultat_Grille f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    f.afficheTableau();
    QString propose;
    QTimer::singleShot(0, [&propose] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(d != nullptr);
        propose = d->selectedFiles().value(0);
        d->reject();
    });
    f.tableau()->exporte();
    const QString dossier = QFileInfo(QString::fromStdString(lvx::test::racineInstallee() +
                                                             "Projets/Atelier_exemple.QZ3"))
                                .absolutePath();
    QCOMPARE(QFileInfo(propose).absolutePath(), dossier);
    QCOMPARE(QFileInfo(propose).fileName(), QStringLiteral("Atelier_exemple_Grille1.csv"));
}

// Each result window lists the room's items of its kind, the one shown current; choosing
// another (the keyboard on the chooser) shows that one as the window shows one at opening.
void ResultatsTest::everyWindowChoosesItsItem() {
    // A second grid and route, copies of the first ones moved aside.
    lvx::TQuadrillage grille(projet().getListeGrille(1));
    grille.initOrigine(lvx::TPoint3DLvx(1, 1, 1.2));
    projet().ajouteGrille(grille);
    lvx::TPosteWMobil route(projet().getListePosteMobile(1));
    route.initOrigine(lvx::TPoint3DLvx(2, 1, 1.5));
    projet().ajoutePosteMobile(route);
    const auto origine = [this](lvx::TypePoste t, std::int32_t n) {
        return projet().poste(t, n).getOrigine().getX();
    };
    struct Cas {
        lvx::TypePoste type;
        std::function<std::unique_ptr<QDialog>()> ouvre;
        std::function<double()> copie; // the origin of the item the window shows
    };
    const std::vector<Cas> cas{
        {lvx::TypePoste::PFixe,
         [this] {
             auto f = std::make_unique<lvx::TForm_Resultat_PosteFixe>(etat(), *FFenetre->vue());
             f->initialise("ICNIRP 2013");
             return f;
         },
         [this] { return etat().posteFixeCourant.getOrigine().getX(); }},
        {lvx::TypePoste::grille,
         [this] {
             auto f = std::make_unique<lvx::TForm_Resultat_Grille>(etat(), *FFenetre->vue());
             f->initialise("ICNIRP 2013");
             return f;
         },
         [this] { return etat().grilleCourante.getOrigine().getX(); }},
        {lvx::TypePoste::PMobile,
         [this] {
             auto f = std::make_unique<lvx::TForm_Resultat_PosteMobile>(etat(), *FFenetre->vue());
             f->initialise("ICNIRP 2013");
             return f;
         },
         [this] { return etat().posteMobileCourant.getOrigine().getX(); }},
    };
    for (const Cas& c : cas) {
        etat().numeroCourant = 1;
        const std::unique_ptr<QDialog> f = c.ouvre();
        auto* choix = f->findChild<QComboBox*>(QStringLiteral("CbxObjet"));
        QVERIFY(choix != nullptr);
        const std::int32_t nombre = projet().nombrePostes(c.type);
        QVERIFY(nombre >= 2);
        QCOMPARE(choix->count(), nombre);
        QCOMPARE(choix->currentIndex(), 0);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        choix->setFocus();
        QTest::keyClick(choix, Qt::Key_End);
        QCOMPARE(etat().numeroCourant, nombre);
        QVERIFY(f->windowTitle().endsWith(QString::number(nombre)));
        QCOMPARE(c.copie(), origine(c.type, nombre));
        QCOMPARE(choix->currentIndex(), nombre - 1);
        QTest::keyClick(choix, Qt::Key_Home);
        QCOMPARE(etat().numeroCourant, 1);
        QCOMPARE(c.copie(), origine(c.type, 1));
    }
    projet().supprimeGrille(2);
    projet().supprimePosteMobile(2);
}

LVX_QTEST_MAIN(ResultatsTest)
#include "ResultatsTest.moc"
