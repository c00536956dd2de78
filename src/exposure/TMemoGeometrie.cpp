// The memo of filter-independent geometry of a receiving surface.
#include "exposure/TMemoGeometrie.hpp"

#include "sources/DomainesSource.hpp"
#include "sources/TSource.hpp"
#include "sources/TTypeDeSource.hpp"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>

namespace lvx {

namespace {

// Reinterprets the double's bits, so every comparison built on it is exact: +0.0 and -0.0 differ,
// and a NaN matches only the same NaN pattern.
std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The radiance domains of a share record.
constexpr std::array<ChampDomaine, 4> kDomainesAdmission = {
    &RcDomaine::Vis_L, &RcDomaine::VisIra, &RcDomaine::Ira, &RcDomaine::Lumineux_L};

// The fields of a record outside `gardes` all hold +0: the record is then the kept fields.
template <std::size_t N>
bool seulement(const RcDomaine& r, const std::array<ChampDomaine, N>& gardes) {
    // A copy is cleared, so the caller's record is left untouched.
    RcDomaine reste = r;
    for (ChampDomaine champ : gardes)
        reste.*champ = 0.0;
    // Checked against the bit pattern of +0, so a -0.0 or a NaN in any other domain rejects the
    // record.
    for (ChampDomaine champ : kTousLesDomaines)
        if (bits(reste.*champ) != 0)
            return false;
    return true;
}

} // namespace

// The words are the list length, then eight per source from entry 1 on. The length comes first, so
// lists of different sizes never compare equal. Entry 0 is skipped.
EmpreinteGeometrie::EmpreinteGeometrie(const std::vector<const TSource*>& sources) {
    FMots.reserve(1 + 8 * sources.size());
    FMots.push_back(sources.size());
    for (std::size_t i = 1; i < sources.size(); ++i) {
        const TSource& s = *sources[i];
        const TPoint3DLvx& c = s.getCentreSourceDansRepereGeneral();
        const std::array<double, 3> angles = s.Inclinaison();
        // The number goes through uint32 so that a negative number is not sign-extended. Point and
        // angles are compared by their bits.
        FMots.insert(FMots.end(),
                     {static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.getNumSource())),
                      s.getTypeSource().getNumeroConstruction(), bits(c.getX()), bits(c.getY()),
                      bits(c.getZ()), bits(angles[0]), bits(angles[1]), bits(angles[2])});
    }
}

// Fails on a number below 1, on one at or past the list size, or on one seen twice. For a list of
// size 4, the numbers of entries 1 to 3 must be a permutation of 1, 2 and 3.
bool numerosDistincts(const std::vector<const TSource*>& sources) {
    std::vector<bool> vus(sources.size(), false);
    for (std::size_t i = 1; i < sources.size(); ++i) {
        const std::int32_t n = sources[i]->getNumSource();
        if (n < 1 || static_cast<std::size_t>(n) >= sources.size() ||
            vus[static_cast<std::size_t>(n)])
            return false;
        vus[static_cast<std::size_t>(n)] = true;
    }
    return true;
}

TMemoGeometrie::TMemoGeometrie(const TPoint3DLvx& centre, std::size_t budget)
    : FCentre(centre), FBudget(budget) {}

// The comparison is bitwise, so a point at -0.0 does not match a centre at +0.0.
bool TMemoGeometrie::pourCentre(const TPoint3DLvx& c) const {
    return bits(c.getX()) == bits(FCentre.getX()) && bits(c.getY()) == bits(FCentre.getY()) &&
           bits(c.getZ()) == bits(FCentre.getZ());
}

void TMemoGeometrie::elargitBudget(std::size_t budget) {
    FBudget = std::max(FBudget, budget);
}

// The sizes come from capacities, not element counts, so reserved but unused room is included. The
// presence bits are counted at one bit each.
std::size_t TMemoGeometrie::octets() const {
    return sizeof(*this) + FCles.capacity() * sizeof(Cle) + FEntrees.capacity() * sizeof(Entree) +
           FTable.capacity() * sizeof(std::uint32_t) +
           (FRangsFacteurs.capacity() + FRangsLuminances.capacity()) * sizeof(std::uint32_t) +
           FFacteurs.capacity() * sizeof(Facteur) + FLuminances.capacity() * sizeof(Luminance) +
           FAlphas.capacity() * sizeof(Alphas) + FAlphasPresents.capacity() / 8;
}

// Each component is stored as its bits, so the equality and the hash of Cle see exactly the inputs
// given.
TMemoGeometrie::Cle TMemoGeometrie::cle(double x, double y, double z, double duree) {
    return Cle{{bits(x), bits(y), bits(z), bits(duree)}};
}

// Mixes the four words one after another, so the same components in another order give another
// hash.
std::size_t TMemoGeometrie::hache(const Cle& c) noexcept {
    std::size_t h = 0;
    for (const std::uint64_t b : c.bits)
        h = (h ^ std::hash<std::uint64_t>{}(b)) * 1099511628211u;
    // The low bits pick the slot: fold the high ones in.
    return h ^ (h >> 29) ^ (h >> 47);
}

// Uses linear probing from the hashed slot. The loop always ends because the table is at most half
// full, so an empty slot exists.
std::size_t TMemoGeometrie::place(const Cle& c) const {
    if (FTable.empty())
        return FCles.size();
    const std::size_t masque = FTable.size() - 1;
    for (std::size_t i = hache(c) & masque;; i = (i + 1) & masque) {
        const std::uint32_t p = FTable[i];
        if (p == 0)
            return FCles.size();
        if (FCles[p - 1] == c)
            return p - 1;
    }
}

// The sizes start at 64 and double, so they stay powers of two and the mask works. Every key is
// reinserted, because its slot depends on the mask.
void TMemoGeometrie::agranditTable() {
    const std::size_t taille = std::max<std::size_t>(64, 2 * FTable.size());
    FTable.assign(taille, 0);
    const std::size_t masque = taille - 1;
    for (std::size_t k = 0; k < FCles.size(); ++k) {
        std::size_t i = hache(FCles[k]) & masque;
        while (FTable[i] != 0)
            i = (i + 1) & masque;
        FTable[i] = static_cast<std::uint32_t>(k + 1);
    }
}

// Only the four radiance domains are filled from surfAdmission. The other fields are whatever a
// default RcDomaine holds.
RcDomaine TMemoGeometrie::Luminance::partsAdmission() const {
    RcDomaine r;
    for (std::size_t d = 0; d < kDomainesAdmission.size(); ++d)
        r.*kDomainesAdmission[d] = surfAdmission[d];
    return r;
}

// While the entry has no ranks, FTailleFacteurs is 0. Any number then fails the size test, so the
// kAucun start is never read.
bool TMemoGeometrie::Entree::facteur(std::int32_t numero, RcDomaine& facteur_config) const {
    const auto k = static_cast<std::size_t>(numero);
    if (numero < 1 || k >= FTailleFacteurs)
        return false;
    const std::uint32_t r = FMemo->FRangsFacteurs[FDebutFacteurs + k];
    if (r == 0)
        return false;
    const Facteur& f = FMemo->FFacteurs[r - 1];
    facteur_config = RcDomaine{};
    for (std::size_t d = 0; d < kDomainesEclairement.size(); ++d)
        facteur_config.*kDomainesEclairement[d] = f[d];
    return true;
}

// This works the same way as facteur, and a rank of 0 means nothing is kept. The pointer points
// into FLuminances, so it is invalidated when a later gardeLuminance grows that vector.
const TMemoGeometrie::Luminance* TMemoGeometrie::Entree::luminance(std::int32_t numero) const {
    const auto k = static_cast<std::size_t>(numero);
    if (numero < 1 || k >= FTailleLuminances)
        return nullptr;
    const std::uint32_t r = FMemo->FRangsLuminances[FDebutLuminances + k];
    return r == 0 ? nullptr : &FMemo->FLuminances[r - 1];
}

// The budget is checked only for a new key, so keys already known are always found.
TMemoGeometrie::Entree* TMemoGeometrie::entree(const Cle& cle_direction, std::size_t nb_sources) {
    const std::size_t p = place(cle_direction);
    if (p < FCles.size())
        return &FEntrees[p];
    if (budgetEpuise())
        return nullptr;
    // The table grows before it passes half full. At 64 slots the 32nd key still fits, and the
    // 33rd (2*33 = 66 > 64) makes it 128.
    if (2 * (FCles.size() + 1) > FTable.size())
        agranditTable();
    FCles.push_back(cle_direction);
    // This emplace may reallocate FEntrees, so a pointer returned earlier becomes invalid.
    Entree& e = FEntrees.emplace_back();
    e.FMemo = this;
    e.FNbSources = static_cast<std::uint32_t>(nb_sources);
    const std::size_t masque = FTable.size() - 1;
    std::size_t i = hache(cle_direction) & masque;
    while (FTable[i] != 0)
        i = (i + 1) & masque;
    // The table stores the key's place plus 1, so that 0 can mark an empty slot.
    FTable[i] = static_cast<std::uint32_t>(FCles.size());
    return &e;
}

// The returned reference points into `table` and is valid only until that vector is resized.
std::uint32_t& TMemoGeometrie::rang(std::vector<std::uint32_t>& table, std::uint32_t& debut,
                                    std::uint32_t& taille, std::uint32_t nb_sources,
                                    std::size_t numero) {
    if (numero >= taille) {
        // First value, or a number beyond the ranks made: the ranks go to the end of the table.
        const std::size_t nouvelle = std::max<std::size_t>(numero + 1, nb_sources);
        const std::size_t fin = table.size();
        table.resize(fin + nouvelle, 0);
        // Before the first value there is nothing to copy.
        if (debut != Entree::kAucun)
            std::copy_n(table.begin() + debut, taille, table.begin() + fin);
        debut = static_cast<std::uint32_t>(fin);
        taille = static_cast<std::uint32_t>(nouvelle);
    }
    return table[debut + numero];
}

void TMemoGeometrie::gardeFacteur(Entree& e, std::int32_t numero, const RcDomaine& facteur) {
    // A record with any non-zero field outside the irradiance domains is dropped, since only those
    // seven are stored.
    if (numero < 1 || budgetEpuise() || !seulement(facteur, kDomainesEclairement))
        return;
    std::uint32_t& r = rang(FRangsFacteurs, e.FDebutFacteurs, e.FTailleFacteurs, e.FNbSources,
                            static_cast<std::size_t>(numero));
    if (r != 0)
        return;
    Facteur& f = FFacteurs.emplace_back();
    for (std::size_t d = 0; d < kDomainesEclairement.size(); ++d)
        f[d] = facteur.*kDomainesEclairement[d];
    r = static_cast<std::uint32_t>(FFacteurs.size());
    // FNombre counts the values kept, whether irradiance or radiance parts, not the keys. So the
    // budget bounds the values.
    ++FNombre;
}

void TMemoGeometrie::gardeLuminance(Entree& e, std::int32_t numero, const RcDomaine& surf,
                                    const std::vector<TAngleAdmission::OperationPoids>& ops) {
    // More than kOperationsMax operations would not fit in the fixed array that the copy below
    // writes into.
    if (numero < 1 || budgetEpuise() || ops.size() > kOperationsMax ||
        !seulement(surf, kDomainesAdmission))
        return;
    std::uint32_t& r = rang(FRangsLuminances, e.FDebutLuminances, e.FTailleLuminances, e.FNbSources,
                            static_cast<std::size_t>(numero));
    if (r != 0)
        return;
    Luminance& l = FLuminances.emplace_back();
    for (std::size_t d = 0; d < kDomainesAdmission.size(); ++d)
        l.surfAdmission[d] = surf.*kDomainesAdmission[d];
    l.nbOperations = ops.size();
    std::copy(ops.begin(), ops.end(), l.operations.begin());
    r = static_cast<std::uint32_t>(FLuminances.size());
    ++FNombre;
}

// Only the last duration stored with gardeAlphas can match. Any other duration gives null even for
// a number that is present.
const TMemoGeometrie::Alphas* TMemoGeometrie::alphas(std::int32_t numero, double duree) const {
    const auto k = static_cast<std::size_t>(numero);
    if (numero < 1 || bits(duree) != FDureeAlphas || k >= FAlphasPresents.size() ||
        !FAlphasPresents[k])
        return nullptr;
    return &FAlphas[k];
}

void TMemoGeometrie::gardeAlphas(std::int32_t numero, double duree, const Alphas& a) {
    if (numero < 1)
        return;
    // A new duration clears every presence flag but keeps the vectors' sizes. Values for the old
    // duration then read as absent.
    if (bits(duree) != FDureeAlphas) {
        FAlphasPresents.assign(FAlphasPresents.size(), false);
        FDureeAlphas = bits(duree);
    }
    const auto k = static_cast<std::size_t>(numero);
    // This grows to the number plus 1, since index 0 is never used. These values add nothing to
    // FNombre and are not limited by the budget.
    if (k >= FAlphas.size()) {
        FAlphas.resize(k + 1);
        FAlphasPresents.resize(k + 1, false);
    }
    FAlphas[k] = a;
    FAlphasPresents[k] = true;
}

// Clearing FTable also resets its size, so the next place call takes the empty-table branch.
void BornesIndices::oublie() {
    FCles.clear();
    FValeurs.clear();
    FTable.clear();
}

// The two bit patterns are combined asymmetrically by multiplying phi before the xor, so swapping
// theta and phi gives another hash.
std::size_t BornesIndices::hache(std::uint64_t theta, std::uint64_t phi) {
    std::uint64_t h = (theta ^ (phi * 0x9e3779b97f4a7c15u)) * 1099511628211u;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::size_t BornesIndices::place(std::uint64_t theta, std::uint64_t phi) const {
    if (FTable.empty())
        return FCles.size();
    const std::size_t masque = FTable.size() - 1;
    for (std::size_t i = hache(theta, phi) & masque;; i = (i + 1) & masque) {
        const std::uint32_t p = FTable[i];
        if (p == 0)
            return FCles.size();
        // Both angles must match bit for bit.
        if (FCles[p - 1][0] == theta && FCles[p - 1][1] == phi)
            return p - 1;
    }
}

// The table must be non-empty with a free slot, which garde ensures before it calls this.
void BornesIndices::inscrit(std::size_t k) {
    const std::size_t masque = FTable.size() - 1;
    std::size_t i = hache(FCles[k][0], FCles[k][1]) & masque;
    while (FTable[i] != 0)
        i = (i + 1) & masque;
    FTable[i] = static_cast<std::uint32_t>(k + 1);
}

// An unknown direction, or a domain index past the ten stored, reads as NaN. The caller treats NaN
// as no bound.
double BornesIndices::auPlus(double theta, double phi, std::size_t d) const {
    const std::size_t p = place(bits(theta), bits(phi));
    return p < FCles.size() && d < FValeurs[p].size() ? FValeurs[p][d]
                                                      : std::numeric_limits<double>::quiet_NaN();
}

void BornesIndices::garde(double theta, double phi, const Indices& indices,
                          const std::vector<RcDomaine>& facteurs) {
    // `!(x >= 0)` is also true for NaN, so one negative or NaN factor from entry 1 on drops the
    // whole direction.
    for (std::size_t i = 1; i < facteurs.size(); ++i)
        for (ChampDomaine champ : kDomainesEclairement)
            if (!(facteurs[i].*champ >= 0))
                return;
    const std::uint64_t t = bits(theta);
    const std::uint64_t f = bits(phi);
    const std::size_t p = place(t, f);
    if (p < FCles.size()) {
        // Both are bounds: the smaller is kept (a value that is not a number bounds nothing).
        for (std::size_t d = 0; d < indices.size(); ++d)
            if (!(FValeurs[p][d] <= indices[d]))
                FValeurs[p][d] = indices[d];
        return;
    }
    // This follows the same half-full growth rule as TMemoGeometrie, rebuilding every slot for the
    // new mask.
    if (2 * (FCles.size() + 1) > FTable.size()) {
        FTable.assign(std::max<std::size_t>(64, 2 * FTable.size()), 0);
        for (std::size_t k = 0; k < FCles.size(); ++k)
            inscrit(k);
    }
    FCles.push_back({t, f});
    FValeurs.push_back(indices);
    inscrit(FCles.size() - 1);
}

// The bounds are created on first use, through a mutable member, so a memo that is only read can
// still host them.
BornesIndices& TMemoGeometrie::activeBornes() const {
    if (!FBornes)
        FBornes = std::make_unique<BornesIndices>();
    return *FBornes;
}

// Null memos in parPoint are skipped.
std::size_t MemosPoste::octets() const {
    std::size_t n = 0;
    for (const auto& m : parPoint)
        if (m)
            n += m->octets();
    return n;
}

} // namespace lvx
