// The built-in catalogue tables of the installation, read once at start-up under the data root
// by the application context (sources/TContexteApplication.hpp) and shared read-only by every
// window and task afterwards.
#pragma once

#include "common/MessagesLangue.hpp"
#include "sources/TFichierCatalogue.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lvx {

class TContexteApplication;
class TSource;

enum class TableSysteme : std::uint8_t {
    Fours,              // furnaces (source genre 4)
    LampesGenerales,    // general lamps (genre 2)
    LampesSpeciales,    // special-purpose lamps (genre 1)
    Soudage,            // welding arcs (genre 3)
    AutresSources,      // other industrial sources (genre 5)
    LampesGeneriques,   // generic lamp directory
    FiltresCollectifs,  // collective protection filters
    FiltresIndividuels, // eye protection filters
    Nouveautes,         // news items by version
};
inline constexpr int kNombreTablesSysteme = 9;

// Path of a table under the data root, as written in the installation ("\ListeSources\FOURS.txt"
// and so on; the doubled separator after the root is accepted). The source and filter tables
// exist in French and in English: a language whose filter databases are the English ones reads
// the English table ("SOUDAGE_eng.txt", "Filtre_individuel_eng.txt") when the installation has
// it.
std::string cheminTableSysteme(TableSysteme table, const std::string& racine,
                               IndiceLangue langue = 0);

// The reference of a built-in source (genre 1 .. 5, its code) as the table of that language
// names it: its text reference fields, the coded ones left out. None when the genre is not a
// built-in one, the installation lacks the table, or the table has no such code (a user
// catalogue's source, say). ErreurFichier when the table exists but cannot be read.
std::optional<std::string> referenceCatalogueSysteme(std::int32_t genre, const std::string& code,
                                                     const std::string& racine,
                                                     IndiceLangue langue);

// A project keeps a source's reference in the language it was chosen in. Shown in another
// language, a built-in source is named from its table's reference (when found), with the mark of
// a modelled sample if the stored reference carried one; any other source keeps its own text.
std::string referenceDansLangue(const std::string& stockee,
                                const std::optional<std::string>& reference_table, bool francais);
// The reference of a placed source in the installed language, from the context's tables.
std::string referenceSourceInstallee(const TSource& s, const TContexteApplication& contexte);

// The column decoder of a table (headings and value names are Intitule message numbers); null
// for the news table, which has none.
std::shared_ptr<const TDecodeurColonne> decodeurTableSysteme(TableSysteme table);

// Reads one table of the installation under `racine` with its configuration.
std::unique_ptr<TFichierCatalogue> creeTableSysteme(TableSysteme table, const std::string& racine,
                                                    IndiceLangue langue = 0);

// The context's table of a built-in source genre (1 special lamps ... 5 other sources); any
// other genre raises ErreurLvx naming it.
const TFichierCatalogue& catalogueDeGenre(const TContexteApplication& contexte, std::int32_t genre);

} // namespace lvx
