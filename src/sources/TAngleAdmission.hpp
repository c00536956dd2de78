// The acceptance angles of one receiving surface for one exposure duration, the weights of the
// rays tested for its radiance domains, and the cone data of the radiance ray test that go with
// them (a cache that belongs to this one computation, not to the process).
#pragma once

#include "sources/DomainesSource.hpp"

#include <cstdint>
#include <vector>

namespace lvx {

class TAngleAdmission;

// What the radiance ray test derives from the acceptance cones: rebuilt whenever the exposure
// duration of the acceptance object changes or the object is re-initialised. Each computation
// (each receiving surface of each worker) owns its own.
// How the share of an acceptance cone that a source fills is found: from the outlines of its
// shapes (exact, the default) or by the seeded rays (to compare a result with one computed that
// way; the parameter file's line "PART_CONE=RAYONS").
enum class MethodePartCone { Exacte, Rayons };

class TCacheRayons {
public:
    // Rebuilds from the acceptance object when needed: half-angle cosines of Vis_L, VisIra and
    // Ira, the smallest of them (the widest cone), its half-angle tangent and the ray count
    // trunc(100 (2 arccos(cmin) / 0.011)^2): 100 rays for an 11 mrad cone, 10 000 for 110 mrad.
    void prepare(const TAngleAdmission& angle);
    void invalide() { FValide = false; }

    double cosVis_L() const { return FCosVis_L; }
    double cosVisIra() const { return FCosVisIra; }
    double cosIra() const { return FCosIra; }
    double cosMin() const { return FCosMin; }
    double tangenteMax() const { return FTangente; }
    std::int64_t nbRayons() const { return FNbRayons; }

    // Folded into every evaluation's seed: the same base gives the same draws for the same
    // inputs; another base gives another, independent set (default 0).
    std::uint64_t getGraineBase() const { return FGraineBase; }
    void setGraineBase(std::uint64_t graine) { FGraineBase = graine; }

    // The method chosen here, else the one given (the source type's, taken from the context it
    // was loaded with).
    MethodePartCone methode(MethodePartCone sinon) const {
        return FMethodeChoisie ? FMethode : sinon;
    }
    void choisitMethode(MethodePartCone m) {
        FMethode = m;
        FMethodeChoisie = true;
    }

private:
    bool FValide = false;
    double FDuree = 0;
    double FCosVis_L = 0;
    double FCosVisIra = 0;
    double FCosIra = 0;
    double FCosMin = 0;
    double FTangente = 0;
    std::int64_t FNbRayons = 0;
    std::uint64_t FGraineBase = 0;
    MethodePartCone FMethode = MethodePartCone::Exacte;
    bool FMethodeChoisie = false;
};

class TAngleAdmission {
public:
    // Every angle pi (the whole hemisphere), cosines computed, duration 0, weights 0.
    TAngleAdmission();

    // Weights := 0; the duration (s) and the angles of every domain for that duration:
    //   Uvr, Vis_E, IrPeau 3.141592653; Uvbc, Uva, Ir 80 degrees; lumineux_E, Lumineux_L pi;
    //   Vis_L 0.011 below 100 s, 0.0011 sqrt(t) up to 10 000 s, 0.11 beyond;
    //   VisIra, Ira 0.011 above 0.25 s, 0.005 otherwise;
    // cosines of the half angles.
    void init(double Vtemps);
    // Every angle := pi; the cosines are left as they were.
    void initAvecTotaliteDeLaSource();

    // Adds a tested weight to that radiance domain, in shares of its cone: the thermal domains
    // add each source's share, so that their radiance is averaged over the filled part.
    void ajouteRayonsTestesParDomaine(double nb_rayons, NomDomaine nom_domaine);
    // The whole cone of that domain has been cast for this receiving point: its tested weight
    // is one cone, however many sources were tested (blue light is averaged over the whole cone).
    void compteConeEntier(NomDomaine nom_domaine);

    // One change of the tested weights (an addition, or a whole cone counted), as a ray test
    // made it: kept so that a receiving surface that keeps the geometry of its sources can
    // make the same changes again without casting the rays.
    struct OperationPoids {
        NomDomaine domaine = NomDomaine::Dom_Vis_L;
        double valeur = 0;
        bool coneEntier = false;
    };
    // While `journal` is set, every change of the weights is also appended to it.
    void enregistreOperations(std::vector<OperationPoids>* journal) { FJournal = journal; }
    void rejoue(const OperationPoids& operation) {
        if (operation.coneEntier)
            compteConeEntier(operation.domaine);
        else
            ajouteRayonsTestesParDomaine(operation.valeur, operation.domaine);
    }
    // For Vis_L, VisIra and Ira: the sum over the sources (entries 1 .. n, entry 0 unused) of
    // their value (radiance times share of the cone), divided by the domain's tested weight
    // (0 when that weight is not positive); the other domains 0.
    DomainesSource
    luminanceDansAngleAdmission(const std::vector<DomainesSource>& tab_luminance_par_source) const;

    const DomainesSource& getAngleRad() const { return FAngRad; }
    const DomainesSource& getCosDemiAnglesAdmission() const { return FCosDemiAnglesAdmission; }
    double getDureeExposition() const { return FDureeExposition; }
    const DomainesSource& getNbRayonsTestesParDomaine() const { return FNbRayonsTestesParDomaine; }

    TCacheRayons& cacheRayons() { return FCacheRayons; }
    const TCacheRayons& cacheRayons() const { return FCacheRayons; }

private:
    void calculeCosinus();

    DomainesSource FAngRad;
    DomainesSource FCosDemiAnglesAdmission;
    double FDureeExposition = 0;
    DomainesSource FNbRayonsTestesParDomaine;
    TCacheRayons FCacheRayons;
    std::vector<OperationPoids>* FJournal = nullptr;
    // The angles, cosines and cone data are those init gives for FDureeExposition.
    bool FAnglesDeLaDuree = false;
};

} // namespace lvx
