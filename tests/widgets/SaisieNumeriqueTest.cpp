// Numbers in the fields follow the locale, a point being accepted too; the keystroke filters
// refuse what a numeric field cannot hold; the OK / Cancel frame ends the dialog and marks a
// cancel.
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TFrame_Valide.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include <optional>

using lvx::TypeMode;

class SaisieNumeriqueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { FContexte.emplace(lvx::test::racineInstallee()); }
    void cleanupTestCase() { FContexte.reset(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void lectureSelonLaLangue_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("lu");
        QTest::addColumn<double>("valeur");
        QTest::newRow("fr comma") << "fr_FR"
                                  << "2,5" << true << 2.5;
        QTest::newRow("fr point") << "fr_FR"
                                  << "2.5" << true << 2.5;
        QTest::newRow("fr blanks") << "fr_FR"
                                   << " -0,125 " << true << -0.125;
        QTest::newRow("de point is no thousands") << "de_DE"
                                                  << "2.500" << true << 2.5;
        QTest::newRow("de comma") << "de_DE"
                                  << "2,500" << true << 2.5;
        QTest::newRow("en comma is no decimal") << "en_US"
                                                << "2,5" << false << 0.0;
        QTest::newRow("empty") << "fr_FR"
                               << "" << false << 0.0;
        QTest::newRow("two separators") << "fr_FR"
                                        << "2,5,1" << false << 0.0;
        QTest::newRow("letters") << "fr_FR"
                                 << "abc" << false << 0.0;
    }
    void lectureSelonLaLangue() {
        QFETCH(QString, locale);
        QFETCH(QString, texte);
        QFETCH(bool, lu);
        QFETCH(double, valeur);
        QLocale::setDefault(QLocale(locale));
        bool ok = !lu;
        QCOMPARE(lvx::lireNombre(texte, &ok), valeur);
        QCOMPARE(ok, lu);
    }

    void affichageSansSeparateurDeMilliers() {
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QCOMPARE(lvx::texteFixe(2.5, 3), QStringLiteral("2,500"));
        QCOMPARE(lvx::texteFixe(12345.6789, 3), QStringLiteral("12345,679"));
        // Zero has no sign, whatever rounded to it; short form drops trailing zeros only.
        QCOMPARE(lvx::texteFixe(-0.00001, 4), QStringLiteral("0,0000"));
        QCOMPARE(lvx::texteFixe(-0.00006, 4), QStringLiteral("-0,0001"));
        QCOMPARE(lvx::texteCourt(12.5, 3), QStringLiteral("12,5"));
        QCOMPARE(lvx::texteCourt(-0.0001, 3), QStringLiteral("0"));
        QCOMPARE(lvx::texteCourt(100.0, 3), QStringLiteral("100"));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(lvx::texteFixe(2.5, 3), QStringLiteral("2.500"));
        QCOMPARE(lvx::texteFixe(-0.0, 1), QStringLiteral("0.0"));
    }

    // Filter, field text, caret, selection start and length (-1: none), typed character.
    void filtres_data() {
        QTest::addColumn<int>("filtre"); // 0 signed real, 1 real, 2 whole number
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("curseur");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("car");
        QTest::addColumn<bool>("accepte");
        QTest::newRow("digit") << 0 << "12" << 2 << -1 << "3" << true;
        QTest::newRow("minus at start") << 0 << "12" << 0 << -1 << "-" << true;
        QTest::newRow("minus not at start") << 0 << "12" << 1 << -1 << "-" << false;
        QTest::newRow("second minus") << 0 << "-12" << 0 << -1 << "-" << false;
        QTest::newRow("comma") << 0 << "12" << 2 << -1 << "," << true;
        QTest::newRow("point too") << 0 << "12" << 2 << -1 << "." << true;
        QTest::newRow("second separator") << 0 << "1,2" << 3 << -1 << "." << false;
        QTest::newRow("separator over selected one") << 0 << "1,2" << 3 << 1 << "," << true;
        QTest::newRow("letter") << 0 << "1" << 1 << -1 << "e" << false;
        QTest::newRow("unsigned refuses minus") << 1 << "" << 0 << -1 << "-" << false;
        QTest::newRow("unsigned separator") << 1 << "5" << 1 << -1 << "," << true;
        QTest::newRow("whole refuses separator") << 2 << "5" << 1 << -1 << "," << false;
        QTest::newRow("whole refuses minus") << 2 << "" << 0 << -1 << "-" << false;
        QTest::newRow("whole backspace") << 2 << "5" << 1 << -1 << "\b" << true;
    }
    void filtres() {
        QFETCH(int, filtre);
        QFETCH(QString, texte);
        QFETCH(int, curseur);
        QFETCH(int, selection);
        QFETCH(QString, car);
        QFETCH(bool, accepte);
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QLineEdit champ(texte);
        if (selection >= 0)
            champ.setSelection(selection, 1);
        else
            champ.setCursorPosition(curseur);
        const lvx::FiltreSaisie f[3] = {lvx::filtreSaisieReelSigne, lvx::filtreSaisieReel,
                                        lvx::filtreSaisieEntier};
        QCOMPARE(f[filtre](&champ, car[0]), accepte);
    }

    // Through the keyboard: a refused key leaves the field as it was.
    void toucheRefuseeLaisseLeChamp() {
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QLineEdit champ;
        lvx::installeFiltre(&champ, lvx::filtreSaisieReelSigne);
        QTest::keyClicks(&champ, QStringLiteral("1-2a,5.3"));
        QCOMPARE(champ.text(), QStringLiteral("12,53"));
        champ.setCursorPosition(0);
        QTest::keyClick(&champ, Qt::Key_Minus);
        QCOMPARE(champ.text(), QStringLiteral("-12,53"));
        QTest::keyClick(&champ, Qt::Key_Backspace);
        QCOMPARE(champ.text(), QStringLiteral("12,53"));
    }

    void cadreValide_data() {
        QTest::addColumn<int>("action"); // 0 OK, 1 Cancel, 2 Escape
        QTest::addColumn<int>("resultat");
        QTest::addColumn<int>("mode");
        QTest::newRow("ok") << 0 << int(QDialog::Accepted) << int(TypeMode::Modif);
        QTest::newRow("cancel") << 1 << int(QDialog::Rejected) << int(TypeMode::Annule);
        QTest::newRow("escape") << 2 << int(QDialog::Rejected) << int(TypeMode::Annule);
    }
    void cadreValide() {
        QFETCH(int, action);
        QFETCH(int, resultat);
        QFETCH(int, mode);
        QDialog dialogue;
        TypeMode modeCourant = TypeMode::Modif;
        auto* cadre = new lvx::TFrame_Valide(&dialogue, &modeCourant);
        QVERIFY(!cadre->BitBtnOK->isDefault() && !cadre->BitBtnOK->autoDefault());
        QVERIFY(!cadre->BitBtnAnnuler->isDefault() && !cadre->BitBtnAnnuler->autoDefault());
        dialogue.show();
        if (action == 0)
            cadre->BitBtnOK->click();
        else if (action == 1)
            cadre->BitBtnAnnuler->click();
        else
            QTest::keyClick(&dialogue, Qt::Key_Escape);
        QCOMPARE(dialogue.result(), resultat);
        QCOMPARE(int(modeCourant), mode);
        QVERIFY(!dialogue.isVisible());
    }

private:
    std::optional<lvx::test::ContexteEssai> FContexte;
};

QTEST_MAIN(SaisieNumeriqueTest)
#include "SaisieNumeriqueTest.moc"
