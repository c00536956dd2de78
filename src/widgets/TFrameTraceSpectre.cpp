// Chart frame of a spectral distribution: the traces live in two line series that hold the data
// and the axes; the view paints them as coloured stairs over the plot area.
#include "widgets/TFrameTraceSpectre.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/GraduationsRondes.hpp"
#include "widgets/GrapheSpectre.hpp"
#include "widgets/ImageGraphe.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace lvx {

namespace {

// CouleurRvb holds red in its low byte, green in the next and blue in the third: 0x0000FF gives
// QColor(255, 0, 0).
QColor couleurQt(CouleurRvb c) {
    return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                  static_cast<int>((c >> 16) & 0xFFu));
}

// Wavelength ranges of the range choice: horizontal axis in nm and sample indices (from 1) on
// the default grid (221 is 400 nm, 121 is 300 nm, 521 is 700 nm, 621 is 800 nm, 841 is 3000 nm).
struct PlageSpectrale {
    double lambdaMin;
    double lambdaMax;
    std::int32_t numMin;
    std::int32_t numMax;
};
// The order is UV, visible, IR, all, which matches the ids 0 .. 3 of the range buttons and the
// index taken by ActionSelectDomaineExecute.
constexpr std::array<PlageSpectrale, 4> kPlages = {{{180.0, 400.0, 1, 221},
                                                    {300.0, 800.0, 121, 621},
                                                    {700.0, 3000.0, 521, 841},
                                                    {180.0, 3000.0, 1, 841}}};

const QString kTitreEclairement =
    QStringLiteral(" E\u03BB (W\u00B7m\u207B\u00B2\u00B7nm\u207B\u00B9)");
const QString kTitreLuminance =
    QStringLiteral(" L\u03BB (W\u00B7m\u207B\u00B2\u00B7sr\u207B\u00B9\u00B7nm\u207B\u00B9)");
// The transmission of a filter, tau in percent.
const QString kTitreTransmission = QStringLiteral(" \u03C4 (%)");
// Scientific labels with one decimal, used on the vertical axis when no round graduations are set.
const QString kFormatScientifique = QStringLiteral("%.1e");

} // namespace

// The chart view paints the visible traces as stairs: from each point a horizontal step to the
// next wavelength in the point's colour, then the rise to the next value in the next colour.
class VueTraceSpectre : public QChartView {
public:
    // The view keeps a reference to the frame's colour list, so it sees every refill done by
    // initSerieGraphique; the list must outlive the view.
    VueTraceSpectre(QChart* chart, const QList<QColor>& couleurs, QWidget* parent)
        : QChartView(chart, parent), FCouleurs(couleurs) {
        // The stairs are painted in the foreground over the whole plot, so every repaint redraws
        // the full viewport.
        setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    }

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawForeground(painter, rect);
        QChart* c = chart();
        const auto axesX = c->axes(Qt::Horizontal);
        const auto axesY = c->axes(Qt::Vertical);
        if (axesX.isEmpty() || axesY.isEmpty())
            return;
        const auto* ax = qobject_cast<QValueAxis*>(axesX.first());
        const auto* ay = qobject_cast<QValueAxis*>(axesY.first());
        // A zero or reversed horizontal range would divide by zero in position, so nothing is
        // painted then.
        if (ax == nullptr || ay == nullptr || ax->max() <= ax->min())
            return;
        // drawForeground paints in scene coordinates, so the chart's plot area is mapped into
        // them.
        const QRectF zone = c->mapToScene(c->plotArea()).boundingRect();
        const double largeurY = ay->max() - ay->min();
        // Data-to-pixel mapping is linear on both axes. Example: x range 180 .. 3000 with the zone
        // at left 50 and width 564 puts 1590 nm at 50 + 0.5 × 564 = 332. A flat vertical range
        // puts every value on the bottom edge.
        auto position = [&](double x, double y) {
            const double px =
                zone.left() + (x - ax->min()) / (ax->max() - ax->min()) * zone.width();
            const double fy = largeurY > 0.0 ? (y - ay->min()) / largeurY : 0.0;
            return QPointF(px, zone.bottom() - fy * zone.height());
        };

        painter->save();
        // The clip reaches one pixel beyond the plot area, so the 2-pixel pens along its edges are
        // not cut off.
        painter->setClipRect(zone.adjusted(-1.0, -1.0, 1.0, 1.0));
        const auto lesSeries = c->series();
        for (QAbstractSeries* s : lesSeries) {
            const auto* serie = qobject_cast<QLineSeries*>(s);
            if (serie == nullptr || !serie->isVisible())
                continue;
            const QList<QPointF> points = serie->points();
            // Only points that have a colour are painted, so a series longer than the colour list
            // is cut short.
            const qsizetype n = std::min(points.size(), FCouleurs.size());
            for (qsizetype p = 0; p + 1 < n; ++p) {
                const QPointF& a = points[p];
                const QPointF& b = points[p + 1];
                // Steps lying wholly outside the visible wavelength range are skipped; steps that
                // are partly inside are clipped.
                if (b.x() < ax->min() || a.x() > ax->max())
                    continue;
                // The corner sits at the next wavelength and the current value: a horizontal run
                // in this point's colour, then a vertical rise in the next point's colour.
                const QPointF coin = position(b.x(), a.y());
                painter->setPen(QPen(FCouleurs[p], 2.0));
                painter->drawLine(position(a.x(), a.y()), coin);
                painter->setPen(QPen(FCouleurs[p + 1], 2.0));
                painter->drawLine(coin, position(b.x(), b.y()));
            }
        }
        painter->restore();
    }

private:
    const QList<QColor>& FCouleurs;
};

TFrameTraceSpectre::TFrameTraceSpectre(QWidget* parent)
    : QWidget(parent), FCouleurSpectre(std::make_unique<TCouleurSpectre>(180, 3000)) {
    auto* disposition = new QVBoxLayout(this);
    auto* bandeau = new QHBoxLayout;
    disposition->addLayout(bandeau);

    // Each radio button's id is its index in textes, so checkedId gives the item number used by
    // the actions.
    auto creeGroupe = [this](QGroupBox*& groupe, QButtonGroup*& boutons,
                             QList<QRadioButton*>& items, const QStringList& textes) {
        groupe = new QGroupBox(this);
        auto* ligne = new QHBoxLayout(groupe);
        boutons = new QButtonGroup(groupe);
        for (int i = 0; i < textes.size(); ++i) {
            auto* bouton = new QRadioButton(textes[i], groupe);
            ligne->addWidget(bouton);
            boutons->addButton(bouton, i);
            items.append(bouton);
        }
    };
    creeGroupe(RdGroupEcLum, FBoutonsEcLum, FItemsEcLum,
               {QStringLiteral("E\u03BB"), QStringLiteral("L\u03BB")});
    creeGroupe(RdGroupUVISIR, FBoutonsUVISIR, FItemsUVISIR,
               {QStringLiteral("Ultraviolet"), QStringLiteral("Visible"),
                QStringLiteral("Infrarouge"), QStringLiteral("Tout")});
    bandeau->addWidget(RdGroupEcLum, 2);
    bandeau->addWidget(RdGroupUVISIR, 4);
    // Start state is irradiance over the whole range; no action runs here, since no trace exists
    // yet.
    FItemsEcLum[0]->setChecked(true);
    FItemsUVISIR[3]->setChecked(true);

    FChart = new QChart;
    FChart->setLocalizeNumbers(true);
    FChart->legend()->hide();
    FChart->setMargins(QMargins(4, 4, 8, 4));
    FAxeX = new QValueAxis(FChart);
    FAxeX->setTitleText(QStringLiteral("\u03BB (nm)"));
    FAxeX->setLabelFormat(QStringLiteral("%.0f"));
    FAxeX->setGridLineVisible(false);
    // At first the horizontal axis covers the whole range, in about six round steps.
    graduationsRondes(*FAxeX, 180.0, 3000.0, pasRond(3000.0 - 180.0, 6));
    FAxeY = new QValueAxis(FChart);
    FAxeY->setLabelFormat(kFormatScientifique);
    FAxeY->setGridLineVisible(false);
    // The vertical range stays empty until appliquerMaximum finds values.
    FAxeY->setRange(0.0, 0.0);
    QFont police = FAxeY->titleFont();
    police.setPointSize(8);
    FAxeY->setTitleFont(police);
    FAxeY->setTitleText(kTitreEclairement);
    FChart->addAxis(FAxeX, Qt::AlignBottom);
    FChart->addAxis(FAxeY, Qt::AlignLeft);

    FVue = new VueTraceSpectre(FChart, FCouleursPoints, this);
    FVue->setMinimumSize(320, 240);
    disposition->addWidget(FVue, 1);

    // No exception crosses the slots: an error of a choice is shown to the user.
    auto protege = [this](auto action) {
        try {
            action();
        } catch (const std::exception& e) {
            QMessageBox::critical(this, QString(), texteException(e));
        }
    };
    connect(FBoutonsEcLum, &QButtonGroup::idClicked, this,
            [this, protege](int) { protege([this] { ActionAfficheSpectreExecute(); }); });
    connect(FBoutonsUVISIR, &QButtonGroup::idClicked, this,
            [this, protege](int) { protege([this] { ActionSelectDomaineExecute(); }); });
}

TFrameTraceSpectre::~TFrameTraceSpectre() = default;

void TFrameTraceSpectre::initFrame() {
    RdGroupEcLum->setTitle(intitule(261));
    FItemsEcLum[0]->setText(QStringLiteral("E\u03BB"));
    FItemsEcLum[1]->setText(QStringLiteral("L\u03BB"));
    RdGroupUVISIR->setTitle(intitule(262));
    for (int i = 0; i < 4; ++i)
        FItemsUVISIR[i]->setText(intitule(263 + i));
    FCouleurSpectre = std::make_unique<TCouleurSpectre>(180, 3000);
}

QLineSeries* TFrameTraceSpectre::creeSerie() {
    auto* serie = new QLineSeries;
    // The series carries the data and the axes; the view draws it as coloured stairs.
    serie->setPen(QPen(Qt::NoPen));
    // The series goes into the chart before attachAxis, because Qt Charts attaches an axis only to
    // a series of the same chart.
    FChart->addSeries(serie);
    serie->attachAxis(FAxeX);
    serie->attachAxis(FAxeY);
    return serie;
}

void TFrameTraceSpectre::libereSerieGraphique() {
    // Each series is taken out of the chart before deletion and then nulled, so later updates
    // throw rather than touch a freed series.
    for (QLineSeries** serie : {&FSpectreEclSeries, &FSpectreLumSeries}) {
        if (*serie != nullptr) {
            FChart->removeSeries(*serie);
            delete *serie;
            *serie = nullptr;
        }
    }
    // The colours are cleared along with the series, so the view has nothing left to paint.
    FCouleursPoints.clear();
    FVue->viewport()->update();
}

void TFrameTraceSpectre::libereTout() {
    libereSerieGraphique();
    // Also drops the colour table; initFrame creates a new one.
    FCouleurSpectre.reset();
}

void TFrameTraceSpectre::initSerieGraphique(std::int32_t nb_longueurs_onde,
                                            const Long_Onde& valeurs_par_lg_onde) {
    libereSerieGraphique();
    FAxeY->setMin(0.0);
    FSpectreEclSeries = creeSerie();
    FSpectreLumSeries = creeSerie();
    // The count is clamped to 0 .. kNbLongueursOnde, so a negative count gives empty traces. The
    // wavelengths are read from index 1.
    const std::int32_t n =
        std::clamp<std::int32_t>(nb_longueurs_onde, 0, static_cast<std::int32_t>(kNbLongueursOnde));
    QList<QPointF> points;
    points.reserve(n);
    for (std::int32_t k = 1; k <= n; ++k) {
        const double lambda = valeurs_par_lg_onde[static_cast<std::size_t>(k)];
        points.append(QPointF(lambda, 0.0));
        FCouleursPoints.append(couleurQt(TCouleurSpectre::uvVisibleIr(lambda)));
    }
    FSpectreEclSeries->replace(points);
    FSpectreLumSeries->replace(points);
    // Until the quantity action runs, only the trace of the chosen quantity is drawn.
    const bool luminance = !RdGroupEcLum->isHidden() && FBoutonsEcLum->checkedId() == 1;
    FSpectreEclSeries->setVisible(!luminance);
    FSpectreLumSeries->setVisible(luminance);
    FVue->viewport()->update();
}

void TFrameTraceSpectre::miseAJourPoint(QLineSeries* serie, std::int32_t ligne, double lambda,
                                        double valeur) {
    // ligne counts from 1: ligne 1 replaces point 0, while 0 or a value past the trace's count
    // throws ErreurLvx.
    if (serie == nullptr || ligne < 1 || ligne > serie->count())
        throw ErreurLvx("point " + std::to_string(ligne) + " absent du tracé");
    serie->replace(ligne - 1, QPointF(lambda, valeur));
    // The lower bound is set back to 0 after each point.
    FAxeY->setMin(0.0);
}

void TFrameTraceSpectre::miseAJourTraceSpectreEcl(std::int32_t ligne_maj, double longueur_onde_maj,
                                                  double valeur_de_maj) {
    miseAJourPoint(FSpectreEclSeries, ligne_maj, longueur_onde_maj, valeur_de_maj);
}

void TFrameTraceSpectre::miseAJourTraceSpectreLum(std::int32_t ligne_maj, double longueur_onde_maj,
                                                  double valeur_de_maj) {
    miseAJourPoint(FSpectreLumSeries, ligne_maj, longueur_onde_maj, valeur_de_maj);
}

// The largest value over samples FNumLambdaMin .. FNumLambdaMax that the trace holds, starting
// from 0: a range without positive values gives 0.
double TFrameTraceSpectre::maximumSur(const QLineSeries* serie) const {
    double maximum = 0.0;
    if (serie == nullptr)
        return maximum;
    // Example: the visible range 121 .. 621 on an 841-point trace reads points 120 .. 620; a
    // shorter trace stops at its count.
    const std::int32_t dernier = std::min<std::int32_t>(FNumLambdaMax, serie->count());
    for (std::int32_t k = std::max<std::int32_t>(FNumLambdaMin, 1); k <= dernier; ++k)
        maximum = std::max(maximum, serie->at(k - 1).y());
    return maximum;
}

void TFrameTraceSpectre::appliquerMaximum(double maximum) {
    FMaxVertical = maximum;
    if (maximum > 0.0 && std::isfinite(maximum)) {
        // Round graduations from 0, the top one just above the maximum.
        const double pas = pasRond(maximum, 5);
        // Without the 1 - 1e-9 factor, a maximum lying on a step (0.04 with step 0.01) could
        // divide to just above 4 and gain a needless fifth step.
        graduationsRondes(*FAxeY, 0.0, std::ceil(maximum / pas * (1 - 1e-9)) * pas, pas);
    } else {
        // A zero, negative or non-finite maximum gives fixed ticks over 0 .. maximum: an empty
        // trace gives 0 .. 0.
        FAxeY->setTickType(QValueAxis::TicksFixed);
        FAxeY->setRange(0.0, maximum);
        FAxeY->setLabelFormat(kFormatScientifique);
    }
    FVue->viewport()->update();
}

void TFrameTraceSpectre::ActionAfficheSpectreExecute() {
    auto montre = [](QLineSeries* serie, bool visible) {
        if (serie != nullptr)
            serie->setVisible(visible);
    };
    // In transmission mode only the first trace is used, whatever the hidden quantity buttons
    // hold.
    if (RdGroupEcLum->isHidden()) {
        montre(FSpectreEclSeries, true);
        montre(FSpectreLumSeries, false);
        FAxeY->setTitleText(kTitreTransmission);
        appliquerMaximum(maximumSur(FSpectreEclSeries));
        return;
    }
    switch (FBoutonsEcLum->checkedId()) {
    case 0:
        montre(FSpectreEclSeries, true);
        montre(FSpectreLumSeries, false);
        FAxeY->setTitleText(kTitreEclairement);
        appliquerMaximum(maximumSur(FSpectreEclSeries));
        return;
    case 1:
        montre(FSpectreLumSeries, true);
        montre(FSpectreEclSeries, false);
        FAxeY->setTitleText(kTitreLuminance);
        appliquerMaximum(maximumSur(FSpectreLumSeries));
        return;
    default:
        LVX_INATTEIGNABLE("a quantity item other than 0 or 1");
    }
}

void TFrameTraceSpectre::ActionSelectDomaineExecute() {
    const int item = FBoutonsUVISIR->checkedId();
    if (item < 0 || item >= static_cast<int>(kPlages.size()))
        LVX_INATTEIGNABLE("a range item outside 0 .. 3");
    const PlageSpectrale& plage = kPlages[static_cast<std::size_t>(item)];
    graduationsRondes(*FAxeX, plage.lambdaMin, plage.lambdaMax,
                      pasRond(plage.lambdaMax - plage.lambdaMin, 6));
    // maximumSur scales only over these samples, so the vertical axis fits the chosen range alone.
    FNumLambdaMin = plage.numMin;
    FNumLambdaMax = plage.numMax;
    // The rescale uses the trace of the current quantity; in transmission mode that is the
    // irradiance trace.
    const bool luminance = !RdGroupEcLum->isHidden() && FBoutonsEcLum->checkedId() == 1;
    appliquerMaximum(maximumSur(luminance ? FSpectreLumSeries : FSpectreEclSeries));
}

void TFrameTraceSpectre::choisirGrandeur(int item) {
    LVX_ASSERT(item >= 0 && item < FItemsEcLum.size());
    // setChecked emits no idClicked, so the action is run here directly.
    FItemsEcLum[item]->setChecked(true);
    ActionAfficheSpectreExecute();
}

void TFrameTraceSpectre::choisirDomaine(int item) {
    LVX_ASSERT(item >= 0 && item < FItemsUVISIR.size());
    FItemsUVISIR[item]->setChecked(true);
    ActionSelectDomaineExecute();
}

int TFrameTraceSpectre::itemGrandeur() const {
    return FBoutonsEcLum->checkedId();
}
int TFrameTraceSpectre::itemDomaine() const {
    return FBoutonsUVISIR->checkedId();
}

void TFrameTraceSpectre::setModeTransmission(bool transmission) {
    RdGroupEcLum->setHidden(transmission);
    // Every graduation in the user's locale (decimal comma in French), in the locale of the
    // moment the mode is chosen.
    FChart->setLocale(QLocale());
    if (!transmission)
        FAxeY->setTitleText(FBoutonsEcLum->checkedId() == 1 ? kTitreLuminance : kTitreEclairement);
    ActionAfficheSpectreExecute();
}

ModeleSpectre TFrameTraceSpectre::modele() const {
    ModeleSpectre m;
    // The first visible trace is exported, irradiance before radiance; with none visible, the
    // model has no points.
    for (const QLineSeries* serie : {FSpectreEclSeries, FSpectreLumSeries}) {
        if (serie == nullptr || !serie->isVisible())
            continue;
        const QList<QPointF> points = serie->points();
        m.points.assign(points.begin(), points.end());
        m.couleurs.assign(FCouleursPoints.begin(), FCouleursPoints.end());
        break;
    }
    // A tick step of 0 marks fixed ticks, since only dynamic ticks have an interval to report.
    const auto axe = [](const QValueAxis& a) {
        return AxeGraphe{a.min(), a.max(),
                         a.tickType() == QValueAxis::TicksDynamic ? a.tickInterval() : 0.0,
                         a.titleText()};
    };
    m.x = axe(*FAxeX);
    m.y = axe(*FAxeY);
    return m;
}

QImage TFrameTraceSpectre::imageGraphique() const {
    // A capture at screen size, unlike sauveGraphique, which redraws from the model at print
    // resolution.
    return FVue->grab().toImage();
}

void TFrameTraceSpectre::sauveGraphique(const QString& nom_fichier) const {
    // Drawn from the model at print resolution, as lumivex-cli draws it. The format follows the
    // extension: .png for charts, .JPG for the report's spectrum picture.
    (void)sauveImage(imageGraphe([m = modele()](QPainter& p, const QRectF& z,
                                                double e) { dessineSpectre(p, m, z, e); },
                                 tailleImageSpectre(), kPointsParPouceImpression),
                     nom_fichier, 95);
}

} // namespace lvx
