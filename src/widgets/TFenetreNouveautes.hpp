// The news window: what is new in the versions the user has not dismissed, one item at a time,
// from the news table of the installation (Nouveautes/nouveautes.txt: version, title message,
// text message, picture base name). The hidden-version file (Nouveautes/versionCachee.txt)
// holds the version up to which the user asked not to see the news again.
#pragma once

#include <QDialog>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace lvx {

class TFichierCatalogue;

// The versions of `versions` (the table's, in order of first appearance) to show when the user
// hid those up to `cachee`: the non-empty ones that sort after it, code by code.
std::vector<std::string> versionsAAfficher(const std::vector<std::string>& versions,
                                           const std::string& cachee);

// The hidden-version file under the data root.
std::string nomFichierVersionsMasquees();
// Its first line, empty when it is absent or empty.
std::string derniereVersionMasquee();
// The versions of the installed news table to show now. ErreurLvx when the table could not be
// read (the error names the file).
std::vector<std::string> recupererVersionsAAfficher();

// Shows the news window modally when some version is to be shown. Never throws: an unreadable
// news table is reported in an error box.
void afficherNouveautes(QWidget* proprietaire);
// Deletes the hidden-version file, then shows every news item: the Help command.
void forcerAfficherNouveautes(QWidget* proprietaire);

class TFenetreNouveautes : public QDialog {
    Q_OBJECT

public:
    TFenetreNouveautes(QWidget* proprietaire, const std::vector<std::string>& versions,
                       const TFichierCatalogue& table);

    int indiceNouveaute() const { return FIndice; }
    int nombreNouveautes() const { return static_cast<int>(FListe.size()); }
    QToolButton* boutonReculer() const { return bitBtnReculer; }
    QToolButton* boutonAvancer() const { return bitBtnAvancer; }
    QCheckBox* caseNePlusAfficher() const { return checkBoxNePlusAfficher; }
    QPushButton* boutonFermer() const { return buttonFermer; }
    QString titreAffiche() const;
    QString texteAffiche() const;
    // What the picture area shows instead of a picture (a missing file), empty with a picture.
    QString messageImage() const;
    bool imageAffichee() const;

    void avancer();
    void reculer();

private:
    void afficheNouveaute();
    void fermer();

    QLabel* labelNouveautesDelaVersion;
    QLabel* labelVersion;
    QLabel* labelVersionNouveaute;
    QLabel* labelTitreNouveaute;
    QPlainTextEdit* memoNouveaute;
    QLabel* imageNouveaute;
    QToolButton* bitBtnReculer;
    QToolButton* bitBtnAvancer;
    QCheckBox* checkBoxNePlusAfficher;
    QPushButton* buttonFermer;

    int FIndice = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> FListe;
    std::string FFichierTable;
};

} // namespace lvx
