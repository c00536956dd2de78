// The five families of the built-in catalogue as the source windows present them: the table,
// the genre a chosen source takes, the captions and the columns listed.
#pragma once

#include "sources/CataloguesSysteme.hpp"

#include <QString>

#include <cstdint>
#include <vector>

namespace lvx {

struct FamilleSource {
    std::uint8_t genre;                 // genre of a source chosen in the family (1 .. 5)
    TableSysteme table;                 // its catalogue table
    int messageBouton;                  // Intitule message of the family's button
    int messageTitre;                   // Intitule message of the family's title
    const char* icone;                  // window icon, under the data root's Images folder
    std::vector<std::int32_t> colonnes; // columns listed, in order (0-based)
    std::vector<int> largeurs;          // their widths in characters
};

// The families in button order: special lamps, general lamps, welding arcs, furnaces, others.
const std::vector<FamilleSource>& famillesSource();
// The family of a genre 1 .. 5; ErreurLvx naming any other genre.
const FamilleSource& familleDeGenre(std::int32_t genre);

} // namespace lvx
