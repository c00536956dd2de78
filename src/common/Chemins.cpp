// Path resolver.
#include "common/Chemins.hpp"

#include <cctype>
#include <system_error>

namespace lvx {

bool nomsEgauxSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (std::tolower(ca) != std::tolower(cb))
            return false;
    }
    return true;
}

namespace {

// The entry of `dossier` whose name equals `nom` regardless of case, or `nom` itself.
std::string trouverComposant(const std::filesystem::path& dossier, const std::string& nom) {
    std::error_code ec;
    if (std::filesystem::exists(dossier / nom, ec))
        return nom;
    const std::filesystem::path lieu = dossier.empty() ? std::filesystem::path(".") : dossier;
    for (std::filesystem::directory_iterator it(lieu, ec), fin; !ec && it != fin;
         it.increment(ec)) {
        const std::string candidat = it->path().filename().string();
        if (nomsEgauxSansCasse(candidat, nom))
            return candidat;
    }
    return nom;
}

} // namespace

std::filesystem::path resoudreChemin(std::string_view chemin) {
    std::string normal(chemin);
    for (char& c : normal)
        if (c == '\\')
            c = '/';

    std::filesystem::path resultat;
    std::size_t debut = 0;
    if (!normal.empty() && normal.front() == '/') {
        resultat = "/";
        debut = 1;
    }
    while (debut <= normal.size()) {
        std::size_t fin = normal.find('/', debut);
        if (fin == std::string::npos)
            fin = normal.size();
        const std::string composant = normal.substr(debut, fin - debut);
        debut = fin + 1;
        if (composant.empty() || composant == ".")
            continue; // doubled separator
        if (composant == "..") {
            resultat /= "..";
            continue;
        }
        resultat /= trouverComposant(resultat, composant);
    }
    return resultat;
}

} // namespace lvx
