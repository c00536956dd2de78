// Lumivex4: the assessment program.
#include "app/FenetresResultat.hpp"
#include "app/FenetresSaisie.hpp"
#include "app/InstanceUnique.hpp"
#include "app/TSDIAppForm.hpp"

#include "common/OptionsProgramme.hpp"
#include "common/ParametresApplication.hpp"
#include "widgets/ContexteProgramme.hpp"
#include "widgets/TAboutBox.hpp"
#include "widgets/TFenetreNouveautes.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    try {
        arguments = lvx::demarrerProgramme(argc, argv);
        if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
            std::cout << "usage: Lumivex4 [--root DIR] [--threads N] [PROJECT.QZ3]\n"
                         "  the assessment program, opening PROJECT.QZ3 when given\n"
                      << lvx::texteGuidesUtilisateur(lvx::repertoireRacine());
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "Lumivex4: " << e.what() << '\n';
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivex 4"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumivex 4"));
    // Ties the windows to the desktop entry (its icon and name on Wayland and in task bars).
    QApplication::setDesktopFileName(QStringLiteral("org.lumivex.Lumivex4"));

    // A project opened from the desktop while this installation's Lumivex4 runs goes to it.
    const std::string racine = lvx::repertoireRacine();
    lvx::InstanceUnique instance(QStringLiteral("Lumivex4-") +
                                 QString::number(qHash(QString::fromStdString(racine)), 16));
    if (!arguments.empty() &&
        instance.transmetAInstanceExistante({QString::fromStdString(arguments.front())}))
        return 0;
    instance.ecoute();

    const lvx::ContexteProgramme contexte(application, racine);
    const QString& erreurTables = contexte.erreurTables();

    lvx::TSDIAppForm fenetre(racine);
    fenetre.definitErreurInstallation(erreurTables);
    const QString erreur = fenetre.appliquerTextes();
    lvx::installeFenetresSaisie(fenetre);
    lvx::installeFenetresResultat(fenetre);
    lvx::FenetresLumivex& fenetres = fenetre.fenetres();
    fenetres.aPropos = [](QWidget* parent) {
        lvx::TAboutBox(lvx::ProgrammeLumivex::Lumivex, parent).exec();
    };
    fenetres.nouveautes = [](QWidget* parent) { lvx::forcerAfficherNouveautes(parent); };
    fenetre.TesteActivationBouton();
    fenetre.show();
    for (const QString& texte : {erreurTables, erreur})
        if (!texte.isEmpty())
            lvx::afficherErreurApplication(&fenetre, texte);
    // What is new in a version the user has not dismissed (a bad news table is reported there).
    if (contexte.complet())
        QTimer::singleShot(0, &fenetre, [&fenetre] { lvx::afficherNouveautes(&fenetre); });
    QObject::connect(&instance, &lvx::InstanceUnique::fichierDemande, &fenetre,
                     [&fenetre](const QString& fichier) { fenetre.ouvreProjetDemande(fichier); });
    lvx::demarreFenetre(fenetre, arguments);
    return QApplication::exec();
}
