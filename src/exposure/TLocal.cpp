// The room: lists of placed objects kept numbered 1 .. n, the whole computation, the filter
// selection and the room's files.
#include "exposure/TLocal.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "exposure/TAvancement.hpp"
#include "exposure/TravailCalcul.hpp"
#include "exposure/TravauxParLots.hpp"
#include "hazard/TFiltre.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "sources/TContexteApplication.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <type_traits>
#include <utility>

namespace lvx {

namespace {

template <typename T> T& element(const ListeBase1<std::unique_ptr<T>>& liste, std::int32_t n) {
    if (n < 1 || static_cast<std::size_t>(n) > liste.nombre())
        throw ErreurLvx("index " + std::to_string(n) + " outside 1.." +
                        std::to_string(liste.nombre()));
    return *liste[static_cast<std::size_t>(n)];
}

std::int32_t nombre(std::size_t n) {
    return static_cast<std::int32_t>(n);
}

void agrandit(TPoint3DLvx& max, const TPoint3DLvx& p) {
    max.modifCoord(std::max(max.getX(), p.getX()), std::max(max.getY(), p.getY()),
                   std::max(max.getZ(), p.getZ()));
}

// Line 2 of "Local.DAT": "0 " or "1 " for the validity of the results, then "1" under the
// ICNIRP 2013 guidelines (nothing, or "0", under the regulation). The line is read whole, field
// by field: a framework field of anything else is refused rather than taken for the regulation.
void lireLigneCalcul(LecteurTexte& f, bool& calcul, TypeRefVLE& ref) {
    const std::string ligne = f.lireLigne();
    const std::int64_t numero = f.numeroLigne() - 1;
    std::vector<std::string> champs;
    std::size_t apresValidite = ligne.size(); // where the field after the validity starts
    {
        std::size_t debut = 0;
        while ((debut = ligne.find_first_not_of(" \t\r", debut)) != std::string::npos) {
            const std::size_t fin = std::min(ligne.find_first_of(" \t\r", debut), ligne.size());
            if (champs.size() == 1)
                apresValidite = debut;
            champs.push_back(ligne.substr(debut, fin - debut));
            debut = fin;
        }
    }
    if (champs.empty() || (champs[0] != "0" && champs[0] != "1"))
        throw ErreurFichier::attendu(f.nomFichier(), numero, "the validity of the results (0 or 1)",
                                     Libelle::texteValeur("\"" + ligne + "\""));
    calcul = champs[0] != "0";
    if (champs.size() > 2 || (champs.size() == 2 && champs[1] != "0" && champs[1] != "1"))
        throw ErreurFichier::attendu(
            f.nomFichier(), numero,
            "the framework (nothing or 0 for the regulation, 1 for ICNIRP 2013)",
            Libelle::texteValeur("\"" + ligne.substr(apresValidite) + "\""));
    ref = champs.size() == 2 && champs[1] == "1" ? TypeRefVLE::ICNIRP2013 : TypeRefVLE::Reglement;
}

bool lireDrapeau(LecteurTexte& f) {
    const std::int32_t v = f.lireEntierEntre("a flag", 0, 1);
    f.passerLigne();
    return v != 0;
}

} // namespace

void sauvegardeFichierSecours(const std::string& chemin, const std::string& chemin_sauvegarde) {
    // The backup is a copy of the complete previous file, written like every file of a save;
    // the file itself stays in place until its new version replaces it in one rename.
    copierSecoursAtomique(chemin, chemin_sauvegarde);
}

TLocal::TLocal() = default;
TLocal::~TLocal() = default;

template <typename F> decltype(auto) TLocal::selonType(TypePoste type, F&& f) {
    switch (type) {
    case TypePoste::grille:
        return f(FGrilles);
    case TypePoste::PFixe:
        return f(FPostesFixes);
    case TypePoste::PMobile:
        return f(FPostesMobiles);
    }
    LVX_INATTEIGNABLE("a location kind outside the enumeration");
}

template <typename F> decltype(auto) TLocal::selonType(TypePoste type, F&& f) const {
    switch (type) {
    case TypePoste::grille:
        return f(FGrilles);
    case TypePoste::PFixe:
        return f(FPostesFixes);
    case TypePoste::PMobile:
        return f(FPostesMobiles);
    }
    LVX_INATTEIGNABLE("a location kind outside the enumeration");
}

template <typename F> void TLocal::pourChaqueType(F&& f) {
    f(FGrilles);
    f(FPostesFixes);
    f(FPostesMobiles);
}

template <typename F> void TLocal::pourChaqueType(F&& f) const {
    f(FGrilles);
    f(FPostesFixes);
    f(FPostesMobiles);
}

TSource& TLocal::getListeSource(std::int32_t n) const {
    return element(FListeSources, n);
}

TabSource TLocal::getListeSource() const {
    TabSource liste{nullptr};
    for (const auto& s : FListeSources)
        liste.push_back(s.get());
    return liste;
}

std::int32_t TLocal::nombrePostes(TypePoste type) const {
    return selonType(type, [](const auto& c) { return nombre(c.objets.nombre()); });
}
TPoste& TLocal::poste(TypePoste type, std::int32_t n) const {
    return selonType(type, [n](const auto& c) -> TPoste& { return element(c.objets, n); });
}
TListeFiltre* TLocal::listeFiltre(TypePoste type, std::int32_t n) const {
    return selonType(type, [n](const auto& c) -> TListeFiltre* {
        element(c.objets, n); // the number is checked against the objects
        const auto i = static_cast<std::size_t>(n);
        return i <= c.filtres.nombre() ? c.filtres[i].get() : nullptr;
    });
}
bool TLocal::listeFiltreCalculee(TypePoste type) const {
    return selonType(type, [](const auto& c) { return c.filtresCalcules; });
}

TQuadrillage& TLocal::getListeGrille(std::int32_t n) const {
    return element(FGrilles.objets, n);
}
TPosteWFixe& TLocal::getListePosteFixe(std::int32_t n) const {
    return element(FPostesFixes.objets, n);
}
TPosteWMobil& TLocal::getListePosteMobile(std::int32_t n) const {
    return element(FPostesMobiles.objets, n);
}

bool TLocal::getTousLesPostesFixesOntunFiltre() const {
    return std::all_of(FPostesFixes.objets.begin(), FPostesFixes.objets.end(),
                       [](const auto& p) { return p->getAUnFiltre(); });
}
bool TLocal::getTousLesPostesMobilesOntunFiltre() const {
    return std::all_of(FPostesMobiles.objets.begin(), FPostesMobiles.objets.end(),
                       [](const auto& p) { return p->getAUnFiltre(); });
}
bool TLocal::getToutesLesSourcesOntunFiltre() const {
    return std::all_of(FListeSources.begin(), FListeSources.end(),
                       [](const auto& s) { return s->getAUnFiltre(); });
}
bool TLocal::getToutesLesSourcesSpectreOk() const {
    return std::all_of(FListeSources.begin(), FListeSources.end(),
                       [](const auto& s) { return s->getTousLesSpectreOk(); });
}

// --- Settings ---------------------------------------------------------------------------------

bool TLocal::dimensionsCompatibles(const TPoint3DLvx& P) {
    TPoint3DLvx m(0, 0, 0);
    for (const auto& s : FListeSources)
        agrandit(m, s->getCentreSourceDansRepereGeneral());
    for (const auto& p : FPostesFixes.objets)
        agrandit(m, p->getOrigine());
    for (const auto& p : FPostesMobiles.objets) {
        TPoint3DLvx route(0, 0, 0);
        p->coordMax(route);
        agrandit(m, route);
    }
    for (const auto& g : FGrilles.objets) {
        const TPoint3DLvx& o = g->getOrigine();
        agrandit(m, TPoint3DLvx(o.getX() + g->getLx(), o.getY() + g->getLy(), o.getZ()));
    }
    FCoordMax = m;
    return !(m.getX() > P.getX() || m.getY() > P.getY() || m.getZ() > P.getZ());
}

std::vector<Libelle> TLocal::objetsHorsLocal() const {
    const auto dehors = [this](const TPoint3DLvx& p) {
        return p.getX() < 0 || p.getY() < 0 || p.getZ() < 0 || p.getX() > FLongueur ||
               p.getY() > FLargeur || p.getZ() > FHauteur;
    };
    std::vector<Libelle> r;
    const auto signale = [&](const char* quoi, std::size_t n) {
        r.push_back(
            Libelle::compose("Outside the room (%2 x %3 x %4 m): %1",
                             {Libelle::compose(quoi, {Libelle::texteValeur(std::to_string(n))}),
                              Libelle::texteValeur(formatReelCourt(FLongueur)),
                              Libelle::texteValeur(formatReelCourt(FLargeur)),
                              Libelle::texteValeur(formatReelCourt(FHauteur))}));
    };
    for (std::size_t n = 1; n <= FListeSources.nombre(); ++n)
        if (dehors(FListeSources[n]->getCentreSourceDansRepereGeneral()))
            signale("source %1", n);
    for (std::size_t n = 1; n <= FPostesFixes.objets.nombre(); ++n)
        if (dehors(FPostesFixes.objets[n]->getOrigine()))
            signale("fixed workstation %1", n);
    for (std::size_t n = 1; n <= FPostesMobiles.objets.nombre(); ++n) {
        const TPosteWMobil& route = *FPostesMobiles.objets[n];
        for (std::int32_t k = 1; k <= route.indiceMaxPoints(); ++k)
            if (dehors(route.coordPoint(k))) {
                signale("mobile workstation %1", n);
                break;
            }
    }
    for (std::size_t n = 1; n <= FGrilles.objets.nombre(); ++n) {
        const TQuadrillage& g = *FGrilles.objets[n];
        const TPoint3DLvx& o = g.getOrigine();
        if (dehors(o) || dehors(TPoint3DLvx(o.getX() + g.getLx(), o.getY() + g.getLy(), o.getZ())))
            signale("grid %1", n);
    }
    return r;
}

bool TLocal::initDimensionsLocal(double Long, double Larg, double Haut) {
    if (!dimensionsCompatibles(TPoint3DLvx(Long, Larg, Haut)))
        return false;
    FLongueur = Long;
    FLargeur = Larg;
    FHauteur = Haut;
    majEchelle();
    return true;
}

void TLocal::majEchelle() {
    FEchelle.modifCoord(FLongueur / 10, FLargeur / 10, FHauteur / 10);
}

void TLocal::initRefVLE(TypeRefVLE V_RefVLE) {
    FRefVLE = V_RefVLE;
    FReferentielDeRisques = &referentielPour(V_RefVLE); // "Référentiel inconnu" otherwise
}

void TLocal::invalideCalculs() {
    FCalculEffectue = false;
    pourChaqueType([](auto& c) { c.filtresCalcules = false; });
    oublieMemosGeometrie();
}

void TLocal::oublieMemosGeometrie() {
    pourChaqueType([](auto& c) { c.memos.clear(); });
}

std::size_t TLocal::octetsMemoGeometrie() const {
    std::size_t n = 0;
    pourChaqueType([&n](const auto& c) {
        for (const MemosPoste& m : c.memos)
            n += m.octets();
    });
    return n;
}

// --- Lists ------------------------------------------------------------------------------------

void TLocal::ajouteSource(const TSource& S) {
    auto s = std::make_unique<TSource>(S);
    s->initNumSource(FNbSources + 1);
    FListeSources.ajouter(std::move(s));
    FNbSources = nombre(FListeSources.nombre());
    invalideCalculs();
}

void TLocal::modifieSource(const TSource& S, std::int32_t NumSource) {
    TSource& s = element(FListeSources, NumSource);
    s.init(S);
    s.initNumSource(NumSource);
    invalideCalculs();
}

void TLocal::supprimeSource(std::int32_t NumSource) {
    element(FListeSources, NumSource);
    FListeSources.supprimer(static_cast<std::size_t>(NumSource));
    FNbSources = nombre(FListeSources.nombre());
    for (std::int32_t i = 1; i <= FNbSources; ++i)
        FListeSources[static_cast<std::size_t>(i)]->initNumSource(i);
    invalideCalculs();
}

// The room's grids together hold at most kMaillesLocalMax cells, as its grids file can: a grid
// that would go beyond is refused, with the other grids' cells counted (but the one it replaces).
void TLocal::verifieTaille(const TQuadrillage& g, std::int32_t remplacee) const {
    std::int64_t autres = 0;
    for (std::int32_t n = 1; n <= getNbGrille(); ++n)
        if (n != remplacee)
            autres +=
                static_cast<std::int64_t>(getListeGrille(n).getNx()) * getListeGrille(n).getNy();
    if (autres + static_cast<std::int64_t>(g.getNx()) * g.getNy() > kMaillesLocalMax)
        throw ErreurLvx(libelleAttendu(
            Libelle::compose("grids of at most %1 cells together in a room",
                             {Libelle::texteValeur(std::to_string(kMaillesLocalMax))}),
            Libelle::compose("a further grid of %1",
                             {Libelle::texteValeur(std::to_string(g.getNx()) + " x " +
                                                   std::to_string(g.getNy()))})));
}

// The same for the points of the room's routes (kPointsParcoursLocalMax).
void TLocal::verifieTaille(const TPosteWMobil& p, std::int32_t remplace) const {
    std::int64_t autres = 0;
    for (std::int32_t n = 1; n <= getNbPWMobil(); ++n)
        if (n != remplace)
            autres += getListePosteMobile(n).indiceMaxPoints();
    if (autres + p.indiceMaxPoints() > kPointsParcoursLocalMax)
        throw ErreurLvx(libelleAttendu(
            Libelle::compose("routes of at most %1 points together in a room",
                             {Libelle::texteValeur(std::to_string(kPointsParcoursLocalMax))}),
            Libelle::compose("a further route of %1 points",
                             {Libelle::texteValeur(std::to_string(p.indiceMaxPoints()))})));
}

namespace {
// The location p as the kind of collection c holds it; a location of another kind is refused.
template <typename T>
const T& duType(const ListeBase1<std::unique_ptr<T>>&, TypePoste type, const TPoste& p) {
    LVX_ASSERT(p.getTypeDePoste() == type);
    return static_cast<const T&>(p);
}
} // namespace

void TLocal::ajoutePoste(TypePoste type, const TPoste& p) {
    selonType(type, [&](auto& c) {
        const auto& objet = duType(c.objets, type, p);
        verifieTaille(objet, 0);
        c.objets.ajouter(std::make_unique<std::remove_cvref_t<decltype(objet)>>(objet));
        c.filtres.redimensionner(c.objets.nombre());
    });
    invalideCalculs();
}

void TLocal::modifiePoste(TypePoste type, const TPoste& p, std::int32_t n) {
    selonType(type, [&](auto& c) {
        const auto& objet = duType(c.objets, type, p);
        verifieTaille(objet, n);
        element(c.objets, n).init(objet);
    });
    invalideCalculs();
}

// Removes location n and its filter list (when the list array reaches it), the array keeping the
// length of the object list.
void TLocal::supprimePoste(TypePoste type, std::int32_t n) {
    selonType(type, [n](auto& c) {
        element(c.objets, n);
        const auto i = static_cast<std::size_t>(n);
        c.objets.supprimer(i);
        if (i <= c.filtres.nombre())
            c.filtres.supprimer(i);
        c.filtres.redimensionner(c.objets.nombre());
    });
    invalideCalculs();
}

void TLocal::poseFiltrePoste(TypePoste type, std::int32_t n, const TFiltre& f) {
    LVX_ASSERT(type != TypePoste::grille); // a grid wears no filter
    poste(type, n).ajouteFiltre(f);
    invalideCalculs();
}

void TLocal::retireFiltrePoste(TypePoste type, std::int32_t n) {
    LVX_ASSERT(type != TypePoste::grille);
    poste(type, n).supprimeFiltre();
    invalideCalculs();
}

void TLocal::ajouteFiltreSource(std::int32_t n, const TFiltre& f) {
    element(FListeSources, n).ajouteFiltreSource(f);
    invalideCalculs();
}
void TLocal::modifieFiltreSource(std::int32_t n, const TFiltre& f) {
    ajouteFiltreSource(n, f);
}
void TLocal::supprimeFiltreSource(std::int32_t n) {
    element(FListeSources, n).supprimeFiltreSource();
    invalideCalculs();
}

void TLocal::rotationAxeVisGrille(std::int32_t n, double rot_X, double rot_Y, double rot_Z) {
    TQuadrillage& g = element(FGrilles.objets, n);
    g.rotationAxeVis(rot_X, rot_Y, rot_Z);
    g.risqueDansDirectionAxeVision(getListeSource());
}
void TLocal::rotationAxeVisPosteFixe(std::int32_t n, double rot_X, double rot_Y, double rot_Z) {
    TPosteWFixe& p = element(FPostesFixes.objets, n);
    p.rotationAxeVis(rot_X, rot_Y, rot_Z);
    p.risqueDansDirectionAxeVision(getListeSource());
}

// --- Computation ------------------------------------------------------------------------------

void TLocal::lanceCalcul(TAvancement* avancement) {
    // A point inside or on a source would receive nothing from it: refused before anything is
    // computed, the previous results standing.
    exigePointsHorsSources(*this);
    oublieMemosGeometrie();
    for (const auto& s : FListeSources)
        s->initRefVLE(FRefVLE);
    const TabSource sources = getListeSource();
    if (avancement != nullptr) {
        std::int64_t total = static_cast<std::int64_t>(FPostesFixes.objets.nombre());
        for (const auto& g : FGrilles.objets)
            total += static_cast<std::int64_t>(g->getNx()) * g->getNy();
        for (const auto& p : FPostesMobiles.objets)
            total += p->indiceMaxPoints();
        avancement->debut(total);
    }
    const auto annule = [avancement] {
        return avancement != nullptr && avancement->annulationDemandee();
    };
    // Every location is computed on a copy, committed only once every job is done: a cancelled
    // computation leaves the previous results (and their validity) as they were.
    std::vector<std::unique_ptr<TQuadrillage>> grilles;
    std::vector<std::unique_ptr<TPosteWFixe>> fixes;
    std::vector<std::unique_ptr<TPosteWMobil>> mobiles;
    for (const auto& g : FGrilles.objets)
        grilles.push_back(std::make_unique<TQuadrillage>(*g));
    for (const auto& p : FPostesFixes.objets)
        fixes.push_back(std::make_unique<TPosteWFixe>(*p));
    for (const auto& p : FPostesMobiles.objets)
        mobiles.push_back(std::make_unique<TPosteWMobil>(*p));

    // Every point keeps the geometry it computes, its share of the room's budget, for the
    // filter selections that follow (which change only filters). The memos are the points' own:
    // each job fills those of its points only.
    std::size_t points = fixes.size();
    for (const auto& g : grilles)
        points += static_cast<std::size_t>(g->getNx()) * static_cast<std::size_t>(g->getNy());
    for (const auto& p : mobiles)
        points += static_cast<std::size_t>(p->indiceMaxPoints());
    const std::size_t part = kBudgetMemoCalcul / std::max<std::size_t>(1, points);
    const bool garde = part >= kPartMemoCalculMin && numerosDistincts(sources);
    if (garde) {
        for (const auto& g : grilles)
            g->activeMemoGeometrie(part * static_cast<std::size_t>(g->getNx()) *
                                   static_cast<std::size_t>(g->getNy()));
        for (const auto& p : fixes)
            p->activeMemoGeometrie(part);
        for (const auto& p : mobiles)
            p->activeMemoGeometrie(part * static_cast<std::size_t>(p->indiceMaxPoints()));
    }

    // Each location is searched, turned toward its direction of maximum risk (grids and fixed
    // workstations) and evaluated in its line of sight, so that the result files hold the
    // indices and risk flags of the line of sight the user sees. Grid cells and route points
    // are the jobs of their location; fixed workstations are jobs of their own.
    for (const auto& g : grilles)
        if (!g->calculeGrille(true, sources, avancement))
            return;
    const bool fixesFinis = executeParLots(
        fixes.size(), avancement, true,
        [&](std::size_t k, std::size_t) { fixes[k]->calculePoste(true, sources); },
        [](std::size_t, std::size_t) {});
    if (!fixesFinis)
        return;
    for (const auto& p : mobiles) {
        p->calculePoste(true, sources, avancement);
        if (annule())
            return;
    }
    if (annule())
        return;
    // The memos are taken out of the copies before these are committed: the room's locations
    // (and the copies made of them, by any thread) never share them.
    if (garde) {
        const EmpreinteGeometrie empreinte(sources);
        const auto prend = [&](auto& copies, std::vector<MemosPoste>& memos) {
            for (const auto& c : copies)
                memos.push_back({empreinte, c->prendMemosGeometrie()});
        };
        prend(grilles, FGrilles.memos);
        prend(fixes, FPostesFixes.memos);
        prend(mobiles, FPostesMobiles.memos);
    }
    for (std::size_t i = 0; i < grilles.size(); ++i)
        FGrilles.objets[i + 1]->init(*grilles[i]);
    for (std::size_t i = 0; i < fixes.size(); ++i)
        FPostesFixes.objets[i + 1]->init(*fixes[i]);
    for (std::size_t i = 0; i < mobiles.size(); ++i)
        FPostesMobiles.objets[i + 1]->init(*mobiles[i]);
    FCalculEffectue = true;
    pourChaqueType([](auto& c) { c.filtresCalcules = false; });
}

namespace {
// The lists are made (their catalogues read) in order; with `enParallele` the locations are then
// tested each as a job of its own (the workstations: each search copies the sources it changes),
// else one after the other (grids, whose passes run their cells on every thread already).
// The geometry kept by the computation goes to the search of its location (each search its
// own), which frees it when it ends; it is taken out of the room first, so that it is freed
// even when a search fails.
template <typename T, typename Test>
void etablit(ListeBase1<std::unique_ptr<TListeFiltre>>& listes,
             const ListeBase1<std::unique_ptr<T>>& objets, std::vector<MemosPoste>& memos_local,
             const std::shared_ptr<const CatalogueFiltres>& catalogue, std::int32_t taille,
             const TabSource& sources, bool enParallele, Test teste) {
    std::vector<MemosPoste> memos = std::move(memos_local);
    memos_local.clear();
    memos.resize(objets.nombre());
    ListeBase1<std::unique_ptr<TListeFiltre>> nouvelles(objets.nombre());
    for (std::size_t j = 1; j <= objets.nombre(); ++j)
        nouvelles[j] = std::make_unique<TListeFiltre>(taille, catalogue);
    const auto tache = [&](std::size_t k) {
        teste(*nouvelles[k + 1], *objets[k + 1], sources, std::move(memos[k]));
    };
    if (enParallele) {
        pourChaqueTache(objets.nombre(), tache);
    } else {
        for (std::size_t k = 0; k < objets.nombre(); ++k)
            tache(k);
    }
    listes = std::move(nouvelles);
}
} // namespace

void TLocal::etablitListeFiltre(TypePoste type, const TContexteApplication& contexte) {
    const TabSource sources = getListeSource();
    // A grid's list holds one entry per source, each tested alone, from the collective
    // catalogue; a workstation's one entry for the sources together, from the individual one.
    const bool grille = type == TypePoste::grille;
    const auto catalogue = contexte.cataloguesFiltres(grille ? FamilleFiltres::Collective
                                                             : FamilleFiltres::Individuelle);
    selonType(type, [&](auto& c) {
        etablit(c.filtres, c.objets, c.memos, catalogue, grille ? FNbSources : 1, sources, !grille,
                [grille](TListeFiltre& l, const TPoste& p, const TabSource& s, MemosPoste m) {
                    if (grille)
                        l.testeChaqueSource(p, s, std::move(m));
                    else
                        l.testeEnsembleSource(p, s, std::move(m));
                });
        c.filtresCalcules = true;
    });
}

// --- Files ------------------------------------------------------------------------------------

void TLocal::sauvegardeConfig(const std::string& rep) const {
    sauvegardeFichierSecours(rep + "Local.DAT", rep + "Local.DBK");
    EcrivainTexte local;
    local.fixe(FLongueur, 8, 3).texte("\t").fixe(FLargeur, 8, 3).texte("\t");
    local.fixe(FHauteur, 8, 3).texte("\t").finLigne();
    local.texte(FCalculEffectue ? "1 " : "0 ");
    if (FRefVLE == TypeRefVLE::ICNIRP2013)
        local.texte("1");
    local.finLigne();
    local.entier(FPostesFixes.filtresCalcules ? 1 : 0, 1).finLigne();
    local.entier(FPostesMobiles.filtresCalcules ? 1 : 0, 1).finLigne();
    local.entier(FGrilles.filtresCalcules ? 1 : 0, 1).finLigne();
    local.enregistrer(rep + "Local.DAT", Encodage::Cp1252);

    sauvegardeFichierSecours(rep + "Source.DAT", rep + "Source.DBK");
    sauvegardeFichierSources(rep + "Source.DAT", FListeSources);

    sauvegardeFichierSecours(rep + "Grille.DAT", rep + "Grille.DBK");
    sauvegardeFichierSecours(rep + "PWF.DAT", rep + "PWF.DBK");
    sauvegardeFichierSecours(rep + "PWM.DAT", rep + "PWM.DBK");
    sauvegardeFichierGrilles(rep + "Grille.DAT", FGrilles.objets);
    sauvegardeFichierPostesFixes(rep + "PWF.DAT", FPostesFixes.objets);
    sauvegardeFichierPostesMobiles(rep + "PWM.DAT", FPostesMobiles.objets);
}

void TLocal::sauvegardeResultats(const TTextesApplication& textes, const std::string& rep) const {
    if (!FCalculEffectue)
        return;
    const auto ecrit = [&](const auto& c, TypePoste type) {
        for (std::size_t i = 1; i <= c.objets.nombre(); ++i) {
            c.objets[i]->sauvegarde(textes, rep, nombre(i), FRefVLE);
            if (c.filtresCalcules && i <= c.filtres.nombre() && c.filtres[i])
                c.filtres[i]->sauvegarde(rep, type, nombre(i));
        }
    };
    ecrit(FGrilles, TypePoste::grille);
    ecrit(FPostesFixes, TypePoste::PFixe);
    ecrit(FPostesMobiles, TypePoste::PMobile);
}

void TLocal::chargeFichier(const TContexteApplication& contexte, const std::string& rep,
                           bool avec_resultats) {
    // Everything is read into a new room, which replaces this one only when all is read.
    TLocal lu;
    {
        LecteurTexte f(rep + "Local.DAT", Encodage::Cp1252);
        // A room of no size holds nothing: its window asks for dimensions above 0, and the file
        // writes them with three decimals.
        lu.FLongueur = f.lireReelEntre("the room's length (m)", kDimensionLocalMinMetres,
                                       kCoordonneeMaxMetres);
        lu.FLargeur =
            f.lireReelEntre("the room's width (m)", kDimensionLocalMinMetres, kCoordonneeMaxMetres);
        lu.FHauteur = f.lireReelEntre("the room's height (m)", kDimensionLocalMinMetres,
                                      kCoordonneeMaxMetres);
        f.passerLigne();
        lireLigneCalcul(f, lu.FCalculEffectue, lu.FRefVLE);
        lu.FPostesFixes.filtresCalcules = lireDrapeau(f);
        lu.FPostesMobiles.filtresCalcules = lireDrapeau(f);
        lu.FGrilles.filtresCalcules = lireDrapeau(f);
    }
    if (!avec_resultats)
        lu.invalideCalculs();
    lu.FListeSources = chargeFichierSources(contexte, rep + "Source.DAT");
    lu.FNbSources = nombre(lu.FListeSources.nombre());
    for (const auto& s : lu.FListeSources)
        s->initRefVLE(lu.FRefVLE);
    const TabSource sources = lu.getListeSource();
    const std::int32_t nb = lu.FNbSources;

    lu.FGrilles.objets = chargeFichierGrilles(rep + "Grille.DAT");
    lu.FPostesFixes.objets = chargeFichierPostesFixes(contexte.racine(), rep + "PWF.DAT");
    lu.FPostesMobiles.objets = chargeFichierPostesMobiles(contexte.racine(), rep + "PWM.DAT");

    // Results saved for a point inside or on a source hold nothing of that source (an earlier
    // version computed them): they are set aside, and the reason kept for the user.
    if (lu.FCalculEffectue) {
        lu.FResultatsEcartes = pointSurSource(lu);
        if (lu.FResultatsEcartes)
            lu.invalideCalculs();
    }

    if (lu.FCalculEffectue)
        for (std::int32_t i = 1; i <= lu.getNbGrille(); ++i)
            lu.getListeGrille(i).chargeRes(rep, i, nb);
    if (lu.FCalculEffectue)
        for (std::int32_t i = 1; i <= lu.getNbPWFixe(); ++i) {
            TPosteWFixe& p = lu.getListePosteFixe(i);
            p.ChargeResultats(rep, i, nb);
            // The indices are not in the result file: searched again, then evaluated in the
            // line of sight saved with the workstation, as at the end of the computation.
            p.rechDirectionRisqueMax(true, sources);
            p.risqueDansDirectionAxeVision(sources);
        }

    if (lu.FCalculEffectue)
        for (std::int32_t i = 1; i <= lu.getNbPWMobil(); ++i)
            lu.getListePosteMobile(i).chargeResultats(rep, i, nb);

    const auto listes = [&](auto& c, std::int32_t taille, TypePoste type) {
        const std::size_t n = c.objets.nombre();
        c.filtres.redimensionner(n);
        if (!c.filtresCalcules)
            return;
        for (std::size_t i = 1; i <= n; ++i) {
            c.filtres[i] = std::make_unique<TListeFiltre>(taille);
            c.filtres[i]->chargeResultats(contexte.racine(), rep, type, nombre(i));
        }
    };
    listes(lu.FPostesFixes, 1, TypePoste::PFixe);
    listes(lu.FPostesMobiles, 1, TypePoste::PMobile);
    listes(lu.FGrilles, nb, TypePoste::grille);
    lu.majEchelle();
    // The framework chosen for this room stays chosen; reading does not choose one.
    lu.FReferentielDeRisques = FReferentielDeRisques;
    echange(lu);
}

void TLocal::echange(TLocal& a) noexcept {
    std::swap(FResultatsEcartes, a.FResultatsEcartes);
    std::swap(FLongueur, a.FLongueur);
    std::swap(FLargeur, a.FLargeur);
    std::swap(FHauteur, a.FHauteur);
    std::swap(FEchelle, a.FEchelle);
    std::swap(FCoordMax, a.FCoordMax);
    std::swap(FNbSources, a.FNbSources);
    std::swap(FListeSources, a.FListeSources);
    std::swap(FGrilles, a.FGrilles);
    std::swap(FPostesFixes, a.FPostesFixes);
    std::swap(FPostesMobiles, a.FPostesMobiles);
    std::swap(FCalculEffectue, a.FCalculEffectue);
    std::swap(FRefVLE, a.FRefVLE);
    std::swap(FReferentielDeRisques, a.FReferentielDeRisques);
}

} // namespace lvx
