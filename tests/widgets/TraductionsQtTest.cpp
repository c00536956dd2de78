// Qt's own buttons in the program's language once its translations are installed.
#include "widgets/TraductionsQt.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

class TraductionsQtTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boutonsDansLaLangue_data() {
        QTest::addColumn<int>("langue");
        QTest::addColumn<QString>("annuler");
        QTest::newRow("French") << 0 << "Annuler";
        QTest::newRow("English") << 1 << "Cancel";
        QTest::newRow("Spanish") << 2 << "Cancelar";
        QTest::newRow("German") << 3 << "Abbrechen";
    }
    void boutonsDansLaLangue() {
        QFETCH(int, langue);
        QFETCH(QString, annuler);
        const auto l = lvx::IndiceLangue(langue);
        const QString qm =
            lvx::dossierTraductionsQt() + '/' + lvx::catalogueTraductionsQt(l) + ".qm";
        if (langue != 1 && !QFileInfo::exists(qm))
            QSKIP("Qt's translations are not installed (scripts/install-deps installs them)");
        QVERIFY(lvx::installeTraductionsQt(*QCoreApplication::instance(), l));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), annuler);
        // Back to English for the next row.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // The windows' numbers follow the program's language; a user's locale of that language
    // keeps its country's conventions.
    void localeDesFenetres_data() {
        QTest::addColumn<int>("langue");
        QTest::addColumn<QString>("utilisateur");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("French program, English user") << 0 << "en_US"
                                                      << "fr_FR";
        QTest::newRow("French program, Swiss user") << 0 << "fr_CH"
                                                    << "fr_CH";
        QTest::newRow("English program, French user") << 1 << "fr_FR"
                                                      << "en_GB";
        QTest::newRow("English program, US user") << 1 << "en_US"
                                                  << "en_US";
        QTest::newRow("German program, C") << 3 << "C"
                                           << "de_DE";
        QTest::newRow("Spanish program") << 2 << "de_DE"
                                         << "es_ES";
    }
    void localeDesFenetres() {
        QFETCH(int, langue);
        QFETCH(QString, utilisateur);
        QFETCH(QString, attendu);
        const QLocale l = lvx::localeDesFenetres(lvx::IndiceLangue(langue), QLocale(utilisateur));
        QCOMPARE(l.name(), attendu);
        // "< 0,8" in French, "< 0.8" in English: one way per language.
        QCOMPARE(l.toString(0.8, 'f', 1).contains(u','), langue == 0 || langue >= 2);
    }
};

QTEST_MAIN(TraductionsQtTest)
#include "TraductionsQtTest.moc"
