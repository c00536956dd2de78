// The spectrum window of a placed source: two pages, the spectrum (table, chart, covered ranges)
// and the effective values per hazard domain with the photometric values.
#include "app/TForm_SaisieSpectre.hpp"

#include "app/TSDIAppForm.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrameTraceSpectre.hpp"
#include "widgets/TFrameValeurRadiometriquecalculee.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace lvx {

namespace {

// Band colours used by both the range boxes and the value frames: violet for ultraviolet, green
// for visible, red for infrared.
const QColor kViolet(128, 0, 128);
const QColor kVert(0, 128, 0);
const QColor kRouge(255, 0, 0);

// The eight value frames: domain, letters, band and colour.
struct DescriptionFrame {
    // Pointer to the RcDomaine member this frame shows, read from S_Domaine as
    // FMesureRadiom.*domaine.
    double RcDomaine::*domaine;
    const char* lettre;
    const char* indice;
    const char* bande;
    const QColor* couleur;
};
// Entry order fixes the grid place, at row i/4 and column i%4: entry 5 (780-1400 nm) sits at row
// 1, column 1.
const std::array<DescriptionFrame, 8> kFramesValeur = {{
    {&RcDomaine::Uvr, "E", "S", "180-400 nm", &kViolet},      // Frame_Es
    {&RcDomaine::Uva, "E", "UVA", "315-400 nm", &kViolet},    // Frame_Euva
    {&RcDomaine::Vis_E, "E", "B", "300-700 nm", &kVert},      // Frame_Eb
    {&RcDomaine::Vis_L, "L", "B", "300-700 nm", &kVert},      // Frame_Lb
    {&RcDomaine::VisIra, "L", "R", "380-1400 nm", &kVert},    // Frame_LR380
    {&RcDomaine::Ira, "L", "R", "780-1400 nm", &kRouge},      // Frame_LR780
    {&RcDomaine::Ir, "E", "IR", "780-3000 nm", &kRouge},      // Frame_Eir
    {&RcDomaine::IrPeau, "E", "PEAU", "380-3000 nm", &kRouge} // Frame_Epeau
}};

// Disabled so the user cannot toggle it. The Disabled palette group is coloured so the text keeps
// its band colour instead of turning grey.
QCheckBox* caseColoree(const QString& texte, const QColor& couleur, QWidget* parent) {
    auto* boite = new QCheckBox(texte, parent);
    boite->setEnabled(false);
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, couleur);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, couleur);
    boite->setPalette(palette);
    return boite;
}

} // namespace

// Two tabs plus a close button. F1 opens the spectrum help, table clicks pick the quantity drawn,
// and tab changes recolour the tab titles.
TForm_SaisieSpectre::TForm_SaisieSpectre(QWidget* parent) : QDialog(parent) {
    setWindowTitle(intitule(199));
    auto* disposition = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    disposition->addWidget(PageControl1, 1);

    // First page: covered ranges, table and chart.
    auto* TabSheet1 = new QWidget;
    auto* page1 = new QGridLayout(TabSheet1);
    GrpBoxDomSpec = new QGroupBox(intitule(252), TabSheet1);
    auto* ligneCases = new QHBoxLayout(GrpBoxDomSpec);
    ChBoxUV = caseColoree(QStringLiteral("180 - 400 nm"), kViolet, GrpBoxDomSpec);
    ChBoxVis = caseColoree(QStringLiteral("300 - 780 nm"), kVert, GrpBoxDomSpec);
    ChBoxIR = caseColoree(QStringLiteral("780 - 3000 nm"), kRouge, GrpBoxDomSpec);
    ligneCases->addWidget(ChBoxUV);
    ligneCases->addWidget(ChBoxVis);
    ligneCases->addWidget(ChBoxIR);
    // Three read-only columns; rows are added by setFRayonnement.
    SgrSpectre = new QTableWidget(0, 3, TabSheet1);
    SgrSpectre->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SgrSpectre->verticalHeader()->hide();
    SgrSpectre->setHorizontalHeaderLabels(
        {QStringLiteral("\u03BB"),
         QStringLiteral("E\u03BB\nW\u00B7m\u207B\u00B2\u00B7nm\u207B\u00B9"),
         QStringLiteral("L\u03BB\nW\u00B7m\u207B\u00B2\u00B7sr\u207B\u00B9\u00B7nm\u207B\u00B9")});
    SgrSpectre->setMinimumWidth(300);
    BtnSauveGraph = new QPushButton(intitule(222), TabSheet1);
    FrameTraceSpectre = new TFrameTraceSpectre(TabSheet1);
    page1->addWidget(GrpBoxDomSpec, 0, 0);
    page1->addWidget(SgrSpectre, 1, 0);
    page1->addWidget(BtnSauveGraph, 2, 0);
    // The chart spans all three rows of column 1, which takes the extra width.
    page1->addWidget(FrameTraceSpectre, 0, 1, 3, 1);
    page1->setColumnStretch(1, 1);
    PageControl1->addTab(TabSheet1, intitule(249));

    // Second page: the effective values and the photometric values.
    auto* TabSheet2 = new QWidget;
    auto* page2 = new QGridLayout(TabSheet2);
    for (std::size_t i = 0; i < kFramesValeur.size(); ++i) {
        auto* frame = new TFrameValeurRadiometriquecalculee(TabSheet2);
        FFramesValeur.append(frame);
        // The eight frames fill rows 0 and 1; the photometric box sits in row 2, and row 3's
        // stretch pushes everything up.
        page2->addWidget(frame, static_cast<int>(i / 4), static_cast<int>(i % 4));
    }
    auto* panneau = new QGroupBox(TabSheet2);
    auto* photometrie = new QGridLayout(panneau);
    EdtLLuminCalc = new QLineEdit(panneau);
    EdtELuminCalc = new QLineEdit(panneau);
    for (QLineEdit* champ : {EdtLLuminCalc, EdtELuminCalc}) {
        champ->setReadOnly(true);
        champ->setAlignment(Qt::AlignRight);
    }
    photometrie->addWidget(EdtLLuminCalc, 0, 0);
    photometrie->addWidget(new QLabel(QStringLiteral("cd\u00B7m\u207B\u00B2"), panneau), 0, 1);
    photometrie->addWidget(EdtELuminCalc, 1, 0);
    photometrie->addWidget(new QLabel(QStringLiteral("Lx"), panneau), 1, 1);
    page2->addWidget(panneau, 2, 0, 1, 2);
    page2->setRowStretch(3, 1);
    PageControl1->addTab(TabSheet2, intitule(251));

    BtBtnFermer = new QPushButton(intitule(188), this);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(BtBtnFermer);
    disposition->addLayout(bas);

    connect(BtBtnFermer, &QPushButton::clicked, this, &QDialog::accept);
    // F1: the user guide at the page of the spectrum.
    auto* aide = new QShortcut(QKeySequence(Qt::Key_F1), this);
    aide->setContext(Qt::WindowShortcut);
    connect(aide, &QShortcut::activated, this, [this] { ouvreAide(this, kSujetSpectre); });
    // An error from saving the picture is shown in a message instead of leaving the slot.
    connect(BtnSauveGraph, &QPushButton::clicked, this, [this] {
        try {
            BtnSauveGraphClick();
        } catch (const std::exception& e) {
            afficherErreurApplication(this, texteException(e));
        }
    });
    // Mouse clicks and keyboard moves both choose the quantity drawn from the column.
    connect(SgrSpectre, &QTableWidget::cellClicked, this,
            [this](int ligne, int colonne) { SgrSpectreSelectCell(ligne, colonne); });
    connect(SgrSpectre, &QTableWidget::currentCellChanged, this,
            [this](int ligne, int colonne, int, int) { SgrSpectreSelectCell(ligne, colonne); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { coloreOnglets(); });
    // currentChanged has not fired yet, so the first colouring is done here.
    coloreOnglets();
    resize(1000, 640);
}

// The active tab reads in blue.
void TForm_SaisieSpectre::coloreOnglets() {
    QTabBar* barre = PageControl1->tabBar();
    for (int i = 0; i < barre->count(); ++i)
        barre->setTabTextColor(i, i == barre->currentIndex()
                                      ? QColor(Qt::blue)
                                      : palette().color(QPalette::WindowText));
}

// Column widths are one fifth, two fifths and two fifths, less 5 px each: a 300 px viewport gives
// 60, 115 and 115.
void TForm_SaisieSpectre::ajusteColonnes() {
    const int w = SgrSpectre->viewport()->width();
    SgrSpectre->setColumnWidth(0, w / 5);
    SgrSpectre->setColumnWidth(1, 2 * w / 5 - 5);
    SgrSpectre->setColumnWidth(2, 2 * w / 5 - 5);
}

void TForm_SaisieSpectre::resizeEvent(QResizeEvent* evenement) {
    QDialog::resizeEvent(evenement);
    ajusteColonnes();
}

// Every showing opens on the spectrum page with quantity 0. Saving is allowed only when a report
// folder is set.
void TForm_SaisieSpectre::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    PageControl1->setCurrentIndex(0);
    FrameTraceSpectre->choisirGrandeur(0);
    BtnSauveGraph->setEnabled(!FRepertoireRapport.isEmpty());
    ajusteColonnes();
}

void TForm_SaisieSpectre::setRapport(const QString& repertoire_rapport,
                                     const QString& nom_fich_source) {
    FRepertoireRapport = repertoire_rapport;
    FNomFichSource = nom_fich_source;
    // setRapport may come before or after showing, so both places update the button.
    BtnSauveGraph->setEnabled(!FRepertoireRapport.isEmpty());
}

void TForm_SaisieSpectre::setFRayonnement(const RcRayonnement& record_rayonnement) {
    FRayonnement = record_rayonnement;
    FMesureRadiom = FRayonnement.S_Domaine;

    for (qsizetype i = 0; i < FFramesValeur.size(); ++i) {
        const DescriptionFrame& d = kFramesValeur[static_cast<std::size_t>(i)];
        FFramesValeur[i]->initCouleur(*d.couleur);
        FFramesValeur[i]->initLabelEtValeurMesuree(
            QString::fromLatin1(d.lettre), QString::fromLatin1(d.indice),
            QString::fromLatin1(d.bande), FMesureRadiom.*d.domaine);
    }
    EdtELuminCalc->setText(texteValeurFixe3(FMesureRadiom.lumineux_E));
    EdtLLuminCalc->setText(texteValeurFixe3(FMesureRadiom.Lumineux_L));

    // Negative counts give an empty table, and counts above kNbLongueursOnde are capped. Spectrum
    // arrays are read from index 1, and point i goes to row i-1.
    const int nval = std::clamp<int>(FRayonnement.Nval, 0, static_cast<int>(kNbLongueursOnde));
    FrameTraceSpectre->initFrame();
    FrameTraceSpectre->initSerieGraphique(nval, FRayonnement.S_Spect_Ecl.Lambda);

    // The chart carries the values as the table shows them: five significant digits.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    auto texteExposant = [&locale](double x) { return locale.toString(x, 'E', 4); };
    // Reads the table text back for the chart and falls back to the raw value if parsing fails:
    // 1.234567e-3 shows as "1.2346E-03" and is drawn as 0.0012346.
    auto relu = [&locale](const QString& texte, double x) {
        bool ok = false;
        const double valeur = locale.toDouble(texte, &ok);
        return ok ? valeur : x;
    };
    SgrSpectre->clearContents();
    SgrSpectre->setRowCount(nval);
    for (int i = 1; i <= nval; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double lambda = FRayonnement.S_Spect_Ecl.Lambda[k];
        const double e = FRayonnement.S_Spect_Ecl.Valeur[k];
        const double l = FRayonnement.S_Spect_Lum.Valeur[k];
        const QString texteE = texteExposant(e);
        const QString texteL = texteExposant(l);
        auto cellule = [](const QString& texte) {
            auto* item = new QTableWidgetItem(texte);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return item;
        };
        // With 'g' and 15 digits, whole wavelengths show without decimals: 380 reads "380".
        SgrSpectre->setItem(i - 1, 0, cellule(locale.toString(lambda, 'g', 15)));
        SgrSpectre->setItem(i - 1, 1, cellule(texteE));
        SgrSpectre->setItem(i - 1, 2, cellule(texteL));
        FrameTraceSpectre->miseAJourTraceSpectreEcl(i, lambda, relu(texteE, e));
        FrameTraceSpectre->miseAJourTraceSpectreLum(i, lambda, relu(texteL, l));
    }
    // Both quantities are drawn in turn; the radiance is the one left shown.
    FrameTraceSpectre->choisirGrandeur(0);
    FrameTraceSpectre->choisirGrandeur(1);

    ChBoxUV->setChecked(FRayonnement.SpectreUv);
    ChBoxVis->setChecked(FRayonnement.SpectreVis);
    ChBoxIR->setChecked(FRayonnement.SpectreIr);
}

void TForm_SaisieSpectre::SgrSpectreSelectCell(int ligne, int colonne) {
    // A negative row means no current cell. Column 0 leaves the quantity drawn unchanged.
    if (ligne < 0)
        return;
    if (colonne == 1)
        FrameTraceSpectre->choisirGrandeur(0);
    else if (colonne == 2)
        FrameTraceSpectre->choisirGrandeur(1);
}

QString TForm_SaisieSpectre::nomImageSpectre(const QString& nom_fich_source) {
    // Replaces the first character with "S" and drops the last three characters, at most all but
    // "S". "X0012.SRC" gives "S0012.JPG", and an empty name gives "SJPG".
    QString nom = QStringLiteral("S") + nom_fich_source.mid(1);
    nom.chop(std::min<qsizetype>(3, nom.size() - 1));
    return nom + QStringLiteral("JPG"); // the picture of the spectrum the report embeds
}

void TForm_SaisieSpectre::BtnSauveGraphClick() {
    // The picture is written in the report folder; the button is enabled only when that folder is
    // set.
    FrameTraceSpectre->sauveGraphique(
        QDir(FRepertoireRapport).filePath(nomImageSpectre(FNomFichSource)));
}

} // namespace lvx
