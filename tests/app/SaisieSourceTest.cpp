// Choosing a source: the catalogue table model, the selection window (sorting, categories,
// type-ahead) and the source window (families, pictures, position, simplified mode, layouts).
#include "app/FamillesSource.hpp"
#include "app/FenetresSaisie.hpp"
#include "app/PlagesReflecteurs.hpp"
#include "app/TEtatCourant.hpp"
#include "app/TFenetreSaisieFourGenerique.hpp"
#include "app/TFenetreSaisieReflecteur.hpp"
#include "app/TFenetreSaisieSourceGenerique.hpp"
#include "app/TFenetreSelectionDansBase.hpp"
#include "app/TFenetreSelectionLampeGenerique.hpp"
#include "app/TFenetre_Caracteristiques.hpp"
#include "app/TFormCaracFourGenerique.hpp"
#include "app/TForm_SaisieSpectre.hpp"
#include "app/TForm_Saisie_Filtre.hpp"
#include "app/TForm_Saisie_Local.hpp"
#include "app/TForm_Saisie_Projet.hpp"
#include "app/TForm_Saisie_Source.hpp"
#include "app/TForm_Saisie_SourceConfigMesure.hpp"
#include "app/TForm_Saisie_TypeSourcePerso.hpp"
#include "app/TForm_selection_Liste.hpp"
#include "app/TFrameSaisieDistanceTemps.hpp"
#include "app/TFrame_Graph_Axes.hpp"
#include "app/TFrame_Graph_Coordonnee.hpp"
#include "app/TFrame_Graph_temps.hpp"
#include "app/TFrame_Saisie_multisources.hpp"
#include "app/TModeleCatalogue.hpp"
#include "app/TSDIAppForm.hpp"
#include "app/TTFenetreCaracGenSourceGenerique.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/IRapportProjet.hpp"
#include "exposure/TProjet.hpp"
#include "exposure/TSurfaceReceptrice.hpp"
#include "geometry/TVecteur.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TFourGenerique.hpp"
#include "sources/TLampeGenerique.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "sources/TTypeDeSource.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrameTraceSpectre.hpp"
#include "widgets/TFrame_Valide.hpp"

#include "SaisieEssai.hpp"
#include "support/MainTestFenetre.hpp"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

using lvx::TEtatCourant;
using lvx::TPoint3DLvx;
using lvx::TypeMode;
namespace fs = std::filesystem;

namespace {

// The installation's context in a language, with the installed catalogue beside it; the
// pictures are a copy the test may damage.
class RacineSources {
public:
    explicit RacineSources(const std::string& langue) : FInstallation(langue) {
        const fs::path r = FInstallation.dossier().chemin();
        const fs::path installee = lvx::test::racineInstallee();
        // The folders the context's files were copied into are completed by copies, the
        // others are links.
        for (const auto& d : fs::directory_iterator(installee))
            if (d.is_directory() && d.path().filename() != "JPG" && d.path().filename() != "EXE") {
                if (fs::exists(r / d.path().filename()))
                    fs::copy(d.path(), r / d.path().filename(),
                             fs::copy_options::recursive | fs::copy_options::skip_existing);
                else
                    fs::create_directory_symlink(d.path(), r / d.path().filename());
            }
        for (const auto& f : fs::directory_iterator(installee / "EXE"))
            if (!fs::exists(r / "EXE" / f.path().filename()))
                fs::create_symlink(f.path(), r / "EXE" / f.path().filename());
        fs::copy(installee / "JPG", r / "JPG");
        lvx::enregistrerModelesGeneriques();
    }
    ~RacineSources() { lvx::definirFabriqueModelesGeneriques({}); }
    fs::path chemin() const { return FInstallation.dossier().chemin(); }

private:
    lvx::test::InstallationEnLangue FInstallation;
};

// Answers the next modal selection window: the row whose code is `code`, then OK.
void choisiraDansLaSelection(const std::string& code) {
    QTimer::singleShot(0, [code] {
        auto* f = qobject_cast<lvx::TFenetreSelectionDansBase*>(QApplication::activeModalWidget());
        QVERIFY(f != nullptr);
        QVERIFY(f->selectionneCode(code));
        f->Frame_Valide1->BitBtnOK->click();
    });
}

// The irradiance of a source type at its reference observer over [debut, fin] nm, integrated
// by trapezoids straight from the spectral irradiance of its measurement file.
double eclairementReference(const std::string& code, double debut, double fin) {
    const lvx::RcRayonnement r =
        lvx::chargeFichierRes(lvx::test::racineInstallee() + "Source32/" + code + ".res")
            .S_Rayonnement;
    const auto& e = r.S_Spect_Ecl;
    double somme = 0;
    for (std::size_t k = 1; k < static_cast<std::size_t>(r.Nval); ++k)
        if (e.Lambda[k] >= debut && e.Lambda[k + 1] <= fin)
            somme += 0.5 * (e.Valeur[k] + e.Valeur[k + 1]) * (e.Lambda[k + 1] - e.Lambda[k]);
    return somme;
}

// Answers the next modal window of type F with `action`.
template <class F, class A> void repondra(A action) {
    QTimer::singleShot(0, [action] {
        auto* f = qobject_cast<F*>(QApplication::activeModalWidget());
        QVERIFY(f != nullptr);
        action(*f);
    });
}

// Runs `action` on the next window of type D once it is shown modally (other modal windows,
// such as the computation's progress, may come first).
template <class D, class A> void auProchain(A action) {
    auto* minuterie = new QTimer;
    minuterie->setInterval(5);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            minuterie->stop();
            minuterie->deleteLater();
            action(*d);
        }
    });
    minuterie->start();
}

void quitte(QLineEdit* champ, const QString& texte) {
    champ->setText(texte);
    Q_EMIT champ->editingFinished();
}

} // namespace

class SaisieSourceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RacineSources> FRacine;
    std::unique_ptr<lvx::TProjet> FProjet;
    std::unique_ptr<TEtatCourant> FEtat;

    // A user catalogue of the installed types: its list file `nom` with these lines (none: no
    // list file), in the folder "Cat" of the test root.
    QString catalogue(const std::string& nom, const std::vector<std::string>& lignes) {
        const fs::path cat = FRacine->chemin() / "Cat";
        if (!fs::exists(cat)) {
            fs::create_directories(cat);
            for (const char* d : {"Source32", "Courbes", "CaractGen"})
                fs::create_directory_symlink(fs::path(lvx::test::racineInstallee()) / d, cat / d);
        }
        if (!lignes.empty())
            lvx::ecrireLignesTexte((cat / nom).string(), lignes);
        return QString::fromStdString((cat / nom).string());
    }

    void prepare(const std::string& langue) {
        FEtat.reset();
        FProjet.reset();
        FRacine.reset();
        FRacine = std::make_unique<RacineSources>(langue);
        FProjet = std::make_unique<lvx::TProjet>(FRacine->chemin().string() + "/");
        FProjet->initDimensionsLocal(10, 6, 4);
        FEtat = std::make_unique<TEtatCourant>();
        FEtat->projetCourant = FProjet.get();
        FEtat->sourceCourante = std::make_unique<lvx::TSource>(lvx::contexteInstalle());
    }

private Q_SLOTS:
    void init() { prepare("fr"); }
    void cleanup() {
        FEtat.reset();
        FProjet.reset();
        FRacine.reset();
    }

    // The model of every family's table passes Qt's model checks, unfiltered, narrowed by
    // category and sorted through the search proxy.
    void modeleDeChaqueFamille() {
        for (const lvx::FamilleSource& f : lvx::famillesSource()) {
            const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(f.table);
            lvx::TModeleCatalogue m(t, f.colonnes);
            QAbstractItemModelTester testeur(
                &m, QAbstractItemModelTester::FailureReportingMode::QtTest);
            lvx::TFiltreRecherche proxy;
            proxy.setSourceModel(&m);
            QAbstractItemModelTester testeurProxy(
                &proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
            QCOMPARE(m.rowCount(), static_cast<int>(t.getEnregistrements().size()));
            QCOMPARE(m.columnCount(), static_cast<int>(f.colonnes.size()));
            QVERIFY(!m.headerData(0, Qt::Horizontal).toString().isEmpty());
            if (const auto cats = t.extraireCategories()) {
                m.filtre(cats->back(), {});
                QCOMPARE(m.rowCount(),
                         static_cast<int>(t.filtrerEnregistrements(cats->back(), {}).size()));
            }
            proxy.sort(0, Qt::DescendingOrder);
            proxy.cherche(QStringLiteral("zzz-nothing"));
            QCOMPARE(proxy.rowCount(), 0);
        }
    }

    // Typed letters go from the list to the search field and keep the rows that contain them;
    // Return takes the row; a numeric column sorts by value.
    void selectionParFrappe() {
        const lvx::FamilleSource& f = lvx::familleDeGenre(1);
        const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(f.table);
        lvx::TFenetreSelectionDansBase d(t, f.colonnes, f.largeurs, QStringLiteral("t"), {},
                                         lvx::kSujetSelectionCatalogue, "00000007");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.codeChoisi(), std::string("00000007"));
        d.Liste->setFocus();
        QTest::keyClicks(d.Liste, QStringLiteral("GERMI"));
        QCOMPARE(d.EditRecherche->text(), QStringLiteral("GERMI"));
        QCOMPARE(d.filtreRecherche()->rowCount(), 1);
        QCOMPARE(d.codeChoisi(), std::string("00000006"));
        QTest::keyClick(d.EditRecherche, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.referenceChoisie(), std::string("Tube germicide 30 W"));

        // Column 0 shows the power (W): sorted as numbers, 18 < 30 < 2000.
        lvx::TFenetreSelectionDansBase d2(t, f.colonnes, f.largeurs, QStringLiteral("t"), {},
                                          lvx::kSujetSelectionCatalogue, {});
        d2.Liste->sortByColumn(0, Qt::AscendingOrder);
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
        struct Cas {
            QString nom;
            std::function<void()> ouvre;         // opens the window modally, returns after it
            std::function<std::string()> choisi; // the code the owner got
        };
        lvx::TForm_Saisie_Source source(*FEtat);
        FEtat->modeCourant = TypeMode::Ajout;
        source.preparer(lvx::TSaisieSource{});
        lvx::TForm_Saisie_Filtre filtre(*FEtat);
        std::optional<lvx::LampeChoisie> lampe;
        std::vector<Cas> cas;
        for (const lvx::FamilleSource& f : lvx::famillesSource())
            cas.push_back({QStringLiteral("famille %1").arg(f.genre),
                           [&source, g = f.genre] { source.choisitDansFamille(g); },
                           [this] { return FEtat->sourceCourante->getCodeTovelSource(); }});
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
                const auto& e =
                    f->modele()->enregistrement(f->filtreRecherche()->mapToSource(i).row());
                attendu = f->modele()->table().extraireCodeTovel(e);
                QVERIFY(attendu != f->codeChoisi());
                QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {},
                                  f->Liste->visualRect(i).center());
                QVERIFY(f->Frame_Valide1->BitBtnOK->isEnabled());
                QCOMPARE(f->codeChoisi(), attendu);
                f->Frame_Valide1->BitBtnOK->click();
            });
            c.ouvre();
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
        QTest::mouseClick(liste.ListBox1->viewport(), Qt::LeftButton, {},
                          liste.ListBox1->visualItemRect(liste.ListBox1->item(2)).center());
        QVERIFY(liste.Frame_Valide1->BitBtnOK->isEnabled());
        liste.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(liste.result(), int(QDialog::Accepted));
        QCOMPARE(FEtat->numeroCourant, 3);
    }

    void coupeEnLignes() {
        const QString l = QString(QStringLiteral("abcdefghij ")).repeated(8);
        const QStringList lignes =
            lvx::TFenetreSelectionDansBase::coupeEnLignes(l).split(QLatin1Char('\n'));
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes[0].count(QLatin1Char(' ')), 7); // the 7th word takes it to 70 letters
    }

    // Each family's button opens its table; the row chosen gives the type files, the genre,
    // the reference and the picture.
    void chaqueFamille() {
        for (const lvx::FamilleSource& f : lvx::famillesSource()) {
            const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(f.table);
            const auto& dernier = t.getEnregistrements().back();
            const std::string code = t.extraireCodeTovel(dernier);
            FEtat->modeCourant = TypeMode::Ajout;
            lvx::TForm_Saisie_Source d(*FEtat);
            d.preparer(lvx::TSaisieSource{});
            QVERIFY(!d.Frame_Valide1->BitBtnOK->isEnabled());
            choisiraDansLaSelection(code);
            d.boutonFamille(f.genre)->click();
            const lvx::TSource& s = *FEtat->sourceCourante;
            QCOMPARE(s.getNomFichSource(), code + ".QZS");
            QCOMPARE(s.getNomCourbe(), code + ".CG");
            QCOMPARE(int(s.getNumGenreSource()), int(f.genre));
            QCOMPARE(s.getCodeTovelSource(), code);
            QCOMPARE(s.getReferenceSource(), t.extraireReference(dernier));
            QVERIFY(d.boutonFamille(f.genre)->isChecked());
            QVERIFY(d.Frame_Valide1->BitBtnOK->isEnabled());
            QVERIFY2(!d.ImageSource->isHidden(), code.c_str());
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
            for (const auto& e : t.getEnregistrements()) {
                const QString image = lvx::TForm_Saisie_Source::nomImageSource(
                    f.genre, t.extraireCodeTovel(e) + ".QZS");
                QVERIFY2(!QImage(image).isNull(), qPrintable(image));
            }
            const QString icone =
                QString::fromStdString((FRacine->chemin() / "Images" / f.icone).string());
            QVERIFY2(!QImage(icone).isNull(), qPrintable(icone));
        }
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
        lvx::test::BoitesEnregistrees boites;
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        QVERIFY_THROWS_EXCEPTION(std::exception, d.choisitSourceDeBase(1, "99999999", "Absente"));
        QCOMPARE(FEtat->sourceCourante->getNomFichSource(), std::string("00000004.QZS"));
        QCOMPARE(int(FEtat->sourceCourante->getNumGenreSource()), 2);

        std::ofstream(FRacine->chemin() / "JPG" / "C00000005.jpg") << "not a picture";
        d.choisitSourceDeBase(2, "00000005", "Autre");
        QCOMPARE(FEtat->sourceCourante->getNomFichSource(), std::string("00000005.QZS"));
        QVERIFY(d.ImageSource->isHidden());
    }

    // An installation without a family's icon or a reflector's scheme: opening that window
    // names the missing file and changes nothing; a scheme that cannot be read is left out.
    void iconeOuSchemaManquant() {
        lvx::test::BoitesEnregistrees boites;
        const fs::path images = FRacine->chemin() / "Images";
        fs::remove(images);
        fs::copy(fs::path(lvx::test::racineInstallee()) / "Images", images);
        fs::remove(images / "lamp_spe.ico");
        fs::remove(images / "schema_reflecteur_parabolique.bmp");
        std::ofstream(images / "schema_reflecteur_circulaire.bmp", std::ios::trunc) << "damaged";
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        d.SpdBtnGSpe->click();
        QCOMPARE(boites.FMessages.size(), 1);
        QVERIFY2(boites.FMessages.last().contains(QStringLiteral("lamp_spe.ico")),
                 qPrintable(boites.FMessages.last()));
        QCOMPARE(FEtat->sourceCourante->getNomFichSource(), std::string("00000004.QZS"));
        QVERIFY(d.SpdBtnGen->isChecked());

        lvx::TFenetreSaisieSourceGenerique g(nullptr);
        g.BoutonsReflecteur[1]->click();
        QCOMPARE(boites.FMessages.size(), 2);
        QVERIFY2(boites.FMessages.last().contains(QStringLiteral("schema_reflecteur_parabolique")),
                 qPrintable(boites.FMessages.last()));
        QCOMPARE(g.recupererCodeReflecteur(), std::string());
        lvx::TFenetreSaisieReflecteur r(lvx::GenreReflecteur::Circulaire, {});
        QVERIFY(r.Schema->isHidden());
    }

    // The spectral characteristics open the spectrum window on the source's record, its save
    // button enabled only while a report is open; F1 there opens the guide at its page.
    void caracteristiquesSpectrales() {
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        QVERIFY(!d.BtnCaracSpectrales->isEnabled());
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        QString sujet;
        lvx::remplaceOuvreurAide([&sujet](QWidget*, const QString& s, int) { sujet = s; });
        bool vue = false;
        QTimer::singleShot(0, [&vue] {
            auto* f = qobject_cast<lvx::TForm_SaisieSpectre*>(QApplication::activeModalWidget());
            QVERIFY(f != nullptr);
            vue = true;
            QVERIFY(!f->boutonSauveGraph()->isEnabled());
            QVERIFY(f->tableSpectre()->rowCount() > 1);
            QVERIFY(QTest::qWaitForWindowActive(f));
            QTest::keyClick(f->tableSpectre(), Qt::Key_F1);
            f->accept();
        });
        d.BtnCaracSpectrales->click();
        lvx::remplaceOuvreurAide({});
        QVERIFY(vue);
        QCOMPARE(sujet, QString::fromLatin1(lvx::kSujetSpectre));
    }

    // A generic furnace: the window's whole units become metres and degrees in the source
    // (genre 12), and a window opened on that source shows them again.
    void fourGenerique() {
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        const lvx::FourSaisi defaut =
            lvx::TFenetreSaisieFourGenerique::fourDeSource(*FEtat->sourceCourante);
        lvx::TFenetreSaisieFourGenerique f(defaut);
        QCOMPARE(f.SpinTemperature->value(), 1050);
        QCOMPARE(f.SpinDiametre->value(), 50);
        QVERIFY(f.GroupRectangle->isHidden());
        f.RadioRectangulaire->setChecked(true);
        QVERIFY(f.GroupDiametre->isHidden());
        f.SpinTemperature->setValue(1250);
        f.SpinHauteur->setValue(80);
        f.SpinLargeur->setValue(120);
        d.choisitFourGenerique(f.four());
        const lvx::TSource& s = *FEtat->sourceCourante;
        QCOMPARE(int(s.getNumGenreSource()), 12);
        QVERIFY(d.SpeedButtonFourGenerique->isChecked());
        const lvx::FourSaisi lu = lvx::TFenetreSaisieFourGenerique::fourDeSource(s);
        QCOMPARE(lu.forme, 1);
        QCOMPARE(lu.temperatureDegre, 1250.0);
        QCOMPARE(lu.hauteurMetre, 0.8);
        QCOMPARE(lu.largeurMetre, 1.2);
        lvx::TFenetreSaisieFourGenerique g(lu);
        QVERIFY(g.RadioRectangulaire->isChecked());
        QCOMPARE(g.SpinLargeur->value(), 120);
    }

    // A generic lamp in a reflector: OK only once lamp, reflector and glazing are chosen; the
    // window's millimetres and percent reach the model as metres and 0-1 in the model's order;
    // the lamp selection's range starts at the next whole watt above the lamp's minimum.
    void lampeEtReflecteurGeneriques() {
        lvx::TFenetreSaisieSourceGenerique f(nullptr);
        QVERIFY(f.Frame_Valide1->BitBtnOK->isHidden());
        f.choisitReflecteur(lvx::GenreReflecteur::Circulaire, {70, 40, 50, 70});
        const std::string code = lvx::contexteInstalle()
                                     .catalogue(lvx::TableSysteme::LampesGeneriques)
                                     .getEnregistrements()[0][1];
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
        f.appliqueA(s);
        QCOMPARE(int(s.getNumGenreSource()), 11);
        // Opened again on that source: the same reflector and glazing, 0.7 shown as 70 %.
        lvx::TFenetreSaisieSourceGenerique g(&s);
        QCOMPARE(g.recupererDescriptionReflecteur(), f.recupererDescriptionReflecteur());
        QCOMPARE(int(g.recupererTypeVitrage()), 1);
        QCOMPARE(g.recupererPuissElecLampe(), p);
        QCOMPARE(g.recupererCategorieLampe(), f.recupererCategorieLampe());
        QVERIFY(!g.Frame_Valide1->BitBtnOK->isHidden());

        bool vue = false;
        QTimer::singleShot(0, [&vue] {
            auto* d =
                qobject_cast<lvx::TFenetreSelectionDansBase*>(QApplication::activeModalWidget());
            QVERIFY(d != nullptr);
            auto* spin = d->findChild<QSpinBox*>(QStringLiteral("SpinPuissance"));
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
            QCOMPARE(spin->maximum(), 20000);
            vue = true;
            d->reject();
        });
        QVERIFY(!lvx::choisitLampeGenerique(nullptr, {}).has_value());
        QVERIFY(vue);
    }

    // The general characteristics list the family's columns, heading then value; a code not
    // in the table says so.
    void caracteristiquesGenerales() {
        const lvx::FamilleSource& f = lvx::familleDeGenre(3);
        const lvx::TFichierCatalogue& t = lvx::contexteInstalle().catalogue(f.table);
        const auto& e = t.getEnregistrements().front();
        lvx::TFenetre_Caracteristiques w(t.extraireReference(e), t.extraireCodeTovel(e), t,
                                         f.colonnes);
        const QStringList lignes = w.Memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lignes.size(), static_cast<int>(f.colonnes.size()));
        QVERIFY(lignes[0].endsWith(QString::fromStdString(e[2])));
        QCOMPARE(lignes[0].indexOf(QString::fromStdString(e[2])), 25);
        lvx::TFenetre_Caracteristiques absent("x", "99999999", t, f.colonnes);
        QCOMPARE(absent.Memo->toPlainText(), lvx::libelle(596));
        QVERIFY(absent.Image->isHidden());
    }

    // Modifying: the copy's family pushed down, its point and angles shown, no layout; an
    // unknown mode or genre is refused.
    void modification() {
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
        QVERIFY(d.BtnMultisource->isHidden());
        QVERIFY(d.Frame_Valide1->BitBtnOK->isEnabled());
        QVERIFY(d.windowTitle().contains(QStringLiteral("00000016")));
        QVERIFY(d.valide());
        QCOMPARE(s.getCentreSourceDansRepereGeneral().getX(), 2.0);
        QCOMPARE(s.Inclinaison(), (std::array<double, 3>{10, 20, 30}));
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

        lvx::TForm_Saisie_Source d2(*FEtat);
        d2.preparer(lvx::TSaisieSource{});
        d2.choisitSourceDeBase(2, "00000004", "Iodures");
        QVERIFY(d2.valide());
        QCOMPARE(FEtat->sourceCourante->Inclinaison(), (std::array<double, 3>{90, 180, 180}));
    }

    // A new source starts above the middle of the floor at 2 m, or at a lower ceiling.
    void nouvelleSourceAuCentre() {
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
        Q_EMIT m->EditdeltaX->editingFinished();
        m->EditDeltaY->setText(QStringLiteral("4"));
        Q_EMIT m->EditDeltaY->editingFinished();
        std::int32_t nx = 0, ny = 0;
        double dx = 0, dy = 0;
        d.RecupMultisource(nx, ny, dy, dx);
        QCOMPARE(nx, 3);
        QCOMPARE(ny, 2);
        QCOMPARE(dx, 3.0);
        QCOMPARE(dy, 4.0);
        d.Frame_Graph_Coordonnee1->initDonnees(TPoint3DLvx(1, 1, 3), 2);
        QVERIFY(d.valide()); // last copy at (7, 5): inside the 10 × 6 m room
        QCOMPARE(FEtat->sourceCourante->getCentreSourceDansRepereGeneral().getY(), 1.0);
        QVERIFY(boites.FMessages.isEmpty());

        // From y = 1 m a spacing of 6 m puts the second row at 7 m, outside.
        m->EditDeltaY->setText(QStringLiteral("6"));
        Q_EMIT m->EditDeltaY->editingFinished();
        d.show();
        d.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(boites.FMessages.size(), 1);
        QVERIFY(d.isVisible());
    }

    // The ranges of the reflector sliders follow the main length; the lamp's power starts at
    // the next whole watt above its minimum. Kind 3 is the lamp (entry: minimum power, W).
    void plages_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<double>("entree");
        QTest::addColumn<int>("champ");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("circular 70: glass") << 0 << 70.0 << 0 << 28 << 68;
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
        if (genre == 3) {
            QCOMPARE(lvx::puissanceLampeProposee(entree), min);
            QCOMPARE(lvx::plagePuissanceLampe(entree), (lvx::Plage{min, max}));
            return;
        }
        lvx::TFenetreSaisieReflecteur f(static_cast<lvx::GenreReflecteur>(genre), {});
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
        f.modifiePrincipal(100); // width 150 > trunc(100 / 0.974) = 102
        QCOMPARE(f.valeurs()[1], 102);
        QVERIFY(f.AlertesDependants[0]->isHidden());
        Q_EMIT f.CurseursDependants[0]->sliderMoved(100);
        QVERIFY(!f.AlertesDependants[0]->isHidden());
        QCOMPARE(f.AlertesDependants[0]->toolTip(),
                 QStringLiteral("Valeur ramenée dans les limites du curseur"));
        lvx::TFenetreSaisieReflecteur g(lvx::GenreReflecteur::Circulaire, {80, 60, 50, 70});
        QCOMPARE(g.valeurs(), (std::vector<int>{80, 60, 50, 70}));
        QCOMPARE(g.CurseurBrillance->toolTip(), QStringLiteral("70%"));
    }

    // The measurement configuration: the observer at the reference distance from the emitting
    // surfaces on the source's axis, looking along the reference direction turned with the
    // source; damaged catalogues are named and change nothing.
    void configurationMesure() {
        lvx::test::BoitesEnregistrees boites;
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
        QVERIFY(!w.Frame_Valide1->BitBtnOK->isEnabled());
        QVERIFY(w.ouvreCatalogue(QString::fromStdString((cat / "Atelier.Lst").string())));
        QCOMPARE(w.ComboSources->count(), 2);
        QCOMPARE(w.ComboSources->currentIndex(), 1);
        for (const char* mauvais : {"Absente.Lst", "Manque.Lst"}) {
            QVERIFY(!w.ouvreCatalogue(QString::fromStdString((cat / mauvais).string())));
            QVERIFY2(boites.FMessages.last().contains(QString::fromLatin1(mauvais).left(7)) ||
                         boites.FMessages.last().contains(QStringLiteral("99999999")),
                     qPrintable(boites.FMessages.last()));
            QCOMPARE(w.ComboSources->count(), 2);
        }
        const std::string avant = FEtat->sourceCourante->getNomFichSource();
        w.Frame_Graph_temps1->init_Temps(600);
        w.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(avant != "00000004.QZS");
        const lvx::TSource& s = *FEtat->sourceCourante;
        QCOMPARE(s.getNomFichSource(), std::string("00000004.QZS"));
        QCOMPARE(int(s.getNumGenreSource()), 9);
        QCOMPARE(s.Inclinaison(), (std::array<double, 3>{90, 180, 90}));
        const lvx::TPosteWMobil& m = FEtat->posteMobileCourant;
        QCOMPARE(m.indiceMaxPoints(), 1);
        QCOMPARE(m.getTempsPoint(1), 600.0);
        const lvx::RcObservateur& obs = s.getTypeSource().getObservateurDeReference();
        TPoint3DLvx centre;
        s.getTypeSource().getCentreDansrepereSource().dansRepereGeneral(
            s.getRepereSourceVersGeneral(), s.getCentreSourceDansRepereGeneral(), centre);
        QVERIFY(qAbs(centre.distance(m.coordPoint(1)) - obs.dist) < 1e-9);
        lvx::TVecteur v, attendu;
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

    // A user catalogue source: the list's last source chosen, genre 9 on OK; a damaged list
    // is named and the previous catalogue kept.
    void catalogueUtilisateur() {
        lvx::test::BoitesEnregistrees boites;
        const fs::path cat = FRacine->chemin() / "Perso";
        fs::create_directories(cat);
        for (const char* d : {"Source32", "Courbes"})
            fs::create_directory_symlink(fs::path(lvx::test::racineInstallee()) / d, cat / d);
        lvx::ecrireLignesTexte((cat / "Perso.Lst").string(), {"00000004 Lampe de l'etabli"});
        lvx::TForm_Saisie_TypeSourcePerso w;
        QVERIFY(!w.Frame_Valide1->BitBtnOK->isEnabled());
        QVERIFY(w.ouvreCatalogue(QString::fromStdString((cat / "Perso.Lst").string())));
        QVERIFY(!w.ouvreCatalogue(QString::fromStdString((cat / "Rien.Lst").string())));
        QVERIFY(boites.FMessages.last().contains(QStringLiteral("Rien.Lst")));
        QCOMPARE(w.ComboSources->count(), 1);
        QVERIFY(w.Frame_Valide1->BitBtnOK->isEnabled());
        w.appliqueA(*FEtat->sourceCourante);
        QCOMPARE(int(FEtat->sourceCourante->getNumGenreSource()), 9);
        QCOMPARE(FEtat->sourceCourante->getNomFichSource(), std::string("00000004.QZS"));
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
        const double attendu = eclairementReference(c, debut, fin);
        QVERIFY(attendu > 0);
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_SourceConfigMesure w(*FEtat);
        w.preparer();
        QVERIFY(w.ouvreCatalogue(catalogue("Mesure.Lst", {c + " Source mesuree"})));
        w.Frame_Graph_temps1->init_Temps(600);
        w.Frame_Valide1->BitBtnOK->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        lvx::TSource& s = *FEtat->sourceCourante;
        const lvx::TPosteWMobil& m = FEtat->posteMobileCourant;
        QCOMPARE(m.indiceMaxPoints(), 1);
        const lvx::TVecteur axe = m.getAxeVisionPoint(1);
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

    // Bad input on the way to a source: a clear message naming the file, the working source
    // keeps what it had (or what the list fell back to), the room gets nothing.
    void mauvaiseEntreeSource_data() {
        QTest::addColumn<QString>("liste");      // list file of the user catalogue
        QTest::addColumn<QStringList>("lignes"); // its lines (none: no file)
        QTest::addColumn<int>("choix");          // source picked after opening, -1 none
        QTest::addColumn<QString>("cite");       // what the message names
        QTest::addColumn<QString>("fichier");    // the working source's type after OK or cancel
        QTest::newRow("missing list") << "Rien.Lst" << QStringList{} << -1 << "Rien.Lst"
                                      << "00000016.QZS";
        QTest::newRow("damaged list")
            << "Abime.Lst" << QStringList{"00000004 Lampe", "pas un nom de source"} << -1
            << "Abime.Lst"
            << "00000016.QZS";
        QTest::newRow("list naming a missing type")
            << "Absente.Lst" << QStringList{"99999999 Absente"} << -1 << "99999999"
            << "00000016.QZS";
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
        const QString chemin = catalogue(liste.toStdString(), l);
        lvx::test::BoitesEnregistrees boites;
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(4, "00000016", "Four");
        const int sources = FProjet->getNbSource();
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
        fs::remove_all(listes);
        fs::copy(fs::path(lvx::test::racineInstallee()) / "ListeSources", listes);
        std::ofstream(listes / "LAMPSPEC.txt", std::ios::app | std::ios::binary)
            << "9#99999998#Absente#1 W#1#254#1000#1#1#1#1#1#Quartz\r\n";
        const lvx::test::ContexteEssai relu(FRacine->chemin().string() + "/");
        lvx::test::BoitesEnregistrees boites;
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        choisiraDansLaSelection("99999998");
        d.SpdBtnGSpe->click();
        QCOMPARE(boites.FMessages.size(), 1);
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
        g.choisitReflecteur(lvx::GenreReflecteur::Parabolique, {200, 150, 100, 60, 50});
        const std::string code = lvx::contexteInstalle()
                                     .catalogue(lvx::TableSysteme::LampesGeneriques)
                                     .getEnregistrements()[0][1];
        g.choisitLampe(
            {code,
             lvx::TLampeGenerique::categorieLampeCorrespondante(lvx::contexteInstalle(), code),
             250});
        g.choisitVitrage(2);
        g.appliqueA(*FEtat->sourceCourante);
        FEtat->genreCourant = 11;
        // The caption names the lamp, its power and the reflector.
        QVERIFY(d.descriptionSource().endsWith(QString::fromStdString(
            lvx::libelleSourceGenerique(lvx::contexteInstalle(), FEtat->sourceCourante.get()))));
        QVERIFY(d.descriptionSource().contains(QStringLiteral("250W  + ")));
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
            QCOMPARE(f.FLignesDescripteurs.size(), qsizetype(5));
            QCOMPARE(f.FLignesDescripteurs[0],
                     lvx::libelle(404) + QStringLiteral(" : ") + QLocale().toString(0.2, 'g', 6));
            f.accept();
        });
        d.BtnCaracGenerales->click();
        lvx::remplaceOuvreurAide({});
        QCOMPARE(sujet, QString::fromLatin1(lvx::kSujetCaracteristiques));

        lvx::FourSaisi four;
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

        FEtat->sourceCourante->initGenreSource(9);
        d.preparer(lvx::TSaisieSource{});
        QVERIFY(!d.BtnCaracGenerales->isEnabled());
    }

    // With a report open the spectrum window saves its chart into the report directory under
    // the name the report looks for; without one the button is off. The window is the same
    // from one showing to the next.
    void spectreDansLeRapport() {
        struct RapportEssai : lvx::IRapportProjet {
            std::string getNomFichRapport() const override { return "essai.rtf"; }
            void assemble(const lvx::TProjet&) override {}
        };
        FProjet->sauvegardeProjet(lvx::textesInstalles(),
                                  (FRacine->chemin() / "Projet").string() + "/", "Essai");
        FProjet->creeRapport([](const lvx::TProjet&) { return std::make_unique<RapportEssai>(); });
        QVERIFY(FProjet->rapportOuvert());
        FEtat->modeCourant = TypeMode::Ajout;
        lvx::TForm_Saisie_Source d(*FEtat);
        d.preparer(lvx::TSaisieSource{});
        d.choisitSourceDeBase(2, "00000004", "Iodures");
        repondra<lvx::TForm_SaisieSpectre>([](auto& f) {
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(f.boutonSauveGraph()->isEnabled());
            f.boutonSauveGraph()->click();
            f.frameTrace()->choisirDomaine(1); // visible
            f.frameTrace()->choisirGrandeur(1);
            f.accept();
        });
        d.BtnCaracSpectrales->click();
        const fs::path image = fs::path(FProjet->getRepertoireRapport()) / "S0000004.JPG";
        QVERIFY2(fs::exists(image), image.string().c_str());
        QVERIFY(!QImage(QString::fromStdString(image.string())).isNull());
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
        QVERIFY(w.ImageSource->isHidden());
        QVERIFY(w.ouvreCatalogue(chemin));
        QVERIFY(!w.ImageSource->isHidden());
        QVERIFY(!w.ImageSource->pixmap().isNull());
        // The installed Images folder is shared: this root gets its own copy to damage.
        const fs::path images = FRacine->chemin() / "Images";
        fs::remove(images);
        fs::copy(fs::path(lvx::test::racineInstallee()) / "Images", images);
        std::ofstream(images / "lamp_gen.Jpg", std::ios::trunc) << "not a picture";
        w.choisitSource(0);
        QVERIFY(w.ImageSource->isHidden());
        QVERIFY(w.Frame_Valide1->BitBtnOK->isEnabled());
    }

    // Through the main window with its real windows: a 3 × 2 layout adds six sources row by
    // row; the measurement configuration of an empty room places its source and its route point,
    // and the assessment there gives the irradiance the type was measured with.
    void parcoursFenetrePrincipale() {
        const fs::path projets = FRacine->chemin() / "Projets";
        fs::remove(projets);
        fs::create_directory(projets);
        QStringList erreurs;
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
            auProchain<lvx::TForm_Saisie_Projet>(
                [](lvx::TForm_Saisie_Projet& d) { d.Frame_Valide1->BitBtnOK->click(); });
            fenetre.action(lvx::Commande::FileNew1)->trigger();
            QVERIFY(fenetre.projetCourant() != nullptr);
        };
        bool resultat = false;
        {
            lvx::TSDIAppForm fenetre(lvx::repertoireRacine());
            ouvre(fenetre, &resultat);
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
                QCOMPARE(boites.FMessages.size(), 1);
                QVERIFY(boites.FMessages.first().contains(QStringLiteral("Abime.Lst")));
                QCOMPARE(fenetre.projetCourant()->getNbSource(), 0);
            }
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
            QAction* mesure = fenetre.action(lvx::Commande::Act_ConfigMesure_Ajouter);
            QVERIFY(mesure->isEnabled());
            mesure->trigger();
            QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs.join(QLatin1Char('\n'))));
            const lvx::TProjet& p = *fenetre.projetCourant();
            QCOMPARE(p.getNbSource(), 1);
            QCOMPARE(p.getNbPWMobil(), 1);
            QVERIFY(p.getCalculEffectue());
            QVERIFY(resultat);
            // The assessment's own receiving surface at the route point.
            const lvx::TDomaine& e =
                p.getListePosteMobile(1).getMaille(1).getSurfRecept().getEclairement();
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

    void captures_data() {
        QTest::addColumn<QString>("langue");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
        QTest::newRow("sp") << "sp";
        QTest::newRow("de") << "de";
    }
    void captures() {
        QFETCH(QString, langue);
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
        QVERIFY(lvx::test::capture(d, QStringLiteral("TForm_Saisie_Source") + suffixe));
        const lvx::FamilleSource& f = lvx::familleDeGenre(1);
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
            lvx::TForm_Saisie_SourceConfigMesure w(*FEtat);
            w.preparer();
            QVERIFY(w.ouvreCatalogue(catalogue("Mesures.Lst", {"00000016 Four de la fonderie"})));
            w.show();
            QVERIFY(
                lvx::test::capture(w, QStringLiteral("TForm_Saisie_SourceConfigMesure") + suffixe));
        }
        {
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
            lvx::TForm_Saisie_TypeSourcePerso p;
            QVERIFY(p.ouvreCatalogue(catalogue(
                "Atelier.Lst", {"00000006 Tube de l'atelier", "00000004 Lampe de l'etabli"})));
            p.show();
            QVERIFY(
                lvx::test::capture(p, QStringLiteral("TForm_Saisie_TypeSourcePerso") + suffixe));
        }
        {
            lvx::TForm_SaisieSpectre sp;
            sp.setFRayonnement(FEtat->sourceCourante->getSRayonnement());
            sp.show();
            QVERIFY(lvx::test::capture(sp, QStringLiteral("TForm_SaisieSpectre") + suffixe));
        }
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
