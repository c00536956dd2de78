// The generic reflector factory, code tables, labels and the registration of the models.
#include "sources/TReflecteursGeneriques.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/TTextesApplication.hpp"
#include "sources/OutilsModeles.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TFourGenerique.hpp"
#include "sources/TGrilleDeDefilement.hpp"
#include "sources/TLampeGenerique.hpp"
#include "sources/TModeleReflecteurMultiParties.hpp"
#include "sources/TSource.hpp"

#include <algorithm>
#include <cctype>

namespace lvx {

namespace {

// Position of "Furnace" in the list from entetesReflecteursGeneriques; every switch in this file
// relies on that list keeping its order.
constexpr std::int32_t kPositionFour = 3;

// Takes its copy by value and lowers it byte by byte with the current C locale; the cast to
// unsigned char keeps bytes above 127 valid arguments for std::tolower.
std::string enMinuscules(std::string t) {
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
}

// Position of the code in the list, compared exactly; "Code de reflecteur non reconnu : ".
std::int32_t positionExacte(const std::string& code) {
    const std::vector<std::string> entetes = TReflecteursGeneriques::entetesReflecteursGeneriques();
    // Case matters here, so "furnace" or "round projectors" raises, while genereReflecteur would
    // accept them.
    for (std::size_t i = 0; i < entetes.size(); ++i)
        if (entetes[i] == code)
            return static_cast<std::int32_t>(i);
    throw ErreurLvx("Code de reflecteur non reconnu : " + code);
}

} // namespace

// The index of each entry is its position: 0 circular projector, 1 parabolic projector, 2 tube
// grid, kPositionFour furnace.
std::vector<std::string> TReflecteursGeneriques::entetesReflecteursGeneriques() {
    return {"Round projectors", "Parabolic projectors", "Tube grids", "Furnace"};
}

std::string TReflecteursGeneriques::nomModeleReflecteur(std::int32_t position) {
    switch (position) {
    case 0:
        return "Projecteur circulaire";
    case 1:
        return "Projecteur parabolique";
    case 2:
        return "Grille de défilement";
    case kPositionFour:
        return "Four générique";
    // Only positions 0 to 3 are named; any other value is treated as unreachable.
    default:
        LVX_INATTEIGNABLE("a reflector model position outside the list");
    }
}

std::shared_ptr<IReflecteur>
TReflecteursGeneriques::genereReflecteur(const TContexteApplication& contexte,
                                         const std::string& code_reflecteur) {
    const std::vector<std::string> entetes = entetesReflecteursGeneriques();
    // Both sides are lowered, so "ROUND projectors" finds position 0; the loop stops at the first
    // match, and a code matching nothing leaves -1, which reaches the default case.
    const std::string cherche = enMinuscules(code_reflecteur);
    std::int32_t position = -1;
    for (std::size_t i = 0; i < entetes.size() && position < 0; ++i)
        if (enMinuscules(entetes[i]) == cherche)
            position = static_cast<std::int32_t>(i);
    switch (position) {
    case 0:
        return std::make_shared<TProjecteurCirculaire>(1, 1, 1, 1);
    case 1:
        return std::make_shared<TProjecteurParabolique>(1, 1, 1, 1, 1);
    case 2:
        return std::make_shared<TGrilleDeDefilement>(contexte.tableGrillesEtTubes());
    // The furnace is recognised by its code but refused here, naming it through
    // nomModeleReflecteur.
    case kPositionFour:
        throw ErreurLvx("Reflecteur générique non pris en charge : " +
                        nomModeleReflecteur(position));
    default:
        throw ErreurLvx("Entete de reflecteur générique inconnu : " + code_reflecteur);
    }
}

std::int32_t TReflecteursGeneriques::traduireTypeReflecteur(const std::string& code_reflecteur) {
    const std::int32_t position = positionExacte(code_reflecteur);
    // positionExacte has already raised for unknown codes, so only the furnace is refused here;
    // the others give 373, 374 or 375, e.g. "Tube grids" at position 2 gives 375.
    if (position == kPositionFour)
        throw ErreurLvx("Indice de code de reflecteur non pris en compte : " +
                        std::to_string(position));
    return 373 + position;
}

std::int32_t
TReflecteursGeneriques::traduireDescripteurReflecteur(const std::string& code_reflecteur,
                                                      const std::string& code_descripteur) {
    const std::int32_t position = positionExacte(code_reflecteur);
    const std::vector<std::string>* codes = nullptr;
    std::int32_t base = 0;
    // Only the furnace reaches the default case, since positionExacte raised for any code outside
    // the list.
    switch (position) {
    case 0:
        codes = &TProjecteurCirculaire::codesDescripteurs();
        base = 400;
        break;
    case 1:
        codes = &TProjecteurParabolique::codesDescripteurs();
        base = 404;
        break;
    case 2:
        codes = &TGrilleDeDefilement::codesDescripteurs();
        base = 440;
        break;
    default:
        throw ErreurLvx("Code reflecteur non pris en compte : " + code_reflecteur);
    }
    // Descriptor codes are compared exactly; a code absent from the list gives index -1, so the
    // result is base - 1, e.g. 399 for an unknown descriptor of a circular projector.
    const auto it = std::find(codes->begin(), codes->end(), code_descripteur);
    const std::int32_t index =
        it == codes->end() ? -1 : static_cast<std::int32_t>(it - codes->begin());
    return base + index;
}

std::string libelleSourceGenerique(const TContexteApplication& contexte, const TSource* source) {
    // A null source or one of another genre gives the empty label without touching the context.
    if (!source || source->getNumGenreSource() != kGenreLampeEtReflecteurGeneriques)
        return "";
    // The cast gives null when the primary emitter is not a TLampeGenerique, and the label is then
    // empty.
    const auto lampe = std::dynamic_pointer_cast<TLampeGenerique>(source->getEmetteurPrimaire());
    const auto& reflecteur = source->getReflecteurGenerique();
    if (!lampe || !reflecteur)
        return "";
    const TTextesApplication& textes = contexte.textes();
    return textes.message(TLampeGenerique::indiceTraductionLampe(contexte, lampe->codeTovelLampe()),
                          TypeMessage::Intitule) +
           " " + texteReelLocal(lampe->puissanceElectriqueConsommee()) + "W  + " +
           textes.message(
               TReflecteursGeneriques::traduireTypeReflecteur(reflecteur->codeDeReflecteur()),
               TypeMessage::Intitule);
}

// Each lambda captures nothing and forwards its arguments to the static factory of its model.
FabriqueModelesGeneriques fabriqueModelesGeneriquesReels() {
    FabriqueModelesGeneriques f;
    f.genereReflecteur = [](const TContexteApplication& contexte, const std::string& code) {
        return TReflecteursGeneriques::genereReflecteur(contexte, code);
    };
    f.genererLampeGeneriqueDepuisFichier =
        [](const TContexteApplication& contexte,
           LecteurTexte& fichier) -> std::shared_ptr<IEmetteurPrimaire> {
        return TLampeGenerique::genererLampeGenerique(contexte, fichier);
    };
    f.genererLampeGenerique =
        [](const TContexteApplication& contexte, double puissance, const std::string& code,
           TypeVitrageProtection vitrage) -> std::shared_ptr<IEmetteurPrimaire> {
        return TLampeGenerique::genererLampeGenerique(contexte, puissance, code, vitrage);
    };
    f.creeFourGenerique = [] { return TFourGenerique::creer(); };
    return f;
}

void enregistrerModelesGeneriques() {
    // Hands the set of factories to definirFabriqueModelesGeneriques.
    definirFabriqueModelesGeneriques(fabriqueModelesGeneriquesReels());
}

} // namespace lvx
