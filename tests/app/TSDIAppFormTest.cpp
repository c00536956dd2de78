// The main window takes its texts from the catalogues of the configured language.
#include "app/TSDIAppForm.hpp"

#include "common/Erreurs.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <filesystem>
#include <optional>

class TSDIAppFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { FContexte.reset(); }

    void textsFollowTheLanguage_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("quitter");
        QTest::newRow("fr") << "fr"
                            << "Fichier"
                            << "Quitter";
        QTest::newRow("en") << "en"
                            << "File"
                            << "Exit";
        QTest::newRow("sp") << "sp"
                            << "Archivo"
                            << "Salir";
        QTest::newRow("de") << "de"
                            << "Datei"
                            << "Beenden";
    }

    // Uses a copy of the assembled installation with LANGUE switched.
    void textsFollowTheLanguage() {
        QFETCH(QString, langue);
        QFETCH(QString, fichier);
        QFETCH(QString, quitter);
        lvx::test::DossierTemporaire dossier;
        dossier.ecrire("EXE/Lumivex.ini",
                       "LANGUE=" + langue.toStdString() + "\r\nVERSION=9.8.7\r\n");
        lvx::test::copierFichiersContexte(dossier.racine());
        FContexte.emplace(dossier.racine());

        lvx::TSDIAppForm fenetre;
        QCOMPARE(fenetre.appliquerTextes(), QString());
        QCOMPARE(fenetre.windowTitle(), QStringLiteral("Lumivex 4"));
        QCOMPARE(fenetre.menuFichier()->title(), fichier);
        QCOMPARE(fenetre.actionQuitter()->text(), quitter);
        QCOMPARE(fenetre.etiquetteVersion()->text(), QStringLiteral("Version 9.8.7"));

        // For a person to look at: the window as it renders in each language.
        fenetre.resize(640, 360);
        QDir().mkpath(QStringLiteral(LVX_SCREENSHOT_DIR));
        fenetre.grab().save(QStringLiteral(LVX_SCREENSHOT_DIR "/TSDIAppForm_") + langue +
                            QStringLiteral(".png"));
    }

    // Closing with a project open asks whether to save it; the window's size comes back at the
    // next start.
    void closingAsksAndKeepsTheWindowSize() {
        lvx::test::DossierTemporaire config;
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.racine()));
        FContexte.emplace(lvx::test::racineInstallee());
        QSize taille;
        {
            lvx::TSDIAppForm fenetre;
            int questions = 0;
            fenetre.definitQuestion([&questions](QWidget*, const QString&) {
                ++questions;
                return false;
            });
            fenetre.show();
            fenetre.resize(900, 610);
            QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
            taille = fenetre.size();
            fenetre.FileNew1Execute();
            QVERIFY(fenetre.projetCourant());
            QCOMPARE(questions, 0); // no project was open before
            QVERIFY(fenetre.close());
            QCOMPARE(questions, 1);
            QCOMPARE(fenetre.projetCourant(), nullptr);
        }
        lvx::TSDIAppForm suivante;
        QCOMPARE(suivante.size(), taille);
    }

    // A missing catalogue is named when the program reads its context; the window without
    // texts reports it instead of crashing.
    void missingCatalogueIsReported() {
        lvx::test::DossierTemporaire dossier;
        dossier.ecrire("EXE/Lumivex.ini", "LANGUE=en\r\n");
        try {
            lvx::test::ContexteEssai contexte(dossier.racine());
            QFAIL("no error");
        } catch (const lvx::ErreurFichier& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("ErreurEN.txt")),
                     e.what());
        }
        lvx::TSDIAppForm fenetre;
        const QString erreur = fenetre.appliquerTextes();
        QVERIFY2(erreur.contains(QStringLiteral("no application context")), qPrintable(erreur));
    }

private:
    std::optional<lvx::test::ContexteEssai> FContexte;
};

QTEST_MAIN(TSDIAppFormTest)
#include "TSDIAppFormTest.moc"
