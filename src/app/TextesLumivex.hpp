// Texts of the message catalogues as the windows of Lumivex4 show them.
#pragma once

#include <QString>

#include <cstdint>

namespace lvx {

// Message `numero` of the Intitule, Info or Erreur catalogue in the user's language; an empty
// text when the catalogue cannot be read (the error is reported once, at start).
QString intitule(std::int32_t numero);
QString info(std::int32_t numero);
QString erreur(std::int32_t numero);

} // namespace lvx
