// The memo of filter-independent geometry of a receiving surface.
#include "exposure/TMemoGeometrie.hpp"

#include "sources/DomainesSource.hpp"
#include "sources/TSource.hpp"
#include "sources/TTypeDeSource.hpp"

#include <algorithm>
#include <bit>
#include <functional>

namespace lvx {

namespace {

std::uint64_t bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The place of a number in a table of ranks, the table grown when needed.
std::uint32_t& rang(std::vector<std::uint32_t>& rangs, std::size_t k, std::uint32_t taille) {
    if (k >= rangs.size())
        rangs.resize(std::max<std::size_t>(k + 1, taille), 0);
    return rangs[k];
}

// The radiance domains of a share record.
constexpr std::array<ChampDomaine, 4> kDomainesAdmission = {
    &RcDomaine::Vis_L, &RcDomaine::VisIra, &RcDomaine::Ira, &RcDomaine::Lumineux_L};

// The fields of a record outside `gardes` all hold +0: the record is then the kept fields.
template <std::size_t N>
bool seulement(const RcDomaine& r, const std::array<ChampDomaine, N>& gardes) {
    RcDomaine reste = r;
    for (ChampDomaine champ : gardes)
        reste.*champ = 0.0;
    for (ChampDomaine champ : kTousLesDomaines)
        if (bits(reste.*champ) != 0)
            return false;
    return true;
}

// The values an entry asked for by lists of nb_sources entries (entry 0 included) will hold.
std::size_t placesPrevues(std::uint32_t nb_sources) {
    return nb_sources > 1 ? nb_sources - 1 : 1;
}

} // namespace

EmpreinteGeometrie::EmpreinteGeometrie(const std::vector<const TSource*>& sources) {
    FMots.reserve(1 + 8 * sources.size());
    FMots.push_back(sources.size());
    for (std::size_t i = 1; i < sources.size(); ++i) {
        const TSource& s = *sources[i];
        const TPoint3DLvx& c = s.getCentreSourceDansRepereGeneral();
        const std::array<double, 3> angles = s.Inclinaison();
        FMots.insert(FMots.end(),
                     {static_cast<std::uint64_t>(static_cast<std::uint32_t>(s.getNumSource())),
                      s.getTypeSource().getNumeroConstruction(), bits(c.getX()), bits(c.getY()),
                      bits(c.getZ()), bits(angles[0]), bits(angles[1]), bits(angles[2])});
    }
}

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

bool TMemoGeometrie::pourCentre(const TPoint3DLvx& c) const {
    return bits(c.getX()) == bits(FCentre.getX()) && bits(c.getY()) == bits(FCentre.getY()) &&
           bits(c.getZ()) == bits(FCentre.getZ());
}

void TMemoGeometrie::elargitBudget(std::size_t budget) {
    FBudget = std::max(FBudget, budget);
}

std::size_t TMemoGeometrie::octets() const {
    // A node of the table: its key and entry and the link to the next node (the hash is cached).
    constexpr std::size_t kNoeud = sizeof(Cle) + sizeof(Entree) + 2 * sizeof(void*);
    std::size_t n = sizeof(*this) + FEntrees.bucket_count() * sizeof(void*) +
                    FAlphas.capacity() * sizeof(Alphas) + FAlphasPresents.capacity() / 8;
    for (const auto& [cle, e] : FEntrees)
        n += kNoeud +
             (e.FRangsFacteurs.capacity() + e.FRangsLuminances.capacity()) * sizeof(std::uint32_t) +
             e.FFacteurs.capacity() * sizeof(Facteur) +
             e.FLuminances.capacity() * sizeof(Luminance);
    return n;
}

TMemoGeometrie::Cle TMemoGeometrie::cle(double x, double y, double z, double duree) {
    return Cle{{bits(x), bits(y), bits(z), bits(duree)}};
}

std::size_t TMemoGeometrie::Hachage::operator()(const Cle& c) const noexcept {
    std::size_t h = 0;
    for (const std::uint64_t b : c.bits)
        h = (h ^ std::hash<std::uint64_t>{}(b)) * 1099511628211u;
    return h;
}

RcDomaine TMemoGeometrie::Luminance::partsAdmission() const {
    RcDomaine r;
    for (std::size_t d = 0; d < kDomainesAdmission.size(); ++d)
        r.*kDomainesAdmission[d] = surfAdmission[d];
    return r;
}

bool TMemoGeometrie::Entree::facteur(std::int32_t numero, RcDomaine& facteur_config) const {
    const auto k = static_cast<std::size_t>(numero);
    if (numero < 1 || k >= FRangsFacteurs.size() || FRangsFacteurs[k] == 0)
        return false;
    const Facteur& f = FFacteurs[FRangsFacteurs[k] - 1];
    facteur_config = RcDomaine{};
    for (std::size_t d = 0; d < kDomainesEclairement.size(); ++d)
        facteur_config.*kDomainesEclairement[d] = f[d];
    return true;
}

const TMemoGeometrie::Luminance* TMemoGeometrie::Entree::luminance(std::int32_t numero) const {
    const auto k = static_cast<std::size_t>(numero);
    if (numero < 1 || k >= FRangsLuminances.size() || FRangsLuminances[k] == 0)
        return nullptr;
    return &FLuminances[FRangsLuminances[k] - 1];
}

TMemoGeometrie::Entree* TMemoGeometrie::entree(const Cle& cle_direction, std::size_t nb_sources) {
    const auto it = FEntrees.find(cle_direction);
    if (it != FEntrees.end())
        return &it->second;
    if (budgetEpuise())
        return nullptr;
    Entree& e = FEntrees[cle_direction];
    e.FNbSources = static_cast<std::uint32_t>(nb_sources);
    return &e;
}

void TMemoGeometrie::gardeFacteur(Entree& e, std::int32_t numero, const RcDomaine& facteur) {
    if (numero < 1 || budgetEpuise() || !seulement(facteur, kDomainesEclairement))
        return;
    std::uint32_t& r = rang(e.FRangsFacteurs, static_cast<std::size_t>(numero), e.FNbSources);
    if (r != 0)
        return;
    // A list asks for all its sources in turn: room for all of them at the first.
    if (e.FFacteurs.empty())
        e.FFacteurs.reserve(placesPrevues(e.FNbSources));
    Facteur& f = e.FFacteurs.emplace_back();
    for (std::size_t d = 0; d < kDomainesEclairement.size(); ++d)
        f[d] = facteur.*kDomainesEclairement[d];
    r = static_cast<std::uint32_t>(e.FFacteurs.size());
    ++FNombre;
}

void TMemoGeometrie::gardeLuminance(Entree& e, std::int32_t numero, const RcDomaine& surf,
                                    const std::vector<TAngleAdmission::OperationPoids>& ops) {
    if (numero < 1 || budgetEpuise() || ops.size() > kOperationsMax ||
        !seulement(surf, kDomainesAdmission))
        return;
    std::uint32_t& r = rang(e.FRangsLuminances, static_cast<std::size_t>(numero), e.FNbSources);
    if (r != 0)
        return;
    if (e.FLuminances.empty())
        e.FLuminances.reserve(placesPrevues(e.FNbSources));
    Luminance& l = e.FLuminances.emplace_back();
    for (std::size_t d = 0; d < kDomainesAdmission.size(); ++d)
        l.surfAdmission[d] = surf.*kDomainesAdmission[d];
    l.nbOperations = ops.size();
    std::copy(ops.begin(), ops.end(), l.operations.begin());
    r = static_cast<std::uint32_t>(e.FLuminances.size());
    ++FNombre;
}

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
    if (bits(duree) != FDureeAlphas) {
        FAlphasPresents.assign(FAlphasPresents.size(), false);
        FDureeAlphas = bits(duree);
    }
    const auto k = static_cast<std::size_t>(numero);
    if (k >= FAlphas.size()) {
        FAlphas.resize(k + 1);
        FAlphasPresents.resize(k + 1, false);
    }
    FAlphas[k] = a;
    FAlphasPresents[k] = true;
}

std::size_t MemosPoste::octets() const {
    std::size_t n = 0;
    for (const auto& m : parPoint)
        if (m)
            n += m->octets();
    return n;
}

} // namespace lvx
