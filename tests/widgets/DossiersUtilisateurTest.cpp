// A user who cannot write to the installation works in his documents folder, which starts with
// a copy of the shipped projects that he may change.
#include "widgets/DossiersUtilisateur.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void ecrit(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    // As a package installs them: read-only for everyone.
    QFile::setPermissions(chemin,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

QByteArray lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

} // namespace

class DossiersUtilisateurTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void installationEcrivable() {
        QTemporaryDir tmp;
        const QString projets = tmp.path() + "/Projets";
        QDir().mkpath(projets);
        QCOMPARE(lvx::dossierProjetsSelon(projets, true, tmp.path() + "/Documents"), projets);
        QVERIFY(!QFileInfo::exists(tmp.path() + "/Documents"));
    }

    void installationEnLectureSeule() {
        QTemporaryDir tmp;
        const QString projets = tmp.path() + "/Projets";
        ecrit(projets + "/Atelier.QZ3", "Atelier\r\n");
        ecrit(projets + "/Data_Atelier/Local.DAT", "local\r\n");
        const QString documents = tmp.path() + "/Documents";

        const QString dossier = lvx::dossierProjetsSelon(projets, false, documents);
        QCOMPARE(dossier, documents + "/Lumivex");
        QCOMPARE(lit(dossier + "/Atelier.QZ3"), QByteArray("Atelier\r\n"));
        QCOMPARE(lit(dossier + "/Data_Atelier/Local.DAT"), QByteArray("local\r\n"));
        QVERIFY(QFile::permissions(dossier + "/Data_Atelier/Local.DAT") & QFileDevice::WriteOwner);

        // The next start copies nothing again: what the user deleted or changed stays so.
        QVERIFY(QFile::remove(dossier + "/Atelier.QZ3"));
        ecrit(dossier + "/Data_Atelier/Local.DAT", "changé\r\n");
        QCOMPARE(lvx::dossierProjetsSelon(projets, false, documents), dossier);
        QVERIFY(!QFileInfo::exists(dossier + "/Atelier.QZ3"));
        QCOMPARE(lit(dossier + "/Data_Atelier/Local.DAT"), QByteArray("changé\r\n"));
    }

    void sansProjetsInstalles() {
        QTemporaryDir tmp;
        const QString dossier =
            lvx::dossierProjetsSelon(tmp.path() + "/absent", true, tmp.path() + "/Documents");
        QCOMPARE(dossier, tmp.path() + "/Documents/Lumivex");
        QVERIFY(QFileInfo(dossier).isDir());
    }
};

QTEST_GUILESS_MAIN(DossiersUtilisateurTest)
#include "DossiersUtilisateurTest.moc"
