// The check of the published version.
#include "app/TVerificationVersion.hpp"

#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <exception>

namespace lvx {

namespace {
constexpr int kDelaiTransfertMs = 16000; // as long as a slow page is worth waiting for
constexpr const char* kCleAdresse = "ADRESSE_VERSION=";
} // namespace

TVerificationVersion::TVerificationVersion(QObject* parent) : QObject(parent) {}

QUrl TVerificationVersion::adresseParametres() {
    try {
        LecteurTexte fichier(cheminParametres());
        const std::string ligne = lireLigneCle(kCleAdresse, fichier);
        if (ligne.size() <= std::string(kCleAdresse).size())
            return {};
        const QString texte =
            QString::fromStdString(ligne.substr(std::string(kCleAdresse).size())).trimmed();
        return QUrl::fromUserInput(texte);
    } catch (const std::exception&) {
        return {};
    }
}

ResultatVersion TVerificationVersion::juge(const QString& page, const QString& version) {
    if (!page.contains(QStringLiteral("Lumivex")))
        return ResultatVersion::Inverifiable;
    return page.contains(version) ? ResultatVersion::AJour : ResultatVersion::Obsolete;
}

void TVerificationVersion::lance() {
    QString version;
    try {
        version = QString::fromStdString(versionLogiciel());
    } catch (const std::exception&) {
        version = QString::fromLatin1(kPasDeVersionConnue);
    }
    lance(version, adresseParametres(), kDelaiTransfertMs);
}

void TVerificationVersion::lance(const QString& version, const QUrl& adresse, int delaiMs) {
    FAdresse = adresse;
    FTermine = false;
    if (version == QLatin1String(kPasDeVersionConnue)) {
        tracerDebug("Pas de version connue de Lumivex");
        fin(ResultatVersion::Inverifiable);
        return;
    }
    if (!adresse.isValid() || adresse.isEmpty()) {
        tracerDebug("Pas d'acces à internet");
        fin(ResultatVersion::Inverifiable);
        return;
    }
    if (!FReseau)
        FReseau = new QNetworkAccessManager(this);
    QNetworkRequest requete(adresse);
    requete.setTransferTimeout(delaiMs);
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reponse = FReseau->get(requete);
    connect(reponse, &QNetworkReply::finished, this, [this, reponse, version] {
        reponse->deleteLater();
        if (reponse->error() != QNetworkReply::NoError) {
            tracerDebug("Pas d'acces à internet");
            fin(ResultatVersion::Inverifiable);
            return;
        }
        const QString page = QString::fromUtf8(reponse->readAll());
        const ResultatVersion r = juge(page, version);
        tracerDebug("ACCES A INTERNET : ");
        if (r == ResultatVersion::AJour)
            tracerDebug("   LUMIVEX EST A JOUR");
        else if (r == ResultatVersion::Obsolete)
            tracerDebug("    VERSION DE LUMIVEX OBSOLETE");
        fin(r);
    });
}

void TVerificationVersion::fin(ResultatVersion resultat) {
    if (FTermine)
        return;
    FTermine = true;
    // Always later than the call that started the check, so a caller connected after lance
    // still hears of it.
    QMetaObject::invokeMethod(
        this, [this, resultat] { Q_EMIT termine(resultat); }, Qt::QueuedConnection);
}

} // namespace lvx
