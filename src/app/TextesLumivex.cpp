// Texts of the message catalogues for the windows.
#include "app/TextesLumivex.hpp"

#include "common/TMessageLvx.hpp"

#include <exception>

namespace lvx {

namespace {
QString message(std::int32_t numero, TypeMessage type) {
    try {
        return QString::fromStdString(TMessageLvx::recupererMessage(numero, type));
    } catch (const std::exception&) {
        return {};
    }
}
} // namespace

QString intitule(std::int32_t numero) {
    return message(numero, TypeMessage::Intitule);
}

QString info(std::int32_t numero) {
    return message(numero, TypeMessage::Info);
}

QString erreur(std::int32_t numero) {
    return message(numero, TypeMessage::Erreur);
}

} // namespace lvx
