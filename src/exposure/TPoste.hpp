// What grids, fixed and mobile workstations share: an origin, a line of sight given by three
// rotations, a daily exposure duration, an optional eye-protection filter, the overall indices
// and risk flags, the per-source contributions and the common record of their room files.
#pragma once

#include "common/FichierTexte.hpp"
#include "common/ListeBase1.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TSurfaceReceptrice.hpp"
#include "exposure/TypesExposition.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"
#include "hazard/Domaines.hpp"
#include "hazard/TDomaine.hpp"
#include "hazard/TIntDomaine.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

// What a room file may hold. Beyond these a value is a damaged file, or a computation of hours:
// the readers refuse it at its line, naming the bound.
inline constexpr double kDureeMaxSecondes = 86400;        // a daily exposure lasts a day at most
inline constexpr double kCoordonneeMaxMetres = 10000;     // a point or a room dimension
inline constexpr double kDimensionLocalMinMetres = 0.001; // a room dimension read from a file
inline constexpr double kAngleMaxDegres = 3600;           // a rotation of the line of sight
inline constexpr std::int32_t kMaillesParAxeMax = 1000;   // cells of a grid along x or y
inline constexpr std::int32_t kMaillesMax = 10000;        // cells of a grid in all
inline constexpr std::int64_t kMaillesLocalMax = 50000;   // cells of a room's grids together
inline constexpr std::int32_t kPointsParcoursMax = 10000; // points of a route
inline constexpr std::int64_t kPointsParcoursLocalMax = 50000; // of a room's routes together

class EcrivainTexte;
class LecteurTexte;
class TFiltre;
class TMemoGeometrie;
class TSource;
class TTextesApplication;
class TSvMaille;

class TPoste {
public:
    // At origine_poste, looking along +z, no rotation, no filter, results zero.
    explicit TPoste(const TPoint3DLvx& origine_poste);
    // Reads the daily duration, the origin and the three rotations (whitespace-separated reals)
    // and turns the line of sight accordingly. Errors name the file and the line.
    explicit TPoste(LecteurTexte& fichier);
    virtual ~TPoste();
    TPoste(const TPoste&) = delete;
    TPoste& operator=(const TPoste&) = delete;

    // Copies origin, line of sight, duration, type, indices, contributions, flags, rotations
    // and the filter.
    virtual void init(const TPoste& poste_copie);
    // A copy of the whole location, of its own kind.
    virtual std::unique_ptr<TPoste> clone() const = 0;
    virtual void initOrigine(const TPoint3DLvx& origine_poste);
    // Origin (0, 0, 0), line of sight +z, duration 0, no rotation, no filter, results zero.
    virtual void remiseAZero();
    virtual void valeurCalculeeAzero() = 0;
    virtual void rechDirectionRisqueMax(bool calc_peau, const TabSource& sources_etudiees) = 0;
    // Every evaluation point keeps the geometry of the sources it evaluates, for passes that
    // differ only by filters (a computation and the filter selections that follow it): at most
    // about `budget` values in all, shared by the copies made afterwards. The sources must keep
    // their place and distinct numbers.
    void activeMemoGeometrie(std::size_t budget);
    // The memos of the evaluation points (null where a point has none), in the order of
    // pointsEvalues, taken out: the points keep none, nor will the copies made afterwards.
    std::vector<std::shared_ptr<TMemoGeometrie>> prendMemosGeometrie();
    // Each point takes the memo of its rank when it was kept at that very point (see
    // TSurfaceReceptrice::reprendMemoGeometrie), or a new one: as activeMemoGeometrie, with the
    // values already kept. The memos must hold the geometry of the sources the passes to come
    // evaluate (see EmpreinteGeometrie). Answers how many memos were taken.
    std::size_t reprendMemosGeometrie(std::vector<std::shared_ptr<TMemoGeometrie>> memos,
                                      std::size_t budget);
    // The bounds of the indices kept by every point's memo (see BornesIndices), made when first
    // asked: values noted from now on (`noter`), candidates pruned from now on (`elaguer`), and,
    // with `oublier`, every kept value forgotten first. Points without a memo have none.
    void regleBornesIndices(bool noter, bool elaguer, bool oublier = false);
    virtual bool risqueDansDirectionAxeVision(const TabSource& sources_etudiees) = 0;
    // A grid's single-source test; workstations have none (ErreurLvx "opération abstraite").
    virtual bool risqueDansDirectionUneSource(const TSource& source_etudiee);
    // A workstation's single-source test for the eye; grids have none (idem).
    virtual bool risqueDansDirectionUneSourceOeilSeulement(TSource& source_etudiee);
    virtual bool risqueDansDirectionRisqueMax(const TabSource& sources_etudiees) = 0;
    // The point and the daily duration at which filters are tested.
    virtual void retournePointTestPourFiltre(TPoint3DLvx& point_test,
                                             double& duree_exposition) const;
    virtual void chargeRes(const std::string& repertoire_appli, std::int32_t num,
                           std::int32_t nb_source);
    virtual void sauvegarde(const TTextesApplication& textes, const std::string& repertoire_appli,
                            std::int32_t num_fichier, TypeRefVLE referentiel_de_risque) const;
    // The common record: duration F9.3; origin and (grid, fixed) the rotations; (fixed, mobile)
    // the filter flag and, after "1", the filter's file name and title.
    virtual void sauvegardeConfig(EcrivainTexte& fichier) const;

    void initDureeExpos(double secondes) { FDureeExpoJournaliere = secondes; }
    void initTypePoste(TypePoste type_de_poste) { FTypeDePoste = type_de_poste; }
    double getTemps() const { return FDureeExpoJournaliere; }
    TypePoste getTypeDePoste() const { return FTypeDePoste; }
    const TPoint3DLvx& getOrigine() const { return FOrigine; }
    const TVecteur& getAxeVis() const { return FAxeVision; }
    double getIGlobal(NomDomaine domaine_considere) const {
        return FIndiceGlobal.retourneValeurPourDomaine(domaine_considere);
    }
    const TDomaine& getIndiceGlobal() const { return FIndiceGlobal; }
    void getInclinaisonAxevision(double& rx, double& ry, double& rz) const;
    bool getAUnFiltre() const { return FFiltre != nullptr; }
    const TFiltre* getFiltre() const { return FFiltre.get(); }
    const TContribSource& getContributionSource() const { return FContributionSource; }

    // Line of sight := axe_de_vision; the rotations are derived from it.
    void initAxeVis(const TVecteur& axe_de_vision);
    // Rotations (degrees) := the three; line of sight := the third axis of their rotation.
    void rotationAxeVis(double rot_X, double rot_Y, double rot_Z);
    void resultatAzero();
    void intDomainedeRisque(TIntDomaine& drapeaux) const { drapeaux = FDomaineDeRisque; }
    void intDomainedeRisqueMax(TIntDomaine& drapeaux) const { drapeaux = FDomaineDeRisqueMax; }
    NomDomaine domainePreponderant() const { return FIndiceGlobal.domainePreponderant(); }
    void contribSourceTriee(NomGrandeur grandeur_de_tri, NomDomaine domaine_de_tri,
                            std::vector<std::int32_t>& sources_triees);
    double contribSourceValeurMax(NomGrandeur grandeur_de_tri, NomDomaine domaine_de_tri,
                                  std::int32_t num_source) const;

    // The filter of that file (name cut to 8 characters) under the data root, with that title.
    void ajouteFiltre(const std::string& racine, const std::string& nom_fichier_filtre,
                      const std::string& intitule_filtre);
    void ajouteFiltre(const TFiltre& filtre_ajoute);
    void supprimeFiltre();
    // The radiation-effects file "<rep><PWF|PWM|GRILLE><numero>Dom.txt" of the last evaluation.
    void sauvegardeEffets(const TTextesApplication& textes, const std::string& repertoire,
                          TypePoste type, TypeRefVLE referentiel, std::int32_t numero) const;

protected:
    // The evaluation points: the cells of a grid row by row, the points of a route, the point
    // of a fixed workstation.
    virtual std::vector<TSvMaille*> pointsEvalues() = 0;
    // Places the eye-protection filter on a source, and takes it off; without a filter the
    // source is not touched.
    void filtreOeilSur(TSource& source) const;
    void filtreOeilHors(TSource& source) const;
    // The filter on for the lifetime of the guard, off again even when an evaluation fails.
    class GardeFiltreOeil {
    public:
        GardeFiltreOeil(const TPoste& poste, TSource& source) : FPoste(poste), FSource(source) {
            FPoste.filtreOeilSur(FSource);
        }
        ~GardeFiltreOeil() { FPoste.filtreOeilHors(FSource); }
        GardeFiltreOeil(const GardeFiltreOeil&) = delete;
        GardeFiltreOeil& operator=(const GardeFiltreOeil&) = delete;

    private:
        const TPoste& FPoste;
        TSource& FSource;
    };
    void calculeRxRyRz();
    // The filter flag line and, after "1", the filter's file name and title lines.
    void sauvegardeFiltre(EcrivainTexte& fichier) const;

    double FRx = 0;
    double FRy = 0;
    double FRz = 0;
    double FDureeExpoJournaliere = 0;
    TypePoste FTypeDePoste = TypePoste::grille;
    TPoint3DLvx FOrigine;
    TVecteur FAxeVision{0, 0, 1};
    std::unique_ptr<TFiltre> FFiltre;
    TContribSource FContributionSource{1};
    TDomaine FIndiceGlobal;
    TIntDomaine FDomaineDeRisque{1};
    TIntDomaine FDomaineDeRisqueMax{1};
};

// Reads, after the record of a workstation in its room file, the filter flag (an integer, the
// rest of its line skipped) and, after "1", the filter's file name (its first 8 characters) and
// title, which become the workstation's filter (read under the data root racine). A flag other than
// 0 or 1, a missing line or a filter that cannot be read raises ErreurFichier naming the file and
// the line.
void chargeFiltreDuPoste(const std::string& racine, LecteurTexte& fichier, TPoste& poste);

// The text raised by an operation a kind of location does not have.
inline constexpr const char* kOperationAbstraite = "opération abstraite";

// A room file of one kind of location ("PWF.DAT", "PWM.DAT", "Grille.DAT"): the count, an empty
// line, then the block of each location.
template <typename P>
void sauvegardeFichierPostes(const std::string& chemin,
                             const ListeBase1<std::unique_ptr<P>>& postes) {
    EcrivainTexte e;
    e.entier(static_cast<long long>(postes.nombre())).finLigne();
    e.finLigne();
    for (const auto& p : postes)
        p->sauvegardeConfig(e);
    e.enregistrer(chemin, Encodage::Cp1252);
}

// Reads such a file back; `quoi` names the locations in errors ("fixed workstations") and
// `apresBloc` reads what follows each block (a workstation's filter).
template <typename P, typename ApresBloc>
ListeBase1<std::unique_ptr<P>> chargeFichierPostes(const std::string& chemin, const char* quoi,
                                                   ApresBloc apresBloc) {
    LecteurTexte f(chemin, Encodage::Cp1252);
    const std::int32_t nombre = f.lireEntier(std::string("the number of ") + quoi);
    if (nombre < 0)
        f.echecAttendu(std::string("a number of ") + quoi + " (0 or more)", std::to_string(nombre));
    f.passerLigne();
    ListeBase1<std::unique_ptr<P>> postes;
    for (std::int32_t i = 1; i <= nombre; ++i) {
        auto p = std::make_unique<P>(f);
        apresBloc(f, *p);
        postes.ajouter(std::move(p));
    }
    return postes;
}

} // namespace lvx
