// A project the desktop opens while Lumivex4 runs goes to the running window.
#include "app/InstanceUnique.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class InstanceUniqueTest : public QObject {
    Q_OBJECT

    // A channel of this run only: tests running at the same time never meet.
    static QString canal(const char* cas) {
        return QStringLiteral("lvx-essai-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QLatin1String(cas));
    }

private Q_SLOTS:
    void personneNEcoute() {
        lvx::InstanceUnique seule(canal("seule"));
        QVERIFY(!seule.transmetAInstanceExistante({QStringLiteral("a.QZ3")}));
    }

    void lesFichiersVontALaPremiere() {
        lvx::InstanceUnique premiere(canal("deux"));
        QVERIFY(premiere.ecoute());
        QSignalSpy recus(&premiere, &lvx::InstanceUnique::fichierDemande);

        const lvx::InstanceUnique seconde(canal("deux"));
        QVERIFY(seconde.transmetAInstanceExistante(
            {QStringLiteral("Atelier exemple.QZ3"), QStringLiteral("/projets/Été.QZ3")}));
        QTRY_COMPARE(recus.size(), 2);
        QCOMPARE(recus.at(0).at(0).toString(),
                 QDir::current().absoluteFilePath("Atelier exemple.QZ3"));
        QCOMPARE(recus.at(1).at(0).toString(), QStringLiteral("/projets/Été.QZ3"));
    }

    // A program that crashed leaves its channel's file behind: the next one takes it over.
    void canalAbandonne() {
        lvx::InstanceUnique nouvelle(canal("abandon"));
        const QString fichier = QDir::tempPath() + QLatin1Char('/') + nouvelle.nomCanal();
        QFile reste(fichier);
        QVERIFY(reste.open(QIODevice::WriteOnly));
        reste.close();
        QVERIFY(!nouvelle.transmetAInstanceExistante({QStringLiteral("a.QZ3")}));
        QVERIFY(nouvelle.ecoute());
        QSignalSpy recus(&nouvelle, &lvx::InstanceUnique::fichierDemande);
        QVERIFY(lvx::InstanceUnique(canal("abandon"))
                    .transmetAInstanceExistante({QStringLiteral("/b.QZ3")}));
        QTRY_COMPARE(recus.size(), 1);
    }
};

QTEST_GUILESS_MAIN(InstanceUniqueTest)
#include "InstanceUniqueTest.moc"
