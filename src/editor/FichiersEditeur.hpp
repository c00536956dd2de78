// Small file operations of the editor on the system's Windows-style paths: existence, deletion
// that leaves in place what cannot be deleted, copy, and folders.
#pragma once

#include <string>

namespace lvx {

bool fichierExisteEditeur(const std::string& chemin);
// Deletes the file when it exists; a file that cannot be deleted is left in place silently.
void supprimeFichierSiExiste(const std::string& chemin);
// Copies a file over the target (replaced when it exists). Raises ErreurFichier on failure.
void copieFichier(const std::string& source, const std::string& cible);
// Creates the folder when missing. Raises ErreurFichier when it cannot be created.
void creeDossierSiAbsent(const std::string& chemin);
// Removes the folder only when it exists and is empty: what the user put in it stays.
void supprimeDossierSiVide(const std::string& chemin);

} // namespace lvx
