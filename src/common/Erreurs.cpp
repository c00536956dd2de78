// Errors of the suite.
#include "common/Erreurs.hpp"

namespace lvx {

namespace {
std::string composer(const std::string& fichier, std::int64_t ligne, const std::string& detail) {
    if (ligne > 0)
        return fichier + ", line " + std::to_string(ligne) + ": " + detail;
    return fichier + ": " + detail;
}
} // namespace

ErreurFichier::ErreurFichier(std::string fichier, std::int64_t ligne, std::string detail)
    : ErreurLvx(composer(fichier, ligne, detail)), FFichier(std::move(fichier)), FLigne(ligne),
      FDetail(std::move(detail)) {}

} // namespace lvx
