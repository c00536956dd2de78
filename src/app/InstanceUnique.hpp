// One Lumivex4 per user for the projects the desktop opens: a project double-clicked in the file
// manager while the program runs goes to the running window, which asks about the open
// project's unsaved changes before it opens the new one, instead of a second program writing
// the same files.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace lvx {

class InstanceUnique : public QObject {
    Q_OBJECT

public:
    // `nom` names the channel; the user's id is added, so that two users never meet.
    explicit InstanceUnique(const QString& nom, QObject* parent = nullptr);

    // Hands `fichiers` (made absolute) to a running instance; true when one took them and this
    // program has nothing more to do. False at once when none runs.
    bool transmetAInstanceExistante(const QStringList& fichiers) const;
    // Starts to receive what later starts hand over (a channel left by a program that crashed
    // is taken over). False when the channel cannot be opened: the program runs alone.
    bool ecoute();

    const QString& nomCanal() const { return FNom; }

Q_SIGNALS:
    void fichierDemande(const QString& fichier);

private:
    void recoit();

    QString FNom;
    QLocalServer* FServeur = nullptr;
};

} // namespace lvx
