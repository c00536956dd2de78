// The room: its dimensions, its risk reference framework and the numbered lists of the sources,
// grids, fixed and mobile workstations placed in it with their filter lists; the computation of
// the whole room, the filter selection, and the room's configuration and result files.
#pragma once

#include "common/Erreurs.hpp"
#include "common/ListeBase1.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TMemoGeometrie.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "exposure/TypesExposition.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "hazard/Domaines.hpp"
#include "sources/TSource.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lvx {

class TAvancement;
class TContexteApplication;
class TTextesApplication;

class TFiltre;
class TReferentielRisques;

// The values of geometry a computation keeps for the filter selections that follow it, for the
// whole room (about 100 bytes each); when a point's share is below kPartMemoCalculMin, nothing
// is kept (each selection then computes the geometry it needs).
inline constexpr std::size_t kBudgetMemoCalcul = 1'000'000;
inline constexpr std::size_t kPartMemoCalculMin = 64;

class TLocal {
public:
    // 10 × 5 × 3 m, the regulation, no object, no valid result.
    TLocal();
    virtual ~TLocal();
    TLocal(const TLocal&) = delete;
    TLocal& operator=(const TLocal&) = delete;

    // Readers. Objects are numbered 1 .. count; a number outside raises ErreurLvx.
    double getLongueur() const { return FLongueur; }
    double getLargeur() const { return FLargeur; }
    double getHauteur() const { return FHauteur; }
    const TPoint3DLvx& getEchelle() const { return FEchelle; }
    const TPoint3DLvx& getCoordMax() const { return FCoordMax; }
    TypeRefVLE getRefVLE() const { return FRefVLE; }
    // The framework chosen by initRefVLE; none (nullptr) until then.
    const TReferentielRisques* getReferentielDeRisque() const { return FReferentielDeRisques; }
    std::int32_t getNbSource() const { return FNbSources; }
    TSource& getListeSource(std::int32_t n) const;
    // The room's own sources as the computations take them (entry 0 empty), borrowed.
    TabSource getListeSource() const;
    bool getCalculEffectue() const { return FCalculEffectue; }

    // The locations, one collection per kind (grids, fixed, mobile workstations): its objects,
    // their filter lists, the geometry kept for them and the validity of their filter lists.
    std::int32_t nombrePostes(TypePoste type) const;
    TPoste& poste(TypePoste type, std::int32_t n) const;
    // The filter list of that location; nullptr before a selection (or a load) gave it one.
    TListeFiltre* listeFiltre(TypePoste type, std::int32_t n) const;
    bool listeFiltreCalculee(TypePoste type) const;

    std::int32_t getNbGrille() const { return nombrePostes(TypePoste::grille); }
    std::int32_t getNbPWFixe() const { return nombrePostes(TypePoste::PFixe); }
    std::int32_t getNbPWMobil() const { return nombrePostes(TypePoste::PMobile); }
    TQuadrillage& getListeGrille(std::int32_t n) const;
    TPosteWFixe& getListePosteFixe(std::int32_t n) const;
    TPosteWMobil& getListePosteMobile(std::int32_t n) const;
    TListeFiltre* getListeFiltreGrille(std::int32_t n) const {
        return listeFiltre(TypePoste::grille, n);
    }
    TListeFiltre* getListeFiltrePFixe(std::int32_t n) const {
        return listeFiltre(TypePoste::PFixe, n);
    }
    TListeFiltre* getListeFiltrePMobile(std::int32_t n) const {
        return listeFiltre(TypePoste::PMobile, n);
    }
    bool getListeFiltreGrille_calcule() const { return listeFiltreCalculee(TypePoste::grille); }
    bool getListeFiltrePFixe_calcule() const { return listeFiltreCalculee(TypePoste::PFixe); }
    bool getListeFiltrePMobile_calcule() const { return listeFiltreCalculee(TypePoste::PMobile); }
    // The bytes of geometry the last computation keeps for the filter selections to come (see
    // lanceCalcul): each selection frees what it used, every change of the room frees it all.
    std::size_t octetsMemoGeometrie() const;
    // True when every object of the list has a filter (an empty list included).
    bool getTousLesPostesFixesOntunFiltre() const;
    bool getTousLesPostesMobilesOntunFiltre() const;
    bool getToutesLesSourcesOntunFiltre() const;
    bool getToutesLesSourcesSpectreOk() const;

    // Settings. The dimensions are stored (and the scale follows) only when every object still
    // fits: answers false and changes nothing otherwise.
    bool initDimensionsLocal(double Long, double Larg, double Haut);
    // One text a placed object lying outside the room (a coordinate below 0 or beyond the room's
    // dimension on its axis: a source's centre, a workstation's point, a route point, a grid's
    // corners), as its pieces (worded at the edge), in the order sources, fixed workstations,
    // mobile workstations, grids. A room read from files may hold such objects (a source outside a
    // window, or a damaged file): they are reported, not refused.
    std::vector<Libelle> objetsHorsLocal() const;
    // Why the last reading set the saved results aside (a point inside or on a source, see
    // exigePointsHorsSources), as its pieces; nothing when it did not.
    const std::optional<Libelle>& resultatsEcartes() const { return FResultatsEcartes; }
    // Stores the value, then selects its framework; another value raises "Référentiel inconnu".
    void initRefVLE(TypeRefVLE V_RefVLE);

    // List maintenance: objects given are copied. Every change but the two rotations clears the
    // results and the filter lists' validity.
    void ajouteSource(const TSource& S);
    void modifieSource(const TSource& S, std::int32_t NumSource);
    // The following sources move down one place and every source is renumbered.
    void supprimeSource(std::int32_t NumSource);
    // A location of that kind (p must be of it, otherwise ErreurLvx). Beyond kMaillesLocalMax
    // cells in the room's grids together, or kPointsParcoursLocalMax points in its routes:
    // ErreurLvx, nothing changed. The following locations of a deleted one move down one place,
    // with their filter lists.
    void ajoutePoste(TypePoste type, const TPoste& p);
    void modifiePoste(TypePoste type, const TPoste& p, std::int32_t n);
    void supprimePoste(TypePoste type, std::int32_t n);
    // Eye protection of a workstation, given or replaced, and taken away.
    void poseFiltrePoste(TypePoste type, std::int32_t n, const TFiltre& f);
    void retireFiltrePoste(TypePoste type, std::int32_t n);

    void ajouteGrille(const TQuadrillage& g) { ajoutePoste(TypePoste::grille, g); }
    void ajoutePosteFixe(const TPosteWFixe& p) { ajoutePoste(TypePoste::PFixe, p); }
    void ajoutePosteMobile(const TPosteWMobil& p) { ajoutePoste(TypePoste::PMobile, p); }
    void modifieGrille(const TQuadrillage& g, std::int32_t n) {
        modifiePoste(TypePoste::grille, g, n);
    }
    void modifiePosteFixe(const TPosteWFixe& p, std::int32_t n) {
        modifiePoste(TypePoste::PFixe, p, n);
    }
    void modifiePosteMobile(const TPosteWMobil& p, std::int32_t n) {
        modifiePoste(TypePoste::PMobile, p, n);
    }
    void supprimeGrille(std::int32_t n) { supprimePoste(TypePoste::grille, n); }
    void supprimePosteFixe(std::int32_t n) { supprimePoste(TypePoste::PFixe, n); }
    void supprimePosteMobile(std::int32_t n) { supprimePoste(TypePoste::PMobile, n); }
    void ajouteFiltrePosteFixe(std::int32_t n, const TFiltre& f) {
        poseFiltrePoste(TypePoste::PFixe, n, f);
    }
    void modifieFiltrePosteFixe(std::int32_t n, const TFiltre& f) {
        poseFiltrePoste(TypePoste::PFixe, n, f);
    }
    void supprimeFiltrePosteFixe(std::int32_t n) { retireFiltrePoste(TypePoste::PFixe, n); }
    void ajouteFiltrePosteMobile(std::int32_t n, const TFiltre& f) {
        poseFiltrePoste(TypePoste::PMobile, n, f);
    }
    void modifieFiltrePosteMobile(std::int32_t n, const TFiltre& f) {
        poseFiltrePoste(TypePoste::PMobile, n, f);
    }
    void supprimeFiltrePosteMobile(std::int32_t n) { retireFiltrePoste(TypePoste::PMobile, n); }
    // The protective filter of a source.
    void ajouteFiltreSource(std::int32_t n, const TFiltre& f);
    void modifieFiltreSource(std::int32_t n, const TFiltre& f);
    void supprimeFiltreSource(std::int32_t n);
    // The line of sight turned (degrees) and evaluated with the room's sources; the results
    // keep their validity.
    void rotationAxeVisGrille(std::int32_t n, double rot_X, double rot_Y, double rot_Z);
    void rotationAxeVisPosteFixe(std::int32_t n, double rot_X, double rot_Y, double rot_Z);

    // The computation of the whole room under the framework of initRefVLE: every grid, fixed
    // and mobile workstation searched and evaluated in its line of sight. Results valid after.
    // The jobs (grid cells, fixed workstations, route points) run on every thread and give the
    // same results whatever the thread count. With `avancement`, counts each job done (a cell
    // or a point once searched) and stops at the next job once a cancel is requested: the
    // locations, their results and the validity of the results are then left as they were.
    // Every evaluation point keeps the geometry of the sources it computes (configuration
    // factors, radiance shares, subtenses: at most kBudgetMemoCalcul values for the room), which
    // the filter selection of its location then only re-weights; the geometry kept by a
    // previous computation is freed first.
    void lanceCalcul(TAvancement* avancement = nullptr);
    // The filter selection of one kind of location, with the context's catalogue of its
    // family (collective for the grids, individual for the workstations).
    void etablitListeFiltre(TypePoste type, const TContexteApplication& contexte);
    void etablitListeFiltreGrille(const TContexteApplication& contexte) {
        etablitListeFiltre(TypePoste::grille, contexte);
    }
    void etablitListeFiltrePWFixe(const TContexteApplication& contexte) {
        etablitListeFiltre(TypePoste::PFixe, contexte);
    }
    void etablitListeFiltrePWMobile(const TContexteApplication& contexte) {
        etablitListeFiltre(TypePoste::PMobile, contexte);
    }

    // "Local.DAT", "Source.DAT", "Grille.DAT", "PWF.DAT" and "PWM.DAT" in the data directory
    // (ending with a separator); each file on disk first becomes its ".DBK" backup, replacing
    // the previous backup.
    void sauvegardeConfig(const std::string& repertoire_donnees) const;
    // The result files of every location (and of its filter list when the selection of its
    // kind is valid); nothing when the results are not valid.
    void sauvegardeResultats(const TTextesApplication& textes,
                             const std::string& repertoire_donnees) const;
    // Reads the five room files and, when saved valid, the results and filter lists from
    // repertoire_data, the sources weighted with the context's table. All or nothing: a faulty
    // file raises ErreurFichier naming the file and the line, and the room is left as it was.
    // With avec_resultats false the results are left unread and the room reads as not computed
    // (results of another save than its room files are never shown as valid).
    void chargeFichier(const TContexteApplication& contexte, const std::string& repertoire_data,
                       bool avec_resultats = true);

    // Raises the largest coordinates of the objects; true when the point P holds them all.
    bool dimensionsCompatibles(const TPoint3DLvx& P);

private:
    // The locations of one kind, with what goes with each (filter lists and kept geometry
    // indexed as the objects: entry n for location n, n - 1 for the geometry).
    template <typename T> struct Postes {
        ListeBase1<std::unique_ptr<T>> objets;
        ListeBase1<std::unique_ptr<TListeFiltre>> filtres;
        std::vector<MemosPoste> memos; // empty when nothing is kept
        bool filtresCalcules = false;  // the filter lists are valid
    };
    // Calls f with the collection of that kind.
    template <typename F> decltype(auto) selonType(TypePoste type, F&& f);
    template <typename F> decltype(auto) selonType(TypePoste type, F&& f) const;
    // Calls f with each collection, grids first, then fixed and mobile workstations.
    template <typename F> void pourChaqueType(F&& f);
    template <typename F> void pourChaqueType(F&& f) const;

    // The checks of a grid or route that replaces location `remplace` (0: a new one); nothing
    // for a fixed workstation.
    void verifieTaille(const TQuadrillage& g, std::int32_t remplacee) const;
    void verifieTaille(const TPosteWMobil& p, std::int32_t remplace) const;
    void verifieTaille(const TPosteWFixe&, std::int32_t) const {}
    void invalideCalculs();
    void oublieMemosGeometrie();
    void majEchelle();
    // Exchanges every field with the other room (used to commit a load).
    void echange(TLocal& autre) noexcept;

    double FLongueur = 10;
    double FLargeur = 5;
    double FHauteur = 3;
    TPoint3DLvx FEchelle{1, 0.5, 0.3};
    TPoint3DLvx FCoordMax{0, 0, 0};
    std::optional<Libelle> FResultatsEcartes;
    std::int32_t FNbSources = 0;
    ListeBase1<std::unique_ptr<TSource>> FListeSources;
    Postes<TQuadrillage> FGrilles;
    Postes<TPosteWFixe> FPostesFixes;
    Postes<TPosteWMobil> FPostesMobiles;
    bool FCalculEffectue = false;
    TypeRefVLE FRefVLE = TypeRefVLE::Reglement;
    const TReferentielRisques* FReferentielDeRisques = nullptr;
};

// Copies the complete file at chemin (if any) to chemin_sauvegarde, replacing an older backup
// there, through a temporary file and a rename. A backup that fails throws ErreurFichier: the
// save stops before the file it protects is replaced.
void sauvegardeFichierSecours(const std::string& chemin, const std::string& chemin_sauvegarde);

} // namespace lvx
