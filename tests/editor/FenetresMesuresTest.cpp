// The editor's measurement windows: the spectrum window's coverage, units, derivations and
// hand-back, the import window's preview and refusals, the curve window's laws, grid, editing
// rules, import and columns; pictures of each in French and English.
#include "editor/TSpectreEtGeom.hpp"
#include "editor/mesures/TForm_SaisieSpectre.hpp"
#include "editor/mesures/TForm_importerSpectre.hpp"
#include "editor/mesures/TForm_saisieCourbePhotom.hpp"
#include "editor/mesures/TFrameMesureRadiometrique.hpp"
#include "hazard/TSpectre.hpp"
#include "sources/RcDonneeRef.hpp"
#include "widgets/TFrame_Valide.hpp"

#include "app/SaisieEssai.hpp"
#include "support/MainTestFenetre.hpp"
#include "support/SpectresEssai.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <optional>
#include <sstream>

using namespace lvx;
using lvx::editeur::TForm_importerSpectre;
using lvx::editeur::TForm_saisieCourbePhotom;
using lvx::editeur::TForm_SaisieSpectre;

namespace {

// A source whose record holds a catalogue spectrum in both columns.
TSpectreEtGeom sourceCatalogue(const char* code) {
    // The record is taken by value, its radiation part is swapped for the catalogue spectrum, and
    // init stores it back, so the returned source carries that spectrum in both columns.
    TSpectreEtGeom s;
    RcDonneeRef d = s.DonneeRef();
    d.S_Rayonnement = test::rayonnementCatalogue(code);
    s.init(d);
    return s;
}

// Builds an LM-63 file over a quadrant: 3 vertical angles (0, 45, 90) by 5 horizontal ones (0 to
// 90 in steps of 22.5), one line of candela values per horizontal angle, here 100, 60+c and 10+c
// for plane c.
std::string iesQuadrant() {
    std::ostringstream s;
    s << "IESNA:LM-63-2002\r\nTILT=NONE\r\n1 1000 1 3 5 1 2 0 0 0\r\n1 1 10\r\n0 45 90\r\n"
         "0 22.5 45 67.5 90\r\n";
    for (int c = 0; c < 5; ++c)
        s << "100 " << 60 + c << ' ' << 10 + c << "\r\n";
    return s.str();
}

} // namespace

// Each slot builds its window on the stack, drives it through its public helpers, and checks
// widget text or the record handed back, not pixels; only screenshots saves pictures.
class FenetresMesuresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around every slot, so each test starts from a fresh French
    // installation and none sees the tables or messages of another.
    void init() { FInstallation.emplace("fr"); }
    void cleanup() { FInstallation.reset(); }

    // The measured value picks its unit; a radiance frame shows the radiance units.
    void framesPickTheirUnit() {
        editeur::TFrameMesureRadiometrique f;
        // A radiance frame: its first unit button must end with the per-steradian suffix.
        f.init(QStringLiteral("L"), QStringLiteral("B"), QStringLiteral("300-700 nm"), Qt::green);
        QVERIFY(f.boutonUnite(0)->text().endsWith(QStringLiteral("\u00B7sr\u207B\u00B9")));
        // 0.05 is shown in the unit with coefficient 1e-3, so the field reads 0.05 / 1e-3 = 50;
        // 0.0005 moves to 1e-6 and reads 500.
        f.setValeurMesuree(0.05);
        QCOMPARE(f.coefUnite(), 1e-3);
        QCOMPARE(f.champMesure()->text(), QStringLiteral("50"));
        f.setValeurMesuree(0.0005);
        QCOMPARE(f.coefUnite(), 1e-6);
        QCOMPARE(f.champMesure()->text(), QStringLiteral("500"));
        // Button 1 has the 1e-3 coefficient: the text becomes 0.0005 / 1e-3 = 0.5 while the stored
        // value stays 0.0005.
        f.boutonUnite(1)->click();
        QCOMPARE(f.champMesure()->text(), QStringLiteral("0.5"));
        QCOMPARE(f.valeurMesuree(), 0.0005);
        // A read-only frame reports no measured value, whatever was typed before.
        f.setLectureSeule(true);
        QCOMPARE(f.valeurMesuree(), 0.0);
    }

    // Ticking a range makes its frames computed only; the others stay for measured values.
    void coverageDecidesWhichFramesAreMeasured() {
        TSpectreEtGeom source = sourceCatalogue("00000016");
        TForm_SaisieSpectre w(contexte().tablesPonderation());
        w.Init(source);
        // Ticking the first two ranges turns frames 0 to 3 into computed-only frames; frames 4 to
        // 7 still take measurements.
        w.cocherCouverture(true, true, false);
        const bool lectureSeule[8] = {true, true, true, true, false, false, false, false};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(w.frame(i)->lectureSeule(), lectureSeule[i]);
        QVERIFY(w.boutonCalculE()->isEnabled());
        // With only the third range ticked, the illuminance derivation button is off, its measured
        // field falls back to 0, and frame 5 becomes computed-only while frame 2 is open again.
        w.cocherCouverture(false, false, true);
        QVERIFY(!w.boutonCalculE()->isEnabled());
        QCOMPARE(w.eclairementMesure()->text(), QStringLiteral("0"));
        QVERIFY(w.frame(5)->lectureSeule());
        QVERIFY(!w.frame(2)->lectureSeule());
    }

    // The computed values are those the spectrum gives; a typed cell changes them, a cell that
    // is not a number keeps the value it had.
    void computedValuesFollowTheTable() {
        TSpectreEtGeom source = sourceCatalogue("00000016");
        TForm_SaisieSpectre w(contexte().tablesPonderation());
        w.Init(source);
        // The expected values come from building a TSpectre over the same record with all three
        // ranges flagged, independently of the window.
        RcRayonnement r = source.DonneeRef().S_Rayonnement;
        r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
        const RcDomaine attendu =
            TSpectre(r, contexte().tablesPonderation()).getSRayonnement().S_Domaine;
        QCOMPARE(w.frame(6)->valeurCalculee(), attendu.Ir);
        const double avant = w.frame(6)->valeurCalculee();
        // 800 - 180 + 20 = 640, the row that must read 1000 nm.
        const int ligne1000 = 800 - 180 + 20; // 1000 nm
        QCOMPARE(w.tableau()->item(ligne1000, 0)->text(), QStringLiteral("1000"));
        w.tableau()->item(ligne1000, 1)->setText(QStringLiteral("12.5"));
        // The record's arrays sit one index after the table rows, so row 640 lands in Valeur[641].
        QCOMPARE(w.rayonnement().S_Spect_Ecl.Valeur[ligne1000 + 1], 12.5);
        QVERIFY(w.frame(6)->valeurCalculee() > avant);
        // A cell that does not parse is ignored: the record keeps 12.5.
        w.tableau()->item(ligne1000, 1)->setText(QStringLiteral("abc"));
        QCOMPARE(w.rayonnement().S_Spect_Ecl.Valeur[ligne1000 + 1], 12.5);
        // Typing keeps to the characters of a number.
        w.show();
        // The delegate's line editor only exists while a cell is open, hence show, setCurrentCell
        // and editItem before looking for it.
        w.tableau()->setCurrentCell(ligne1000, 2);
        w.tableau()->editItem(w.tableau()->item(ligne1000, 2));
        auto* editeur = w.tableau()->findChild<QLineEdit*>();
        QVERIFY(editeur != nullptr);
        editeur->clear();
        // The x, the comma and the semicolon are refused, leaving 15e-3.
        QTest::keyClicks(editeur, QStringLiteral("x1,5e-3;"));
        QCOMPARE(editeur->text(), QStringLiteral("15e-3"));
    }

    // E from L without E: the radiance's shape scaled so that the computed illuminance is the
    // measured one. L from E with L present: scaled to L's own integral from 400 nm.
    void derivationsScaleTheShape() {
        TSpectreEtGeom source = sourceCatalogue("00000016");
        TForm_SaisieSpectre w(contexte().tablesPonderation());
        w.Init(source);
        w.cocherCouverture(true, true, true);
        std::array<double, kNbLongueursOnde> zero{};
        // With false the illuminance column is zeroed, so the next derivation has only the
        // radiance shape to start from.
        w.remplacerColonne(false, zero);
        w.eclairementMesure()->setText(QStringLiteral("500"));
        w.calculerEclairementDepuisLuminance();
        // The derived illuminance is the radiance shape scaled until its computed value matches
        // the 500 typed as measured.
        QCOMPARE(std::round(w.eclairementCalcule()->text().toDouble()), 500.0);

        const RcRayonnement avant = w.rayonnement();
        // Rectangle-rule integral of L from index 221, which with the one-index offset is row 220,
        // the 400 nm row; the same widths are reused after the derivation.
        double integraleL = 0;
        for (std::size_t k = 221; k < kNbLongueursOnde; ++k)
            integraleL += avant.S_Spect_Lum.Valeur[k] *
                          (avant.S_Spect_Lum.Lambda[k + 1] - avant.S_Spect_Lum.Lambda[k]);
        w.calculerLuminanceDepuisEclairement();
        double apres = 0;
        for (std::size_t k = 221; k < kNbLongueursOnde; ++k)
            apres += w.rayonnement().S_Spect_Lum.Valeur[k] *
                     (avant.S_Spect_Lum.Lambda[k + 1] - avant.S_Spect_Lum.Lambda[k]);
        // Deriving L from E must keep L's own integral from 400 nm within 1%.
        QVERIFY(std::abs(apres - integraleL) < 0.01 * integraleL);

        // The recorder only counts boxes shown from here on.
        test::BoitesEnregistrees boites;
        w.remplacerColonne(false, zero);
        w.remplacerColonne(true, zero);
        w.calculerEclairementDepuisLuminance();
        // With both columns zero there is nothing to scale: exactly one message box, no
        // derivation.
        QCOMPARE(boites.FMessages.size(), 1);
    }

    // OK hands the record back with the measured values; all of them 0 marks every range as
    // covered. Cancelling leaves the source as it was.
    void okHandsTheRecordBackCancelDoesNot() {
        TSpectreEtGeom source = sourceCatalogue("00000016");
        const RcDonneeRef original = source.DonneeRef();
        {
            TForm_SaisieSpectre w(contexte().tablesPonderation());
            w.Init(source);
            w.tableau()->item(300, 1)->setText(QStringLiteral("7"));
            w.reject();
        }
        QVERIFY(source.DonneeRef().S_Rayonnement == original.S_Rayonnement);
        TForm_SaisieSpectre w(contexte().tablesPonderation());
        w.Init(source);
        // No range ticked and every measured value 0: on OK every range is marked as covered.
        w.cocherCouverture(false, false, false);
        for (int i = 0; i < 8; ++i)
            w.frame(i)->setValeurMesuree(0);
        w.tableau()->item(300, 1)->setText(QStringLiteral("7"));
        w.accept();
        const RcRayonnement& r = source.DonneeRef().S_Rayonnement;
        // Table row 300 is record index 301 because of the one-index offset.
        QCOMPARE(r.S_Spect_Ecl.Valeur[301], 7.0);
        QVERIFY(r.SpectreUv && r.SpectreVis && r.SpectreIr);
    }

    // The import reads what the instrument wrote, shows it, and keeps OK off while a line is
    // faulty; deleting that line makes the file readable.
    void importPreviewsAndRefuses() {
        const test::DossierTemporaire dossier;
        dossier.ecrire("mesure.csv",
                       "Export\r\nnm;mW/m2/nm\r\n400;1000\r\n402;3000\r\n404;1;2\r\n");
        TForm_importerSpectre w(QString::fromStdString(dossier.racine() + "mesure.csv"), false,
                                grilleLongueursOndeParDefaut(), kNbLongueursOnde);
        QVERIFY(!w.boutonOK()->isEnabled());
        QVERIFY(w.resume()->text().contains(QRegularExpression(QStringLiteral("(line|ligne) 5"))));
        QCOMPARE(w.lignes()->count(), 5);
        w.lignes()->item(4)->setSelected(true);
        w.supprimerSelection();
        QVERIFY(w.boutonOK()->isEnabled());
        // 401 nm is midway between 1000 and 3000 mW, giving 2000 mW = 2.0 at index 401 - 180.
        w.choisirUnite(1); // mW
        QCOMPARE(w.resultat()[401 - 180], 2.0);
        // The title line that is not data is shown among the discarded lines.
        QVERIFY(w.ecartees()->toPlainText().contains(QStringLiteral("Export")));
    }

    // The laws, the refused grid, the first gamma row and the first plane's copy.
    void curveLawsGridAndEditingRules() {
        test::BoitesEnregistrees boites;
        TCourbe courbe;
        courbe.remiseAZero();
        TForm_saisieCourbePhotom w;
        // After a reset and before any law or grid the table is disabled.
        w.InitCourbe(courbe, false);
        QVERIFY(!w.tableau()->isEnabled());
        // The cosine law fills a 19 by 10 grid; row 1, column 3 holds 0.985, which is cos 10°
        // rounded to three places.
        w.loiCosinus();
        QCOMPARE(w.tableau()->columnCount(), 19);
        QCOMPARE(w.tableau()->rowCount(), 10);
        QCOMPARE(w.tableau()->item(1, 3)->text(), QStringLiteral("0.985"));
        QVERIFY(w.boutonOK()->isEnabled());

        // Fields 0, 1 and 2 are read as start, end and step; a step of 0 is refused with one
        // message and leaves the grid.
        for (int i : {0, 1, 2})
            w.champ(i)->setText(QStringList{"0", "360", "0"}[i]);
        w.definirGrille();
        QCOMPARE(boites.FMessages.size(), 1);
        w.champ(2)->setText(QStringLiteral("90"));
        // A step of 90 from 0 to 360 gives the planes 0, 90, 180, 270 and 360: 5 columns, still
        // without values, so OK is off.
        w.definirGrille();
        QCOMPARE(w.tableau()->columnCount(), 5);
        QVERIFY(w.tableau()->isEnabled());
        QVERIFY(!w.boutonOK()->isEnabled());
        // Row 0 is a single direction, so a value typed in any plane is copied to all of them.
        w.tableau()->item(0, 2)->setText(QStringLiteral("5"));
        for (int k = 0; k < 5; ++k)
            QCOMPARE(w.tableau()->item(0, k)->text(), QStringLiteral("5.000"));
        // Column 0 and column 4 are the same plane at 0 and 360; the copy is rounded to one
        // decimal.
        w.tableau()->item(3, 0)->setText(QStringLiteral("1234.567"));
        QCOMPARE(w.tableau()->item(3, 4)->text(), QStringLiteral("1234.6"));
        QVERIFY(w.boutonOK()->isEnabled());
        w.accept();
        // The stored measures are indexed by plane then row, the other way round from the table:
        // plane 4, row 3.
        QCOMPARE(courbe.getNc(), 5);
        QCOMPARE(courbe.getFluxRef(), 1.0);
        QCOMPARE(courbe.getTabMesure()[4][3], 1234.6);
    }

    // An IES file fills the table over the full turn; a faulty one is named with its line and
    // leaves the table; columns copy and paste through the clipboard.
    void curveImportAndColumns() {
        test::BoitesEnregistrees boites;
        const test::DossierTemporaire dossier;
        dossier.ecrire("lampe.ies", iesQuadrant());
        dossier.ecrire("abime.ies", "IESNA:LM-63-2002\r\nTILT=NONE\r\n1 1000 1 3 5 2 2 0 0 0\r\n");
        TCourbe courbe;
        courbe.remiseAZero();
        TForm_saisieCourbePhotom w;
        w.InitCourbe(courbe, true);
        // The quadrant is spread over the full turn: 360 / 22.5 + 1 = 17 columns, and the plane at
        // 112.5 (column 5) mirrors the one at 67.5 (column 3).
        w.importerFichier(QString::fromStdString(dossier.racine() + "lampe.ies"));
        QCOMPARE(w.tableau()->columnCount(), 17);
        QCOMPARE(w.tableau()->item(1, 5)->text(), w.tableau()->item(1, 3)->text());
        // The failed import reports once and leaves the 17-column table from the first file.
        w.importerFichier(QString::fromStdString(dossier.racine() + "abime.ies"));
        QCOMPARE(boites.FMessages.size(), 1);
        QVERIFY(boites.FMessages.front().contains(
            QRegularExpression(QStringLiteral("abime\\.ies, (line|ligne) 3"))));
        QCOMPARE(w.tableau()->columnCount(), 17);

        w.tableau()->setCurrentCell(0, 2);
        // Copying column 2 puts its 3 values, one per vertical angle, on the clipboard, one per
        // line.
        w.copierColonnes();
        QStringList colonne = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(colonne.size(), 3);
        QApplication::clipboard()->setText(QStringLiteral("9\n8\n7"));
        w.tableau()->setCurrentCell(0, 0);
        // Pasted into column 0, the values also land in column 16, the 360 plane sharing its data.
        w.collerColonnes();
        QCOMPARE(w.tableau()->item(2, 0)->text(), QStringLiteral("7.000"));
        QCOMPARE(w.tableau()->item(2, 16)->text(), QStringLiteral("7.000"));
    }

    void screenshots_data() {
        QTest::addColumn<QString>("langue");
        // Each row runs screenshots once with the language in its name.
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
    }
    void screenshots() {
        QFETCH(QString, langue);
        // init already made a French installation, so it is dropped and rebuilt in the row's
        // language before any window is built.
        FInstallation.reset();
        FInstallation.emplace(langue.toStdString());
        // The editor's windows: Lumivex4 has a TForm_SaisieSpectre of its own.
        const QString prefixe = QStringLiteral("editeur_");
        const QString suffixe = QStringLiteral("_") + langue;

        TSpectreEtGeom source = sourceCatalogue("00000016");
        TForm_SaisieSpectre spectre(contexte().tablesPonderation());
        spectre.Init(source);
        // The spectrum window is shown with two ranges computed and frames 6 and 5 given measured
        // values, then captured on its first tab and on tab 1.
        spectre.cocherCouverture(true, true, false);
        spectre.frame(6)->setValeurMesuree(12.5);
        spectre.frame(5)->setValeurMesuree(0.004);
        QVERIFY(test::capture(spectre, prefixe + QStringLiteral("TForm_SaisieSpectre") + suffixe));
        spectre.onglets()->setCurrentIndex(1);
        QVERIFY(test::capture(spectre,
                              prefixe + QStringLiteral("TForm_SaisieSpectre_valeurs") + suffixe));

        const test::DossierTemporaire dossier;
        std::string texte = "Spectroradiometer export\r\nIntegration;100 ms\r\nnm;mW/m2/nm\r\n";
        // Two bell curves every 5 nm from 350 to 1000, a wide one at 560 and a narrow one at 450.
        for (int l = 350; l <= 1000; l += 5) {
            const double v = 1000 * std::exp(-std::pow((l - 560) / 90.0, 2)) +
                             300 * std::exp(-std::pow((l - 450) / 12.0, 2));
            std::string n = std::to_string(l) + ";" + std::to_string(v);
            // std::to_string writes a dot under the C locale; it is turned into a comma so the
            // file uses decimal commas beside its semicolon separator.
            for (char& c : n)
                if (c == '.')
                    c = ',';
            texte += n + "\r\n";
        }
        dossier.ecrire("led.csv", texte + "End of data\r\n");
        TForm_importerSpectre import(QString::fromStdString(dossier.racine() + "led.csv"), false,
                                     grilleLongueursOndeParDefaut(), kNbLongueursOnde);
        import.choisirUnite(1);
        // The title, integration and trailing lines do not block OK.
        QVERIFY(import.boutonOK()->isEnabled());
        QVERIFY(test::capture(import, prefixe + QStringLiteral("TForm_importerSpectre") + suffixe));

        TCourbe courbe;
        courbe.remiseAZero();
        TForm_saisieCourbePhotom fenetreCourbe;
        fenetreCourbe.InitCourbe(courbe, true);
        fenetreCourbe.importerFichier(
            QStringLiteral(LVX_SOURCE_DIR "tests/cli/fixtures/lampe-quadrant.ies"));
        // The curve window is captured on plane 2 of the quadrant fixture.
        fenetreCourbe.afficherPlan(2);
        QVERIFY(test::capture(fenetreCourbe,
                              prefixe + QStringLiteral("TForm_saisieCourbePhotom") + suffixe));
    }

private:
    // Only valid while FInstallation holds a value, from init to cleanup or after the re-emplace
    // in screenshots.
    const TContexteApplication& contexte() const { return FInstallation->contexte(); }
    // Kept optional so it can be destroyed and rebuilt in another language inside one slot.
    std::optional<test::InstallationEnLangue> FInstallation;
};

LVX_QTEST_MAIN(FenetresMesuresTest)
#include "FenetresMesuresTest.moc"
