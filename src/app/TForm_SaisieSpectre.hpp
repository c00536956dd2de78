// Read-only window of a placed source's radiation record: the spectrum as a table and a chart,
// the ranges it covers, the effective value of each hazard domain and the photometric values.
#pragma once

#include "hazard/RcRayonnement.hpp"

#include <QDialog>
#include <QList>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace lvx {

class TFrameTraceSpectre;
class TFrameValeurRadiometriquecalculee;

class TForm_SaisieSpectre : public QDialog {
    Q_OBJECT

public:
    explicit TForm_SaisieSpectre(QWidget* parent = nullptr);

    // Loads a record before the window is shown: value frames, chart and table.
    void setFRayonnement(const RcRayonnement& record_rayonnement);
    // The open report of the project and the file name of the current source; an empty
    // directory means no report is open and the save button stays disabled.
    void setRapport(const QString& repertoire_rapport, const QString& nom_fich_source);
    // Writes the chart as a JPEG picture under the name the report looks for. Throws ErreurLvx
    // when it cannot be written.
    void BtnSauveGraphClick();

    // "S" + the source file name without its first character, its last three characters
    // replaced by "JPG": ABCDEFGH.QZS gives SBCDEFGH.JPG.
    static QString nomImageSpectre(const QString& nom_fich_source);

    const RcRayonnement& getFRayonnement() const { return FRayonnement; }
    const RcDomaine& getFMesureRadiom() const { return FMesureRadiom; }
    QTabWidget* pages() const { return PageControl1; }
    QTableWidget* tableSpectre() const { return SgrSpectre; }
    TFrameTraceSpectre* frameTrace() const { return FrameTraceSpectre; }
    const QList<TFrameValeurRadiometriquecalculee*>& framesValeur() const { return FFramesValeur; }
    QCheckBox* caseUV() const { return ChBoxUV; }
    QCheckBox* caseVis() const { return ChBoxVis; }
    QCheckBox* caseIR() const { return ChBoxIR; }
    QPushButton* boutonSauveGraph() const { return BtnSauveGraph; }
    QPushButton* boutonFermer() const { return BtBtnFermer; }
    QLineEdit* editeurLuminance() const { return EdtLLuminCalc; }
    QLineEdit* editeurEclairement() const { return EdtELuminCalc; }

protected:
    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void SgrSpectreSelectCell(int ligne, int colonne);
    void ajusteColonnes();
    void coloreOnglets();

    QTabWidget* PageControl1 = nullptr;
    QGroupBox* GrpBoxDomSpec = nullptr;
    QCheckBox* ChBoxUV = nullptr;
    QCheckBox* ChBoxVis = nullptr;
    QCheckBox* ChBoxIR = nullptr;
    QTableWidget* SgrSpectre = nullptr;
    QPushButton* BtnSauveGraph = nullptr;
    TFrameTraceSpectre* FrameTraceSpectre = nullptr;
    QList<TFrameValeurRadiometriquecalculee*> FFramesValeur; // Frame_Es .. Frame_Epeau
    QLineEdit* EdtLLuminCalc = nullptr;
    QLineEdit* EdtELuminCalc = nullptr;
    QPushButton* BtBtnFermer = nullptr;

    RcRayonnement FRayonnement;
    RcDomaine FMesureRadiom;
    QString FRepertoireRapport;
    QString FNomFichSource;
};

} // namespace lvx
