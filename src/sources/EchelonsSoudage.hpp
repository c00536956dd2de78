// The scale numbers a welding standard's table recommends for a welding arc, by process and
// current, and the process and current of a catalogue arc. The table is installation data
// (EXE\EchelonsSoudage.txt) transcribed for guidance; the scale numbers the limit values
// require come from the filter selection, never from here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lvx {

class LecteurTexte;
class TContexteApplication;
class TSource;
struct ArcSoudage;

enum class ProcedeSoudage : std::uint8_t {
    ElectrodeEnrobee,  // covered electrodes
    MAG,               // metal active gas
    TIG,               // tungsten inert gas
    MIGMetauxLourds,   // metal inert gas on steels, copper and their alloys
    MIGAlliagesLegers, // metal inert gas on light alloys
    GougeageArcAir,    // air-arc gouging
    CoupagePlasma,     // plasma jet cutting
    MicroPlasma,       // micro-plasma arc welding
};

// The process's key in the table ("mag", "coupage-plasma", ...).
const char* cleProcede(ProcedeSoudage procede);

// Recommended scale numbers: min = max for a single one, min < max on the boundary of two
// cells ("12-13").
struct PlageEchelons {
    std::int32_t min = 0;
    std::int32_t max = 0;
    // "13" or "12-13" (an en dash between).
    std::string texte() const;
    bool operator==(const PlageEchelons&) const = default;
};

class TableEchelonsSoudage {
public:
    struct Cellule {
        ProcedeSoudage procede;
        double de = 0; // A
        double a = 0;  // A
        std::int32_t echelon = 0;
    };

    // Reads the table: '#' lines and blank lines are comments; "norme|", "titre|" and
    // "tableau|" lines give the reference (the standard is required); every other line is a
    // cell "<process>|<from A>|<to A>|<scale number>". A line that is none of these, an unknown
    // process, a current outside 0 .. 10000 A or not above the cell's lower one, a scale
    // number outside 1 .. 16, or two cells of one process that overlap raise ErreurFichier
    // naming the file and the line.
    static TableEchelonsSoudage lire(const std::string& chemin);
    // The same from text in memory, `nom` standing for the file in errors.
    static TableEchelonsSoudage lireTexte(const std::string& nom, const std::string& octets);

    // The scale numbers of every cell of the process whose current range holds `courant`
    // (bounds included): one cell inside it, two on a shared boundary; none outside the cells
    // transcribed, for a process without cells or a current that is not a number.
    std::optional<PlageEchelons> recommande(ProcedeSoudage procede, double courant) const;
    // The same for an arc; none for an arc whose process the table has no row for.
    std::optional<PlageEchelons> recommande(const ArcSoudage& arc) const;

    const std::string& norme() const { return FNorme; }
    const std::string& titre() const { return FTitre; }
    const std::string& tableau() const { return FTableau; }
    const std::vector<Cellule>& cellules() const { return FCellules; }

private:
    static TableEchelonsSoudage lireDe(LecteurTexte& f);

    std::string FNorme;
    std::string FTitre;
    std::string FTableau;
    std::vector<Cellule> FCellules;
};

// Path of the table under the data root.
inline constexpr const char* kFichierEchelonsSoudage = "EXE\\EchelonsSoudage.txt";

// A welding or cutting arc as its catalogue entry describes it.
struct ArcSoudage {
    // None for a process the table has no row for (plasma welding): no recommendation.
    std::optional<ProcedeSoudage> procede;
    double courant = 0; // A
    // The Intitule message naming the process as the catalogue does (507 .. 512).
    std::int32_t messageProcede = 0;
};

// The fields of a catalogue record: welding table (genre 3) columns 3 current (A), 5 welded
// metal, 6 process (1 covered electrode, 2 MIG, 3 MAG, 4 TIG, 5 plasma welding, 6 plasma
// cutting); other sources' table (genre 5) column 2 the kind of source (1 plasma) and column 3
// the designation, which names a cutting arc and ends with its current ("... 200 A"). Plasma
// welding is an arc without a process of the table. None for another genre, a record that is
// not a welding or cutting arc, a process code outside 1 .. 6 or a current that cannot be read.
std::optional<ArcSoudage> arcDuCatalogue(std::int32_t genre,
                                         const std::vector<std::string>& champs);
// The arc of a placed source: its catalogue entry (by the code of its source file) in the
// installed context's table of its genre; none when it has no entry there.
std::optional<ArcSoudage> arcDeSource(const TContexteApplication& contexte, const TSource& source);

} // namespace lvx
