// The editor's spectrum window: table, coverage, measured and computed values, derivations,
// import and chart.
#include "editor/mesures/TForm_SaisieSpectre.hpp"

#include "common/MessagesMesures.hpp"
#include "editor/TSpectreEtGeom.hpp"
#include "editor/mesures/TForm_importerSpectre.hpp"
#include "editor/mesures/TFrameMesureRadiometrique.hpp"
#include "hazard/TSpectre.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TFrameTraceSpectre.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lvx::editeur {

namespace {

// Band colours of the eight measurement frames: violet for ultraviolet, green for visible and red
// for infrared.
const QColor kViolet(128, 0, 128);
const QColor kVert(0, 128, 0);
const QColor kRouge(255, 0, 0);

// One frame's label parts: quantity letter, subscript, band text and colour; kFrames and kDomaines
// must stay in the same order because the same index joins them.
struct DescriptionFrame {
    const char* lettre;
    const char* indice;
    const char* bande;
    const QColor* couleur;
};
// Frame_Es, Frame_Euva, Frame_Eb, Frame_Lb, Frame_LR380, Frame_LR780, Frame_Eir, Frame_Epeau.
const std::array<DescriptionFrame, 8> kFrames = {{
    {"E", "S", "180-400 nm", &kViolet},
    {"E", "UVA", "315-400 nm", &kViolet},
    {"E", "B", "300-700 nm", &kVert},
    {"L", "B", "300-700 nm", &kVert},
    {"L", "R", "380-1400 nm", &kVert},
    {"L", "R", "780-1400 nm", &kRouge},
    {"E", "IR", "780-3000 nm", &kRouge},
    {"E", "PEAU", "380-3000 nm", &kRouge},
}};
// The domain each frame shows (Frame_Es also feeds Uvbc).
constexpr std::array<double RcDomaine::*, 8> kDomaines = {
    &RcDomaine::Uvr,    &RcDomaine::Uva, &RcDomaine::Vis_E, &RcDomaine::Vis_L,
    &RcDomaine::VisIra, &RcDomaine::Ira, &RcDomaine::Ir,    &RcDomaine::IrPeau};

// Index 221 of the grid is 400 nm: the derivations scale over the visible and beyond.
constexpr std::size_t kIndice400nm = 221;

using Valeurs = TableauBase1<double, kNbLongueursOnde>;

// The first positive value at or after i0 and the end of the positive run it starts; an empty
// range (first > last) when none.
std::pair<std::size_t, std::size_t> plagePositive(const Valeurs& v, std::size_t n, std::size_t i0) {
    // Worked example with one-based v = 0,0,3,4,0,5 and n = 6: i0 = 1 skips to index 3 and the run
    // ends at 4, giving {3, 4}; i0 = 5 gives {6, 6}.
    std::size_t i = i0;
    while (i <= n && !(v[i] > 0))
        ++i;
    // {n + 1, n} marks "none found"; callers test the start against n before using the range.
    if (i > n)
        return {n + 1, n};
    std::size_t fin = i;
    while (fin + 1 <= n && v[fin + 1] > 0)
        ++fin;
    return {i, fin};
}

// The trapezoidal integral of v over the samples first .. last.
double integraleSurPlage(const Long_Onde& l, const Valeurs& v, std::size_t premier,
                         std::size_t dernier) {
    // Each sample's value is weighted by a width taken from its neighbours: the first uses the
    // step after it, the last the step before it, and an interior one half the span between its
    // neighbours. For wavelengths 400, 401 and 402 nm with values 1, 2 and 1, every width is 1 and
    // the sum is 4.
    double s = 0;
    for (std::size_t i = premier; i <= dernier; ++i) {
        double largeur = 0;
        // A single sample uses the step to the next grid point, or a width of 0 at the grid's last
        // point, where no next wavelength exists.
        if (premier == dernier || i == premier)
            largeur = i + 1 <= kNbLongueursOnde ? l[i + 1] - l[i] : 0;
        else if (i == dernier)
            largeur = l[i] - l[i - 1];
        else
            largeur = (l[i + 1] - l[i - 1]) / 2.0;
        s += v[i] * largeur;
    }
    return s;
}

// The search starts at 0, so when no value is positive the result is {0, 0}; on ties the first
// index wins.
std::pair<double, std::size_t> maximum(const Valeurs& v, std::size_t n) {
    double m = 0;
    std::size_t k = 0;
    for (std::size_t i = 1; i <= n; ++i)
        if (v[i] > m) {
            m = v[i];
            k = i;
        }
    return {m, k};
}

// Four decimals in exponent form with the current locale's decimal separator; cell edits are
// rewritten in this form too.
QString texteExposant(double x) {
    return QLocale().toString(x, 'E', 4);
}

// The table's cells take the characters of a number in exponent form only: digits, a decimal
// separator, the signs and the exponent's letter.
class DelegueSpectre : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editeur = QStyledItemDelegate::createEditor(parent, option, index);
        // Only line-edit editors get the character filter; any other editor the default delegate
        // makes is returned unfiltered.
        if (auto* champ = qobject_cast<QLineEdit*>(editeur))
            installeFiltre(champ, [](const QLineEdit*, QChar c) {
                return c.isDigit() || estSeparateurDecimal(c) || c == QLatin1Char('+') ||
                       c == QLatin1Char('-') || c == QLatin1Char('E') || c == QLatin1Char('e');
            });
        return editeur;
    }
};

} // namespace

TForm_SaisieSpectre::TForm_SaisieSpectre(const TabEff& tables, QWidget* parent)
    : QDialog(parent), FTables(tables) {
    setWindowTitle(intitule(kMsgTitreSaisieSpectre));
    auto* disposition = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    disposition->addWidget(PageControl1, 1);

    // First page: coverage, table, its buttons and the chart.
    auto* page1 = new QWidget;
    auto* grille1 = new QGridLayout(page1);
    auto* couverture = new QGroupBox(intitule(252), page1);
    auto* cases = new QHBoxLayout(couverture);
    ChBoxUV = new QCheckBox(QStringLiteral("200 - 400 nm"), couverture);
    ChBoxVis = new QCheckBox(QStringLiteral("300 - 780 nm"), couverture);
    ChBoxIR = new QCheckBox(QStringLiteral("780 - 3000 nm"), couverture);
    // Toggling any box reapplies the coverage; while Init sets the boxes, FRemplissage makes
    // appliquerCouverture return early.
    for (QCheckBox* c : {ChBoxUV, ChBoxVis, ChBoxIR}) {
        cases->addWidget(c);
        connect(c, &QCheckBox::toggled, this, [this] { appliquerCouverture(); });
    }
    SgrSpectre = new QTableWidget(0, 3, page1);
    SgrSpectre->verticalHeader()->hide();
    SgrSpectre->setHorizontalHeaderLabels(
        {QStringLiteral("\u03BB (nm)"),
         QStringLiteral("E\u03BB\nW\u00B7m\u207B\u00B2\u00B7nm\u207B\u00B9"),
         QStringLiteral("L\u03BB\nW\u00B7m\u207B\u00B2\u00B7sr\u207B\u00B9\u00B7nm\u207B\u00B9")});
    // Every heading whole: the columns share the width, which is at least their headings'.
    int largeur = 2 * SgrSpectre->frameWidth() +
                  SgrSpectre->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // The width is the sum of the heading size hints plus the frame, a vertical scrollbar and 8
    // pixels of margin, and never less than 330.
    for (int c = 0; c < SgrSpectre->columnCount(); ++c)
        largeur += SgrSpectre->horizontalHeader()->sectionSizeHint(c);
    SgrSpectre->setMinimumWidth(std::max(330, largeur));
    SgrSpectre->setItemDelegate(new DelegueSpectre(SgrSpectre));
    SgrSpectre->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    BitBtnImportE = new QPushButton(intitule(kMsgImporterE), page1);
    BitBtnImportL = new QPushButton(intitule(kMsgImporterL), page1);
    BtnRAZ = new QPushButton(QStringLiteral("= 0"), page1);
    auto* boutons = new QHBoxLayout;
    // The row is kept so ajouterBouton can insert more buttons later.
    FLigneBoutons = boutons;
    boutons->addWidget(BitBtnImportE);
    boutons->addWidget(BitBtnImportL);
    boutons->addWidget(BtnRAZ);
    FrameTraceSpectre = new TFrameTraceSpectre(page1);
    grille1->addWidget(couverture, 0, 0);
    grille1->addWidget(SgrSpectre, 1, 0);
    grille1->addLayout(boutons, 2, 0);
    // The chart spans the three rows of column 1, and that column takes all extra width.
    grille1->addWidget(FrameTraceSpectre, 0, 1, 3, 1);
    grille1->setColumnStretch(1, 1);
    PageControl1->addTab(page1, intitule(249));

    // Second page: the eight frames and the photometric values.
    auto* page2 = new QWidget;
    auto* grille2 = new QGridLayout(page2);
    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        auto* f = new TFrameMesureRadiometrique(page2);
        const DescriptionFrame& d = kFrames[i];
        f->init(QString::fromLatin1(d.lettre), QString::fromLatin1(d.indice),
                QString::fromLatin1(d.bande), *d.couleur);
        FFrames[i] = f;
        // Two frames per row: frame i goes to row i / 2, column i % 2, so frame 5 lands at row 2,
        // column 1, and the photometric box takes row 4.
        grille2->addWidget(f, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    auto* photometrie = new QGroupBox(page2);
    auto* gp = new QGridLayout(photometrie);
    EdtELuminMes = new QLineEdit(photometrie);
    EdtLLuminMes = new QLineEdit(photometrie);
    EdtELuminCalc = new QLineEdit(photometrie);
    EdtLLuminCalc = new QLineEdit(photometrie);
    for (QLineEdit* c : {EdtELuminMes, EdtLLuminMes, EdtELuminCalc, EdtLLuminCalc})
        c->setAlignment(Qt::AlignRight);
    // The computed fields only display; the measured ones accept real-number characters only.
    EdtELuminCalc->setReadOnly(true);
    EdtLLuminCalc->setReadOnly(true);
    installeFiltre(EdtELuminMes, filtreSaisieReel);
    installeFiltre(EdtLLuminMes, filtreSaisieReel);
    gp->addWidget(new QLabel(intitule(kMsgCalcul), photometrie), 0, 1);
    gp->addWidget(new QLabel(intitule(kMsgMesure), photometrie), 0, 2);
    gp->addWidget(new QLabel(intitule(kMsgEclairementLumineux), photometrie), 1, 0);
    gp->addWidget(EdtELuminCalc, 1, 1);
    gp->addWidget(EdtELuminMes, 1, 2);
    gp->addWidget(new QLabel(QStringLiteral("lx"), photometrie), 1, 3);
    gp->addWidget(new QLabel(intitule(kMsgLuminanceLumineuse), photometrie), 2, 0);
    gp->addWidget(EdtLLuminCalc, 2, 1);
    gp->addWidget(EdtLLuminMes, 2, 2);
    gp->addWidget(new QLabel(QStringLiteral("cd\u00B7m\u207B\u00B2"), photometrie), 2, 3);
    BtnCalcEcl = new QPushButton(intitule(kMsgCalculerE), photometrie);
    BtnCalcLum = new QPushButton(intitule(kMsgCalculerL), photometrie);
    gp->addWidget(BtnCalcEcl, 1, 4);
    gp->addWidget(BtnCalcLum, 2, 4);
    grille2->addWidget(photometrie, 4, 0, 1, 2);
    grille2->setRowStretch(5, 1);
    PageControl1->addTab(page2, intitule(251));

    Frame_Valide1 = new TFrame_Valide(this);
    disposition->addWidget(Frame_Valide1);
    // Only accepting writes the edited radiation back into the record; rejecting leaves the record
    // unchanged.
    connect(this, &QDialog::accepted, this, [this] { appliquer(); });

    // Wraps a handler so any std::exception it raises, such as a failed import, is shown in a
    // message box and does not leave the slot.
    const auto protege = [this](auto action) {
        return [this, action] {
            try {
                action();
            } catch (const std::exception& e) {
                afficheErreurTexte(this, texteException(e));
            }
        };
    };
    connect(BitBtnImportE, &QPushButton::clicked, this, protege([this] { importer(false); }));
    connect(BitBtnImportL, &QPushButton::clicked, this, protege([this] { importer(true); }));
    connect(BtnRAZ, &QPushButton::clicked, this, protege([this] { remiseAZero(); }));
    connect(BtnCalcEcl, &QPushButton::clicked, this,
            protege([this] { calculerEclairementDepuisLuminance(); }));
    connect(BtnCalcLum, &QPushButton::clicked, this,
            protege([this] { calculerLuminanceDepuisEclairement(); }));
    connect(SgrSpectre, &QTableWidget::cellChanged, this,
            [this](int l, int c) { celluleModifiee(l, c); });
    // Moving to column 1 shows the illuminance series on the chart and column 2 the luminance
    // series; the wavelength column changes nothing.
    connect(SgrSpectre, &QTableWidget::currentCellChanged, this, [this](int, int c, int, int) {
        if (c == 1 || c == 2)
            FrameTraceSpectre->choisirGrandeur(c - 1);
    });
    for (QLineEdit* c : {EdtELuminMes, EdtLLuminMes})
        connect(c, &QLineEdit::editingFinished, this, [this] { actualiserValeursCalculees(); });
    // choisirFichier is a replaceable member; when it is empty or the user cancels, importer only
    // refreshes the computed values.
    choisirFichier = [](QWidget* fenetre) {
        return QFileDialog::getOpenFileName(fenetre, intitule(kMsgTitreImport), QString(),
                                            intitule(kMsgFiltreSpectres));
    };
    resize(1080, 660);
}

void TForm_SaisieSpectre::ajouterBouton(QPushButton* bouton) {
    bouton->setParent(this);
    // Inserting at count() - 1 puts each new button before the last item, so the "= 0" button
    // stays at the right end.
    FLigneBoutons->insertWidget(FLigneBoutons->count() - 1, bouton);
}

void TForm_SaisieSpectre::Init(TSpectreEtGeom& spectre_et_geom) {
    // The window edits its own copy in FRayonnement and keeps the pointer so appliquer can write
    // it back. The record must therefore stay alive until the dialog is accepted.
    FspectreEtGeom = &spectre_et_geom;
    FRayonnement = spectre_et_geom.DonneeRef().S_Rayonnement;
    // Nval is clamped to 1..841 so the row count and every one-based loop stay inside the arrays;
    // for example a record with Nval 0 shows one row.
    FRayonnement.Nval = static_cast<std::int16_t>(
        std::clamp<int>(FRayonnement.Nval, 1, static_cast<int>(kNbLongueursOnde)));
    afficherMesures(FRayonnement.S_Domaine);
    // FRemplissage blocks the toggled handlers, so the table is filled before the coverage is
    // applied once, explicitly, at the end.
    FRemplissage = true;
    ChBoxUV->setChecked(FRayonnement.SpectreUv);
    ChBoxVis->setChecked(FRayonnement.SpectreVis);
    ChBoxIR->setChecked(FRayonnement.SpectreIr);
    FRemplissage = false;
    remplirTableau();
    appliquerCouverture();
}

// The frames read their measured values through kDomaines, in the same order as kFrames.
void TForm_SaisieSpectre::afficherMesures(const RcDomaine& d) {
    for (std::size_t i = 0; i < FFrames.size(); ++i)
        FFrames[i]->setValeurMesuree(d.*kDomaines[i]);
    EdtELuminMes->setText(texteFixe(d.lumineux_E, 0));
    EdtLLuminMes->setText(texteFixe(d.Lumineux_L, 0));
}

void TForm_SaisieSpectre::remplirTableau() {
    // Setting items raises cellChanged for each one; the flag makes celluleModifiee ignore them
    // until filling ends.
    FRemplissage = true;
    const auto n = static_cast<std::size_t>(FRayonnement.Nval);
    FrameTraceSpectre->initFrame();
    FrameTraceSpectre->initSerieGraphique(static_cast<std::int32_t>(n),
                                          FRayonnement.S_Spect_Ecl.Lambda);
    SgrSpectre->setRowCount(static_cast<int>(n));
    for (std::size_t k = 1; k <= n; ++k) {
        const int ligne = static_cast<int>(k) - 1;
        const double lambda = FRayonnement.S_Spect_Ecl.Lambda[k];
        // Wavelengths are fixed by the grid, so that column cannot be edited.
        auto* l = new QTableWidgetItem(QString::number(lambda));
        l->setFlags(l->flags() & ~Qt::ItemIsEditable);
        SgrSpectre->setItem(ligne, 0, l);
        const double e = FRayonnement.S_Spect_Ecl.Valeur[k];
        const double lu = FRayonnement.S_Spect_Lum.Valeur[k];
        SgrSpectre->setItem(ligne, 1, new QTableWidgetItem(texteExposant(e)));
        SgrSpectre->setItem(ligne, 2, new QTableWidgetItem(texteExposant(lu)));
        for (int c = 1; c <= 2; ++c)
            SgrSpectre->item(ligne, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FrameTraceSpectre->miseAJourTraceSpectreEcl(static_cast<std::int32_t>(k), lambda, e);
        FrameTraceSpectre->miseAJourTraceSpectreLum(static_cast<std::int32_t>(k), lambda, lu);
    }
    // Both series have just been rebuilt; selecting luminance and then illuminance leaves
    // illuminance shown.
    FrameTraceSpectre->choisirGrandeur(1);
    FrameTraceSpectre->choisirGrandeur(0);
    FRemplissage = false;
    actualiserValeursCalculees();
}

void TForm_SaisieSpectre::celluleModifiee(int ligne, int colonne) {
    // Filling, the wavelength column and rows beyond Nval are ignored; the row maps to sample row
    // + 1.
    if (FRemplissage || colonne < 1 || ligne < 0 || ligne >= FRayonnement.Nval)
        return;
    const auto k = static_cast<std::size_t>(ligne) + 1;
    RcRepart_spect& r = colonne == 1 ? FRayonnement.S_Spect_Ecl : FRayonnement.S_Spect_Lum;
    bool ok = false;
    const double v = lireNombre(SgrSpectre->item(ligne, colonne)->text(), &ok);
    // Set before the cell is rewritten below, so that rewrite does not call this method again.
    FRemplissage = true;
    // Unreadable, infinite or negative input is rejected with a beep. Either way the cell is
    // rewritten from the stored value: an accepted 0.5 shows as 5.0000E-01 (comma separator in a
    // French locale), and a rejected entry returns to the old value.
    if (ok && std::isfinite(v) && v >= 0) {
        r.Valeur[k] = v;
        if (colonne == 1)
            FrameTraceSpectre->miseAJourTraceSpectreEcl(static_cast<std::int32_t>(k), r.Lambda[k],
                                                        v);
        else
            FrameTraceSpectre->miseAJourTraceSpectreLum(static_cast<std::int32_t>(k), r.Lambda[k],
                                                        v);
        FrameTraceSpectre->choisirGrandeur(colonne - 1);
    } else {
        QApplication::beep();
    }
    SgrSpectre->item(ligne, colonne)->setText(texteExposant(r.Valeur[k]));
    FRemplissage = false;
    actualiserValeursCalculees();
}

void TForm_SaisieSpectre::cocherCouverture(bool uv, bool vis, bool ir) {
    ChBoxUV->setChecked(uv);
    ChBoxVis->setChecked(vis);
    ChBoxIR->setChecked(ir);
}

void TForm_SaisieSpectre::appliquerCouverture() {
    if (FRemplissage)
        return;
    const bool uv = ChBoxUV->isChecked();
    const bool vis = ChBoxVis->isChecked();
    const bool ir = ChBoxIR->isChecked();
    FRayonnement.SpectreUv = uv;
    FRayonnement.SpectreVis = vis;
    FRayonnement.SpectreIr = ir;
    // The table is disabled when no band is covered, but the values it holds are kept.
    SgrSpectre->setEnabled(uv || vis || ir);
    // A band the spectrum covers is computed, not measured: its frames go read-only at 0.
    const auto lecture = [this](std::initializer_list<int> frames, bool seule) {
        for (int i : frames)
            FFrames[static_cast<std::size_t>(i)]->setLectureSeule(seule);
    };
    // Frames 0 and 1 are ultraviolet, 2 and 3 visible, and 5 and 6 near and far infrared; frames 4
    // and 7 span both the visible and the infrared, so they need both bands.
    lecture({0, 1}, uv);
    lecture({2, 3}, vis);
    lecture({5, 6}, ir);
    lecture({4, 7}, vis && ir);
    // The photometric fields depend on the visible band only; unchecking it also sets them to 0.
    EdtELuminMes->setEnabled(vis);
    EdtLLuminMes->setEnabled(vis);
    if (!vis) {
        EdtELuminMes->setText(QStringLiteral("0"));
        EdtLLuminMes->setText(QStringLiteral("0"));
    }
    BtnCalcEcl->setEnabled(vis);
    BtnCalcLum->setEnabled(vis);
    actualiserValeursCalculees();
}

void TForm_SaisieSpectre::actualiserValeursCalculees() {
    // The values the spectrum gives, whatever it covers: the measured ones stand beside them.
    RcRayonnement r = FRayonnement;
    r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    const RcDomaine calcul = TSpectre(r, FTables).getSRayonnement().S_Domaine;
    for (std::size_t i = 0; i < FFrames.size(); ++i)
        FFrames[i]->setValeurCalculee(calcul.*kDomaines[i]);
    EdtELuminCalc->setText(texteFixe(calcul.lumineux_E, 0));
    EdtLLuminCalc->setText(texteFixe(calcul.Lumineux_L, 0));
}

double TForm_SaisieSpectre::valeurChamp(const QLineEdit* champ) const {
    bool ok = false;
    const double v = lireNombre(champ->text(), &ok);
    // Unreadable or non-finite text counts as 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

RcDomaine TForm_SaisieSpectre::mesures() const {
    RcDomaine d;
    // Each frame's measured value goes back through the same member pointers used to display it.
    for (std::size_t i = 0; i < FFrames.size(); ++i)
        d.*kDomaines[i] = FFrames[i]->valeurMesuree();
    // Frame_Es gives both the Uvr and the Uvbc values.
    d.Uvbc = d.Uvr;
    d.lumineux_E = valeurChamp(EdtELuminMes);
    d.Lumineux_L = valeurChamp(EdtLLuminMes);
    return d;
}

RcRayonnement TForm_SaisieSpectre::rayonnementSaisi() const {
    RcRayonnement r = FRayonnement;
    r.S_Domaine = mesures();
    double somme = 0;
    // The sum covers the nine fields of RcDomaine::kChamps. When it is below 1e-20, no measurement
    // was entered, and the spectrum is then marked as covering every band.
    for (std::size_t k = 0; k < 9; ++k)
        somme += r.S_Domaine.*RcDomaine::kChamps[k];
    if (somme < 1e-20)
        r.SpectreUv = r.SpectreVis = r.SpectreIr = true;
    return r;
}

void TForm_SaisieSpectre::appliquer() {
    // Guards against the dialog being accepted before Init has given it a record.
    if (FspectreEtGeom != nullptr)
        FspectreEtGeom->initRayonnement(rayonnementSaisi());
}

void TForm_SaisieSpectre::remplacerColonne(bool luminance,
                                           const std::array<double, kNbLongueursOnde>& valeurs) {
    RcRepart_spect& r = luminance ? FRayonnement.S_Spect_Lum : FRayonnement.S_Spect_Ecl;
    // valeurs is zero-based and Valeur one-based: valeurs[0] goes to sample 1, and only the first
    // Nval samples are replaced.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(FRayonnement.Nval); ++k)
        r.Valeur[k] = valeurs[k - 1];
    remplirTableau();
    FrameTraceSpectre->choisirGrandeur(luminance ? 1 : 0);
}

void TForm_SaisieSpectre::importer(bool luminance) {
    // A cancelled choice gives an empty path: nothing is imported, but the computed values are
    // still refreshed.
    const QString chemin = choisirFichier ? choisirFichier(this) : QString();
    if (!chemin.isEmpty()) {
        // The import dialog gets the illuminance wavelength grid and the sample count; its result
        // is applied only when that dialog is accepted.
        TForm_importerSpectre import(chemin, luminance, FRayonnement.S_Spect_Ecl.Lambda,
                                     static_cast<std::size_t>(FRayonnement.Nval), this);
        if (import.exec() == QDialog::Accepted)
            remplacerColonne(luminance, import.resultat());
    }
    actualiserValeursCalculees();
}

void TForm_SaisieSpectre::remiseAZero() {
    // Nothing changes without confirmation; after it, both columns are zeroed over the whole grid,
    // not just the first Nval samples.
    if (!confirme(this, windowTitle(), intitule(kMsgRAZSpectre)))
        return;
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k)
        FRayonnement.S_Spect_Ecl.Valeur[k] = FRayonnement.S_Spect_Lum.Valeur[k] = 0;
    // The boxes are unchecked under the flag, so the coverage is applied once, after the table has
    // been refilled.
    FRemplissage = true;
    cocherCouverture(false, false, false);
    FRemplissage = false;
    remplirTableau();
    appliquerCouverture();
}

namespace {

// The derivation of `cible` from `source`: the source's shape, scaled to the target's own
// integral over their common positive range from 400 nm when the target has values, else by the
// measured photometric value over the one the source gives.
bool deriver(RcRayonnement& r, bool versEclairement, double mesurePhotometrique,
             const TabEff& tables) {
    // The target takes the source's shape. Scaling uses the target's own integral when the target
    // already has a positive value, otherwise the measured photometric value.
    const auto n = static_cast<std::size_t>(r.Nval);
    RcRepart_spect& source = versEclairement ? r.S_Spect_Lum : r.S_Spect_Ecl;
    RcRepart_spect& cible = versEclairement ? r.S_Spect_Ecl : r.S_Spect_Lum;
    const auto [smax, imax] = maximum(source.Valeur, n);
    (void)imax;
    // With no positive source value nothing is changed, and the caller shows that the calculation
    // is impossible.
    if (!(smax > 0))
        return false;
    const bool cibleSaisie = maximum(cible.Valeur, n).first > 0;
    double k = 0;
    if (cibleSaisie) {
        // The source's first positive run at or after 400 nm (index 221) is found first; the
        // target's run is then searched from that run's start, and the overlap ends at the earlier
        // of the two ends.
        const auto [a1, b1] = plagePositive(source.Valeur, n, kIndice400nm);
        const auto [a2, b2] = plagePositive(cible.Valeur, n, a1);
        const std::size_t g = std::min(b1, b2);
        // Without an overlap, k stays 0 and the target is overwritten with zeros, yet true is
        // still returned.
        if (g >= a2 && a2 <= n) {
            const double is = integraleSurPlage(source.Lambda, source.Valeur, a2, g);
            // Because each target sample is source / smax × k, this k gives target = source × Ic /
            // Is, so both have the same integral over the overlap. For example, Is = 10 and Ic = 5
            // halve the source.
            k = is > 0 ? smax * integraleSurPlage(cible.Lambda, cible.Valeur, a2, g) / is : 0;
        }
    } else {
        // The photometric value is computed from the source alone, with the target zeroed and
        // every band flagged, so the target's current values cannot affect it.
        RcRayonnement seul = r;
        seul.SpectreUv = seul.SpectreVis = seul.SpectreIr = true;
        for (std::size_t i = 1; i <= kNbLongueursOnde; ++i)
            (versEclairement ? seul.S_Spect_Ecl : seul.S_Spect_Lum).Valeur[i] = 0;
        const RcDomaine d = TSpectre(seul, tables).getSRayonnement().S_Domaine;
        const double v = versEclairement ? d.Lumineux_L : d.lumineux_E;
        // target = source × measured / computed: a measured 1000 lx against a computed 500 doubles
        // the source; a computed value of 0 makes the target all zeros.
        k = v > 0 ? mesurePhotometrique * smax / v : 0;
    }
    // Only the first n samples are rewritten; samples beyond Nval keep their values.
    for (std::size_t i = 1; i <= n; ++i)
        cible.Valeur[i] = source.Valeur[i] / smax * k;
    return true;
}

} // namespace

void TForm_SaisieSpectre::calculerEclairementDepuisLuminance() {
    // The measured illuminance field scales the luminance shape. On failure the table is left
    // unchanged; on success it is refilled, which also refreshes the computed values.
    if (!deriver(FRayonnement, true, valeurChamp(EdtELuminMes), FTables)) {
        afficheErreur(this, QStringLiteral(" "), intitule(kMsgCalculImpossible));
        return;
    }
    remplirTableau();
}

void TForm_SaisieSpectre::calculerLuminanceDepuisEclairement() {
    // The mirror case: the measured luminance field scales the illuminance shape, with the same
    // failure and refill behaviour.
    if (!deriver(FRayonnement, false, valeurChamp(EdtLLuminMes), FTables)) {
        afficheErreur(this, QStringLiteral(" "), intitule(kMsgCalculImpossible));
        return;
    }
    remplirTableau();
}

} // namespace lvx::editeur
