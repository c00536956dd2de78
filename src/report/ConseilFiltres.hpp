// What the filter advice of a workstation says, for the filter list window and the report: the
// proposed eye-protection filter (the least attenuating one that suffices, what the limit values
// require) with the residual index it leaves in each eye domain; for every welding arc among the
// room's sources, the scale number the welding standard's table recommends for its process and
// current (comfort and glare); and the skin domains an eye filter leaves at or above 1.
#pragma once

#include "exposure/TListeFiltre.hpp"
#include "sources/EchelonsSoudage.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lvx {

class TContexteApplication;
class TTextesApplication;

class TLocal;
class TableEchelonsSoudage;

// Messages of the Intitule catalogue (free lines at the end of the catalogue).
inline constexpr int kMsgFiltrePropose = 908;  // proposed filter, required by the limits
inline constexpr int kMsgIndicesOeil = 909;    // residual index per eye domain
inline constexpr int kMsgEchelonNorme = 910;   // recommended by the standard's table (%1)
inline constexpr int kMsgArcEchelon = 911;     // Source %1: %2, %3 A: scale number %4
inline constexpr int kMsgArcSansEchelon = 912; // Source %1: %2, %3 A: no scale number
inline constexpr int kMsgProtectionPeau = 913; // skin protection needed: %1
inline constexpr int kMsgIndiceResiduel = 914; // "residual index"

// A welding or cutting arc among the room's sources and what the table recommends for it.
struct ArcConseille {
    std::int32_t numeroSource = 0;
    ArcSoudage arc;
    std::optional<PlageEchelons> echelons; // none: the table has no cell there
};

struct ConseilPoste {
    // The proposed filter: the first of the list when it holds good filters.
    bool filtrePropose = false;
    std::string titre;
    double echelon = 0;
    double indice = 0;            // the selection's residual index
    IndicesParDomaine domaines{}; // per domain, from the same evaluation
    // Skin domains at or above 1 (as the risk flags count it) behind the eye filter.
    std::vector<std::pair<NomDomaine, double>> peau;
};

// The arcs of the room, in source order, with the welding standard's table.
// The built-in tables are the context's.
std::vector<ArcConseille> arcsConseilles(const TContexteApplication& contexte, const TLocal& local,
                                         const TableEchelonsSoudage& table);

// The advice of list 1 of a workstation's filter list (none: nothing proposed, no skin note).
ConseilPoste conseilPoste(const TListeFiltre* liste);

// The skin domains of a set of skin indices at or above 1, unknown values left out.
std::vector<std::pair<NomDomaine, double>> peauAProteger(const IndicesParDomaine& peau);

// The label of a domain for a person ("UVBC", "Visible Ecl", "IrPeau"), its words joined by
// no-break spaces.
std::string libelleCourtDomaine(NomDomaine domaine);

// The advice as lines of text in the language of `textes`, numbers written by `nombre` (the
// window passes the user's locale, the report a point): the proposed filter and its residual
// index, its residual indices per eye domain, the standard's recommendation per arc, the skin
// note. Lines that have nothing to say are left out.
// A domain's label and its value are joined by a no-break space.
using FormatNombre = std::string (*)(double);
struct LigneConseil {
    enum class Genre : std::uint8_t {
        FiltrePropose, // what the limit values require
        Domaines,      // its residual index per eye domain
        Norme,         // the heading of the standard's recommendations
        Arc,           // one arc and its recommended scale number
        Peau,          // skin protection needed
    };
    Genre genre;
    std::string texte;
};
std::vector<LigneConseil> lignesConseil(const TTextesApplication& textes,
                                        const ConseilPoste& conseil,
                                        const std::vector<ArcConseille>& arcs,
                                        const std::string& norme, FormatNombre nombre);

// Three significant digits at most, with a point ("2.5", "0.00123", "1.23e+03").
std::string nombreRapport(double x);

} // namespace lvx
