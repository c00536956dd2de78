// The photometric curve window.
#include "editor/mesures/TForm_saisieCourbePhotom.hpp"

#include "common/MessagesMesures.hpp"
#include "sources/LecteursPhotometrie.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPolarChart>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QVector3D>

#include <cmath>
#include <numbers>

namespace lvx::editeur {

namespace {

// Degrees to radians.
constexpr double kRad = std::numbers::pi / 180;

// A value with at most 5 significant digits and 3 decimals, in the user's locale.
QString texteIntensite(double v) {
    // chiffres counts the integer digits (1 when |v| < 1), and the decimals are 5 minus that, kept
    // within 0–3. For example, 1234.5 has 4 digits and keeps 1 decimal; 0.25 gets 3 decimals and
    // shows as 0.250; 123456 gets none.
    const double a = std::abs(v);
    const int chiffres = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 1;
    return texteFixe(v, std::clamp(5 - chiffres, 0, 3));
}

} // namespace

// The curve in 3D: each C plane a line through its points, the polar angle 180° - gamma so that
// gamma 0 points down and the curve hangs below the source; a fixed oblique view.
class Vue3DCourbe : public QWidget {
public:
    explicit Vue3DCourbe(QWidget* parent) : QWidget(parent) { setMinimumSize(260, 220); }

    // One C plane: its column's colour and its points in unit space, already divided by the
    // table's maximum.
    struct Plan {
        QColor couleur;
        std::vector<QVector3D> points;
    };
    // Replaces every plane and schedules a repaint.
    void setPlans(std::vector<Plan> plans) {
        FPlans = std::move(plans);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), palette().color(QPalette::Base));
        // A unit radius maps to 0.42 of the smaller side, so a normalized curve fits in the
        // widget. The centre sits at 30 % of the height, leaving room below for the curve, which
        // hangs down (z negative).
        const double echelle = 0.42 * std::min(width(), height());
        const QPointF centre(width() / 2.0, height() * 0.30);
        // x across, z up, y into the screen at 30 degrees.
        const auto ecran = [&](const QVector3D& v) {
            // Oblique projection: y recedes at 30° with half its length, and the screen's y is
            // flipped so that +z points up. For example, (0, 1, 0) lands at centre + (0.433,
            // -0.25)·echelle.
            return centre + QPointF((v.x() + 0.5 * v.y() * std::cos(30 * kRad)) * echelle,
                                    (-v.z() - 0.5 * v.y() * std::sin(30 * kRad)) * echelle);
        };
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        const QVector3D o(0, 0, 0);
        const struct {
            QVector3D v;
            const char* nom;
        } axes[] = {
            {{1, 0, 0}, "C 90"}, {{-1, 0, 0}, "C 270"}, {{0, 1, 0}, "C 0"}, {{0, -1, 0}, "C 180"}};
        for (const auto& a : axes) {
            p.drawLine(ecran(o), ecran(a.v));
            // Each axis name is drawn 8 % beyond the end of its axis.
            p.drawText(ecran(a.v * 1.08f), QString::fromLatin1(a.nom));
        }
        // The dashed vertical line is the gamma 0 direction, straight down (z = -1).
        p.drawLine(ecran(o), ecran(QVector3D(0, 0, -1)));
        for (const Plan& plan : FPlans) {
            // A plane with fewer than two points draws nothing.
            if (plan.points.size() < 2)
                continue;
            QPainterPath chemin(ecran(plan.points.front()));
            for (std::size_t i = 1; i < plan.points.size(); ++i)
                chemin.lineTo(ecran(plan.points[i]));
            p.setPen(QPen(plan.couleur, 1.4));
            p.drawPath(chemin);
        }
    }

private:
    std::vector<Plan> FPlans;
};

TForm_saisieCourbePhotom::TForm_saisieCourbePhotom(QWidget* parent) : QDialog(parent) {
    setWindowTitle(intitule(kMsgTitreCourbe));
    auto* disposition = new QGridLayout(this);

    // The grid definition: C and gamma, start, end, step.
    auto* groupeGrille = new QGroupBox(this);
    auto* gg = new QGridLayout(groupeGrille);
    gg->addWidget(new QLabel(intitule(kMsgDebut), groupeGrille), 0, 1);
    gg->addWidget(new QLabel(intitule(kMsgFin), groupeGrille), 0, 2);
    gg->addWidget(new QLabel(intitule(kMsgPas), groupeGrille), 0, 3);
    gg->addWidget(new QLabel(QStringLiteral("C (\u00B0)"), groupeGrille), 1, 0);
    gg->addWidget(new QLabel(QStringLiteral("\u03B3 (\u00B0)"), groupeGrille), 2, 0);
    // Field i goes to row i / 3 (C, then gamma) and column i % 3 (start, end, step). Fields 0–2
    // are thus C and 3–5 gamma, the order definirGrille reads them in.
    for (std::size_t i = 0; i < FChamps.size(); ++i) {
        FChamps[i] = new QLineEdit(groupeGrille);
        FChamps[i]->setAlignment(Qt::AlignRight);
        FChamps[i]->setMaximumWidth(80);
        installeFiltre(FChamps[i], filtreSaisieReel);
        gg->addWidget(FChamps[i], 1 + static_cast<int>(i / 3), 1 + static_cast<int>(i % 3));
    }
    // Applies the grid typed in the six fields (definirGrille).
    BBnvalid = new QPushButton(QStringLiteral("OK"), groupeGrille);
    gg->addWidget(BBnvalid, 1, 4, 2, 1);

    auto* groupeImport = new QGroupBox(intitule(kMsgImporterCourbe), this);
    auto* gi = new QVBoxLayout(groupeImport);
    BtBtnOuvrirIES = new QPushButton(QStringLiteral(".IES, .LDT, .CG"), groupeImport);
    LblFichier = new QLabel(groupeImport);
    LblFichier->setWordWrap(true);
    gi->addWidget(BtBtnOuvrirIES);
    gi->addWidget(LblFichier);
    auto* groupeLois = new QGroupBox(intitule(kMsgLois), this);
    auto* gl = new QHBoxLayout(groupeLois);
    BtBtnIConstant = new QPushButton(QStringLiteral("I = 1"), groupeLois);
    BtBtnICosGamma = new QPushButton(QStringLiteral("I cos \u03B3"), groupeLois);
    gl->addWidget(BtBtnIConstant);
    gl->addWidget(BtBtnICosGamma);

    SgrAngle = new QTableWidget(this);
    // The custom menu offers copying and pasting of whole columns.
    SgrAngle->setContextMenuPolicy(Qt::CustomContextMenu);
    SgrAngle->setSelectionBehavior(QAbstractItemView::SelectItems);
    SgrAngle->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    SgrAngle->horizontalHeader()->setDefaultSectionSize(78);

    FPolaire = new QPolarChart;
    FPolaire->legend()->hide();
    FSeriePolaire = new QLineSeries;
    FPolaire->addSeries(FSeriePolaire);
    auto* angulaire = new QValueAxis;
    // 13 ticks put a mark every 30°. The radial axis runs from 0 to 1 because afficherPlan divides
    // the plotted values by the table's maximum.
    angulaire->setRange(0, 360);
    angulaire->setTickCount(13);
    angulaire->setLabelFormat(QStringLiteral("%d"));
    auto* radial = new QValueAxis;
    radial->setRange(0, 1);
    radial->setTickCount(5);
    FPolaire->addAxis(angulaire, QPolarChart::PolarOrientationAngular);
    FPolaire->addAxis(radial, QPolarChart::PolarOrientationRadial);
    FSeriePolaire->attachAxis(angulaire);
    FSeriePolaire->attachAxis(radial);
    auto* vuePolaire = new QChartView(FPolaire, this);
    vuePolaire->setRenderHint(QPainter::Antialiasing);
    vuePolaire->setMinimumSize(260, 240);
    FVue3D = new Vue3DCourbe(this);
    LblC = new QLabel(this);
    // Stays hidden until afficherPlan first shows a plane.
    LblC->hide();
    LblFlux = new QLabel(this);

    auto* vues = new QVBoxLayout;
    vues->addWidget(FVue3D, 1);
    vues->addWidget(LblC);
    vues->addWidget(vuePolaire, 1);
    vues->addWidget(LblFlux);
    auto* haut = new QHBoxLayout;
    haut->addWidget(groupeGrille);
    haut->addWidget(groupeImport);
    haut->addWidget(groupeLois);
    disposition->addLayout(haut, 0, 0, 1, 2);
    disposition->addWidget(SgrAngle, 1, 0);
    disposition->addLayout(vues, 1, 1);
    disposition->setColumnStretch(0, 3);
    disposition->setColumnStretch(1, 2);
    disposition->setRowStretch(1, 1);
    Frame_Valide1 = new TFrame_Valide(this);
    disposition->addWidget(Frame_Valide1, 2, 0, 1, 2);

    // Wraps a slot so that any std::exception it throws is shown in an error box instead of
    // escaping into Qt's event loop.
    const auto protege = [this](auto action) {
        return [this, action] {
            try {
                action();
            } catch (const std::exception& e) {
                afficheErreurTexte(this, texteException(e));
            }
        };
    };
    connect(BBnvalid, &QPushButton::clicked, this, protege([this] { definirGrille(); }));
    connect(BtBtnIConstant, &QPushButton::clicked, this, protege([this] { loiUniforme(); }));
    connect(BtBtnICosGamma, &QPushButton::clicked, this, protege([this] { loiCosinus(); }));
    connect(BtBtnOuvrirIES, &QPushButton::clicked, this, protege([this] { importer(); }));
    // cellChanged also fires when the code itself sets a cell's text; celluleModifiee ignores
    // those calls through FRemplissage.
    connect(SgrAngle, &QTableWidget::cellChanged, this,
            [this](int l, int c) { celluleModifiee(l, c); });
    connect(SgrAngle, &QTableWidget::currentCellChanged, this,
            [this](int, int c, int, int) { afficherPlan(c); });
    connect(SgrAngle->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { afficherPlan(c); });
    connect(SgrAngle, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(intitule(kMsgCopierColonnes), this, [this] { copierColonnes(); });
        menu.addAction(intitule(kMsgCollerColonnes), this, [this] { collerColonnes(); });
        menu.exec(SgrAngle->viewport()->mapToGlobal(p));
    });
    // Accepting copies the edited curve into the caller's. Cancelling leaves the caller's curve as
    // it was.
    connect(this, &QDialog::accepted, this, [this] { appliquer(); });
    // The default file dialog; tests replace choisirFichier to supply a path.
    choisirFichier = [](QWidget* fenetre) {
        return QFileDialog::getOpenFileName(fenetre, intitule(kMsgImporterCourbe), QString(),
                                            intitule(kMsgFiltreCourbes));
    };
    resize(1180, 700);
}

QPushButton* TForm_saisieCourbePhotom::boutonOK() const {
    return Frame_Valide1->BitBtnOK;
}

void TForm_saisieCourbePhotom::InitCourbe(TCourbe& courbe, bool mode_modif) {
    // The window edits the copy FCourbe. The caller's curve, kept by pointer, is written only by
    // appliquer on OK, so it must outlive the window until then.
    FCourbeAppelant = &courbe;
    FCourbe = TCourbe();
    FCourbe.init(courbe);
    // A curve with neither law nor C plane goes through remiseAZero before the table is built from
    // it.
    if (!courbe.getIcosGamma() && !courbe.getIegal1() && courbe.getNc() == 0)
        FCourbe.remiseAZero();
    remplirDepuisCourbe();
    // Cells can be edited only in modification mode and for a measured curve, never for a law.
    SgrAngle->setEnabled(mode_modif && !FCourbe.getIcosGamma() && !FCourbe.getIegal1());
}

bool TForm_saisieCourbePhotom::tourComplet() const {
    // A full turn means more than one plane, with the last C exactly 360° (within 1e-9) past the
    // first. For example, C 0–360 in steps of 20 gives 19 planes and counts as one.
    return FTabC.size() > 1 && std::abs(FTabC.back() - FTabC.front() - 360) < 1e-9;
}

// The hue goes from 0.66 (blue) at the first C to 0 (red) at the last, by the plane's position
// within the C range. An empty table gives blue, and the 1e-9 floor avoids a division by zero with
// a single plane.
QColor TForm_saisieCourbePhotom::couleurPlan(int colonne) const {
    if (FTabC.empty())
        return Qt::blue;
    const double debut = FTabC.front();
    const double etendue = std::max(1e-9, FTabC.back() - debut);
    const double s =
        std::clamp((FTabC[static_cast<std::size_t>(colonne)] - debut) / etendue, 0.0, 1.0);
    return QColor::fromHsvF(static_cast<float>(0.66 * (1 - s)), 0.9f, 0.85f);
}

void TForm_saisieCourbePhotom::disposerGrille() {
    // Rebuilds the table from FCourbe's grid with every cell at 0. FRemplissage keeps these writes
    // from being taken as user edits.
    FRemplissage = true;
    const TCourbe& c = FCourbe;
    FTabC.assign(static_cast<std::size_t>(std::max(0, c.getNc())), 0.0);
    FTabGamma.assign(static_cast<std::size_t>(std::max(0, c.getNg())), 0.0);
    for (std::size_t k = 0; k < FTabC.size(); ++k)
        FTabC[k] = c.getDebutC() + static_cast<double>(k) * c.getPasC();
    for (std::size_t j = 0; j < FTabGamma.size(); ++j)
        FTabGamma[j] = c.getDebutG() + static_cast<double>(j) * c.getPasG();
    SgrAngle->clear();
    SgrAngle->setColumnCount(static_cast<int>(FTabC.size()));
    SgrAngle->setRowCount(static_cast<int>(FTabGamma.size()));
    for (std::size_t k = 0; k < FTabC.size(); ++k) {
        auto* h = new QTableWidgetItem(QStringLiteral("C = %1\u00B0").arg(texteCourt(FTabC[k], 2)));
        h->setForeground(couleurPlan(static_cast<int>(k)));
        SgrAngle->setHorizontalHeaderItem(static_cast<int>(k), h);
    }
    for (std::size_t j = 0; j < FTabGamma.size(); ++j)
        SgrAngle->setVerticalHeaderItem(
            static_cast<int>(j),
            new QTableWidgetItem(
                QStringLiteral("\u03B3 = %1\u00B0").arg(texteCourt(FTabGamma[j], 2))));
    const bool complet = tourComplet();
    for (int k = 0; k < SgrAngle->columnCount(); ++k)
        for (int j = 0; j < SgrAngle->rowCount(); ++j) {
            auto* item = new QTableWidgetItem(texteFixe(0, 1));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The last plane of a full turn repeats the first: shown, not edited.
            if (complet && k == SgrAngle->columnCount() - 1) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                item->setBackground(QColor(235, 240, 250));
            }
            SgrAngle->setItem(j, k, item);
        }
    // The fields are refilled from the curve, so they show the grid actually in use.
    FChamps[0]->setText(texteCourt(c.getDebutC(), 3));
    FChamps[1]->setText(texteCourt(c.getFinC(), 3));
    FChamps[2]->setText(texteFixe(c.getPasC(), 1));
    FChamps[3]->setText(texteCourt(c.getDebutG(), 3));
    FChamps[4]->setText(texteCourt(c.getFinG(), 3));
    FChamps[5]->setText(texteFixe(c.getPasG(), 1));
    // The polar view goes back to the first plane.
    FPlanAffiche = 0;
    FRemplissage = false;
}

void TForm_saisieCourbePhotom::remplirDepuisCourbe() {
    // A law's table is regenerated from the law rather than read from measurements.
    if (FCourbe.getIcosGamma() || FCourbe.getIegal1()) {
        remplirLoi(FCourbe.getIcosGamma());
        return;
    }
    disposerGrille();
    FRemplissage = true;
    // The measurements are indexed [C][gamma], while the table's rows are gamma and its columns C.
    const Tab2Double& t = FCourbe.getTabMesure();
    for (int k = 0; k < SgrAngle->columnCount(); ++k)
        for (int j = 0; j < SgrAngle->rowCount(); ++j)
            SgrAngle->item(j, k)->setText(
                texteIntensite(t[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)]));
    FRemplissage = false;
    actualiserVues();
}

void TForm_saisieCourbePhotom::remplirLoi(bool cosinus) {
    FCourbe.remiseAZero();
    // A law is shown on a fixed grid: C 0–360 in steps of 20 and gamma 0–90 in steps of 10, i.e.
    // 19 columns by 10 rows. Being a full turn, its last column is read-only.
    FCourbe.setCDegGammaDeg(0, 360, 20, 0, 90, 10);
    if (cosinus)
        FCourbe.setIcosGammaOK();
    else
        FCourbe.setIegal1OK();
    disposerGrille();
    FRemplissage = true;
    for (int k = 0; k < SgrAngle->columnCount(); ++k)
        for (int j = 0; j < SgrAngle->rowCount(); ++j)
            SgrAngle->item(j, k)->setText(
                cosinus ? texteFixe(std::cos(FTabGamma[static_cast<std::size_t>(j)] * kRad), 3)
                        : texteFixe(1, 1));
    FRemplissage = false;
    // A law's table cannot be edited; defining a grid or importing a file enables it again.
    SgrAngle->setEnabled(false);
    LblFichier->clear();
    actualiserVues();
}

void TForm_saisieCourbePhotom::loiUniforme() {
    // Asks for confirmation, since the table will be overwritten.
    if (confirme(this, windowTitle(), info(11)))
        remplirLoi(false);
}

void TForm_saisieCourbePhotom::loiCosinus() {
    if (confirme(this, windowTitle(), info(11)))
        remplirLoi(true);
}

void TForm_saisieCourbePhotom::definirGrille() {
    // Confirmation is asked only when the table is enabled, i.e. when it holds editable values
    // that would be lost.
    if (SgrAngle->isEnabled() && !confirme(this, windowTitle(), info(11)))
        return;
    double v[6];
    for (std::size_t i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = lireNombre(FChamps[i]->text(), &ok);
        // An unreadable or non-finite field counts as 0, which the check below then refuses, since
        // ends and steps must be above 0.
        if (!ok || !std::isfinite(v[i]))
            v[i] = 0;
    }
    const double c0 = v[0], c1 = v[1], dc = v[2], g0 = v[3], g1 = v[4], dg = v[5];
    // The accepted ranges are 0 ≤ start < end ≤ 360 for C and 0 ≤ start < end ≤ 90 for gamma, with
    // each step positive and no larger than its span. For example, C 0–360 in steps of 15 is
    // accepted; a step of 400 is refused.
    const bool accepte = c1 > 0 && c1 <= 360 && g1 > 0 && g1 <= 90 && c0 >= 0 && c0 < c1 &&
                         g0 >= 0 && g0 < g1 && dc > 0 && dc <= c1 - c0 && dg > 0 && dg <= g1 - g0;
    if (!accepte) {
        afficheErreur(this, info(12), intitule(kMsgGrilleRefusee));
        // After a refusal the table is unchanged; only the state of OK is recomputed.
        actualiserOK();
        return;
    }
    // A fresh curve, so no law flag or earlier measurement carries over.
    FCourbe = TCourbe();
    FCourbe.remiseAZero();
    FCourbe.setCDegGammaDeg(c0, c1, dc, g0, g1, dg);
    disposerGrille();
    SgrAngle->setEnabled(true);
    LblFichier->clear();
    actualiserVues();
}

void TForm_saisieCourbePhotom::importer() {
    // An empty path (dialog cancelled, or no chooser set) does nothing.
    const QString chemin = choisirFichier ? choisirFichier(this) : QString();
    if (!chemin.isEmpty())
        importerFichier(chemin);
}

void TForm_saisieCourbePhotom::importerFichier(const QString& chemin) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const TablePhotometrique t = lireFichierPhotometrique(chemin.toStdString());
        // The cursor is restored on both paths, here before the table is filled and in the handler
        // before the error box.
        QApplication::restoreOverrideCursor();
        FCourbe = TCourbe();
        // The file's curve replaces FCourbe; the caller's curve is untouched until OK.
        FCourbe.init(t.courbe);
        remplirDepuisCourbe();
        SgrAngle->setEnabled(!FCourbe.getIcosGamma() && !FCourbe.getIegal1());
        // Shows the file name and the format reported by the reader.
        LblFichier->setText(QFileInfo(chemin).fileName() + QStringLiteral("\n") +
                            QString::fromStdString(t.format));
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        afficheErreurTexte(this, texteException(e));
    }
}

// A missing, unreadable or non-finite cell counts as 0. The views, the flux and the OK check all
// read cells through this method.
double TForm_saisieCourbePhotom::valeurCellule(int ligne, int colonne) const {
    const QTableWidgetItem* item = SgrAngle->item(ligne, colonne);
    if (item == nullptr)
        return 0;
    bool ok = false;
    const double v = lireNombre(item->text(), &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

void TForm_saisieCourbePhotom::celluleModifiee(int ligne, int colonne) {
    // Guards against re-entry: the setText calls below fire cellChanged again.
    if (FRemplissage)
        return;
    FRemplissage = true;
    bool ok = false;
    const double v = lireNombre(SgrAngle->item(ligne, colonne)->text(), &ok);
    // A valid value is reformatted by texteIntensite; an unreadable or negative input beeps and
    // becomes zero.
    const QString texte = ok && v >= 0 && std::isfinite(v) ? texteIntensite(v) : texteFixe(0, 1);
    if (!(ok && v >= 0))
        QApplication::beep();
    SgrAngle->item(ligne, colonne)->setText(texte);
    const int derniere = SgrAngle->columnCount() - 1;
    // The last plane of a full turn repeats the first.
    if (colonne == 0 && tourComplet())
        SgrAngle->item(ligne, derniere)->setText(texte);
    // At gamma 0 every plane looks at the same direction: one intensity.
    if (ligne == 0 && !FTabGamma.empty() && FTabGamma.front() == 0)
        for (int k = 0; k < SgrAngle->columnCount(); ++k)
            SgrAngle->item(0, k)->setText(texte);
    FRemplissage = false;
    // The edited plane becomes the one drawn in the polar view.
    FPlanAffiche = colonne;
    actualiserVues();
}

void TForm_saisieCourbePhotom::afficherPlan(int colonne) {
    // An out-of-range column is ignored, including the -1 that currentCellChanged or
    // actualiserVues pass when there is none.
    if (colonne < 0 || colonne >= SgrAngle->columnCount())
        return;
    FPlanAffiche = colonne;
    FSeriePolaire->clear();
    FSeriePolaire->setColor(couleurPlan(colonne));
    for (int j = 0; j < SgrAngle->rowCount(); ++j)
        FSeriePolaire->append(FTabGamma[static_cast<std::size_t>(j)],
                              FValeurMax > 0 ? valeurCellule(j, colonne) / FValeurMax : 0);
    const auto axes = FPolaire->axes(QPolarChart::PolarOrientationAngular);
    if (!axes.isEmpty() && !FTabGamma.empty()) {
        auto* axe = static_cast<QValueAxis*>(axes.front());
        const double pas = std::max(10.0, FCourbe.getPasG());
        // The tick count is 360 / step + 1, with the step at least 10 and the count kept within
        // 2–37. For example, a gamma step of 5 counts as 10 and gives 37 ticks; a step of 30 gives
        // 13.
        axe->setTickCount(std::clamp(static_cast<int>(360 / pas) + 1, 2, 37));
    }
    QPalette p = LblC->palette();
    p.setColor(QPalette::WindowText, couleurPlan(colonne));
    LblC->setPalette(p);
    LblC->setText(QStringLiteral("C = %1\u00B0")
                      .arg(texteCourt(FTabC[static_cast<std::size_t>(colonne)], 2)));
    LblC->show();
}

void TForm_saisieCourbePhotom::actualiserVues() {
    // The maximum is recomputed over every cell first, since both views divide by it.
    FValeurMax = 0;
    for (int k = 0; k < SgrAngle->columnCount(); ++k)
        for (int j = 0; j < SgrAngle->rowCount(); ++j)
            FValeurMax = std::max(FValeurMax, valeurCellule(j, k));
    std::vector<Vue3DCourbe::Plan> plans;
    for (int k = 0; k < SgrAngle->columnCount(); ++k) {
        Vue3DCourbe::Plan plan{couleurPlan(k), {}};
        for (int j = 0; j < SgrAngle->rowCount(); ++j) {
            const double rho = FValeurMax > 0 ? valeurCellule(j, k) / FValeurMax : 0;
            // phi shifts C by 270°. theta = 180 - gamma, so gamma 0 gives (0, 0, -rho), straight
            // down, and gamma 90 lies in the horizontal plane.
            const double phi = (FTabC[static_cast<std::size_t>(k)] - 270) * kRad;
            const double theta = (180 - FTabGamma[static_cast<std::size_t>(j)]) * kRad;
            const double x = rho * std::sin(theta) * std::cos(phi);
            const double y = rho * std::sin(theta) * std::sin(phi);
            const double z = rho * std::cos(theta);
            plan.points.emplace_back(static_cast<float>(x), static_cast<float>(y),
                                     static_cast<float>(z));
        }
        plans.push_back(std::move(plan));
    }
    FVue3D->setPlans(std::move(plans));
    // Keeps the plane on show if it still exists, or else shows the last one. With no columns the
    // -1 is ignored by afficherPlan.
    afficherPlan(std::min(FPlanAffiche, SgrAngle->columnCount() - 1));
    const TCourbe c = courbeSaisie();
    // The flux shown is that of the curve as currently entered, built by courbeSaisie.
    LblFlux->setText(intitule(kMsgFluxCourbe).arg(texteCourt(fluxIntegre(c), 1)));
    actualiserOK();
}

void TForm_saisieCourbePhotom::actualiserOK() {
    double somme = 0;
    for (int k = 0; k < SgrAngle->columnCount(); ++k)
        for (int j = 0; j < SgrAngle->rowCount(); ++j)
            somme += valeurCellule(j, k);
    // OK is enabled for a law, or for a measured table whose values sum to more than 0.
    Frame_Valide1->BitBtnOK->setEnabled(FCourbe.getIcosGamma() || FCourbe.getIegal1() || somme > 0);
}

// A copy of FCourbe keeps its grid and flags. For a measured curve the cells are written back as
// [C][gamma], with the flux reference set to 1.
TCourbe TForm_saisieCourbePhotom::courbeSaisie() const {
    TCourbe c;
    c.init(FCourbe);
    if (c.getIcosGamma() || c.getIegal1())
        return c;
    Tab2Double t(static_cast<std::size_t>(SgrAngle->columnCount()),
                 std::vector<double>(static_cast<std::size_t>(SgrAngle->rowCount())));
    for (int k = 0; k < SgrAngle->columnCount(); ++k)
        for (int j = 0; j < SgrAngle->rowCount(); ++j)
            t[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] = valeurCellule(j, k);
    c.setFluxRef(1);
    c.setTableauMesures(t);
    return c;
}

void TForm_saisieCourbePhotom::appliquer() {
    if (FCourbeAppelant == nullptr)
        return;
    const TCourbe c = courbeSaisie();
    // The caller's curve is reset and then filled, and its law flag is set again explicitly after
    // init.
    FCourbeAppelant->remiseAZero();
    FCourbeAppelant->init(c);
    if (c.getIcosGamma())
        FCourbeAppelant->setIcosGammaOK();
    else if (c.getIegal1())
        FCourbeAppelant->setIegal1OK();
}

// Copies every row of the columns from the leftmost to the rightmost selected one (or the current
// column): fields are separated by tabs and each gamma row is one line.
void TForm_saisieCourbePhotom::copierColonnes() {
    const auto plages = SgrAngle->selectedRanges();
    int gauche = SgrAngle->currentColumn();
    int droite = gauche;
    for (const auto& p : plages) {
        // gauche starts at the current column; when that is -1 it takes the first range's left
        // edge instead.
        gauche = std::min(gauche < 0 ? p.leftColumn() : gauche, p.leftColumn());
        droite = std::max(droite, p.rightColumn());
    }
    if (gauche < 0)
        return;
    QStringList lignes;
    for (int j = 0; j < SgrAngle->rowCount(); ++j) {
        QStringList champs;
        for (int k = gauche; k <= droite; ++k)
            champs << SgrAngle->item(j, k)->text();
        lignes << champs.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lignes.join(QLatin1Char('\n')));
}

void TForm_saisieCourbePhotom::collerColonnes() {
    // Pasting starts at the leftmost selected or current column. Nothing happens when there is
    // none or when the table is disabled, as it is for a law.
    int debut = SgrAngle->currentColumn();
    for (const auto& p : SgrAngle->selectedRanges())
        debut = std::min(debut < 0 ? p.leftColumn() : debut, p.leftColumn());
    if (debut < 0 || !SgrAngle->isEnabled())
        return;
    const QStringList lignes =
        QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int derniere = SgrAngle->columnCount() - 1;
    // Silences cellChanged for the whole batch; the views are updated once, at the end.
    FRemplissage = true;
    for (int j = 0; j < std::min<int>(static_cast<int>(lignes.size()), SgrAngle->rowCount()); ++j) {
        const QStringList champs = lignes[j].trimmed().split(QLatin1Char('\t'));
        for (int i = 0; i < champs.size(); ++i) {
            const int k = debut + i;
            if (k > derniere || (k == derniere && tourComplet()))
                break;
            bool ok = false;
            const double v = lireNombre(champs[i], &ok);
            // An unreadable or negative field leaves its cell unchanged, whereas typing such a
            // value sets 0.
            if (ok && v >= 0 && std::isfinite(v))
                SgrAngle->item(j, k)->setText(texteIntensite(v));
        }
        // When pasting starts at column 0 of a full turn, the repeated last plane copies column 0.
        if (debut == 0 && tourComplet())
            SgrAngle->item(j, derniere)->setText(SgrAngle->item(j, 0)->text());
    }
    FRemplissage = false;
    actualiserVues();
}

} // namespace lvx::editeur
