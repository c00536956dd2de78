// Message catalogues.
#include "common/TMessageLvx.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"

namespace lvx {

const char* TMessageLvx::nomBase(TypeMessage type) {
    switch (type) {
    case TypeMessage::Erreur:
        return "Erreur";
    case TypeMessage::Info:
        return "Info";
    case TypeMessage::Intitule:
        return "Intitule";
    }
    LVX_INATTEIGNABLE("a catalogue kind outside the enumeration");
}

TMessageLvx::TMessageLvx(const std::string& repertoire, TypeMessage type, IndiceLangue langue) {
    FNomFichier = repertoire + "Messages\\" + nomFichierLangue(nomBase(type), langue, ".txt");
    LecteurTexte fichier(FNomFichier, Encodage::Utf8);
    while (!fichier.finFichier())
        FListeMessages.push_back(fichier.lireLigne());
    FNbMessages = static_cast<std::int32_t>(FListeMessages.size());
}

std::string TMessageLvx::message(std::int32_t indice) const {
    if (indice < 1 || indice > FNbMessages)
        throw ErreurLvx("message " + std::to_string(indice) + " is outside the catalogue " +
                        FNomFichier + ", which holds messages 1 to " + std::to_string(FNbMessages));
    const std::string& ligne = FListeMessages[static_cast<std::size_t>(indice - 1)];
    // The prefix is four characters, not four bytes.
    std::size_t pos = 0;
    for (int n = 0; n < 4 && pos < ligne.size(); ++n) {
        ++pos;
        while (pos < ligne.size() && (static_cast<unsigned char>(ligne[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return ligne.substr(pos);
}

std::string TMessageLvx::recupererMessage(std::int32_t indice_message, TypeMessage type_message) {
    return textesInstalles().message(indice_message, type_message);
}

} // namespace lvx
