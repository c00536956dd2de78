// The import of a spectrum column from a text file: the file's lines (which the user may
// delete), the separator and the unit, and a preview of what is read (samples, lines set aside,
// chart) before it is accepted. OK is enabled only while the file reads; the error names the line.
#pragma once

#include "hazard/RcRayonnement.hpp"
#include "sources/LecteurSpectreTexte.hpp"

#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QChart;
class QComboBox;
class QLabel;
class QListWidget;
class QLineSeries;
class QPlainTextEdit;
class QPushButton;

namespace lvx {
class TFrame_Valide;
}

namespace lvx::editeur {

class TForm_importerSpectre : public QDialog {
    Q_OBJECT

public:
    // Reads the file's lines (at most 64 MB; a file that cannot be read shows its error and keeps
    // OK disabled). `luminance` offers the radiance units.
    TForm_importerSpectre(const QString& chemin, bool luminance, const Long_Onde& grille,
                          std::size_t nval, QWidget* parent = nullptr);

    // The spectrum resampled onto the grid (valid once the file reads).
    const std::array<double, kNbLongueursOnde>& resultat() const { return FResultat; }
    bool lisible() const { return FLu.has_value(); }
    const std::optional<SpectreLu>& lu() const { return FLu; }

    // The choices as the combo boxes hold them: separator 0 automatic, 1 blank, 2 comma,
    // 3 semicolon, 4 tab; the unit's index among those of the quantity.
    void choisirSeparateur(int item);
    void choisirUnite(int item);
    // Deletes the chosen lines of the list, then reads again.
    void supprimerSelection();

    QListWidget* lignes() const { return LstLignes; }
    QLabel* resume() const { return LblResume; }
    QPlainTextEdit* ecartees() const { return TxtEcartees; }
    QPushButton* boutonOK() const;

private:
    void relire();

    QString FNom;
    bool FLuminance;
    Long_Onde FGrille;
    std::size_t FNval;
    std::vector<std::string> FLignesBrutes; // the file's lines; a deleted one becomes empty
    std::vector<UniteSpectre> FUnites;
    std::optional<SpectreLu> FLu;
    std::array<double, kNbLongueursOnde> FResultat{};

    QListWidget* LstLignes = nullptr;
    QComboBox* CbxSeparateur = nullptr;
    QComboBox* CbxUnite = nullptr;
    QPushButton* BtnSupprimer = nullptr;
    QLabel* LblResume = nullptr;
    QPlainTextEdit* TxtEcartees = nullptr;
    QChart* FChart = nullptr;
    QLineSeries* FSerieLue = nullptr;
    QLineSeries* FSerieGrille = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;
};

} // namespace lvx::editeur
