// lvx-guide: builds the user guides (French and English PDF) from the Markdown chapters kept
// under docs/guide/<language>/, with the pictures of the windows drawn by the program's own code
// on the example project, and writes beside each guide the table from help topics to pages.
//
//   lvx-guide <data root> <chapters folder> <pictures folder>
//
// A chapter heading carries its help topic as `{#topic}` at the end of its line; the table
// (PDF/SujetsAide<CODE>.txt) has one "topic page" line per topic, pages counted from 1 as the
// help window counts them. A picture is written `![caption](fenetre:Name)`; the pictures drawn
// are saved under <pictures folder>/<code>/Name.png too, for the tests. Any unknown picture, a
// blank picture or a duplicated topic fails the build.
#include "app/FenetresResultat.hpp"
#include "app/FenetresSaisie.hpp"
#include "app/TForm_Resultat_Grille.hpp"
#include "app/TForm_Resultat_PosteFixe.hpp"
#include "app/TForm_Saisie_Grille.hpp"
#include "app/TForm_Saisie_Local.hpp"
#include "app/TForm_Saisie_PosteFixe.hpp"
#include "app/TForm_Saisie_PosteMobile.hpp"
#include "app/TForm_Saisie_Projet.hpp"
#include "app/TForm_Saisie_Source.hpp"
#include "app/TSDIAppForm.hpp"
#include "common/OptionsProgramme.hpp"
#include "common/ParametresApplication.hpp"
#include "editor/TSDIAppFormEditeur.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "widgets/TextesCatalogue.hpp"
#include "widgets/TraductionsQt.hpp"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

using namespace lvx;

// One guide per entry: indice sets the program's language for the windows and messages drawn, and
// code, lowercased, picks the chapter and picture folders.
struct Langue {
    IndiceLangue indice;
    QString code;  // FR, EN: the suffix of the guide's files
    QString titre; // the cover's title
    QString sousTitre;
    QString sommaire; // heading of the table of contents
    QString page;     // "page" in the footer
};

// Guides are built in this order; a failure on the French guide stops the run before the English
// one.
const Langue kLangues[] = {
    {IndiceLangue(0), QStringLiteral("FR"), QStringLiteral("Lumivex 4"),
     QStringLiteral("Guide d'utilisation"), QStringLiteral("Sommaire"), QStringLiteral("page")},
    {IndiceLangue(1), QStringLiteral("EN"), QStringLiteral("Lumivex 4"),
     QStringLiteral("User guide"), QStringLiteral("Contents"), QStringLiteral("page")},
};

// The caption of the regulation, the framework the example project is computed under.
constexpr int kMsgReglementation = 308;

// The topic of the table of contents, which the guide's own layout adds.
const QString kSujetSommaire = QStringLiteral("sommaire");

// Turns a message into a std::runtime_error, which main reports before returning 1.
[[noreturn]] void echec(const QString& texte) {
    throw std::runtime_error(texte.toStdString());
}

// ---- Pictures of the windows ----

// Grabs a window at its size, after the events that lay it out.
QImage saisit(QWidget& fenetre, QSize taille = {}) {
    // An invalid, default size keeps the window's own size.
    if (taille.isValid())
        fenetre.resize(taille);
    fenetre.show();
    // Three rounds of event processing let the shown window lay itself out before it is grabbed.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // Converted to RGB32 so every picture has the same pixel format for the blank check and the
    // PNG saving.
    QImage image = fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    fenetre.hide();
    return image;
}

// The spread of the grey levels: a blank or a one-colour picture has almost none.
double ecartTypeGris(const QImage& image) {
    // Samples every second pixel of every second row, a quarter of the picture. The spread is
    // sqrt(mean of squares − squared mean), floored at 0 against rounding. Example: half black,
    // half white gives mean 127.5, mean of squares 32512.5, result 127.5; one colour gives 0.
    double somme = 0, carres = 0;
    long n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const double g = qGray(image.pixel(x, y));
            somme += g;
            carres += g * g;
            ++n;
        }
    // An empty picture gives 0 and so counts as blank.
    if (n == 0)
        return 0;
    const double moyenne = somme / double(n);
    return std::sqrt(std::max(0.0, carres / double(n) - moyenne * moyenne));
}

// Draws the windows the chapters name, in the installed language, on the example project.
class Photographe {
public:
    Photographe(const std::string& racine) : FRacine(racine) {}

    // Builds a fresh main window on the example project for each call: questions are answered no,
    // errors are gathered and warnings ignored, so no dialog waits for a click. Then draws each
    // named window on the same state, failing on an unknown name, a blank picture or a project
    // that does not open.
    std::map<QString, QImage> prendre(const QSet<QString>& noms) {
        std::map<QString, QImage> images;
        TSDIAppForm principale(FRacine);
        principale.definitQuestion([](QWidget*, const QString&) { return false; });
        QStringList erreurs;
        principale.definitErreur([&erreurs](QWidget*, const QString& t) { erreurs << t; });
        principale.definitAvertissement([](QWidget*, const QString&) {});
        if (const QString e = principale.appliquerTextes(); !e.isEmpty())
            echec(e);
        installeFenetresSaisie(principale);
        installeFenetresResultat(principale);
        const QString projet = QString::fromStdString(FRacine + "Projets/Atelier_exemple.QZ3");
        // Opening must both succeed and report no error through the handler set above.
        if (!principale.ouvreProjet(projet) || !erreurs.isEmpty())
            echec(QStringLiteral("the example project does not open: ") + erreurs.join('\n'));
        TEtatCourant& etat = principale.etat();

        // Only the lambdas whose names the chapters use are called. They share etat: the entry
        // windows set the mode to Modif and, where they need one, make item 1 current.
        const std::map<QString, std::function<QImage()>> fenetres = {
            {QStringLiteral("TSDIAppForm"),
             [&] {
                 return saisit(principale, {1100, 700});
             }},
            {QStringLiteral("TForm_Saisie_Projet"),
             [&] {
                 etat.modeCourant = TypeMode::Modif;
                 TForm_Saisie_Projet d(etat);
                 d.setWindowTitle(QStringLiteral("Lumivex"));
                 // Filled with the project's own title and subtitle.
                 d.init(etat.projetCourant->getTitre(), etat.projetCourant->getSousTitre(),
                        TypeModeSaisieConfiguration::Standard);
                 return saisit(d);
             }},
            {QStringLiteral("TForm_Saisie_Local"),
             [&] {
                 etat.modeCourant = TypeMode::Modif;
                 TForm_Saisie_Local d(etat);
                 d.preparer();
                 return saisit(d);
             }},
            {QStringLiteral("TForm_Saisie_Source"),
             [&] {
                 etat.modeCourant = TypeMode::Modif;
                 etat.numeroCourant = 1;
                 if (!etat.sourceCourante)
                     echec(QStringLiteral("no working source"));
                 // Loads the project's source 1 into the working source before the form reads it.
                 etat.sourceCourante->init(etat.projetCourant->getListeSource(1));
                 TForm_Saisie_Source d(etat);
                 d.preparer(TSaisieSource{});
                 return saisit(d);
             }},
            {QStringLiteral("TForm_Saisie_PosteFixe"),
             [&] {
                 etat.modeCourant = TypeMode::Modif;
                 etat.numeroCourant = 1;
                 TForm_Saisie_PosteFixe d(etat);
                 d.preparer();
                 return saisit(d);
             }},
            {QStringLiteral("TForm_Saisie_PosteMobile"),
             [&] {
                 etat.modeCourant = TypeMode::Modif;
                 etat.numeroCourant = 1;
                 TForm_Saisie_PosteMobile d(etat);
                 d.preparer();
                 return saisit(d);
             }},
            {QStringLiteral("TForm_Saisie_Grille"),
             [&] {
                 etat.modeCourant = TypeMode::Modif;
                 etat.numeroCourant = 1;
                 TForm_Saisie_Grille d(etat);
                 d.preparer();
                 return saisit(d);
             }},
            {QStringLiteral("TForm_Resultat_PosteFixe"),
             [&] {
                 etat.numeroCourant = 1;
                 // Result windows draw from the main window's view; no mode is set for them.
                 TForm_Resultat_PosteFixe f(etat, *principale.vue());
                 f.initialise(libelle(kMsgReglementation));
                 f.choisitSource(1);
                 return saisit(f);
             }},
            {QStringLiteral("TForm_Resultat_Grille"),
             [&] {
                 etat.numeroCourant = 1;
                 TForm_Resultat_Grille f(etat, *principale.vue());
                 f.initialise(libelle(kMsgReglementation));
                 return saisit(f);
             }},
            {QStringLiteral("TSDIAppFormEditeur"),
             [&] {
                 // The example user catalogue, opened from a copy: opening writes its state.
                 QTemporaryDir copie;
                 // The copy lives in a temporary folder removed when copie goes out of scope; the
                 // editor, declared after it, is destroyed first.
                 const std::filesystem::path exemple =
                     std::filesystem::path(copie.path().toStdString()) / "Exemple";
                 std::filesystem::copy(FRacine + "Kelvane/Exemple", exemple,
                                       std::filesystem::copy_options::recursive);
                 TSDIAppFormEditeur editeur(FRacine);
                 if (!editeur.ouvreCatalogue(
                         QString::fromStdString((exemple / "Exemple.Lst").string())))
                     echec(QStringLiteral("the example user catalogue does not open"));
                 return saisit(editeur, {1000, 680});
             }},
        };
        // QSet gives no fixed order, so each lambda sets the state it needs instead of relying on
        // the window drawn before it.
        for (const QString& nom : noms) {
            const auto trouve = fenetres.find(nom);
            if (trouve == fenetres.end())
                echec(QStringLiteral("no window named %1 to draw").arg(nom));
            QImage image = trouve->second();
            // A grey-level spread below 8 counts as blank.
            if (image.isNull() || ecartTypeGris(image) < 8)
                echec(QStringLiteral("the picture of %1 is blank").arg(nom));
            images[nom] = std::move(image);
            // Reset after every picture so no window inherits the previous one's mode.
            etat.modeCourant = TypeMode::AucuneAction;
        }
        return images;
    }

private:
    std::string FRacine;
};

// ---- The chapters ----

struct Titre {
    // niveau is the number of '#' characters, 1 to 6.
    int niveau = 0;
    QString texte;
    QString sujet; // empty when the heading names no topic
};

struct Chapitres {
    QString markdown;     // the chapters joined, topics taken out of the headings
    QList<Titre> titres;  // every heading, in order
    QSet<QString> images; // the windows named by the pictures
};

// Reads every .md file of the folder in file-name order, so chapters follow their names (01-…
// before 02-…). Headings inside ``` blocks are ignored. A heading ending in {#topic} records it
// and loses it in the Markdown; a topic used twice in any files fails. Example: "## Le local
// {#local}" gives level 2, text "Le local", topic "local" and the line "## Le local".
Chapitres lireChapitres(const QString& dossier) {
    Chapitres c;
    const QFileInfoList fichiers =
        QDir(dossier).entryInfoList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    if (fichiers.isEmpty())
        echec(QStringLiteral("no chapter in %1").arg(dossier));
    static const QRegularExpression titre(
        QStringLiteral("^(#{1,6})\\s+(.*?)\\s*(\\{#([a-z0-9-]+)\\})?\\s*$"));
    static const QRegularExpression image(
        QStringLiteral("!\\[[^\\]]*\\]\\(fenetre:([A-Za-z0-9_]+)\\)"));
    QSet<QString> sujets;
    for (const QFileInfo& f : fichiers) {
        QFile fichier(f.filePath());
        if (!fichier.open(QIODevice::ReadOnly))
            echec(QStringLiteral("cannot read %1").arg(f.filePath()));
        const QStringList lignes = QString::fromUtf8(fichier.readAll()).split('\n');
        bool code = false;
        for (QString ligne : lignes) {
            // The fence line toggles before the heading test, so every line up to the closing
            // fence is read as code.
            if (ligne.startsWith(QStringLiteral("```")))
                code = !code;
            const QRegularExpressionMatch m = titre.match(ligne);
            if (!code && m.hasMatch()) {
                Titre t{int(m.captured(1).size()), m.captured(2), m.captured(4)};
                if (!t.sujet.isEmpty()) {
                    if (sujets.contains(t.sujet))
                        echec(
                            QStringLiteral("topic %1 named twice (%2)").arg(t.sujet, f.fileName()));
                    sujets.insert(t.sujet);
                }
                c.titres.append(t);
                // Rewritten so the Markdown keeps the heading without its {#topic}.
                ligne = m.captured(1) + QLatin1Char(' ') + t.texte;
            }
            // Every picture named on the line is gathered, several per line allowed.
            for (auto it = image.globalMatch(ligne); it.hasNext();)
                c.images.insert(it.next().captured(1));
            c.markdown += ligne + QLatin1Char('\n');
        }
        // A blank line after each file keeps its last paragraph apart from the next file's first.
        c.markdown += QLatin1Char('\n');
    }
    return c;
}

// ---- Layout and printing ----

// The document's pictures come from the windows drawn, by name.
class DocumentGuide : public QTextDocument {
public:
    // Keeps a reference: the image map must outlive the document, as in construireGuide where the
    // map is declared first.
    explicit DocumentGuide(const std::map<QString, QImage>& images) : FImages(images) {}

protected:
    // A fenetre:Name URL is served the picture drawn for Name; other resources, and names not
    // drawn, go to QTextDocument's own loading.
    QVariant loadResource(int type, const QUrl& nom) override {
        if (type == QTextDocument::ImageResource && nom.scheme() == QStringLiteral("fenetre")) {
            const auto trouve = FImages.find(nom.path());
            if (trouve != FImages.end())
                return trouve->second;
        }
        return QTextDocument::loadResource(type, nom);
    }

private:
    const std::map<QString, QImage>& FImages;
};

// Shared by layout and printing; ecrivain is held by reference, so the writer must outlive the
// Mise.
struct Mise {
    QPdfWriter& ecrivain;
    QRectF page;     // the text's area on a page, in the writer's units
    double pied = 0; // the footer's base line
};

// Pictures no wider than the text and centred, headings coloured, each chapter on a new page,
// tables across the page. The changes are gathered first and made afterwards, so that no
// fragment being read is split under the walk.
void mettreEnForme(QTextDocument& doc, const std::map<QString, QImage>& images, double largeur) {
    // Position, length and new format of one picture fragment, recorded during the walk and
    // applied after it.
    struct Image {
        int debut, longueur;
        QTextImageFormat format;
    };
    QList<QTextBlock> titres;
    QList<QTextBlock> blocsImages;
    QList<Image> aRetailler;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() > 0)
            titres.append(b);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat f = fragment.charFormat().toImageFormat();
            const auto image = images.find(QUrl(f.name()).path());
            if (image == images.end())
                continue;
            // Width capped at the text width, height kept in proportion. Example: a 1100 × 700
            // window on a 642-wide text area becomes 642 × about 408.5.
            const double l = std::min(largeur, double(image->second.width()));
            f.setWidth(l);
            f.setHeight(l * image->second.height() / image->second.width());
            aRetailler.append({fragment.position(), fragment.length(), f});
            blocsImages.append(b);
        }
    }
    QTextCursor curseur(&doc);
    for (const Image& i : aRetailler) {
        // Selects exactly the fragment's range to give it the resized image format.
        curseur.setPosition(i.debut);
        curseur.setPosition(i.debut + i.longueur, QTextCursor::KeepAnchor);
        curseur.setCharFormat(i.format);
    }
    for (const QTextBlock& b : blocsImages) {
        QTextBlockFormat f;
        f.setAlignment(Qt::AlignHCenter);
        f.setTopMargin(6);
        f.setBottomMargin(10);
        curseur.setPosition(b.position());
        curseur.mergeBlockFormat(f);
    }
    for (const QTextBlock& b : titres) {
        QTextBlockFormat f;
        // Every level-1 heading starts a page except the document's first block, the contents
        // heading.
        if (b.blockFormat().headingLevel() == 1 && b != doc.begin())
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        f.setTopMargin(b.blockFormat().headingLevel() == 1 ? 0 : 10);
        f.setBottomMargin(6);
        curseur.setPosition(b.position());
        curseur.mergeBlockFormat(f);
        QTextCharFormat c;
        c.setForeground(QColor(0x1f, 0x4e, 0x79));
        curseur.setPosition(b.position());
        // length − 1 leaves out the block separator.
        curseur.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        curseur.mergeCharFormat(c);
    }
    // Only tables directly under the root frame are formatted.
    for (QTextFrame* cadre : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(cadre);
        if (table == nullptr)
            continue;
        QTextTableFormat f = table->format();
        f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        f.setCellPadding(3);
        f.setCellSpacing(0);
        f.setBorder(0.5);
        f.setBorderBrush(QColor(0x90, 0x90, 0x90));
        f.setBorderCollapse(true);
        table->setFormat(f);
        // Rows shaded in turn under a tinted header, but for the contents (an empty header).
        const QTextTableCell premiere = table->cellAt(0, 0);
        QTextCursor entete = premiere.firstCursorPosition();
        entete.setPosition(premiere.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        // The contents table has an empty header row, so it keeps its borders but gets no shading.
        if (entete.selectedText().trimmed().isEmpty())
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            // Row 0 takes the header tint and rows 2, 4, … a light grey; odd rows stay unshaded.
            if (r > 0 && r % 2 == 1)
                continue;
            for (int c = 0; c < table->columns(); ++c) {
                QTextTableCell cellule = table->cellAt(r, c);
                QTextTableCellFormat cf = cellule.format().toTableCellFormat();
                cf.setBackground(r == 0 ? QColor(0xdd, 0xe6, 0xf0) : QColor(0xf3, 0xf3, 0xf3));
                cellule.setFormat(cf);
            }
        }
    }
}

// The page (from 1, the cover being page 1) where a block's first line lies.
int pageDuBloc(QTextDocument& doc, const QTextBlock& b, double hauteurPage) {
    // y of the block's first line in document coordinates. +1 moves a line lying within one unit
    // of a page end onto the next page, and +2 counts the cover as page 1, so the document's first
    // page is 2. Example: page height 1000, y = 1500 → floor(1501/1000) + 2 = 3.
    double y = doc.documentLayout()->blockBoundingRect(b).top();
    if (b.layout() && b.layout()->lineCount() > 0)
        y += b.layout()->lineAt(0).y();
    return int(std::floor((y + 1) / hauteurPage)) + 2;
}

// The page of each heading block, in order.
QList<int> pagesDesTitres(QTextDocument& doc, double hauteurPage) {
    QList<int> pages;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0)
            pages.append(pageDuBloc(doc, b, hauteurPage));
    return pages;
}

// A heading left alone at the foot of a page, what follows it on the next, starts that page
// instead: F1 then opens the page that shows the section. One heading at a time, as each move
// shifts the rest.
void evitePendants(QTextDocument& doc, double hauteurPage) {
    // At most 200 passes; each moves one heading of level 2 or deeper to the top of the next page,
    // then rescans from the start, since every move shifts the layout below. Level-1 headings and
    // headings already breaking before are skipped; the loop ends when a pass moves nothing.
    for (int tour = 0; tour < 200; ++tour) {
        bool deplace = false;
        for (QTextBlock b = doc.begin(); b.isValid() && !deplace; b = b.next()) {
            const QTextBlock suivant = b.next();
            if (b.blockFormat().headingLevel() < 2 || !suivant.isValid() ||
                b.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore)
                continue;
            if (pageDuBloc(doc, suivant, hauteurPage) == pageDuBloc(doc, b, hauteurPage))
                continue;
            QTextBlockFormat f;
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(b).mergeBlockFormat(f);
            deplace = true;
        }
        if (!deplace)
            return;
    }
}

// The contents as Markdown: every heading of levels 1 and 2 with its page (000 while unknown).
QString sommaire(const Langue& langue, const QList<Titre>& titres, const QList<int>& pages) {
    // A two-column table with an empty header row and right-aligned page numbers. Pipes in heading
    // texts are escaped so they do not split a cell; level-1 lines are bold, level-2 lines
    // indented by six non-breaking spaces, and deeper headings left out.
    QString md = QStringLiteral("# ") + langue.sommaire + QStringLiteral("\n\n| | |\n|---|--:|\n");
    for (int i = 0; i < titres.size(); ++i) {
        if (titres[i].niveau > 2)
            continue;
        const QString texte =
            QString(titres[i].texte).replace(QLatin1Char('|'), QStringLiteral("\\|"));
        // pages is indexed like titres; a heading with no page yet shows 000.
        const QString page = i < pages.size() ? QString::number(pages[i]) : QStringLiteral("000");
        if (titres[i].niveau == 1)
            md += QStringLiteral("| **%1** | **%2** |\n").arg(texte, page);
        else
            md += QStringLiteral("| %1%2 | %3 |\n").arg(QString(6, QChar(0x00a0)), texte, page);
    }
    return md + QStringLiteral("\n");
}

// Builds the document: the contents (pages filled once the layout is known) then the chapters.
// Returns the pages of the headings; the contents' own heading comes first.
QList<int> composer(QTextDocument& doc, const Langue& langue, const Chapitres& c,
                    const std::map<QString, QImage>& images, const Mise& mise) {
    QList<int> pages;
    // Lays out up to three times: the page numbers written in the contents can change the layout,
    // so it is repeated with the pages just measured until a pass measures the same pages.
    for (int passe = 0; passe < 3; ++passe) {
        doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        doc.setDocumentMargin(0);
        doc.documentLayout()->setPaintDevice(&mise.ecrivain);
        doc.setPageSize(mise.page.size());
        // pages[0] is the contents heading and the rest line up with c.titres; the first pass has
        // none, so every entry shows 000.
        const QList<int> pagesChapitres = pages.isEmpty() ? QList<int>() : pages.mid(1);
        // setMarkdown replaces the whole document, so the formatting and the heading moves are
        // redone on each pass.
        doc.setMarkdown(sommaire(langue, c.titres, pagesChapitres) + c.markdown);
        mettreEnForme(doc, images, mise.page.width());
        evitePendants(doc, mise.page.height());
        const QList<int> nouvelles = pagesDesTitres(doc, mise.page.height());
        // The layout must count one heading more than the chapters, the contents; otherwise topic
        // pages would be matched to the wrong headings.
        if (nouvelles.size() != c.titres.size() + 1)
            echec(QStringLiteral("%1 headings laid out, %2 written")
                      .arg(nouvelles.size() - 1)
                      .arg(c.titres.size()));
        if (nouvelles == pages)
            return pages;
        pages = nouvelles;
    }
    // Three passes without the same pages twice fail the build.
    echec(QStringLiteral("the pages of the contents do not settle"));
}

void imprimer(QTextDocument& doc, const Langue& langue, const std::map<QString, QImage>& images,
              const Mise& mise) {
    // The painter draws the cover on the writer's first page; each later page is opened with
    // newPage.
    QPainter p(&mise.ecrivain);
    const QRectF pleine(0, 0, mise.page.width(), mise.page.height());
    // The document's pages plus the cover.
    const int nbPages = doc.pageCount() + 1;
    // The cover.
    {
        QFont titre(QStringLiteral("DejaVu Sans"), 32, QFont::Bold);
        p.setFont(titre);
        p.setPen(QColor(0x1f, 0x4e, 0x79));
        // Cover texts stacked at fixed offsets below 12% of the page height.
        p.drawText(QRectF(0, pleine.height() * 0.12, pleine.width(), 80), Qt::AlignCenter,
                   langue.titre);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
        p.drawText(QRectF(0, pleine.height() * 0.12 + 80, pleine.width(), 50), Qt::AlignCenter,
                   langue.sousTitre);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, pleine.height() * 0.12 + 135, pleine.width(), 30), Qt::AlignCenter,
                   QStringLiteral("Lumivex 4 — KelvaneLumivex — lumivex-cli"));
        p.drawText(QRectF(0, pleine.height() * 0.12 + 165, pleine.width(), 30), Qt::AlignCenter,
                   QStringLiteral("Version ") + QString::fromStdString(versionLogiciel()));
        const auto principale = images.find(QStringLiteral("TSDIAppForm"));
        if (principale != images.end()) {
            const QImage& i = principale->second;
            const double l = pleine.width() * 0.9;
            // The main window's picture, 90% of the page wide, centred, starting at 35% of the
            // height, in proportion.
            const QRectF cadre((pleine.width() - l) / 2, pleine.height() * 0.35, l,
                               l * i.height() / i.width());
            p.drawImage(cadre, i);
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawRect(cadre);
        }
    }
    // Page numbers start at 2, after the cover.
    for (int n = 2; n <= nbPages; ++n) {
        mise.ecrivain.newPage();
        p.save();
        // Page n shows the document strip starting (n − 2) page heights down: translating by its
        // top and clipping to it draws only that strip.
        const QRectF vue(0, (n - 2) * mise.page.height(), mise.page.width(), mise.page.height());
        p.translate(0, -vue.top());
        p.setClipRect(vue);
        QAbstractTextDocumentLayout::PaintContext contexte;
        contexte.clip = vue;
        contexte.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, contexte);
        p.restore();
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        p.setPen(QColor(0x60, 0x60, 0x60));
        // The footer lies below the text area, e.g. "User guide — page 3 / 40".
        p.drawText(QRectF(0, mise.pied, mise.page.width(), 20), Qt::AlignCenter,
                   QStringLiteral("%1 — %2 %3 / %4")
                       .arg(langue.sousTitre, langue.page)
                       .arg(n)
                       .arg(nbPages));
    }
}

void construireGuide(const std::string& racine, const QString& dossierChapitres,
                     const QString& dossierImages, const Langue& langue) {
    // These objects set the program's data and language for the rest of this call; the locale
    // follows the language.
    const TContexteApplication contexte(racine, langue.indice);
    const TContexteApplication::Installation installation(contexte);
    QLocale::setDefault(localeDesFenetres(langue.indice, QLocale::c()));

    const Chapitres c = lireChapitres(dossierChapitres + QLatin1Char('/') + langue.code.toLower());
    Photographe photographe(racine);
    // Windows are drawn before the layout, which needs their sizes; each is also saved as
    // <pictures folder>/<code>/Name.png.
    const std::map<QString, QImage> images = photographe.prendre(c.images);
    const QString sortieImages = dossierImages + QLatin1Char('/') + langue.code.toLower();
    QDir().mkpath(sortieImages);
    // A picture that cannot be saved fails the build.
    for (const auto& [nom, image] : images)
        if (!image.save(sortieImages + QLatin1Char('/') + nom + QStringLiteral(".png")))
            echec(QStringLiteral("cannot write the picture %1").arg(nom));

    const QString dossierPdf = QString::fromStdString(racine) + QStringLiteral("PDF");
    QDir().mkpath(dossierPdf);
    const QString nomPdf =
        dossierPdf + QStringLiteral("/Guide_UtilisationLumivex") + langue.code + ".pdf";
    // Written under .tmp and renamed only once both the PDF and the topic table are complete.
    const QString provisoire = nomPdf + QStringLiteral(".tmp");
    QList<int> pages;
    {
        // The writer lives in this block so that the PDF is finished before the rename below.
        QPdfWriter ecrivain(provisoire);
        // At 96 units per inch, an A4 page less its margins gives a text area about 642 wide and
        // 971 high; the text keeps 30 units less, and the footer sits 20 above the bottom.
        ecrivain.setResolution(96);
        ecrivain.setPageSize(QPageSize(QPageSize::A4));
        ecrivain.setPageMargins(QMarginsF(20, 18, 20, 22), QPageLayout::Millimeter);
        ecrivain.setTitle(langue.titre + QStringLiteral(" — ") + langue.sousTitre);
        ecrivain.setCreator(QStringLiteral("Lumivex"));
        const QRect zone = ecrivain.pageLayout().paintRectPixels(ecrivain.resolution());
        Mise mise{ecrivain, QRectF(0, 0, zone.width(), zone.height() - 30),
                  double(zone.height() - 20)};
        DocumentGuide doc(images);
        pages = composer(doc, langue, c, images, mise);
        imprimer(doc, langue, images, mise);
    }
    // The table of topics, written beside the guide.
    QString table = kSujetSommaire + QLatin1Char(' ') + QString::number(pages.front()) + '\n';
    for (int i = 0; i < c.titres.size(); ++i)
        if (!c.titres[i].sujet.isEmpty())
            table += c.titres[i].sujet + QLatin1Char(' ') + QString::number(pages[i + 1]) + '\n';
    const QString nomTable = dossierPdf + QStringLiteral("/SujetsAide") + langue.code + ".txt";
    QFile fichier(nomTable + QStringLiteral(".tmp"));
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(table.toUtf8()) < 0 || !fichier.flush())
        echec(QStringLiteral("cannot write %1").arg(nomTable));
    fichier.close();
    // The earlier file is removed, then the .tmp file takes its name.
    for (const QString& nom : {nomPdf, nomTable}) {
        QFile::remove(nom);
        if (!QFile::rename(nom + QStringLiteral(".tmp"), nom))
            echec(QStringLiteral("cannot write %1").arg(nom));
    }
    std::cout << nomPdf.toStdString() << ": " << pages.size() << " headings\n";
}

} // namespace

// Returns 2 on a wrong argument count, 1 on any failure, 0 once both guides are built.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: lvx-guide <data root> <chapters folder> <pictures folder>\n";
        return 2;
    }
    try {
        (void)lvx::demarrerProgramme(1, argv);
        QApplication application(argc, argv);
        // The windows drawn as the window tests draw them: one style and one font everywhere.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        std::string racine = argv[1];
        // The root must end with '/', since every path below is built by appending to it.
        if (!racine.ends_with('/'))
            racine += '/';
        lvx::definirRacineForcee(racine);
        lvx::enregistrerModelesGeneriques();
        for (const Langue& langue : kLangues)
            construireGuide(racine, QString::fromLocal8Bit(argv[2]),
                            QString::fromLocal8Bit(argv[3]), langue);
    } catch (const std::exception& e) {
        std::cerr << "lvx-guide: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
