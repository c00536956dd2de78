// The frame of the result windows.
#include "app/TCadreResultat.hpp"

#include "app/ResultatsCommuns.hpp"
#include "app/TPanneauRisques.hpp"
#include "common/Assertion.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace lvx {

TCadreResultat::TCadreResultat(QDialog& fenetre, const char* sujet_aide)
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
    installeAide(&fenetre, sujet_aide);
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
    return std::make_unique<TEffetsRayons>(referentielPour(projet.getRefVLE()), textesInstalles());
}

void TCadreResultat::afficheNumeros() const {
    if (FNumeros && FProjet != nullptr)
        FNumeros(ChkBxNumSource->isChecked() ? numerosSources(*FProjet)
                                             : std::vector<std::int32_t>{});
}

void TCadreResultat::ajouteChoix(TypeObjetLocal type, std::function<void(std::int32_t)> choisi) {
    // The heading of the selection window of the kind, the name of its items.
    struct Textes {
        TypeObjetLocal type;
        int legende;
        int item;
    };
    constexpr std::array<Textes, 3> kTextes{{{TypeObjetLocal::PosteFixe, 65, 26},
                                             {TypeObjetLocal::PosteMobile, 66, 27},
                                             {TypeObjetLocal::Grille, 67, 64}}};
    FType = type;
    const auto t = std::find_if(kTextes.begin(), kTextes.end(),
                                [type](const Textes& x) { return x.type == type; });
    LVX_ASSERT(t != kTextes.end());
    CbxObjet = new QComboBox(&FFenetre);
    CbxObjet->setObjectName("CbxObjet");
    CbxObjet->setProperty("item", t->item);
    auto* ligne = new QFormLayout;
    ligne->addRow(intitule(t->legende), CbxObjet);
    FDroite->insertLayout(0, ligne);
    connect(CbxObjet, &QComboBox::activated, this,
            [this, choisi = std::move(choisi)](int i) { choisi(i + 1); });
}

void TCadreResultat::montreChoix(std::int32_t n) {
    if (CbxObjet == nullptr || FProjet == nullptr)
        return;
    const QSignalBlocker bloque(CbxObjet);
    CbxObjet->clear();
    const std::optional<TypePoste> poste = typePosteDe(FType);
    LVX_ASSERT(poste.has_value());
    const QString item = intitule(CbxObjet->property("item").toInt());
    for (std::int32_t k = 1; k <= FProjet->nombrePostes(*poste); ++k)
        CbxObjet->addItem(item + QLatin1Char(' ') + QString::number(k));
    CbxObjet->setCurrentIndex(n - 1);
}

} // namespace lvx
