// The about box of both programs: the program's name and installed version, a support e-mail
// link pre-filled with the version and a link to the information page on optical radiation.
// The address and the page come from the lines "ASSISTANCE=" and "PAGE_INFORMATION=" of the
// parameter file; an empty value hides its link.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QPushButton;

namespace lvx {

enum class ProgrammeLumivex { Lumivex, Editeur };

// The mail the support link opens: "mailto:" + address + "?Subject=" + subject + "&Body=" +
// body, subject and body percent-encoded as query parameters.
QUrl adresseCourrielAssistance(const QString& adresse, const QString& sujet, const QString& corps);

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    TAboutBox(ProgrammeLumivex programme, QWidget* parent = nullptr);

    QString texteVersion() const;
    // The text of the panel under the name (by default the suite's presentation).
    void definitPresentation(const QString& texte);
    // The support address and information page read from the parameter file (empty: hidden).
    QString adresseAssistance() const { return FAdresse; }
    QString pageInformation() const { return FPage; }
    QLabel* lienCourriel() const { return labelEmail; }
    QLabel* lienPageWeb() const { return labelVisitezPageWeb; }
    // The mail the support link opens.
    QUrl courrielAssistance() const;
    // What a click on each link does (the desktop is asked to open the address).
    void ouvreCourriel() const;
    void ouvrePageWeb() const;

private:
    ProgrammeLumivex FProgramme;
    QString FAdresse;
    QString FPage;
    QLabel* produit;
    QLabel* labelVersion;
    QLabel* logo;
    QLabel* labelQuestionObservation;
    QLabel* labelEmail;
    QLabel* labelVisitezPageWeb;
    QLabel* panneau;
    QPushButton* OKButton;
};

} // namespace lvx
