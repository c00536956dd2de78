// The news window and the rule of the versions it shows.
#include "widgets/TFenetreNouveautes.hpp"

#include "common/Chemins.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TFichierCatalogue.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/MessagesAide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>

namespace lvx {

namespace {

// Pictures are scaled to fit this fixed area, keeping their aspect ratio.
constexpr int kLargeurImage = 360; // the picture area, in pixels
constexpr int kHauteurImage = 200;

QString qtexte(const std::string& s) {
    return QString::fromStdString(s);
}

// A field read as a whole number, none when it is not one.
std::optional<int> entier(const std::string& champ) {
    // The whole field must be the number: "12" gives 12, "12a" stops at 'a' so p ≠ fin and gives
    // none, and an empty field gives none. A leading blank or '+' is refused by from_chars.
    int n = 0;
    const char* fin = champ.data() + champ.size();
    const auto [p, ec] = std::from_chars(champ.data(), fin, n);
    if (ec != std::errc() || p != fin || champ.empty())
        return std::nullopt;
    return n;
}

std::string joindre(const std::vector<std::string>& champs) {
    std::string ligne;
    for (std::size_t i = 0; i < champs.size(); ++i)
        ligne += (i == 0 ? "" : "#") + champs[i];
    return ligne;
}

} // namespace

// Versions are compared as strings, not numerically. With "4.2" hidden, "4.3" is shown but "4.10"
// is not, since '1' < '2'. An empty cachee shows every non-empty version, and the input order is
// kept.
std::vector<std::string> versionsAAfficher(const std::vector<std::string>& versions,
                                           const std::string& cachee) {
    std::vector<std::string> resultat;
    for (const std::string& v : versions)
        if (!v.empty() && v > cachee)
            resultat.push_back(v);
    return resultat;
}

std::string nomFichierVersionsMasquees() {
    // The path is written with backslashes under the installed texts' root, and resoudreChemin is
    // applied to it before each use.
    return textesInstalles().racine() + "\\Nouveautes\\versionCachee.txt";
}

std::string derniereVersionMasquee() {
    // A missing or empty file gives an empty string, so nothing is hidden. Only the first line
    // counts, and its trailing CR is removed because fermer writes CRLF.
    std::ifstream f(resoudreChemin(nomFichierVersionsMasquees()));
    std::string ligne;
    if (!f || !std::getline(f, ligne))
        return {};
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.pop_back();
    return ligne;
}

std::vector<std::string> recupererVersionsAAfficher() {
    // The categories of the news table are its versions. With no categories the list is empty and
    // no window opens.
    const auto categories =
        contexteInstalle().catalogue(TableSysteme::Nouveautes).extraireCategories();
    return versionsAAfficher(categories.value_or(std::vector<std::string>{}),
                             derniereVersionMasquee());
}

void afficherNouveautes(QWidget* proprietaire) {
    // Any exception while reading the versions or building the window is reported in a box titled
    // with text 817 instead of propagating.
    try {
        const std::vector<std::string> versions = recupererVersionsAAfficher();
        if (versions.empty())
            return;
        TFenetreNouveautes fenetre(proprietaire, versions,
                                   contexteInstalle().catalogue(TableSysteme::Nouveautes));
        fenetre.exec();
    } catch (const std::exception& e) {
        afficheErreur(proprietaire, intitule(817),
                      intitule(kMsgNouveautesIllisibles).arg(texteException(e)));
    }
}

void forcerAfficherNouveautes(QWidget* proprietaire) {
    // Removing the file makes the hidden version empty, so every version is shown. A removal
    // error, such as an absent file, is ignored.
    std::error_code ignore;
    std::filesystem::remove(resoudreChemin(nomFichierVersionsMasquees()), ignore);
    afficherNouveautes(proprietaire);
}

TFenetreNouveautes::TFenetreNouveautes(QWidget* proprietaire,
                                       const std::vector<std::string>& versions,
                                       const TFichierCatalogue& table)
    : QDialog(proprietaire), FFichierTable(table.getNomDeFichier()) {
    setObjectName(QStringLiteral("TFenetreNouveautes"));
    setWindowTitle(intitule(817));

    labelNouveautesDelaVersion = new QLabel(intitule(818), this);
    labelVersion = new QLabel(qtexte(versionLogiciel()), this);
    QFont gras = labelVersion->font();
    gras.setBold(true);
    labelVersion->setFont(gras);
    labelVersionNouveaute = new QLabel(this);
    labelTitreNouveaute = new QLabel(this);
    QFont titre = labelTitreNouveaute->font();
    titre.setBold(true);
    titre.setPointSizeF(titre.pointSizeF() * 1.25);
    labelTitreNouveaute->setFont(titre);
    labelTitreNouveaute->setWordWrap(true);
    memoNouveaute = new QPlainTextEdit(this);
    memoNouveaute->setReadOnly(true);
    memoNouveaute->setMinimumHeight(110);
    imageNouveaute = new QLabel(this);
    imageNouveaute->setAlignment(Qt::AlignCenter);
    imageNouveaute->setFixedSize(kLargeurImage, kHauteurImage);
    imageNouveaute->setWordWrap(true);
    bitBtnReculer = new QToolButton(this);
    bitBtnReculer->setArrowType(Qt::LeftArrow);
    bitBtnAvancer = new QToolButton(this);
    bitBtnAvancer->setArrowType(Qt::RightArrow);
    checkBoxNePlusAfficher = new QCheckBox(intitule(819), this);
    buttonFermer = new QPushButton(intitule(188), this);
    buttonFermer->setDefault(true);

    auto* entete = new QHBoxLayout;
    entete->addWidget(labelNouveautesDelaVersion);
    entete->addWidget(labelVersion);
    entete->addStretch();
    entete->addWidget(labelVersionNouveaute);
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(bitBtnReculer);
    milieu->addStretch();
    milieu->addWidget(imageNouveaute);
    milieu->addStretch();
    milieu->addWidget(bitBtnAvancer);
    auto* bas = new QHBoxLayout;
    bas->addWidget(checkBoxNePlusAfficher);
    bas->addStretch();
    bas->addWidget(buttonFermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(entete);
    colonne->addWidget(labelTitreNouveaute);
    colonne->addLayout(milieu);
    colonne->addWidget(memoNouveaute);
    colonne->addLayout(bas);

    connect(bitBtnAvancer, &QToolButton::clicked, this, &TFenetreNouveautes::avancer);
    connect(bitBtnReculer, &QToolButton::clicked, this, &TFenetreNouveautes::reculer);
    connect(buttonFermer, &QPushButton::clicked, this, &TFenetreNouveautes::fermer);

    // FListe holds the items version by version, in the order of versions, and for each version in
    // the order filtrerEnregistrements returns them.
    for (const std::string& version : versions)
        for (const TFichierCatalogue::Enregistrement* e : table.filtrerEnregistrements(version, ""))
            FListe.emplace_back(version, *e);
    FIndice = 0;
    afficheNouveaute();
}

QString TFenetreNouveautes::titreAffiche() const {
    return labelTitreNouveaute->text();
}

QString TFenetreNouveautes::texteAffiche() const {
    return memoNouveaute->toPlainText();
}

QString TFenetreNouveautes::messageImage() const {
    // The label's text is the missing-picture message and is meaningful only when no picture is
    // shown.
    return imageAffichee() ? QString() : imageNouveaute->text();
}

bool TFenetreNouveautes::imageAffichee() const {
    return !imageNouveaute->pixmap().isNull();
}

void TFenetreNouveautes::avancer() {
    // avancer and reculer do not check the bounds; afficheNouveaute clamps the index.
    ++FIndice;
    afficheNouveaute();
}

void TFenetreNouveautes::reculer() {
    --FIndice;
    afficheNouveaute();
}

// A bad line or a missing picture is said in the window, naming the file, so that the other
// items can still be read.
void TFenetreNouveautes::afficheNouveaute() {
    const int nombre = nombreNouveautes();
    // With 3 items, index 3 becomes 2 and -1 becomes 0; with none, the index is 0. Both arrows are
    // hidden when there is one item or none.
    FIndice = std::clamp(FIndice, 0, std::max(0, nombre - 1));
    bitBtnReculer->setVisible(FIndice > 0);
    bitBtnAvancer->setVisible(FIndice < nombre - 1);
    // Clearing first keeps the previous picture or message from staying when this item has none.
    imageNouveaute->clear();
    if (nombre == 0)
        return;
    const auto& [version, champs] = FListe[static_cast<std::size_t>(FIndice)];
    labelVersionNouveaute->setText(qtexte(version));
    // Fields 1 and 2 are the numbers of the title and text passed to intitule. When either is
    // missing or not a whole number, the message quoting the file and the joined line replaces
    // both.
    const std::optional<int> titre = champs.size() > 1 ? entier(champs[1]) : std::nullopt;
    const std::optional<int> texte = champs.size() > 2 ? entier(champs[2]) : std::nullopt;
    if (!titre || !texte) {
        labelTitreNouveaute->clear();
        memoNouveaute->setPlainText(
            intitule(kMsgNouveauteIllisible).arg(qtexte(FFichierTable), qtexte(joindre(champs))));
    } else {
        labelTitreNouveaute->setText(intitule(*titre));
        memoNouveaute->setPlainText(intitule(*texte));
    }
    // Field 3 is the optional base name of the picture. When it is empty, the picture area is
    // hidden.
    const std::string base = champs.size() > 3 ? champs[3] : std::string();
    imageNouveaute->setVisible(!base.empty());
    if (base.empty())
        return;
    // The file name comes from nomFichierLangue with the base, the current language and ".bmp", in
    // the Nouveautes folder of the installed texts.
    const std::string nom = textesInstalles().racine() + "\\Nouveautes\\" +
                            nomFichierLangue(base, langueCourante(), ".bmp");
    const QString chemin = qtexte(resoudreChemin(nom).string());
    const QImage image(chemin);
    // A picture that cannot be loaded is replaced by a message giving its resolved path, and the
    // item's text stays readable.
    if (image.isNull()) {
        imageNouveaute->setText(intitule(kMsgImageIntrouvable).arg(chemin));
        return;
    }
    imageNouveaute->setPixmap(QPixmap::fromImage(
        image.scaled(kLargeurImage, kHauteurImage, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFenetreNouveautes::fermer() {
    // When the box is checked, the current program version is written, ending in CRLF; versions
    // that do not sort after it are then hidden. A write error is shown, but the window still
    // closes.
    if (checkBoxNePlusAfficher->isChecked()) {
        try {
            ecrireFichierAtomique(resoudreChemin(nomFichierVersionsMasquees()).string(),
                                  versionLogiciel() + "\r\n");
        } catch (const std::exception& e) {
            afficheErreurTexte(this, texteException(e));
        }
    }
    // The window always closes as Rejected, whether or not the box is checked.
    done(QDialog::Rejected);
}

} // namespace lvx
