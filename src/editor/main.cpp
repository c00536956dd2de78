// KelvaneLumivex: the source editor.
#include "editor/TSDIAppFormEditeur.hpp"

#include "common/OptionsProgramme.hpp"
#include "common/ParametresApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/ContexteProgramme.hpp"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    try {
        // The command line is handled before any Qt object exists, so its errors are printed to
        // standard error and end the program with status 2 without opening a window.
        const std::vector<std::string> arguments = lvx::demarrerProgramme(argc, argv);
        // Only the first remaining argument is checked. A help request prints the usage and the
        // user guides and exits with 0 before QApplication is created.
        if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
            std::cout << "usage: KelvaneLumivex [--root DIR]\n"
                         "  the source editor: user catalogues of source types, spectra and\n"
                         "  photometric files imported from measurements\n"
                      << lvx::texteGuidesUtilisateur(lvx::repertoireRacine());
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "KelvaneLumivex: " << e.what() << '\n';
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KelvaneLumivex"));
    QApplication::setApplicationDisplayName(QStringLiteral("KelvaneLumivex"));
    QApplication::setDesktopFileName(QStringLiteral("org.lumivex.KelvaneLumivex"));

    // The same context as the assessment program.
    const std::string racine = lvx::repertoireRacine();
    // The context is declared before the window, so it is destroyed after it. A table error does
    // not stop the editor: it is shown in a box over the window once that window is visible.
    const lvx::ContexteProgramme contexte(application, racine);
    const QString& erreurTables = contexte.erreurTables();

    lvx::TSDIAppFormEditeur fenetre(racine);
    fenetre.show();
    if (!erreurTables.isEmpty())
        lvx::afficheErreurTexte(&fenetre, erreurTables);
    return QApplication::exec();
}
