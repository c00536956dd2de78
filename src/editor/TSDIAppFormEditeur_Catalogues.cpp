// The source editor's catalogue commands: a new catalogue, its first source, opening one and
// deleting it.
#include "editor/TSDIAppFormEditeur.hpp"

#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "editor/FichiersEditeur.hpp"
#include "editor/MessagesEditeur.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace lvx {

namespace {

// Runs the catalogue commands that use one shared state: FCatalogue, FRep, FNomCat and the
// FRemplissage guard. A new catalogue only records its folder and name, and FCatalogue stays null
// until the first source is confirmed. BitBtnOKNouvelletSourceClick then builds the TCatalogue and
// calls Nouveau, NouvelleSource and Enregistrer in that order. Opening loads a separate TCatalogue
// in full and replaces the open one only after it loads and the old one is saved. Deleting asks
// first, then calls Supprimer and returns the window to its no-catalogue state.
QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

// A folder path ending with its separator.
std::string dossierAvecSeparateur(const QString& dossier) {
    // cleanPath strips a trailing slash (except on a root path), so the separator is added exactly
    // once: "/home/u/Cat/" and "/home/u/Cat" both give "/home/u/Cat/".
    QString d = QDir::cleanPath(dossier);
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d.toStdString();
}

} // namespace

// ---- Catalogues ---------------------------------------------------------------------------

void TSDIAppFormEditeur::Act_FileNewExecute() {
    const QString dossier = texte(FRepAppli + "Kelvane");
    const QString f =
        FChoixNouveau(this, intitule(226), dossier, QStringLiteral("Tous les fichiers (*.*)"));
    if (!f.isEmpty())
        nouveauCatalogue(f);
}

// The checks run in this order: the name is accepted, then the pending description is offered for
// saving, then the open catalogue is saved. Any refusal returns false with nothing changed. The
// path "/home/u/Kelvane/Lampes" gives rep "/home/u/Kelvane/" and nom "Lampes".
bool TSDIAppFormEditeur::nouveauCatalogue(const QString& cheminChoisi) {
    const QFileInfo info(cheminChoisi);
    const std::string rep = dossierAvecSeparateur(info.absolutePath());
    const std::string nom = info.fileName().toStdString();
    if (!nouveauCatalogueAccepte(rep, nom, *this))
        return false;
    if (!proposeEnregistrementDescription())
        return false;
    if (FCatalogue && !essaie([&] { FCatalogue->Enregistrer(); }))
        return false;
    // From here until the first source is confirmed FCatalogue is null, so every command guarded
    // by !FCatalogue does nothing.
    FCatalogue.reset();
    FRep = rep;
    FNomCat = nom;
    etatSourceIncomplete();
    // The guard makes handlers such as LblEditRefSourceExit treat these clears as filling by the
    // window, not as user edits.
    FRemplissage = true;
    CbBoxListeSource->clear();
    LblEditRefSource->clear();
    FRemplissage = false;
    lbLNomCat->setText(texte(FNomCat));
    lbLNomCat->show();
    GroupBoxMemoEtImage->hide();
    GroupBoxSaisieCaract->hide();
    GroupBoxAjoutSource->show();
    EditAjoutSource->clear();
    EditAjoutSource->setFocus();
    // These commands need a source, and none exists yet.
    for (CommandeEditeur c : {CommandeEditeur::SourceAjouter, CommandeEditeur::SourceSupprimer,
                              CommandeEditeur::FileDelete, CommandeEditeur::CaractSpectre,
                              CommandeEditeur::Courbe, CommandeEditeur::Geometrie})
        action(c)->setEnabled(false);
    return true;
}

void TSDIAppFormEditeur::BitBtnOKNouvelletSourceClick() {
    const std::string reference = EditAjoutSource->text().toStdString();
    if (!referenceSourceAcceptable(reference)) {
        afficheErreurTexte(this, intitule(kMsgReferenceRefusee));
        return;
    }
    // An empty list marks the catalogue that nouveauCatalogue prepared but has not yet written.
    const bool premiere = CbBoxListeSource->count() == 0;
    if (premiere) {
        // The catalogue comes to exist on disk with its first source.
        auto nouveau =
            std::make_unique<TCatalogue>(FRepAppli, static_cast<IBoutonsPartiesSource*>(this));
        // On failure the new object is dropped and FCatalogue keeps its previous value.
        if (!essaie([&] { nouveau->Nouveau(FRep, FNomCat); }))
            return;
        FCatalogue = std::move(nouveau);
    }
    // The source and the list file are written together; on failure the add box stays up so the
    // reference can be tried again.
    if (!essaie([&] {
            FCatalogue->NouvelleSource(reference);
            FCatalogue->Enregistrer();
        }))
        return;
    // The catalogue becomes a recent entry only on its creation, once its list file exists.
    if (premiere)
        ajouteRecent(texte(resoudreChemin(FCatalogue->cheminListe()).string()));
    GroupBoxAjoutSource->hide();
    majListeSources();
    etatSourceIncomplete();
    initDescription();
    // Saved at once: the source keeps the template of the user's language, which loading a
    // source without its description file would replace by the French one.
    sauveDescription();
}

void TSDIAppFormEditeur::BitBtnAnnuleAjoutSourceClick() {
    GroupBoxAjoutSource->hide();
    GroupBoxSaisieCaract->show();
    // Cancelling with no source listed leaves nothing to show, so the window goes back to its
    // no-catalogue state.
    if (CbBoxListeSource->count() == 0) {
        etatSansCatalogue();
        return;
    }
    // Otherwise the last listed source is selected and shown again.
    CbBoxListeSource->setCurrentIndex(CbBoxListeSource->count() - 1);
    choisitSource(CbBoxListeSource->count() - 1);
}

void TSDIAppFormEditeur::FileOpen1Execute() {
    const QString f =
        FChoixOuvrir(this, intitule(227), texte(FRepAppli + "Kelvane"), QStringLiteral("*.Lst"));
    if (!f.isEmpty())
        ouvreCatalogue(f);
}

bool TSDIAppFormEditeur::ouvreCatalogue(const QString& cheminListe) {
    const QFileInfo info(cheminListe);
    if (!proposeEnregistrementDescription())
        return false;
    // The catalogue is read whole before the one open is left: a faulty one changes nothing.
    auto nouveau =
        std::make_unique<TCatalogue>(FRepAppli, static_cast<IBoutonsPartiesSource*>(this));
    const std::string rep = dossierAvecSeparateur(info.absolutePath());
    const std::string nom = info.fileName().toStdString();
    // On a load failure essaie shows the error, and FCatalogue, FRep and FNomCat are untouched.
    if (!essaie([&] { nouveau->ChargeFichier(rep, nom); })) {
        // The part buttons show the marks of the catalogue that stays.
        if (FCatalogue)
            essaie([&] { FCatalogue->InitSourceEnCours(FCatalogue->getNumSourceEnCours()); });
        return false;
    }
    // If the old catalogue cannot be saved, the catalogue just loaded is discarded as well.
    if (FCatalogue && !essaie([&] { FCatalogue->Enregistrer(); }))
        return false;
    FCatalogue = std::move(nouveau);
    FRep = rep;
    FNomCat = nom;
    ajouteRecent(info.absoluteFilePath());
    // No listed source and no incomplete one means the catalogue is empty.
    if (FCatalogue->IndexDerniereSource() < 0 && !FCatalogue->aSourceIncomplete()) {
        // An empty catalogue: its first source is asked for.
        lbLNomCat->setText(texte(FNomCat));
        etatSourceIncomplete();
        GroupBoxMemoEtImage->hide();
        GroupBoxSaisieCaract->hide();
        GroupBoxAjoutSource->show();
        return true;
    }
    majListeSources();
    // The complete state needs both a source whose data are all present and no incomplete source
    // pending.
    if (FCatalogue->sourceEnCours().TouteLesDonneesOK() && !FCatalogue->aSourceIncomplete())
        etatSourceComplete();
    else
        etatSourceIncomplete();
    LblEditRefSource->setText(texte(FCatalogue->sourceEnCours().Reference));
    lbLNomCat->setText(texte(FNomCat));
    lbLNomCat->show();
    Panelgeneral->show();
    GroupBoxSaisieCaract->show();
    return true;
}

void TSDIAppFormEditeur::FileDelete1Execute() {
    if (!FCatalogue)
        return;
    // The question names the folder that goes.
    const QString question =
        info(kInfoConfirmeSuppressionCatalogue) + QStringLiteral("\n") +
        intitule(kMsgDossierCatalogue).arg(QDir::toNativeSeparators(texte(FCatalogue->getRep())));
    if (!lvx::confirme(this, windowTitle(), question))
        return;
    // If the delete fails, the catalogue stays open as it was.
    if (!essaie([&] { FCatalogue->Supprimer(); }))
        return;
    FCatalogue.reset();
    etatSansCatalogue();
}

} // namespace lvx
