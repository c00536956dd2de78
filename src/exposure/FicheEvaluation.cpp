// The side file of the assessment's fields.
#include "exposure/FicheEvaluation.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace lvx {

namespace {

// The keys in file order, with their fields.
const std::array<std::pair<const char*, std::string FicheEvaluation::*>, 8> kChamps = {{
    {"Entreprise", &FicheEvaluation::entreprise},
    {"Site", &FicheEvaluation::site},
    {"Evaluateur", &FicheEvaluation::evaluateur},
    {"Date", &FicheEvaluation::date},
    {"Conditions", &FicheEvaluation::conditions},
    {"Contexte", &FicheEvaluation::contexte},
    {"Conclusions", &FicheEvaluation::conclusions},
    {"PlanAction", &FicheEvaluation::planAction},
}};

std::string echappe(const std::string& texte) {
    std::string r;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\\') {
            r += "\\\\";
        } else if (c == '\r') {
            r += "\\n";
            if (i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            r += "\\n";
        } else {
            r += c;
        }
    }
    return r;
}

std::string desechappe(const std::string& texte) {
    std::string r;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\\' && i + 1 < texte.size()) {
            ++i;
            r += texte[i] == 'n' ? '\n' : texte[i];
        } else {
            r += texte[i];
        }
    }
    return r;
}

} // namespace

std::string texteFicheEvaluation(const FicheEvaluation& fiche) {
    std::string t;
    for (const auto& [cle, champ] : kChamps)
        t += std::string(cle) + "=" + echappe(fiche.*champ) + "\r\n";
    return t;
}

FicheEvaluation lireFicheEvaluation(const std::string& chemin) {
    FicheEvaluation fiche;
    const std::filesystem::path p = resoudreChemin(chemin);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec))
        return fiche;
    std::ifstream f(p, std::ios::binary);
    if (!f)
        throw ErreurFichier(chemin, "cannot be opened for reading");
    std::string ligne;
    for (std::int32_t n = 1; std::getline(f, ligne); ++n) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (n == 1 && ligne.starts_with("\xEF\xBB\xBF"))
            ligne.erase(0, 3);
        if (ligne.empty())
            continue;
        const std::size_t egal = ligne.find('=');
        if (egal == std::string::npos)
            throw ErreurFichier::attendu(chemin, n, "a line key=value",
                                         Libelle::texteValeur("'" + ligne + "'"));
        const std::string cle = ligne.substr(0, egal);
        for (const auto& [nom, champ] : kChamps)
            if (cle == nom)
                fiche.*champ = desechappe(ligne.substr(egal + 1));
    }
    return fiche;
}

} // namespace lvx
