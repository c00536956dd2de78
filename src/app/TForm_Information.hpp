// The information windows of the result windows: what a radiation band is, or what a hazard
// domain does to eye and skin, read from the installed text of the user's language.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace lvx {

class TForm_Information : public QDialog {
    Q_OBJECT

public:
    // `numero` indexes kTextesInformation: 0..2 the ultraviolet, visible and infrared bands,
    // 3..10 the eight hazard domains. A text that cannot be read raises ErreurFichier.
    TForm_Information(int numero, QWidget* parent = nullptr);

    int numero() const { return FNumero; }
    QString texte() const;
    // The installed file of that window in the current language.
    static std::string cheminTexte(int numero);

private:
    int FNumero;
    QPlainTextEdit* FTexte = nullptr;
};

// The window of each risk number 1..8, in the order of the domain buttons.
int informationDuRisque(int numero_risque);
// Shows information window `numero` modally; a missing text shows the error instead.
void ouvreInformation(QWidget* parent, int numero);

} // namespace lvx
