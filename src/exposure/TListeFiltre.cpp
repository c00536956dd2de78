// The search of protective filters for one location and its "Lfiltre" result file.
#include "exposure/TListeFiltre.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "exposure/TSvMaille.hpp"
#include "hazard/RcDomaine.hpp"
#include "hazard/TDomaine.hpp"
#include "hazard/TIntDomaine.hpp"
#include "sources/TSource.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

namespace lvx {

namespace {

constexpr const char* kTexteOui = "Oui";
constexpr const char* kTexteNon = "Non";
constexpr const char* kTexteNonTeste = "non testés, cette source ne présente pas de risque";
constexpr const char* kTexteIndicesParDomaine = "Indices par domaine";
constexpr const char* kTextePeau = "Peau";
// The domains of a line of the block "Indices par domaine", in order.
constexpr NomDomaine kDomainesFichier[] = {
    NomDomaine::Dom_Uvr,   NomDomaine::Dom_Uvbc,  NomDomaine::Dom_Uva,
    NomDomaine::Dom_Vis_E, NomDomaine::Dom_Vis_L, NomDomaine::Dom_VisIra,
    NomDomaine::Dom_Ira,   NomDomaine::Dom_Ir,    NomDomaine::Dom_IrPeau};

std::size_t rang(NomDomaine d) {
    return static_cast<std::size_t>(d);
}

// Whether the values of those domains can be written: a file holds finite numbers only.
template <typename Domaines> bool ecrivables(const IndicesParDomaine& v, const Domaines& domaines) {
    return std::all_of(std::begin(domaines), std::end(domaines),
                       [&](NomDomaine d) { return std::isfinite(v[rang(d)]); });
}

// A grid selection that keeps failing by a hair would otherwise tighten its threshold forever.
constexpr int kPassesMax = 1000;

// Each list takes two lines of a few bytes at least; a count above what the rest of the file
// could hold is a damaged file, refused before anything is allocated for it.
constexpr std::size_t kOctetsParListeMin = 4;

std::int32_t plafond(std::size_t octets_restants, std::size_t octets_par_element) {
    return static_cast<std::int32_t>(
        std::min<std::size_t>(octets_restants / octets_par_element, 1'000'000));
}

// Copies of the room's sources, each keeping the framework of its original.
std::vector<std::unique_ptr<TSource>> copieSources(const TabSource& sources) {
    std::vector<std::unique_ptr<TSource>> copies;
    copies.emplace_back();
    for (std::size_t i = 1; i < sources.size(); ++i) {
        auto c = std::make_unique<TSource>(*sources[i]);
        c->initRefVLE(sources[i]->getRefVLE());
        copies.push_back(std::move(c));
    }
    return copies;
}

std::unique_ptr<TSource> copieSource(const TSource& source) {
    auto c = std::make_unique<TSource>(source);
    c->initRefVLE(source.getRefVLE());
    return c;
}

TabSource listeDe(const std::vector<std::unique_ptr<TSource>>& sources) {
    TabSource l{nullptr};
    for (std::size_t i = 1; i < sources.size(); ++i)
        l.push_back(sources[i].get());
    return l;
}

// The eye-protection filter on every source for the lifetime of the guard.
class GardeProtectionOeil {
public:
    GardeProtectionOeil(const std::vector<std::unique_ptr<TSource>>& sources, const TFiltre& filtre)
        : FSources(sources) {
        for (std::size_t i = 1; i < FSources.size(); ++i)
            FSources[i]->ajouteFiltreProtectOeil(filtre);
    }
    ~GardeProtectionOeil() {
        for (std::size_t i = 1; i < FSources.size(); ++i)
            FSources[i]->supprimeFiltreProtectOeil();
    }
    GardeProtectionOeil(const GardeProtectionOeil&) = delete;
    GardeProtectionOeil& operator=(const GardeProtectionOeil&) = delete;

private:
    const std::vector<std::unique_ptr<TSource>>& FSources;
};

// Values of geometry a grid keeps during a filter selection: about 100 bytes each.
constexpr std::size_t kBudgetMemoGeometrie = 500'000;

// The passes of a selection change only filters: the location keeps the geometry it computes,
// which the sources' numbers (distinct) identify. It starts from the geometry its computation
// kept when that was kept for sources of the very same geometry; a memo of other sources (one
// moved, turned or given another type since) is dropped.
void gardeGeometrie(TPoste& poste, const TabSource& sources, MemosPoste memos, std::size_t budget) {
    if (!numerosDistincts(sources))
        return;
    if (!memos.vide() && memos.empreinte == EmpreinteGeometrie(sources))
        poste.reprendMemosGeometrie(std::move(memos.parPoint), budget);
    else
        poste.activeMemoGeometrie(budget);
}

// The effective irradiances of each source (entry 0 empty), on which the indices of the domains
// a search refines grow.
using Irradiances = std::vector<std::array<double, TDomaine::kValeurs.size()>>;

Irradiances irradiances(const TabSource& sources) {
    Irradiances r(sources.size());
    for (std::size_t i = 1; i < sources.size(); ++i)
        for (std::size_t k = 0; k < TDomaine::kValeurs.size(); ++k)
            r[i][k] = sources[i]->getEclairement().*TDomaine::kValeurs[k];
    return r;
}

// True when no source is stronger now than before in any domain (a value that is not a number
// counts as stronger): the indices the searches found before then bound those to come.
bool pasPlusFortes(const Irradiances& maintenant, const Irradiances& avant) {
    if (maintenant.size() != avant.size())
        return false;
    for (std::size_t i = 1; i < maintenant.size(); ++i)
        for (std::size_t k = 0; k < maintenant[i].size(); ++k)
            if (!(maintenant[i][k] <= avant[i][k]))
                return false;
    return true;
}

// Every effective value of every source, bit for bit: the searches depend on the sources
// through them only (the geometry stays), so that equal states give equal searches.
std::vector<std::uint64_t> etatSources(const TabSource& sources) {
    std::vector<std::uint64_t> etat;
    etat.reserve(2 * TDomaine::kValeurs.size() * sources.size());
    for (std::size_t i = 1; i < sources.size(); ++i)
        for (const TDomaine* d : {&sources[i]->getEclairement(), &sources[i]->getLuminance()})
            for (const auto champ : TDomaine::kValeurs)
                etat.push_back(std::bit_cast<std::uint64_t>(d->*champ));
    return etat;
}

std::int32_t globalDe(const TIntDomaine& drapeaux) {
    return drapeaux.FGlobal[1];
}

} // namespace

const char* libelleDomaineStocke(NomDomaine domaine) {
    for (std::size_t k = 0; k < kDomainesStockes.size(); ++k)
        if (kDomainesStockes[k] == domaine)
            return kLibellesDomaines[k];
    return "";
}

IndicesParDomaine indicesInconnus() {
    IndicesParDomaine v;
    v.fill(std::numeric_limits<double>::quiet_NaN());
    return v;
}

IndicesParDomaine indicesParDomaine(const TDomaine& indices) {
    IndicesParDomaine v = indicesInconnus();
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] = indices.retourneValeurPourDomaine(static_cast<NomDomaine>(k));
    return v;
}

std::unique_ptr<TPoste> copiePoste(const TPoste& poste) {
    return poste.clone();
}

TListeFiltre::TListeFiltre(std::int32_t taille_liste,
                           std::shared_ptr<const CatalogueFiltres> catalogue)
    : FCatalogue(catalogue ? std::move(catalogue) : std::make_shared<const CatalogueFiltres>()) {
    init(taille_liste);
}

void TListeFiltre::init(std::int32_t taille_liste) {
    if (taille_liste < 0)
        throw ErreurLvx("nombre de listes négatif : " + std::to_string(taille_liste));
    FNbListe = taille_liste;
    FListes.assign(static_cast<std::size_t>(taille_liste) + 1, Liste{});
}

// --- Readers ----------------------------------------------------------------------------------

const TListeFiltre::Liste& TListeFiltre::liste(std::int32_t n) const {
    if (n < 1 || n > FNbListe)
        throw ErreurLvx("liste " + std::to_string(n) + " hors de 1.." + std::to_string(FNbListe));
    return FListes[static_cast<std::size_t>(n)];
}

std::size_t TListeFiltre::filtre(std::int32_t n, std::int32_t j) const {
    const Liste& l = liste(n);
    if (j < 1 || static_cast<std::size_t>(j) > l.filtres.size())
        throw ErreurLvx("filtre " + std::to_string(j) + " hors de 1.." +
                        std::to_string(l.filtres.size()));
    return static_cast<std::size_t>(j) - 1;
}

std::int32_t TListeFiltre::getNbFiltresDeBase() const {
    return static_cast<std::int32_t>(FCatalogue->filtres.size());
}

const TFiltre& TListeFiltre::getFiltreDeBase(std::int32_t numero) const {
    if (numero < 1 || numero > getNbFiltresDeBase())
        throw ErreurLvx("filtre " + std::to_string(numero) + " hors de 1.." +
                        std::to_string(getNbFiltresDeBase()));
    return *FCatalogue->filtres[static_cast<std::size_t>(numero) - 1];
}

ReponseTestFiltre TListeFiltre::getIlexisteUnFiltre(std::int32_t n) const {
    return liste(n).reponse;
}

std::int32_t TListeFiltre::getNbFiltreBon(std::int32_t n) const {
    return static_cast<std::int32_t>(liste(n).filtres.size());
}

const TFiltre& TListeFiltre::getFiltre(std::int32_t n, std::int32_t j) const {
    return *liste(n).filtres[filtre(n, j)];
}

std::string TListeFiltre::getNomFiltre(std::int32_t n, std::int32_t j) const {
    return getFiltre(n, j).getNomFichFiltre();
}

std::string TListeFiltre::getIntituleFiltre(std::int32_t n, std::int32_t j) const {
    return getFiltre(n, j).getIntitule();
}

double TListeFiltre::getEchelonFiltre(std::int32_t n, std::int32_t j) const {
    return getFiltre(n, j).getEchelon2356();
}

double TListeFiltre::getIndiceFiltre(std::int32_t n, std::int32_t j) const {
    return liste(n).indices[filtre(n, j)];
}

const IndicesParDomaine& TListeFiltre::getIndicesFiltreParDomaine(std::int32_t n,
                                                                  std::int32_t j) const {
    return liste(n).domaines[filtre(n, j)];
}

// --- Lists ------------------------------------------------------------------------------------

void TListeFiltre::ajouteFiltreBon(std::size_t r, const Filtre& f, double indice,
                                   const IndicesParDomaine& domaines) {
    Liste& l = FListes[r];
    l.reponse = ReponseTestFiltre::RepOui;
    l.filtres.push_back(f);
    l.indices.push_back(indice);
    l.domaines.push_back(domaines);
}

void TListeFiltre::retireFiltre(std::size_t r, std::size_t j) {
    Liste& l = FListes[r];
    l.filtres.erase(l.filtres.begin() + static_cast<std::ptrdiff_t>(j));
    l.indices.erase(l.indices.begin() + static_cast<std::ptrdiff_t>(j));
    l.domaines.erase(l.domaines.begin() + static_cast<std::ptrdiff_t>(j));
    if (l.filtres.empty())
        l.reponse = ReponseTestFiltre::RepNon;
}

void TListeFiltre::trieParIndice(std::size_t r) {
    // Neighbours exchanged while the left one leaves less: a stable order by decreasing
    // residual index, equal indices keeping the catalogue order.
    Liste& l = FListes[r];
    bool echange = true;
    while (echange) {
        echange = false;
        for (std::size_t j = 0; j + 1 < l.indices.size(); ++j)
            if (l.indices[j] < l.indices[j + 1]) {
                std::swap(l.indices[j], l.indices[j + 1]);
                std::swap(l.filtres[j], l.filtres[j + 1]);
                std::swap(l.domaines[j], l.domaines[j + 1]);
                echange = true;
            }
    }
}

std::size_t TListeFiltre::numeroListe(const TSource& source) const {
    if (FNbListe < 2)
        return 1;
    const std::int32_t n = source.getNumSource();
    if (n < 1 || n > FNbListe)
        throw ErreurLvx("source " + std::to_string(n) + " hors de 1.." + std::to_string(FNbListe));
    return static_cast<std::size_t>(n);
}

// --- Single-source tests ----------------------------------------------------------------------

IndicesParDomaine TListeFiltre::indiceAvecFiltre(bool grille, TSvMaille& maille, TSource& s,
                                                 const TFiltre& f, double duree) const {
    maille.toutAzero();
    if (grille) {
        s.ajouteFiltreSource(f);
        maille.calculIndiceDansPlanUneSource(s, duree);
        s.supprimeFiltreSource();
    } else {
        s.ajouteFiltreProtectOeil(f);
        maille.calculIndiceDansPlanUneSourceOeilSeulement(s, duree);
        s.supprimeFiltreProtectOeil();
    }
    return indicesParDomaine(maille.getIPlan());
}

namespace {

// The location evaluated for one source alone (a fixed workstation is not: its point is its
// origin), then the point and duration at which filters are tried on that source.
std::unique_ptr<TSvMaille> mailleDeTest(const TPoste& poste, TSource& s, bool remettreAZero,
                                        double& duree) {
    std::unique_ptr<TPoste> copie = copiePoste(poste);
    if (remettreAZero)
        copie->valeurCalculeeAzero();
    switch (copie->getTypeDePoste()) {
    case TypePoste::grille:
        copie->risqueDansDirectionUneSource(s);
        break;
    case TypePoste::PMobile:
        copie->risqueDansDirectionUneSourceOeilSeulement(s);
        break;
    case TypePoste::PFixe:
        break;
    }
    TPoint3DLvx point;
    copie->retournePointTestPourFiltre(point, duree);
    auto maille = std::make_unique<TSvMaille>(point);
    // The test point is one of the location's points (a grid's cell, a route's point, the
    // workstation itself) unless nothing was found at risk: it then takes that point's geometry,
    // where the search looked straight at each source already.
    for (std::shared_ptr<TMemoGeometrie>& memo : copie->prendMemosGeometrie())
        if (memo && memo->pourCentre(point)) {
            maille->reprendMemoGeometrie(std::move(memo), 0);
            break;
        }
    maille->initConfigEclEtLuminance(s, duree);
    return maille;
}

} // namespace

void TListeFiltre::selectionneFiltresSource(const TPoste& poste, TSource& s) {
    const std::size_t r = numeroListe(s);
    const bool grille = poste.getTypeDePoste() == TypePoste::grille;
    double duree = 0;
    const std::unique_ptr<TSvMaille> maille = mailleDeTest(poste, s, false, duree);
    FListes[r] = Liste{ReponseTestFiltre::RepNon, {}, {}, {}};
    for (const Filtre& f : FCatalogue->filtres) {
        const IndicesParDomaine d = indiceAvecFiltre(grille, *maille, s, *f, duree);
        const double v = maille->getIndiceGlobal(NomDomaine::Dom_Global);
        if (v < FSeuilIndice)
            ajouteFiltreBon(r, f, v, d);
    }
    trieParIndice(r);
}

void TListeFiltre::verifieFiltresSource(const TPoste& poste, TSource& s) {
    const std::size_t r = numeroListe(s);
    const bool grille = poste.getTypeDePoste() == TypePoste::grille;
    double duree = 0;
    const std::unique_ptr<TSvMaille> maille = mailleDeTest(poste, s, true, duree);
    // Every filter present at the start is tested once.
    const std::vector<Filtre> depart = FListes[r].filtres;
    for (const Filtre& f : depart) {
        indiceAvecFiltre(grille, *maille, s, *f, duree);
        const double v = maille->getIndiceGlobal(NomDomaine::Dom_Global);
        if (v >= FSeuilIndice) {
            const auto& l = FListes[r].filtres;
            for (std::size_t j = 0; j < l.size(); ++j)
                if (l[j] == f) {
                    retireFiltre(r, j);
                    break;
                }
        }
    }
}

// --- Selections -------------------------------------------------------------------------------

bool TListeFiltre::testeChaqueSource(const TPoste& poste_etudie, const TabSource& sources_testees,
                                     MemosPoste memos) {
    const auto N = static_cast<std::int32_t>(sources_testees.size()) - 1;
    auto C = copieSources(sources_testees);
    for (std::size_t i = 1; i < C.size(); ++i)
        C[i]->supprimeFiltreSource();
    const TabSource L = listeDe(C);
    std::unique_ptr<TPoste> G = copiePoste(poste_etudie);
    G->supprimeFiltre();
    G->valeurCalculeeAzero();
    // Every pass below changes only filters.
    gardeGeometrie(*G, L, std::move(memos), kBudgetMemoGeometrie);
    // The first search orders the sources by its contribution counts: every candidate is
    // evaluated. Its indices, and those of every pass after it while the sources only lose
    // strength, bound the indices of the passes to come, which prune with them.
    G->regleBornesIndices(true, false, true);
    G->rechDirectionRisqueMax(true, L);
    if (G->getIGlobal(NomDomaine::Dom_Global) < 1)
        return true;
    Irradiances notees = irradiances(L);
    // The sources of the last pass (none yet: the search above evaluated no line of sight).
    std::vector<std::uint64_t> etatPasse;

    init(N);
    FSeuilIndice = 1;
    std::vector<std::int32_t> ordre(static_cast<std::size_t>(N) + 1, 0);
    std::iota(ordre.begin() + 1, ordre.end(), 1);
    G->contribSourceTriee(NomGrandeur::Indice, NomDomaine::Dom_Global, ordre);

    bool reponse = false;
    bool arret = false;
    int passes = 0;
    std::int32_t k = 1;
    do {
        const auto p = static_cast<std::size_t>(ordre[static_cast<std::size_t>(k)]);
        std::unique_ptr<TSource> s = copieSource(*C[p]);
        s->supprimeFiltreSource();
        switch (FListes[p].reponse) {
        case ReponseTestFiltre::NonTeste:
            selectionneFiltresSource(*G, *s);
            break;
        case ReponseTestFiltre::RepNon:
            arret = true;
            break;
        case ReponseTestFiltre::RepOui:
            verifieFiltresSource(*G, *s);
            break;
        }
        if (FListes[p].reponse == ReponseTestFiltre::RepOui)
            C[p]->ajouteFiltreSource(*FListes[p].filtres.front());
        // A filter that lets more through than the one it replaces (a later pass) makes the
        // kept indices no bound: they are noted again from this pass on.
        // A source that got no filter, or the one it had, leaves the sources as the last pass
        // searched them: the grid then stands as that pass left it.
        std::vector<std::uint64_t> etat = etatSources(L);
        if (etat != etatPasse) {
            Irradiances maintenant = irradiances(L);
            const bool bornees = pasPlusFortes(maintenant, notees);
            G->regleBornesIndices(true, bornees, !bornees);
            notees = std::move(maintenant);
            G->rechDirectionRisqueMax(true, L);
            G->risqueDansDirectionRisqueMax(L);
            etatPasse = std::move(etat);
        }
        const double g = G->getIGlobal(NomDomaine::Dom_Global);
        reponse = g < 1;
        if (k == FNbListe && !reponse) {
            // A full pass without success: the threshold is tightened by the excess and a new
            // pass starts. An index of exactly 1 tightens it by 1 % so that every pass makes
            // progress; a value that is not a number ends the search.
            ++passes;
            if (!(g >= 1) || passes >= kPassesMax)
                arret = true;
            else
                FSeuilIndice /= (g > 1 ? g : 1.01);
            k = 0;
        }
        ++k;
    } while (!reponse && !arret);
    return reponse;
}

bool TListeFiltre::testeEnsembleSource(const TPoste& poste_etudie, const TabSource& sources_testees,
                                       MemosPoste memos) {
    auto C = copieSources(sources_testees);
    const TabSource L = listeDe(C);
    std::unique_ptr<TPoste> W = copiePoste(poste_etudie);
    W->supprimeFiltre();
    W->valeurCalculeeAzero();
    // The passes below differ only by the eye protection worn.
    gardeGeometrie(*W, L, std::move(memos), kBudgetMemoGeometrie / 8);
    const auto N = static_cast<std::int32_t>(sources_testees.size()) - 1;
    const bool reponse = selectionneProtectionOeil(*W, C, L, N);
    // An eye-protection filter leaves the skin as it is: its indices are those of the sources
    // alone, searched in every direction.
    W->rechDirectionRisqueMax(true, L);
    FIndicesPeau = indicesInconnus();
    for (NomDomaine d : kDomainesPeau)
        FIndicesPeau[rang(d)] = W->getIGlobal(d);
    return reponse;
}

bool TListeFiltre::selectionneProtectionOeil(TPoste& poste,
                                             const std::vector<std::unique_ptr<TSource>>& C,
                                             const TabSource& L, std::int32_t N) {
    TPoste* const W = &poste;
    // Every filter below is tried in a search of its own; the indices of this one, with the
    // sources bare, bound theirs (see testeChaqueSource).
    W->regleBornesIndices(true, false, true);
    W->rechDirectionRisqueMax(false, L);
    W->regleBornesIndices(false, false);
    const Irradiances nues = irradiances(L);
    TIntDomaine drapeaux(1);
    W->intDomainedeRisqueMax(drapeaux);
    if (globalDe(drapeaux) == 0)
        return true;

    init(1);
    FSeuilIndice = 1;
    std::vector<std::int32_t> ordre(static_cast<std::size_t>(N) + 1, 0);
    std::iota(ordre.begin() + 1, ordre.end(), 1);
    W->contribSourceTriee(NomGrandeur::Indice, NomDomaine::Dom_Global, ordre);
    {
        std::unique_ptr<TSource> s = copieSource(*C[static_cast<std::size_t>(ordre[1])]);
        selectionneFiltresSource(*W, *s);
    }
    if (FListes[1].reponse != ReponseTestFiltre::RepOui)
        return false;

    {
        GardeProtectionOeil garde(C, *FListes[1].filtres.front());
        W->risqueDansDirectionRisqueMax(L);
    }
    W->intDomainedeRisque(drapeaux);
    if (globalDe(drapeaux) == 0)
        return true;

    // The first filter leaves a risk in some direction: every good filter is tried against all
    // the sources, in the directions of maximum risk it leaves.
    const std::vector<Filtre> depart = FListes[1].filtres;
    for (const Filtre& f : depart) {
        {
            GardeProtectionOeil garde(C, *f);
            W->regleBornesIndices(false, pasPlusFortes(irradiances(L), nues));
            W->rechDirectionRisqueMax(false, L);
            W->regleBornesIndices(false, false);
        }
        W->intDomainedeRisqueMax(drapeaux);
        auto& l = FListes[1];
        for (std::size_t j = 0; j < l.filtres.size(); ++j) {
            if (l.filtres[j] != f)
                continue;
            if (globalDe(drapeaux) == 1)
                retireFiltre(1, j);
            else {
                l.indices[j] = W->getIGlobal(NomDomaine::Dom_Global);
                l.domaines[j] = indicesParDomaine(W->getIndiceGlobal());
            }
            break;
        }
    }
    if (FListes[1].reponse == ReponseTestFiltre::RepNon)
        return false;
    trieParIndice(1);
    return true;
}

// --- Result file ------------------------------------------------------------------------------

std::string TListeFiltre::nomFichierResultats(TypePoste type, std::int32_t n) {
    std::string genre;
    switch (type) {
    case TypePoste::grille:
        genre = "GR";
        break;
    case TypePoste::PFixe:
        genre = "PWF";
        break;
    case TypePoste::PMobile:
        genre = "PWM";
        break;
    default:
        LVX_INATTEIGNABLE("a location kind outside the enumeration");
    }
    return "Lfiltre" + genre + std::to_string(n) + ".txt";
}

void TListeFiltre::sauvegarde(const std::string& repertoire_appli, TypePoste type,
                              std::int32_t n) const {
    const std::string nom = nomFichierResultats(type, n);
    EcrivainTexte f;
    f.entier(FNbListe, 3).finLigne();
    for (std::int32_t i = 1; i <= FNbListe; ++i) {
        const Liste& l = FListes[static_cast<std::size_t>(i)];
        if (type == TypePoste::grille)
            f.entier(i, 2).texte("    ");
        f.entier(static_cast<long long>(l.filtres.size()), 2).finLigne();
        switch (l.reponse) {
        case ReponseTestFiltre::RepOui:
            f.ligne(kTexteOui);
            break;
        case ReponseTestFiltre::RepNon:
            f.ligne(kTexteNon);
            break;
        case ReponseTestFiltre::NonTeste:
            f.ligne(kTexteNonTeste);
            break;
        }
        if (l.reponse != ReponseTestFiltre::RepOui)
            continue;
        for (std::size_t j = 0; j < l.filtres.size(); ++j) {
            std::string code = l.filtres[j]->getNomFichFiltre();
            code.resize(8, ' ');
            f.texte(code)
                .texte("     ")
                .fixe(l.filtres[j]->getEchelon2356(), 4, 1)
                .texte("     ")
                .e23(l.indices[j])
                .texte("  ")
                .ligne(l.filtres[j]->getIntitule());
        }
    }
    // The indices per domain follow the lists, where a reader of the lists alone stops.
    bool bloc = ecrivables(FIndicesPeau, kDomainesPeau);
    for (std::int32_t i = 1; i <= FNbListe; ++i)
        for (const IndicesParDomaine& d : FListes[static_cast<std::size_t>(i)].domaines)
            bloc = bloc || ecrivables(d, kDomainesFichier);
    if (bloc) {
        f.ligne(kTexteIndicesParDomaine);
        for (std::int32_t i = 1; i <= FNbListe; ++i) {
            const Liste& l = FListes[static_cast<std::size_t>(i)];
            for (std::size_t j = 0; j < l.domaines.size(); ++j) {
                if (!ecrivables(l.domaines[j], kDomainesFichier))
                    continue;
                f.entier(i, 3).entier(static_cast<long long>(j + 1), 4);
                for (NomDomaine d : kDomainesFichier)
                    f.texte(" ").e23(l.domaines[j][rang(d)]);
                f.finLigne();
            }
        }
        if (ecrivables(FIndicesPeau, kDomainesPeau)) {
            f.texte(kTextePeau);
            for (NomDomaine d : kDomainesPeau)
                f.texte(" ").e23(FIndicesPeau[rang(d)]);
            f.finLigne();
        }
    }
    f.enregistrer(repertoire_appli + nom, Encodage::Cp1252);
}

void TListeFiltre::chargeResultats(const std::string& racine, const std::string& repertoire_appli,
                                   TypePoste type, std::int32_t n) {
    LecteurTexte f(repertoire_appli + nomFichierResultats(type, n), Encodage::Cp1252);
    const std::int32_t nbListes = f.lireEntierEntre(
        "the number of lists", 0, plafond(f.octetsRestants(), kOctetsParListeMin));
    f.passerLigne();
    std::vector<Liste> listes(static_cast<std::size_t>(nbListes) + 1);
    // A filter is good for many lists: its file is read once per load, each list gets a copy.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const TFiltre>> filtresLus;
    for (std::int32_t i = 1; i <= nbListes; ++i) {
        Liste& l = listes[static_cast<std::size_t>(i)];
        if (type == TypePoste::grille) {
            const std::int32_t numero = f.lireEntier("the list number");
            if (numero != i)
                throw ErreurFichier::attendu(
                    f.nomFichier(), f.numeroLigne(),
                    Libelle::compose("list %1", {Libelle::texteValeur(std::to_string(i))}),
                    Libelle::texteValeur(std::to_string(numero)));
        }
        const std::int32_t compte =
            f.lireEntierEntre("the number of good filters", 0, plafond(f.octetsRestants(), 8));
        f.passerLigne();
        const std::string etat =
            f.ligneObligatoire(Libelle::compose("the answer of list %1",
                                                {Libelle::texteValeur(std::to_string(i))}))
                .substr(0, 3);
        l.reponse = etat == kTexteOui   ? ReponseTestFiltre::RepOui
                    : etat == kTexteNon ? ReponseTestFiltre::RepNon
                                        : ReponseTestFiltre::NonTeste;
        if (l.reponse != ReponseTestFiltre::RepOui)
            continue;
        if (compte == 0)
            throw ErreurFichier::detail(
                f.nomFichier(), f.numeroLigne(),
                Libelle::compose("list %1 answers \"Oui\" but holds no filter",
                                 {Libelle::texteValeur(std::to_string(i))}));
        for (std::int32_t j = 1; j <= compte; ++j) {
            const std::int64_t ligne = f.numeroLigne();
            const std::string texte = f.ligneObligatoire(Libelle::compose(
                "good filter %1 of list %2", {Libelle::texteValeur(std::to_string(j)),
                                              Libelle::texteValeur(std::to_string(i))}));
            auto erreur = [&](Libelle detail) {
                return ErreurFichier::detail(f.nomFichier(), ligne, std::move(detail));
            };
            const std::string code = sansBlancsAutour(texte.substr(0, 8));
            if (code.empty())
                throw erreur(libelleAttendu("a filter's file name",
                                            Libelle::texteValeur("\"" + texte + "\"")));
            // The index follows the name and the scale number; the title is the rest.
            const std::size_t debut =
                texte.find_first_not_of(' ', std::min<std::size_t>(22, texte.size()));
            const std::size_t fin =
                debut == std::string::npos ? std::string::npos : texte.find(' ', debut);
            const std::string jeton =
                debut == std::string::npos
                    ? std::string{}
                    : texte.substr(debut,
                                   fin == std::string::npos ? std::string::npos : fin - debut);
            double indice = 0;
            if (!analyserReel(jeton, indice) || !std::isfinite(indice))
                throw erreur(libelleAttendu(Libelle::compose("the residual index of filter %1",
                                                             {Libelle::texteValeur(code)}),
                                            Libelle::texteValeur("\"" + jeton + "\"")));
            const std::string titre =
                fin == std::string::npos ? std::string{} : sansBlancsAutour(texte.substr(fin));
            try {
                std::shared_ptr<const TFiltre>& lu = filtresLus[{code, titre}];
                if (!lu)
                    lu = std::make_shared<const TFiltre>(racine, code, titre);
                l.filtres.push_back(std::make_shared<TFiltre>(*lu));
            } catch (const std::exception& e) {
                // The filter's own error keeps its pieces, to be worded with the rest.
                const auto* lvx = dynamic_cast<const ErreurLvx*>(&e);
                throw erreur(Libelle::compose(
                    "filter \"%1\": %2",
                    {Libelle::texteValeur(code),
                     lvx ? lvx->libelleComplet() : Libelle::texteValeur(e.what())}));
            }
            l.indices.push_back(indice);
            l.domaines.push_back(indicesInconnus());
        }
    }
    IndicesParDomaine peau = indicesInconnus();
    lireIndicesParDomaine(f, listes, peau);
    FNbListe = nbListes;
    FListes = std::move(listes);
    FIndicesPeau = peau;
}

void TListeFiltre::lireIndicesParDomaine(LecteurTexte& f, std::vector<Liste>& listes,
                                         IndicesParDomaine& peau) const {
    if (f.finFichierApresBlancs())
        return;
    const std::int64_t entete = f.numeroLigne();
    const std::string titre = sansBlancsAutour(f.lireLigne());
    if (titre != kTexteIndicesParDomaine)
        f.echecAttendu(entete,
                       Libelle::texteValeur(std::string("\"") + kTexteIndicesParDomaine + "\""),
                       Libelle::texteValeur("\"" + titre + "\""));
    const auto nbListes = static_cast<std::int32_t>(listes.size()) - 1;
    while (!f.finFichierApresBlancs()) {
        const std::int64_t ligne = f.numeroLigne();
        const std::string mot = f.lireMot();
        IndicesParDomaine* cible = nullptr;
        const NomDomaine* premier = std::begin(kDomainesFichier);
        const NomDomaine* dernier = std::end(kDomainesFichier);
        if (mot == kTextePeau) {
            cible = &peau;
            premier = kDomainesPeau.data();
            dernier = kDomainesPeau.data() + kDomainesPeau.size();
        } else {
            std::int32_t i = 0;
            if (!analyserEntier(mot, i) || i < 1 || i > nbListes)
                f.echecAttendu(ligne,
                               Libelle::compose("a list number between 1 and %1 or \"Peau\"",
                                                {Libelle::texteValeur(std::to_string(nbListes))}),
                               Libelle::texteValeur("\"" + mot + "\""));
            Liste& l = listes[static_cast<std::size_t>(i)];
            const std::int32_t j =
                f.lireEntierEntre(Libelle::compose("the good filter's number in list %1",
                                                   {Libelle::texteValeur(std::to_string(i))}),
                                  1, static_cast<std::int32_t>(l.domaines.size()));
            cible = &l.domaines[static_cast<std::size_t>(j) - 1];
        }
        for (const NomDomaine* d = premier; d != dernier; ++d) {
            const double v = f.lireReel(Libelle::compose(
                "the index of domain %1",
                {Libelle::texteValeur(sansBlancsAutour(libelleDomaineStocke(*d)))}));
            if (v < 0)
                throw ErreurFichier::horsBornes(
                    f.nomFichier(), f.numeroLigne(),
                    Libelle::compose(
                        "the index of domain %1",
                        {Libelle::texteValeur(sansBlancsAutour(libelleDomaineStocke(*d)))}),
                    "0", "1e308", formatReelCourt(v));
            (*cible)[rang(*d)] = v;
        }
        if (cible != &peau) {
            IndicesParDomaine& v = *cible;
            v[rang(NomDomaine::Dom_Vis)] =
                std::max(v[rang(NomDomaine::Dom_Vis_E)], v[rang(NomDomaine::Dom_Vis_L)]);
        }
        f.passerLigne();
    }
}

} // namespace lvx
