// Main window of Lumivex4. For now it holds the file menu and the status bar; the workflow of
// the assessment grows around it.
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;

namespace lvx {

class TSDIAppForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TSDIAppForm(QWidget* parent = nullptr);

    QMenu* menuFichier() const { return FMenuFichier; }
    QAction* actionQuitter() const { return FActionQuitter; }
    QLabel* etiquetteVersion() const { return FEtiquetteVersion; }

    // Sets the captions from the message catalogues. Returns the error text when the parameter
    // file or a catalogue cannot be read (the captions then stay empty), an empty string
    // otherwise.
    QString appliquerTextes();

private:
    QMenu* FMenuFichier = nullptr;
    QAction* FActionQuitter = nullptr;
    QLabel* FEtiquetteVersion = nullptr;
};

// Shows an error of the application in a message box: the general error handler of the windows.
void afficherErreurApplication(QWidget* parent, const QString& texte);

} // namespace lvx
