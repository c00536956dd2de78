// The tables and filters of the result windows on the example project: the tables hold the
// grid's and route's values and export them for spreadsheets (numbers as the locale writes them,
// a file in the project's folder, the clipboard), and the filter windows choose from the
// catalogue, show the advice and apply the filter.
#include "ResultatsEssai.hpp"

class TableauxEtFiltresTest : public QObject, protected EssaiResultats {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ouvreExemple(); }
    void cleanupTestCase() { fermeExemple(); }

    void tableExportsForSpreadsheets_data();
    void tableExportsForSpreadsheets();
    void tableFileAndClipboard();
    void numberFormats_data();
    void numberFormats();
    void filterWindowChoosesFromTheCatalogue_data();
    void filterWindowChoosesFromTheCatalogue();
    void filterListShowsTheAdvice();
    void filterListAppliesTheFilter();
    void tableExportProposesTheProjectFolder();
};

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

void TableauxEtFiltresTest::tableExportsForSpreadsheets_data() {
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

void TableauxEtFiltresTest::tableExportsForSpreadsheets() {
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

void TableauxEtFiltresTest::tableFileAndClipboard() {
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

void TableauxEtFiltresTest::numberFormats_data() {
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

void TableauxEtFiltresTest::numberFormats() {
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

// Each workstation's list shows the proposed filter with the residual index per eye domain the
// selection found, the scale number the welding standard's table recommends for the welder's
// MAG arc (source 1, 300 A), and the skin note exactly where a skin index stays at or above 1.
void TableauxEtFiltresTest::filterListShowsTheAdvice() {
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
void TableauxEtFiltresTest::filterListAppliesTheFilter() {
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

void TableauxEtFiltresTest::filterWindowChoosesFromTheCatalogue_data() {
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
void TableauxEtFiltresTest::filterWindowChoosesFromTheCatalogue() {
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
void TableauxEtFiltresTest::tableExportProposesTheProjectFolder() {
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

LVX_QTEST_MAIN(TableauxEtFiltresTest)
#include "TableauxEtFiltresTest.moc"
