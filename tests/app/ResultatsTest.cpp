// The result windows on the example project: each shows what the core computes for the
// direction it is turned to, the grid evaluates once per release of a slider, only "save this
// orientation" changes the room, the route follows the index bands, each window chooses its
// item, and every information text opens.
#include "ResultatsEssai.hpp"

// The example project is opened once for the whole class and shared by every slot, so a slot that
// changes the room puts it back before it returns.
class ResultatsTest : public QObject, protected EssaiResultats {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ouvreExemple(); }
    void cleanupTestCase() { fermeExemple(); }

    // Each _data slot gives rows to the slot of the same name, which QtTest runs once per row.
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
    void informationTextsOpen_data();
    void informationTextsOpen();
    void captures_data();
    void captures();
    // Last: it adds a grid and a route to the room for a while, which leaves its results
    // marked invalid.
    void everyWindowChoosesItsItem();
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
    // Built with size 1, and every flag is written at index 1, the one the panel reads.
    lvx::TIntDomaine d(1);
    d.FUva[1] = uva ? 1 : 0;
    d.FIrPeau[1] = irPeau ? 1 : 0;
    // The global flag is raised when either domain is flagged, just as the expected label and
    // colour are worked out below.
    d.FGlobal[1] = uva || irPeau ? 1 : 0;
    lvx::TEffetsRayons effets(lvx::referentielPour(lvx::TypeRefVLE::ICNIRP2013),
                              lvx::textesInstalles());
    effets.initDomaine(d);
    lvx::TPanneauRisques panneau;
    panneau.choisitDomaine(NomDomaine::Dom_Uva);
    panneau.majRisques(effets, QColor(0, 255, 0));
    // The label is one of two texts, chosen by whether any domain is flagged; the colour is red
    // when at risk and otherwise the green passed to majRisques.
    QCOMPARE(panneau.LblRisque->text(), lvx::libelle(uva || irPeau ? 173 : 175));
    QCOMPARE(panneau.LblRisque->palette().color(QPalette::WindowText),
             uva || irPeau ? QColor(255, 0, 0) : QColor(0, 255, 0));
    // Every domain stays viewable, coloured by whether it is at risk; the names of the domains
    // that share an effect (3 and 8, 4, 5 and 7) differ.
    QSet<QString> noms;
    // Domains are numbered from 1 to 8, while the button arrays start at 0.
    for (int n = 1; n <= 8; ++n) {
        // Only domain 3 (UVA) and domain 6 (skin) can be flagged in these rows, so every other
        // button must show the green colour.
        const bool actif = (n == 3 && uva) || (n == 6 && irPeau);
        QVERIFY(panneau.BtnDomaine[std::size_t(n - 1)]->isEnabled());
        QVERIFY(panneau.BtnEffet[std::size_t(n - 1)]->isEnabled());
        QCOMPARE(panneau.BtnEffet[std::size_t(n - 1)]->palette().color(QPalette::ButtonText),
                 actif ? QColor(255, 0, 0) : QColor(0, 255, 0));
        noms.insert(panneau.BtnEffet[std::size_t(n - 1)]->text());
    }
    // Eight different texts, one per domain, even where domains share an effect.
    QCOMPARE(noms.size(), 8);
    // The domain shown stays shown below its limit.
    QCOMPARE(panneau.domaine(), NomDomaine::Dom_Uva);
    QVERIFY(!panneau.BtnTous->isChecked());
    // Band buttons 0 and 2, and the band label, show only when the domain they belong to is
    // flagged; with no risk all of them are hidden.
    QCOMPARE(panneau.BtnBande[0]->isHidden(), !uva);
    QCOMPARE(panneau.BtnBande[2]->isHidden(), !irPeau);
    QCOMPARE(panneau.LblBandes->isHidden(), !uva && !irPeau);
}

void ResultatsTest::fixedWorkstationClickedInTheChart() {
    // Built on the shared current state and the main window's view, so choices made in it change
    // etat().
    lvx::TForm_Resultat_PosteFixe f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    lvx::TScene3D* scene = f.Frame_Graph->Chart_indices();
    // Point 2 of the fixed workstation series is clicked, and workstation 3 becomes current, so
    // series points count from 0 while workstation numbers count from 1.
    const QPointF p = scene->pointEcran(f.Frame_Graph->seriePostesFixes(), 2);
    QTest::mouseClick(scene, Qt::LeftButton, {}, p.toPoint());
    QCOMPARE(etat().numeroCourant, 3);
    QVERIFY(f.windowTitle().endsWith(QStringLiteral("3")));
    const lvx::TPosteWFixe& room = projet().getListePosteFixe(3);
    QCOMPARE(f.poste().getOrigine().getX(), room.getOrigine().getX());
    // Choosing a workstation puts the source chooser back on its first entry.
    QCOMPARE(f.CbxSource->currentIndex(), 0);
}

void ResultatsTest::fixedSourceChoicePointsAtTheSource() {
    lvx::TForm_Resultat_PosteFixe f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    // The slot run just before this one left workstation 3 current, yet after initialise this
    // window must be on workstation 1.
    QCOMPARE(etat().numeroCourant, 1);
    // The entries are one per source plus entry 0, so source k sits at index k.
    QCOMPARE(f.CbxSource->count(), projet().getNbSource() + 1);
    for (std::int32_t poste = 1; poste <= projet().getNbPWFixe(); ++poste) {
        f.choisitPoste(poste);
        const lvx::TPoint3DLvx o = projet().getListePosteFixe(poste).getOrigine();
        for (int k = 1; k <= projet().getNbSource(); ++k) {
            const lvx::TSource& s = projet().getListeSource(k);
            const lvx::TPoint3DLvx& c = s.getCentreSourceDansRepereGeneral();
            // Expected line of sight: from the workstation's origin to the source's centre, made
            // unit length; with the origin at (0,0,0) and the centre at (3,0,4) it is (0.6,0,0.8).
            lvx::TVecteur v(c.getX() - o.getX(), c.getY() - o.getY(), c.getZ() - o.getZ());
            v.rendUnitaire();
            f.choisitSource(k);
            const lvx::TVecteur& a = f.poste().getAxeVis();
            QVERIFY2(proches(a.getX(), v.getX()) && proches(a.getY(), v.getY()) &&
                         proches(a.getZ(), v.getZ()),
                     qPrintable(QString("workstation %1, source %2").arg(poste).arg(k)));
            // An evaluation done apart from the window, with posteVers on a copy of the room's
            // workstation, gives the indices the window must match in every domain.
            const auto attendu = posteVers(projet(), poste, v);
            for (NomDomaine d : kDomaines)
                QVERIFY(proches(f.poste().getIGlobal(d), attendu->getIGlobal(d)));
            const QLocale l;
            // The status panel shows both values for that source, each with 4 decimals in the
            // default locale.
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
        // The model is read directly because a combo box tells an entry's enabled state only
        // through its items.
        const auto* modele = qobject_cast<const QStandardItemModel*>(f.CbxRisque->model());
        for (int n = 1; n <= 8; ++n) {
            // Listed by number and name, whether at risk or not.
            QVERIFY(f.CbxRisque->itemText(n).contains(
                lvx::libelle(lvx::domaineRisqueNumero(n).msgNom)));
            // Entries that are disabled are skipped and not counted, so essais counts only the
            // choices really made.
            if (!modele->item(n)->isEnabled())
                continue;
            ++essais;
            // Choosing source 1 first shows that choosing a risk number afterwards puts the source
            // chooser back on entry 0.
            f.choisitSource(1);
            f.choisitRisque(n);
            QCOMPARE(f.CbxSource->currentIndex(), 0);
            const NomDomaine d = lvx::TEffetsRayons::nomDuDomaineDeRisque(n);
            lvx::TPosteWFixe attendu(projet().getListePosteFixe(poste));
            // The expected copy is aimed at the direction of its own maximum for that domain, then
            // evaluated against every source.
            attendu.initAxeVisdansDirectionRisque(d);
            attendu.risqueDansDirectionAxeVision(projet().getListeSource());
            QVERIFY(proches(f.poste().getAxeVis().getX(), attendu.getAxeVis().getX()));
            QVERIFY(proches(f.poste().getAxeVis().getZ(), attendu.getAxeVis().getZ()));
            QVERIFY(proches(f.poste().getIGlobal(d), attendu.getIGlobal(d)));
            QCOMPARE(f.domaine(), d);
        }
    }
    // Fails if every risk entry was disabled, which would let the loop pass without checking
    // anything.
    QVERIFY2(essais > 0, "the example offers no risk number to choose");
}

void ResultatsTest::fixedOrientationIsKeptOnlyWhenSaved() {
    // The room's angles before the test, used both to compare and to restore.
    double rx0, ry0, rz0;
    projet().getListePosteFixe(2).getInclinaisonAxevision(rx0, ry0, rz0);
    {
        // This window is destroyed at the end of the block without saving, so the comparison that
        // follows checks that turning it left the room alone.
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
    // Saving writes the window's line of sight into workstation 2 of the room and evaluates it
    // there.
    f.BtnSauveOrientation->click();
    const lvx::TVecteur& a = projet().getListePosteFixe(2).getAxeVis();
    QVERIFY(proches(a.getX(), f.poste().getAxeVis().getX()));
    QVERIFY(proches(a.getY(), f.poste().getAxeVis().getY()));
    // The room's workstation is evaluated in its new line of sight.
    QVERIFY(proches(projet().getListePosteFixe(2).getIGlobal(NomDomaine::Dom_Global),
                    f.poste().getIGlobal(NomDomaine::Dom_Global)));
    // Puts back the angles read at the start, so the later slots see the room as it was loaded.
    projet().rotationAxeVisPosteFixe(2, rx0, ry0, rz0);
}

void ResultatsTest::gridEvaluatesOncePerRelease() {
    // Reset because earlier slots can leave another number current; the grid windows below use
    // grid 1.
    etat().numeroCourant = 1;
    lvx::TForm_Resultat_Grille f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    // initialise evaluates the grid once.
    QCOMPARE(f.nombreCalculs(), 1);
    QSlider* s = f.Frame_Rotation->TrackBar[0];
    const int depart = s->value();
    // With depart 0 the step is +1, so the values set while the slider is held are 7, 14, 21, 28
    // and 35.
    const int pas = depart > 0 ? -1 : 1; // away from the slider's end
    // While the slider is held down, its five moves must not evaluate the grid.
    s->setSliderDown(true);
    for (int k = 1; k <= 5; ++k)
        s->setValue(depart + 7 * pas * k);
    QCOMPARE(f.nombreCalculs(), 1);
    s->setSliderDown(false); // the release
    // Letting go adds exactly one evaluation, whatever the number of moves made before it.
    QCOMPARE(f.nombreCalculs(), 2);
    // A turned line of sight shows in the one-direction view.
    QCOMPARE(f.vue(), lvx::VueIndicesGrille::AxeDeLaGrille);
    // The grid shown is the core's grid turned by the frame's angles.
    double rx, ry, rz;
    // The angles are read back from the frame, so the grid expected here is turned exactly as the
    // window's grid.
    f.Frame_Rotation->recupAngleRotation(rx, ry, rz);
    lvx::TQuadrillage attendu(projet().getListeGrille(1));
    attendu.rotationAxeVis(rx, ry, rz);
    attendu.risqueDansDirectionAxeVision(projet().getListeSource());
    const auto M = attendu.tableauIndiceGlobalParMaille(NomDomaine::Dom_Global);
    const auto V = f.grille().tableauIndiceGlobalParMaille(NomDomaine::Dom_Global);
    QCOMPARE(V.size(), M.size());
    // The loops start at 1 because both tables are indexed from 1.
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
    // afficheTableau opens the table window, so tableau() is non-null from here on.
    f.afficheTableau();
    QVERIFY(f.tableau());
    lvx::TModeleTableauResultat& m = f.tableau()->modele();
    // Checks that the model stays consistent for as long as it lives, and reports any breach as a
    // failure of this test.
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
                // Row r shows grid row r+1 in rising order and row Ny−r in falling order; with Ny
                // = 4, falling order puts row 4 at r = 0 and row 1 at r = 3.
                const std::int32_t i = decroissant ? g.getNy() - r : r + 1;
                for (int c = 0; c < m.columnCount(); ++c) {
                    // Column c is cell c+1; the headers are that cell centre's X and Y with 3
                    // decimals, and Qt::UserRole holds the raw index, compared exactly.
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
    // A new grid window opens on each cell's own maximum, with the linear scale.
    QCOMPARE(f.vue(), lvx::VueIndicesGrille::MaximumParMaille);
    QVERIFY(!f.echelleLogarithmique());
    const lvx::TQuadrillage& g = f.grille();
    const lvx::TGraphePlan& plan = *f.Frame_Graph->Chart_indices();
    for (const auto vue :
         {lvx::VueIndicesGrille::MaximumParMaille, lvx::VueIndicesGrille::AxeDeLaGrille}) {
        f.choisitVue(vue);
        QCOMPARE(plan.sousTitre(),
                 QString::fromStdString(lvx::titreVueIndicesGrille(lvx::textesInstalles(), vue)));
        // The chart's nodes are indexed from 0 and the core's table from 1, hence i − 1 and j − 1.
        const auto M = g.tableauIndicesParMaille(f.domaine(), vue);
        for (std::int32_t i = 1; i <= g.getNy(); ++i)
            for (std::int32_t j = 1; j <= g.getNx(); ++j)
                QCOMPARE(plan.noeud(i - 1, j - 1).valeur, M[std::size_t(i)][std::size_t(j)]);
        lvx::TIntDomaine attendus(1);
        g.intDomainedeRisque(attendus, vue);
        // The risk label follows the global flag worked out for the view now chosen.
        QCOMPARE(f.Panneau->LblRisque->text(), lvx::libelle(attendus.FGlobal[1] == 1 ? 173 : 175));
    }
    QCOMPARE(f.Frame_Graph->palette().echelle(), lvx::EchelleCouleur::Lineaire);
    f.ChkBxEchelleLog->setChecked(true);
    QCOMPARE(f.Frame_Graph->echelle(), lvx::EchelleCouleur::Logarithmique);
    // The palette itself is required to turn logarithmic only when the frame's maximum is above 1.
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
        // A move of 30 made without holding the slider evaluates at once, so the count goes from 1
        // to 2.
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
    // The saved Y angle is the frame's and no longer the one the room started with.
    QVERIFY(proches(ry, fy));
    QVERIFY(!proches(ry, ry0));
    // Puts back the grid's angles read at the start.
    projet().rotationAxeVisGrille(1, rx0, ry0, rz0);
}

void ResultatsTest::mobileRouteFollowsTheBands() {
    etat().numeroCourant = 1;
    lvx::TForm_Resultat_PosteMobile f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    const lvx::TPosteWMobil& route = projet().getListePosteMobile(1);
    const QLocale l;
    for (int n = 1; n <= 8; ++n) {
        // Entry n shows the route's index in risk domain n with 3 decimals, in green below 1 and
        // red from 1 up.
        const double v = route.getIGlobal(lvx::TEffetsRayons::nomDuDomaineDeRisque(n));
        QLineEdit* e = f.EditCumul[std::size_t(n - 1)];
        QCOMPARE(e->text(), l.toString(v, 'f', 3));
        QCOMPARE(e->palette().color(QPalette::Text), v < 1 ? QColor(0, 128, 0) : QColor(255, 0, 0));
    }
    for (NomDomaine d : kDomaines) {
        f.Panneau->choisitDomaine(d);
        const std::vector<double> v = route.getTableauIndiceGlobalParMaille(d);
        const lvx::TSeriePoints3D& s = f.Frame_Graph->seriePostesMobiles();
        // The series has one point fewer than the vector, whose entry 0 is unused; point k−1 is
        // coloured by entry k.
        QCOMPARE(s.nbPoints(), int(v.size()) - 1);
        for (int k = 1; k < int(v.size()); ++k)
            QCOMPARE(s.point(k - 1).couleur,
                     lvx::TFrame_Graph_indices_Postes::couleurIndice(v[std::size_t(k)]));
    }
    f.choisitPoint(route.indiceMaxPoints());
    QCOMPARE(f.numPoint(), route.indiceMaxPoints());
    // A number past the last point is refused, and the window stays on the last point.
    f.choisitPoint(route.indiceMaxPoints() + 1);
    QCOMPARE(f.numPoint(), route.indiceMaxPoints());
    // The route's table: one row a point, its coordinates and its index.
    f.afficheTableau();
    lvx::TModeleTableauResultat& m = f.tableau()->modele();
    QAbstractItemModelTester testeur(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // One row per point: column 0 holds the point's X and column 3 its index in the domain shown.
    QCOMPARE(m.rowCount(), route.indiceMaxPoints());
    const std::vector<double> v = route.getTableauIndiceGlobalParMaille(f.domaine());
    for (int r = 0; r < m.rowCount(); ++r) {
        QCOMPARE(m.data(m.index(r, 0), Qt::UserRole).toDouble(), route.coordPoint(r + 1).getX());
        QCOMPARE(m.data(m.index(r, 3), Qt::UserRole).toDouble(), v[std::size_t(r + 1)]);
    }
}

void ResultatsTest::informationTextsOpen_data() {
    QTest::addColumn<QString>("langue");
    // One row per language, each with its own installation.
    for (const char* l : {"fr", "en", "sp", "de"})
        QTest::newRow(l) << l;
}

void ResultatsTest::informationTextsOpen() {
    QFETCH(QString, langue);
    // The installation in that language lasts for the whole body of this slot.
    lvx::test::InstallationEnLangue installation(langue.toStdString());
    for (int k = 0; k < int(lvx::kTextesInformation.size()); ++k) {
        lvx::TForm_Information f(k);
        // Each information text opens with more than 400 characters; the failure message names the
        // entry of that text.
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
    // The filter list is built before the installation switches language.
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
        // Hidden again so that only the window captured next is on screen.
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
        // The logarithmic scale is turned off again before the infrared captures.
        f.ChkBxEchelleLog->setChecked(false);
        // The eye's infrared domain, where the two views part most.
        f.Panneau->choisitDomaine(NomDomaine::Dom_Ir);
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_Grille-ir" + suffixe));
        f.choisitVue(lvx::VueIndicesGrille::AxeDeLaGrille);
        QVERIFY(lvx::test::capture(f, "TForm_Resultat_Grille-axe-ir" + suffixe));
        f.choisitVue(lvx::VueIndicesGrille::MaximumParMaille);
        // Back to the default view and the global domain before the table is captured.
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
    // Eleven capture names; the name at index k is used for information text k.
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
    // 11 is the number of names in the array above.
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
        // The mode is set to adding before preparer, which prepares the window for that mode.
        etat().modeCourant = lvx::TypeMode::Ajout;
        s.preparer();
        const lvx::TFichierCatalogue& t = s.catalogue();
        // Record index 3 of the catalogue; at() throws if the catalogue has fewer than four
        // records.
        const auto& e = t.getEnregistrements().at(3);
        s.choisitFiltre(t.extraireCodeTovel(e), t.extraireReference(e));
        s.show();
        QVERIFY(lvx::test::capture(s, "TForm_Saisie_Filtre" + suffixe));
        lvx::TForm_AfficheSpectreFiltre sp;
        // The spectrum shown is that of the filter made current by choisitFiltre.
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
    // Puts the default locale back to C for the slots that follow.
    QLocale::setDefault(QLocale::c());
}

// Each result window lists the room's items of its kind, the one shown current; choosing
// another (the keyboard on the chooser) shows that one as the window shows one at opening.
void ResultatsTest::everyWindowChoosesItsItem() {
    // A second grid and route, copies of the first ones moved aside.
    lvx::TQuadrillage grille(projet().getListeGrille(1));
    // The copies are moved to new origins because the checks below tell items apart by the X of
    // their origin.
    grille.initOrigine(lvx::TPoint3DLvx(1, 1, 1.2));
    projet().ajouteGrille(grille);
    lvx::TPosteWMobil route(projet().getListePosteMobile(1));
    route.initOrigine(lvx::TPoint3DLvx(2, 1, 1.5));
    projet().ajoutePosteMobile(route);
    // X of the origin of item n of kind t in the room.
    const auto origine = [this](lvx::TypePoste t, std::int32_t n) {
        return projet().poste(t, n).getOrigine().getX();
    };
    struct Cas {
        lvx::TypePoste type;
        std::function<std::unique_ptr<QDialog>()> ouvre;
        // Each case opens its window already initialised, and reads the copy of the item held in
        // the current state.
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
        // Each window opens on item 1, so its chooser starts at index 0.
        etat().numeroCourant = 1;
        const std::unique_ptr<QDialog> f = c.ouvre();
        // The chooser is found by its object name, which the three windows share.
        auto* choix = f->findChild<QComboBox*>(QStringLiteral("CbxObjet"));
        QVERIFY(choix != nullptr);
        const std::int32_t nombre = projet().nombrePostes(c.type);
        QVERIFY(nombre >= 2);
        QCOMPARE(choix->count(), nombre);
        QCOMPARE(choix->currentIndex(), 0);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        choix->setFocus();
        // End picks the last item and Home the first; each change has to update the current
        // number, the title and the state's copy.
        QTest::keyClick(choix, Qt::Key_End);
        QCOMPARE(etat().numeroCourant, nombre);
        QVERIFY(f->windowTitle().endsWith(QString::number(nombre)));
        QCOMPARE(c.copie(), origine(c.type, nombre));
        QCOMPARE(choix->currentIndex(), nombre - 1);
        QTest::keyClick(choix, Qt::Key_Home);
        QCOMPARE(etat().numeroCourant, 1);
        QCOMPARE(c.copie(), origine(c.type, 1));
    }
    // Removes the grid and the route added above, each the second of its kind, so only the room's
    // own items remain.
    projet().supprimeGrille(2);
    projet().supprimePosteMobile(2);
}

LVX_QTEST_MAIN(ResultatsTest)
#include "ResultatsTest.moc"
