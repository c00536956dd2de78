// One naming of the hazard domains for every place that shows them: the result windows number
// the eight domains with an exposure limit 1 to 8; each has a short stable code for the columns
// of CSV files and of the command line, and a name in the user's language (the effect it
// threatens and its band, from the message catalogue).
#pragma once

#include "hazard/Domaines.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace lvx {

class TTextesApplication;

struct DomaineRisque {
    std::int32_t numero; // 1..8 as the windows show it; 0 for the global index
    NomDomaine domaine;
    const char* code;      // ASCII, stable: file columns and scripts rely on it
    std::int32_t msgNom;   // "effect — band" in the message catalogue
    std::int32_t msgEffet; // the effect alone
};

// The eight domains in window order (1 UVR … 8 IR).
std::span<const DomaineRisque> domainesRisque();
// The eight, then the global index.
std::span<const DomaineRisque> domainesRisqueEtGlobal();

// The entry of a window number 1..8 (0: the global index); throws ErreurLvx otherwise.
const DomaineRisque& domaineRisqueNumero(std::int32_t numero);
// The entry of a domain; Dom_Vis_E and Dom_Vis_L answer blue light (4). Nothing for the
// photometric domains, which have no limit.
std::optional<DomaineRisque> domaineRisque(NomDomaine domaine);
// From a code, case ignored ("uvbc", "VIS"); nothing when it names no domain.
std::optional<DomaineRisque> domaineRisqueCode(const std::string& code);

// The name in the language of `textes`: "Lésion de la rétine — lumière bleue".
std::string nomDomaineRisque(const DomaineRisque& d, const TTextesApplication& textes);
// The window number and the code, as files and commands name a domain: "4 VIS", "GLOBAL".
std::string codeNumeroteDomaine(const DomaineRisque& d);
// Any domain a computation keeps, as the command line prints it: the numbered code ("5 VISIRA",
// "GLOBAL"); blue light is kept twice, as an irradiance for small sources and as a radiance
// ("4 VIS E", "4 VIS L"); the photometric pair has no limit and no number ("LUM E" in lx,
// "LUM L" in cd/m²).
std::string codeDomaineStocke(NomDomaine domaine);
// The caption of a CSV column of indices: "4 VIS index (1)", "GLOBAL index (1)".
std::string enteteCsvIndice(const DomaineRisque& d);

// A dimensionless unit, as every file and window writes it.
inline constexpr const char* kUniteSansDimension = "(1)";

} // namespace lvx
