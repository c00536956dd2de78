// The user catalogue source window.
#include "app/TForm_Saisie_TypeSourcePerso.hpp"

#include "app/CatalogueUtilisateur.hpp"

#include "common/Erreurs.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

namespace {
constexpr int kPageAidePerso = 22;
} // namespace

TForm_Saisie_TypeSourcePerso::TForm_Saisie_TypeSourcePerso(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Saisie_TypeSourcePerso"));
    setWindowTitle(libelle(91));
    auto* disposition = new QVBoxLayout(this);
    BtnCatalogue = new QPushButton(libelle(342), this);
    disposition->addWidget(BtnCatalogue);
    auto* champs = new QFormLayout;
    ComboSources = new QComboBox(this);
    champs->addRow(libelle(68), ComboSources);
    disposition->addLayout(champs);
    MemoDescription = new QPlainTextEdit(this);
    MemoDescription->setReadOnly(true);
    disposition->addWidget(MemoDescription, 1);
    Frame_Valide1 = new TFrame_Valide(this);
    Frame_Valide1->definitPageAide(kPageAidePerso);
    Frame_Valide1->BitBtnOK->setEnabled(false);
    disposition->addWidget(Frame_Valide1);
    connect(BtnCatalogue, &QPushButton::clicked, this, [this] {
        const QString f =
            QFileDialog::getOpenFileName(this, libelle(295), QString(), QStringLiteral("*.Lst"));
        if (!f.isEmpty())
            ouvreCatalogue(f);
    });
    connect(ComboSources, &QComboBox::activated, this, [this](int i) { choisitSource(i); });
}

TForm_Saisie_TypeSourcePerso::~TForm_Saisie_TypeSourcePerso() = default;

bool TForm_Saisie_TypeSourcePerso::ouvreCatalogue(const QString& chemin) {
    auto catalogue = ouvreCatalogueUtilisateur(this, chemin);
    if (!catalogue)
        return false;
    FCatalogue = std::move(catalogue);
    listeSourcesCatalogue(*FCatalogue, ComboSources);
    choisitSource(FCatalogue->indexDerniereSource());
    return true;
}

void TForm_Saisie_TypeSourcePerso::choisitSource(int indice) {
    if (!FCatalogue)
        return;
    choisitSourceCatalogue(this, *FCatalogue, indice, MemoDescription);
    Frame_Valide1->BitBtnOK->setEnabled(FCatalogue->getTypeSourceEnCours() != nullptr);
}

void TForm_Saisie_TypeSourcePerso::appliqueA(TSource& source) const {
    if (!FCatalogue || FCatalogue->getTypeSourceEnCours() == nullptr)
        throw ErreurLvx(kCasNonGere);
    TSource essai(source);
    FCatalogue->miseAJourSourceEnCours(essai);
    essai.initGenreSource(kGenreCatalogueUtilisateur);
    source.init(essai);
}

} // namespace lvx
