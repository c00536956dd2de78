// The generic reflector windows.
#include "app/TFenetreSaisieReflecteur.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace lvx {

namespace {

QSpinBox* spin(QWidget* parent, Plage p, int valeur) {
    auto* s = new QSpinBox(parent);
    s->setRange(p.min, p.max);
    s->setValue(p.borne(valeur));
    s->setSuffix(QStringLiteral(" mm"));
    return s;
}

} // namespace

TFenetreSaisieReflecteur::TFenetreSaisieReflecteur(GenreReflecteur genre,
                                                   const std::vector<int>& valeurs, QWidget* parent)
    : QDialog(parent), FDescription(descriptionReflecteur(genre)) {
    setObjectName(QStringLiteral("FenetreSaisieReflecteur"));
    const DescriptionReflecteur& d = FDescription;
    setWindowTitle(libelle(d.legende));
    const std::size_t nd = d.dependants.size(), nl = d.libellesLibres.size();
    const bool donnees = valeurs.size() == 1 + nd + nl + 1;
    auto valeur = [&](std::size_t i, int defaut) { return donnees ? valeurs[i] : defaut; };

    auto* disposition = new QHBoxLayout(this);
    Schema = new QLabel(this);
    QPixmap image;
    const QString schema = QString::fromStdString(
        resoudreChemin(contexteInstalle().racine() + "Images\\" + d.schema).string());
    // The scheme names the dimensions asked for: an installation without it is incomplete.
    // A scheme that is there but cannot be read is left out and the entry stands on its own.
    if (!QFileInfo::exists(schema))
        throw ErreurFichier(schema.toStdString(), "file not found");
    if (image.load(schema))
        Schema->setPixmap(image.scaled(260, 260, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        Schema->hide();
    disposition->addWidget(Schema);
    auto* droite = new QVBoxLayout;
    disposition->addLayout(droite, 1);
    auto* champs = new QFormLayout;
    droite->addLayout(champs);

    SpinPrincipal = spin(this, d.plagePrincipale, valeur(0, d.defautPrincipal));
    champs->addRow(libelle(d.libellePrincipal), SpinPrincipal);
    for (std::size_t i = 0; i < nd; ++i) {
        auto* ligne = new QHBoxLayout;
        auto* curseur = new QSlider(Qt::Horizontal, this);
        auto* texte = new QLabel(this);
        texte->setMinimumWidth(texte->fontMetrics().horizontalAdvance(QStringLiteral("00000 mm")));
        auto* alerte = new QToolButton(this);
        alerte->setText(QStringLiteral("!"));
        alerte->setToolTip(info(15));
        alerte->hide();
        ligne->addWidget(curseur, 1);
        ligne->addWidget(texte);
        ligne->addWidget(alerte);
        champs->addRow(libelle(d.dependants[i].libelle), ligne);
        CurseursDependants.push_back(curseur);
        ValeursDependants.push_back(texte);
        AlertesDependants.push_back(alerte);
        connect(curseur, &QSlider::valueChanged, this, [this, i](int v) {
            ValeursDependants[i]->setText(QString::number(v) + QStringLiteral(" mm"));
        });
        connect(curseur, &QSlider::sliderMoved, this, [this, i] {
            // The user moves a slider whose value was brought back: say so once.
            AlertesDependants[i]->setVisible(FRamene[i]);
            FRamene[i] = false;
        });
    }
    FRamene.assign(nd, false);
    for (std::size_t i = 0; i < nl; ++i) {
        auto* s = spin(this, d.plageLibres, valeur(1 + nd + i, d.defautsLibres[i]));
        champs->addRow(libelle(d.libellesLibres[i]), s);
        SpinsLibres.push_back(s);
    }
    auto* brillance = new QHBoxLayout;
    CurseurBrillance = new QSlider(Qt::Horizontal, this);
    CurseurBrillance->setRange(d.plageBrillance.min, d.plageBrillance.max);
    CurseurBrillance->setValue(d.plageBrillance.borne(valeur(1 + nd + nl, d.defautBrillance)));
    CurseurBrillance->setToolTip(QString::number(CurseurBrillance->value()) + QLatin1Char('%'));
    connect(CurseurBrillance, &QSlider::valueChanged, this,
            [this](int v) { CurseurBrillance->setToolTip(QString::number(v) + QLatin1Char('%')); });
    brillance->addWidget(new QLabel(libelle(385), this));
    brillance->addWidget(CurseurBrillance, 1);
    brillance->addWidget(new QLabel(libelle(386), this));
    champs->addRow(libelle(384), brillance);
    droite->addStretch(1);
    Frame_Valide1 = new TFrame_Valide(this);
    Frame_Valide1->definitSujetAide(kSujetReflecteur);
    droite->addWidget(Frame_Valide1);

    bornesDependants();
    for (std::size_t i = 0; i < nd; ++i) {
        const Plage p = plageDependant(i);
        CurseursDependants[i]->setValue(p.borne(valeur(1 + i, d.dependants[i].defaut)));
        ValeursDependants[i]->setText(QString::number(CurseursDependants[i]->value()) +
                                      QStringLiteral(" mm"));
    }
    FRamene.assign(nd, false);
    connect(SpinPrincipal, &QSpinBox::valueChanged, this, [this] { bornesDependants(); });
}

Plage TFenetreSaisieReflecteur::plageDependant(std::size_t i) const {
    const ChampDependant& c = FDescription.dependants.at(i);
    return plageDependante(SpinPrincipal->value(), c.rapportMax, c.rapportMin);
}

void TFenetreSaisieReflecteur::bornesDependants() {
    for (std::size_t i = 0; i < CurseursDependants.size(); ++i) {
        QSlider* c = CurseursDependants[i];
        const int avant = c->value();
        const Plage p = plageDependant(i);
        c->setRange(p.min, p.max);
        if (c->value() != avant)
            FRamene[i] = true;
    }
}

void TFenetreSaisieReflecteur::modifiePrincipal(int millimetres) {
    SpinPrincipal->setValue(millimetres);
}

std::vector<int> TFenetreSaisieReflecteur::valeurs() const {
    std::vector<int> v{SpinPrincipal->value()};
    for (const QSlider* c : CurseursDependants)
        v.push_back(c->value());
    for (const QSpinBox* s : SpinsLibres)
        v.push_back(s->value());
    v.push_back(CurseurBrillance->value());
    return v;
}

} // namespace lvx
