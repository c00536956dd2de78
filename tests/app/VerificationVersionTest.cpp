// The version check against a small HTTP server of the test: the three outcomes, a server that
// never answers, no address at all; and the main window's button showing the outcome.
#include "app/TSDIAppForm.hpp"
#include "app/TVerificationVersion.hpp"

#include "common/ParametresApplication.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <QtTest>

#include <optional>

namespace {

// Answers every request with `page` (or keeps silent when `muet`).
class ServeurPage : public QTcpServer {
public:
    // Each connection's request is read and thrown away, so every path gets the same reply;
    // Content-Length is the page's byte count (the 63-byte page of outcomes gives "Content-Length:
    // 63"), and when FMuet is set nothing is written and the socket stays open, so the client can
    // only end by giving up.
    ServeurPage(QByteArray page, bool muet) : FPage(std::move(page)), FMuet(muet) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several queued connections, so they are
            // drained until nextPendingConnection returns null.
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    if (FMuet)
                        return;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                             "Connection: close\r\nContent-Length: " +
                             QByteArray::number(FPage.size()) + "\r\n\r\n" + FPage);
                    // Closing after the write matches the "Connection: close" header, so the
                    // client sees the end of the body.
                    s->disconnectFromHost();
                });
            }
        });
        // No port is given, so the system picks a free one; adresse reads it back through
        // serverPort, and tests check isListening before using it.
        listen(QHostAddress::LocalHost);
    }
    QUrl adresse() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/version.html").arg(serverPort()));
    }

private:
    QByteArray FPage;
    bool FMuet;
};

// The outcome as text, or "none" when the check never ends.
QString attendResultat(lvx::TVerificationVersion& v) {
    // wait runs the event loop for up to 10000 ms; if termine never comes, the answer is "none",
    // which matches no expected outcome.
    QSignalSpy spy(&v, &lvx::TVerificationVersion::termine);
    if (spy.isEmpty() && !spy.wait(10000))
        return QStringLiteral("none");
    // The first argument of the first recorded emission, read through the metatype declared below.
    switch (spy.front().front().value<lvx::ResultatVersion>()) {
    case lvx::ResultatVersion::AJour:
        return QStringLiteral("up to date");
    case lvx::ResultatVersion::Obsolete:
        return QStringLiteral("obsolete");
    case lvx::ResultatVersion::Inverifiable:
        break;
    }
    return QStringLiteral("cannot be checked");
}

} // namespace

// QSignalSpy keeps signal arguments in QVariant, which needs this declaration and the run-time
// registration in initTestCase.
Q_DECLARE_METATYPE(lvx::ResultatVersion)

class VerificationVersionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<lvx::ResultatVersion>(); }
    // Runs after every test function, so a context built on one test's folder never outlives it.
    void cleanup() { FContexte.reset(); }

    void outcomes_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("muet");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("attendu");
        const QString R_AJour = QStringLiteral("up to date");
        const QString R_Obsolete = QStringLiteral("obsolete");
        const QString R_Inverifiable = QStringLiteral("cannot be checked");
        const QByteArray page = "<html><body><h1>Lumivex</h1><p>Version 4.0.0</p></body></html>";
        QTest::newRow("up to date") << page << false << "4.0.0" << R_AJour;
        QTest::newRow("obsolete") << page << false << "3.9.1" << R_Obsolete;
        QTest::newRow("page not naming the product")
            << QByteArray("<html>4.0.0</html>") << false << "4.0.0" << R_Inverifiable;
        // The server stays silent and outcomes passes 500 to lance, far below the 10000 ms that
        // attendResultat waits, so a give-up inside lance shows as "cannot be checked" and not as
        // "none".
        QTest::newRow("no answer before the timeout") << page << true << "4.0.0" << R_Inverifiable;
        QTest::newRow("no known version")
            << page << false << QString::fromLatin1(lvx::kPasDeVersionConnue) << R_Inverifiable;
    }
    void outcomes() {
        QFETCH(QByteArray, page);
        QFETCH(bool, muet);
        QFETCH(QString, version);
        QFETCH(QString, attendu);
        ServeurPage serveur(page, muet);
        QVERIFY(serveur.isListening());
        lvx::TVerificationVersion v;
        v.lance(version, serveur.adresse(), 500);
        QCOMPARE(attendResultat(v), attendu);
    }

    // Nothing listens at the address, or there is none: cannot be checked, without waiting.
    void unreachableOrNoAddress() {
        // The server listens and is closed again, which leaves a local port with nothing behind
        // it, so the connection is refused.
        QTcpServer ferme;
        ferme.listen(QHostAddress::LocalHost);
        const quint16 port = ferme.serverPort();
        ferme.close();
        lvx::TVerificationVersion v;
        v.lance(QStringLiteral("4.0.0"), QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)),
                5000);
        QCOMPARE(attendResultat(v), QStringLiteral("cannot be checked"));
        lvx::TVerificationVersion sansAdresse;
        sansAdresse.lance(QStringLiteral("4.0.0"), QUrl(), 5000);
        QCOMPARE(attendResultat(sansAdresse), QStringLiteral("cannot be checked"));
    }

    // The address comes from the parameter file; the button shows the outcome with its hint,
    // and an obsolete version also raises a warning that does not hold the window up.
    void buttonShowsTheOutcome() {
        ServeurPage serveur("<p>Lumivex 4.1.0</p>", false);
        lvx::test::DossierTemporaire d;
        // The parameter file names the test server's address; 131 checks that this is the address
        // read back.
        d.ecrire("EXE/Lumivex.ini", "LANGUE=fr\r\nVERSION=4.0.0\r\nADRESSE_VERSION=" +
                                        serveur.adresse().toString().toStdString() + "\r\n");
        lvx::test::copierFichiersContexte(d.racine());
        FContexte.emplace(d.racine());
        QCOMPARE(lvx::TVerificationVersion::adresseParametres(), serveur.adresse());

        lvx::TSDIAppForm f(lvx::repertoireRacine());
        // An empty string is the answer when the texts apply without trouble.
        QCOMPARE(f.appliquerTextes(), QString());
        f.lanceVerificationVersion(0);
        // QTRY keeps the event loop running while it polls, which lets the local server answer
        // inside the same thread.
        QTRY_COMPARE_WITH_TIMEOUT(f.resultatVersion(), lvx::ResultatVersion::Obsolete, 10000);
        const QString aide = f.boutonVersion()->toolTip();
        QVERIFY2(aide.contains(serveur.adresse().toString()), qPrintable(aide));
        // The French opening follows from LANGUE=fr in the parameter file written above.
        QVERIFY2(aide.startsWith(QStringLiteral("Une version plus récente")), qPrintable(aide));
        // The warning box appears later through the event loop, hence polling for it.
        QTRY_VERIFY(f.findChild<QMessageBox*>() != nullptr);
        QVERIFY(f.findChild<QMessageBox*>()->isVisible());
    }

    // The parameter file is shipped without an address: the check says it cannot be made.
    void shippedParameterFileHasNoAddress() {
        FContexte.emplace(lvx::test::racineInstallee());
        QVERIFY(lvx::TVerificationVersion::adresseParametres().isEmpty());
        lvx::TVerificationVersion v;
        // Called without arguments; the outcome expected here follows from the empty address
        // checked just above.
        v.lance();
        QCOMPARE(attendResultat(v), QStringLiteral("cannot be checked"));
    }

private:
    // Optional so that each test can build the context on its own root and cleanup can destroy it.
    std::optional<lvx::test::ContexteEssai> FContexte;
};

QTEST_MAIN(VerificationVersionTest)
#include "VerificationVersionTest.moc"
