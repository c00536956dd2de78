// What the columns of a catalogue table mean: the message number of each column's heading and,
// for the columns holding coded values, the message number naming each value 1, 2, 3 ...
// The windows turn these numbers into text through the Intitule catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

class TDecodeurColonne {
public:
    // The headings, column 0 first.
    explicit TDecodeurColonne(std::vector<std::string> decodage_entetes);
    virtual ~TDecodeurColonne() = default;

    // Declares column indice_colonne as coded: value k (from 1) is named valeur_par_indice[k-1].
    // When a column is declared twice the first declaration wins.
    void ajouterDecodageColonne(std::int32_t indice_colonne,
                                std::vector<std::string> valeur_par_indice);
    bool colonneEstTraduite(std::int32_t ind_colonne) const;

    // The heading of a column; ErreurLvx when the column has none.
    virtual std::string traduireEnteteColonne(std::int32_t ind_colonne) const;
    // For a coded column, the name of value val_colonne read as a decimal whole number k;
    // for any other column, val_colonne unchanged. ErreurLvx when the value of a coded column
    // is not a whole number or lies outside 1 .. the number of names.
    virtual std::string traduireColonne(const std::string& val_colonne,
                                        std::int32_t indice_colonne) const;

    std::int32_t nombreEntetes() const { return static_cast<std::int32_t>(FEnteteColonnes.size()); }
    // The names of a coded column's values (empty for a column that is not coded).
    const std::vector<std::string>& valeursColonne(std::int32_t ind_colonne) const;
    const std::vector<std::int32_t>& colonnesTraduites() const { return FIndicesDecodes; }

private:
    const std::vector<std::string>* trouver(std::int32_t ind_colonne) const;

    std::vector<std::string> FEnteteColonnes;
    std::vector<std::int32_t> FIndicesDecodes;
    std::vector<std::vector<std::string>> FValeursDecodages; // parallel to FIndicesDecodes
};

} // namespace lvx
