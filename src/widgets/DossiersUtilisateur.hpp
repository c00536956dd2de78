// Where a user's own files go. The installation tree may belong to the administrator (a package
// under /usr); projects, their results and reports are then kept in the user's documents folder,
// so that a user without write access to the installation can still open, compute and save.
#pragma once

#include <QString>

#include <string>

namespace lvx {

// The folder that open and save dialogs start in: the installation's "Projets" folder when the
// user may write into it (a tree in a build folder, an installation in the user's home), else
// dossierDocuments + "/Lumivex". The latter is created on its first use with a copy of the
// projects the installation ships (the example workshop), so that they open and compute there.
// An empty dossierDocuments takes the desktop's documents folder.
QString dossierProjets(const std::string& racine, const QString& dossierDocuments = {});

// The same choice with the installation's projects folder and its writability given.
QString dossierProjetsSelon(const QString& projetsInstalles, bool installationEcrivable,
                            const QString& dossierDocuments);

// Copies the folder `source` into `cible` with its subfolders; files already in `cible` are kept.
// False when a folder or a file cannot be written.
bool copieDossier(const QString& source, const QString& cible);

} // namespace lvx
