// Whether a newer version is published: the page named by the line "ADRESSE_VERSION=" of the
// parameter file is fetched in the background; it counts only when its text names the product,
// and the installed version is up to date when the page's text contains it.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace lvx {

enum class ResultatVersion { AJour, Obsolete, Inverifiable };

class TVerificationVersion : public QObject {
    Q_OBJECT

public:
    explicit TVerificationVersion(QObject* parent = nullptr);

    // Reads the installed version and the page's address from the parameter file, then checks.
    // Never blocks: the outcome comes later by `termine`.
    void lance();
    // Checks `version` against the page at `adresse`, giving up after delaiMs milliseconds.
    void lance(const QString& version, const QUrl& adresse, int delaiMs);

    // The outcome for a page's text (empty page: not obtained).
    static ResultatVersion juge(const QString& page, const QString& version);
    // The address line of the parameter file; empty when there is none.
    static QUrl adresseParametres();

    const QUrl& adresse() const { return FAdresse; }

Q_SIGNALS:
    void termine(lvx::ResultatVersion resultat);

private:
    void fin(ResultatVersion resultat);

    QNetworkAccessManager* FReseau = nullptr;
    QUrl FAdresse;
    bool FTermine = false;
};

} // namespace lvx
