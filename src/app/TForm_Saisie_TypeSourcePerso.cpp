// The user catalogue source window.
#include "app/TForm_Saisie_TypeSourcePerso.hpp"

#include "app/CatalogueUtilisateur.hpp"
#include "sources/TContexteApplication.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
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

// OK starts disabled and the picture hidden; both follow sourceChoisie after each choice in the
// chooser.
TForm_Saisie_TypeSourcePerso::TForm_Saisie_TypeSourcePerso(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Saisie_TypeSourcePerso"));
    setWindowTitle(libelle(91));
    auto* disposition = new QVBoxLayout(this);
    FChoix = new TChoixCatalogueUtilisateur(*this);
    BtnCatalogue = FChoix->BtnCatalogue;
    ComboSources = FChoix->ComboSources;
    MemoDescription = FChoix->MemoDescription;
    FChoix->placeEn(disposition);
    ImageSource = new QLabel(this);
    ImageSource->setAlignment(Qt::AlignCenter);
    ImageSource->hide();
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(MemoDescription, 1);
    milieu->addWidget(ImageSource);
    disposition->addLayout(milieu, 1);
    Frame_Valide1 = new TFrame_Valide(this);
    Frame_Valide1->definitSujetAide(kSujetSourcePersonnalisee);
    Frame_Valide1->BitBtnOK->setEnabled(false);
    disposition->addWidget(Frame_Valide1);
    connect(FChoix, &TChoixCatalogueUtilisateur::sourceChoisie, this,
            &TForm_Saisie_TypeSourcePerso::sourceChoisie);
}

TForm_Saisie_TypeSourcePerso::~TForm_Saisie_TypeSourcePerso() = default;

bool TForm_Saisie_TypeSourcePerso::ouvreCatalogue(const QString& chemin) {
    return FChoix->ouvreCatalogue(chemin);
}

void TForm_Saisie_TypeSourcePerso::choisitSource(int indice) {
    FChoix->choisitSource(indice);
}

void TForm_Saisie_TypeSourcePerso::sourceChoisie() {
    // The window shows one picture for every source of a user catalogue.
    QPixmap image;
    // The picture path is built from the install root and resolved through resoudreChemin. When it
    // cannot be loaded, the label is cleared and hidden so no earlier picture stays on screen.
    if (image.load(QString::fromStdString(
            resoudreChemin(contexteInstalle().racine() + "Images\\lamp_gen.Jpg").string()))) {
        // Scaling keeps the aspect ratio inside 200 × 150; for example, a 400 × 200 image becomes
        // 200 × 100.
        ImageSource->setPixmap(
            image.scaled(200, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        ImageSource->show();
    } else {
        ImageSource->clear();
        ImageSource->hide();
    }
    Frame_Valide1->BitBtnOK->setEnabled(FChoix->sourcePrete());
}

void TForm_Saisie_TypeSourcePerso::appliqueA(TSource& source) const {
    // The catalogue update, the genre change and the final init all happen on a copy. `source` is
    // touched only by the last line, so a throw from miseAJourSourceEnCours leaves it as it was.
    LVX_ASSERT(FChoix->sourcePrete()); // OK is enabled only then
    TSource essai(source);
    FChoix->catalogue()->miseAJourSourceEnCours(lvx::contexteInstalle(), essai);
    // The genre is set after the catalogue update, so genre 9 is what remains on the source.
    essai.initGenreSource(kGenreCatalogueUtilisateur);
    source.init(essai);
}

} // namespace lvx
