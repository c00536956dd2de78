// The risk summary and the domain buttons of the result windows.
#include "app/TPanneauRisques.hpp"

#include "app/TForm_Information.hpp"
#include "hazard/LibellesDomaines.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "widgets/BoitesMessage.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

TPanneauRisques::TPanneauRisques(QWidget* parent) : QWidget(parent) {
    setObjectName("PanneauRisques");
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    LblRisque = new QLabel(this);
    LblRisque->setObjectName("LblRisque");
    QFont gras = LblRisque->font();
    gras.setBold(true);
    gras.setPointSizeF(gras.pointSizeF() * 1.3);
    LblRisque->setFont(gras);
    disposition->addWidget(LblRisque);
    auto* bandes = new QHBoxLayout;
    LblBandes = new QLabel(libelle(166), this);
    bandes->addWidget(LblBandes);
    for (int k = 0; k < 3; ++k) {
        BtnBande[std::size_t(k)] = new QPushButton(this);
        BtnBande[std::size_t(k)]->setObjectName(QString("BtnBande%1").arg(k));
        BtnBande[std::size_t(k)]->setFlat(true);
        BtnBande[std::size_t(k)]->setStyleSheet("color: #0033aa; text-decoration: underline;");
        connect(BtnBande[std::size_t(k)], &QPushButton::clicked, this,
                [this, k] { ouvreInformation(this, k); });
        bandes->addWidget(BtnBande[std::size_t(k)]);
    }
    bandes->addStretch();
    disposition->addLayout(bandes);

    auto* tracer = new QGroupBox(libelle(158), this);
    tracer->setObjectName("GroupBoxTracer");
    auto* grille = new QGridLayout(tracer);
    FGroupe = new QButtonGroup(this);
    BtnTous = new QPushButton(libelle(159), tracer);
    BtnTous->setObjectName("BtnTous");
    BtnTous->setCheckable(true);
    BtnTous->setChecked(true);
    FGroupe->addButton(BtnTous, int(NomDomaine::Dom_Global));
    grille->addWidget(BtnTous, 0, 0);
    grille->addWidget(new QLabel(libelle(167), tracer), 0, 1, Qt::AlignCenter);
    for (int n = 1; n <= 8; ++n) {
        const auto k = std::size_t(n - 1);
        const DomaineRisque& d = domaineRisqueNumero(n);
        BtnDomaine[k] = new QPushButton(QString::number(n), tracer);
        BtnDomaine[k]->setObjectName(QString("BtnDomaine%1").arg(n));
        BtnDomaine[k]->setCheckable(true);
        BtnDomaine[k]->setMaximumWidth(36);
        BtnDomaine[k]->setToolTip(QString::fromLatin1(d.code));
        FGroupe->addButton(BtnDomaine[k], int(d.domaine));
        LblDomaine[k] = new QLabel(QString::number(n), tracer);
        BtnEffet[k] = new QPushButton(libelle(d.msgNom), tracer);
        BtnEffet[k]->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 8px;"));
        BtnEffet[k]->setObjectName(QString("BtnEffet%1").arg(n));
        connect(BtnEffet[k], &QPushButton::clicked, this,
                [this, n] { ouvreInformation(this, informationDuRisque(n)); });
        grille->addWidget(BtnDomaine[k], n, 0);
        grille->addWidget(BtnEffet[k], n, 1);
        LblDomaine[k]->hide(); // the number is already on the chart button
    }
    disposition->addWidget(tracer);
    connect(FGroupe, &QButtonGroup::idClicked, this, [this](int id) {
        FDomaine = NomDomaine(id);
        Q_EMIT domaineChoisi(FDomaine);
    });
}

void TPanneauRisques::choisitDomaine(NomDomaine domaine) {
    if (QAbstractButton* b = FGroupe->button(int(domaine)))
        b->setChecked(true);
    FDomaine = domaine;
    Q_EMIT domaineChoisi(FDomaine);
}

void TPanneauRisques::majRisques(const TEffetsRayons& effets, QColor vert) {
    std::string risque, uv, vis, ir;
    effets.rayonnementToutDomaine(risque, uv, vis, ir);
    LblRisque->setText(QString::fromStdString(risque));
    const bool aRisque = effets.ilExisteRisqueDansDomaine(NomDomaine::Dom_Global);
    QPalette p = LblRisque->palette();
    p.setColor(QPalette::WindowText, aRisque ? QColor(255, 0, 0) : vert);
    LblRisque->setPalette(p);
    const std::array<std::string*, 3> bandes = {&uv, &vis, &ir};
    bool une_bande = false;
    for (std::size_t k = 0; k < 3; ++k) {
        BtnBande[k]->setText(QString::fromStdString(*bandes[k]));
        BtnBande[k]->setVisible(!bandes[k]->empty());
        une_bande = une_bande || !bandes[k]->empty();
    }
    LblBandes->setVisible(une_bande);
    // Every domain stays viewable: the residual indices below 1 (behind a filter, say) are
    // worth seeing. The colour tells a domain at risk from one below its limit.
    for (int n = 1; n <= 8; ++n) {
        const auto k = std::size_t(n - 1);
        const bool enRisque = effets.ilExisteRisqueDansDomaine(domaineRisqueNumero(n).domaine);
        const QColor c = enRisque ? QColor(255, 0, 0) : vert;
        for (QWidget* w :
             {static_cast<QWidget*>(BtnDomaine[k]), static_cast<QWidget*>(BtnEffet[k])}) {
            QPalette pb = w->palette();
            pb.setColor(QPalette::ButtonText, c);
            w->setPalette(pb);
        }
        BtnDomaine[k]->setProperty("risque", enRisque);
    }
}

} // namespace lvx
