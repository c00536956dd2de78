// The help window: the user guide shown inside the program at a page, with a button that hands
// it to the desktop's PDF viewer instead. A guide that is missing or cannot be read is said in
// the window, naming the file.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QStackedWidget;

namespace lvx {

class TTFenetreAide : public QWidget {
    Q_OBJECT

public:
    explicit TTFenetreAide(QWidget* parent = nullptr);

    // Loads `guide` and shows page `page` (from 1; kept within the document). False when the
    // file is missing or cannot be read: the window then says so.
    bool ouvre(const QString& guide, int page);
    // Loads `guide` at the page its topic table gives `sujet`; a missing table or topic gives
    // the first page and a line above the guide naming the topic.
    bool ouvreSujet(const QString& guide, const QString& sujet);

    // The page shown (from 1), 0 when no guide is shown.
    int pageAffichee() const;
    int nombrePages() const;
    // What the window says instead of the guide, empty while it shows it.
    QString messageErreur() const;
    // The line above the guide (a topic not found), empty when hidden.
    QString note() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void montrePage();

    QStackedWidget* FPile;
    QPdfView* WebBrowser1;
    QPdfDocument* FDocument;
    QLabel* FMessage;
    QLabel* FNote;
    QPushButton* FBoutonLecteur;
    QString FGuide;
    int FPage = 0;         // the page shown, 0 when none
    int FPageDemandee = 1; // the page asked for, which the desktop's viewer is given
};

// The user guide of the installation for the user's language: French for French, English for
// the others, under the data root's PDF folder.
QString cheminGuideUtilisateur();
// The topic table written beside a guide (SujetsAide<CODE>.txt beside
// Guide_UtilisationLumivex<CODE>.pdf): one "topic page" a line.
QString tableSujetsAide(const QString& guide);
// The page (from 1) of `sujet` in that table; 0 when the table or the topic is missing.
int pageDuSujet(const QString& table, const QString& sujet);

} // namespace lvx
