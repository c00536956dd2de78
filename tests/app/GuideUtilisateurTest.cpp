// The user guides built with the program: every help topic the windows cite lands, in both
// guides, on a page that holds the topic's heading; the pictures of the windows are not blank;
// F1 opens the help window at the page of the window's topic.
#include "app/FenetresResultat.hpp"
#include "app/FenetresSaisie.hpp"
#include "app/TForm_Resultat_PosteFixe.hpp"
#include "app/TForm_Saisie_Grille.hpp"
#include "app/TSDIAppForm.hpp"
#include "common/ParametresApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TTFenetreAide.hpp"

#include "support/CaptureFenetre.hpp"
#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/MainTestFenetre.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <map>
#include <optional>

namespace {

const QString kSources = QStringLiteral(LVX_SOURCE_DIR);
const QString kRacine = QString::fromStdString(lvx::test::racineInstallee());

QString texteSujet(const char* s) {
    return QString::fromLatin1(s);
}

QString lire(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Every topic the windows may cite: the string constants of the topics' header.
QStringList sujetsDesFenetres() {
    QStringList sujets;
    static const QRegularExpression constante(
        QStringLiteral("constexpr SujetAide \\w+ = \"([a-z0-9-]+)\";"));
    for (auto it = constante.globalMatch(lire(kSources + "src/widgets/SujetsAide.hpp"));
         it.hasNext();)
        sujets << it.next().captured(1);
    return sujets;
}

// The heading that carries each topic in the chapters of a language.
std::map<QString, QString> titresDesSujets(const QString& code) {
    std::map<QString, QString> titres;
    static const QRegularExpression titre(
        QStringLiteral("^#{1,6}\\s+(.*?)\\s*\\{#([a-z0-9-]+)\\}\\s*$"),
        QRegularExpression::MultilineOption);
    const QDir dossier(kSources + "docs/guide/" + code.toLower());
    for (const QString& f : dossier.entryList({QStringLiteral("*.md")}, QDir::Files))
        for (auto it = titre.globalMatch(lire(dossier.filePath(f))); it.hasNext();) {
            const auto m = it.next();
            titres[m.captured(2)] = m.captured(1);
        }
    return titres;
}

// The topic table written beside a guide.
std::map<QString, int> table(const QString& code) {
    std::map<QString, int> pages;
    for (const QString& ligne :
         lire(kRacine + "PDF/SujetsAide" + code + ".txt").split('\n', Qt::SkipEmptyParts)) {
        const QStringList champs = ligne.split(' ');
        if (champs.size() == 2)
            pages[champs[0]] = champs[1].toInt();
    }
    return pages;
}

// Text as read back from a page, comparable with a heading: ligatures (fi, ffi) split, blanks
// and line ends as single blanks.
QString texteSimple(const QString& t) {
    QString n = t.normalized(QString::NormalizationForm_KC);
    n.replace(QChar(0x2019), QLatin1Char('\'')); // typographic apostrophes as they are extracted
    return n.simplified();
}

double ecartTypeGris(const QImage& image) {
    double somme = 0, carres = 0;
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double g = qGray(image.pixel(x, y));
            somme += g;
            carres += g * g;
            ++n;
        }
    const double moyenne = somme / double(std::max(n, 1L));
    return std::sqrt(std::max(0.0, carres / double(std::max(n, 1L)) - moyenne * moyenne));
}

} // namespace

class GuideUtilisateurTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(FConfig.racine()));
        QVERIFY(sujetsDesFenetres().size() > 20);
    }

    void topicsLandOnTheirHeadings_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("fr") << "FR";
        QTest::newRow("en") << "EN";
    }
    // Each topic of the windows is in the table, on a page of the guide whose text holds the
    // topic's heading; the contents' page holds the first chapter's title.
    void topicsLandOnTheirHeadings() {
        QFETCH(QString, code);
        QPdfDocument pdf;
        QCOMPARE(pdf.load(kRacine + "PDF/Guide_UtilisationLumivex" + code + ".pdf"),
                 QPdfDocument::Error::None);
        QVERIFY2(pdf.pageCount() >= 20, qPrintable(QString::number(pdf.pageCount())));
        const std::map<QString, int> pages = table(code);
        const std::map<QString, QString> titres = titresDesSujets(code);
        QVERIFY(pages.count(QStringLiteral("sommaire")) == 1);
        for (const auto& [sujet, page] : pages)
            QVERIFY2(page >= 2 && page <= pdf.pageCount(), qPrintable(sujet));
        for (const QString& sujet : sujetsDesFenetres()) {
            if (sujet == QLatin1String(lvx::kSujetSommaire))
                continue;
            QVERIFY2(pages.count(sujet) == 1, qPrintable(sujet + " not in the table"));
            QVERIFY2(titres.count(sujet) == 1, qPrintable(sujet + " has no heading"));
            const int page = pages.at(sujet);
            const QString texte = texteSimple(pdf.getAllText(page - 1).text());
            QVERIFY2(texte.contains(texteSimple(titres.at(sujet))),
                     qPrintable(QStringLiteral("%1: \"%2\" not on page %3")
                                    .arg(sujet, titres.at(sujet))
                                    .arg(page)));
        }
        // The contents list the main window's chapter.
        const QString sommaire =
            texteSimple(pdf.getAllText(pages.at(QStringLiteral("sommaire")) - 1).text());
        QVERIFY(
            sommaire.contains(texteSimple(titres.at(texteSujet(lvx::kSujetFenetrePrincipale)))));
    }

    // The windows' pictures drawn for the guides are not blank, and every picture a chapter
    // names was drawn.
    void picturesAreNotBlank() {
        static const QRegularExpression image(QStringLiteral("\\]\\(fenetre:([A-Za-z0-9_]+)\\)"));
        for (const QString& code : {QStringLiteral("fr"), QStringLiteral("en")}) {
            const QDir chapitres(kSources + "docs/guide/" + code);
            QStringList noms;
            for (const QString& f : chapitres.entryList({QStringLiteral("*.md")}, QDir::Files))
                for (auto it = image.globalMatch(lire(chapitres.filePath(f))); it.hasNext();)
                    noms << it.next().captured(1);
            QVERIFY(noms.size() >= 5);
            for (const QString& nom : noms) {
                const QImage i(QStringLiteral(LVX_GUIDE_IMAGES_DIR) + "/" + code + "/" + nom +
                               ".png");
                QVERIFY2(!i.isNull(), qPrintable(nom));
                QVERIFY2(i.width() > 200 && i.height() > 100, qPrintable(nom));
                QVERIFY2(ecartTypeGris(i) > 15, qPrintable(code + QLatin1Char('/') + nom));
            }
        }
    }

    void f1OpensTheTopicsPage_data() {
        QTest::addColumn<int>("langue");
        QTest::addColumn<QString>("code");
        QTest::newRow("fr") << 0 << "FR";
        QTest::newRow("en") << 1 << "EN";
    }
    // F1 in a few windows gives the page of the window's topic in the table; in the main window
    // the real help window opens at that page.
    void f1OpensTheTopicsPage() {
        QFETCH(int, langue);
        QFETCH(QString, code);
        lvx::test::ContexteEssai contexte(lvx::test::racineInstallee(), lvx::IndiceLangue(langue));
        const std::map<QString, int> pages = table(code);
        lvx::TSDIAppForm principale(lvx::repertoireRacine());
        principale.definitQuestion([](QWidget*, const QString&) { return false; });
        QVERIFY(principale.ouvreProjet(kRacine + "Projets/Atelier_exemple.QZ3"));
        lvx::TEtatCourant& etat = principale.etat();

        QList<std::pair<QString, int>> ouvertes;
        lvx::remplaceOuvreurAide([&ouvertes](QWidget*, const QString& sujet, int page) {
            ouvertes.append({sujet, page});
        });
        const auto f1 = [](QWidget& w) {
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(&w, Qt::Key_F1);
        };
        f1(principale);
        {
            etat.modeCourant = lvx::TypeMode::Modif;
            etat.numeroCourant = 1;
            lvx::TForm_Saisie_Grille d(etat);
            d.preparer();
            f1(d);
        }
        {
            etat.numeroCourant = 1;
            lvx::TForm_Resultat_PosteFixe f(etat, *principale.vue());
            f.initialise(QStringLiteral("ICNIRP 2013"));
            f1(f);
        }
        lvx::remplaceOuvreurAide({});
        const QList<std::pair<QString, int>> attendues = {
            {texteSujet(lvx::kSujetFenetrePrincipale),
             pages.at(texteSujet(lvx::kSujetFenetrePrincipale))},
            {texteSujet(lvx::kSujetGrille), pages.at(texteSujet(lvx::kSujetGrille))},
            {texteSujet(lvx::kSujetResultatPosteFixe),
             pages.at(texteSujet(lvx::kSujetResultatPosteFixe))}};
        QCOMPARE(ouvertes, attendues);
        QVERIFY(pages.at(texteSujet(lvx::kSujetFenetrePrincipale)) > 2);

        // The real window, as the user sees it.
        principale.show();
        QTest::keyClick(&principale, Qt::Key_F1);
        lvx::TTFenetreAide* aide = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<lvx::TTFenetreAide*>(w))
                aide = a;
        QVERIFY(aide != nullptr);
        QCOMPARE(aide->note(), QString());
        QCOMPARE(aide->pageAffichee(), pages.at(texteSujet(lvx::kSujetFenetrePrincipale)));
        aide->resize(640, 820);
        QVERIFY(aide->ouvreSujet(lvx::cheminGuideUtilisateur(),
                                 texteSujet(lvx::kSujetFenetrePrincipale))); // at the new width
        QTest::qWait(400); // the pages are rendered in the background
        QVERIFY(!lvx::test::capturerFenetre(*aide, "TTFenetreAide_guide_" + code).isNull());
        aide->close();
    }

private:
    lvx::test::DossierTemporaire FConfig;
};

LVX_QTEST_MAIN(GuideUtilisateurTest)
#include "GuideUtilisateurTest.moc"
