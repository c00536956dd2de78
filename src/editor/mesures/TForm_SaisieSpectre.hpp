// The source editor's spectrum window: the table of E(λ) and L(λ), the ranges the spectrum
// covers, the measured values of the bands it does not cover beside the values computed from it,
// derivation of one spectrum from the other, import from a text file, and the chart.
#pragma once

#include "hazard/RcRayonnement.hpp"
#include "hazard/TabEff.hpp"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace lvx {
class TFrameTraceSpectre;
class TFrame_Valide;
class TSpectreEtGeom;
} // namespace lvx

namespace lvx::editeur {

class TFrameMesureRadiometrique;

class TForm_SaisieSpectre : public QDialog {
    Q_OBJECT

public:
    // The weighting table the effective values are computed with (the editor's context's).
    explicit TForm_SaisieSpectre(const TabEff& tables, QWidget* parent = nullptr);

    // Takes the radiation record of the source under edit (not owned): the table, the chart, the
    // coverage boxes, the measured values (the record's per-domain values) and the computed ones.
    void Init(TSpectreEtGeom& spectre_et_geom);
    // The record as the window holds it: the table, the coverage flags and, as per-domain values,
    // the measured ones; when these sum to less than 1e-20 every range counts as covered.
    RcRayonnement rayonnementSaisi() const;
    // Hands rayonnementSaisi() to the source given at Init. OK does it; cancelling does not.
    void appliquer();

    // The coverage boxes (UV, visible, IR) as the user ticks them.
    void cocherCouverture(bool uv, bool vis, bool ir);
    // A column (E, or L when `luminance`) replaced by values on the grid, then recomputed.
    void remplacerColonne(bool luminance, const std::array<double, kNbLongueursOnde>& valeurs);
    // The import of a column: the file dialog, then the import window. Tests replace the file
    // dialog's answer with `choisirFichier`.
    void importer(bool luminance);
    std::function<QString(QWidget*)> choisirFichier;
    // The derivations; each reports "cannot compute" and changes nothing when the spectrum it
    // starts from has no positive value.
    void calculerEclairementDepuisLuminance();
    void calculerLuminanceDepuisEclairement();
    // A button of the caller's beside the import buttons (the editor's copy of a catalogue
    // source's spectrum); the window owns it.
    void ajouterBouton(QPushButton* bouton);
    // Every E and L to 0 after the user's confirmation, boxes cleared.
    void remiseAZero();
    // Copies the table into the record, computes and shows the effective values.
    void actualiserValeursCalculees();

    QTableWidget* tableau() const { return SgrSpectre; }
    TFrameMesureRadiometrique* frame(int i) const { return FFrames[static_cast<std::size_t>(i)]; }
    QLineEdit* eclairementMesure() const { return EdtELuminMes; }
    QLineEdit* luminanceMesuree() const { return EdtLLuminMes; }
    QLineEdit* eclairementCalcule() const { return EdtELuminCalc; }
    QLineEdit* luminanceCalculee() const { return EdtLLuminCalc; }
    QPushButton* boutonCalculE() const { return BtnCalcEcl; }
    QPushButton* boutonCalculL() const { return BtnCalcLum; }
    QTabWidget* onglets() const { return PageControl1; }
    TFrameTraceSpectre* graphique() const { return FrameTraceSpectre; }
    const RcRayonnement& rayonnement() const { return FRayonnement; }

private:
    void remplirTableau();
    void celluleModifiee(int ligne, int colonne);
    void appliquerCouverture();
    RcDomaine mesures() const;
    void afficherMesures(const RcDomaine& d);
    double valeurChamp(const QLineEdit* champ) const;

    const TabEff& FTables;
    TSpectreEtGeom* FspectreEtGeom = nullptr;
    RcRayonnement FRayonnement;
    bool FRemplissage = false;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* SgrSpectre = nullptr;
    QCheckBox* ChBoxUV = nullptr;
    QCheckBox* ChBoxVis = nullptr;
    QCheckBox* ChBoxIR = nullptr;
    QPushButton* BtnRAZ = nullptr;
    QHBoxLayout* FLigneBoutons = nullptr; // the import buttons and the callers' ones
    QPushButton* BitBtnImportE = nullptr;
    QPushButton* BitBtnImportL = nullptr;
    QPushButton* BtnCalcEcl = nullptr;
    QPushButton* BtnCalcLum = nullptr;
    QLineEdit* EdtELuminMes = nullptr;
    QLineEdit* EdtLLuminMes = nullptr;
    QLineEdit* EdtELuminCalc = nullptr;
    QLineEdit* EdtLLuminCalc = nullptr;
    TFrameTraceSpectre* FrameTraceSpectre = nullptr;
    std::array<TFrameMesureRadiometrique*, 8> FFrames{};
    TFrame_Valide* Frame_Valide1 = nullptr;
};

} // namespace lvx::editeur
