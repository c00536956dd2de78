// The user catalogue source window.
#include "app/TForm_Saisie_TypeSourcePerso.hpp"

#include "app/CatalogueUtilisateur.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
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
    ImageSource = new QLabel(this);
    ImageSource->setAlignment(Qt::AlignCenter);
    ImageSource->hide();
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(MemoDescription, 1);
    milieu->addWidget(ImageSource);
    disposition->addLayout(milieu, 1);
    Frame_Valide1 = new TFrame_Valide(this);
    Frame_Valide1->definitPageAide(kPageAidePerso);
    Frame_Valide1->BitBtnOK->setEnabled(false);
    disposition->addWidget(Frame_Valide1);
    connect(BtnCatalogue, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(
            this, QStringLiteral("Sélectionner un catalogue"), QString(), QStringLiteral("*.Lst"));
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
    choisitSourceCatalogue(this, *FCatalogue, indice, MemoDescription, ComboSources);
    // The window shows one picture for every source of a user catalogue.
    QPixmap image;
    if (image.load(QString::fromStdString(
            resoudreChemin(repertoireRacine() + "Images\\lamp_gen.Jpg").string()))) {
        ImageSource->setPixmap(
            image.scaled(200, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        ImageSource->show();
    } else {
        ImageSource->clear();
        ImageSource->hide();
    }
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
