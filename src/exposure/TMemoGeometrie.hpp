// What a receiving surface may keep of the sources' geometry: the configuration factors and the
// radiance shares (with their tested ray weights) that one source gives for one viewing
// direction, and the sources' subtenses. None of them depends on a filter, so the passes of a
// filter selection, which change only filters, re-weight these values instead of computing them
// again; a computation keeps them too, for the selections that follow it.
#pragma once

#include "geometry/TPoint3DLvx.hpp"
#include "hazard/RcDomaine.hpp"
#include "sources/TAngleAdmission.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lvx {

class TSource;

// What the geometry of a list of sources (entry 0 empty) depends on, bit for bit: per source
// its number, the build of its type (its surfaces, curve and reference factors), its point and
// its three angles. The filters and the framework are not part of it: the geometry does not
// depend on them. Two lists of equal descriptions give the same configuration factors, radiance
// shares and subtenses at every point.
class EmpreinteGeometrie {
public:
    EmpreinteGeometrie() = default;
    explicit EmpreinteGeometrie(const std::vector<const TSource*>& sources);
    bool operator==(const EmpreinteGeometrie&) const = default;
    bool vide() const { return FMots.empty(); }

private:
    std::vector<std::uint64_t> FMots;
};

// True when the sources (entry 0 empty) have distinct numbers 1 .. size - 1: a memo finds the
// values of a source by its number.
bool numerosDistincts(const std::vector<const TSource*>& sources);

// The indices a point's searches found in the directions they refined, kept as upper bounds for
// the searches that follow while the sources only lose strength: a filter multiplies each
// source's effective irradiance in each domain by its weighted transmission, at most 1, and the
// irradiance indices of a direction are sums of those irradiances times configuration factors,
// which are not negative. A refinement candidate whose bound is below an index already found
// among the candidates before it cannot be the best of them, and is then not evaluated. Only the
// irradiance domains are bounded (the radiance domains combine the sources with a tolerance and
// are not refined). The owner says when values are noted and when they prune.
class BornesIndices {
public:
    using Indices = std::array<double, 10>;

    // Values noted from now on (the evaluations of the sources as they are now).
    void note(bool noter) { FNote = noter; }
    // Candidates pruned from now on (the sources as they are now no stronger than when every
    // kept value was noted, in every irradiance domain).
    void elague(bool elaguer) { FElague = elaguer; }
    bool noteActive() const { return FNote; }
    bool elagueActive() const { return FElague; }
    // Every value forgotten (the sources grew stronger somewhere); noting and pruning stay as set.
    void oublie();

    // The bound of the index of domain d in direction (theta, phi) (degrees, as the search
    // computes them); NaN when none is kept.
    double auPlus(double theta, double phi, std::size_t d) const;
    // Keeps the indices of that direction, the tighter of them and a value kept before. A
    // direction whose configuration factors are not all non-negative numbers is not kept (its
    // indices would not shrink with the sources).
    void garde(double theta, double phi, const Indices& indices,
               const std::vector<RcDomaine>& facteurs);
    std::size_t nombre() const { return FCles.size(); }

private:
    static std::size_t hache(std::uint64_t theta, std::uint64_t phi);
    std::size_t place(std::uint64_t theta, std::uint64_t phi) const;
    void inscrit(std::size_t k);

    bool FNote = false;
    bool FElague = false;
    // The directions (bits of theta and phi) and their bounds, in the order they came; an
    // open-addressing table of their places (0 empty, else 1 + the place).
    std::vector<std::array<std::uint64_t, 2>> FCles;
    std::vector<Indices> FValeurs;
    std::vector<std::uint32_t> FTable;
};

class TMemoGeometrie {
public:
    // The irradiance part of one source for one direction: its configuration factor record,
    // of which only the seven irradiance domains are kept (the others are zero; a record that
    // is not is never kept).
    using Facteur = std::array<double, 7>;
    // The radiance part: the radiance domains of its share record (the others zero, as above)
    // and the changes the ray test made to the tested weights of the acceptance cones (at most
    // kOperationsMax; a part that made more is not kept).
    static constexpr std::size_t kOperationsMax = 4;
    struct Luminance {
        std::array<double, 4> surfAdmission{};
        std::array<TAngleAdmission::OperationPoids, kOperationsMax> operations{};
        std::size_t nbOperations = 0;
        // The whole share record.
        RcDomaine partsAdmission() const;
    };

    // The memo of the surface centred at `centre`; `budget` bounds the values it keeps (beyond
    // it, values are computed and not kept).
    TMemoGeometrie(const TPoint3DLvx& centre, std::size_t budget);

    // The point the values were computed at.
    const TPoint3DLvx& centre() const { return FCentre; }
    // True when the values hold for a surface centred there (compared bit for bit).
    bool pourCentre(const TPoint3DLvx& centre) const;
    // A larger budget for the passes to come (never a smaller one).
    void elargitBudget(std::size_t budget);
    std::size_t nombreValeurs() const { return FNombre; }
    // The bytes the memo holds (its tables and values, allocator overheads left out).
    std::size_t octets() const;

    // A viewing direction (unit vector, general frame) and a duration, compared bit for bit:
    // only the very same inputs find a kept value.
    struct Cle {
        std::array<std::uint64_t, 4> bits{};
        bool operator==(const Cle&) const = default;
    };
    static Cle cle(double x, double y, double z, double duree);

    // The values of one key, by source number (1 and up): the irradiance part (a configuration
    // factor record) and the radiance part are kept independently of each other, each once it
    // has been asked for, whichever evaluation asked. The values themselves are in the memo's
    // flat tables, so that keeping them costs no allocation of its own.
    class Entree {
    public:
        // False when nothing is kept for that source; else the whole record.
        bool facteur(std::int32_t numero, RcDomaine& facteur_config) const;
        // Null when nothing is kept for that source.
        const Luminance* luminance(std::int32_t numero) const;

    private:
        friend class TMemoGeometrie;
        static constexpr std::uint32_t kAucun = 0xffffffffu;
        const TMemoGeometrie* FMemo = nullptr;
        // The length of the lists that asked for this key, to size its tables of ranks.
        std::uint32_t FNbSources = 0;
        // Where this entry's ranks start in the memo's tables (kAucun before the first value)
        // and how many there are (a larger number moves them to the end of the table); a rank is
        // 0 when absent, else 1 + the place of the value.
        std::uint32_t FDebutFacteurs = kAucun;
        std::uint32_t FTailleFacteurs = 0;
        std::uint32_t FDebutLuminances = kAucun;
        std::uint32_t FTailleLuminances = 0;
    };

    // The entry of that key (for lists of nb_sources entries, entry 0 included), empty when new;
    // null when the budget is spent and the key is new (nothing will be kept for it). The entry
    // stays where it is until the next new key.
    Entree* entree(const Cle& cle_direction, std::size_t nb_sources);
    // Keeps a value of source `numero` in that entry, unless the budget is spent or the number
    // is not positive. An irradiance or radiance part already kept is left as it is.
    void gardeFacteur(Entree& entree_direction, std::int32_t numero, const RcDomaine& facteur);
    void gardeLuminance(Entree& entree_direction, std::int32_t numero,
                        const RcDomaine& surf_admission,
                        const std::vector<TAngleAdmission::OperationPoids>& operations);

    // The subtenses of a source seen from the surface's point (for limit values), which depend
    // neither on the viewing direction nor on filters: kept per source number for the last
    // duration asked.
    struct Alphas {
        double alpha = 0;
        double alpha2013 = 0;
    };
    // Null when not kept for that source and duration.
    const Alphas* alphas(std::int32_t numero, double duree) const;
    void gardeAlphas(std::int32_t numero, double duree, const Alphas& a);

    // The bounds of the indices of this point's searches (see BornesIndices), made by
    // activeBornes; null before. They are the working state of one filter selection's passes,
    // not geometry: the selection sets them, and the search reads and fills them through the
    // memo the point's surface holds (for the search, a memo it only reads).
    BornesIndices* bornes() const { return FBornes.get(); }
    BornesIndices& activeBornes() const;

    TMemoGeometrie(const TMemoGeometrie&) = delete;
    TMemoGeometrie& operator=(const TMemoGeometrie&) = delete;

private:
    static std::size_t hache(const Cle& c) noexcept;
    bool budgetEpuise() const { return FNombre >= FBudget; }
    // The place of a key in FCles, or FCles.size() when absent.
    std::size_t place(const Cle& c) const;
    void agranditTable();
    // The ranks of an entry in one of the tables, made when first needed.
    static std::uint32_t& rang(std::vector<std::uint32_t>& table, std::uint32_t& debut,
                               std::uint32_t& taille, std::uint32_t nb_sources, std::size_t numero);

    // The keys and their entries, in the order they came; an open-addressing table of their
    // places (0 empty, else 1 + the place), its size a power of two at least twice the keys.
    std::vector<Cle> FCles;
    std::vector<Entree> FEntrees;
    std::vector<std::uint32_t> FTable;
    std::vector<std::uint32_t> FRangsFacteurs;
    std::vector<Facteur> FFacteurs;
    std::vector<std::uint32_t> FRangsLuminances;
    std::vector<Luminance> FLuminances;
    TPoint3DLvx FCentre;
    std::size_t FBudget;
    std::size_t FNombre = 0;
    std::vector<Alphas> FAlphas; // by source number
    std::vector<bool> FAlphasPresents;
    std::uint64_t FDureeAlphas = 0; // bits
    mutable std::unique_ptr<BornesIndices> FBornes;
};

// The memos of the evaluation points of one location (the cells of a grid row by row, the
// points of a route, the point of a fixed workstation), with the description of the sources
// they were computed for: what a computation leaves to the filter selection that follows.
struct MemosPoste {
    EmpreinteGeometrie empreinte;
    std::vector<std::shared_ptr<TMemoGeometrie>> parPoint;

    bool vide() const { return parPoint.empty(); }
    std::size_t octets() const;
};

} // namespace lvx
