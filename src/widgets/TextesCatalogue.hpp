// The texts of the message catalogues as the windows and charts show them.
#pragma once

#include <QString>

namespace lvx {

// Message `numero` of the Intitule, Info or Erreur catalogue in the user's language. A catalogue
// that cannot be read gives an empty text: the program reports that once, at start, and the
// windows must still open.
QString intitule(int numero);
QString info(int numero);
QString erreur(int numero);

// The names the input windows use for the same texts.
inline QString libelle(int numero) {
    return intitule(numero);
}
inline QString messageErreur(int numero) {
    return erreur(numero);
}

} // namespace lvx
