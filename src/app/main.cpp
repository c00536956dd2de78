// Lumivex4: the assessment program.
#include "app/FenetresResultat.hpp"
#include "app/FenetresSaisie.hpp"
#include "app/TSDIAppForm.hpp"

#include "common/OptionsProgramme.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TReflecteursGeneriques.hpp"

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

    // The catalogue tables are read once, on the main thread, before any window needs them.
    QString erreurTables;
    try {
        lvx::enregistrerModelesGeneriques();
        lvx::initialiserCataloguesSysteme();
    } catch (const std::exception& e) {
        erreurTables = QString::fromStdString(e.what());
    }

    lvx::TSDIAppForm fenetre;
    const QString erreur = fenetre.appliquerTextes();
    lvx::installeFenetresSaisie(fenetre);
    lvx::installeFenetresResultat(fenetre);
    fenetre.show();
    for (const QString& texte : {erreurTables, erreur})
        if (!texte.isEmpty())
            lvx::afficherErreurApplication(&fenetre, texte);
    lvx::demarreFenetre(fenetre, arguments);
    return QApplication::exec();
}
