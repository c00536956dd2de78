// The identity of one save of a project: a generation number, and the size and fingerprint of
// every file the save wrote in the data directory, so that an open tells one save from a mix.
#pragma once

#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lvx {

// "Sauvegarde.DAT" in the data directory (its backup "Sauvegarde.DBK" names the save before):
//   line 1  the generation number of the save
//   line 2  the number of files
//   then one line a file: its size in bytes, its fingerprint (16 hexadecimal digits), its name.
// The project file carries the same generation number on its fourth line, written last: a save
// counts only once its project file is in place.
struct ManifesteSauvegarde {
    struct Fichier {
        std::string nom; // in the data directory
        std::uint64_t taille = 0;
        std::uint64_t empreinte = 0;
    };
    std::int64_t generation = 0;
    std::vector<Fichier> fichiers;
};

inline constexpr const char* kNomManifeste = "Sauvegarde.DAT";
inline constexpr const char* kNomManifesteSecours = "Sauvegarde.DBK";

// The files of the journal that lie in the data directory (ending with a separator).
ManifesteSauvegarde manifesteDuJournal(std::int64_t generation, const JournalSauvegarde& journal,
                                       const std::string& repertoire_data);
// Backs up the previous manifest, then writes this one; both atomically.
void ecrireManifeste(const std::string& repertoire_data, const ManifesteSauvegarde& m);
// Reads a manifest; nothing when the file does not exist. A damaged one raises ErreurFichier.
std::optional<ManifesteSauvegarde> lireManifeste(const std::string& chemin);

// What an open makes of the data directory of the save `generation`.
struct EtatDonnees {
    bool resultatsValides = true;          // every result file is the one of that save
    std::vector<std::string> restaures;    // room files put back from their backups
    std::vector<std::string> etrangers;    // room files of no save of the project, read as found
    std::optional<Libelle> listeIllisible; // the error of a list that could not be read
};

// Checks the data directory against the manifest of the save `generation` ("Sauvegarde.DAT" or,
// after a save that stopped before its project file, "Sauvegarde.DBK"). A room file written by a
// later save that did not complete is put back from its ".DBK" backup when the backup is the
// file of that save; result files of another save, or a room file changed outside the program,
// make the results invalid, as does a data directory with no list of that save. A damaged list
// (an empty one, say) is no list: the room files are read as they stand, the results are
// invalid, and `listeIllisible` holds the error naming the list's file and line.
EtatDonnees verifieDonneesSauvegarde(const std::string& repertoire_data, std::int64_t generation);

} // namespace lvx
