// Small file operations of the editor.
#include "editor/FichiersEditeur.hpp"

#include "common/Chemins.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace lvx {

// The error_code overload makes a path that cannot be examined read as "no file" instead of
// throwing, and a folder of that name also reads as absent.
bool fichierExisteEditeur(const std::string& chemin) {
    std::error_code ec;
    return fs::is_regular_file(resoudreChemin(chemin), ec);
}

void supprimeFichierSiExiste(const std::string& chemin) {
    std::error_code ec;
    const fs::path p = resoudreChemin(chemin);
    // Only a regular file is removed, and a failed removal is captured in ec and dropped, so no
    // exception leaves this function.
    if (fs::is_regular_file(p, ec))
        fs::remove(p, ec);
}

void copieFichier(const std::string& source, const std::string& cible) {
    std::error_code ec;
    const fs::path de = resoudreChemin(source);
    const fs::path vers = resoudreChemin(cible);
    // When both names resolve to the same file, the copy stops here instead of reading and
    // rewriting that file; if either path is missing, equivalent reports false through ec and the
    // copy goes on.
    if (fs::equivalent(de, vers, ec))
        return;
    // Through a temporary file and a rename: a stopped copy leaves the previous picture whole.
    const std::optional<std::string> octets = disqueSauvegarde().lire(de);
    // A source that cannot be read throws before anything is written, so the target stays as it
    // was.
    if (!octets)
        throw ErreurFichier::detail(
            cible, 0,
            Libelle::compose("cannot copy %1: it cannot be read", {Libelle::texteValeur(source)}));
    ecrireFichierAtomique(cible, *octets);
}

void creeDossierSiAbsent(const std::string& chemin) {
    std::error_code ec;
    const fs::path p = resoudreChemin(chemin);
    if (fs::is_directory(p, ec))
        return;
    // create_directories also makes every missing parent folder; the test after it refuses the
    // call when it reported an error or when the name still is not a folder.
    fs::create_directories(p, ec);
    if (ec || !fs::is_directory(p))
        throw ErreurFichier::detail(
            chemin, 0,
            Libelle::compose("cannot create the folder: %1", {Libelle::texteValeur(ec.message())}));
}

void supprimeDossierSiVide(const std::string& chemin) {
    std::error_code ec;
    const fs::path p = resoudreChemin(chemin);
    // Both tests share ec, and a failed test reads as false, so a folder that cannot be examined
    // is left in place.
    if (fs::is_directory(p, ec) && fs::is_empty(p, ec))
        fs::remove(p, ec);
}

} // namespace lvx
