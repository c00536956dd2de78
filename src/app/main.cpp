// Lumivex4: the assessment program.
#include "app/FenetresResultat.hpp"
#include "app/FenetresSaisie.hpp"
#include "app/InstanceUnique.hpp"
#include "app/TSDIAppForm.hpp"

#include "common/OptionsProgramme.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "common/TTextesApplication.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "widgets/TAboutBox.hpp"
#include "widgets/TFenetreNouveautes.hpp"
#include "widgets/TraductionsQt.hpp"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <iostream>
#include <memory>
#include <optional>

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

    // The program's context: the texts, the language and the tables of the installation are
    // read once, on the main thread, before any window needs them, and installed for the
    // lifetime of the program. When a table is faulty the texts alone are installed, so that
    // the windows still speak the user's language while the error is shown.
    QString erreurTables;
    std::unique_ptr<const lvx::TContexteApplication> contexte;
    std::unique_ptr<const lvx::TTextesApplication> textesSeuls;
    std::optional<lvx::TContexteApplication::Installation> installation;
    std::optional<lvx::TTextesApplication::Installation> installationTextes;
    lvx::enregistrerModelesGeneriques();
    try {
        contexte = std::make_unique<const lvx::TContexteApplication>(racine);
        installation.emplace(*contexte);
    } catch (const std::exception& e) {
        erreurTables = QString::fromStdString(e.what());
        try {
            textesSeuls = std::make_unique<const lvx::TTextesApplication>(racine);
            installationTextes.emplace(*textesSeuls);
        } catch (const std::exception&) {
            // No texts either: the main window reports the missing catalogue by name.
        }
    }
    lvx::TMessageLvx::installerTextesErreurFichier();
    // Qt's own buttons and file dialogs speak the installation's language too.
    const lvx::IndiceLangue langue = contexte      ? contexte->langue()
                                     : textesSeuls ? textesSeuls->langue()
                                                   : lvx::IndiceLangue(0);
    lvx::installeTraductionsQt(application, langue);
    QLocale::setDefault(lvx::localeDesFenetres(langue, QLocale::system()));

    lvx::TSDIAppForm fenetre;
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
    if (contexte)
        QTimer::singleShot(0, &fenetre, [&fenetre] { lvx::afficherNouveautes(&fenetre); });
    QObject::connect(&instance, &lvx::InstanceUnique::fichierDemande, &fenetre,
                     [&fenetre](const QString& fichier) { fenetre.ouvreProjetDemande(fichier); });
    lvx::demarreFenetre(fenetre, arguments);
    return QApplication::exec();
}
