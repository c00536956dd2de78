// Writes the example user catalogue shipped under Kelvane/Exemple/: two sources entered through
// the source editor's own classes, as the editor window enters them (a new catalogue, a new
// source, its spectrum and geometry, its curve, its description), from two modelled samples of
// the built-in catalogue. Their references say they are modelled: a new user sees a user
// catalogue open in the assessment program without taking it for measurements.
//
//   lvx-catalogue-utilisateur-exemple ROOT
#include "common/ParametresApplication.hpp"
#include "editor/TCatalogue.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TCourbe.hpp"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Exemple {
    const char* code; // the built-in sample it is modelled on
    const char* reference;
    std::vector<std::string> description;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lvx-catalogue-utilisateur-exemple ROOT\n";
        return 2;
    }
    try {
        lvx::masquerExceptionsFlottantes();
        const std::string racine = std::string(argv[1]) + "/";
        lvx::definirRacineForcee(racine);
        const std::string kelvane = racine + "Kelvane/";
        // Written whole each time: nothing of an earlier run stays.
        std::filesystem::remove_all(kelvane + "Exemple");
        std::filesystem::create_directories(kelvane);

        const std::vector<Exemple> exemples{
            {"00000005",
             "Dalle LED 600 x 600 - modélisée, pas une mesure / modelled, not a measurement",
             {"Source d'exemple du catalogue utilisateur.",
              "Données MODÉLISÉES (modèle physique de la suite), ce n'est pas une mesure.",
              "Example source of the user catalogue.",
              "MODELLED data (the suite's physical model), not a measurement."}},
            {"00000009",
             "Émetteur infrarouge 1 kW - modélisé, pas une mesure / modelled, not a measurement",
             {"Source d'exemple du catalogue utilisateur.",
              "Données MODÉLISÉES (modèle physique de la suite), ce n'est pas une mesure.",
              "Example source of the user catalogue.",
              "MODELLED data (the suite's physical model), not a measurement."}},
        };
        lvx::TCatalogue catalogue(racine);
        catalogue.Nouveau(kelvane, "Exemple");
        for (const Exemple& e : exemples) {
            catalogue.NouvelleSource(e.reference);
            catalogue.InitSourceEnCours(catalogue.IndexDerniereSource() + 1);
            catalogue.affichage().caractGene = e.description;
            catalogue.EnregisterSourceEnCours();
            // Spectrum and geometry, then the curve, each marked as the window marks it.
            lvx::TSpectreEtGeom travail;
            travail.RAZ();
            travail.init(lvx::chargeFichierQZS(racine + "Source32/" + e.code + ".QZS"));
            lvx::TSaisieTypeSource& source = catalogue.sourceEnCours();
            source.InitSpectreOK(true);
            source.InitGeometrieOK(true);
            catalogue.EnregisterSourceEnCours(travail);
            const lvx::TCourbe courbe(racine + "Courbes/", std::string(e.code) + ".CG");
            source.InitCourbeOK(true);
            catalogue.EnregisterSourceEnCours(courbe);
            if (!catalogue.termineSaisieSource())
                throw std::runtime_error(std::string("source ") + e.code + " was not listed");
        }
        catalogue.Enregistrer();
    } catch (const std::exception& e) {
        std::cerr << "lvx-catalogue-utilisateur-exemple: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
