// Lumivex4: the assessment program.
#include "app/TSDIAppForm.hpp"

#include "common/OptionsProgramme.hpp"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    try {
        arguments = lvx::demarrerProgramme(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "Lumivex4: " << e.what() << '\n';
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivex 4"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumivex 4"));

    lvx::TSDIAppForm fenetre;
    const QString erreur = fenetre.appliquerTextes();
    fenetre.show();
    if (!erreur.isEmpty())
        lvx::afficherErreurApplication(&fenetre, erreur);
    return QApplication::exec();
}
