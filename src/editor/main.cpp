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
        (void)lvx::demarrerProgramme(argc, argv);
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
    const lvx::ContexteProgramme contexte(application, racine);
    const QString& erreurTables = contexte.erreurTables();

    lvx::TSDIAppFormEditeur fenetre(racine);
    fenetre.show();
    if (!erreurTables.isEmpty())
        lvx::afficheErreurTexte(&fenetre, erreurTables);
    return QApplication::exec();
}
