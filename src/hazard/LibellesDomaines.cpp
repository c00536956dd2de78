// The table of the hazard domains' numbers, codes and names.
#include "hazard/LibellesDomaines.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/TTextesApplication.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace lvx {

namespace {

// The nine names follow one another in the catalogue from this number, in table order.
constexpr std::int32_t kMsgPremierNomDomaine = 936;

// The effect captions 168..172 are shared by several domains; the names tell them apart by band.
constexpr std::array<DomaineRisque, 9> kDomaines = {{
    {1, NomDomaine::Dom_Uvr, "UVR", kMsgPremierNomDomaine + 0, 168},
    {2, NomDomaine::Dom_Uvbc, "UVBC", kMsgPremierNomDomaine + 1, 169},
    {3, NomDomaine::Dom_Uva, "UVA", kMsgPremierNomDomaine + 2, 170},
    {4, NomDomaine::Dom_Vis, "VIS", kMsgPremierNomDomaine + 3, 171},
    {5, NomDomaine::Dom_VisIra, "VISIRA", kMsgPremierNomDomaine + 4, 171},
    {6, NomDomaine::Dom_IrPeau, "IRPEAU", kMsgPremierNomDomaine + 5, 172},
    {7, NomDomaine::Dom_Ira, "IRA", kMsgPremierNomDomaine + 6, 171},
    {8, NomDomaine::Dom_Ir, "IR", kMsgPremierNomDomaine + 7, 170},
    {0, NomDomaine::Dom_Global, "GLOBAL", kMsgPremierNomDomaine + 8, 174},
}};

std::string majuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

} // namespace

// Returns a view of the first eight entries, numbers 1 to 8. It works only because the global
// entry is the ninth and last element of kDomaines.
std::span<const DomaineRisque> domainesRisque() {
    return std::span<const DomaineRisque>(kDomaines.data(), 8);
}

std::span<const DomaineRisque> domainesRisqueEtGlobal() {
    return kDomaines;
}

// Searches all nine entries, so 0 finds GLOBAL. Any other number, such as 9 or -1, reaches the
// throw.
const DomaineRisque& domaineRisqueNumero(std::int32_t numero) {
    for (const DomaineRisque& d : kDomaines)
        if (d.numero == numero)
            return d;
    throw ErreurLvx("domaine inconnu : " + std::to_string(numero));
}

// The table has a single blue-light row, so both blue-light variants are folded into Dom_Vis
// before the search. Dom_lumineux_E and Dom_lumineux_L are not in the table and return nullopt.
std::optional<DomaineRisque> domaineRisque(NomDomaine domaine) {
    if (domaine == NomDomaine::Dom_Vis_E || domaine == NomDomaine::Dom_Vis_L)
        domaine = NomDomaine::Dom_Vis;
    for (const DomaineRisque& d : kDomaines)
        if (d.domaine == domaine)
            return d;
    return std::nullopt;
}

// The photometric pair is handled first because domaineRisque returns nothing for it. Example:
// Dom_Vis_L maps to entry 4, giving "4 VIS", then " L" is appended to make "4 VIS L". Dom_Global
// gives "GLOBAL".
std::string codeDomaineStocke(NomDomaine domaine) {
    if (domaine == NomDomaine::Dom_lumineux_E || domaine == NomDomaine::Dom_lumineux_L)
        return domaine == NomDomaine::Dom_lumineux_E ? "LUM E" : "LUM L";
    const std::optional<DomaineRisque> r = domaineRisque(domaine);
    LVX_ASSERT(r.has_value()); // every stored domain but the photometric ones has a limit
    std::string code = codeNumeroteDomaine(*r);
    if (domaine == NomDomaine::Dom_Vis_E || domaine == NomDomaine::Dom_Vis_L)
        code += domaine == NomDomaine::Dom_Vis_E ? " E" : " L";
    return code;
}

// Matches the upper-cased input against the bare codes exactly, with no trimming. So "visira"
// finds entry 5, but numbered forms such as "4 VIS" and padded ones such as " uva" find nothing.
std::optional<DomaineRisque> domaineRisqueCode(const std::string& code) {
    const std::string c = majuscules(code);
    for (const DomaineRisque& d : kDomaines)
        if (c == d.code)
            return d;
    return std::nullopt;
}

std::string nomDomaineRisque(const DomaineRisque& d, const TTextesApplication& textes) {
    return textes.message(d.msgNom, TypeMessage::Intitule);
}

// Number 0 (the global entry) drops the numeric prefix.
std::string codeNumeroteDomaine(const DomaineRisque& d) {
    return d.numero > 0 ? std::to_string(d.numero) + " " + d.code : std::string(d.code);
}

// Example: entry 5 gives "5 VISIRA index (1)".
std::string enteteCsvIndice(const DomaineRisque& d) {
    return codeNumeroteDomaine(d) + " index " + kUniteSansDimension;
}

} // namespace lvx
