// The user catalogue as the source windows show it.
#include "app/CatalogueUtilisateur.hpp"

#include "common/ParametresApplication.hpp"
#include "sources/TContexteApplication.hpp"

#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "widgets/BoitesMessage.hpp"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <string>

namespace lvx {

std::unique_ptr<TCatalogueSimplifie> ouvreCatalogueUtilisateur(QWidget* parent,
                                                               const QString& chemin) {
    const QFileInfo f(chemin);
    auto catalogue = std::make_unique<TCatalogueSimplifie>();
    try {
        catalogue->chargeFichier(lvx::contexteInstalle(), f.absolutePath().toStdString() + "/",
                                 f.fileName().toStdString());
        if (catalogue->getTypeSourceEnCours() == nullptr)
            throw ErreurLvx(chemin.toStdString() + ": no source in the catalogue");
    } catch (const std::exception& e) {
        afficheErreur(parent, parent->windowTitle(), texteException(e));
        return nullptr;
    }
    return catalogue;
}

void listeSourcesCatalogue(const TCatalogueSimplifie& catalogue, QComboBox* sources) {
    sources->clear();
    for (std::int32_t i = 0; i <= catalogue.indexDerniereSource(); ++i)
        sources->addItem(QString::fromStdString(catalogue.refSource(i)));
    sources->setCurrentIndex(catalogue.indexDerniereSource());
}

bool choisitSourceCatalogue(QWidget* parent, TCatalogueSimplifie& catalogue, int indice,
                            QPlainTextEdit* description, QComboBox* sources) {
    const auto montre = [&catalogue, description] {
        QStringList lignes;
        for (const std::string& l : descriptionDansLangue(catalogue.getCaracteristiquesGenerales(),
                                                          codeLangue(langueCourante())))
            lignes << QString::fromStdString(l);
        description->setPlainText(lignes.join(QLatin1Char('\n')));
    };
    const int avant = catalogue.getNumSourceEnCours();
    try {
        catalogue.initTypeSourceEnCours(lvx::contexteInstalle(), indice);
        montre();
        return true;
    } catch (const std::exception& e) {
        afficheErreur(parent, parent->windowTitle(), texteException(e));
    }
    // Back to the source read before, whose files were read once already.
    if (avant >= 0 && avant != indice) {
        try {
            catalogue.initTypeSourceEnCours(lvx::contexteInstalle(), avant);
            montre();
        } catch (const std::exception&) {
            description->clear();
        }
        if (sources != nullptr)
            sources->setCurrentIndex(avant);
    }
    return false;
}

TChoixCatalogueUtilisateur::TChoixCatalogueUtilisateur(QWidget& fenetre)
    : QObject(&fenetre), FFenetre(fenetre) {
    BtnCatalogue = new QPushButton(libelle(342), &fenetre);
    ComboSources = new QComboBox(&fenetre);
    MemoDescription = new QPlainTextEdit(&fenetre);
    MemoDescription->setReadOnly(true);
    connect(BtnCatalogue, &QPushButton::clicked, this, [this] {
        // The user catalogues live under the installation's Kelvane folder (the editor's).
        const QString f = QFileDialog::getOpenFileName(
            &FFenetre, libelle(295),
            QString::fromStdString(contexteInstalle().racine() + "Kelvane"),
            QStringLiteral("*.Lst"));
        if (!f.isEmpty())
            ouvreCatalogue(f);
    });
    connect(ComboSources, &QComboBox::activated, this, [this](int i) { choisitSource(i); });
}

TChoixCatalogueUtilisateur::~TChoixCatalogueUtilisateur() = default;

void TChoixCatalogueUtilisateur::placeEn(QVBoxLayout* disposition) const {
    disposition->addWidget(BtnCatalogue);
    auto* champs = new QFormLayout;
    champs->addRow(libelle(68), ComboSources);
    disposition->addLayout(champs);
}

bool TChoixCatalogueUtilisateur::ouvreCatalogue(const QString& chemin) {
    auto catalogue = ouvreCatalogueUtilisateur(&FFenetre, chemin);
    if (!catalogue)
        return false;
    FCatalogue = std::move(catalogue);
    listeSourcesCatalogue(*FCatalogue, ComboSources);
    choisitSource(FCatalogue->indexDerniereSource());
    return true;
}

void TChoixCatalogueUtilisateur::choisitSource(int indice) {
    if (!FCatalogue)
        return;
    choisitSourceCatalogue(&FFenetre, *FCatalogue, indice, MemoDescription, ComboSources);
    Q_EMIT sourceChoisie();
}

bool TChoixCatalogueUtilisateur::sourcePrete() const {
    return FCatalogue != nullptr && FCatalogue->getTypeSourceEnCours() != nullptr;
}

} // namespace lvx
