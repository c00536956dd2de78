// The values of a result table: a grid's cell indices (columns along x, rows along y, keyed by
// the cell centres) or a route's points (coordinates and index), shown in the user's locale and
// written for spreadsheets with the user's separators or with the C ones.
#pragma once

#include "exposure/VueIndicesGrille.hpp"
#include "hazard/Domaines.hpp"
#include "report/MaterielRapport.hpp"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace lvx {

class TQuadrillage;
class TPosteWMobil;

// The separators of a CSV file: the user's (a comma as decimal mark goes with a semicolon
// between fields, as spreadsheets expect) or the C / international ones kept for scripts.
struct FormatCsv {
    QChar separateur = u',';
    QChar decimal = u'.';

    static FormatCsv international() { return {}; }
    // From the default locale.
    static FormatCsv utilisateur();
};

class TModeleTableauResultat : public QAbstractTableModel {
    Q_OBJECT

public:
    // Exponent form with 2 significant digits (grid) or 4 (route), or fixed with 1 decimal.
    enum class Format { Exposant, Fixe };

    explicit TModeleTableauResultat(QObject* parent = nullptr);

    // One row per cell row of the grid, in increasing y or, when `decroissant`, decreasing y;
    // each cell's index in the view given (by default its own maximum).
    void initGrille(const TQuadrillage& grille, NomDomaine domaine, bool decroissant,
                    VueIndicesGrille vue = kVueIndicesGrilleDefaut);
    // One row per route point: x, y, z and the index.
    void initParcours(const TPosteWMobil& poste, NomDomaine domaine);
    void setFormat(Format format);
    Format format() const { return FFormat; }
    bool estGrille() const { return FGrille; }
    VueIndicesGrille vue() const { return FVue; }
    // An index as the table shows it in the locale: 12.34 is "1.2E+1" with 2 significant
    // digits, "12.3" in fixed form.
    static QString texteIndice(double valeur, Format format, int chiffres_significatifs);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // DisplayRole: the text in the locale; Qt::UserRole: the value as a double.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The rows as shown, each a list of cell texts, for the report: a grid's corner and the x
    // of the cell centres first, then per row its y and its cells; a route's column captions,
    // then per point its coordinates and index. Coordinates take 7 characters at least.
    TableauTexte tableauAffiche() const;
    // The whole table as shown, tab-separated, for the clipboard.
    QString texteCopie() const;
    // The whole table in CSV: a header row naming each quantity and its unit (for a grid, its
    // first field also names the view shown), values to 6 significant digits with the format's
    // separators; a field holding the separator or a double quote is quoted.
    QString texteCsv(FormatCsv format = FormatCsv::international()) const;
    // Writes texteCsv(format) to the file; throws ErreurFichier naming it on failure.
    void ecritCsv(const QString& fichier, FormatCsv format = FormatCsv::international()) const;

private:
    QString texteValeur(double v, int colonne) const;

    bool FGrille = true;
    VueIndicesGrille FVue = kVueIndicesGrilleDefaut;
    Format FFormat = Format::Exposant;
    QString FCoin;
    std::vector<double> FClesColonnes; // grid: x of the cell centres
    std::vector<double> FClesLignes;   // grid: y of the cell centres
    QStringList FEntetes;              // route: column captions
    QStringList FEntetesCsv;
    std::vector<std::vector<double>> FValeurs;
};

} // namespace lvx
