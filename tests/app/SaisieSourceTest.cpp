// Choosing a source: the catalogue table model, the selection window (sorting, categories,
// type-ahead), the source window's families and pictures, the characteristics windows, the
// user catalogue, bad entries, and the spectrum picture for the report.
#include "SaisieSourceEssai.hpp"

// Qt Test runs init before and cleanup after each slot, so every test starts with a fresh French
// installation, project and working source. cleanup resets the state, then the project, then the
// root, because the state points at the project and the project at the root's folders.
class SaisieSourceTest : public QObject, protected EssaiSaisieSource {
    Q_OBJECT

private Q_SLOTS:
    // captures calls prepare again with its own language; prepare resets everything first, so this
    // French setup is simply replaced there.
    void init() { prepare("fr"); }
    void cleanup() { nettoie(); }

    // The model of every family's table passes Qt's model checks, unfiltered, narrowed by
    // category and sorted through the search proxy.
    void modeleDeChaqueFamille() {
        // Each family names its table in the installed context and the columns that table shows.
        for (const lvx::FamilleSource& f : lvx::famillesSource()) {
            const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(f.table);
            lvx::TModeleCatalogue m(t, f.colonnes);
            // With the QtTest reporting mode a broken model rule fails this test. The tester stays
            // connected to the model's signals, so the later filtre, sort and cherche calls are
            // checked as they happen, not only the model's state at construction.
            QAbstractItemModelTester testeur(
                &m, QAbstractItemModelTester::FailureReportingMode::QtTest);
            lvx::TFiltreRecherche proxy;
            proxy.setSourceModel(&m);
            QAbstractItemModelTester testeurProxy(
                &proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
            // Unfiltered, the model has one row per record of the table and one column per column
            // of the family.
            QCOMPARE(m.rowCount(), static_cast<int>(t.getEnregistrements().size()));
            QCOMPARE(m.columnCount(), static_cast<int>(f.colonnes.size()));
            QVERIFY(!m.headerData(0, Qt::Horizontal).toString().isEmpty());
            // Tables without categories skip this step. With categories, the last one with an
            // empty subcategory must give as many rows as the table's own filtrerEnregistrements
            // does for the same arguments.
            if (const auto cats = t.extraireCategories()) {
                m.filtre(cats->back(), {});
                QCOMPARE(m.rowCount(),
                         static_cast<int>(t.filtrerEnregistrements(cats->back(), {}).size()));
            }
            // The proxy is sorted before the search so the model checks also cover a sorted proxy
            // going down to zero rows; no record contains "zzz-nothing".
            proxy.sort(0, Qt::DescendingOrder);
            proxy.cherche(QStringLiteral("zzz-nothing"));
            QCOMPARE(proxy.rowCount(), 0);
        }
    }

    // Typed letters go from the list to the search field and keep the rows that contain them;
    // Return takes the row; a numeric column sorts by value.
    void selectionParFrappe() {
        // Genre 1's table is the one holding the germicide tube; "00000007" is preselected, and
        // the check below proves the window opens on it.
        const lvx::FamilleSource& f = lvx::familleDeGenre(1);
        const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(f.table);
        lvx::TFenetreSelectionDansBase d(t, f.colonnes, f.largeurs, QStringLiteral("t"), {},
                                         lvx::kSujetSelectionCatalogue, "00000007");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.codeChoisi(), std::string("00000007"));
        // The letters are typed with the focus on the list, not on the search field; the next
        // check shows that they reach the field anyway.
        d.Liste->setFocus();
        QTest::keyClicks(d.Liste, QStringLiteral("GERMI"));
        QCOMPARE(d.EditRecherche->text(), QStringLiteral("GERMI"));
        // One row is left, and the selection follows it to 00000006. Its reference is written in
        // lower case, so the search ignores case.
        QCOMPARE(d.filtreRecherche()->rowCount(), 1);
        QCOMPARE(d.codeChoisi(), std::string("00000006"));
        // Return in the search field accepts the window with the row that was found.
        QTest::keyClick(d.EditRecherche, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.referenceChoisie(), std::string("Tube germicide 30 W"));

        // Column 0 shows the power (W): sorted as numbers, 18 < 30 < 2000.
        lvx::TFenetreSelectionDansBase d2(t, f.colonnes, f.largeurs, QStringLiteral("t"), {},
                                          lvx::kSujetSelectionCatalogue, {});
        d2.Liste->sortByColumn(0, Qt::AscendingOrder);
        // avant starts at -1 so the first value always passes. If the values were compared as
        // text, "2000" would come before "30" and the loop would fail on 30.
        double avant = -1;
        for (int i = 0; i < d2.filtreRecherche()->rowCount(); ++i) {
            const double v = d2.filtreRecherche()->index(i, 0).data().toString().toDouble();
            QVERIFY2(v >= avant, qPrintable(QString::number(v)));
            avant = v;
        }
        // A selection by category lists that category only.
        d2.toutesPossibilites(false);
        const auto cats = t.extraireCategories();
        QVERIFY(cats.has_value());
        // The model must match the table's own filter for the combos' current data, and must be
        // strictly smaller than the whole table, so the starting category cannot cover every
        // record.
        QCOMPARE(
            d2.modele()->rowCount(),
            static_cast<int>(t.filtrerEnregistrements(
                                  d2.ComboCategorie->currentData().toString().toStdString(),
                                  d2.ComboSousCategorie->currentData().toString().toStdString())
                                 .size()));
        QVERIFY(d2.modele()->rowCount() < static_cast<int>(t.getEnregistrements().size()));
    }

    // In every catalogue selection window (the five source families, both filter families,
    // the generic lamps), one mouse click on a row keeps OK enabled and OK takes that row.
    void unClicPuisOk() {
        // Each case opens a selection window in its own way and reads the chosen code back from
        // the place where its owner stores it.
        struct Cas {
            QString nom;
            std::function<void()> ouvre;         // opens the window modally, returns after it
            std::function<std::string()> choisi; // the code the owner got
        };
        // The mode is set before preparer. An empty TSaisieSource gives a source window in add
        // mode with nothing chosen yet.
        lvx::TForm_Saisie_Source source(*FEtat);
        FEtat->modeCourant = TypeMode::Ajout;
        source.preparer(lvx::TSaisieSource{});
        lvx::TForm_Saisie_Filtre filtre(*FEtat);
        // If the lamp window returns nothing, the reader gives an empty string. That never equals
        // the non-empty expected code, so the case fails.
        std::optional<lvx::LampeChoisie> lampe;
        std::vector<Cas> cas;
        // One case per source family. The source window is captured by reference and the genre by
        // value, so each lambda opens its own family.
        for (const lvx::FamilleSource& f : lvx::famillesSource())
            cas.push_back({QStringLiteral("famille %1").arg(f.genre),
                           [&source, g = f.genre] { source.choisitDansFamille(g); },
                           [this] { return FEtat->sourceCourante->getCodeTovelSource(); }});
        // Both filter families go through the same filter window: the file kind is set first, then
        // the button opens the selection over that kind.
        for (const char* famille : {"FILTRE_Ind", "FILTRE_Col"})
            cas.push_back({QString::fromLatin1(famille),
                           [&filtre, famille] {
                               filtre.setFichierColouInd(famille);
                               filtre.SpdBtnGFiltre->click();
                           },
                           [this] { return FEtat->filtreCourant.getNomFichFiltre(); }});
        cas.push_back({QStringLiteral("lampes"),
                       [&lampe] { lampe = lvx::choisitLampeGenerique(nullptr, {}); },
                       [&lampe] { return lampe ? lampe->code : std::string(); }});
        // The timer is queued before ouvre. A zero-delay timer fires only once the event loop runs
        // again, which is inside the modal window's own loop, so activeModalWidget finds the
        // selection window there.
        for (const Cas& c : cas) {
            std::string attendu;
            QTimer::singleShot(0, [&attendu] {
                auto* f = qobject_cast<lvx::TFenetreSelectionDansBase*>(
                    QApplication::activeModalWidget());
                QVERIFY(f != nullptr);
                QVERIFY(QTest::qWaitForWindowExposed(f));
                // A row other than the one selected at opening, within the visible rows.
                const int ligne = std::min(2, f->filtreRecherche()->rowCount() - 1);
                QVERIFY(ligne > 0);
                const QModelIndex i = f->filtreRecherche()->index(ligne, 0);
                // The proxy index is mapped back to the model's row, so the expected code is read
                // from the record itself and not from what the sorted view shows.
                const auto& e =
                    f->modele()->enregistrement(f->filtreRecherche()->mapToSource(i).row());
                attendu = f->modele()->table().extraireCodeTovel(e);
                QVERIFY(attendu != f->codeChoisi());
                // A single click in the viewport at the row's centre, which is why the row must
                // lie among the visible ones.
                QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {},
                                  f->Liste->visualRect(i).center());
                QVERIFY(f->Frame_Valide1->BitBtnOK->isEnabled());
                QCOMPARE(f->codeChoisi(), attendu);
                // OK closes the modal window, so c.ouvre returns and the checks below run.
                f->Frame_Valide1->BitBtnOK->click();
            });
            c.ouvre();
            // QVERIFY inside the timer's lambda only returns from that lambda. An empty expected
            // code shows that the window was never found or the lambda stopped early.
            QVERIFY2(!attendu.empty(), qPrintable(c.nom));
            QVERIFY2(c.choisi() == attendu, qPrintable(c.nom));
        }
        // The room's own selection window (which item to modify) does the same.
        for (int k = 0; k < 3; ++k)
            FProjet->ajoutePosteFixe(lvx::TPosteWFixe());
        FEtat->modeCourant = TypeMode::Modif;
        lvx::TForm_selection_Liste liste(*FEtat);
        liste.initListBox(lvx::kGenrePosteFixe, nullptr);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        // Clicking item 2, the third one, must give numeroCourant 3, so the numbers here count
        // from 1.
        QTest::mouseClick(liste.ListBox1->viewport(), Qt::LeftButton, {},
                          liste.ListBox1->visualItemRect(liste.ListBox1->item(2)).center());
        QVERIFY(liste.Frame_Valide1->BitBtnOK->isEnabled());
        liste.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(liste.result(), int(QDialog::Accepted));
        QCOMPARE(FEtat->numeroCourant, 3);
    }

    void coupeEnLignes() {
        // The text is 88 characters: eight ten-letter words, each followed by a space. It must
        // split into exactly two lines.
        const QString l = QString(QStringLiteral("abcdefghij ")).repeated(8);
        const QStringList lignes =
            lvx::TFenetreSelectionDansBase::coupeEnLignes(l).split(QLatin1Char('\n'));
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes[0].count(QLatin1Char(' ')), 7); // the 7th word takes it to 70 letters
    }

    // Each family's button opens its table; the row chosen gives the type files, the genre,
    // the reference and the picture.
    void chaqueFamille() {
        // The last record of each table is used, so a choice away from the table's start is
        // checked.
        for (const lvx::FamilleSource& f : lvx::famillesSource()) {
            const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(f.table);
            const auto& dernier = t.getEnregistrements().back();
            const std::string code = t.extraireCodeTovel(dernier);
            FEtat->modeCourant = TypeMode::Ajout;
            lvx::TForm_Saisie_Source d(*FEtat);
            d.preparer(lvx::TSaisieSource{});
            // OK stays disabled until a source has been chosen.
            QVERIFY(!d.Frame_Valide1->BitBtnOK->isEnabled());
            // The answer is queued before the click, because the click runs the modal selection
            // and returns only after OK.
            choisiraDansLaSelection(code);
            d.boutonFamille(f.genre)->click();
            const lvx::TSource& s = *FEtat->sourceCourante;
            // The type and curve file names both come from the code; for example, code 00000006
            // gives 00000006.QZS and 00000006.CG.
            QCOMPARE(s.getNomFichSource(), code + ".QZS");
            QCOMPARE(s.getNomCourbe(), code + ".CG");
            QCOMPARE(int(s.getNumGenreSource()), int(f.genre));
            QCOMPARE(s.getCodeTovelSource(), code);
            QCOMPARE(s.getReferenceSource(), t.extraireReference(dernier));
            QVERIFY(d.boutonFamille(f.genre)->isChecked());
            QVERIFY(d.Frame_Valide1->BitBtnOK->isEnabled());
            QVERIFY2(!d.ImageSource->isHidden(), code.c_str());
            // Genre 3 (welding) always uses Csoud.Jpg. Every other genre uses "C" plus the code,
            // for example C00000006.jpg.
            const QString image = lvx::TForm_Saisie_Source::nomImageSource(f.genre, code + ".QZS");
            QVERIFY(image.endsWith(f.genre == 3 ? QStringLiteral("Csoud.Jpg")
                                                : QString::fromStdString("C" + code + ".jpg")));
            // The title names the source as the installed language's table does.
            QVERIFY(d.windowTitle().contains(
                QString::fromStdString(lvx::referenceSourceInstallee(s, lvx::contexteInstalle()))));
        }
    }

    // Every record of every family has a picture that loads, and every family window its icon;
    // so do the generic kinds and the user-catalogue window.
    void imagesDuCatalogue() {
        for (const lvx::FamilleSource& f : lvx::famillesSource()) {
            const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(f.table);
            // A null QImage means the file is missing or cannot be read as a picture; the failure
            // message names its path.
            for (const auto& e : t.getEnregistrements()) {
                const QString image = lvx::TForm_Saisie_Source::nomImageSource(
                    f.genre, t.extraireCodeTovel(e) + ".QZS");
                QVERIFY2(!QImage(image).isNull(), qPrintable(image));
            }
            // Icons are read from the test root's Images folder, which RacineSources links to the
            // installed one when the context copy did not create it.
            const QString icone =
                QString::fromStdString((FRacine->chemin() / "Images" / f.icone).string());
            QVERIFY2(!QImage(icone).isNull(), qPrintable(icone));
        }
        // The generic kinds take no file name: their picture depends only on the genre.
        for (std::uint8_t g : {lvx::kGenreLampeEtReflecteurGeneriques, lvx::kGenreFourGenerique})
            QVERIFY(!QImage(lvx::TForm_Saisie_Source::nomImageSource(g, {})).isNull());
        for (const char* nom : {"lampe_plus_reflecteur.ico", "filtre.ico", "lamp_gen.Jpg"})
            QVERIFY2(!QImage(QString::fromStdString((FRacine->chemin() / "Images" / nom).string()))
                          .isNull(),
                     nom);
    }

    // A row naming a missing type file, then an unreadable picture: a message, the working
    // source unchanged; the picture is hidden and the choice stands.
    void mauvaisesEntrees() {
        // Error boxes are recorded instead of shown, so a message cannot block the test.
        lvx::test::BoitesEnregistrees boites;
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        // A first valid choice gives a previous source that the bad choice must leave in place.
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        // A code without a type file makes the choice throw; the working source must still be
        // 00000004 of genre 2.
        QVERIFY_THROWS_EXCEPTION(std::exception, d.choisitSourceDeBase(1, "99999999", "Absente"));
        QCOMPARE(FEtat->sourceCourante->getNomFichSource(), std::string("00000004.QZS"));
        QCOMPARE(int(FEtat->sourceCourante->getNumGenreSource()), 2);

        // The root's JPG folder is a copy made by RacineSources, so writing text over this picture
        // leaves the installed one whole.
        std::ofstream(FRacine->chemin() / "JPG" / "C00000005.jpg") << "not a picture";
        // An unreadable picture does not stop the choice: the type file changes, and only the
        // picture is hidden.
        d.choisitSourceDeBase(2, "00000005", "Autre");
        QCOMPARE(FEtat->sourceCourante->getNomFichSource(), std::string("00000005.QZS"));
        QVERIFY(d.ImageSource->isHidden());
    }

    // An installation without a family's icon or a reflector's scheme: opening that window
    // names the missing file and changes nothing; a scheme that cannot be read is left out.
    void iconeOuSchemaManquant() {
        lvx::test::BoitesEnregistrees boites;
        const fs::path images = FRacine->chemin() / "Images";
        // fs::remove deletes a symbolic link itself and not its target, so the shared installed
        // folder is untouched. The copy then gives this root its own Images to damage.
        fs::remove(images);
        fs::copy(fs::path(lvx::test::racineInstallee()) / "Images", images);
        // The special lamps' icon and the parabolic scheme go missing, and the circular scheme is
        // replaced by text.
        fs::remove(images / "lamp_spe.ico");
        fs::remove(images / "schema_reflecteur_parabolique.bmp");
        std::ofstream(images / "schema_reflecteur_circulaire.bmp", std::ios::trunc) << "damaged";
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        // Opening the family whose icon is missing gives one message naming the file. The source
        // and the checked genre-2 button stay as they were.
        d.SpdBtnGSpe->click();
        QCOMPARE(boites.FMessages.size(), 1);
        QVERIFY2(boites.FMessages.last().contains(QStringLiteral("lamp_spe.ico")),
                 qPrintable(boites.FMessages.last()));
        QCOMPARE(FEtat->sourceCourante->getNomFichSource(), std::string("00000004.QZS"));
        QVERIFY(d.SpdBtnGen->isChecked());

        lvx::TFenetreSaisieSourceGenerique g(nullptr);
        // Reflector button 1 needs the missing parabolic scheme: a second message, and no
        // reflector code is taken.
        g.BoutonsReflecteur[1]->click();
        QCOMPARE(boites.FMessages.size(), 2);
        QVERIFY2(boites.FMessages.last().contains(QStringLiteral("schema_reflecteur_parabolique")),
                 qPrintable(boites.FMessages.last()));
        QCOMPARE(g.recupererCodeReflecteur(), std::string());
        // The damaged circular scheme is hidden instead of shown.
        lvx::TFenetreSaisieReflecteur r(lvx::GenreReflecteur::Circulaire, {});
        QVERIFY(r.Schema->isHidden());
    }

    // The spectral characteristics open the spectrum window on the source's record, its save
    // button enabled only while a report is open; F1 there opens the guide at its page.
    void caracteristiquesSpectrales() {
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        // The spectral button is off until a source has been chosen.
        QVERIFY(!d.BtnCaracSpectrales->isEnabled());
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        QString sujet;
        // The help opener is replaced so F1 records its topic instead of opening the guide; it is
        // restored after the window closes.
        lvx::remplaceOuvreurAide([&sujet](QWidget*, const QString& s, int) { sujet = s; });
        bool vue = false;
        // vue shows, after the click returns, that the timer actually found the spectrum window.
        QTimer::singleShot(0, [&vue] {
            auto* f = qobject_cast<lvx::TForm_SaisieSpectre*>(QApplication::activeModalWidget());
            QVERIFY(f != nullptr);
            vue = true;
            // The fresh project has no report open, so saving the chart is disabled.
            QVERIFY(!f->boutonSauveGraph()->isEnabled());
            QVERIFY(f->tableSpectre()->rowCount() > 1);
            // F1 goes to the table, so the window must be active first for the key to reach it.
            QVERIFY(QTest::qWaitForWindowActive(f));
            QTest::keyClick(f->tableSpectre(), Qt::Key_F1);
            // Accepting ends the modal loop, so the click at the button returns.
            f->accept();
        });
        d.BtnCaracSpectrales->click();
        lvx::remplaceOuvreurAide({});
        QVERIFY(vue);
        QCOMPARE(sujet, QString::fromLatin1(lvx::kSujetSpectre));
    }

    // The general characteristics list the family's columns, heading then value; a code not
    // in the table says so.
    void caracteristiquesGenerales() {
        const lvx::FamilleSource& f = lvx::familleDeGenre(3);
        const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(f.table);
        // The first record of the welding table is used; its column 2 value is what the first memo
        // line must end with.
        const auto& e = t.getEnregistrements().front();
        lvx::TFenetre_Caracteristiques w(t.extraireReference(e), t.extraireCodeTovel(e), t,
                                         f.colonnes);
        const QStringList lignes = w.Memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lignes.size(), static_cast<int>(f.colonnes.size()));
        QVERIFY(lignes[0].endsWith(QString::fromStdString(e[2])));
        // The heading is padded so that the value starts at character 25 of the line.
        QCOMPARE(lignes[0].indexOf(QString::fromStdString(e[2])), 25);
        // For a code not in the table the memo holds only libelle(596), and the picture is hidden.
        lvx::TFenetre_Caracteristiques absent("x", "99999999", t, f.colonnes);
        QCOMPARE(absent.Memo->toPlainText(), lvx::libelle(596));
        QVERIFY(absent.Image->isHidden());
    }

    // A user catalogue source: the list's last source chosen, genre 9 on OK; a damaged list
    // is named and the previous catalogue kept.
    void catalogueUtilisateur() {
        lvx::test::BoitesEnregistrees boites;
        const fs::path cat = FRacine->chemin() / "Perso";
        // The user catalogue's folder links Source32 and Courbes, so the list's codes resolve to
        // installed type and curve files.
        fs::create_directories(cat);
        for (const char* d : {"Source32", "Courbes"})
            fs::create_directory_symlink(fs::path(lvx::test::racineInstallee()) / d, cat / d);
        // Each list line is a code, a space and the name shown for it.
        lvx::ecrireLignesTexte((cat / "Perso.Lst").string(), {"00000004 Lampe de l'etabli"});
        lvx::TForm_Saisie_TypeSourcePerso w;
        QVERIFY(!w.Frame_Valide1->BitBtnOK->isEnabled());
        QVERIFY(w.ouvreCatalogue(QString::fromStdString((cat / "Perso.Lst").string())));
        // A missing list is refused and named in a message, but the combo keeps the first list's
        // single source and OK stays enabled.
        QVERIFY(!w.ouvreCatalogue(QString::fromStdString((cat / "Rien.Lst").string())));
        QVERIFY(boites.FMessages.last().contains(QStringLiteral("Rien.Lst")));
        QCOMPARE(w.ComboSources->count(), 1);
        QVERIFY(w.Frame_Valide1->BitBtnOK->isEnabled());
        // Applying the window's choice gives the working source genre 9 and the type file of code
        // 00000004.
        w.appliqueA(*FEtat->sourceCourante);
        QCOMPARE(int(FEtat->sourceCourante->getNumGenreSource()), 9);
        QCOMPARE(FEtat->sourceCourante->getNomFichSource(), std::string("00000004.QZS"));
    }

    // Bad input on the way to a source: a clear message naming the file, the working source
    // keeps what it had (or what the list fell back to), the room gets nothing.
    void mauvaiseEntreeSource_data() {
        // With no lines, catalogue writes no file, which is how the missing list row is made.
        QTest::addColumn<QString>("liste");      // list file of the user catalogue
        QTest::addColumn<QStringList>("lignes"); // its lines (none: no file)
        QTest::addColumn<int>("choix");          // source picked after opening, -1 none
        QTest::addColumn<QString>("cite");       // what the message names
        QTest::addColumn<QString>("fichier");    // the working source's type after OK or cancel
        // In the first three rows nothing can be applied, so the type chosen at the start,
        // 00000016.QZS, must remain.
        QTest::newRow("missing list") << "Rien.Lst" << QStringList{} << -1 << "Rien.Lst"
                                      << "00000016.QZS";
        // One bad line is enough to refuse the whole list.
        QTest::newRow("damaged list")
            << "Abime.Lst" << QStringList{"00000004 Lampe", "pas un nom de source"} << -1
            << "Abime.Lst"
            << "00000016.QZS";
        QTest::newRow("list naming a missing type")
            << "Absente.Lst" << QStringList{"99999999 Absente"} << -1 << "99999999"
            << "00000016.QZS";
        // Choosing row 0, the missing type, gives the message, yet OK applies 00000004.QZS, the
        // row the list falls back to.
        QTest::newRow("row naming a missing type")
            << "Melange.Lst" << QStringList{"99999999 Absente", "00000004 Lampe"} << 0 << "99999999"
            << "00000004.QZS";
    }

    void mauvaiseEntreeSource() {
        QFETCH(QString, liste);
        QFETCH(QStringList, lignes);
        QFETCH(int, choix);
        QFETCH(QString, cite);
        QFETCH(QString, fichier);
        std::vector<std::string> l;
        for (const QString& t : lignes)
            l.push_back(t.toStdString());
        // The Cat folder and its links are made on first use only; the path is returned even when
        // no file was written.
        const QString chemin = catalogue(liste.toStdString(), l);
        lvx::test::BoitesEnregistrees boites;
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        // A genre-4 source is chosen first, so the expected file shows whether the user catalogue
        // replaced it or not.
        d.choisitSourceDeBase(4, "00000016", "Four");
        // The room's source count is taken before, to prove the window changes the working source
        // only.
        const int sources = FProjet->getNbSource();
        // The lambda always ends the modal window: OK when a usable source is selected, otherwise
        // reject. This way the click at the family button returns in every row.
        repondra<lvx::TForm_Saisie_TypeSourcePerso>([chemin, choix](auto& f) {
            f.ouvreCatalogue(chemin);
            if (choix >= 0)
                f.choisitSource(choix);
            if (f.Frame_Valide1->BitBtnOK->isEnabled())
                f.Frame_Valide1->BitBtnOK->click();
            else
                f.reject();
        });
        d.SpdBtnKelvane->click();
        // Exactly one message, which must name the file or code given in the row's cite column.
        QCOMPARE(boites.FMessages.size(), 1);
        QVERIFY2(boites.FMessages.first().contains(cite), qPrintable(boites.FMessages.first()));
        QCOMPARE(QString::fromStdString(FEtat->sourceCourante->getNomFichSource()), fichier);
        // The family pushed down is the source's own.
        QVERIFY(d.boutonFamille(FEtat->sourceCourante->getNumGenreSource())->isChecked());
        QCOMPARE(FProjet->getNbSource(), sources);
    }

    // A row of a built-in table naming a type that is not installed: choosing it names the
    // file, the working source and its family stay.
    void ligneDeTableSansType() {
        const fs::path listes = FRacine->chemin() / "ListeSources";
        // The installed ListeSources is replaced by a private copy before a row is appended.
        // remove_all removes a link without following it.
        fs::remove_all(listes);
        fs::copy(fs::path(lvx::test::racineInstallee()) / "ListeSources", listes);
        // Binary mode keeps the "\r\n" as written. The second '#' field is the code, 99999998,
        // which has no type file.
        std::ofstream(listes / "LAMPSPEC.txt", std::ios::app | std::ios::binary)
            << "9#99999998#Absente#1 W#1#254#1000#1#1#1#1#1#Quartz\r\n";
        // The context is reread from the root, so the appended row is in the table for as long as
        // relu lives.
        const lvx::test::ContexteEssai relu(FRacine->chemin().string() + "/");
        lvx::test::BoitesEnregistrees boites;
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        choisiraDansLaSelection("99999998");
        d.SpdBtnGSpe->click();
        QCOMPARE(boites.FMessages.size(), 1);
        // The message names the missing type file under Source32. The working source, its genre-2
        // button and its picture all stay.
        QVERIFY2(boites.FMessages.first().contains(QStringLiteral("/Source32/99999998.")),
                 qPrintable(boites.FMessages.first()));
        QCOMPARE(FEtat->sourceCourante->getNomFichSource(), std::string("00000004.QZS"));
        QVERIFY(d.SpdBtnGen->isChecked());
        QVERIFY(!d.ImageSource->isHidden());
    }

    // The general characteristics of the two generic kinds open their own windows, filled from
    // the source's models; a user catalogue's source has none.
    void caracteristiquesGeneriques() {
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        lvx::TFenetreSaisieSourceGenerique g(nullptr);
        // The five values are the parabolic reflector's dimensions; they reappear below as the
        // five descriptor lines.
        g.choisitReflecteur(lvx::GenreReflecteur::Parabolique, {200, 150, 100, 60, 50});
        // Column 1 of the first generic lamp record is its code; it selects the lamp and, through
        // the catalogue, its category and translated name.
        const std::string code = lvx::contexteInstalle()
                                     .catalogue(lvx::TableSysteme::LampesGeneriques)
                                     .getEnregistrements()[0][1];
        g.choisitLampe(
            {code,
             lvx::TLampeGenerique::categorieLampeCorrespondante(lvx::contexteInstalle(), code),
             250});
        g.choisitVitrage(2);
        g.appliqueA(*FEtat->sourceCourante);
        // Genre 11 is set by hand for the caption check that follows.
        FEtat->genreCourant = 11;
        // The caption names the lamp, its power and the reflector.
        QVERIFY(d.descriptionSource().endsWith(QString::fromStdString(
            lvx::libelleSourceGenerique(lvx::contexteInstalle(), FEtat->sourceCourante.get()))));
        // The caption has the power, then "W", two spaces and "+ " before the reflector.
        QVERIFY(d.descriptionSource().contains(QStringLiteral("250W  + ")));
        // preparer is called again in modify mode, and the general characteristics button must
        // then be on.
        FEtat->modeCourant = TypeMode::Modif;
        FEtat->numeroCourant = 1;
        d.preparer(lvx::TSaisieSource{});
        QVERIFY(d.BtnCaracGenerales->isEnabled());
        QVERIFY(d.windowTitle().contains(QStringLiteral("250W  + ")));
        QString sujet;
        lvx::remplaceOuvreurAide([&sujet](QWidget*, const QString& s, int) { sujet = s; });
        repondra<lvx::TTFenetreCaracGenSourceGenerique>([code](auto& f) {
            QVERIFY(QTest::qWaitForWindowActive(&f));
            QTest::keyClick(&f, Qt::Key_F1);
            QCOMPARE(f.windowTitle(), lvx::libelle(396));
            QCOMPARE(f.LabelNomLampe->text(),
                     lvx::libelle(lvx::TLampeGenerique::indiceTraductionLampe(
                         lvx::contexteInstalle(), code)));
            QCOMPARE(f.LabelVitrage->text(), lvx::libelle(865));
            QCOMPARE(f.LabelPuissance->text(), QStringLiteral("250"));
            QCOMPARE(f.LabelTypeReflecteur->text(), lvx::libelle(374));
            // One descriptor line per reflector dimension. The first, given as 200, is shown as
            // 0.2 in the current locale.
            QCOMPARE(f.FLignesDescripteurs.size(), qsizetype(5));
            QCOMPARE(f.FLignesDescripteurs[0],
                     lvx::libelle(404) + QStringLiteral(" : ") + QLocale().toString(0.2, 'g', 6));
            f.accept();
        });
        d.BtnCaracGenerales->click();
        lvx::remplaceOuvreurAide({});
        QCOMPARE(sujet, QString::fromLatin1(lvx::kSujetCaracteristiques));

        lvx::FourSaisi four;
        // Form 1 is the rectangle. Sizes are given in metres and shown by hundreds, so 0.8 and 1.2
        // appear as 80 and 120; the temperature is shown as given.
        four.forme = 1;
        four.hauteurMetre = 0.8;
        four.largeurMetre = 1.2;
        four.temperatureDegre = 1250;
        d.choisitFourGenerique(four);
        QVERIFY(d.BtnCaracGenerales->isEnabled());
        repondra<lvx::TFormCaracFourGenerique>([](auto& f) {
            QCOMPARE(f.windowTitle(), lvx::libelle(142));
            QVERIFY(f.GroupDiametre->isHidden());
            QVERIFY(!f.GroupRectangle->isHidden());
            QCOMPARE(f.EditHauteur->text(), QStringLiteral("80"));
            QCOMPARE(f.EditLargeur->text(), QStringLiteral("120"));
            QCOMPARE(f.EditTemperature->text(), QStringLiteral("1250"));
            f.accept();
        });
        d.BtnCaracGenerales->click();
        // Form 0 is the round opening: only the diameter group shows, with 0.35 as 35.
        four.forme = 0;
        four.diametreMetre = 0.35;
        d.choisitFourGenerique(four);
        repondra<lvx::TFormCaracFourGenerique>([](auto& f) {
            QVERIFY(!f.GroupDiametre->isHidden());
            QVERIFY(f.GroupRectangle->isHidden());
            QCOMPARE(f.EditDiametre->text(), QStringLiteral("35"));
            f.accept();
        });
        d.BtnCaracGenerales->click();

        // A user catalogue source (genre 9) has no general characteristics, so the button goes
        // off.
        FEtat->sourceCourante->initGenreSource(9);
        d.preparer(lvx::TSaisieSource{});
        QVERIFY(!d.BtnCaracGenerales->isEnabled());
    }

    // With a report open the spectrum window saves its chart into the report directory under
    // the name the report looks for; without one the button is off. The window is the same
    // from one showing to the next.
    void spectreDansLeRapport() {
        // The report only has to exist and give a file name; assembling does nothing here.
        struct RapportEssai : lvx::IRapportProjet {
            std::string getNomFichRapport() const override { return "essai.rtf"; }
            void assemble(const lvx::TProjet&) override {}
        };
        // The project is saved under the root's Projet folder before the report is created.
        FProjet->sauvegardeProjet(lvx::textesInstalles(),
                                  (FRacine->chemin() / "Projet").string() + "/", "Essai");
        FProjet->creeRapport([](const lvx::TProjet&) { return std::make_unique<RapportEssai>(); });
        QVERIFY(FProjet->rapportOuvert());
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        // After saving, range 1 and quantity 1 are chosen before closing, so the next showing can
        // tell which choice survives.
        repondra<lvx::TForm_SaisieSpectre>([](auto& f) {
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(f.boutonSauveGraph()->isEnabled());
            f.boutonSauveGraph()->click();
            f.frameTrace()->choisirDomaine(1); // visible
            f.frameTrace()->choisirGrandeur(1);
            f.accept();
        });
        d.BtnCaracSpectrales->click();
        // For code 00000004 the chart is saved as S0000004.JPG in the report's directory, and it
        // must load as a picture.
        const fs::path image = fs::path(FProjet->getRepertoireRapport()) / "S0000004.JPG";
        QVERIFY2(fs::exists(image), image.string().c_str());
        QVERIFY(!QImage(QString::fromStdString(image.string())).isNull());
        // Once the report is dropped, the same window shows its save button off.
        FProjet->abandonneRapport();
        repondra<lvx::TForm_SaisieSpectre>([](auto& f) {
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(!f.boutonSauveGraph()->isEnabled());
            // The range stays as the user left it; the quantity starts again at irradiance.
            QCOMPARE(f.frameTrace()->itemDomaine(), 1);
            QCOMPARE(f.frameTrace()->itemGrandeur(), 0);
            f.accept();
        });
        d.BtnCaracSpectrales->click();
    }

    // The user catalogue's window shows its picture, and hides one that cannot be read.
    void imageCatalogueUtilisateur() {
        const QString chemin = catalogue("Perso.Lst", {"00000004 Lampe"});
        lvx::TForm_Saisie_TypeSourcePerso w;
        // The picture stays hidden until a catalogue has been opened.
        QVERIFY(w.ImageSource->isHidden());
        QVERIFY(w.ouvreCatalogue(chemin));
        QVERIFY(!w.ImageSource->isHidden());
        QVERIFY(!w.ImageSource->pixmap().isNull());
        // The installed Images folder is shared: this root gets its own copy to damage.
        const fs::path images = FRacine->chemin() / "Images";
        // As in iconeOuSchemaManquant, removing the link and copying gives this root its own
        // Images folder; lamp_gen.Jpg is then overwritten with text.
        fs::remove(images);
        fs::copy(fs::path(lvx::test::racineInstallee()) / "Images", images);
        std::ofstream(images / "lamp_gen.Jpg", std::ios::trunc) << "not a picture";
        // Choosing again rereads the damaged picture: it is hidden, while the choice still enables
        // OK.
        w.choisitSource(0);
        QVERIFY(w.ImageSource->isHidden());
        QVERIFY(w.Frame_Valide1->BitBtnOK->isEnabled());
    }

    // One row per installed language; each capture's file name ends with that language.
    void captures_data() {
        QTest::addColumn<QString>("langue");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
        QTest::newRow("sp") << "sp";
        QTest::newRow("de") << "de";
    }

    void captures() {
        QFETCH(QString, langue);
        // The installation is rebuilt in the row's language, replacing the French one made by
        // init.
        prepare(langue.toStdString());
        const QString suffixe = QStringLiteral("_") + langue;
        // Numbers as a user of that language sees them.
        struct Locale {
            explicit Locale(const QLocale& l) { QLocale::setDefault(l); }
            ~Locale() { QLocale::setDefault(FAvant); }
            QLocale FAvant; // the default before
        } locale(langue == QStringLiteral("fr") ? QLocale(QLocale::French, QLocale::France)
                                                : QLocale());
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(1, "00000006", "Tube germicide 30 W");
        d.show();
        // capture fails if the picture cannot be saved or if any label or button text is wider
        // than its widget.
        QVERIFY(lvx::test::capture(d, QStringLiteral("TForm_Saisie_Source") + suffixe));
        const lvx::FamilleSource& f = lvx::familleDeGenre(1);
        // The title joins libelle(588) and the family's own title, as a long title to check for
        // cut text.
        lvx::TFenetreSelectionDansBase s(
            lvx::contexteInstalle().catalogue(f.table), f.colonnes, f.largeurs,
            lvx::libelle(588) + QLatin1Char(' ') + lvx::libelle(f.messageTitre), {},
            lvx::kSujetSelectionCatalogue, "00000007");
        s.show();
        QVERIFY(lvx::test::capture(s, QStringLiteral("TFenetreSelectionDansBase") + suffixe));
        {
            // The welding table: the longest values ("Acier inoxydable") and headings.
            const lvx::FamilleSource& soudage = lvx::familleDeGenre(3);
            lvx::TFenetreSelectionDansBase w(lvx::contexteInstalle().catalogue(soudage.table),
                                             soudage.colonnes, soudage.largeurs,
                                             lvx::libelle(soudage.messageTitre), {},
                                             lvx::kSujetSelectionCatalogue, "00000014");
            w.show();
            QVERIFY(lvx::test::capture(w, QStringLiteral("TFenetreSelectionDansBase_soudage") +
                                              suffixe));
        }
        {
            // The window is prepared before its catalogue is opened; the list has one furnace
            // line.
            lvx::TForm_Saisie_SourceConfigMesure w(*FEtat);
            w.preparer();
            QVERIFY(w.ouvreCatalogue(catalogue("Mesures.Lst", {"00000016 Four de la fonderie"})));
            w.show();
            QVERIFY(
                lvx::test::capture(w, QStringLiteral("TForm_Saisie_SourceConfigMesure") + suffixe));
        }
        {
            // A default FourSaisi shows the furnace window with nothing entered.
            lvx::TFenetreSaisieFourGenerique four(lvx::FourSaisi{});
            four.show();
            QVERIFY(
                lvx::test::capture(four, QStringLiteral("TFenetreSaisieFourGenerique") + suffixe));
        }
        {
            lvx::TFenetreSaisieSourceGenerique gen(nullptr);
            gen.choisitReflecteur(lvx::GenreReflecteur::Parabolique, {200, 150, 100, 60, 50});
            gen.show();
            QVERIFY(
                lvx::test::capture(gen, QStringLiteral("TFenetreSaisieSourceGenerique") + suffixe));
        }
        {
            const lvx::FamilleSource& f1 = lvx::familleDeGenre(1);
            lvx::TFenetre_Caracteristiques c("Tube germicide 30 W", "00000006",
                                             lvx::contexteInstalle().catalogue(f1.table),
                                             f1.colonnes);
            c.show();
            QVERIFY(lvx::test::capture(c, QStringLiteral("TFenetre_Caracteristiques") + suffixe));
        }
        {
            lvx::TFenetreSelectionLampeGenerique l(lvx::LampeChoisie{});
            l.show();
            QVERIFY(
                lvx::test::capture(l, QStringLiteral("TFenetreSelectionLampeGenerique") + suffixe));
        }
        {
            // A circular reflector with four dimensions, a 150 W lamp and glazing 1 are applied to
            // the working source before its characteristics window c is built.
            lvx::TFenetreSaisieSourceGenerique gen(nullptr);
            gen.choisitReflecteur(lvx::GenreReflecteur::Circulaire, {70, 40, 50, 50});
            const std::string code = lvx::contexteInstalle()
                                         .catalogue(lvx::TableSysteme::LampesGeneriques)
                                         .getEnregistrements()[0][1];
            gen.choisitLampe(
                {code,
                 lvx::TLampeGenerique::categorieLampeCorrespondante(lvx::contexteInstalle(), code),
                 150});
            gen.choisitVitrage(1);
            gen.appliqueA(*FEtat->sourceCourante);
            lvx::TTFenetreCaracGenSourceGenerique c(*FEtat->sourceCourante);
            c.show();
            // The source window modifying that source: its caption names the lamp and reflector.
            FEtat->modeCourant = TypeMode::Modif;
            FEtat->numeroCourant = 1;
            lvx::TForm_Saisie_Source m(*FEtat);
            m.preparer(lvx::TSaisieSource{});
            m.show();
            QVERIFY(
                lvx::test::capture(m, QStringLiteral("TForm_Saisie_Source_generique") + suffixe));
            FEtat->modeCourant = TypeMode::Ajout;
            QVERIFY(lvx::test::capture(c, QStringLiteral("TTFenetreCaracGenSourceGenerique") +
                                              suffixe));
        }
        {
            // The first source window, d, is still open and takes a 0.6 × 0.9 m rectangular
            // furnace. The working source then holds a TFourGenerique, which the dynamic_cast must
            // find.
            lvx::FourSaisi saisi;
            saisi.forme = 1;
            saisi.hauteurMetre = 0.6;
            saisi.largeurMetre = 0.9;
            d.choisitFourGenerique(saisi);
            const auto* four = dynamic_cast<const lvx::TFourGenerique*>(
                FEtat->sourceCourante->getReflecteurGenerique().get());
            QVERIFY(four != nullptr);
            lvx::TFormCaracFourGenerique c(*four);
            c.show();
            QVERIFY(lvx::test::capture(c, QStringLiteral("TFormCaracFourGenerique") + suffixe));
        }
        {
            // Two lines fill the combo with more than one source for the capture.
            lvx::TForm_Saisie_TypeSourcePerso p;
            QVERIFY(p.ouvreCatalogue(catalogue(
                "Atelier.Lst", {"00000006 Tube de l'atelier", "00000004 Lampe de l'etabli"})));
            p.show();
            QVERIFY(
                lvx::test::capture(p, QStringLiteral("TForm_Saisie_TypeSourcePerso") + suffixe));
        }
        {
            lvx::TForm_SaisieSpectre sp;
            // The spectrum window shows the working source's radiation as it stands after the
            // furnace choice above.
            sp.setFRayonnement(FEtat->sourceCourante->getSRayonnement());
            sp.show();
            QVERIFY(lvx::test::capture(sp, QStringLiteral("TForm_SaisieSpectre") + suffixe));
        }
        // Each reflector kind opens with empty dimensions; the kind's name goes into the capture's
        // file name.
        for (const auto& [g, nom] : {std::pair{lvx::GenreReflecteur::Circulaire, "Circulaire"},
                                     std::pair{lvx::GenreReflecteur::Parabolique, "Parabolique"},
                                     std::pair{lvx::GenreReflecteur::AGrille, "AGrille"}}) {
            lvx::TFenetreSaisieReflecteur r(g, {});
            r.show();
            QVERIFY(lvx::test::capture(r, QStringLiteral("TFenetreSaisieReflecteur") +
                                              QString::fromLatin1(nom) + suffixe));
        }
    }
};

LVX_QTEST_MAIN(SaisieSourceTest)
#include "SaisieSourceTest.moc"
