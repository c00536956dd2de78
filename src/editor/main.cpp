// KelvaneLumivex: the source editor.
#include "editor/TSDIAppFormEditeur.hpp"

#include "common/OptionsProgramme.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "common/TTextesApplication.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TraductionsQt.hpp"

#include <QApplication>
#include <QLocale>

#include <iostream>
#include <memory>
#include <optional>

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

    // The same context as the assessment program: the installation's texts, language and
    // tables, read once before any window needs them. When a table is faulty the texts alone
    // are installed, so that the error is shown in the user's language.
    const std::string racine = lvx::repertoireRacine();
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
            // No texts either: the error below names the missing catalogue.
        }
    }
    lvx::TMessageLvx::installerTextesErreurFichier();
    const lvx::IndiceLangue langue = contexte      ? contexte->langue()
                                     : textesSeuls ? textesSeuls->langue()
                                                   : lvx::IndiceLangue(0);
    lvx::installeTraductionsQt(application, langue);
    QLocale::setDefault(lvx::localeDesFenetres(langue, QLocale::system()));

    lvx::TSDIAppFormEditeur fenetre(racine);
    fenetre.show();
    if (!erreurTables.isEmpty())
        lvx::afficheErreurTexte(&fenetre, erreurTables);
    return QApplication::exec();
}
