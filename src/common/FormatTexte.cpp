// Number formats of the text files. std::to_chars never looks at the locale, so a French
// locale still writes a decimal point.
#include "common/FormatTexte.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace lvx {

namespace {

std::string alignerADroite(std::string texte, int largeur) {
    if (static_cast<int>(texte.size()) < largeur)
        texte.insert(0, static_cast<std::size_t>(largeur) - texte.size(), ' ');
    return texte;
}

std::string nonFini(double x) {
    if (std::isnan(x))
        return "Nan";
    return x < 0 ? "-Inf" : "+Inf";
}

} // namespace

std::string formatFixe(double x, int largeur, int decimales) {
    if (!std::isfinite(x))
        return alignerADroite(nonFini(x), largeur);
    char tampon[400];
    const auto res =
        std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed, decimales);
    return alignerADroite(std::string(tampon, res.ptr), largeur);
}

std::string formatEntier(long long n, int largeur) {
    return alignerADroite(std::to_string(n), largeur);
}

std::string formatScientifique(double x, int largeur) {
    if (!std::isfinite(x))
        return alignerADroite(nonFini(x), largeur);
    const int decimales = largeur > 9 ? largeur - 9 : 1;
    char tampon[64];
    const auto res = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(x),
                                   std::chars_format::scientific, decimales);
    const std::string_view brut(tampon, static_cast<std::size_t>(res.ptr - tampon));
    const std::size_t e = brut.find('e');
    const std::string_view mantisse = brut.substr(0, e);
    const int exposant = std::atoi(std::string(brut.substr(e + 1)).c_str());

    std::string sortie;
    sortie.reserve(static_cast<std::size_t>(largeur));
    sortie.push_back(std::signbit(x) && x != 0.0 ? '-' : ' ');
    sortie.append(mantisse);
    sortie.push_back('E');
    sortie.push_back(exposant < 0 ? '-' : '+');
    std::string chiffres = std::to_string(std::abs(exposant));
    if (chiffres.size() < 4)
        chiffres.insert(0, 4 - chiffres.size(), '0');
    sortie.append(chiffres);
    return sortie;
}

std::string formatReelCourt(double x, int chiffres) {
    if (!std::isfinite(x))
        return nonFini(x);
    char tampon[64];
    const auto res =
        std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::general, chiffres);
    return std::string(tampon, res.ptr);
}

} // namespace lvx
