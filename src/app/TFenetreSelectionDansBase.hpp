// Picks one record of a catalogue table: a sortable table of the family's columns, narrowed by
// category and sub-category or by a text typed anywhere in the window (part of a name, a power,
// a code). OK returns the record's code and reference.
#pragma once

#include "app/TModeleCatalogue.hpp"

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace lvx {

class TFrame_Valide;

class TFenetreSelectionDansBase : public QDialog {
    Q_OBJECT

public:
    // The records of `table`, listed by `colonnes` (widths in characters), captioned `titre`;
    // the record of `code_courant` is selected (else the first). `icone` is a full path (empty:
    // no icon); a missing icon file raises ErreurFichier naming it.
    TFenetreSelectionDansBase(const TFichierCatalogue& table, std::vector<std::int32_t> colonnes,
                              std::vector<int> largeurs, const QString& titre, const QString& icone,
                              const char* sujet_aide, const std::string& code_courant,
                              QWidget* parent = nullptr);

    // The chosen record (valid after OK).
    const std::string& codeChoisi() const { return FCodeTovelLigneSelectionnee; }
    const std::string& referenceChoisie() const { return FReferenceLigneSelectionnee; }

    // Shows every record (true) or the records of the chosen category and sub-category.
    void toutesPossibilites(bool toutes);
    // Selects the listed row whose code is `code`; false when it is not listed.
    bool selectionneCode(const std::string& code);
    // The record of the current row, null when nothing is listed.
    const TFichierCatalogue::Enregistrement* enregistrementCourant() const;
    // The hint of a line: its words, a line break after the word that takes a line above
    // `lettres` letters (blanks not counted).
    static QString coupeEnLignes(const QString& ligne, int lettres = 60);

    QGroupBox* GroupBoxTrier = nullptr;
    QRadioButton* RadioToutes = nullptr;
    QRadioButton* RadioSelection = nullptr;
    QComboBox* ComboCategorie = nullptr;
    QComboBox* ComboSousCategorie = nullptr;
    QLineEdit* EditRecherche = nullptr;
    QTableView* Liste = nullptr;
    TFrame_Valide* Frame_Valide1 = nullptr;
    TModeleCatalogue* modele() const { return FModele; }
    TFiltreRecherche* filtreRecherche() const { return FFiltre; }

Q_SIGNALS:
    // Another record was chosen (a click, the keyboard, a search or a category).
    void enregistrementChange();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void remplitCategories(const std::string& categorie_courante);
    void remplitSousCategories(const std::string& sous_categorie_courante);
    void appliqueFiltre();
    void ligneChoisie();
    void valide();
    std::string categorieChoisie() const;
    std::string sousCategorieChoisie() const;

    const TFichierCatalogue& FBaseExploree;
    TModeleCatalogue* FModele = nullptr;
    TFiltreRecherche* FFiltre = nullptr;
    std::string FCodeTovelLigneSelectionnee;
    std::string FReferenceLigneSelectionnee;
};

} // namespace lvx
