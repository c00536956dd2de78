// The news window and its rule of versions, the about boxes and their support mail, the help
// window on a small guide written here; each over a data root of its own.
#include "support/CaptureFenetre.hpp"
#include "support/ContexteEssai.hpp"
#include "support/MainTestFenetre.hpp"

#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/MessagesAide.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TAboutBox.hpp"
#include "widgets/TFenetreNouveautes.hpp"
#include "widgets/TTFenetreAide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using lvx::test::DossierTemporaire;

// Version 5.1 installed; news of 5.0 (one item, with a French picture) and 5.1 (two items with
// no picture).
const char* const kNouveautes = "Version#Titre#Texte#Image\r\n"
                                "5.0#820#821#photo\r\n"
                                "5.1#1037#1038#\r\n"
                                "5.1#820#1038#\r\n";

std::string parametres(const std::string& langue, const std::string& version,
                       const std::string& assistance) {
    return "LANGUE=" + langue + "\r\nVERSION=" + version + "\r\nASSISTANCE=" + assistance +
           "\r\nPAGE_INFORMATION=" + (assistance.empty() ? "" : "https://example.org/optique") +
           "\r\n";
}

// A guide of `pages` pages, each with its number written large.
void ecrireGuide(const QString& chemin, int pages) {
    QPdfWriter pdf(chemin);
    pdf.setResolution(72);
    QPainter p(&pdf);
    QFont police = p.font();
    police.setPointSize(48);
    p.setFont(police);
    for (int i = 1; i <= pages; ++i) {
        if (i > 1)
            pdf.newPage();
        p.drawText(QRect(0, 0, 500, 200), Qt::AlignCenter, QStringLiteral("Page %1").arg(i));
    }
}

template <class T> T* fenetreOuverte() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f != nullptr && f->isVisible())
            return f;
    return nullptr;
}

// Closes the help windows and lets them go: deleting a window posts the deletion of what its
// view grabbed, hence a second pass.
void fermerFenetresAide() {
    while (auto* f = fenetreOuverte<lvx::TTFenetreAide>())
        f->close();
    for (int passe = 0; passe < 2; ++passe)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class FenetresAideTest : public QObject {
    Q_OBJECT

private:
    // A data root holding what a context reads, with that parameter file and news table.
    void installe(lvx::IndiceLangue langue, const std::string& version = "5.1",
                  const std::string& assistance = "support@example.org",
                  const std::string& nouveautes = kNouveautes) {
        FContexte.reset();
        FDossier.emplace();
        lvx::test::copierFichiersContexte(FDossier->racine());
        const char* codes[] = {"fr", "en", "sp", "de"};
        FDossier->ecrire("EXE/Lumivex.ini", parametres(codes[langue], version, assistance));
        FDossier->ecrire("Nouveautes/nouveautes.txt", nouveautes);
        QImage photo(320, 180, QImage::Format_RGB32);
        photo.fill(QColor(40, 90, 160));
        QVERIFY(photo.save(chemin("Nouveautes/photoFR.bmp"), "BMP"));
        FContexte.emplace(FDossier->racine(), langue);
    }

    QString chemin(const std::string& relatif) const {
        return QString::fromStdString((FDossier->chemin() / relatif).string());
    }

    std::optional<DossierTemporaire> FDossier;
    std::optional<lvx::test::ContexteEssai> FContexte;

private Q_SLOTS:
    void cleanup() {
        fermerFenetresAide();
        lvx::remplaceOuvreurAdresse({});
        lvx::remplaceAfficheurMessage({});
        FContexte.reset();
        FDossier.reset();
    }

    // Versions are compared as strings, code by code; empty ones never show.
    void versionsAAfficher() {
        using V = std::vector<std::string>;
        const struct {
            V versions;
            std::string cachee;
            V attendues;
        } cas[] = {
            {{"5.0", "5.1"}, "", {"5.0", "5.1"}}, // no hidden version: all, in table order
            {{"5.1", "5.0"}, "", {"5.1", "5.0"}},
            {{"5.0", "5.1"}, "5.1", {}},           // equal to the newest: nothing
            {{"5.0", "5.1"}, "5.0", {"5.1"}},      // older: the versions after it
            {{"5.0", "5.1"}, "6", {}},             // newer than all
            {{"4.10", "5.0.1"}, "5.0", {"5.0.1"}}, // 4.10 sorts before 5.0
            {{"", "5.1"}, "", {"5.1"}},
        };
        for (const auto& c : cas)
            QCOMPARE(lvx::versionsAAfficher(c.versions, c.cachee), c.attendues);
    }

    // The arrows show only where there is somewhere to go; the index stays within the items.
    void parcoursDesNouveautes() {
        installe(0);
        QCOMPARE(lvx::recupererVersionsAAfficher(), (std::vector<std::string>{"5.0", "5.1"}));
        const auto& table = lvx::contexteInstalle().catalogue(lvx::TableSysteme::Nouveautes);
        lvx::TFenetreNouveautes f(nullptr, {"5.0", "5.1"}, table);
        QCOMPARE(f.nombreNouveautes(), 3);
        const auto fleches = [&f] {
            return std::pair(!f.boutonReculer()->isHidden(), !f.boutonAvancer()->isHidden());
        };
        QCOMPARE(f.titreAffiche(), lvx::intitule(820));
        QCOMPARE(fleches(), std::pair(false, true));
        QVERIFY(f.imageAffichee());
        f.reculer(); // before the first: stays on it
        QCOMPARE(f.indiceNouveaute(), 0);
        f.avancer();
        QCOMPARE(f.titreAffiche(), lvx::intitule(lvx::kMsgTitreAideIntegree));
        QCOMPARE(fleches(), std::pair(true, true));
        QVERIFY(!f.imageAffichee() && f.messageImage().isEmpty()); // an item with no picture
        f.boutonAvancer()->click();
        QCOMPARE(fleches(), std::pair(true, false));
        QCOMPARE(f.texteAffiche(), lvx::intitule(lvx::kMsgTexteAideIntegree));
        f.avancer(); // beyond the last: stays on it
        QCOMPARE(f.indiceNouveaute(), 2);

        lvx::TFenetreNouveautes seul(nullptr, {"5.0"}, table);
        QCOMPARE(seul.nombreNouveautes(), 1);
        QVERIFY(seul.boutonReculer()->isHidden() && seul.boutonAvancer()->isHidden());
    }

    // Ticking the box and closing writes the installed version; the next start shows nothing;
    // the news command deletes the file and shows everything again. Closing without the box
    // writes nothing.
    void versionMasquee() {
        installe(0);
        QCOMPARE(lvx::derniereVersionMasquee(), std::string());
        const auto& table = lvx::contexteInstalle().catalogue(lvx::TableSysteme::Nouveautes);
        {
            lvx::TFenetreNouveautes f(nullptr, {"5.0", "5.1"}, table);
            f.boutonFermer()->click();
            QCOMPARE(lvx::derniereVersionMasquee(), std::string());
            lvx::TFenetreNouveautes g(nullptr, {"5.0", "5.1"}, table);
            g.caseNePlusAfficher()->setChecked(true);
            g.boutonFermer()->click();
        }
        QCOMPARE(lvx::derniereVersionMasquee(), std::string("5.1"));
        QVERIFY(lvx::recupererVersionsAAfficher().empty());

        int montrees = -1;
        QTimer::singleShot(0, [&montrees] {
            auto* f = qobject_cast<lvx::TFenetreNouveautes*>(QApplication::activeModalWidget());
            if (f == nullptr)
                return;
            montrees = f->nombreNouveautes();
            f->boutonFermer()->click();
        });
        lvx::forcerAfficherNouveautes(nullptr);
        QCOMPARE(montrees, 3);
        QCOMPARE(lvx::derniereVersionMasquee(), std::string());
    }

    // A picture missing in the user's language is named in the window.
    void imageManquante() {
        installe(1);
        lvx::TFenetreNouveautes f(nullptr, {"5.0"},
                                  lvx::contexteInstalle().catalogue(lvx::TableSysteme::Nouveautes));
        QVERIFY(!f.imageAffichee());
        QVERIFY2(f.messageImage().contains("photoEN.bmp"), qPrintable(f.messageImage()));
    }

    // A news table that cannot be read does not stop the context: the news say why, naming the
    // file and the line, in the user's language (French here).
    void tableIllisible() {
        for (const char* ligne : {"5.1#820#821\r\n", "5.1#abc#821#\r\n"}) {
            installe(0, "5.1", "support@example.org",
                     std::string("Version#Titre#Texte#Image\r\n5.0#820#821#\r\n") + ligne);
            QString dit;
            lvx::remplaceAfficheurMessage(
                [&dit](QWidget*, const QString&, const QString& texte) { dit = texte; });
            lvx::afficherNouveautes(nullptr);
            QVERIFY2(dit.contains("nouveautes.txt, ligne 3 : ") && dit.contains("attendu : "),
                     qPrintable(dit));
        }
    }

    // The mail's subject and body are percent-encoded as query parameters, so that a blank, a
    // line break, an accent, '&' or '=' cannot break the address.
    void courrielEncode() {
        const QUrl url = lvx::adresseCourrielAssistance(
            "support@example.org", "Question de Lumivex V5.1", "Fenêtre : a&b=c\r\n\r\n");
        QCOMPARE(url.toEncoded(),
                 QByteArray("mailto:support@example.org?Subject=Question%20de%20Lumivex%20V5.1"
                            "&Body=Fen%C3%AAtre%20%3A%20a%26b%3Dc%0D%0A%0D%0A"));
    }

    // A click on the links goes to the desktop hook with the mail of the version; an empty
    // address hides the links; an unknown version reads as such.
    void boiteAPropos() {
        installe(1);
        std::vector<QUrl> ouvertes;
        lvx::remplaceOuvreurAdresse([&ouvertes](const QUrl& u) {
            ouvertes.push_back(u);
            return true;
        });
        lvx::TAboutBox boite(lvx::ProgrammeLumivex::Lumivex);
        QCOMPARE(boite.texteVersion(), lvx::intitule(601) + " 5.1");
        QVERIFY(!boite.lienCourriel()->isHidden() && !boite.lienPageWeb()->isHidden());
        Q_EMIT boite.lienCourriel()->linkActivated("#");
        Q_EMIT boite.lienPageWeb()->linkActivated("#");
        QCOMPARE(ouvertes.size(), std::size_t(2));
        const QString courriel = QString::fromUtf8(ouvertes[0].toEncoded());
        QVERIFY2(courriel.startsWith("mailto:support@example.org?Subject=Question%20ou%20remarque"
                                     "%20utilisateur%20de%20Lumivex%20V5.1&Body="),
                 qPrintable(courriel));
        QVERIFY(courriel.contains(
            QString::fromLatin1(QUrl::toPercentEncoding(lvx::intitule(680) + "\r\n\r\n"))));
        QCOMPARE(ouvertes[1], QUrl("https://example.org/optique"));
        QVERIFY(lvx::TAboutBox(lvx::ProgrammeLumivex::Editeur)
                    .courrielAssistance()
                    .toEncoded()
                    .contains("utilisateur%20de%20Kelvane%20V5.1"));

        installe(1, lvx::kPasDeVersionConnue, "");
        lvx::TAboutBox vide(lvx::ProgrammeLumivex::Lumivex);
        QVERIFY(vide.lienCourriel()->isHidden() && vide.lienPageWeb()->isHidden());
        QCOMPARE(vide.texteVersion(), lvx::intitule(601) + " " + lvx::intitule(602));
        QCOMPARE(lvx::TAboutBox(lvx::ProgrammeLumivex::Editeur).texteVersion(),
                 QString("Version PAS DE VERSION CONNUE"));
    }

    // F1 opens a new help window on the guide of the user's language at the page of the topic
    // in the table beside the guide, kept within the guide; a topic or a table missing opens the
    // first page and names the topic; a missing or unreadable guide is said in the window,
    // naming the file.
    void fenetreAide() {
        const struct {
            lvx::IndiceLangue langue;
            const char* code;
        } cas[] = {{0, "FR"}, {1, "EN"}, {2, "EN"}};
        for (const auto& c : cas) {
            installe(c.langue);
            std::filesystem::create_directories(FDossier->chemin() / "PDF");
            ecrireGuide(chemin(std::string("PDF/Guide_UtilisationLumivex") + c.code + ".pdf"), 3);
            const std::string table = std::string("PDF/SujetsAide") + c.code + ".txt";
            FDossier->ecrire(table, "sommaire 2\nfenetre-principale 2\ngrille x\n");
            const QString tableLue = lvx::tableSujetsAide(lvx::cheminGuideUtilisateur());
            QCOMPARE(QFileInfo(tableLue).canonicalFilePath(),
                     QFileInfo(chemin(table)).canonicalFilePath());
            lvx::ouvreAide(nullptr, lvx::kSujetFenetrePrincipale);
            auto* aide = fenetreOuverte<lvx::TTFenetreAide>();
            QVERIFY(aide != nullptr);
            QCOMPARE(aide->windowTitle(), lvx::intitule(130));
            QCOMPARE(aide->nombrePages(), 3);
            QCOMPARE(aide->pageAffichee(), 2);
            QCOMPARE(aide->note(), QString());
            QVERIFY(aide->ouvre(lvx::cheminGuideUtilisateur(), 40));
            QCOMPARE(aide->pageAffichee(), 3);
            fermerFenetresAide();
            // A topic absent, one with a bad page, the table absent: first page, topic named.
            for (const char* sujet : {"inconnu", lvx::kSujetGrille, "sommaire"}) {
                if (std::string(sujet) == "sommaire")
                    std::filesystem::remove(FDossier->chemin() / table);
                lvx::ouvreAide(nullptr, sujet);
                aide = fenetreOuverte<lvx::TTFenetreAide>();
                QVERIFY(aide != nullptr);
                QCOMPARE(aide->pageAffichee(), 1);
                QCOMPARE(aide->note(), lvx::intitule(lvx::kMsgSujetAideIntrouvable)
                                           .arg(QString::fromLatin1(sujet), tableLue));
                fermerFenetresAide();
            }
        }

        installe(1);
        lvx::ouvreAide(nullptr, lvx::kSujetFenetrePrincipale);
        auto* aide = fenetreOuverte<lvx::TTFenetreAide>();
        QVERIFY(aide != nullptr);
        QVERIFY2(aide->messageErreur().contains("Guide_UtilisationLumivexEN.pdf"),
                 qPrintable(aide->messageErreur()));
        QCOMPARE(aide->messageErreur(),
                 lvx::intitule(lvx::kMsgGuideIntrouvable).arg(lvx::cheminGuideUtilisateur()));

        // A file that is no PDF: said so, and the desktop's viewer is still offered at the page.
        FDossier->ecrire("PDF/Guide_UtilisationLumivexEN.pdf", "pas un PDF\r\n");
        QVERIFY(!aide->ouvre(lvx::cheminGuideUtilisateur(), 8));
        QCOMPARE(aide->messageErreur(),
                 lvx::intitule(lvx::kMsgGuideIllisible).arg(lvx::cheminGuideUtilisateur()));
        std::vector<QUrl> ouvertes;
        lvx::remplaceOuvreurAdresse([&ouvertes](const QUrl& u) {
            ouvertes.push_back(u);
            return true;
        });
        auto* bouton = aide->findChild<QPushButton*>();
        QVERIFY(bouton != nullptr && !bouton->isHidden());
        bouton->click();
        QCOMPARE(ouvertes.size(), std::size_t(1));
        QVERIFY(ouvertes[0].isLocalFile());
        QCOMPARE(ouvertes[0].fragment(), QString("page=8"));
    }

    void captures() {
        for (const auto& [langue, code] :
             {std::pair(lvx::IndiceLangue(0), "FR"), std::pair(lvx::IndiceLangue(1), "EN")}) {
            const QString suffixe = QString::fromLatin1(code);
            installe(langue);
            if (langue == 1) // the English picture, drawn as the French one
                QVERIFY(QImage(chemin("Nouveautes/photoFR.bmp"))
                            .save(chemin("Nouveautes/photoEN.bmp"), "BMP"));
            lvx::TFenetreNouveautes nouveautes(
                nullptr, {"5.0", "5.1"},
                lvx::contexteInstalle().catalogue(lvx::TableSysteme::Nouveautes));
            nouveautes.avancer();
            nouveautes.reculer();
            QVERIFY(
                !lvx::test::capturerFenetre(nouveautes, QString("TFenetreNouveautes_") + suffixe)
                     .isNull());
            lvx::TAboutBox boite(lvx::ProgrammeLumivex::Lumivex);
            QVERIFY(!lvx::test::capturerFenetre(boite, QString("TAboutBox_") + suffixe).isNull());

            std::filesystem::create_directories(FDossier->chemin() / "PDF");
            ecrireGuide(chemin(std::string("PDF/Guide_UtilisationLumivex") + code + ".pdf"), 3);
            lvx::ouvreAide(nullptr, lvx::kSujetFenetrePrincipale);
            auto* aide = fenetreOuverte<lvx::TTFenetreAide>();
            QVERIFY(aide != nullptr);
            aide->resize(520, 640);
            QVERIFY(aide->ouvre(lvx::cheminGuideUtilisateur(), 2)); // at the new width
            QTest::qWait(400); // the pages are rendered in the background
            QVERIFY(
                !lvx::test::capturerFenetre(*aide, QString("TTFenetreAide_") + suffixe).isNull());
            fermerFenetresAide();
            // The window that names a missing guide.
            std::filesystem::remove_all(FDossier->chemin() / "PDF");
            lvx::ouvreAide(nullptr, lvx::kSujetFenetrePrincipale);
            aide = fenetreOuverte<lvx::TTFenetreAide>();
            QVERIFY(aide != nullptr);
            aide->resize(520, 240);
            QVERIFY(!lvx::test::capturerFenetre(*aide, QString("TTFenetreAide_absent_") + suffixe)
                         .isNull());
            fermerFenetresAide();
        }
    }
};

LVX_QTEST_MAIN(FenetresAideTest)
#include "FenetresAideTest.moc"
