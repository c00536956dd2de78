// The frame of the result windows.
#include "app/TCadreResultat.hpp"

#include "app/ResultatsCommuns.hpp"
#include "app/TPanneauRisques.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

TCadreResultat::TCadreResultat(QDialog& fenetre, int page_aide)
    : QObject(&fenetre), FFenetre(fenetre) {
    auto* principal = new QHBoxLayout;
    FGauche = new QVBoxLayout;
    principal->addLayout(FGauche, 1);
    FDroite = new QVBoxLayout;
    principal->addLayout(FDroite);
    FTout = new QVBoxLayout(&fenetre);
    FTout->addLayout(principal, 1);

    ChkBxNumSource = new QCheckBox(intitule(136), &fenetre);
    Panneau = new TPanneauRisques(&fenetre);
    FDroite->addWidget(Panneau);
    connect(ChkBxNumSource, &QCheckBox::toggled, this, [this] { afficheNumeros(); });
    installeAide(&fenetre, page_aide);
    fenetre.resize(1100, 680);
}

void TCadreResultat::termine(std::initializer_list<QPushButton*> boutons,
                             std::function<void()> dessine,
                             std::function<void(const std::vector<std::int32_t>&)> numeros,
                             std::function<void()> rapport) {
    for (QPushButton* b : boutons)
        FDroite->addWidget(b);
    BtnRapport = new QPushButton(intitule(160), &FFenetre);
    BtnRapport->setObjectName("BtnRapport");
    BtnFermer = new QPushButton(intitule(188), &FFenetre);
    connect(BtnFermer, &QPushButton::clicked, &FFenetre, &QDialog::accept);
    FDroite->addWidget(BtnRapport);
    FDroite->addStretch();
    FDroite->addWidget(BtnFermer);
    FNumeros = std::move(numeros);
    connect(Panneau, &TPanneauRisques::domaineChoisi, this, [dessine] { dessine(); });
    connect(BtnRapport, &QPushButton::clicked, this, [rapport] { rapport(); });
}

std::unique_ptr<TEffetsRayons> TCadreResultat::initialise(const TProjet& projet) {
    FProjet = &projet;
    BtnRapport->setEnabled(rapportDisponible(projet));
    return std::make_unique<TEffetsRayons>(referentielPour(projet.getRefVLE()));
}

void TCadreResultat::afficheNumeros() const {
    if (FNumeros && FProjet != nullptr)
        FNumeros(ChkBxNumSource->isChecked() ? numerosSources(*FProjet)
                                             : std::vector<std::int32_t>{});
}

} // namespace lvx
