// Column headings and coded values of the catalogue tables.
#include "sources/TDecodeurColonne.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"

namespace lvx {

TDecodeurColonne::TDecodeurColonne(std::vector<std::string> decodage_entetes)
    : FEnteteColonnes(std::move(decodage_entetes)) {}

void TDecodeurColonne::ajouterDecodageColonne(std::int32_t indice_colonne,
                                              std::vector<std::string> valeur_par_indice) {
    // Appends to the two parallel vectors, so a repeated column index is stored again, but trouver
    // returns the first match and the later entry is never reached.
    FIndicesDecodes.push_back(indice_colonne);
    FValeursDecodages.push_back(std::move(valeur_par_indice));
}

// Linear search over the declared columns; the pointer it returns into FValeursDecodages may be
// invalidated by a later ajouterDecodageColonne, since push_back can reallocate.
const std::vector<std::string>* TDecodeurColonne::trouver(std::int32_t ind_colonne) const {
    for (std::size_t i = 0; i < FIndicesDecodes.size(); ++i)
        if (FIndicesDecodes[i] == ind_colonne)
            return &FValeursDecodages[i];
    return nullptr;
}

bool TDecodeurColonne::colonneEstTraduite(std::int32_t ind_colonne) const {
    return trouver(ind_colonne) != nullptr;
}

const std::vector<std::string>& TDecodeurColonne::valeursColonne(std::int32_t ind_colonne) const {
    // A function-level static gives uncoded columns an empty vector that outlives the call, so a
    // reference can be returned without allocating.
    static const std::vector<std::string> aucune;
    const auto* valeurs = trouver(ind_colonne);
    return valeurs != nullptr ? *valeurs : aucune;
}

std::string TDecodeurColonne::traduireEnteteColonne(std::int32_t ind_colonne) const {
    // Both bounds are checked before the cast to size_t, where a negative index would otherwise
    // wrap to a huge value.
    if (ind_colonne < 0 || ind_colonne >= nombreEntetes())
        throw ErreurLvx("column " + std::to_string(ind_colonne) + " has no heading (" +
                        std::to_string(nombreEntetes()) + " headings)");
    return FEnteteColonnes[static_cast<std::size_t>(ind_colonne)];
}

std::string TDecodeurColonne::traduireColonne(const std::string& val_colonne,
                                              std::int32_t indice_colonne) const {
    const auto* valeurs = trouver(indice_colonne);
    if (valeurs == nullptr)
        return val_colonne;
    std::int32_t k = 0;
    if (!analyserEntier(val_colonne, k))
        throw ErreurLvx("column " + std::to_string(indice_colonne) +
                        ": expected a coded value (a whole number), found '" + val_colonne + "'");
    // Values count from 1: with three names, "2" gives valeurs[1], while "0" or "4" raises
    // ErreurLvx.
    if (k < 1 || k > static_cast<std::int32_t>(valeurs->size()))
        throw ErreurLvx("column " + std::to_string(indice_colonne) +
                        ": expected a value from 1 to " + std::to_string(valeurs->size()) +
                        ", found " + std::to_string(k));
    return (*valeurs)[static_cast<std::size_t>(k - 1)];
}

} // namespace lvx
