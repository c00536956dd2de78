// Where a user's own files go.
#include "widgets/DossiersUtilisateur.hpp"

#include "common/Chemins.hpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace lvx {

namespace {

// access(2) rather than the permission bits: it also answers for a read-only mount and for
// access control lists.
bool ecrivable(const QString& dossier) {
    return ::access(QFile::encodeName(dossier).constData(), W_OK | X_OK) == 0;
}

} // namespace

bool copieDossier(const QString& source, const QString& cible) {
    const QDir origine(source);
    if (!QDir().mkpath(cible))
        return false;
    bool complet = true;
    QDirIterator it(source, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString copie = cible + QLatin1Char('/') + origine.relativeFilePath(chemin);
        if (it.fileInfo().isDir())
            complet = QDir().mkpath(copie) && complet;
        else if (!QFileInfo::exists(copie)) {
            // The installed files may be read-only: the user's copy is the user's to change.
            const bool copiee =
                QFile::copy(chemin, copie) &&
                QFile::setPermissions(copie, QFile::permissions(copie) | QFileDevice::WriteOwner);
            complet = copiee && complet;
        }
    }
    return complet;
}

QString dossierProjetsSelon(const QString& projetsInstalles, bool installationEcrivable,
                            const QString& dossierDocuments) {
    if (installationEcrivable && QFileInfo(projetsInstalles).isDir())
        return projetsInstalles;
    const QString dossier = dossierDocuments + QStringLiteral("/Lumivex");
    if (!QFileInfo::exists(dossier)) {
        // Only on the first use: an example the user deleted stays deleted. A failed copy
        // leaves what could be copied; the dialogs still start in the folder.
        if (QFileInfo(projetsInstalles).isDir())
            copieDossier(projetsInstalles, dossier);
        else
            QDir().mkpath(dossier);
    }
    return dossier;
}

QString dossierProjets(const std::string& racine, const QString& dossierDocuments) {
    const QString installes = QString::fromStdString(resoudreChemin(racine + "Projets").string());
    return dossierProjetsSelon(installes, ecrivable(installes),
                               dossierDocuments.isEmpty() ? QStandardPaths::writableLocation(
                                                                QStandardPaths::DocumentsLocation)
                                                          : dossierDocuments);
}

} // namespace lvx
