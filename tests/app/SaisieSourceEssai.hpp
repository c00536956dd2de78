// Test support of the source windows: an installation with the installed catalogue beside it
// (its pictures a copy the test may damage), a working project and source, and the answers to
// the modal windows the source tests share.
#pragma once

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
#include "support/FenetreEssai.hpp"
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
inline void choisiraDansLaSelection(const std::string& code) {
    QTimer::singleShot(0, [code] {
        auto* f = qobject_cast<lvx::TFenetreSelectionDansBase*>(QApplication::activeModalWidget());
        QVERIFY(f != nullptr);
        QVERIFY(f->selectionneCode(code));
        f->Frame_Valide1->BitBtnOK->click();
    });
}

// The irradiance of a source type at its reference observer over [debut, fin] nm, integrated
// by trapezoids straight from the spectral irradiance of its measurement file.
inline double eclairementReference(const std::string& code, double debut, double fin) {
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

using lvx::test::auProchain;

inline void quitte(QLineEdit* champ, const QString& texte) {
    champ->setText(texte);
    Q_EMIT champ->editingFinished();
}

// The working project (a 10 × 6 × 4 m room) and source in a fresh installation.
class EssaiSaisieSource {
protected:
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

    void nettoie() {
        FEtat.reset();
        FProjet.reset();
        FRacine.reset();
    }
};
