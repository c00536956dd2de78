// The about box of both programs.
#include "widgets/TAboutBox.hpp"

#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/MessagesAide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <numbers>

namespace lvx {

namespace {

// The side of the logo in pixels. It is used both when scaling the program's icon and for the
// drawn one.
constexpr int kTailleLogo = 64;

// The value of the line `cle` of the parameter file, trimmed; empty when the line or the file
// is missing.
QString valeurParametre(const std::string& cle) {
    try {
        // Any exception while opening or reading the parameter file gives an empty value, which
        // hides the matching link.
        LecteurTexte fichier(cheminParametres());
        const std::string ligne = lireLigneCle(cle, fichier);
        // The value is what follows the key on its line, so a line with nothing after the key is
        // treated as missing.
        if (ligne.size() <= cle.size())
            return {};
        return QString::fromStdString(ligne.substr(cle.size())).trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

// The program's icon, or a drawn one (a lamp radiating) when the program has none.
QPixmap pixmapLogo() {
    // An icon set on the application wins and is scaled to the logo size. The drawing below is
    // used only when there is none.
    const QIcon icone = QApplication::windowIcon();
    if (!icone.isNull())
        return icone.pixmap(kTailleLogo, kTailleLogo);
    QPixmap p(kTailleLogo, kTailleLogo);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kTailleLogo / 2.0, kTailleLogo / 2.0);
    peintre.setPen(QPen(QColor(230, 140, 20), 3, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, 30° apart (π/6), run from radius 19 to 29 around the centre. The disc of radius
    // 15 is painted after them, over their inner ends.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        const QPointF u(std::cos(a), std::sin(a));
        peintre.drawLine(centre + u * 19, centre + u * 29);
    }
    QRadialGradient degrade(centre, 16);
    degrade.setColorAt(0, QColor(255, 250, 200));
    degrade.setColorAt(1, QColor(250, 180, 30));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(degrade);
    peintre.drawEllipse(centre, 15, 15);
    return p;
}

QLabel* lien(const QString& texte, QWidget* parent) {
    // The text is HTML-escaped, so characters such as < or & show as typed. The "#" target is not
    // followed: a click is handled through linkActivated.
    auto* l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(texte.toHtmlEscaped()), parent);
    l->setCursor(Qt::PointingHandCursor);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return l;
}

} // namespace

QUrl adresseCourrielAssistance(const QString& adresse, const QString& sujet, const QString& corps) {
    // The address goes in as UTF-8 without encoding. Subject and body are percent-encoded, so
    // spaces, & and line breaks survive. StrictMode gives an invalid QUrl for malformed input
    // instead of a repaired one.
    const QByteArray texte = "mailto:" + adresse.toUtf8() +
                             "?Subject=" + QUrl::toPercentEncoding(sujet) +
                             "&Body=" + QUrl::toPercentEncoding(corps);
    return QUrl::fromEncoded(texte, QUrl::StrictMode);
}

// FAdresse and FPage are read in the initializer list, before the body, which uses them to fill
// the links and decide which ones are hidden.
TAboutBox::TAboutBox(ProgrammeLumivex programme, QWidget* parent)
    : QDialog(parent), FProgramme(programme), FAdresse(valeurParametre("ASSISTANCE=")),
      FPage(valeurParametre("PAGE_INFORMATION=")) {
    const bool editeur = programme == ProgrammeLumivex::Editeur;
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(intitule(133));

    produit =
        new QLabel(editeur ? QStringLiteral("KelvaneLumivex ") : QStringLiteral("Lumivex "), this);
    QFont grand = produit->font();
    grand.setBold(true);
    grand.setPointSizeF(grand.pointSizeF() * 1.6);
    produit->setFont(grand);
    labelVersion = new QLabel(texteVersion(), this);
    labelVersion->setObjectName(editeur ? QStringLiteral("Version")
                                        : QStringLiteral("labelVersion"));
    logo = new QLabel(this);
    logo->setPixmap(pixmapLogo());
    labelQuestionObservation = new QLabel(intitule(608), this);
    labelQuestionObservation->setObjectName(editeur ? QStringLiteral("labelQuestionRemarque")
                                                    : QStringLiteral("labelQuestionObservation"));
    labelEmail = lien(FAdresse, this);
    labelVisitezPageWeb = lien(intitule(681), this);
    labelVisitezPageWeb->setToolTip(FPage);
    // The question line and the e-mail link are hidden together when there is no address. The page
    // link is hidden when there is no page.
    labelQuestionObservation->setVisible(!FAdresse.isEmpty());
    labelEmail->setVisible(!FAdresse.isEmpty());
    labelVisitezPageWeb->setVisible(!FPage.isEmpty());
    panneau = new QLabel(intitule(kMsgPresentationLumivex), this);
    panneau->setWordWrap(true);
    panneau->setFrameShape(QFrame::StyledPanel);
    panneau->setMargin(8);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);

    auto* titre = new QVBoxLayout;
    titre->addWidget(produit);
    titre->addWidget(labelVersion);
    auto* haut = new QHBoxLayout;
    haut->addWidget(logo);
    haut->addSpacing(12);
    haut->addLayout(titre);
    haut->addStretch();
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(OKButton);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(panneau);
    colonne->addWidget(labelQuestionObservation);
    colonne->addWidget(labelEmail);
    colonne->addWidget(labelVisitezPageWeb);
    colonne->addLayout(bas);
    // SetFixedSize makes the dialog take its layout's size hint and stay that size. The minimum
    // width keeps the wrapped presentation from collapsing into a narrow column.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    panneau->setMinimumWidth(380);

    // Both lambdas ignore the activated link string; each click goes to its own handler.
    connect(labelEmail, &QLabel::linkActivated, this, [this] { ouvreCourriel(); });
    connect(labelVisitezPageWeb, &QLabel::linkActivated, this, [this] { ouvrePageWeb(); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    OKButton->setFocus();
}

void TAboutBox::definitPresentation(const QString& texte) {
    panneau->setText(texte);
}

QString TAboutBox::texteVersion() const {
    const std::string version = versionLogiciel();
    if (FProgramme == ProgrammeLumivex::Editeur)
        return QStringLiteral("Version ") + QString::fromStdString(version);
    // Lumivex shows intitule(601) followed by the version, or by intitule(602) when no version is
    // known. The editor always shows "Version " followed by the raw version string.
    if (version == kPasDeVersionConnue)
        return intitule(601) + QLatin1Char(' ') + intitule(602);
    return intitule(601) + QLatin1Char(' ') + QString::fromStdString(version);
}

QUrl TAboutBox::courrielAssistance() const {
    const QString programme = FProgramme == ProgrammeLumivex::Editeur ? QStringLiteral("Kelvane")
                                                                      : QStringLiteral("Lumivex");
    // The subject carries the program and its version: "… de Lumivex V" followed by
    // versionLogiciel().
    const QString sujet = QStringLiteral("Question ou remarque utilisateur de ") + programme +
                          QStringLiteral(" V") + QString::fromStdString(versionLogiciel());
    const QString saut = QStringLiteral("\r\n\r\n");
    QString corps;
    // The body is texts 677 to 680 in order, each followed by a blank line (two CRLF).
    for (int n = 677; n <= 680; ++n)
        corps += intitule(n) + saut;
    return adresseCourrielAssistance(FAdresse, sujet, corps);
}

void TAboutBox::ouvreCourriel() const {
    // With no address, nothing opens, even when this is called directly rather than from the
    // hidden link.
    if (!FAdresse.isEmpty())
        ouvreAdresse(courrielAssistance());
}

void TAboutBox::ouvrePageWeb() const {
    // fromUserInput also accepts a page written without a scheme or as a local path.
    if (!FPage.isEmpty())
        ouvreAdresse(QUrl::fromUserInput(FPage));
}

} // namespace lvx
