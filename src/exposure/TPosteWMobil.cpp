// The mobile workstation, its route, its room file and its result files.
#include "exposure/TPosteWMobil.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "exposure/TSourcesVues.hpp"
#include "exposure/TravauxParLots.hpp"
#include "geometry/TMatrice.hpp"
#include "hazard/TIntDomaine.hpp"
#include "sources/TSource.hpp"

#include <algorithm>

namespace lvx {

// Every parallel array starts with one element so that point numbers 1..n index them directly.
// Entry 0 is never a point, and in FTbMaille it holds no object, which is why every loop here
// starts at 1.
TPosteWMobil::TPosteWMobil()
    : TPoste(TPoint3DLvx()), FTbMaille(1), FTbAxeVision(1), FTbRx(1), FTbRy(1), FTbRz(1), FTbt(1) {
    FTypeDePoste = TypePoste::PMobile;
}

// The count is checked twice before any point is built: first against kPointsParcoursMax, then
// against pointsPermis. For example, with 100 points left to the room, a route announcing 150
// fails at once and allocates nothing.
TPosteWMobil::TPosteWMobil(LecteurTexte& f, std::int64_t pointsPermis) : TPosteWMobil() {
    const std::int32_t n =
        f.lireEntierEntre("the number of points of a route", 1, kPointsParcoursMax);
    // A few bytes per point would otherwise make a room of millions of points.
    if (n > pointsPermis)
        f.echecAttendu(
            Libelle::compose("routes of at most %1 points together in a room",
                             {Libelle::texteValeur(std::to_string(kPointsParcoursLocalMax))}),
            Libelle::compose("a further route of %1 points",
                             {Libelle::texteValeur(std::to_string(n))}));
    const double c = kCoordonneeMaxMetres;
    const double a = kAngleMaxDegres;
    // Each point goes through ajoutePoint, so a read route gets its lines of sight and its origin
    // exactly as an edited route does.
    for (std::int32_t i = 1; i <= n; ++i) {
        const double x = f.lireReelEntre("the x of the point (m)", -c, c);
        const double y = f.lireReelEntre("the y of the point (m)", -c, c);
        const double z = f.lireReelEntre("the z of the point (m)", -c, c);
        const double t = f.lireReelEntre("the duration at the point (s)", 0, kDureeMaxSecondes);
        // A point of no duration has no exposure: its indices would be divided by nothing.
        if (t == 0)
            f.echecAttendu(
                Libelle::compose("%1 (greater than 0)", {"the duration at the point (s)"}),
                Libelle::texteValeur("0"));
        const double rx = f.lireReelEntre("the rotation about x (°)", -a, a);
        const double ry = f.lireReelEntre("the rotation about y (°)", -a, a);
        const double rz = f.lireReelEntre("the rotation about z (°)", -a, a);
        ajoutePoint(TPoint3DLvx(x, y, z), t, rx, ry, rz);
    }
    // The reader is left on the next line, where chargeFichierPostesMobiles reads this route's
    // filter.
    f.passerLigne();
}

// Delegating to the default constructor gives every array its entry 0 before init copies the route
// into it. The origin is copied explicitly alongside init.
TPosteWMobil::TPosteWMobil(const TPosteWMobil& c) : TPosteWMobil() {
    FOrigine = c.FOrigine;
    init(c);
}

// Copying onto itself returns at once, since trajetAZero would otherwise empty the source too. The
// type is set again after TPoste::init so that this stays a mobile workstation. When c is not
// mobile, the route is left empty.
void TPosteWMobil::init(const TPoste& c) {
    if (&c == this)
        return;
    TPoste::init(c);
    FTypeDePoste = TypePoste::PMobile;
    trajetAZero();
    const auto* mobile = dynamic_cast<const TPosteWMobil*>(&c);
    if (!mobile)
        return;
    const std::size_t n = mobile->FTbMaille.size();
    FTbMaille.resize(n);
    FTbAxeVision = mobile->FTbAxeVision;
    FTbRx = mobile->FTbRx;
    FTbRy = mobile->FTbRy;
    FTbRz = mobile->FTbRz;
    FTbt = mobile->FTbt;
    // The points are deep-copied, so the copy and the original never share a TSvMaille. Entry 0
    // stays empty after the resize.
    for (std::size_t k = 1; k < n; ++k)
        FTbMaille[k] = std::make_unique<TSvMaille>(*mobile->FTbMaille[k]);
}

// Each point's results are cleared first, then the workstation's own.
void TPosteWMobil::valeurCalculeeAzero() {
    for (std::size_t k = 1; k < FTbMaille.size(); ++k)
        FTbMaille[k]->toutAzero();
    resultatAzero();
}

// The sources are filtered once and shared read-only by all jobs. Jobs are numbered from 0, so f
// receives point numbers 1..n. The second callback does nothing because each job writes only to
// its own point.
template <typename F>
bool TPosteWMobil::chaquePointEnParallele(const TabSource& L, TAvancement* avancement, F&& f) {
    const TSourcesVues vues(L, FFiltre.get());
    return executeParLots(
        FTbMaille.size() - 1, avancement, false,
        [&](std::size_t k, std::size_t) { f(k + 1, vues.sources()); },
        [](std::size_t, std::size_t) {});
}

// This overload has no progress object and drops the completion flag.
void TPosteWMobil::rechDirectionRisqueMax(bool calc_peau, const TabSource& L) {
    rechDirectionRisqueMax(calc_peau, L, nullptr);
}

bool TPosteWMobil::rechDirectionRisqueMax(bool calc_peau, const TabSource& L,
                                          TAvancement* avancement) {
    valeurCalculeeAzero();
    // Entry 0 of L is not counted, so a list of size 4 gives 3 sources.
    const auto nb_sources = static_cast<std::int32_t>(L.size()) - 1;
    FContributionSource.init(nb_sources);
    const TSourcesVues vues(L, FFiltre.get());
    const std::size_t n = FTbMaille.size() - 1;
    // Each point with its own duration and its own contribution table, the tables added in the
    // route's order.
    std::vector<TContribSource> parts(placesParLot(n), TContribSource(nb_sources));
    const bool fini = executeParLots(
        n, avancement, true,
        [&](std::size_t k, std::size_t q) {
            // A slot q is reused by later jobs. Clearing it first keeps one point's contributions
            // from being counted again with the next point's.
            parts[q].toutAZero();
            FTbMaille[k + 1]->rechDirectionRisqueMax(calc_peau, parts[q], vues.sources(),
                                                     FTbt[k + 1], &FTbAxeVision[k + 1]);
        },
        [&](std::size_t k, std::size_t q) {
            FContributionSource.ajoute(parts[q]);
            // The workstation's indices become, domain by domain, the maximum of the points'
            // maximum-direction indices.
            FIndiceGlobal.maxiEntreLuimemeEt(FTbMaille[k + 1]->getIPlanMax());
        });
    // On a cancel, the flags below keep their earlier values.
    if (!fini)
        return false;
    // The limit flags are derived from these maxima and kept as FDomaineDeRisqueMax. The later
    // line-of-sight pass in calculePoste recomputes only FDomaineDeRisque.
    FIndiceGlobal.domaineSupAValeurLimite(1, 1, FDomaineDeRisque);
    FDomaineDeRisqueMax.init(FDomaineDeRisque);
    return true;
}

// These pointers do not own the points. They stay valid only while the route is not edited,
// because supprimePoint and trajetAZero destroy points.
std::vector<TSvMaille*> TPosteWMobil::pointsEvalues() {
    std::vector<TSvMaille*> points;
    for (std::size_t k = 1; k < FTbMaille.size(); ++k)
        points.push_back(FTbMaille[k].get());
    return points;
}

// FIndiceGlobal is reset because each point is added into it. Every point receives the same total
// duration T; for example, points of 10 s and 30 s both pass T = 40. The answer is the global flag
// of the first domain.
bool TPosteWMobil::cumuleParcours() {
    const double T = dureeTotaleParcours();
    FIndiceGlobal.toutaZero();
    for (std::size_t k = 1; k < FTbMaille.size(); ++k)
        FIndiceGlobal.sommeEclOuMaxiLumDuParcours(T, FTbMaille[k]->getIPlan());
    FIndiceGlobal.domaineSupAValeurLimite(1, 1, FDomaineDeRisque);
    return FDomaineDeRisque.FGlobal[1] == 1;
}

bool TPosteWMobil::risqueDansDirectionAxeVision(const TabSource& L) {
    // The completion flag is ignored here; no progress object is given.
    chaquePointEnParallele(L, nullptr, [&](std::size_t k, const TabSource& sources) {
        FTbMaille[k]->initConfigEclEtLuminanceEtCalculIndiceDansPlan(FTbAxeVision[k], sources,
                                                                     FTbt[k]);
    });
    return cumuleParcours();
}

bool TPosteWMobil::risqueDansDirectionRisqueMax(const TabSource& L) {
    chaquePointEnParallele(L, nullptr, [&](std::size_t k, const TabSource& sources) {
        FTbMaille[k]->initConfigEclEtLuminanceEtCalculIndiceDansDirectionMax(sources, FTbt[k]);
    });
    return cumuleParcours();
}

// Unlike the other evaluations, this one runs point by point on the calling thread. The inner
// block ends the eye filter's guard before the route is cumulated.
bool TPosteWMobil::risqueDansDirectionUneSourceOeilSeulement(TSource& s) {
    {
        const GardeFiltreOeil filtre(*this, s);
        for (std::size_t k = 1; k < FTbMaille.size(); ++k) {
            FTbMaille[k]->initConfigEclEtLuminance(s, FTbt[k]);
            FTbMaille[k]->calculIndiceDansPlanUneSourceOeilSeulement(s, FTbt[k]);
        }
    }
    return cumuleParcours();
}

// The order matters. The search fills the contributions and FDomaineDeRisqueMax. The line-of-sight
// pass then recomputes each point's plane indices, and cumuleParcours replaces FIndiceGlobal and
// FDomaineDeRisque. A cancel in either pass returns false before the route is cumulated.
bool TPosteWMobil::calculePoste(bool calc_peau, const TabSource& L, TAvancement* avancement) {
    if (!rechDirectionRisqueMax(calc_peau, L, avancement))
        return false;
    if (!chaquePointEnParallele(L, avancement, [&](std::size_t k, const TabSource& sources) {
            FTbMaille[k]->initConfigEclEtLuminanceEtCalculIndiceDansPlan(FTbAxeVision[k], sources,
                                                                         FTbt[k]);
        }))
        return false;
    return cumuleParcours();
}

// The starting values are the origin and point 1's duration, or the daily duration when the route
// is empty. Because the comparison is strict, a tie keeps the earlier point, and no index of 0 or
// below replaces the default.
void TPosteWMobil::retournePointTestPourFiltre(TPoint3DLvx& coor_etape, double& duree_etape) const {
    coor_etape = FOrigine;
    duree_etape = FTbt.size() > 1 ? FTbt[1] : FDureeExpoJournaliere;
    double plusGrand = 0;
    for (std::size_t k = 1; k < FTbMaille.size(); ++k) {
        const double v = FTbMaille[k]->getIndiceGlobal(NomDomaine::Dom_Global);
        if (v > plusGrand) {
            plusGrand = v;
            coor_etape = FTbMaille[k]->getCentre();
            duree_etape = FTbt[k];
        }
    }
}

// Only entry 0 is kept. FOrigine is not changed.
void TPosteWMobil::trajetAZero() {
    FTbMaille.resize(1);
    FTbAxeVision.resize(1);
    FTbRx.resize(1);
    FTbRy.resize(1);
    FTbRz.resize(1);
    FTbt.resize(1);
}

// The rotation slots are pushed as 0 first because orienteAxeVisionPoint writes into existing
// entries. The origin moves only when this is the first point.
void TPosteWMobil::ajoutePoint(const TPoint3DLvx& p, double duree, double rx, double ry,
                               double rz) {
    FTbMaille.push_back(std::make_unique<TSvMaille>(p));
    FTbAxeVision.emplace_back();
    FTbRx.push_back(0);
    FTbRy.push_back(0);
    FTbRz.push_back(0);
    FTbt.push_back(duree);
    orienteAxeVisionPoint(FTbMaille.size() - 1, rx, ry, rz);
    origineAuPremierPoint();
}

// The point's centre is changed in place. The origin is refreshed in case num is 1.
void TPosteWMobil::modifiePoint(std::int32_t num, const TPoint3DLvx& p, double duree, double rx,
                                double ry, double rz) {
    const std::size_t k = verifiePoint(num);
    FTbMaille[k]->initCentre(p);
    FTbt[k] = duree;
    orienteAxeVisionPoint(k, rx, ry, rz);
    origineAuPremierPoint();
}

// The same entry is erased from all six arrays to keep them aligned. Removing point 1 moves the
// origin to the new point 1. Removing the last remaining point leaves the origin where it was.
void TPosteWMobil::supprimePoint(std::int32_t num) {
    const auto k = static_cast<std::ptrdiff_t>(verifiePoint(num));
    FTbMaille.erase(FTbMaille.begin() + k);
    FTbAxeVision.erase(FTbAxeVision.begin() + k);
    FTbRx.erase(FTbRx.begin() + k);
    FTbRy.erase(FTbRy.begin() + k);
    FTbRz.erase(FTbRz.begin() + k);
    FTbt.erase(FTbt.begin() + k);
    origineAuPremierPoint();
}

void TPosteWMobil::retournePoint(std::int32_t num, TPoint3DLvx& p, double& duree, double& rx,
                                 double& ry, double& rz) const {
    const std::size_t k = verifiePoint(num);
    p = FTbMaille[k]->getCentre();
    duree = FTbt[k];
    rx = FTbRx[k];
    ry = FTbRy[k];
    rz = FTbRz[k];
}

const TPoint3DLvx& TPosteWMobil::coordPoint(std::int32_t num) const {
    return FTbMaille[verifiePoint(num)]->getCentre();
}

// Because each maximum starts from 0, negative coordinates never lower it. For example, points
// (-2, 5, -1) and (3, -4, -6) give (3, 5, 0).
void TPosteWMobil::coordMax(TPoint3DLvx& m) const {
    double x = 0, y = 0, z = 0;
    for (std::size_t k = 1; k < FTbMaille.size(); ++k) {
        const TPoint3DLvx& p = FTbMaille[k]->getCentre();
        x = std::max(x, p.getX());
        y = std::max(y, p.getY());
        z = std::max(z, p.getZ());
    }
    m.modifCoord(x, y, z);
}

// The table has n + 1 entries, and entry 0 stays 0.
std::vector<double> TPosteWMobil::getTableauIndiceGlobalParMaille(NomDomaine d) const {
    std::vector<double> t(FTbMaille.size(), 0.0);
    for (std::size_t k = 1; k < FTbMaille.size(); ++k)
        t[k] = FTbMaille[k]->getIndiceGlobal(d);
    return t;
}

// Entry 0 is a default-constructed point.
std::vector<TPoint3DLvx> TPosteWMobil::getTableauOrigine() const {
    std::vector<TPoint3DLvx> t(FTbMaille.size());
    for (std::size_t k = 1; k < FTbMaille.size(); ++k)
        t[k] = FTbMaille[k]->getCentre();
    return t;
}

const TSvMaille& TPosteWMobil::getMaille(std::int32_t num) const {
    return *FTbMaille[verifiePoint(num)];
}

const TVecteur& TPosteWMobil::getAxeVisionPoint(std::int32_t num) const {
    return FTbAxeVision[verifiePoint(num)];
}

double TPosteWMobil::getTempsPoint(std::int32_t num) const {
    return FTbt[verifiePoint(num)];
}

// An empty route gives 0 s.
double TPosteWMobil::dureeTotaleParcours() const {
    double T = 0;
    for (std::size_t k = 1; k < FTbt.size(); ++k)
        T += FTbt[k];
    return T;
}

// The returned index is the point number itself, valid in every array because of the unused entry
// 0. On an empty route, every number throws.
std::size_t TPosteWMobil::verifiePoint(std::int32_t num) const {
    if (num < 1 || num > indiceMaxPoints())
        throw ErreurLvx("point " + std::to_string(num) + " outside the route 1.." +
                        std::to_string(indiceMaxPoints()));
    return static_cast<std::size_t>(num);
}

// The three angles are kept for retournePoint and sauvegardeConfig. The line of sight is the
// rotation matrix's W axis.
void TPosteWMobil::orienteAxeVisionPoint(std::size_t k, double rx, double ry, double rz) {
    FTbRx[k] = rx;
    FTbRy[k] = ry;
    FTbRz[k] = rz;
    TMatrice m;
    m.rotationXYZ(rx, ry, rz);
    FTbAxeVision[k] = m.getW();
}

// On an empty route, the origin keeps its previous value.
void TPosteWMobil::origineAuPremierPoint() {
    if (FTbMaille.size() > 1)
        FOrigine = FTbMaille[1]->getCentre();
}

void TPosteWMobil::chargeRes(const std::string& repertoire, std::int32_t num,
                             std::int32_t nb_source) {
    chargeResultats(repertoire, num, nb_source);
}

void TPosteWMobil::sauvegarde(const TTextesApplication& textes, const std::string& repertoire,
                              std::int32_t num_fichier, TypeRefVLE referentiel) const {
    ecritFichiersResultats(repertoire, num_fichier);
    // The result files are written before the effects file.
    sauvegardeEffets(textes, repertoire, TypePoste::PMobile, referentiel, num_fichier);
}

// The layout is: the point count, an empty line, then one line per point with the centre followed
// by duration, rx, ry and rz in fixed format. These are the fields the reading constructor takes,
// in that order, and the filter comes last.
void TPosteWMobil::sauvegardeConfig(EcrivainTexte& f) const {
    f.entier(indiceMaxPoints(), 5).finLigne();
    f.finLigne();
    for (std::size_t k = 1; k < FTbMaille.size(); ++k) {
        FTbMaille[k]->getCentre().sauvegarde(f);
        f.texte("\t");
        for (const double v : {FTbt[k], FTbRx[k], FTbRy[k], FTbRz[k]})
            f.fixe(v, 9, 4).texte("\t");
        f.finLigne();
    }
    sauvegardeFiltre(f);
}

// Each titled section is a single line that chargeResultats skips with passerLigne. The two loops
// must keep the route's order for the file to be read back point by point.
void TPosteWMobil::ecritFichiersResultats(const std::string& repertoire, std::int32_t n) const {
    FContributionSource.sauvegardeFichier(repertoire + "ContribPWM" + std::to_string(n) + ".txt");
    EcrivainTexte e;
    e.ligne("Indice Plan Global ");
    FIndiceGlobal.sauvegarde(e);
    e.ligne("Indice de risque de chaque maille");
    for (std::size_t k = 1; k < FTbMaille.size(); ++k) {
        FTbMaille[k]->getCentre().sauvegarde(e);
        FTbAxeVision[k].sauvegardeComposantes(e);
        FTbMaille[k]->sauvegardeIndiceDansPlan(e);
        e.finLigne();
    }
    e.ligne("Direction risque max de chaque maille");
    for (std::size_t k = 1; k < FTbMaille.size(); ++k)
        FTbMaille[k]->sauvegardeDirectionRisqueMax(e);
    e.ligne("Direction risque max par domaine de chaque maille");
    for (std::size_t k = 1; k < FTbMaille.size(); ++k)
        FTbMaille[k]->sauvegardeDirectionRisqueMaxParDomaine(e);
    e.enregistrer(repertoire + "PWM" + std::to_string(n) + ".txt", Encodage::Cp1252);
}

// The copy's own route decides how many point blocks are read, so the files must belong to a route
// with the same number of points.
void TPosteWMobil::chargeResultats(const std::string& repertoire, std::int32_t n,
                                   std::int32_t num_source) {
    // Read into a copy: a faulty file leaves the workstation as it was.
    TPosteWMobil lu(*this);
    lu.FContributionSource.chargeFichier(repertoire + "ContribPWM" + std::to_string(n) + ".txt",
                                         num_source);
    LecteurTexte f(repertoire + "PWM" + std::to_string(n) + ".txt", Encodage::Cp1252);
    f.passerLigne();
    lu.FIndiceGlobal.chargeFichier(f);
    f.passerLigne();
    for (std::size_t k = 1; k < lu.FTbMaille.size(); ++k) {
        f.passerLigne();
        lu.FTbMaille[k]->chargeIndiceDansPlan(f);
        f.passerLigne();
    }
    f.passerLigne();
    for (std::size_t k = 1; k < lu.FTbMaille.size(); ++k)
        lu.FTbMaille[k]->chargeDirectionRisqueMax(f);
    f.passerLigne();
    for (std::size_t k = 1; k < lu.FTbMaille.size(); ++k)
        lu.FTbMaille[k]->chargeDirectionRisqueMaxParDomaine(f);
    // The flags are derived again from the indices that were read, not read from the file.
    lu.FIndiceGlobal.domaineSupAValeurLimite(1, 1, lu.FDomaineDeRisque);
    // Only from here is this workstation changed, once every field has been read without an
    // exception.
    FContributionSource.init(lu.FContributionSource);
    FIndiceGlobal.SetDomaine(lu.FIndiceGlobal);
    FDomaineDeRisque.init(lu.FDomaineDeRisque);
    for (std::size_t k = 1; k < FTbMaille.size(); ++k)
        FTbMaille[k]->init(*lu.FTbMaille[k]);
}

void sauvegardeFichierPostesMobiles(const std::string& chemin,
                                    const ListeBase1<std::unique_ptr<TPosteWMobil>>& postes) {
    sauvegardeFichierPostes(chemin, postes);
}

ListeBase1<std::unique_ptr<TPosteWMobil>> chargeFichierPostesMobiles(const std::string& racine,
                                                                     const std::string& chemin) {
    // Any ErreurFichier propagates, and the routes already built are freed with the local list.
    LecteurTexte f(chemin, Encodage::Cp1252);
    const std::int32_t nombre = f.lireEntier("the number of mobile workstations");
    if (nombre < 0)
        f.echecAttendu("a number of mobile workstations (0 or more)", std::to_string(nombre));
    f.passerLigne();
    ListeBase1<std::unique_ptr<TPosteWMobil>> routes;
    std::int64_t points = 0;
    for (std::int32_t i = 1; i <= nombre; ++i) {
        // Each route may use what the earlier routes left of kPointsParcoursLocalMax. For example,
        // a first route of 40 points leaves the limit minus 40 for the second.
        auto p = std::make_unique<TPosteWMobil>(f, kPointsParcoursLocalMax - points);
        // The filter follows the route's points on the reader, so it is read right after them.
        chargeFiltreDuPoste(racine, f, *p);
        points += p->indiceMaxPoints();
        routes.ajouter(std::move(p));
    }
    return routes;
}

} // namespace lvx
