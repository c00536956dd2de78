// A built-in catalogue table: a text file with one record per line and fields separated by '#'
// (sources by family, generic lamps, protective filters, news), read whole into memory once and
// then queried by the selection windows: categories, sub-categories, records of a selection,
// the record of a code, a record's code and reference.
#pragma once

#include "sources/TDecodeurColonne.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lvx {

// A column whose fields the system reads as numbers; they are checked when the table is read,
// so that a faulty field is reported with its file and line rather than when it is used.
struct ColonneNumerique {
    enum class Genre { Entier, Reel };
    std::int32_t colonne;
    Genre genre;
};

class TFichierCatalogue {
public:
    using Enregistrement = std::vector<std::string>; // the fields of one record, UTF-8
    static constexpr std::int32_t kAucuneColonne = -1;

    // Reads the whole table (Windows-1252). The first line is a heading and is skipped; the
    // table ends at the end of the file or at the first line shorter than 5 characters. Fields
    // are the pieces between separators, empty pieces included, untrimmed.
    // Every record must hold exactly nb_de_colonne fields; the fields of coded columns (those
    // the decoder translates) must be whole numbers naming one of the column's values, and the
    // numeric columns must parse with a point as decimal separator. Any fault raises
    // ErreurFichier naming the file, the line, what was expected and what was found.
    // Column numbers are 0-based, kAucuneColonne for none; the decoder may be null.
    TFichierCatalogue(const std::string& nom_complet_fichier, std::int32_t nb_de_colonne,
                      std::int32_t col_categorie, std::int32_t col_sous_categorie,
                      std::int32_t col_code_tovel, std::int32_t col_reference1,
                      std::int32_t col_reference2, char separateur_de_colonne,
                      std::shared_ptr<const TDecodeurColonne> decodeur_colonne,
                      std::vector<ColonneNumerique> colonnes_numeriques = {});

    // The code field of a record ("" when the table has no code column).
    std::string extraireCodeTovel(const Enregistrement& ligne_source) const;
    // The first reference field, then, when the table has a second one, a blank and it.
    std::string extraireReference(const Enregistrement& ligne_source) const;
    // The decoder's heading of a column (a message number). ErreurLvx without a decoder.
    std::string extraireEntete(std::int32_t indice_colonne) const;
    // Distinct category fields in order of first appearance; none when there is no category
    // column.
    std::optional<std::vector<std::string>> extraireCategories() const;
    // Distinct sub-category fields, in order of first appearance, of the records of that
    // category (of all records when categorie_source is empty); none without the column.
    std::optional<std::vector<std::string>>
    extraireSousCategories(const std::string& categorie_source) const;
    // Records of that category and sub-category (an empty filter takes any), in file order.
    // The pointers refer to the table's own records.
    std::vector<const Enregistrement*>
    filtrerEnregistrements(const std::string& filtre_categorie,
                           const std::string& filtre_sous_categorie) const;
    // The first record with that code, or null.
    const Enregistrement* extraireUnEnregistrementParCodeTovel(const std::string& code_Tovel) const;

    // Field `colonne` of a record: "" for kAucuneColonne; ErreurLvx when the record is shorter.
    std::string champ(const Enregistrement& ligne_source, std::int32_t colonne) const;

    const std::string& getNomDeFichier() const { return FNomDeFichier; }
    std::int32_t getNombreDeColonnes() const { return FNombreDeColonnes; }
    std::int32_t getColonneCategorie() const { return FColonneCategorieDeSource; }
    std::int32_t getColonneSousCategorie() const { return FColonneSousCategorieDeSource; }
    std::int32_t getColonneCodeTovel() const { return FColonneCodeTovel; }
    const TDecodeurColonne* getDecodeur() const { return FDecodeurColonnes.get(); }
    const std::vector<Enregistrement>& getEnregistrements() const { return FLignesDeSources; }
    // Line of the file each record came from (same order as the records).
    const std::vector<std::int64_t>& getNumerosLignes() const { return FNumerosLignes; }

private:
    void lireFichier(const std::vector<ColonneNumerique>& colonnes_numeriques);

    std::string FNomDeFichier;
    char FSeparateurDeColonne;
    std::int32_t FNombreDeColonnes;
    std::int32_t FColonneCategorieDeSource;
    std::int32_t FColonneSousCategorieDeSource;
    std::int32_t FColonneCodeTovel;
    std::int32_t FColonneReference1;
    std::int32_t FColonneReference2;
    std::shared_ptr<const TDecodeurColonne> FDecodeurColonnes;
    std::vector<Enregistrement> FLignesDeSources;
    std::vector<std::int64_t> FNumerosLignes;
};

} // namespace lvx
