// Main window of KelvaneLumivex, the source editor: it creates, opens and deletes user
// catalogues, lists their sources, adds, copies, renames and deletes sources, keeps each
// source's description and picture, and opens the entry windows of the three parts of a source
// (spectrum, photometric curve, geometry). The catalogue logic is TCatalogue's; this window
// decides what is shown and enabled and calls it in order.
#pragma once

#include "editor/TCatalogue.hpp"
#include "editor/TSpectreEtGeom.hpp"
#include "sources/TCourbe.hpp"

#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;

namespace lvx {

enum class CommandeEditeur : std::uint8_t {
    FileNew,
    FileOpen,
    FileDelete,
    FileExit,
    SourceAjouter,
    SourceCopier,
    SourceSupprimer,
    CaractSpectre,
    Courbe,
    Geometrie,
    EnregDescription,
    ChargeDescription,
    HelpContents,
    AideApropos,
};
inline constexpr int kNbCommandesEditeur = 14;

// The picture of a part button: the part's own glyph with a green tick (complete) or a red
// cross (not complete).
QIcon iconePartie(PartieSource partie, bool complete);

class TSDIAppFormEditeur : public QMainWindow,
                           private IBoutonsPartiesSource,
                           private IQuestionsEditeur {
    Q_OBJECT

public:
    explicit TSDIAppFormEditeur(const std::string& repAppli, QWidget* parent = nullptr);
    ~TSDIAppFormEditeur() override;

    // Captions and hints from the message catalogues.
    void appliquerTextes();

    QAction* action(CommandeEditeur c) const { return FActions[static_cast<std::size_t>(c)]; }

    // What the dialogs answer; replaced by scripted runs. A file chooser returns the path chosen
    // (empty: cancelled). A dialog runner shows a prepared modal window and returns its result.
    using ChoixFichier = std::function<QString(QWidget*, const QString& titre,
                                               const QString& dossier, const QString& filtre)>;
    using ExecuteurDialogue = std::function<int(QDialog&)>;
    using QuestionTroisVoies = std::function<int(QWidget*, const QString&)>; // QMessageBox button
    void definitChoixNouveau(ChoixFichier f) { FChoixNouveau = std::move(f); }
    void definitChoixOuvrir(ChoixFichier f) { FChoixOuvrir = std::move(f); }
    void definitChoixImage(ChoixFichier f) { FChoixImage = std::move(f); }
    void definitChoixDescription(ChoixFichier f) { FChoixDescription = std::move(f); }
    void definitExecuteurDialogue(ExecuteurDialogue e) { FExecuteur = std::move(e); }
    void definitQuestionFermeture(QuestionTroisVoies q) { FQuestionFermeture = std::move(q); }

    // --- The workflow ----------------------------------------------------------------------
    void Act_FileNewExecute();
    // A new catalogue whose folder is `chemin` (its list file will be named after the folder):
    // refused with a message when it exists. Nothing is written before the first source.
    bool nouveauCatalogue(const QString& chemin);
    void BitBtnOKNouvelletSourceClick();
    void BitBtnAnnuleAjoutSourceClick();
    void FileOpen1Execute();
    // Opens the catalogue of that list file. On failure the error names the file and the
    // catalogue open before stays open.
    bool ouvreCatalogue(const QString& cheminListe);
    void FileDelete1Execute();
    void Act_SourceAjouterExecute();
    void Act_SourceCopierExecute();
    void Act_SourceSupprimerExecute();
    // The three part buttons. Each opens its entry window on a working copy of the part; on OK
    // the part is marked complete and saved, and a source that becomes complete is listed.
    void ouvreSaisieSpectre();
    void ouvreSaisieCourbe();
    void ouvreSaisieGeometrie();
    // Leaving the reference field: the selected source takes the new reference.
    void LblEditRefSourceExit();
    void enregistreDescription();
    void chargeDescription();
    // Shows the picture of that file (PNG or JPEG) and saves the description and picture.
    bool chargeImage(const QString& fichier);
    void choisitSource(int index);

    // --- What the tests reach --------------------------------------------------------------
    TCatalogue* catalogue() const { return FCatalogue.get(); }
    QWidget* PanelAccueil = nullptr;
    QWidget* Panelgeneral = nullptr;
    QLabel* lbLNomCat = nullptr;
    QComboBox* CbBoxListeSource = nullptr;
    QLineEdit* LblEditRefSource = nullptr;
    QGroupBox* GroupBoxAjoutSource = nullptr;
    QLineEdit* EditAjoutSource = nullptr;
    QPushButton* BitBtnOKNouvelletSource = nullptr;
    QPushButton* BitBtnAnnuleAjoutSource = nullptr;
    QGroupBox* GroupBoxMemoEtImage = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Image1 = nullptr;
    QGroupBox* GroupBoxSaisieCaract = nullptr;
    QToolButton* BitBtnSpectre = nullptr;
    QToolButton* BitBtnCourbe = nullptr;
    QToolButton* BitBtnForme = nullptr;
    QMenu* menuRecents() const { return FMenuRecents; }
    QToolBar* ActionToolBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void prepareSpectreEtGeom();
    // IBoutonsPartiesSource, IQuestionsEditeur.
    void afficheEtatPartie(PartieSource partie, bool complete,
                           const std::string& cheminImage) override;
    void informe(int numeroInfo) override;
    bool confirme(int numeroInfo) override;

    void creeActions();
    void creeFenetre();
    void etatSansCatalogue();
    void etatSourceComplete();
    void etatSourceIncomplete();
    void majListeSources();
    void initDescription();
    void montreDescription();
    void montreImage(const std::string& chemin);
    bool sourceNonListee() const;
    void termineSaisieSource();
    // Runs an operation of the catalogue; an error is shown and answers false.
    bool essaie(const std::function<void()>& operation);
    // After a part window returned OK: the mark set, the part saved, the state file written.
    void partieSaisie(PartieSource partie, const std::function<void()>& enregistre);
    // Saves the description and picture shown; false (the error shown) when it cannot.
    bool sauveDescription();
    // Offers to save a description edited and not saved; false when the user stays.
    bool proposeEnregistrementDescription();
    void ajouteRecent(const QString& cheminListe);
    void majRecents();
    void apropos();

    std::string FRepAppli;
    std::unique_ptr<TCatalogue> FCatalogue;
    std::string FRep;    // folder the catalogue is created in, or the catalogue folder opened
    std::string FNomCat; // the name chosen (with ".Lst" when opened)
    TCourbe FCourbe;
    TSpectreEtGeom FSpectreEtGeom;
    std::array<QAction*, kNbCommandesEditeur> FActions{};
    QMenu* FMenuFichier = nullptr;
    QMenu* FMenuSource = nullptr;
    QMenu* FMenuAide = nullptr;
    QMenu* FMenuRecents = nullptr;
    QLabel* FTexteAccueil = nullptr;
    QLabel* FEtiquetteRef = nullptr;
    bool FDescriptionModifiee = false;
    bool FRemplissage = false;    // the window itself fills the fields: no edit to follow
    QTemporaryDir FDossierImages; // pictures converted to JPEG before they are saved

    ChoixFichier FChoixNouveau;
    ChoixFichier FChoixOuvrir;
    ChoixFichier FChoixImage;
    ChoixFichier FChoixDescription;
    ExecuteurDialogue FExecuteur;
    QuestionTroisVoies FQuestionFermeture;
};

} // namespace lvx
