// Shaping and placing a source: the generic furnace, lamp and reflector windows, modification,
// simplified mode, the starting position, layouts, the reflector sliders' ranges, the
// measurement configuration, and the whole path through the main window.
#include "SaisieSourceEssai.hpp"

// Each slot works on fixture state that comes from EssaiSaisieSource: FEtat, FProjet and FRacine,
// with the helpers catalogue, eclairementReference, auProchain and quitte. Qt Test calls init
// before every test function and cleanup after it, so prepare("fr") and nettoie bracket each slot.
class PlacementSourceTest : public QObject, protected EssaiSaisieSource {
    Q_OBJECT

private Q_SLOTS:
    // French is what the reflector alert tooltip in reflecteurParabolique is compared against, so
    // that check depends on this language.
    void init() { prepare("fr"); }
    void cleanup() { nettoie(); }

    // A generic furnace: the window's whole units become metres and degrees in the source
    // (genre 12), and a window opened on that source shows them again.
    void fourGenerique() {
        // The add form is prepared first because fourDeSource reads FEtat->sourceCourante. The
        // furnace window therefore opens on what a new source starts with, which is 1050 and 50
        // here.
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        const lvx::FourSaisi defaut =
            lvx::TFenetreSaisieFourGenerique::fourDeSource(*FEtat->sourceCourante);
        lvx::TFenetreSaisieFourGenerique f(defaut);
        // The spins hold hundredths of a metre. Entered below, 80 and 120 come back as 0.8 m and
        // 1.2 m.
        QCOMPARE(f.SpinTemperature->value(), 1050);
        QCOMPARE(f.SpinDiametre->value(), 50);
        QVERIFY(f.GroupRectangle->isHidden());
        // The shape radio decides which group is visible. Circular shows the diameter and hides
        // the rectangle; rectangular does the opposite.
        f.RadioRectangulaire->setChecked(true);
        QVERIFY(f.GroupDiametre->isHidden());
        f.SpinTemperature->setValue(1250);
        f.SpinHauteur->setValue(80);
        f.SpinLargeur->setValue(120);
        // choisitFourGenerique writes the window's furnace into the current source and checks the
        // generic furnace button. Both are asserted next.
        d.choisitFourGenerique(f.four());
        const lvx::TSource& s = *FEtat->sourceCourante;
        QCOMPARE(int(s.getNumGenreSource()), 12);
        QVERIFY(d.SpeedButtonFourGenerique->isChecked());
        const lvx::FourSaisi lu = lvx::TFenetreSaisieFourGenerique::fourDeSource(s);
        // Shape 1 is the rectangular one, since RadioRectangulaire was checked.
        QCOMPARE(lu.forme, 1);
        QCOMPARE(lu.temperatureDegre, 1250.0);
        QCOMPARE(lu.hauteurMetre, 0.8);
        QCOMPARE(lu.largeurMetre, 1.2);
        // A second window built from what was read back proves the round trip reaches the controls
        // as well.
        lvx::TFenetreSaisieFourGenerique g(lu);
        QVERIFY(g.RadioRectangulaire->isChecked());
        QCOMPARE(g.SpinLargeur->value(), 120);
    }

    // A generic lamp in a reflector: OK only once lamp, reflector and glazing are chosen; the
    // window's millimetres and percent reach the model as metres and 0-1 in the model's order;
    // the lamp selection's range starts at the next whole watt above the lamp's minimum.
    void lampeEtReflecteurGeneriques() {
        // With no source the window starts empty. OK stays hidden after each of the first two
        // choices and shows only after the third.
        lvx::TFenetreSaisieSourceGenerique f(nullptr);
        QVERIFY(f.Frame_Valide1->BitBtnOK->isHidden());
        f.choisitReflecteur(lvx::GenreReflecteur::Circulaire, {70, 40, 50, 70});
        // The lamp code is column 1 of the first record in the generic lamp catalogue, so the test
        // follows whatever the installation ships.
        const std::string code = lvx::contexteInstalle()
                                     .catalogue(lvx::TableSysteme::LampesGeneriques)
                                     .getEnregistrements()[0][1];
        // The proposed power lies strictly above the lamp's minimum consumption. The plages rows
        // show it: 35.2 W gives 36, and 36 W gives 37.
        const int p =
            lvx::puissanceLampeProposee(lvx::TLampeGenerique::puissanceElectriqueConsommeeMinimum(
                lvx::contexteInstalle(), code));
        f.choisitLampe(
            {code,
             lvx::TLampeGenerique::categorieLampeCorrespondante(lvx::contexteInstalle(), code), p});
        QVERIFY(f.Frame_Valide1->BitBtnOK->isHidden());
        f.choisitVitrage(1);
        QVERIFY(!f.Frame_Valide1->BitBtnOK->isHidden());
        QCOMPARE(f.recupererCodeReflecteur(), std::string("Round projectors"));
        QCOMPARE(f.recupererDescriptionReflecteur(), (std::vector<double>{0.07, 0.05, 0.04, 0.7}));
        lvx::TSource& s = *FEtat->sourceCourante;
        // Applied to the source, a lamp in a reflector becomes genre 11, beside the furnace's 12.
        f.appliqueA(s);
        QCOMPARE(int(s.getNumGenreSource()), 11);
        // Opened again on that source: the same reflector and glazing, 0.7 shown as 70 %.
        lvx::TFenetreSaisieSourceGenerique g(&s);
        QCOMPARE(g.recupererDescriptionReflecteur(), f.recupererDescriptionReflecteur());
        QCOMPARE(int(g.recupererTypeVitrage()), 1);
        QCOMPARE(g.recupererPuissElecLampe(), p);
        QCOMPARE(g.recupererCategorieLampe(), f.recupererCategorieLampe());
        QVERIFY(!g.Frame_Valide1->BitBtnOK->isHidden());

        // The zero timer fires only once choisitLampeGenerique is inside the selection dialog's
        // modal loop. The lambda then inspects that dialog and rejects it, and vue proves it
        // really ran.
        bool vue = false;
        QTimer::singleShot(0, [&vue] {
            auto* d =
                qobject_cast<lvx::TFenetreSelectionDansBase*>(QApplication::activeModalWidget());
            QVERIFY(d != nullptr);
            auto* spin = d->findChild<QSpinBox*>(QStringLiteral("SpinPuissance"));
            // The expected range is worked out for the lamp the dialog currently has selected, not
            // for the code chosen above.
            const std::string c = d->codeChoisi();
            const int attendu = lvx::puissanceLampeProposee(
                lvx::TLampeGenerique::puissanceElectriqueConsommeeMinimum(lvx::contexteInstalle(),
                                                                          c));
            QCOMPARE(spin->minimum(), attendu);
            // A lamp starts at a usual rating of its kind, not at its minimum of a watt or so.
            QCOMPARE(spin->value(),
                     lvx::puissanceLampeParDefaut(
                         c, lvx::TLampeGenerique::puissanceElectriqueConsommeeMinimum(
                                lvx::contexteInstalle(), c)));
            QVERIFY2(spin->value() >= 15, qPrintable(QString::number(spin->value())));
            // The upper bound is the same 20000 that plagePuissanceLampe gives in the lamp rows of
            // plages.
            QCOMPARE(spin->maximum(), 20000);
            vue = true;
            d->reject();
        });
        // With an empty request, the rejected dialog makes the call return no value.
        QVERIFY(!lvx::choisitLampeGenerique(nullptr, {}).has_value());
        QVERIFY(vue);
    }

    // Modifying: the copy's family pushed down, its point and angles shown, no layout; an
    // unknown mode or genre is refused.
    void modification() {
        // s refers to the current source. The inner block turns it into the furnace 00000016
        // through a short-lived add form, which is destroyed before the modify form is built.
        lvx::TSource& s = *FEtat->sourceCourante;
        {
            FEtat->modeCourant = TypeMode::Ajout;
            lvx::TForm_Saisie_Source a(*FEtat);
            a.preparer(lvx::TSaisieSource{});
            a.choisitSourceDeBase(4, "00000016", "Four");
        }
        s.positionne(TPoint3DLvx(2, 3, 1));
        s.initInclinaison(10, 20, 30);
        FEtat->modeCourant = TypeMode::Modif;
        FEtat->numeroCourant = 2;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        QVERIFY(d.SpdBtnFour->isChecked());
        // In modify mode no layout is offered, so the layout button stays hidden.
        QVERIFY(d.BtnMultisource->isHidden());
        QVERIFY(d.Frame_Valide1->BitBtnOK->isEnabled());
        QVERIFY(d.windowTitle().contains(QStringLiteral("00000016")));
        QVERIFY(d.valide());
        QCOMPARE(s.getCentreSourceDansRepereGeneral().getX(), 2.0);
        QCOMPARE(s.Inclinaison(), (std::array<double, 3>{10, 20, 30}));
        // Supprime is not a mode this form is prepared in, so preparer throws. Genre 7 is then
        // refused the same way, even in Modif mode.
        FEtat->modeCourant = TypeMode::Supprime;
        QVERIFY_THROWS_EXCEPTION(std::exception, d.preparer(lvx::TSaisieSource{}));
        s.initGenreSource(7);
        FEtat->modeCourant = TypeMode::Modif;
        QVERIFY_THROWS_EXCEPTION(std::exception, d.preparer(lvx::TSaisieSource{}));
    }

    // Simplified mode: whatever the frames show, the source ends at (0, 2.5, 1.5) m turned by
    // (90, 180, 90); a new source starts turned by (90, 180, 180).
    void modeSimplifie() {
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        lvx::TSaisieSource saisie;
        saisie.simplifie = true;
        saisie.distance = 3;
        saisie.duree = 600;
        // Distance 3 and duration 600 reach the distance/time frame, which is shown while the
        // position panel is hidden. The distance still does not move the source.
        d.preparer(saisie);
        QVERIFY(d.PanelPosition->isHidden());
        QVERIFY(!d.FrameSaisieDistanceTemps1->isHidden());
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        QVERIFY(d.valide());
        const lvx::TSource& s = *FEtat->sourceCourante;
        QCOMPARE(s.getCentreSourceDansRepereGeneral().getX(), 0.0);
        QCOMPARE(s.getCentreSourceDansRepereGeneral().getY(), 2.5);
        QCOMPARE(s.getCentreSourceDansRepereGeneral().getZ(), 1.5);
        QCOMPARE(s.Inclinaison(), (std::array<double, 3>{90, 180, 90}));
        QCOMPARE(d.FrameSaisieDistanceTemps1->getDistanceExpositionMetre(), 3.0);

        // d2 is prepared with the default input and FEtat is still in Ajout. The new source's
        // angles differ from the simplified ones only in the third, 180 against 90.
        lvx::TForm_Saisie_Source d2(*FEtat);
        d2.preparer(lvx::TSaisieSource{});
        d2.choisitSourceDeBase(2, "00000004", "Iodures");
        QVERIFY(d2.valide());
        QCOMPARE(FEtat->sourceCourante->Inclinaison(), (std::array<double, 3>{90, 180, 180}));
    }

    // A new source starts above the middle of the floor at 2 m, or at a lower ceiling.
    void nouvelleSourceAuCentre() {
        // In a 10 × 6 room the centre of the floor is (5, 3). A 4 m ceiling gives z = 2, and a 1.5
        // m ceiling gives z = 1.5.
        for (const double hauteur : {4.0, 1.5}) {
            QVERIFY(FProjet->initDimensionsLocal(10, 6, hauteur));
            FEtat->modeCourant = TypeMode::Ajout;
            lvx::TForm_Saisie_Source d(*FEtat);
            d.preparer(lvx::TSaisieSource{});
            d.choisitSourceDeBase(2, "00000004", "Iodures");
            QVERIFY(d.valide());
            const TPoint3DLvx& c = FEtat->sourceCourante->getCentreSourceDansRepereGeneral();
            QCOMPARE(c.getX(), 5.0);
            QCOMPARE(c.getY(), 3.0);
            QCOMPARE(c.getZ(), std::min(2.0, hauteur));
        }
    }

    // A 3 × 2 layout that fits is handed to the main window; one that leaves the room is
    // refused with a message and the window stays open.
    void disposition() {
        // Message boxes shown while boites lives are collected in FMessages, so a refusal can be
        // counted.
        lvx::test::BoitesEnregistrees boites;
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        d.BtnMultisource->setChecked(true);
        auto* m = d.Frame_Saisie_multisources1;
        m->EditNx->setValue(3);
        m->EditNy->setValue(2);
        m->EditdeltaX->setText(QStringLiteral("3"));
        // setText does not emit editingFinished, so the test emits it to have the frame take the
        // spacing.
        Q_EMIT m->EditdeltaX->editingFinished();
        m->EditDeltaY->setText(QStringLiteral("4"));
        Q_EMIT m->EditDeltaY->editingFinished();
        std::int32_t nx = 0, ny = 0;
        double dx = 0, dy = 0;
        // RecupMultisource takes dy before dx; the checks below match that order.
        d.RecupMultisource(nx, ny, dy, dx);
        QCOMPARE(nx, 3);
        QCOMPARE(ny, 2);
        QCOMPARE(dx, 3.0);
        QCOMPARE(dy, 4.0);
        // The first copy is at (1, 1, 3). With three copies 3 m apart along x and two rows 4 m
        // apart, the last one lands at x = 1 + 2 × 3 = 7 and y = 1 + 4 = 5.
        d.Frame_Graph_Coordonnee1->initDonnees(TPoint3DLvx(1, 1, 3), 2);
        QVERIFY(d.valide()); // last copy at (7, 5): inside the 10 × 6 m room
        // The edited source itself stays at the first copy's position.
        QCOMPARE(FEtat->sourceCourante->getCentreSourceDansRepereGeneral().getY(), 1.0);
        QVERIFY(boites.FMessages.isEmpty());

        // From y = 1 m a spacing of 6 m puts the second row at 7 m, outside.
        m->EditDeltaY->setText(QStringLiteral("6"));
        Q_EMIT m->EditDeltaY->editingFinished();
        // The window is shown so that, after OK is refused, its visibility proves it stayed open.
        d.show();
        d.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(boites.FMessages.size(), 1);
        QVERIFY(d.isVisible());
    }

    // The ranges of the reflector sliders follow the main length; the lamp's power starts at
    // the next whole watt above its minimum. Kind 3 is the lamp (entry: minimum power, W).
    void plages_data() {
        // genre values 0 to 2 are cast to GenreReflecteur; 3 means the lamp, which has no window.
        // champ indexes CurseursDependants, and min and max are the expected slider bounds.
        QTest::addColumn<int>("genre");
        QTest::addColumn<double>("entree");
        QTest::addColumn<int>("champ");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("circular 70: glass") << 0 << 70.0 << 0 << 28 << 68;
        // The width bound follows trunc(main / 0.974): 200 / 0.974 ≈ 205.3, so the maximum is 205,
        // and 100 gives 102 in reflecteurParabolique.
        QTest::newRow("parabolic 200: width") << 1 << 200.0 << 0 << 115 << 205;
        QTest::newRow("parabolic 200: depth") << 1 << 200.0 << 1 << 71 << 166;
        QTest::newRow("parabolic 200: luminous length") << 1 << 200.0 << 2 << 14 << 112;
        QTest::newRow("tube grid 140: spacing") << 2 << 140.0 << 0 << 59 << 555;
        QTest::newRow("lamp 35.2 W") << 3 << 35.2 << 0 << 36 << 20000;
        QTest::newRow("lamp 36 W") << 3 << 36.0 << 0 << 37 << 20000;
    }

    void plages() {
        QFETCH(int, genre);
        QFETCH(double, entree);
        QFETCH(int, champ);
        QFETCH(int, min);
        QFETCH(int, max);
        // Lamp rows check the proposed power and the whole range, then stop before any reflector
        // window is built.
        if (genre == 3) {
            QCOMPARE(lvx::puissanceLampeProposee(entree), min);
            QCOMPARE(lvx::plagePuissanceLampe(entree), (lvx::Plage{min, max}));
            return;
        }
        lvx::TFenetreSaisieReflecteur f(static_cast<lvx::GenreReflecteur>(genre), {});
        // modifiePrincipal takes an int. The reflector rows hold whole lengths, so the cast loses
        // nothing.
        f.modifiePrincipal(static_cast<int>(entree));
        const QSlider* c = f.CurseursDependants.at(static_cast<std::size_t>(champ));
        QCOMPARE(c->minimum(), min);
        QCOMPARE(c->maximum(), max);
    }

    // Defaults shown, a value pushed out of the new range is clamped, the alert shows at the
    // next move of that slider; values entered come back in window order.
    void reflecteurParabolique() {
        lvx::TFenetreSaisieReflecteur f(lvx::GenreReflecteur::Parabolique, {});
        QCOMPARE(f.valeurs(), (std::vector<int>{200, 150, 100, 60, 50}));
        // The width of 150 is above the new maximum, so it is clamped to it. The alert stays
        // hidden until that slider is moved.
        f.modifiePrincipal(100); // width 150 > trunc(100 / 0.974) = 102
        QCOMPARE(f.valeurs()[1], 102);
        QVERIFY(f.AlertesDependants[0]->isHidden());
        // Emitting sliderMoved stands in for a user drag, which is what makes the clamp's alert
        // appear.
        Q_EMIT f.CurseursDependants[0]->sliderMoved(100);
        QVERIFY(!f.AlertesDependants[0]->isHidden());
        QCOMPARE(f.AlertesDependants[0]->toolTip(),
                 QStringLiteral("Valeur ramenée dans les limites du curseur"));
        lvx::TFenetreSaisieReflecteur g(lvx::GenreReflecteur::Circulaire, {80, 60, 50, 70});
        QCOMPARE(g.valeurs(), (std::vector<int>{80, 60, 50, 70}));
        // The fourth value is the brightness, shown on its slider's tooltip as a percentage.
        QCOMPARE(g.CurseurBrillance->toolTip(), QStringLiteral("70%"));
    }

    // The measurement configuration: the observer at the reference distance from the emitting
    // surfaces on the source's axis, looking along the reference direction turned with the
    // source; damaged catalogues are named and change nothing.
    void configurationMesure() {
        lvx::test::BoitesEnregistrees boites;
        // Cat links to the installed Source32 and Courbes so the listed codes can be resolved.
        // Absente.Lst names a code with no source file, and Manque.Lst is never written.
        const fs::path cat = FRacine->chemin() / "Cat";
        fs::create_directories(cat);
        for (const char* d : {"Source32", "Courbes"})
            fs::create_directory_symlink(fs::path(lvx::test::racineInstallee()) / d, cat / d);
        lvx::ecrireLignesTexte((cat / "Atelier.Lst").string(),
                               {"00000006 Tube de l'atelier", "00000004 Lampe de l'etabli"});
        lvx::ecrireLignesTexte((cat / "Absente.Lst").string(), {"99999999 Absente"});
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_SourceConfigMesure w(*FEtat);
        w.preparer();
        // OK stays disabled until a catalogue has supplied a source.
        QVERIFY(!w.Frame_Valide1->BitBtnOK->isEnabled());
        QVERIFY(w.ouvreCatalogue(QString::fromStdString((cat / "Atelier.Lst").string())));
        QCOMPARE(w.ComboSources->count(), 2);
        QCOMPARE(w.ComboSources->currentIndex(), 1);
        for (const char* mauvais : {"Absente.Lst", "Manque.Lst"}) {
            QVERIFY(!w.ouvreCatalogue(QString::fromStdString((cat / mauvais).string())));
            // The message must name the list, and left(7) keeps "Absente" or "Manque.", or else
            // name the absent code. After each failure the combo still holds the two earlier
            // entries.
            QVERIFY2(boites.FMessages.last().contains(QString::fromLatin1(mauvais).left(7)) ||
                         boites.FMessages.last().contains(QStringLiteral("99999999")),
                     qPrintable(boites.FMessages.last()));
            QCOMPARE(w.ComboSources->count(), 2);
        }
        // The file name is recorded first to prove that OK really changed the source.
        const std::string avant = FEtat->sourceCourante->getNomFichSource();
        w.Frame_Graph_temps1->init_Temps(600);
        w.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(avant != "00000004.QZS");
        const lvx::TSource& s = *FEtat->sourceCourante;
        QCOMPARE(s.getNomFichSource(), std::string("00000004.QZS"));
        // The measurement configuration gives genre 9 and the same angles as simplified mode.
        QCOMPARE(int(s.getNumGenreSource()), 9);
        QCOMPARE(s.Inclinaison(), (std::array<double, 3>{90, 180, 90}));
        const lvx::TPosteWMobil& m = FEtat->posteMobileCourant;
        // A single route point is created, carrying the 600 s set on the time frame.
        QCOMPARE(m.indiceMaxPoints(), 1);
        QCOMPARE(m.getTempsPoint(1), 600.0);
        const lvx::RcObservateur& obs = s.getTypeSource().getObservateurDeReference();
        // The centre of the emitting surfaces is carried from the source's frame into the general
        // one. Its distance to the route point must match the reference observer's distance to
        // within 1e-9.
        TPoint3DLvx centre;
        s.getTypeSource().getCentreDansrepereSource().dansRepereGeneral(
            s.getRepereSourceVersGeneral(), s.getCentreSourceDansRepereGeneral(), centre);
        QVERIFY(qAbs(centre.distance(m.coordPoint(1)) - obs.dist) < 1e-9);
        lvx::TVecteur v, attendu;
        // The expected line of sight is the reference observer's unit vector rotated by the
        // source's frame. Each component must agree to within 1e-6.
        v.initVecteurUnitaireApartirDeObservateur(obs);
        v.dansNouveauRepere(s.getRepereSourceVersGeneral(), attendu);
        const lvx::TVecteur& axe = m.getAxeVisionPoint(1);
        QVERIFY2(qAbs(axe.getX() - attendu.getX()) < 1e-6 &&
                     qAbs(axe.getY() - attendu.getY()) < 1e-6 &&
                     qAbs(axe.getZ() - attendu.getZ()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2 %3 / %4 %5 %6")
                                .arg(axe.getX())
                                .arg(axe.getY())
                                .arg(axe.getZ())
                                .arg(attendu.getX())
                                .arg(attendu.getY())
                                .arg(attendu.getZ())));
    }

    // The route point of the measurement configuration stands where the type was measured: the
    // irradiance computed there equals the one integrated from the type's own spectral
    // irradiance at its reference observer (extended furnace opening, tube, small arc).
    void configurationMesureOracle_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("debut");
        QTest::addColumn<double>("fin");
        QTest::addColumn<int>("domaine"); // index in TDomaine::kValeurs
        QTest::newRow("furnace disc, skin 380-3000 nm") << "00000016" << 380.0 << 3000.0 << 8;
        QTest::newRow("furnace door, infrared 780-3000 nm") << "00000017" << 780.0 << 3000.0 << 7;
        QTest::newRow("black-light tube, UV-A 315-400 nm") << "00000007" << 315.0 << 400.0 << 2;
        QTest::newRow("MAG arc, UV-A 315-400 nm") << "00000012" << 315.0 << 400.0 << 2;
    }

    void configurationMesureOracle() {
        QFETCH(QString, code);
        QFETCH(double, debut);
        QFETCH(double, fin);
        QFETCH(int, domaine);
        const std::string c = code.toStdString();
        // The oracle has to be positive, since the check allows a 1 % relative difference.
        const double attendu = eclairementReference(c, debut, fin);
        QVERIFY(attendu > 0);
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_SourceConfigMesure w(*FEtat);
        w.preparer();
        // catalogue writes a one-entry list with the given code and returns its path.
        QVERIFY(w.ouvreCatalogue(catalogue("Mesure.Lst", {c + " Source mesuree"})));
        w.Frame_Graph_temps1->init_Temps(600);
        w.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        lvx::TSource& s = *FEtat->sourceCourante;
        const lvx::TPosteWMobil& m = FEtat->posteMobileCourant;
        QCOMPARE(m.indiceMaxPoints(), 1);
        const lvx::TVecteur axe = m.getAxeVisionPoint(1);
        // A receiving surface is placed at the route point facing along its axis. It is
        // initialised and assessed for 600 s, the time given to the route point, before its
        // irradiance is read.
        lvx::TSurfaceReceptrice oeil(m.coordPoint(1), axe);
        oeil.initConfigEclEtLuminance(true, true, axe, s, 600);
        oeil.evalueRisque(s, 600);
        const double calcule =
            oeil.getEclairement().*lvx::TDomaine::kValeurs.at(static_cast<std::size_t>(domaine));
        QVERIFY2(qAbs(calcule - attendu) <= 0.01 * attendu,
                 qPrintable(QStringLiteral("computed %1, from the type's spectrum %2")
                                .arg(calcule)
                                .arg(attendu)));
    }

    // Through the main window with its real windows: a 3 × 2 layout adds six sources row by
    // row; the measurement configuration of an empty room places its source and its route point,
    // and the assessment there gives the irradiance the type was measured with.
    void parcoursFenetrePrincipale() {
        const fs::path projets = FRacine->chemin() / "Projets";
        fs::remove(projets);
        fs::create_directory(projets);
        QStringList erreurs;
        // ouvre wires one main window for the test. Texts are applied, every question is answered
        // no, errors go to erreurs, and the real input windows are installed. The mobile-result
        // window is replaced by a flag setter, and a new project is created by clicking OK on its
        // form.
        auto ouvre = [&erreurs](lvx::TSDIAppForm& fenetre, bool* resultat_vu) {
            fenetre.appliquerTextes();
            fenetre.definitQuestion([](QWidget*, const QString&) { return false; });
            fenetre.definitErreur([&erreurs](QWidget*, const QString& e) { erreurs << e; });
            lvx::installeFenetresSaisie(fenetre);
            fenetre.fenetres().resultatPosteMobile = [resultat_vu](QWidget*, TEtatCourant&,
                                                                   const QString&, const QString&) {
                *resultat_vu = true;
            };
            fenetre.TesteActivationBouton();
            fenetre.show();
            // The callback is arranged before trigger, because trigger opens the project form and
            // the test waits inside it.
            auProchain<lvx::TForm_Saisie_Projet>(
                [](lvx::TForm_Saisie_Projet& d) { d.Frame_Valide1->BitBtnOK->click(); });
            fenetre.action(lvx::Commande::FileNew1)->trigger();
            QVERIFY(fenetre.projetCourant() != nullptr);
        };
        bool resultat = false;
        {
            // Each block owns its own main window, which is destroyed when the block ends.
            lvx::TSDIAppForm fenetre(lvx::repertoireRacine());
            ouvre(fenetre, &resultat);
            // The room is set to 10 × 6 × 4 m before any source is added, so the layout below
            // fits.
            auProchain<lvx::TForm_Saisie_Local>([](lvx::TForm_Saisie_Local& d) {
                quitte(d.Frame_Graph_Axes1->Edit[0], QStringLiteral("10"));
                quitte(d.Frame_Graph_Axes1->Edit[1], QStringLiteral("6"));
                quitte(d.Frame_Graph_Axes1->Edit[2], QStringLiteral("4"));
                d.Frame_Valide1->BitBtnOK->click();
            });
            fenetre.action(lvx::Commande::Act_Local_Modifier)->trigger();
            // A damaged user catalogue, then the source window cancelled: nothing is added.
            {
                lvx::test::BoitesEnregistrees boites;
                const QString abime = catalogue("Abime.Lst", {"pas un nom de source"});
                // The callbacks are nested: the personal-type callback is arranged before the
                // Kelvane click opens that form. The source form is then cancelled in its turn.
                auProchain<lvx::TForm_Saisie_Source>([abime](lvx::TForm_Saisie_Source& d) {
                    auProchain<lvx::TForm_Saisie_TypeSourcePerso>(
                        [abime](lvx::TForm_Saisie_TypeSourcePerso& f) {
                            QVERIFY(!f.ouvreCatalogue(abime));
                            f.Frame_Valide1->BitBtnAnnuler->click();
                        });
                    d.SpdBtnKelvane->click();
                    d.Frame_Valide1->BitBtnAnnuler->click();
                });
                fenetre.action(lvx::Commande::Act_Source_Ajouter)->trigger();
                // Exactly one box appears, and it names the damaged list.
                QCOMPARE(boites.FMessages.size(), 1);
                QVERIFY(boites.FMessages.first().contains(QStringLiteral("Abime.Lst")));
                QCOMPARE(fenetre.projetCourant()->getNbSource(), 0);
            }
            // From (1, 1, 3), a 3 × 2 layout with spacings of 3 and 2 gives x = 1, 4, 7 and y = 1,
            // 3.
            auProchain<lvx::TForm_Saisie_Source>([](lvx::TForm_Saisie_Source& d) {
                d.choisitSourceDeBase(2, "00000004", "Iodures");
                d.Frame_Graph_Coordonnee1->initDonnees(TPoint3DLvx(1, 1, 3), 2);
                d.BtnMultisource->setChecked(true);
                auto* m = d.Frame_Saisie_multisources1;
                m->EditNx->setValue(3);
                m->EditNy->setValue(2);
                quitte(m->EditdeltaX, QStringLiteral("3"));
                quitte(m->EditDeltaY, QStringLiteral("2"));
                d.Frame_Valide1->BitBtnOK->click();
            });
            QAction* ajoute = fenetre.action(lvx::Commande::Act_Source_Ajouter);
            QVERIFY(ajoute->isEnabled());
            ajoute->trigger();
            QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs.join(QLatin1Char('\n'))));
            const lvx::TProjet& p = *fenetre.projetCourant();
            QCOMPARE(p.getNbSource(), 6);
            // Sources are numbered from 1 and fill a whole row along x before the next y.
            const double attendus[6][2] = {{1, 1}, {4, 1}, {7, 1}, {1, 3}, {4, 3}, {7, 3}};
            for (int k = 1; k <= 6; ++k) {
                const TPoint3DLvx c = p.getListeSource(k).getCentreSourceDansRepereGeneral();
                QCOMPARE(c.getX(), attendus[k - 1][0]);
                QCOMPARE(c.getY(), attendus[k - 1][1]);
                QCOMPARE(c.getZ(), 3.0);
            }
        }
        {
            const QString liste = catalogue("Four.Lst", {"00000016 Four mesure"});
            lvx::TSDIAppForm fenetre(lvx::repertoireRacine());
            ouvre(fenetre, &resultat);
            auProchain<lvx::TForm_Saisie_SourceConfigMesure>(
                [liste](lvx::TForm_Saisie_SourceConfigMesure& d) {
                    QVERIFY(d.ouvreCatalogue(liste));
                    d.Frame_Graph_temps1->init_Temps(600);
                    d.Frame_Valide1->BitBtnOK->click();
                });
            // The new project's room is empty, and the measurement command is expected to be
            // enabled there.
            QAction* mesure = fenetre.action(lvx::Commande::Act_ConfigMesure_Ajouter);
            QVERIFY(mesure->isEnabled());
            mesure->trigger();
            QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs.join(QLatin1Char('\n'))));
            const lvx::TProjet& p = *fenetre.projetCourant();
            QCOMPARE(p.getNbSource(), 1);
            QCOMPARE(p.getNbPWMobil(), 1);
            // After this one command, the project counts as computed and the mobile-result window
            // has been called.
            QVERIFY(p.getCalculEffectue());
            QVERIFY(resultat);
            // The assessment's own receiving surface at the route point.
            const lvx::TDomaine& e =
                p.getListePosteMobile(1).getMaille(1).getSurfRecept().getEclairement();
            // FIrPeau is compared over 380–3000 nm and FIr over 780–3000 nm, the same bands as the
            // first two oracle rows.
            for (const auto& [calcule, debut] : {std::pair{e.FIrPeau, 380.0}, {e.FIr, 780.0}}) {
                const double attendu = eclairementReference("00000016", debut, 3000);
                QVERIFY2(qAbs(calcule - attendu) <= 0.01 * attendu,
                         qPrintable(QStringLiteral("%1 nm: computed %2, from the spectrum %3")
                                        .arg(debut)
                                        .arg(calcule)
                                        .arg(attendu)));
            }
        }
    }
};

LVX_QTEST_MAIN(PlacementSourceTest)
#include "PlacementSourceTest.moc"
