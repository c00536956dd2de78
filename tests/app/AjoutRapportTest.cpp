// "Ajouter au rapport" in the result and filter list windows, on a copy of the example project:
// the button follows the open report, each press writes exactly its section's files numbered
// by press, and a report directory that cannot be written is said in a box while the window,
// the project and the report stay as they were.
#include "app/CommandesLumivex.hpp"
#include "app/MessagesRapport.hpp"
#include "app/ResultatsCommuns.hpp"
#include "app/TFenetre_Caracteristiques.hpp"
#include "app/TForm_Affiche_ListeFiltre.hpp"
#include "app/TForm_Resultat_Grille.hpp"
#include "app/TForm_Resultat_PosteFixe.hpp"
#include "app/TForm_Resultat_PosteMobile.hpp"
#include "app/TForm_Saisie_Filtre.hpp"
#include "app/TForm_Saisie_Projet.hpp"
#include "app/TForm_TableauResultat.hpp"
#include "app/TForm_Texte_Evaluateur.hpp"
#include "app/TSDIAppForm.hpp"
#include "common/Chemins.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TProjet.hpp"
#include "report/ConversionPdf.hpp"
#include "report/TDocRTFLumivex.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TReflecteursGeneriques.hpp"

#include "SaisieEssai.hpp"
#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/FenetreEssai.hpp"
#include "support/MainTestFenetre.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

// A window of the table below, ready to press.
struct FenetreRapport {
    std::unique_ptr<QDialog> fenetre;
    QPushButton* bouton = nullptr;
};

} // namespace

class AjoutRapportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        lvx::enregistrerModelesGeneriques();
        FContexte.emplace(lvx::test::racineInstallee());
        FEssai = std::make_unique<lvx::test::FenetreEssai>(true);
        FFenetre = &FEssai->f;
        QVERIFY(FFenetre->ouvreProjet(
            QString::fromStdString(lvx::test::racineInstallee() + "Projets/Atelier_exemple.QZ3")));
        for (lvx::TypePoste type :
             {lvx::TypePoste::grille, lvx::TypePoste::PFixe, lvx::TypePoste::PMobile})
            QVERIFY(FFenetre->etablitListeFiltre(type));
        // The report goes beside a copy of the project, never into the installation.
        projet().sauvegardeProjet(lvx::textesInstalles(), FProjets.racine(), "Atelier.QZ3");
        QVERIFY2(FEssai->erreurs.isEmpty(), qPrintable(FEssai->erreurs.join('\n')));
        QVERIFY(projet().getCalculEffectue());
        QVERIFY(projet().getNbGrille() >= 1 && projet().getNbPWFixe() >= 1 &&
                projet().getNbPWMobil() >= 1);
    }
    void cleanupTestCase() {
        FEssai.reset();
        FContexte.reset();
    }

    void buttonFollowsTheReport();
    void pressWritesTheListedFiles_data();
    void pressWritesTheListedFiles();
    void unwritableDirectoryIsSaid_data() { pressWritesTheListedFiles_data(); }
    void unwritableDirectoryIsSaid();
    void tableFileAsShown();
    void reportTakesThePresses();
    void capturesWithReport_data() { filterCharacteristics_data(); }
    void capturesWithReport();
    void filterCharacteristics_data();
    void filterCharacteristics();
    void closeReportCommand();
    void assessmentWindows_data() { filterCharacteristics_data(); }
    void assessmentWindows();

private:
    lvx::TProjet& projet() const { return *FFenetre->projetCourant(); }
    lvx::TEtatCourant& etat() const { return FFenetre->etat(); }
    fs::path repertoireRapport() const {
        return lvx::resoudreChemin(projet().getRepertoireRapport());
    }
    std::set<QString> fichiersRapport() const {
        std::set<QString> s;
        for (const auto& e : fs::directory_iterator(repertoireRapport()))
            s.insert(QString::fromStdString(e.path().filename().string()));
        return s;
    }
    // Lines of a section list of the report directory (0 when it is not there).
    int lignesListe(const QString& liste) const {
        QFile l(QString::fromStdString((repertoireRapport() / liste.toStdString()).string()));
        if (!l.open(QIODevice::ReadOnly))
            return 0;
        return int(QString::fromLatin1(l.readAll()).split("\r\n", Qt::SkipEmptyParts).size());
    }
    static lvx::TypePoste typeDe(const QString& genre) {
        return genre == "grid"    ? lvx::TypePoste::grille
               : genre == "fixed" ? lvx::TypePoste::PFixe
                                  : lvx::TypePoste::PMobile;
    }
    // Each test may run alone: the report is opened when it is not yet.
    void rapportOuvert() const {
        if (!projet().rapportOuvert())
            projet().creeRapport(
                lvx::fabriqueRapportLumivex(lvx::contexteInstalle(), lvx::LangueRapport::Francais));
    }
    // The window of a kind, filled for item 1 as the main window fills it.
    FenetreRapport ouvre(const QString& genre) const;

    lvx::test::ReglagesEssai FReglages;
    lvx::test::DossierTemporaire FProjets;
    std::unique_ptr<lvx::test::FenetreEssai> FEssai;
    lvx::TSDIAppForm* FFenetre = nullptr;
    std::optional<lvx::test::ContexteEssai> FContexte;
};

FenetreRapport AjoutRapportTest::ouvre(const QString& genre) const {
    FenetreRapport r;
    etat().numeroCourant = 1;
    if (genre == "grid") {
        auto f = std::make_unique<lvx::TForm_Resultat_Grille>(etat(), *FFenetre->vue());
        f->initialise("ICNIRP 2013");
        r.bouton = f->BtnRapport;
        r.fenetre = std::move(f);
    } else if (genre == "fixed") {
        auto f = std::make_unique<lvx::TForm_Resultat_PosteFixe>(etat(), *FFenetre->vue());
        f->initialise("ICNIRP 2013");
        r.bouton = f->BtnRapport;
        r.fenetre = std::move(f);
    } else if (genre == "mobile") {
        auto f = std::make_unique<lvx::TForm_Resultat_PosteMobile>(etat(), *FFenetre->vue());
        f->initialise("ICNIRP 2013");
        r.bouton = f->BtnRapport;
        r.fenetre = std::move(f);
    } else {
        auto f = std::make_unique<lvx::TForm_Affiche_ListeFiltre>(etat(), *FFenetre->edition());
        const bool grille = genre == "grid filters";
        f->setFTypePoste(grille                     ? lvx::TypePoste::grille
                         : genre == "fixed filters" ? lvx::TypePoste::PFixe
                                                    : lvx::TypePoste::PMobile);
        f->setFichierColOuInd(grille ? "FILTRE_Col" : "FILTRE_Ind");
        f->initialise();
        r.bouton = f->Btn_AjoutRapport;
        r.fenetre = std::move(f);
    }
    return r;
}

void AjoutRapportTest::buttonFollowsTheReport() {
    const char* genres[] = {"grid",         "fixed",         "mobile",
                            "grid filters", "fixed filters", "mobile filters"};
    QVERIFY(!projet().rapportOuvert());
    for (const char* g : genres)
        QVERIFY2(!ouvre(QString::fromLatin1(g)).bouton->isEnabled(), g);
    rapportOuvert();
    for (const char* g : genres)
        QVERIFY2(ouvre(QString::fromLatin1(g)).bouton->isEnabled(), g);
}

void AjoutRapportTest::pressWritesTheListedFiles_data() {
    QTest::addColumn<QString>("genre");
    // The files of one press; %1 is the section's number, the count of earlier presses + 1.
    QTest::addColumn<QStringList>("fichiers");
    // The section list, one line per press; empty for the filter lists, rewritten each time.
    QTest::addColumn<QString>("liste");
    QTest::newRow("grid") << "grid"
                          << QStringList{"Grille.txt",      "Grille%1.png",    "RotGrille%1.png",
                                         "EffGrille%1.txt", "TabGrille%1.txt", "VueGrille%1.txt"}
                          << "Grille.txt";
    QTest::newRow("fixed") << "fixed"
                           << QStringList{"pwf.txt", "pwf%1.png", "Rotpwf%1.png", "Effpwf%1.txt"}
                           << "pwf.txt";
    QTest::newRow("mobile") << "mobile" << QStringList{"pwm.txt",   "Cfgpwm%1.txt", "Indpwm%1.txt",
                                                       "pwm%1.png", "Effpwm%1.txt", "Tabpwm%1.txt"}
                            << "pwm.txt";
    QTest::newRow("grid filters") << "grid filters" << QStringList{"FiltreGrille1.txt"} << "";
    QTest::newRow("fixed filters") << "fixed filters" << QStringList{"FiltrePwF.txt"} << "";
    QTest::newRow("mobile filters") << "mobile filters" << QStringList{"FiltrePwM.txt"} << "";
}

void AjoutRapportTest::pressWritesTheListedFiles() {
    QFETCH(QString, genre);
    QFETCH(QStringList, fichiers);
    QFETCH(QString, liste);
    rapportOuvert();
    lvx::test::BoitesEnregistrees boites;
    // Sections an earlier test added: the numbering goes on after them.
    const int deja = liste.isEmpty() ? 0 : lignesListe(liste);
    const std::set<QString> avant = fichiersRapport();
    FenetreRapport f = ouvre(genre);
    std::set<QString> attendus;
    for (int appui = 1; appui <= 2; ++appui) {
        QVERIFY(f.bouton->isEnabled());
        FFenetre->statusBar()->clearMessage();
        f.bouton->click();
        QVERIFY2(boites.FMessages.isEmpty(), qPrintable(boites.FMessages.join('\n')));
        // Every press is said in the main window's status bar.
        QVERIFY2(FFenetre->statusBar()->currentMessage().startsWith(
                     lvx::libelle(lvx::kMsgAjouteAuRapport).section(QStringLiteral("%1"), 0, 0)),
                 qPrintable(FFenetre->statusBar()->currentMessage()));
        for (const QString& n : fichiers)
            attendus.insert(n.contains("%1") ? n.arg(deja + appui) : n);
        const std::set<QString> apres = fichiersRapport();
        std::set<QString> ecrits, nouveaux;
        for (const QString& n : apres)
            if (!avant.count(n))
                ecrits.insert(n);
        for (const QString& n : attendus) {
            QVERIFY2(apres.count(n), qPrintable(n));
            if (!avant.count(n))
                nouveaux.insert(n);
        }
        QCOMPARE(QStringList(ecrits.begin(), ecrits.end()),
                 QStringList(nouveaux.begin(), nouveaux.end()));
        // Pictures for print: 300 dots per inch.
        for (const QString& n : nouveaux) {
            if (!n.endsWith(".png"))
                continue;
            const QImage image(
                QString::fromStdString((repertoireRapport() / n.toStdString()).string()));
            QVERIFY2(!image.isNull(), qPrintable(n));
            QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
        }
        if (!liste.isEmpty()) {
            // A second section of the same location is asked about first; each press is said
            // in the main window's status bar.
            QCOMPARE(boites.FQuestions.size(), appui - 1 + (deja > 0 ? 1 : 0));
            QVERIFY2(FFenetre->statusBar()->currentMessage().contains(
                         lvx::nomLieuRapport(typeDe(genre), 1)),
                     qPrintable(FFenetre->statusBar()->currentMessage()));
            QCOMPARE(lignesListe(liste), deja + appui);
            QFile l(QString::fromStdString((repertoireRapport() / liste.toStdString()).string()));
            QVERIFY(l.open(QIODevice::ReadOnly));
            const QStringList lignes =
                QString::fromLatin1(l.readAll()).split("\r\n", Qt::SkipEmptyParts);
            // Each line names the item shown, item 1.
            QVERIFY2(lignes.last().startsWith("1"), qPrintable(lignes.last()));
        }
    }
    if (!liste.isEmpty()) {
        // Answered no, the press adds nothing.
        boites.repondre(false);
        const std::set<QString> avantRefus = fichiersRapport();
        f.bouton->click();
        QCOMPARE(lignesListe(liste), deja + 2);
        QVERIFY(fichiersRapport() == avantRefus);
    }
}

void AjoutRapportTest::unwritableDirectoryIsSaid() {
    QFETCH(QString, genre);
    QFETCH(QStringList, fichiers);
    QFETCH(QString, liste);
    rapportOuvert();
    const int sections = liste.isEmpty() ? 0 : lignesListe(liste);
    lvx::test::BoitesEnregistrees boites;
    FenetreRapport f = ouvre(genre);
    f.fenetre->show();
    fs::path dossier = repertoireRapport();
    if (dossier.filename().empty())
        dossier = dossier.parent_path();
    const fs::path misDeCote = dossier.string() + "_mis_de_cote";
    // A file where the directory was: nothing can be written under it, even by root.
    fs::rename(dossier, misDeCote);
    {
        QFile bouchon(QString::fromStdString(dossier.string()));
        QVERIFY(bouchon.open(QIODevice::WriteOnly));
    }
    f.bouton->click();
    fs::remove(dossier);
    fs::rename(misDeCote, dossier);
    QCOMPARE(boites.FMessages.size(), 1);
    const QString nom = QString::fromStdString(dossier.filename().string());
    QVERIFY2(boites.FMessages[0].contains(nom), qPrintable(boites.FMessages[0]));
    QVERIFY2(boites.FMessages[0].startsWith(
                 lvx::messageErreur(lvx::kMsgRapportNonEcrit).section("%1", 0, 0)),
             qPrintable(boites.FMessages[0]));
    // The window is still there and still offers the button; the project and report are kept.
    QVERIFY(f.fenetre->isVisible());
    QVERIFY(f.bouton->isEnabled());
    QVERIFY(projet().rapportOuvert());
    QVERIFY(projet().getCalculEffectue());
    // Once the directory is back, the next press adds the section the failed one did not.
    f.bouton->click();
    QCOMPARE(boites.FMessages.size(), 1);
    if (!liste.isEmpty())
        QCOMPARE(lignesListe(liste), sections + 1);
    else
        QVERIFY(fichiersRapport().count(fichiers.first()));
}

// The grid's table file holds the table as its window shows it, here in fixed form with the
// largest y first, in the user's locale, in the view shown, which the view file names with the
// colour scale.
void AjoutRapportTest::tableFileAsShown() {
    rapportOuvert();
    lvx::test::BoitesEnregistrees boites;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    etat().numeroCourant = 1;
    lvx::TForm_Resultat_Grille f(etat(), *FFenetre->vue());
    f.initialise("ICNIRP 2013");
    f.afficheTableau();
    f.tableau()->RadioFixe->setChecked(true);
    f.tableau()->BtnOrdre->setChecked(true);
    f.choisitVue(lvx::VueIndicesGrille::AxeDeLaGrille);
    f.ChkBxEchelleLog->setChecked(true);
    const int n = lignesListe("Grille.txt") + 1;
    f.BtnRapport->click();
    QVERIFY2(boites.FMessages.isEmpty(), qPrintable(boites.FMessages.join('\n')));
    QFile vue(QString::fromStdString(
        (repertoireRapport() / ("VueGrille" + std::to_string(n) + ".txt")).string()));
    QVERIFY(vue.open(QIODevice::ReadOnly));
    QCOMPARE(vue.readAll(), QByteArray("AxeDeLaGrille\r\nLogarithmique\r\n"));
    const lvx::TQuadrillage& g = f.grille();
    const auto indices = g.tableauIndicesParMaille(lvx::NomDomaine::Dom_Global,
                                                   lvx::VueIndicesGrille::AxeDeLaGrille);
    const QLocale fr;
    const double yMax = g.getOrigine().getY() + g.getLy() - g.getLy() / g.getNy() / 2;
    // Thousands without their separator, which the files' code page cannot write.
    const QString celluleAttendue =
        fr.toString(indices[std::size_t(g.getNy())][1], 'f', 1).remove(fr.groupSeparator());
    const QString yAttendu = fr.toString(yMax, 'f', 3).rightJustified(7);
    QLocale::setDefault(QLocale::c());
    QFile t(QString::fromStdString(
        (repertoireRapport() / ("TabGrille" + std::to_string(n) + ".txt")).string()));
    QVERIFY(t.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromLatin1(t.readAll()).split("\r\n");
    // The header row: corner and one x per column, then an empty line; then the first row.
    const int premiere = g.getNx() + 2;
    QVERIFY(lignes.size() > premiere + 1);
    QCOMPARE(lignes[0], QStringLiteral("Y \\ X "));
    QCOMPARE(lignes[premiere - 1], QString());
    QCOMPARE(lignes[premiere], yAttendu);
    QCOMPARE(lignes[premiere + 1], celluleAttendue);
}

// Closing the report embeds what the windows wrote and consumes the sections' files.
void AjoutRapportTest::reportTakesThePresses() {
    rapportOuvert();
    lvx::test::BoitesEnregistrees boites;
    for (const QString& genre : {QStringLiteral("grid"), QStringLiteral("fixed"),
                                 QStringLiteral("mobile"), QStringLiteral("fixed filters")})
        ouvre(genre).bouton->click();
    QVERIFY2(boites.FMessages.isEmpty(), qPrintable(boites.FMessages.join('\n')));
    const fs::path document = lvx::resoudreChemin(projet().getNomFichRapport());
    projet().fermeRapport();
    QVERIFY(fs::is_regular_file(document));
    QFile rtf(QString::fromStdString(document.string()));
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    const QByteArray texte = rtf.readAll();
    for (const char* attendu :
         {"Zone de travail 1", "Poste de travail fixe 1", "Poste de travail mobile 1", "pngblip"})
        QVERIFY2(texte.contains(attendu), attendu);
    const QRegularExpression section(
        QStringLiteral("^(Rot|Eff|Tab|Cfg|Ind)?(Grille|pwf|pwm)\\d*\\.(png|txt)$"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& n : fichiersRapport())
        QVERIFY2(!section.match(n).hasMatch(), qPrintable(n));
}

void AjoutRapportTest::filterCharacteristics_data() {
    QTest::addColumn<QString>("langue");
    QTest::newRow("fr") << "fr";
    QTest::newRow("en") << "en";
}

// The result windows while a report is open, their button enabled.
void AjoutRapportTest::capturesWithReport() {
    QFETCH(QString, langue);
    rapportOuvert();
    lvx::test::InstallationEnLangue installation(langue.toStdString());
    const std::pair<const char*, const char*> fenetres[] = {
        {"grid", "TForm_Resultat_Grille"},
        {"fixed", "TForm_Resultat_PosteFixe"},
        {"mobile", "TForm_Resultat_PosteMobile"}};
    for (const auto& [genre, classe] : fenetres) {
        FenetreRapport f = ouvre(QString::fromLatin1(genre));
        QVERIFY(f.bouton->isEnabled());
        f.fenetre->show();
        QVERIFY(lvx::test::capture(*f.fenetre, QString::fromLatin1(classe) + "_rapport_" + langue));
    }
}

// "Caractéristiques générales" of the filter list: the record of the selected filter in the
// family's table, every column, no picture.
void AjoutRapportTest::filterCharacteristics() {
    QFETCH(QString, langue);
    lvx::test::InstallationEnLangue installation(langue.toStdString());
    fs::copy(lvx::test::racineInstallee() + "Filtres", installation.dossier().chemin() / "Filtres",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    std::int32_t poste = 0;
    for (std::int32_t n = 1; n <= projet().getNbPWFixe() && poste == 0; ++n)
        if (projet().getListeFiltrePFixe(n)->getNbFiltreBon(1) > 0)
            poste = n;
    QVERIFY(poste > 0);
    lvx::TForm_Affiche_ListeFiltre f(etat(), *FFenetre->edition());
    f.setFTypePoste(lvx::TypePoste::PFixe);
    f.setFichierColOuInd("FILTRE_Ind");
    f.initialise();
    f.choisitListe(poste);
    const std::string code = projet().getListeFiltrePFixe(poste)->getNomFiltre(1, 1);
    f.show();
    QVERIFY(lvx::test::capture(f, "TForm_Affiche_ListeFiltre_rapport_" + langue));
    QString memo;
    bool vu = false;
    QTimer::singleShot(0, this, [&] {
        auto* c = qobject_cast<lvx::TFenetre_Caracteristiques*>(QApplication::activeModalWidget());
        if (c == nullptr)
            return;
        vu = true;
        memo = c->Memo->toPlainText();
        QVERIFY(c->Image->isHidden());
        lvx::test::capture(*c, "TFenetre_Caracteristiques_filtre_" + langue);
        c->accept();
    });
    f.BitBtnCaract_gene->click();
    QVERIFY(vu);
    const int colonnes = lvx::contexteInstalle()
                             .catalogue(lvx::TableSysteme::FiltresIndividuels)
                             .getNombreDeColonnes();
    QCOMPARE(memo.split('\n').size(), colonnes);
    QVERIFY2(memo.split('\n').first().endsWith(QString::fromStdString(code)), qPrintable(memo));
}

// "Close report": the document is written with what was added, its path shown in the status
// bar with the button that opens it; without LibreOffice the bar says the PDF is not made.
void AjoutRapportTest::closeReportCommand() {
    rapportOuvert();
    FFenetre->TesteActivationBouton();
    lvx::test::BoitesEnregistrees boites;
    ouvre(QStringLiteral("fixed")).bouton->click();
    const std::string document = projet().getNomFichRapport();
    FFenetre->action(lvx::Commande::Act_Rapport_Fermer)->trigger();
    QVERIFY2(FEssai->erreurs.isEmpty(), qPrintable(FEssai->erreurs.join('\n')));
    QVERIFY(!projet().rapportOuvert());
    QVERIFY(fs::is_regular_file(lvx::resoudreChemin(document)));
    auto* bouton = FFenetre->findChild<QPushButton*>(QStringLiteral("BoutonOuvrirRapport"));
    QVERIFY(bouton != nullptr && !bouton->isHidden());
    const QString message = FFenetre->statusBar()->currentMessage();
    QVERIFY2(
        message.contains(QString::fromStdString(lvx::resoudreChemin(document).filename().string())),
        qPrintable(message));
    if (lvx::programmeLibreOffice().empty())
        QVERIFY2(message.contains("LibreOffice"), qPrintable(message));
    QVERIFY(!FFenetre->action(lvx::Commande::Act_Rapport_Fermer)->isEnabled());
    FFenetre->show();
    QVERIFY(lvx::test::capture(*FFenetre, "rapport-ecrit"));
    FFenetre->hide();
}

// The project window with the assessment's fields and the assessor's texts window, filled,
// in French and English: what they show goes back into the record unchanged.
void AjoutRapportTest::assessmentWindows() {
    QFETCH(QString, langue);
    lvx::test::InstallationEnLangue installation(langue.toStdString());
    lvx::FicheEvaluation fiche;
    fiche.entreprise = "Fonderie du Nord";
    fiche.site = "Atelier 2, ligne de coulée";
    fiche.evaluateur = "A. Durand";
    fiche.date = "2026-12-01";
    fiche.conditions = "Modélisation, four au régime nominal";
    fiche.contexte = "Demande du CSE après l'installation du four.\nDeux équipes.";
    fiche.conclusions = "Exposition des yeux au-delà des valeurs limites sans écran.";
    fiche.planAction = "1. Écran devant le four\n2. Lunettes teintées échelon 5";
    lvx::TForm_Saisie_Projet projetFenetre(etat());
    projetFenetre.init("Atelier de fonderie", "Four à arc",
                       lvx::TypeModeSaisieConfiguration::Standard);
    projetFenetre.initFiche(fiche);
    QCOMPARE(projetFenetre.getFiche(), fiche);
    projetFenetre.show();
    QVERIFY(lvx::test::capture(projetFenetre, "saisie-projet-evaluation-" + langue));
    lvx::TForm_Texte_Evaluateur textes(etat());
    textes.init(fiche);
    QCOMPARE(textes.getFiche(), fiche);
    textes.show();
    QVERIFY(lvx::test::capture(textes, "texte-evaluateur-" + langue));
}

LVX_QTEST_MAIN(AjoutRapportTest)
#include "AjoutRapportTest.moc"
