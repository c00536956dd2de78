// Message catalogues: every user-facing text comes from one of three files (Erreur, Info,
// Intitule) in the user's language, looked up by kind and number. Message N is line N of the
// file; the first four characters of a line are a prefix the program skips.
#pragma once

#include "common/MessagesLangue.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

class TMessageLvx {
public:
    // Loads directory + "Messages\" + kind + CODE + ".txt" (UTF-8, an optional byte-order mark
    // skipped). Throws ErreurFichier naming the file when it is missing or unreadable.
    TMessageLvx(const std::string& repertoire, TypeMessage type, IndiceLangue langue);

    // Text of message `indice_message` (1-based) of the catalogue of that kind in the installed
    // texts of the program (common/TTextesApplication.hpp): no file is read. A number outside
    // the catalogue throws an ErreurLvx naming the number and the catalogue; so does a lookup
    // while no texts are installed.
    static std::string recupererMessage(std::int32_t indice_message, TypeMessage type_message);

    std::string message(std::int32_t indice) const;
    std::int32_t nombreMessages() const { return FNbMessages; }
    const std::string& nomFichier() const { return FNomFichier; }

    static const char* nomBase(TypeMessage type);

private:
    std::vector<std::string> FListeMessages; // whole lines, prefix included
    std::int32_t FNbMessages = 0;
    std::string FNomFichier;
};

} // namespace lvx
