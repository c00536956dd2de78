// The source editor's source commands: add, copy, delete and rename the source under edit, its
// description and picture, and the windows that enter its parts.
#include "editor/TSDIAppFormEditeur.hpp"

#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "editor/FichiersEditeur.hpp"
#include "editor/MessagesEditeur.hpp"
#include "editor/SaisieParties.hpp"
#include "editor/TForm_saisieGeometrie.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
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

// Runs the source commands on the catalogue's current source, sending every catalogue write
// through essaie, which shows the error and answers false. The description moves between Memo1 and
// affichage().caractGene and is written by EnregisterSourceEnCours. FDescriptionModifiee and the
// EnregDescription action track an edit that is not yet saved. Part windows edit the working
// copies FSpectreEtGeom and FCourbe, and on OK partieSaisie marks the part and saves it.
QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

// Paths given to the catalogue use the platform's native separators.
std::string chemin(const QString& s) {
    return QDir::toNativeSeparators(s).toStdString();
}

QStringList lignesVersQt(const std::vector<std::string>& lignes) {
    QStringList r;
    for (const std::string& l : lignes)
        r << texte(l);
    return r;
}

} // namespace

// ---- Sources ------------------------------------------------------------------------------

void TSDIAppFormEditeur::Act_SourceAjouterExecute() {
    // If the user chooses to stay with an unsaved description, nothing is added.
    if (!proposeEnregistrementDescription())
        return;
    GroupBoxSaisieCaract->hide();
    GroupBoxAjoutSource->show();
    EditAjoutSource->clear();
    EditAjoutSource->setFocus();
}

void TSDIAppFormEditeur::Act_SourceCopierExecute() {
    if (!FCatalogue)
        return;
    // The list is refreshed only when both the copy and the save succeed.
    if (essaie([&] {
            FCatalogue->CopieSourceEnCours();
            FCatalogue->Enregistrer();
        }))
        majListeSources();
}

void TSDIAppFormEditeur::Act_SourceSupprimerExecute() {
    if (!FCatalogue || !confirme(kInfoConfirmeSuppressionSource))
        return;
    if (!essaie([&] { FCatalogue->SupprimerSourceEnCours(); }))
        return;
    // Any unsaved edit belonged to the deleted source, so it is dropped.
    FDescriptionModifiee = false;
    if (FCatalogue->IndexDerniereSource() < 0 && !FCatalogue->aSourceIncomplete()) {
        // The catalogue deleted itself with its last source.
        FCatalogue.reset();
        etatSansCatalogue();
        return;
    }
    majListeSources();
}

void TSDIAppFormEditeur::LblEditRefSourceExit() {
    // Nothing happens while the window itself fills the field, with no catalogue, or with no
    // source selected.
    if (!FCatalogue || FRemplissage || CbBoxListeSource->currentIndex() < 0)
        return;
    const std::string reference = LblEditRefSource->text().toStdString();
    if (reference == FCatalogue->sourceEnCours().Reference)
        return;
    if (!referenceSourceAcceptable(reference)) {
        afficheErreurTexte(this, intitule(kMsgReferenceRefusee));
        // A refused reference is put back under the guard so that restoring it does not trigger
        // another rename.
        FRemplissage = true;
        LblEditRefSource->setText(texte(FCatalogue->sourceEnCours().Reference));
        FRemplissage = false;
        return;
    }
    const int i = CbBoxListeSource->currentIndex();
    // The list file is saved only after the description saves, so a failed description save leaves
    // the list file unwritten.
    FCatalogue->MAJReferenceSource(reference, i);
    FRemplissage = true;
    CbBoxListeSource->setItemText(i, texte(reference));
    FRemplissage = false;
    if (sauveDescription())
        essaie([&] { FCatalogue->Enregistrer(); });
}

void TSDIAppFormEditeur::enregistreDescription() {
    sauveDescription();
}

bool TSDIAppFormEditeur::sauveDescription() {
    if (!FCatalogue || CbBoxListeSource->count() == 0)
        return false;
    TAffichageSource& a = FCatalogue->affichage();
    // Splitting keeps empty parts: "a\n\nb" gives three lines, and an empty box gives one empty
    // line.
    a.caractGene.clear();
    for (const QString& l : Memo1->toPlainText().split(QLatin1Char('\n')))
        a.caractGene.push_back(l.toStdString());
    if (!essaie([&] { FCatalogue->EnregisterSourceEnCours(); }))
        return false;
    // These are cleared only on success, so after a failed save the command stays available for
    // another try.
    FDescriptionModifiee = false;
    action(CommandeEditeur::EnregDescription)->setEnabled(false);
    return true;
}

void TSDIAppFormEditeur::chargeDescription() {
    if (!FCatalogue || CbBoxListeSource->count() == 0)
        return;
    const QString f = FChoixDescription(this, intitule(301), QString(),
                                        QStringLiteral("*.qzg *.QZG *.txt *.TXT"));
    if (f.isEmpty())
        return;
    // On a failed import the box keeps its current text.
    if (!essaie([&] { FCatalogue->importeCaracteristiquesGenerales(chemin(f)); }))
        return;
    // Shown, not saved: the save command is offered.
    FRemplissage = true;
    Memo1->setPlainText(lignesVersQt(FCatalogue->affichage().caractGene).join(QLatin1Char('\n')));
    FRemplissage = false;
    FDescriptionModifiee = true;
    action(CommandeEditeur::EnregDescription)->setEnabled(true);
}

bool TSDIAppFormEditeur::chargeImage(const QString& fichier) {
    if (!FCatalogue || CbBoxListeSource->count() == 0)
        return false;
    QImageReader lecteur(fichier);
    const QImage image = lecteur.read();
    // The reader finds the format from the file itself; if it cannot decode the picture, its own
    // error text is shown.
    if (image.isNull()) {
        afficheErreurTexte(this, QDir::toNativeSeparators(fichier) + QStringLiteral(": ") +
                                     lecteur.errorString());
        return false;
    }
    // The catalogue keeps JPEG pictures: a PNG is converted first.
    const QString jpeg = FDossierImages.filePath(
        QStringLiteral("image%1.jpg").arg(QDateTime::currentMSecsSinceEpoch()));
    // Converting to RGB32 removes any alpha channel before the JPEG is written at quality 90.
    if (!image.convertToFormat(QImage::Format_RGB32).save(jpeg, "JPG", 90)) {
        afficheErreurTexte(this, QDir::toNativeSeparators(jpeg));
        return false;
    }
    // The path is stored before sauveDescription, which saves it together with the box's current
    // text.
    FCatalogue->affichage().cheminImage = jpeg.toStdString();
    montreImage(jpeg.toStdString());
    // The picture is saved with the description, as it stands in the box.
    return sauveDescription();
}

// ---- Parts --------------------------------------------------------------------------------

void TSDIAppFormEditeur::partieSaisie(PartieSource partie,
                                      const std::function<void()>& enregistre) {
    // The previous mark is kept so that a failed save can restore it.
    TSaisieTypeSource& s = FCatalogue->sourceEnCours();
    const TEtatSaisie& e = s.etatSaisie();
    // Any part other than the spectrum or the curve is treated as the geometry.
    const bool avant = partie == PartieSource::Spectre  ? e.SpectreOk()
                       : partie == PartieSource::Courbe ? e.CourbeOk()
                                                        : e.GeometrieOk();
    const auto marque = [&s, partie](bool v) {
        if (partie == PartieSource::Spectre)
            s.InitSpectreOK(v);
        else if (partie == PartieSource::Courbe)
            s.InitCourbeOK(v);
        else
            s.InitGeometrieOK(v);
    };
    // The mark is set before saving so that the saved state already includes it.
    marque(true);
    if (!essaie([&] {
            enregistre();
            // The state file follows each part, so that a stopped editor loses nothing entered.
            if (FCatalogue->sourceEnCoursNonListee())
                FCatalogue->Enregistrer();
        })) {
        marque(avant);
        return;
    }
    termineSaisieSource();
}

// The working record of the spectrum and geometry windows: the source's own when either part is
// entered (they share one record), else an empty one.
void TSDIAppFormEditeur::prepareSpectreEtGeom() {
    const TEtatSaisie& e = FCatalogue->sourceEnCours().etatSaisie();
    // The record is cleared first, so a source with neither part entered starts empty and does not
    // carry the previous source's data.
    FSpectreEtGeom.RAZ();
    if (e.SpectreOk() || e.GeometrieOk())
        FSpectreEtGeom.init(FCatalogue->sourceEnCours().SpectreEtGeom());
}

void TSDIAppFormEditeur::ouvreSaisieSpectre() {
    if (!FCatalogue)
        return;
    prepareSpectreEtGeom();
    // When the window answers false, nothing is marked or saved.
    if (!executeSaisieSpectre(*this, FRepAppli, FSpectreEtGeom, FExecuteur))
        return;
    partieSaisie(PartieSource::Spectre,
                 [this] { FCatalogue->EnregisterSourceEnCours(FSpectreEtGeom); });
}

void TSDIAppFormEditeur::ouvreSaisieCourbe() {
    if (!FCatalogue)
        return;
    // This is read before the reset, so the curve window knows whether it is editing an existing
    // curve.
    const bool existe = FCatalogue->sourceEnCours().etatSaisie().CourbeOk();
    FCourbe.remiseAZero();
    if (existe)
        FCourbe.init(FCatalogue->sourceEnCours().Courbe());
    if (!executeSaisieCourbe(*this, FCourbe, existe, FExecuteur))
        return;
    partieSaisie(PartieSource::Courbe, [this] { FCatalogue->EnregisterSourceEnCours(FCourbe); });
}

void TSDIAppFormEditeur::ouvreSaisieGeometrie() {
    if (!FCatalogue)
        return;
    prepareSpectreEtGeom();
    TForm_saisieGeometrie fenetre(this);
    fenetre.Init(FRepAppli, FSpectreEtGeom);
    // Any result other than Accepted leaves the source and its marks unchanged.
    if (FExecuteur(fenetre) != QDialog::Accepted)
        return;
    partieSaisie(PartieSource::Geometrie,
                 [this] { FCatalogue->EnregisterSourceEnCours(FSpectreEtGeom); });
}

} // namespace lvx
