// Test support of the result windows: the example project opened in a main window with its
// results computed, and what the result tests share.
#pragma once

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
#include "hazard/LibellesDomaines.hpp"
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

inline bool proches(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

// The eight domains and the global index, the values a window shows.
inline constexpr NomDomaine kDomaines[] = {
    NomDomaine::Dom_Uvr, NomDomaine::Dom_Uvbc,   NomDomaine::Dom_Uva,
    NomDomaine::Dom_Vis, NomDomaine::Dom_VisIra, NomDomaine::Dom_IrPeau,
    NomDomaine::Dom_Ira, NomDomaine::Dom_Ir,     NomDomaine::Dom_Global};

// Base of a result test class: it owns the test window and the context, and gives the tests the
// project and the current state of that window; it must be opened with ouvreExemple before projet
// or etat are used.
class EssaiResultats {
protected:
    // Opens the example project in a main window (initTestCase); fermeExemple closes it.
    void ouvreExemple() {
        lvx::enregistrerModelesGeneriques();
        // The context is built on the installed root before the window, and fermeExemple destroys
        // it only after the window.
        FContexte.emplace(lvx::test::racineInstallee());
        FEssai = std::make_unique<lvx::test::FenetreEssai>(false);
        // FFenetre borrows the window owned by FEssai; it points at freed memory once fermeExemple
        // has reset FEssai.
        FFenetre = &FEssai->f;
        QVERIFY(FFenetre->ouvreProjet(
            QString::fromStdString(lvx::test::racineInstallee() + "Projets/Atelier_exemple.QZ3")));
        // Any error messages the window collected while opening are joined one per line into the
        // failure message.
        QVERIFY2(FEssai->erreurs.isEmpty(), qPrintable(FEssai->erreurs.join('\n')));
        // The tests read computed indices from the project, so the opening must already have run
        // the calculation.
        QVERIFY(projet().getCalculEffectue());
    }
    void fermeExemple() {
        // The window goes first, then the context, which is the reverse of the order they were
        // built in.
        FEssai.reset();
        FContexte.reset();
    }

    // Dereferences the window's current project with no check, so it is valid only while the
    // example is open.
    lvx::TProjet& projet() const { return *FFenetre->projetCourant(); }
    lvx::TEtatCourant& etat() const { return FFenetre->etat(); }

    // The indices of a fixed workstation of the room turned along `axe`, as the core gives them.
    static std::unique_ptr<lvx::TPosteWFixe> posteVers(const lvx::TProjet& p, std::int32_t n,
                                                       const lvx::TVecteur& axe) {
        // Works on a copy of workstation n, so the project's own workstation keeps its line of
        // sight and its indices; the copy is then turned along axe and evaluated against every
        // source of the project.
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
