// Writes the example project shipped under Projets/: the room read from its readable files
// (data/sources/Projets/Atelier_exemple), computed under the regulation, and saved with its
// results by the program's own writers, so that a new user sees a complete assessment at once.
//
//   lvx-projet-exemple SOURCE_FOLDER ROOT
#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TReflecteursGeneriques.hpp"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lvx-projet-exemple SOURCE_FOLDER ROOT\n";
        return 2;
    }
    try {
        lvx::masquerExceptionsFlottantes();
        const std::string sources = std::string(argv[1]) + "/";
        const std::string racine = std::string(argv[2]) + "/";
        lvx::definirRacineForcee(racine);
        // The program's context: the texts and tables of the tree being assembled.
        const lvx::TContexteApplication contexte(racine);
        const lvx::TContexteApplication::Installation installation(contexte);
        lvx::enregistrerModelesGeneriques();

        lvx::TProjet projet(racine);
        projet.chargeFichier(contexte, sources);
        // Its titles say what it is, in French and English: the sources are modelled samples.
        projet.initTitresModeSaisieConfig(
            "Atelier d'exemple / Example workshop",
            "Exemple construit sur des sources modélisées, pas des mesures / "
            "Example built on modelled sources, not measurements",
            lvx::TypeModeSaisieConfiguration::Standard);
        projet.initRefVLE(lvx::TypeRefVLE::Reglement);
        projet.lanceCalcul();
        const std::string dossier = racine + "Projets/";
        std::filesystem::create_directories(dossier);
        projet.sauvegardeProjet(lvx::textesInstalles(), dossier, "Atelier_exemple.QZ3");
        // A later run rewrites the project: the backups of the previous run are not shipped.
        for (const auto& f : std::filesystem::recursive_directory_iterator(dossier)) {
            const std::string ext = f.path().extension().string();
            if (ext == ".QBK" || ext == ".DBK")
                std::filesystem::remove(f.path());
        }
    } catch (const std::exception& e) {
        std::cerr << "lvx-projet-exemple: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
