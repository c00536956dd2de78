// The source editor's windows driven offscreen: a user source entered through them from a new
// catalogue to its three parts, then placed by the assessment program's classes and computed
// at a workstation on its axis, against the same catalogue source placed the same way; the
// display states and the enabling of the commands; the bad input of catalogues and references;
// and pictures of every window in French and English.
#include "../app/SaisieEssai.hpp"
#include "support/CaptureFenetre.hpp"
#include "support/MainTestFenetre.hpp"

#include "common/Cp1252.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"
#include "editor/FichiersEditeur.hpp"
#include "editor/MessagesEditeur.hpp"
#include "editor/TChoixSpectreCatalogue.hpp"
#include "editor/TForm_saisieGeometrie.hpp"
#include "editor/TSDIAppFormEditeur.hpp"
#include "editor/mesures/TForm_SaisieSpectre.hpp"
#include "editor/mesures/TForm_saisieCourbePhotom.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TAboutBox.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TScene3D.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace lvx {
namespace {

namespace fs = std::filesystem;

// The catalogue source whose spectrum the user source takes: a germicidal tube, strong in the
// ultraviolet.
const std::string kCodeSpectre = "00000006";

// An installation in a language with what the editor reads besides the context: the catalogue
// sources' records and the description templates.
class InstallationEditeur : public test::InstallationEnLangue {
public:
    explicit InstallationEditeur(const std::string& langue) : InstallationEnLangue(langue) {
        const fs::path installee = test::racineInstallee();
        const fs::path ici = dossier().racine();
        fs::copy(installee / "Source32", ici / "Source32", fs::copy_options::recursive);
        fs::copy(installee / "Courbes", ici / "Courbes", fs::copy_options::recursive);
        for (const char* f : {"ModeleCaractGenerale.QZG", "ModeleCaractGenerale_ENG.QZG"})
            fs::copy_file(installee / "EXE" / f, ici / "EXE" / f, fs::copy_options::skip_existing);
        fs::create_directories(ici / "Kelvane");
    }
    std::string racine() const { return dossier().racine(); }
};

// A disk on which every write fails as on a full disk.
class DisquePlein final : public IDisqueSauvegarde {
public:
    void ecrireEtSynchroniser(const fs::path& chemin, std::string_view) override {
        throw ErreurFichier(chemin.string(), "no space left on the device");
    }
    void remplacer(const fs::path& source, const fs::path& cible) override {
        disqueReel().remplacer(source, cible);
    }
    std::optional<std::string> lire(const fs::path& chemin) override {
        return disqueReel().lire(chemin);
    }
    void supprimer(const fs::path& chemin) noexcept override { disqueReel().supprimer(chemin); }
};

// The editor window with its file choosers and dialogs answered by the test.
struct Editeur {
    explicit Editeur(const std::string& racine) : fenetre(racine) {
        fenetre.definitChoixNouveau([this](QWidget*, const QString&, const QString&,
                                           const QString&) { return fichierChoisi; });
        fenetre.definitChoixOuvrir([this](QWidget*, const QString&, const QString&,
                                          const QString&) { return fichierChoisi; });
        fenetre.definitExecuteurDialogue([this](QDialog& d) {
            ++dialogues;
            if (!reponse)
                return static_cast<int>(QDialog::Rejected);
            if (remplit)
                remplit(d);
            d.accept();
            return d.result();
        });
        fenetre.show();
    }
    // A new catalogue in folder `dossier` and its first source.
    void nouveauCatalogue(const QString& dossier, const QString& reference) {
        fichierChoisi = dossier;
        fenetre.action(CommandeEditeur::FileNew)->trigger();
        fenetre.EditAjoutSource->setText(reference);
        QTest::mouseClick(fenetre.BitBtnOKNouvelletSource, Qt::LeftButton);
    }
    TSDIAppFormEditeur fenetre;
    QString fichierChoisi;
    std::function<void(QDialog&)> remplit;
    bool reponse = true;
    int dialogues = 0;
};

// Fills the geometry window: on the axis at `D`, one centred rectangle L × W.
void saisitRectangle(TForm_saisieGeometrie& g, double D, double L, double W) {
    g.FrameConfigMesure1->SpdBtnMesAxeZ->click();
    g.FrameConfigMesure1->LblEditD->setText(QString::number(D));
    QTest::mouseClick(g.BitBtnValidConfig, Qt::LeftButton);
    g.FrameFormedeBase1->bouton(TypForme::RectCentre)->click();
    g.FrameFormedeBase1->champ(ChampForme::Longueur)->setText(QString::number(L));
    g.FrameFormedeBase1->champ(ChampForme::Largeur)->setText(QString::number(W));
    QTest::mouseClick(g.BtBtnAjouter, Qt::LeftButton);
}

// What each part window of the way through is given: the catalogue's spectrum, the cosine law,
// the 0.2 × 0.1 m opening measured on its axis at 1 m.
void remplitParties(QDialog& d) {
    if (auto* s = qobject_cast<TChoixSpectreCatalogue*>(&d))
        QVERIFY(s->choisitCode(kCodeSpectre));
    else if (qobject_cast<editeur::TForm_SaisieSpectre*>(&d) != nullptr) {
        // The spectrum window: the catalogue source's spectrum copied in through its button.
        auto* b = d.findChild<QPushButton*>(QStringLiteral("BtnSpectreCatalogue"));
        QVERIFY(b != nullptr);
        b->click();
    } else if (auto* w = qobject_cast<editeur::TForm_saisieCourbePhotom*>(&d)) {
        w->loiCosinus(); // the caller's recorded boxes answer its question
    } else if (auto* g = qobject_cast<TForm_saisieGeometrie*>(&d))
        saisitRectangle(*g, 1, 0.2, 0.1);
}

// A source of a catalogue folder placed 0.5 m above the floor at (2, 2), facing up.
std::unique_ptr<TSource> sourcePlacee(const TContexteApplication& contexte, const std::string& rep,
                                      const std::string& nom) {
    auto s = std::make_unique<TSource>(lvx::contexteInstalle());
    s->initGenreSource(kGenreCatalogueUtilisateur);
    s->initReferenceSource("Essai " + nom, nom);
    s->initTypeSource(contexte, rep + "Source32/", rep + "Courbes/", nom + ".QZS", nom + ".CG");
    s->positionne({2, 2, 0.5});
    s->initInclinaison(0, 0, 0);
    s->initRefVLE(TypeRefVLE::Reglement);
    return s;
}

// The indices of a fixed workstation 2 m above the source, looking down at it, for 8 hours.
TDomaine indicesSurLAxe(TSource& source) {
    TPosteWFixe p;
    p.initOrigine({2, 2, 2.5});
    p.initDureeExpos(28800);
    p.rotationAxeVis(0, 180, 0);
    TabSource l{nullptr, &source};
    p.calculePoste(true, l);
    return p.getIndiceGlobal();
}

class FenetresEditeurTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QSettings(QStringLiteral("Lumivex"), QStringLiteral("KelvaneLumivex")).clear(); }

    // F1 and Help > Contents open the user guide through the shared help; the about box is the
    // shared one, captioned with the editor's command.
    void aideEtAPropos() {
        InstallationEditeur installation("en");
        Editeur e(installation.racine());
        e.fenetre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.fenetre));
        QStringList sujets;
        remplaceOuvreurAide([&sujets](QWidget*, const QString& sujet, int) { sujets << sujet; });
        QTest::keyClick(&e.fenetre, Qt::Key_F1);
        e.fenetre.action(CommandeEditeur::HelpContents)->trigger();
        remplaceOuvreurAide({});
        QCOMPARE(sujets, QStringList(2, QString::fromLatin1(kSujetEditeur)));
        QString legende;
        QTimer::singleShot(0, [&legende] {
            if (auto* boite = qobject_cast<TAboutBox*>(QApplication::activeModalWidget())) {
                legende = boite->windowTitle();
                boite->accept();
            }
        });
        e.fenetre.action(CommandeEditeur::AideApropos)->trigger();
        QCOMPARE(legende, intitule(kMsgAPropos));
    }

    // The way through both programs.
    void sourceSaisieCalculeeCommeLaSourceDuCatalogue() {
        InstallationEditeur installation("fr");
        test::BoitesEnregistrees boites;
        Editeur e(installation.racine());
        const QString dossier = QString::fromStdString(installation.racine() + "Kelvane/Atelier");
        e.nouveauCatalogue(dossier, QStringLiteral("Tube UV-C (modélisé)"));
        QVERIFY(e.fenetre.catalogue() != nullptr);
        QCOMPARE(boites.FMessages, QStringList());
        e.remplit = remplitParties;
        for (QToolButton* b :
             {e.fenetre.BitBtnSpectre, e.fenetre.BitBtnCourbe, e.fenetre.BitBtnForme})
            QTest::mouseClick(b, Qt::LeftButton);
        // The spectrum window and the catalogue chooser it opens, the curve and geometry windows.
        QCOMPARE(e.dialogues, 4);
        QCOMPARE(boites.FMessages, QStringList());
        // Complete, the source is listed and "Ajouter", "Copier" come back.
        QVERIFY(e.fenetre.action(CommandeEditeur::SourceAjouter)->isEnabled());
        QVERIFY(e.fenetre.action(CommandeEditeur::SourceCopier)->isEnabled());
        e.fenetre.close();
        const fs::path cat = fs::path(installation.racine()) / "Kelvane" / "Atelier";
        QCOMPARE(test::lireOctets(cat / "Atelier.Lst"),
                 utf8VersCp1252("00000001 Tube UV-C (modélisé)\r\n"));
        QCOMPARE(QString::fromStdString(test::lireOctets(cat / "Atelier.ini")),
                 QStringLiteral("1\r\n"));

        // The record holds the catalogue's radiation, the rectangle and the observer at 1 m.
        const std::string rep = cat.string() + "/";
        const RcDonneeRef saisie = chargeFichierQZS(rep + "Source32/00000001.QZS");
        const RcDonneeRef catalogue =
            chargeFichierQZS(installation.racine() + "Source32/" + kCodeSpectre + ".QZS");
        QCOMPARE(saisie.S_Forme.Nrect, std::int16_t(1));
        QCOMPARE(saisie.S_Forme.TbRectangle[1].Xr1, 0.1);
        QCOMPARE(saisie.S_Forme.TbRectangle[1].Yr0, -0.05);
        QCOMPARE(saisie.Obs.dist, 1.0);
        QCOMPARE(saisie.Obs.zn, -1.0);
        // The spectrum went through the window's table, which shows five significant digits.
        const RcRayonnement& rs = saisie.S_Rayonnement;
        const RcRayonnement& rc = catalogue.S_Rayonnement;
        QCOMPARE(rs.Nval, rc.Nval);
        for (std::size_t k = 1; k <= static_cast<std::size_t>(rc.Nval); ++k) {
            QCOMPARE(rs.S_Spect_Ecl.Lambda[k], rc.S_Spect_Ecl.Lambda[k]);
            QVERIFY(std::abs(rs.S_Spect_Ecl.Valeur[k] - rc.S_Spect_Ecl.Valeur[k]) <=
                    1e-4 * std::abs(rc.S_Spect_Ecl.Valeur[k]));
        }

        // The same catalogue source with the same geometry and law, written without the
        // editor, placed the same way.
        // The geometry is written here from the figures, not taken from the editor's
        // record: a fault of the geometry window shows as a gap.
        RcDonneeRef reference = catalogue;
        reference.S_Forme = RcGeometrie{};
        reference.S_Forme.S_etendue = true;
        reference.S_Forme.Nrect = 1;
        reference.S_Forme.TbRectangle[1] = {1, -0.1, -0.05, 0.1, 0.05};
        reference.Obs = {1, 0, 0, -1};
        test::DossierTemporaire dossierReference;
        const std::string repReference = dossierReference.racine();
        fs::create_directories(fs::path(repReference) / "Source32");
        fs::create_directories(fs::path(repReference) / "Courbes");
        TSpectreEtGeom enregistrement;
        enregistrement.init(reference);
        enregistrement.sauvegarde(repReference + "Source32/", "REF");
        TCourbe cosinus;
        cosinus.remiseAZero();
        cosinus.setIcosGammaOK();
        cosinus.sauvegarde(repReference + "Courbes/", "REF");

        const auto sourceEditee = sourcePlacee(installation.contexte(), rep, "00000001");
        const auto sourceCatalogue = sourcePlacee(installation.contexte(), repReference, "REF");
        const TDomaine a = indicesSurLAxe(*sourceEditee);
        const TDomaine b = indicesSurLAxe(*sourceCatalogue);
        QVERIFY(b.FUvr > 0);
        double ecartMax = 0;
        for (const auto champ : TDomaine::kValeurs) {
            const double x = a.*champ;
            const double y = b.*champ;
            if (y != 0)
                ecartMax = std::max(ecartMax, std::abs(x - y) / std::abs(y));
            QVERIFY2(std::abs(x - y) <= 1e-3 * std::abs(y),
                     qPrintable(QStringLiteral("%1 against %2").arg(x).arg(y)));
        }
        // The figure of the round trip, for the record of the run.
        qInfo("UVR index at 2 m: entered %.6g, catalogue %.6g; largest relative gap %.3g", a.FUvr,
              b.FUvr, ecartMax);
    }

    void etatsDeLaFenetreEtCommandes() {
        InstallationEditeur installation("fr");
        test::BoitesEnregistrees boites;
        Editeur e(installation.racine());
        TSDIAppFormEditeur& f = e.fenetre;
        QVERIFY(f.PanelAccueil->isVisible());
        QVERIFY(!f.action(CommandeEditeur::SourceAjouter)->isEnabled());
        QVERIFY(f.action(CommandeEditeur::FileOpen)->isEnabled());

        // A catalogue named, its first source cancelled: the welcome panel, nothing on disk.
        const fs::path kelvane = fs::path(installation.racine()) / "Kelvane";
        e.fichierChoisi = QString::fromStdString((kelvane / "Atelier").string());
        f.action(CommandeEditeur::FileNew)->trigger();
        QVERIFY(f.GroupBoxAjoutSource->isVisible());
        QTest::mouseClick(f.BitBtnAnnuleAjoutSource, Qt::LeftButton);
        QVERIFY(f.PanelAccueil->isVisible());
        QVERIFY(fs::is_empty(kelvane));

        // A reference the list cannot hold is refused with a message; nothing is created.
        f.action(CommandeEditeur::FileNew)->trigger();
        f.EditAjoutSource->setText(QStringLiteral(" Lampe"));
        QTest::mouseClick(f.BitBtnOKNouvelletSource, Qt::LeftButton);
        QCOMPARE(boites.FMessages, QStringList{intitule(kMsgReferenceRefusee)});
        QVERIFY(fs::is_empty(kelvane));

        // The unfinished source: red at the end of the list, "Ajouter" and "Copier" disabled.
        f.EditAjoutSource->setText(QStringLiteral("Lampe A"));
        QTest::mouseClick(f.BitBtnOKNouvelletSource, Qt::LeftButton);
        QCOMPARE(f.CbBoxListeSource->count(), 1);
        QCOMPARE(f.CbBoxListeSource->itemData(0, Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        QVERIFY(!f.action(CommandeEditeur::SourceAjouter)->isEnabled());
        QVERIFY(!f.action(CommandeEditeur::SourceCopier)->isEnabled());
        QVERIFY(f.action(CommandeEditeur::SourceSupprimer)->isEnabled());
        // One part entered: the state file records it at once.
        e.remplit = remplitParties;
        QTest::mouseClick(f.BitBtnSpectre, Qt::LeftButton);
        const fs::path cat = kelvane / "Atelier";
        QCOMPARE(QString::fromStdString(test::lireOctets(cat / "Atelier.ini")),
                 QStringLiteral("0\r\n00000001\r\nLampe A\r\n1\r\n0\r\n0\r\n"));
        // Cancelling a part window changes nothing.
        e.reponse = false;
        QTest::mouseClick(f.BitBtnCourbe, Qt::LeftButton);
        QVERIFY(!f.catalogue()->sourceEnCours().etatSaisie().CourbeOk());
        e.reponse = true;
        // Renaming the unfinished source goes to the state file, not the list.
        f.LblEditRefSource->setText(QStringLiteral("Lampe B"));
        f.LblEditRefSourceExit();
        QCOMPARE(f.CbBoxListeSource->itemText(0), QStringLiteral("Lampe B"));
        QCOMPARE(QString::fromStdString(test::lireOctets(cat / "Atelier.ini")),
                 QStringLiteral("0\r\n00000001\r\nLampe B\r\n1\r\n0\r\n0\r\n"));
        // Deleting it asks first, re-enables "Ajouter" and deletes the empty catalogue.
        f.action(CommandeEditeur::SourceSupprimer)->trigger();
        QCOMPARE(boites.FQuestions.size(), 1);
        QVERIFY(f.PanelAccueil->isVisible());
        QVERIFY(!fs::exists(cat));

        // Two complete sources, a copy, and the catalogue reopened from the recent list.
        e.nouveauCatalogue(QString::fromStdString(cat.string()), QStringLiteral("Lampe A"));
        for (QToolButton* b : {f.BitBtnSpectre, f.BitBtnCourbe, f.BitBtnForme})
            QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(f.action(CommandeEditeur::SourceCopier)->isEnabled());
        f.action(CommandeEditeur::SourceCopier)->trigger();
        QCOMPARE(f.CbBoxListeSource->count(), 2);
        QCOMPARE(f.CbBoxListeSource->currentText(), QStringLiteral("Copie de Lampe A"));
        QVERIFY(fichierExisteEditeur((cat / "Source32" / "00000002.QZS").string()));
        // A description edited and not saved is asked about when the source changes.
        int questions = 0;
        int choix = QMessageBox::Cancel;
        f.definitQuestionFermeture([&questions, &choix](QWidget*, const QString&) {
            ++questions;
            return choix;
        });
        f.Memo1->setPlainText(QStringLiteral("Mesurée le 3 mars"));
        QVERIFY(f.action(CommandeEditeur::EnregDescription)->isEnabled());
        // Cancel: the copy stays shown, in the list too.
        f.CbBoxListeSource->setCurrentIndex(0);
        QCOMPARE(questions, 1);
        QCOMPARE(f.CbBoxListeSource->currentIndex(), 1);
        QCOMPARE(f.catalogue()->getNumSourceEnCours(), 1);
        choix = QMessageBox::Save;
        f.CbBoxListeSource->setCurrentIndex(0);
        QCOMPARE(questions, 2);
        QCOMPARE(test::lireOctets(cat / "CaractGen" / "00000002.QZG"),
                 utf8VersCp1252("Mesurée le 3 mars\r\n"));
        // A picture in PNG is kept as the source's JPEG.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString png = QString::fromStdString(installation.racine() + "photo.png");
        QVERIFY(image.save(png));
        QVERIFY(f.chargeImage(png));
        const QImage jpeg(QString::fromStdString((cat / "JPG" / "00000001.JPG").string()));
        QCOMPARE(jpeg.size(), QSize(40, 30));
        // Closing with a description not saved asks: Cancel stays, Discard leaves it unsaved.
        int reponse = QMessageBox::Cancel;
        f.definitQuestionFermeture([&reponse](QWidget*, const QString&) { return reponse; });
        f.Memo1->setPlainText(QStringLiteral("Brouillon"));
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        reponse = QMessageBox::Discard;
        QVERIFY(f.close());
        QVERIFY(test::lireOctets(cat / "CaractGen" / "00000001.QZG").find("Brouillon") ==
                std::string::npos);
        QCOMPARE(test::lireOctets(cat / "Atelier.ini"), std::string("1\r\n"));

        Editeur autre(installation.racine());
        QCOMPARE(autre.fenetre.menuRecents()->actions().size(), 1);
        autre.fenetre.menuRecents()->actions().front()->trigger();
        QCOMPARE(autre.fenetre.CbBoxListeSource->count(), 2);
        QVERIFY(autre.fenetre.action(CommandeEditeur::SourceCopier)->isEnabled());
        // Deleting the catalogue asks first, naming its folder; "no" keeps it.
        boites.repondre(false);
        autre.fenetre.action(CommandeEditeur::FileDelete)->trigger();
        QVERIFY(boites.FQuestions.back().contains(
            QDir::toNativeSeparators(QString::fromStdString(cat.string()))));
        QVERIFY(fs::exists(cat / "Atelier.Lst"));
        boites.repondre(true);
        autre.fenetre.action(CommandeEditeur::FileDelete)->trigger();
        QVERIFY(!fs::exists(cat));
        QVERIFY(autre.fenetre.PanelAccueil->isVisible());
    }

    void mauvaisesEntrees() {
        InstallationEditeur installation("fr");
        test::BoitesEnregistrees boites;
        const fs::path cat = fs::path(installation.racine()) / "Kelvane" / "Atelier";
        {
            Editeur e(installation.racine());
            e.nouveauCatalogue(QString::fromStdString(cat.string()), QStringLiteral("Lampe A"));
            e.remplit = remplitParties;
            for (QToolButton* b :
                 {e.fenetre.BitBtnSpectre, e.fenetre.BitBtnCourbe, e.fenetre.BitBtnForme})
                QTest::mouseClick(b, Qt::LeftButton);
            e.fenetre.close();
        }
        const auto avant = [&] {
            std::map<std::string, std::string> r;
            for (const auto& f : fs::recursive_directory_iterator(cat))
                if (f.is_regular_file())
                    r[f.path().string()] = test::lireOctets(f.path());
            return r;
        };
        const auto instantane = avant();
        Editeur e(installation.racine());
        QVERIFY(e.fenetre.ouvreCatalogue(QString::fromStdString((cat / "Atelier.Lst").string())));
        // A missing catalogue, and one whose list names a source without its record: the
        // message names the file; the catalogue open stays open; nothing is deleted.
        const fs::path autre = cat.parent_path() / "Autre";
        fs::create_directories(autre);
        fs::copy_file(cat / "Atelier.Lst", autre / "Autre.Lst");
        fs::copy_file(cat / "Atelier.ini", autre / "Autre.ini");
        struct Cas {
            fs::path liste;
            const char* nomme;
        };
        for (const Cas& k : {Cas{cat.parent_path() / "Absent" / "Absent.Lst", "Absent.Lst"},
                             Cas{autre / "Autre.Lst", "00000001.QZS"}}) {
            boites.FMessages.clear();
            QVERIFY(!e.fenetre.ouvreCatalogue(QString::fromStdString(k.liste.string())));
            QCOMPARE(boites.FMessages.size(), 1);
            QVERIFY2(boites.FMessages.front().contains(QString::fromLatin1(k.nomme)),
                     qPrintable(boites.FMessages.front()));
            QCOMPARE(e.fenetre.catalogue()->getNomCat(), std::string("Atelier"));
            QCOMPARE(e.fenetre.CbBoxListeSource->count(), 1);
        }
        QVERIFY(fs::exists(autre / "Autre.Lst"));
        // A new catalogue where one exists: message 8, nothing changes.
        boites.FMessages.clear();
        QVERIFY(!e.fenetre.nouveauCatalogue(QString::fromStdString(cat.string())));
        QCOMPARE(boites.FMessages, QStringList{info(kInfoCatalogueExiste)});
        QCOMPARE(e.fenetre.CbBoxListeSource->count(), 1);
        QVERIFY(avant() == instantane);

        // A disk that refuses every write while a part is entered: the message names the file,
        // the part stays not entered, and the catalogue on disk is as it was.
        e.fenetre.action(CommandeEditeur::SourceAjouter)->trigger();
        e.fenetre.EditAjoutSource->setText(QStringLiteral("Lampe B"));
        QTest::mouseClick(e.fenetre.BitBtnOKNouvelletSource, Qt::LeftButton);
        const auto avecB = avant();
        e.remplit = remplitParties;
        boites.FMessages.clear();
        {
            DisquePlein plein;
            GardeDisqueSauvegarde garde(plein);
            QTest::mouseClick(e.fenetre.BitBtnSpectre, Qt::LeftButton);
        }
        QCOMPARE(boites.FMessages.size(), 1);
        QVERIFY2(boites.FMessages.front().contains(QStringLiteral("00000002")),
                 qPrintable(boites.FMessages.front()));
        QVERIFY(!e.fenetre.catalogue()->sourceEnCours().etatSaisie().SpectreOk());
        QVERIFY(avant() == avecB);
        e.fenetre.close();
    }

    void fenetreGeometrie() {
        InstallationEditeur installation("fr");
        test::BoitesEnregistrees boites;
        TSpectreEtGeom travail;
        travail.RAZ();
        {
            TForm_saisieGeometrie g;
            g.Init(installation.racine(), travail);
            // The shape page waits for the configuration; D <= 0 is refused (message 6).
            QVERIFY(!g.PageControl1->isTabEnabled(1));
            QVERIFY(!g.Frame_Valide1->BitBtnOK->isEnabled());
            QTest::mouseClick(g.BitBtnValidConfig, Qt::LeftButton);
            QCOMPARE(boites.FMessages, QStringList{erreur(6)});
            QVERIFY(!g.PageControl1->isTabEnabled(1));
            // Not centred, D = 1, aimed 1 m along x: the 45-degree observer.
            g.FrameConfigMesure1->SpdBtnMesNonCentre->click();
            g.FrameConfigMesure1->LblEditD->setText(QStringLiteral("1"));
            g.FrameConfigMesure1->LblEdtXv->setText(QStringLiteral("1"));
            QTest::mouseClick(g.BitBtnValidConfig, Qt::LeftButton);
            QCOMPARE(g.PageControl1->currentIndex(), 1);
            // A rectangle, a circle, a rectangle; "Supprimer" twice leaves one rectangle.
            saisitRectangle(g, 1, 0.2, 0.1);
            g.FrameConfigMesure1->SpdBtnMesNonCentre->click();
            g.FrameConfigMesure1->LblEditD->setText(QStringLiteral("1"));
            g.FrameConfigMesure1->LblEdtXv->setText(QStringLiteral("1"));
            QTest::mouseClick(g.BitBtnValidConfig, Qt::LeftButton);
            g.FrameFormedeBase1->bouton(TypForme::CercleCentre)->click();
            g.FrameFormedeBase1->champ(ChampForme::R)->setText(QStringLiteral("0.1"));
            QTest::mouseClick(g.BtBtnAjouter, Qt::LeftButton);
            // A shape of zero size is not added, and the palette goes back to no shape.
            g.FrameFormedeBase1->bouton(TypForme::RectCentre)->click();
            QTest::mouseClick(g.BtBtnAjouter, Qt::LeftButton);
            QCOMPARE(g.FrameFormedeBase1->forme(), TypForme::Vide);
            QCOMPARE(g.nbFormes(), 2);
            g.FrameFormedeBase1->bouton(TypForme::RectCentre)->click();
            g.FrameFormedeBase1->champ(ChampForme::Longueur)->setText(QStringLiteral("1"));
            g.FrameFormedeBase1->champ(ChampForme::Largeur)->setText(QStringLiteral("1"));
            QTest::mouseClick(g.BtBtnAjouter, Qt::LeftButton);
            QTest::mouseClick(g.BitBtnSupprimer, Qt::LeftButton);
            QTest::mouseClick(g.BitBtnSupprimer, Qt::LeftButton);
            QCOMPARE(g.nbFormes(), 1);
            QVERIFY(g.Frame_Valide1->BitBtnOK->isEnabled());
            QTest::mouseClick(g.Frame_Valide1->BitBtnOK, Qt::LeftButton);
            QCOMPARE(g.result(), int(QDialog::Accepted));
        }
        const RcDonneeRef& d = travail.DonneeRef();
        QCOMPARE(d.S_Forme.Nrect, std::int16_t(1));
        QCOMPARE(d.S_Forme.Ncerc, std::int16_t(0));
        QVERIFY(std::abs(d.Obs.xn - std::sqrt(0.5)) < 1e-12);
        QVERIFY(d.S_Forme.S_etendue); // kept from the working record
        // Reopened: the not-centred mode with the same values, both pages open.
        TForm_saisieGeometrie g;
        g.Init(installation.racine(), travail);
        QCOMPARE(g.FrameConfigMesure1->mode(), ModeMesure::NonCentre);
        QCOMPARE(g.FrameConfigMesure1->LblEdtXv->text(), QStringLiteral("1"));
        QVERIFY(g.PageControl1->isTabEnabled(1));
        QVERIFY(g.Frame_Valide1->BitBtnOK->isEnabled());
    }

    // Pictures of every window of the editor, in French and in English.
    void captures() {
        for (const char* langue : {"fr", "en"}) {
            InstallationEditeur installation(langue);
            test::BoitesEnregistrees boites;
            const QString suffixe = QStringLiteral("-") + QString::fromLatin1(langue);
            Editeur e(installation.racine());
            e.fenetre.resize(900, 640);
            QVERIFY(
                test::capture(e.fenetre, QStringLiteral("TSDIAppFormEditeur-accueil") + suffixe));
            e.nouveauCatalogue(QString::fromStdString(installation.racine() + "Kelvane/Atelier"),
                               QStringLiteral("Tube UV-C (modélisé)"));
            e.remplit = [&](QDialog& d) {
                remplitParties(d);
                // The class's name; the measurement windows' with the prefix that tells them
                // from Lumivex4's windows of the same name.
                const QString classe = QString::fromLatin1(d.metaObject()->className());
                const QString nom = (classe.startsWith(QStringLiteral("lvx::editeur::"))
                                         ? QStringLiteral("editeur_")
                                         : QString()) +
                                    classe.section(QStringLiteral("::"), -1);
                d.show();
                QVERIFY(test::capture(d, nom + suffixe));
            };
            QTest::mouseClick(e.fenetre.BitBtnSpectre, Qt::LeftButton);
            QVERIFY(test::capture(e.fenetre,
                                  QStringLiteral("TSDIAppFormEditeur-incomplete") + suffixe));
            QTest::mouseClick(e.fenetre.BitBtnCourbe, Qt::LeftButton);
            QTest::mouseClick(e.fenetre.BitBtnForme, Qt::LeftButton);
            QVERIFY(test::capture(e.fenetre, QStringLiteral("TSDIAppFormEditeur") + suffixe));
            // Listed, the source keeps the description template of the user's language.
            QCOMPARE(e.fenetre.Memo1->toPlainText().startsWith(QStringLiteral("Manufacturer")),
                     std::string(langue) == "en");
            // The measurement configuration page of the geometry window.
            TSpectreEtGeom travail;
            travail.RAZ();
            TForm_saisieGeometrie g;
            g.Init(installation.racine(), travail);
            g.FrameConfigMesure1->SpdBtnMesNonCentre->click();
            g.show();
            QVERIFY(
                test::capture(g, QStringLiteral("TForm_saisieGeometrie-configuration") + suffixe));
            e.fenetre.close();
        }
    }
};

} // namespace
} // namespace lvx

LVX_QTEST_MAIN(lvx::FenetresEditeurTest)
#include "FenetresEditeurTest.moc"
