// The room: lists of placed objects kept numbered 1 .. n, the whole computation, the filter
// selection and the room's files.
#include "exposure/TLocal.hpp"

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
#include <utility>

namespace lvx {

namespace {

template <typename T> T& element(const ListeBase1<std::unique_ptr<T>>& liste, std::int32_t n) {
    if (n < 1 || static_cast<std::size_t>(n) > liste.nombre())
        throw ErreurLvx("index " + std::to_string(n) + " outside 1.." +
                        std::to_string(liste.nombre()));
    return *liste[static_cast<std::size_t>(n)];
}

template <typename T>
TListeFiltre* filtreDe(const ListeBase1<std::unique_ptr<TListeFiltre>>& listes,
                       const ListeBase1<std::unique_ptr<T>>& objets, std::int32_t n) {
    element(objets, n); // the number is checked against the objects
    const auto i = static_cast<std::size_t>(n);
    return i <= listes.nombre() ? listes[i].get() : nullptr;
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
        throw ErreurFichier(
            f.nomFichier(), numero,
            texteAttendu("the validity of the results (0 or 1)", "\"" + ligne + "\""));
    calcul = champs[0] != "0";
    if (champs.size() > 2 || (champs.size() == 2 && champs[1] != "0" && champs[1] != "1"))
        throw ErreurFichier(f.nomFichier(), numero,
                            texteAttendu("the framework (nothing or 0 for the regulation, 1 for "
                                         "ICNIRP 2013)",
                                         "\"" + ligne.substr(apresValidite) + "\""));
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

TSource& TLocal::getListeSource(std::int32_t n) const {
    return element(FListeSources, n);
}

TabSource TLocal::getListeSource() const {
    TabSource liste{nullptr};
    for (const auto& s : FListeSources)
        liste.push_back(s.get());
    return liste;
}

TQuadrillage& TLocal::getListeGrille(std::int32_t n) const {
    return element(FListeGrilles, n);
}
TPosteWFixe& TLocal::getListePosteFixe(std::int32_t n) const {
    return element(FListePostesFixes, n);
}
TPosteWMobil& TLocal::getListePosteMobile(std::int32_t n) const {
    return element(FListePostesMobiles, n);
}
TListeFiltre* TLocal::getListeFiltreGrille(std::int32_t n) const {
    return filtreDe(FListeFiltreGrille, FListeGrilles, n);
}
TListeFiltre* TLocal::getListeFiltrePFixe(std::int32_t n) const {
    return filtreDe(FListeFiltrePosteFixe, FListePostesFixes, n);
}
TListeFiltre* TLocal::getListeFiltrePMobile(std::int32_t n) const {
    return filtreDe(FListeFiltrePosteMobile, FListePostesMobiles, n);
}

bool TLocal::getTousLesPostesFixesOntunFiltre() const {
    return std::all_of(FListePostesFixes.begin(), FListePostesFixes.end(),
                       [](const auto& p) { return p->getAUnFiltre(); });
}
bool TLocal::getTousLesPostesMobilesOntunFiltre() const {
    return std::all_of(FListePostesMobiles.begin(), FListePostesMobiles.end(),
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
    for (const auto& p : FListePostesFixes)
        agrandit(m, p->getOrigine());
    for (const auto& p : FListePostesMobiles) {
        TPoint3DLvx route(0, 0, 0);
        p->coordMax(route);
        agrandit(m, route);
    }
    for (const auto& g : FListeGrilles) {
        const TPoint3DLvx& o = g->getOrigine();
        agrandit(m, TPoint3DLvx(o.getX() + g->getLx(), o.getY() + g->getLy(), o.getZ()));
    }
    FCoordMax = m;
    return !(m.getX() > P.getX() || m.getY() > P.getY() || m.getZ() > P.getZ());
}

std::vector<std::string> TLocal::objetsHorsLocal() const {
    const auto dehors = [this](const TPoint3DLvx& p) {
        return p.getX() < 0 || p.getY() < 0 || p.getZ() < 0 || p.getX() > FLongueur ||
               p.getY() > FLargeur || p.getZ() > FHauteur;
    };
    std::vector<std::string> r;
    const auto signale = [&](const char* quoi, std::size_t n) {
        r.push_back(composerMessage(texteLecteur("Outside the room (%2 x %3 x %4 m): %1"),
                                    {composerMessage(texteLecteur(quoi), {std::to_string(n)}),
                                     formatReelCourt(FLongueur), formatReelCourt(FLargeur),
                                     formatReelCourt(FHauteur)}));
    };
    for (std::size_t n = 1; n <= FListeSources.nombre(); ++n)
        if (dehors(FListeSources[n]->getCentreSourceDansRepereGeneral()))
            signale("source %1", n);
    for (std::size_t n = 1; n <= FListePostesFixes.nombre(); ++n)
        if (dehors(FListePostesFixes[n]->getOrigine()))
            signale("fixed workstation %1", n);
    for (std::size_t n = 1; n <= FListePostesMobiles.nombre(); ++n) {
        const TPosteWMobil& route = *FListePostesMobiles[n];
        for (std::int32_t k = 1; k <= route.indiceMaxPoints(); ++k)
            if (dehors(route.coordPoint(k))) {
                signale("mobile workstation %1", n);
                break;
            }
    }
    for (std::size_t n = 1; n <= FListeGrilles.nombre(); ++n) {
        const TQuadrillage& g = *FListeGrilles[n];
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
    FListeFiltrePFixeCalcule = false;
    FListeFiltrePMobileCalcule = false;
    FListeFiltreGrilleCalcule = false;
    oublieMemosGeometrie();
}

void TLocal::oublieMemosGeometrie() {
    FMemosGrilles.clear();
    FMemosPostesFixes.clear();
    FMemosPostesMobiles.clear();
}

std::size_t TLocal::octetsMemoGeometrie() const {
    std::size_t n = 0;
    for (const auto* memos : {&FMemosGrilles, &FMemosPostesFixes, &FMemosPostesMobiles})
        for (const MemosPoste& m : *memos)
            n += m.octets();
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
void TLocal::verifieMaillesLocal(const TQuadrillage& g, std::int32_t remplacee) const {
    std::int64_t autres = 0;
    for (std::int32_t n = 1; n <= FNbGrilles; ++n)
        if (n != remplacee)
            autres +=
                static_cast<std::int64_t>(getListeGrille(n).getNx()) * getListeGrille(n).getNy();
    if (autres + static_cast<std::int64_t>(g.getNx()) * g.getNy() > kMaillesLocalMax)
        throw ErreurLvx(texteAttendu(
            composerMessage(texteLecteur("grids of at most %1 cells together in a room"),
                            {std::to_string(kMaillesLocalMax)}),
            composerMessage(texteLecteur("a further grid of %1"),
                            {std::to_string(g.getNx()) + " x " + std::to_string(g.getNy())})));
}

// The same for the points of the room's routes (kPointsParcoursLocalMax).
void TLocal::verifiePointsLocal(const TPosteWMobil& p, std::int32_t remplace) const {
    std::int64_t autres = 0;
    for (std::int32_t n = 1; n <= FNbPWMobiles; ++n)
        if (n != remplace)
            autres += getListePosteMobile(n).indiceMaxPoints();
    if (autres + p.indiceMaxPoints() > kPointsParcoursLocalMax)
        throw ErreurLvx(texteAttendu(
            composerMessage(texteLecteur("routes of at most %1 points together in a room"),
                            {std::to_string(kPointsParcoursLocalMax)}),
            composerMessage(texteLecteur("a further route of %1 points"),
                            {std::to_string(p.indiceMaxPoints())})));
}

void TLocal::ajouteGrille(const TQuadrillage& g) {
    verifieMaillesLocal(g, 0);
    FListeGrilles.ajouter(std::make_unique<TQuadrillage>(g));
    FListeFiltreGrille.redimensionner(FListeGrilles.nombre());
    FNbGrilles = nombre(FListeGrilles.nombre());
    invalideCalculs();
}
void TLocal::ajoutePosteFixe(const TPosteWFixe& p) {
    FListePostesFixes.ajouter(std::make_unique<TPosteWFixe>(p));
    FListeFiltrePosteFixe.redimensionner(FListePostesFixes.nombre());
    FNbPWFixes = nombre(FListePostesFixes.nombre());
    invalideCalculs();
}
void TLocal::ajoutePosteMobile(const TPosteWMobil& p) {
    verifiePointsLocal(p, 0);
    FListePostesMobiles.ajouter(std::make_unique<TPosteWMobil>(p));
    FListeFiltrePosteMobile.redimensionner(FListePostesMobiles.nombre());
    FNbPWMobiles = nombre(FListePostesMobiles.nombre());
    invalideCalculs();
}

void TLocal::modifieGrille(const TQuadrillage& g, std::int32_t n) {
    verifieMaillesLocal(g, n);
    element(FListeGrilles, n).init(g);
    invalideCalculs();
}
void TLocal::modifiePosteFixe(const TPosteWFixe& p, std::int32_t n) {
    element(FListePostesFixes, n).init(p);
    invalideCalculs();
}
void TLocal::modifiePosteMobile(const TPosteWMobil& p, std::int32_t n) {
    verifiePointsLocal(p, n);
    element(FListePostesMobiles, n).init(p);
    invalideCalculs();
}

namespace {
// Removes object n and its filter list (when the list array reaches it), the array keeping the
// length of the object list.
template <typename T>
void retire(ListeBase1<std::unique_ptr<T>>& objets,
            ListeBase1<std::unique_ptr<TListeFiltre>>& listes, std::int32_t n) {
    element(objets, n);
    const auto i = static_cast<std::size_t>(n);
    objets.supprimer(i);
    if (i <= listes.nombre())
        listes.supprimer(i);
    listes.redimensionner(objets.nombre());
}
} // namespace

void TLocal::supprimeGrille(std::int32_t n) {
    retire(FListeGrilles, FListeFiltreGrille, n);
    FNbGrilles = nombre(FListeGrilles.nombre());
    invalideCalculs();
}
void TLocal::supprimePosteFixe(std::int32_t n) {
    retire(FListePostesFixes, FListeFiltrePosteFixe, n);
    FNbPWFixes = nombre(FListePostesFixes.nombre());
    invalideCalculs();
}
void TLocal::supprimePosteMobile(std::int32_t n) {
    retire(FListePostesMobiles, FListeFiltrePosteMobile, n);
    FNbPWMobiles = nombre(FListePostesMobiles.nombre());
    invalideCalculs();
}

void TLocal::ajouteFiltrePosteFixe(const std::string& repertoire_appli, std::int32_t n,
                                   const TFiltre& f) {
    element(FListePostesFixes, n).ajouteFiltre(repertoire_appli, f);
    invalideCalculs();
}
void TLocal::modifieFiltrePosteFixe(const std::string& repertoire_appli, std::int32_t n,
                                    const TFiltre& f) {
    ajouteFiltrePosteFixe(repertoire_appli, n, f);
}
void TLocal::supprimeFiltrePosteFixe(std::int32_t n) {
    element(FListePostesFixes, n).supprimeFiltre();
    invalideCalculs();
}
void TLocal::ajouteFiltrePosteMobile(const std::string& repertoire_appli, std::int32_t n,
                                     const TFiltre& f) {
    element(FListePostesMobiles, n).ajouteFiltre(repertoire_appli, f);
    invalideCalculs();
}
void TLocal::modifieFiltrePosteMobile(const std::string& repertoire_appli, std::int32_t n,
                                      const TFiltre& f) {
    ajouteFiltrePosteMobile(repertoire_appli, n, f);
}
void TLocal::supprimeFiltrePosteMobile(std::int32_t n) {
    element(FListePostesMobiles, n).supprimeFiltre();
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
    TQuadrillage& g = element(FListeGrilles, n);
    g.rotationAxeVis(rot_X, rot_Y, rot_Z);
    g.risqueDansDirectionAxeVision(getListeSource());
}
void TLocal::rotationAxeVisPosteFixe(std::int32_t n, double rot_X, double rot_Y, double rot_Z) {
    TPosteWFixe& p = element(FListePostesFixes, n);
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
        std::int64_t total = static_cast<std::int64_t>(FListePostesFixes.nombre());
        for (const auto& g : FListeGrilles)
            total += static_cast<std::int64_t>(g->getNx()) * g->getNy();
        for (const auto& p : FListePostesMobiles)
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
    for (const auto& g : FListeGrilles)
        grilles.push_back(std::make_unique<TQuadrillage>(*g));
    for (const auto& p : FListePostesFixes)
        fixes.push_back(std::make_unique<TPosteWFixe>(*p));
    for (const auto& p : FListePostesMobiles)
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
        prend(grilles, FMemosGrilles);
        prend(fixes, FMemosPostesFixes);
        prend(mobiles, FMemosPostesMobiles);
    }
    for (std::size_t i = 0; i < grilles.size(); ++i)
        FListeGrilles[i + 1]->init(*grilles[i]);
    for (std::size_t i = 0; i < fixes.size(); ++i)
        FListePostesFixes[i + 1]->init(*fixes[i]);
    for (std::size_t i = 0; i < mobiles.size(); ++i)
        FListePostesMobiles[i + 1]->init(*mobiles[i]);
    FCalculEffectue = true;
    FListeFiltrePFixeCalcule = false;
    FListeFiltrePMobileCalcule = false;
    FListeFiltreGrilleCalcule = false;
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

void TLocal::etablitListeFiltreGrille(const TContexteApplication& contexte) {
    etablit(FListeFiltreGrille, FListeGrilles, FMemosGrilles,
            contexte.cataloguesFiltres(FamilleFiltres::Collective), FNbSources, getListeSource(),
            false, [](TListeFiltre& l, const TPoste& p, const TabSource& s, MemosPoste m) {
                l.testeChaqueSource(p, s, std::move(m));
            });
    FListeFiltreGrilleCalcule = true;
}
void TLocal::etablitListeFiltrePWFixe(const TContexteApplication& contexte) {
    etablit(FListeFiltrePosteFixe, FListePostesFixes, FMemosPostesFixes,
            contexte.cataloguesFiltres(FamilleFiltres::Individuelle), 1, getListeSource(), true,
            [](TListeFiltre& l, const TPoste& p, const TabSource& s, MemosPoste m) {
                l.testeEnsembleSource(p, s, std::move(m));
            });
    FListeFiltrePFixeCalcule = true;
}
void TLocal::etablitListeFiltrePWMobile(const TContexteApplication& contexte) {
    etablit(FListeFiltrePosteMobile, FListePostesMobiles, FMemosPostesMobiles,
            contexte.cataloguesFiltres(FamilleFiltres::Individuelle), 1, getListeSource(), true,
            [](TListeFiltre& l, const TPoste& p, const TabSource& s, MemosPoste m) {
                l.testeEnsembleSource(p, s, std::move(m));
            });
    FListeFiltrePMobileCalcule = true;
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
    local.entier(FListeFiltrePFixeCalcule ? 1 : 0, 1).finLigne();
    local.entier(FListeFiltrePMobileCalcule ? 1 : 0, 1).finLigne();
    local.entier(FListeFiltreGrilleCalcule ? 1 : 0, 1).finLigne();
    local.enregistrer(rep + "Local.DAT", Encodage::Cp1252);

    sauvegardeFichierSecours(rep + "Source.DAT", rep + "Source.DBK");
    sauvegardeFichierSources(rep + "Source.DAT", FListeSources);

    sauvegardeFichierSecours(rep + "Grille.DAT", rep + "Grille.DBK");
    sauvegardeFichierSecours(rep + "PWF.DAT", rep + "PWF.DBK");
    sauvegardeFichierSecours(rep + "PWM.DAT", rep + "PWM.DBK");
    sauvegardeFichierGrilles(rep + "Grille.DAT", FListeGrilles);
    sauvegardeFichierPostesFixes(rep + "PWF.DAT", FListePostesFixes);
    sauvegardeFichierPostesMobiles(rep + "PWM.DAT", FListePostesMobiles);
}

void TLocal::sauvegardeResultats(const std::string& rep) const {
    if (!FCalculEffectue)
        return;
    const auto ecrit = [&](const auto& objets, const auto& listes, bool filtres, TypePoste type) {
        for (std::size_t i = 1; i <= objets.nombre(); ++i) {
            objets[i]->sauvegarde(rep, nombre(i), FRefVLE);
            if (filtres && i <= listes.nombre() && listes[i])
                listes[i]->sauvegarde(rep, type, nombre(i));
        }
    };
    ecrit(FListeGrilles, FListeFiltreGrille, FListeFiltreGrilleCalcule, TypePoste::grille);
    ecrit(FListePostesFixes, FListeFiltrePosteFixe, FListeFiltrePFixeCalcule, TypePoste::PFixe);
    ecrit(FListePostesMobiles, FListeFiltrePosteMobile, FListeFiltrePMobileCalcule,
          TypePoste::PMobile);
}

void TLocal::chargeFichier(const std::string& repertoire_application, const std::string& rep,
                           bool avec_resultats) {
    (void)repertoire_application;
    chargeFichier(rep, avec_resultats, nullptr);
}

void TLocal::chargeFichier(const TContexteApplication& contexte, const std::string& rep,
                           bool avec_resultats) {
    chargeFichier(rep, avec_resultats, &contexte);
}

void TLocal::chargeFichier(const std::string& rep, bool avec_resultats,
                           const TContexteApplication* contexte) {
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
        lu.FListeFiltrePFixeCalcule = lireDrapeau(f);
        lu.FListeFiltrePMobileCalcule = lireDrapeau(f);
        lu.FListeFiltreGrilleCalcule = lireDrapeau(f);
    }
    if (!avec_resultats)
        lu.invalideCalculs();
    lu.FListeSources = contexte != nullptr ? chargeFichierSources(*contexte, rep + "Source.DAT")
                                           : chargeFichierSources(rep + "Source.DAT");
    lu.FNbSources = nombre(lu.FListeSources.nombre());
    for (const auto& s : lu.FListeSources)
        s->initRefVLE(lu.FRefVLE);
    const TabSource sources = lu.getListeSource();
    const std::int32_t nb = lu.FNbSources;

    lu.FListeGrilles = chargeFichierGrilles(rep + "Grille.DAT");
    lu.FNbGrilles = nombre(lu.FListeGrilles.nombre());
    lu.FListePostesFixes = chargeFichierPostesFixes(rep + "PWF.DAT");
    lu.FNbPWFixes = nombre(lu.FListePostesFixes.nombre());
    lu.FListePostesMobiles = chargeFichierPostesMobiles(rep + "PWM.DAT");
    lu.FNbPWMobiles = nombre(lu.FListePostesMobiles.nombre());

    // Results saved for a point inside or on a source hold nothing of that source (an earlier
    // version computed them): they are set aside, and the reason kept for the user.
    if (lu.FCalculEffectue) {
        lu.FResultatsEcartes = pointSurSource(lu);
        if (!lu.FResultatsEcartes.empty())
            lu.invalideCalculs();
    }

    if (lu.FCalculEffectue)
        for (std::int32_t i = 1; i <= lu.FNbGrilles; ++i)
            lu.getListeGrille(i).chargeRes(rep, i, nb);
    if (lu.FCalculEffectue)
        for (std::int32_t i = 1; i <= lu.FNbPWFixes; ++i) {
            TPosteWFixe& p = lu.getListePosteFixe(i);
            p.ChargeResultats(rep, i, nb);
            // The indices are not in the result file: searched again, then evaluated in the
            // line of sight saved with the workstation, as at the end of the computation.
            p.rechDirectionRisqueMax(true, sources);
            p.risqueDansDirectionAxeVision(sources);
        }

    if (lu.FCalculEffectue)
        for (std::int32_t i = 1; i <= lu.FNbPWMobiles; ++i)
            lu.getListePosteMobile(i).chargeResultats(rep, i, nb);

    const auto listes = [&](ListeBase1<std::unique_ptr<TListeFiltre>>& l, std::size_t n,
                            bool valide, std::int32_t taille, TypePoste type) {
        l.redimensionner(n);
        if (!valide)
            return;
        for (std::size_t i = 1; i <= n; ++i) {
            l[i] = std::make_unique<TListeFiltre>(taille);
            l[i]->chargeResultats(rep, type, nombre(i));
        }
    };
    listes(lu.FListeFiltrePosteFixe, lu.FListePostesFixes.nombre(), lu.FListeFiltrePFixeCalcule, 1,
           TypePoste::PFixe);
    listes(lu.FListeFiltrePosteMobile, lu.FListePostesMobiles.nombre(),
           lu.FListeFiltrePMobileCalcule, 1, TypePoste::PMobile);
    listes(lu.FListeFiltreGrille, lu.FListeGrilles.nombre(), lu.FListeFiltreGrilleCalcule, nb,
           TypePoste::grille);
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
    std::swap(FNbGrilles, a.FNbGrilles);
    std::swap(FNbPWFixes, a.FNbPWFixes);
    std::swap(FNbPWMobiles, a.FNbPWMobiles);
    std::swap(FListeSources, a.FListeSources);
    std::swap(FListePostesFixes, a.FListePostesFixes);
    std::swap(FListePostesMobiles, a.FListePostesMobiles);
    std::swap(FListeGrilles, a.FListeGrilles);
    std::swap(FListeFiltrePosteFixe, a.FListeFiltrePosteFixe);
    std::swap(FListeFiltrePosteMobile, a.FListeFiltrePosteMobile);
    std::swap(FListeFiltreGrille, a.FListeFiltreGrille);
    std::swap(FMemosGrilles, a.FMemosGrilles);
    std::swap(FMemosPostesFixes, a.FMemosPostesFixes);
    std::swap(FMemosPostesMobiles, a.FMemosPostesMobiles);
    std::swap(FCalculEffectue, a.FCalculEffectue);
    std::swap(FListeFiltrePFixeCalcule, a.FListeFiltrePFixeCalcule);
    std::swap(FListeFiltrePMobileCalcule, a.FListeFiltrePMobileCalcule);
    std::swap(FListeFiltreGrilleCalcule, a.FListeFiltreGrilleCalcule);
    std::swap(FRefVLE, a.FRefVLE);
    std::swap(FReferentielDeRisques, a.FReferentielDeRisques);
}

} // namespace lvx
