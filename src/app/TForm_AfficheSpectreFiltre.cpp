// The spectral transmission window of a filter.
#include "app/TForm_AfficheSpectreFiltre.hpp"
#include "app/ResultatsCommuns.hpp"

#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrameTraceSpectre.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lvx {

TForm_AfficheSpectreFiltre::TForm_AfficheSpectreFiltre(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_AfficheSpectreFiltre");
    setWindowTitle(libelle(200));
    auto* d = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    SgrSpectre = new QTableWidget(this);
    SgrSpectre->setColumnCount(2);
    SgrSpectre->setHorizontalHeaderLabels({QStringLiteral("λ (nm)"), QStringLiteral("τ (%)")});
    SgrSpectre->verticalHeader()->hide();
    SgrSpectre->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SgrSpectre->setColumnWidth(0, 70);
    SgrSpectre->setColumnWidth(1, 110);
    SgrSpectre->setMaximumWidth(210);
    h->addWidget(SgrSpectre);
    FrameTraceSpectre = new TFrameTraceSpectre(this);
    FrameTraceSpectre->initFrame();
    FrameTraceSpectre->setModeTransmission(true);
    h->addWidget(FrameTraceSpectre, 1);
    d->addLayout(h, 1);
    auto* fermer = new QPushButton(libelle(188), this);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    d->addWidget(fermer, 0, Qt::AlignRight);
    installeAide(this, kSujetSpectreFiltre);
    resize(736, 571);
}

void TForm_AfficheSpectreFiltre::setFSpectreFiltre(const RcRepart_spect& record) {
    FSpectreFiltre = record;
    const auto n = static_cast<std::int32_t>(kNbLongueursOnde);
    FrameTraceSpectre->initSerieGraphique(n, FSpectreFiltre.Lambda);
    SgrSpectre->setRowCount(n);
    const QLocale l;
    for (std::int32_t k = 1; k <= n; ++k) {
        const double lambda = FSpectreFiltre.Lambda[k];
        const double t = FSpectreFiltre.Valeur[k] * 100;
        SgrSpectre->setItem(k - 1, 0, new QTableWidgetItem(l.toString(lambda, 'g', 6)));
        SgrSpectre->setItem(k - 1, 1, new QTableWidgetItem(l.toString(t, 'E', 4)));
        FrameTraceSpectre->miseAJourTraceSpectreEcl(k, lambda, t);
    }
    FrameTraceSpectre->choisirGrandeur(0);
}

} // namespace lvx
