// The source editor's photometric curve window: the grid of C planes and gamma angles, the table
// of intensities, the two laws, the import of an IES, EULUMDAT or curve file, copy and paste of
// columns, and the 3D and polar views. The window works on its own copy of the curve; OK hands it
// back to the curve given at InitCourbe, cancelling leaves that curve as it was.
#pragma once

#include "sources/TCourbe.hpp"

#include <QDialog>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPolarChart;
class QLineSeries;
class QPushButton;
class QTableWidget;

namespace lvx {
class TFrame_Valide;
}

namespace lvx::editeur {

class Vue3DCourbe;

class TForm_saisieCourbePhotom : public QDialog {
    Q_OBJECT

public:
    explicit TForm_saisieCourbePhotom(QWidget* parent = nullptr);

    // The curve under edit (not owned) and whether the source already had one (the table is then
    // editable; a new curve waits for a grid, a law or a file).
    void InitCourbe(TCourbe& courbe, bool mode_modif);
    // The curve as the window holds it: the law, or the table read from the cells with a
    // reference flux of 1 (the stored curve is relative to 1 whatever the file said).
    TCourbe courbeSaisie() const;
    // Copies courbeSaisie() into the curve given at InitCourbe (OK does it).
    void appliquer();

    // The grid definition from the six fields, after the confirmation when the table is in use;
    // a refused definition shows why and changes nothing.
    void definirGrille();
    // The laws, after the confirmation: C 0 .. 360 by 20, gamma 0 .. 90 by 10.
    void loiUniforme();
    void loiCosinus();
    // Reads an IES, EULUMDAT or curve file into the table; a faulty file shows its error (file,
    // line) and keeps the table. Tests replace the file dialog's answer with `choisirFichier`.
    void importer();
    void importerFichier(const QString& chemin);
    std::function<QString(QWidget*)> choisirFichier;
    // The columns of the selection to the clipboard (tab-separated, in the user's locale) and
    // from it, from the current column on; the last column repeats the first.
    void copierColonnes();
    void collerColonnes();
    // The plane shown in the polar view.
    void afficherPlan(int colonne);

    QTableWidget* tableau() const { return SgrAngle; }
    QLineEdit* champ(int i) const { return FChamps[static_cast<std::size_t>(i)]; }
    QPushButton* boutonOK() const;
    QLabel* labelPlan() const { return LblC; }
    QLabel* labelFlux() const { return LblFlux; }
    double valeurMax() const { return FValeurMax; }

private:
    void disposerGrille();
    void remplirDepuisCourbe();
    void remplirLoi(bool cosinus);
    void celluleModifiee(int ligne, int colonne);
    void actualiserVues();
    void actualiserOK();
    double valeurCellule(int ligne, int colonne) const;
    bool tourComplet() const;
    QColor couleurPlan(int colonne) const;

    TCourbe* FCourbeAppelant = nullptr;
    TCourbe FCourbe;
    std::vector<double> FTabC;
    std::vector<double> FTabGamma;
    double FValeurMax = 0;
    bool FRemplissage = false;
    int FPlanAffiche = 0;

    std::array<QLineEdit*, 6> FChamps{}; // C start, end, step; gamma start, end, step
    QPushButton* BBnvalid = nullptr;
    QPushButton* BtBtnOuvrirIES = nullptr;
    QPushButton* BtBtnIConstant = nullptr;
    QPushButton* BtBtnICosGamma = nullptr;
    QTableWidget* SgrAngle = nullptr;
    QLabel* LblC = nullptr;
    QLabel* LblFlux = nullptr;
    QLabel* LblFichier = nullptr;
    QPolarChart* FPolaire = nullptr;
    QLineSeries* FSeriePolaire = nullptr;
    Vue3DCourbe* FVue3D = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;
};

} // namespace lvx::editeur
