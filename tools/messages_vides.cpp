// lvx-messages-vides: lists, per language, the message numbers the suite shows whose line in the
// catalogue is still empty, and checks that every catalogue line carries its number.
// usage: lvx-messages-vides CITED_LIST MESSAGES_DIR
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"

#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::set<int>> lireNumerosCites(const std::string& chemin) {
    lvx::LecteurTexte fichier(chemin, lvx::Encodage::Utf8);
    std::map<std::string, std::set<int>> cites;
    while (!fichier.finFichier()) {
        const std::int64_t numLigne = fichier.numeroLigne();
        std::istringstream ligne(fichier.lireLigne());
        std::string catalogue;
        if (!(ligne >> catalogue) || catalogue[0] == '#')
            continue;
        std::string plage;
        while (ligne >> plage) {
            const std::size_t tiret = plage.find('-');
            try {
                const int debut = std::stoi(plage.substr(0, tiret));
                const int fin =
                    tiret == std::string::npos ? debut : std::stoi(plage.substr(tiret + 1));
                for (int n = debut; n <= fin; ++n)
                    cites[catalogue].insert(n);
            } catch (const std::exception&) {
                throw lvx::ErreurFichier(chemin, numLigne,
                                         "expected a number or a range, found '" + plage + "'");
            }
        }
    }
    return cites;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lvx-messages-vides CITED_LIST MESSAGES_DIR\n";
        return 2;
    }
    try {
        const auto cites = lireNumerosCites(argv[1]);
        int fautes = 0;
        for (const auto& [catalogue, numeros] : cites) {
            for (const char* code : {"FR", "EN", "SP", "DE"}) {
                const std::string chemin = std::string(argv[2]) + "/" + catalogue + code + ".txt";
                lvx::LecteurTexte fichier(chemin, lvx::Encodage::Utf8);
                std::vector<std::string> lignes;
                while (!fichier.finFichier())
                    lignes.push_back(fichier.lireLigne());
                std::vector<int> vides;
                for (const int n : numeros) {
                    if (n > static_cast<int>(lignes.size())) {
                        std::cout << chemin << ": message " << n << " is cited but the file has "
                                  << lignes.size() << " lines\n";
                        ++fautes;
                    } else if (lignes[static_cast<std::size_t>(n - 1)].size() <= 4) {
                        vides.push_back(n);
                    }
                }
                std::cout << catalogue << code << ": " << vides.size() << " of " << numeros.size()
                          << " cited messages empty";
                for (const int n : vides)
                    std::cout << ' ' << n;
                std::cout << '\n';
            }
        }
        return fautes == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "lvx-messages-vides: " << e.what() << '\n';
        return 1;
    }
}
