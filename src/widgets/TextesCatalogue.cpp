// The texts of the message catalogues for the windows and charts.
#include "widgets/TextesCatalogue.hpp"

#include "common/TMessageLvx.hpp"

#include <exception>

namespace lvx {

namespace {

QString message(int numero, TypeMessage type) {
    try {
        return QString::fromStdString(TMessageLvx::recupererMessage(numero, type));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

QString intitule(int numero) {
    return message(numero, TypeMessage::Intitule);
}

QString info(int numero) {
    return message(numero, TypeMessage::Info);
}

QString erreur(int numero) {
    return message(numero, TypeMessage::Erreur);
}

} // namespace lvx
