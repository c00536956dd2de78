// The installation context of a desktop program.
#include "widgets/ContexteProgramme.hpp"

#include "common/TMessageLvx.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TraductionsQt.hpp"

#include <QApplication>
#include <QLocale>

namespace lvx {

ContexteProgramme::ContexteProgramme(QApplication& application, const std::string& racine) {
    enregistrerModelesGeneriques();
    try {
        FContexte = std::make_unique<const TContexteApplication>(racine);
        FInstallation.emplace(*FContexte);
    } catch (const std::exception& e) {
        FErreurTables = texteException(e);
        try {
            FTextesSeuls = std::make_unique<const TTextesApplication>(racine);
            FInstallationTextes.emplace(*FTextesSeuls);
        } catch (const std::exception&) {
            // No texts either: the main window reports the missing catalogue by name.
        }
    }
    // Qt's own buttons and file dialogs speak the installation's language too.
    const IndiceLangue langue = FContexte      ? FContexte->langue()
                                : FTextesSeuls ? FTextesSeuls->langue()
                                               : IndiceLangue(0);
    installeTraductionsQt(application, langue);
    QLocale::setDefault(localeDesFenetres(langue, QLocale::system()));
}

} // namespace lvx
