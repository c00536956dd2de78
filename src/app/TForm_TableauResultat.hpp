// The table of a grid's cell indices or of a route's point indices, with its number format,
// the order of the grid rows, a copy to the clipboard and an export as CSV.
#pragma once

#include "app/TModeleTableauResultat.hpp"
#include "hazard/Domaines.hpp"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace lvx {

class TForm_TableauResultat : public QDialog {
    Q_OBJECT

public:
    explicit TForm_TableauResultat(QWidget* parent = nullptr);

    // Caption message 218 and the grid number; title: the chart's title and the view shown.
    void initGrille(const TQuadrillage& grille, std::int32_t numero, NomDomaine domaine,
                    const QString& titre, VueIndicesGrille vue = kVueIndicesGrilleDefaut);
    // Caption message 189; title: the chart's title.
    void initParcours(const TPosteWMobil& poste, std::int32_t numero, NomDomaine domaine,
                      const QString& titre);

    TModeleTableauResultat& modele() { return *FModele; }
    void copie() const;
    // Asks for a file, proposing `fichier` (see proposeFichierCsv), and the separators, and
    // writes the CSV; errors in a box.
    void exporte();
    void proposeFichierCsv(const QString& fichier) { FFichierCsv = fichier; }
    // The file dialog's two choices: the user's separators first, then C / international.
    static QStringList filtresExport();

    QLabel* LblTitre = nullptr;
    QTableView* Tableau = nullptr;
    QRadioButton* RadioExposant = nullptr;
    QRadioButton* RadioFixe = nullptr;
    QPushButton* BtnOrdre = nullptr;
    QPushButton* BtnCopier = nullptr;
    QPushButton* BtnCsv = nullptr;

private:
    void rafraichitGrille();

    TModeleTableauResultat* FModele = nullptr;
    const TQuadrillage* FGrille = nullptr;
    NomDomaine FDomaine = NomDomaine::Dom_Global;
    VueIndicesGrille FVue = kVueIndicesGrilleDefaut;
    bool FDecroissant = false;
    QString FFichierCsv;
};

} // namespace lvx
