// The main window takes its texts from the catalogues of the configured language.
#include "app/TSDIAppForm.hpp"

#include "common/Erreurs.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TSource.hpp"
#include "widgets/TFrame_Graph_general.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <array>
#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>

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

    // The edit façade's operations taking a kind: each change is announced once with the item's
    // number, and the room view follows it by itself, kind by kind.
    void editsByKindKeepTheViewInStep() {
        lvx::test::DossierTemporaire config;
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.racine()));
        FContexte.emplace(lvx::test::racineInstallee());
        lvx::TSDIAppForm fenetre;
        fenetre.definitQuestion([](QWidget*, const QString&) { return false; });
        fenetre.FileNew1Execute();
        lvx::TEditionLocal* edition = fenetre.edition();
        QVERIFY(edition != nullptr);
        std::vector<std::tuple<lvx::TypeObjetLocal, std::int32_t, lvx::OperationLocal>> annonces;
        QObject::connect(edition, &lvx::TEditionLocal::localModifie,
                         [&annonces](lvx::TypeObjetLocal t, std::int32_t n, lvx::OperationLocal o) {
                             annonces.emplace_back(t, n, o);
                         });
        lvx::TEtatCourant& etat = fenetre.etat();
        QVERIFY(etat.sourceCourante != nullptr);
        etat.sourceCourante->positionne(lvx::TPoint3DLvx(1, 1, 1));
        etat.posteFixeCourant.initOrigine(lvx::TPoint3DLvx(2, 2, 1.5));
        etat.posteMobileCourant.trajetAZero();
        etat.posteMobileCourant.ajoutePoint(lvx::TPoint3DLvx(3, 2, 1.5), 60, 0, 90, 0);
        etat.grilleCourante.initMaille(lvx::TPoint3DLvx(0, 0, 1), 4, 3, 2, 2);

        using T = lvx::TypeObjetLocal;
        using O = lvx::OperationLocal;
        const lvx::TFrame_Graph_general& vue = *fenetre.vue();
        const auto nombresVue = [&vue] {
            return std::array<std::int32_t, 4>{vue.getNbGRSource(), vue.getNbGRPfixe(),
                                               vue.getNbGRPmobile(), vue.getNbGRGrille()};
        };
        for (T type : {T::Source, T::PosteFixe, T::PosteMobile, T::Grille})
            for (int fois = 0; fois < 2; ++fois)
                edition->ajoute(type, etat);
        QCOMPARE(nombresVue(), (std::array<std::int32_t, 4>{2, 2, 2, 2}));
        QCOMPARE(annonces.size(), std::size_t(8));
        QCOMPARE(annonces[7], std::make_tuple(T::Grille, 2, O::Ajout));

        etat.posteFixeCourant.initOrigine(lvx::TPoint3DLvx(2.5, 2, 1.5));
        edition->modifie(T::PosteFixe, etat, 2);
        QCOMPARE(fenetre.projetCourant()->getListePosteFixe(2).getOrigine().getX(), 2.5);
        for (T type : {T::Source, T::PosteFixe, T::PosteMobile, T::Grille})
            edition->supprime(type, 1);
        QCOMPARE(nombresVue(), (std::array<std::int32_t, 4>{1, 1, 1, 1}));
        QCOMPARE(annonces.back(), std::make_tuple(T::Grille, 1, O::Suppression));
        // A grid takes no filter: refused, and nothing announced as done.
        const std::size_t avant = annonces.size();
        QVERIFY_THROWS_EXCEPTION(lvx::ErreurLvx, edition->retireFiltre(T::Grille, 1));
        QCOMPARE(annonces.size(), avant);
        // Once the project is closed the view follows nothing.
        QVERIFY(fenetre.close());
        QCOMPARE(nombresVue(), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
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
