// One Lumivex4 per user for the projects the desktop opens.
#include "app/InstanceUnique.hpp"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <memory>

#include <unistd.h>

namespace lvx {

namespace {

constexpr int kDelaiMs = 1000;

} // namespace

InstanceUnique::InstanceUnique(const QString& nom, QObject* parent)
    : QObject(parent), FNom(nom + QLatin1Char('-') + QString::number(::getuid())) {}

bool InstanceUnique::transmetAInstanceExistante(const QStringList& fichiers) const {
    QLocalSocket canal;
    canal.connectToServer(FNom);
    if (!canal.waitForConnected(kDelaiMs))
        return false;
    QByteArray message;
    for (const QString& f : fichiers)
        message += QFileInfo(f).absoluteFilePath().toUtf8() + '\n';
    canal.write(message);
    if (!canal.waitForBytesWritten(kDelaiMs))
        return false;
    canal.disconnectFromServer();
    if (canal.state() != QLocalSocket::UnconnectedState)
        canal.waitForDisconnected(kDelaiMs);
    return true;
}

bool InstanceUnique::ecoute() {
    FServeur = new QLocalServer(this);
    FServeur->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServeur->listen(FNom)) {
        // Nobody answered on the channel (transmetAInstanceExistante was asked first): what
        // is left of it belongs to a program that ended without closing it.
        QLocalServer::removeServer(FNom);
        if (!FServeur->listen(FNom))
            return false;
    }
    connect(FServeur, &QLocalServer::newConnection, this, &InstanceUnique::recoit);
    return true;
}

void InstanceUnique::recoit() {
    while (QLocalSocket* canal = FServeur->nextPendingConnection()) {
        auto tampon = std::make_shared<QByteArray>();
        const auto fin = [this, canal, tampon] {
            tampon->append(canal->readAll());
            canal->deleteLater();
            for (const QByteArray& ligne : tampon->split('\n'))
                if (!ligne.isEmpty())
                    Q_EMIT fichierDemande(QString::fromUtf8(ligne));
        };
        connect(canal, &QLocalSocket::readyRead, this,
                [canal, tampon] { tampon->append(canal->readAll()); });
        // A client quicker than this event loop may already be gone.
        if (canal->state() == QLocalSocket::UnconnectedState)
            fin();
        else
            connect(canal, &QLocalSocket::disconnected, this, fin);
    }
}

} // namespace lvx
