// The records of a catalogue table as a table model: one row per record of the current
// category and sub-category, one column per column shown, coded fields in the user's language.
// Rows sort by number in the columns whose every field is a number.
#pragma once

#include "sources/TFichierCatalogue.hpp"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

class TModeleCatalogue : public QAbstractTableModel {
    Q_OBJECT

public:
    // Role of the value a column sorts on (a double for a numeric column, the text otherwise).
    static constexpr int kRoleTri = Qt::UserRole + 1;
    // Role of the record's code.
    static constexpr int kRoleCode = Qt::UserRole + 2;

    TModeleCatalogue(const TFichierCatalogue& table, std::vector<std::int32_t> colonnes,
                     QObject* parent = nullptr);

    // Lists the records of that category and sub-category (raw values, empty = any).
    void filtre(const std::string& categorie, const std::string& sous_categorie);

    // A field as shown: the message naming a coded value, the field itself otherwise.
    QString texteChamp(const TFichierCatalogue::Enregistrement& e, std::int32_t colonne) const;
    // A column's heading in the user's language.
    QString entete(std::int32_t colonne) const;

    const TFichierCatalogue::Enregistrement& enregistrement(int ligne) const {
        return *FLignes.at(static_cast<std::size_t>(ligne));
    }
    // Row of the record with that code, -1 when none is listed.
    int ligneDuCode(const std::string& code) const;
    const TFichierCatalogue& table() const { return FTable; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const TFichierCatalogue& FTable;
    std::vector<std::int32_t> FColonnes;
    std::vector<bool> FNumerique; // per shown column
    std::vector<const TFichierCatalogue::Enregistrement*> FLignes;
};

// Keeps the rows of which one shown field contains the typed text (any case, any accents as
// typed), and sorts on kRoleTri.
class TFiltreRecherche : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TFiltreRecherche(QObject* parent = nullptr);
    void cherche(const QString& texte);
    const QString& texteCherche() const { return FTexte; }

protected:
    bool filterAcceptsRow(int ligne, const QModelIndex& parent) const override;

private:
    QString FTexte;
};

} // namespace lvx
