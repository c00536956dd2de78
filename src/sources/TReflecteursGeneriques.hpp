// The factory of the generic reflectors, the tables of their codes and message numbers, the
// label of a generic source, and the registration of the generic models for the placed sources.
#pragma once

#include "sources/IModelesGeneriques.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

class TContexteApplication;
class TSource;

class TReflecteursGeneriques {
public:
    // "Round projectors", "Parabolic projectors", "Tube grids", "Furnace", in this order.
    static std::vector<std::string> entetesReflecteursGeneriques();
    // The model of that code (compared without regard to case): a circular projector with its
    // four descriptors at 1, a parabolic projector with its five at 1, a tube grid with its
    // defaults. An unknown code raises "Entete de reflecteur générique inconnu : "; the furnace,
    // which the source builds itself, "Reflecteur générique non pris en charge : Four
    // générique".
    // The tube grid takes its table from the context.
    static std::shared_ptr<IReflecteur> genereReflecteur(const TContexteApplication& contexte,
                                                         const std::string& code_reflecteur);
    // The Intitule number of the model's name: 373, 374, 375. Codes are compared exactly; the
    // furnace raises "Indice de code de reflecteur non pris en compte : 3", an unknown code
    // "Code de reflecteur non reconnu : ".
    static std::int32_t traduireTypeReflecteur(const std::string& code_reflecteur);
    // The Intitule number of a descriptor's name: 400 + index (circular projector), 404 + index
    // (parabolic projector), 440 + index (tube grid), the index being -1 for a code not in the
    // model's list. The furnace raises "Code reflecteur non pris en compte : ".
    static std::int32_t traduireDescripteurReflecteur(const std::string& code_reflecteur,
                                                      const std::string& code_descripteur);
    // The French names of the three reflector models, by their position in the list above.
    static std::string nomModeleReflecteur(std::int32_t position);
};

// The label under which windows and the report name a generic source: for a lamp with a
// reflector (genre 11), the lamp's name, " ", the power as general decimal text in the user's
// locale, "W  + " and the reflector's name, both from the Intitule catalogue; "" for any other
// source or none.
// The lamp and reflector of a source of genre 11 in the language of the context's texts, empty
// for any other source.
std::string libelleSourceGenerique(const TContexteApplication& contexte, const TSource* source);

// The factories of the real generic models, for the placed sources and their room file.
FabriqueModelesGeneriques fabriqueModelesGeneriquesReels();
// Makes them the process-wide factories (call once at start, on the main thread).
void enregistrerModelesGeneriques();

} // namespace lvx
