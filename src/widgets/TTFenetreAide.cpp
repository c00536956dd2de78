// The help window.
#include "widgets/TTFenetreAide.hpp"

#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/MessagesAide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace lvx {

QString cheminGuideUtilisateur() {
    // Only the French and English guides exist: the other languages read the English one.
    const IndiceLangue langue = langueCourante() == 0 ? IndiceLangue(0) : IndiceLangue(1);
    const std::string guide = textesInstalles().racine() + "PDF\\" +
                              nomFichierLangue("Guide_UtilisationLumivex", langue, ".pdf");
    return QString::fromStdString(resoudreChemin(guide).string());
}

TTFenetreAide::TTFenetreAide(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TTFenetreAide"));
    // Closing deletes the window, so a caller must not keep its pointer after close; Qt::Window
    // makes it a top-level window despite having a parent.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(intitule(130));
    FDocument = new QPdfDocument(this);
    WebBrowser1 = new QPdfView(this);
    WebBrowser1->setDocument(FDocument);
    WebBrowser1->setPageMode(QPdfView::PageMode::MultiPage);
    WebBrowser1->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    FMessage = new QLabel(this);
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->setWordWrap(true);
    FMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FMessage->setMargin(24);
    FNote = new QLabel(this);
    FNote->setWordWrap(true);
    FNote->setMargin(4);
    FNote->setVisible(false);
    // The stack holds two pages, the PDF view and the message; ouvre chooses which one shows.
    FPile = new QStackedWidget(this);
    FPile->addWidget(WebBrowser1);
    FPile->addWidget(FMessage);
    FBoutonLecteur = new QPushButton(intitule(kMsgOuvrirLecteurPdf), this);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(FBoutonLecteur);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 4);
    colonne->addWidget(FNote);
    colonne->addWidget(FPile);
    colonne->addLayout(bas);
    resize(760, 900);
    // The desktop's viewer, for what this view cannot show (forms, searches, printing).
    connect(FBoutonLecteur, &QPushButton::clicked, this, [this] {
        QUrl adresse = QUrl::fromLocalFile(FGuide);
        // The requested page, not the clamped one, goes into the fragment, so the button works
        // even when the file could not be loaded here: ouvre(g, 0) gives "page=1".
        adresse.setFragment(QStringLiteral("page=") + QString::number(FPageDemandee));
        ouvreAdresse(adresse);
    });
}

bool TTFenetreAide::ouvre(const QString& guide, int page) {
    FGuide = guide;
    // FPage 0 marks that no document is shown; montrePage and pageAffichee rely on it, so it is
    // reset before anything can fail.
    FPage = 0;
    FPageDemandee = std::max(page, 1);
    const bool present = QFileInfo::exists(guide);
    if (present && FDocument->load(guide) == QPdfDocument::Error::None &&
        FDocument->pageCount() > 0) {
        // A page past the end shows the last one: page 500 of a 120-page guide shows page 120.
        FPage = std::clamp(page, 1, FDocument->pageCount());
        FPile->setCurrentWidget(WebBrowser1);
        montrePage();
        FBoutonLecteur->setVisible(true);
        return true;
    }
    // Whether the file exists chooses between the unreadable and missing messages; the path fills
    // the %1 slot.
    FMessage->setText(intitule(present ? kMsgGuideIllisible : kMsgGuideIntrouvable).arg(guide));
    FPile->setCurrentWidget(FMessage);
    // An unreadable file may still open in the desktop's viewer; a missing one not at all.
    FBoutonLecteur->setVisible(present);
    return false;
}

bool TTFenetreAide::ouvreSujet(const QString& guide, const QString& sujet) {
    const QString table = tableSujetsAide(guide);
    const int page = pageDuSujet(table, sujet);
    // The note is hidden again when the topic is found, so one from an earlier call does not
    // linger; a missing topic opens page 1.
    FNote->setVisible(page == 0);
    if (page == 0)
        FNote->setText(intitule(kMsgSujetAideIntrouvable).arg(sujet, table));
    return ouvre(guide, std::max(page, 1));
}

QString TTFenetreAide::note() const {
    return FNote->isHidden() ? QString() : FNote->text();
}

QString tableSujetsAide(const QString& guide) {
    const QFileInfo f(guide);
    QString nom = f.completeBaseName();
    nom.replace(QStringLiteral("Guide_UtilisationLumivex"), QStringLiteral("SujetsAide"));
    // completeBaseName drops only the last extension: "C:/aide/Guide_UtilisationLumivex.pdf" gives
    // "C:/aide/SujetsAide.txt".
    return f.dir().filePath(nom + QStringLiteral(".txt"));
}

int pageDuSujet(const QString& table, const QString& sujet) {
    QFile fichier(table);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    while (!fichier.atEnd()) {
        // Each line is "topic page"; simplified collapses runs of spaces and tabs, so "export
        // 12" splits into two fields and gives 12.
        const QStringList champs =
            QString::fromUtf8(fichier.readLine()).simplified().split(QLatin1Char(' '));
        bool ok = false;
        // Lines with another field count, or a page that is not a positive number, are skipped;
        // the first match wins, and 0 means not found or unreadable.
        if (champs.size() == 2 && champs[0] == sujet) {
            const int page = champs[1].toInt(&ok);
            if (ok && page > 0)
                return page;
        }
    }
    return 0;
}

// The view lays its pages out when it is first shown, which brings it back to the first page:
// the page is asked for again then.
void TTFenetreAide::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    montrePage();
}

void TTFenetreAide::montrePage() {
    if (FPage > 0)
        WebBrowser1->pageNavigator()->jump(FPage - 1, {}, WebBrowser1->zoomFactor());
}

int TTFenetreAide::pageAffichee() const {
    // currentPage is 0-based, hence the +1; 0 when no document is shown.
    return FPage == 0 ? 0 : WebBrowser1->pageNavigator()->currentPage() + 1;
}

int TTFenetreAide::nombrePages() const {
    return FDocument->pageCount();
}

QString TTFenetreAide::messageErreur() const {
    // Empty while the PDF view is on top.
    return FPile->currentWidget() == FMessage ? FMessage->text() : QString();
}

} // namespace lvx
