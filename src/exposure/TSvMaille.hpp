// A mesh cell: one evaluation point of a workstation or a grid cell, with its receiving surface,
// its directions of maximum risk per domain and overall, and its indices in the line of sight
// and in the direction of maximum risk; and its blocks of the result files.
#pragma once

#include "exposure/TSurfaceReceptrice.hpp"
#include "exposure/TVecteurDomaine.hpp"
#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"
#include "hazard/TDomaine.hpp"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace lvx {

class EcrivainTexte;
class LecteurTexte;
class TContribSource;
class TIntDomaine;

class TSvMaille {
public:
    // A cell at centre_recept, every value zero.
    explicit TSvMaille(const TPoint3DLvx& centre_recept);
    TSvMaille(const TSvMaille& maille_copiee);
    TSvMaille& operator=(const TSvMaille&) = delete;

    // Moves the cell and its surface.
    void initCentre(const TPoint3DLvx& centre_recept);
    // The surface keeps the sources' geometry (see TSurfaceReceptrice::activeMemoGeometrie).
    void activeMemoGeometrie(std::size_t budget) { FSurfRecept.activeMemoGeometrie(budget); }
    std::shared_ptr<TMemoGeometrie> prendMemoGeometrie() {
        return FSurfRecept.prendMemoGeometrie();
    }
    bool reprendMemoGeometrie(std::shared_ptr<TMemoGeometrie> memo, std::size_t budget) {
        return FSurfRecept.reprendMemoGeometrie(std::move(memo), budget);
    }
    // Copies centre, surface, indices and directions.
    void init(const TSvMaille& mailles_copiees);
    // Zeroes the surface's results and both index sets.
    void toutAzero();

    const TPoint3DLvx& getCentre() const { return FCentre; }
    const TVecteur& getDirectionRisqueMax() const { return FDirectionRisqueMax; }
    const TVecteur& getDirectionRisqueMaxParDomaine(NomDomaine domaine_considere) const {
        return FDirectionRisqueMaxParDomaine.directionDansDomaine(domaine_considere);
    }
    const TVecteurDomaine& getDirectionsRisqueMax() const { return FDirectionRisqueMaxParDomaine; }
    double getIndiceGlobal(NomDomaine domaine_considere) const {
        return FIPlan.retourneValeurPourDomaine(domaine_considere);
    }
    double getIndiceGlobalMax() const { return FIPlanMax.retourneValeurMax(); }
    const TDomaine& getIPlan() const { return FIPlan; }
    const TDomaine& getIPlanMax() const { return FIPlanMax; }
    double getEPLumineuxEcl() const { return FEPLumineuxEcl; }
    const TSurfaceReceptrice& getSurfRecept() const { return FSurfRecept; }

    // Flags at position 1 of the domains whose index (in the last evaluation, resp. in the
    // directions of maximum risk) reaches 1.
    void domaineDeRisque(TIntDomaine& risque_par_domaine) const;
    void domaineDeRisqueMax(TIntDomaine& risque_par_domaine) const;

    // The search at the cell: the irradiance domains by the search over directions; then every
    // domain over the directions an eye may take that a lattice of directions a few degrees
    // apart would miss (straight at each source, and the line of sight when one is given),
    // each evaluated with every source, so that no domain's maximum falls below its index in
    // one of them. The overall direction is itself evaluated in every domain. Then the indices
    // in the directions of maximum risk.
    void rechDirectionRisqueMax(bool calc_peau, TContribSource& contribution_source,
                                const TabSource& sources_considerees, double duree_exposition,
                                const TVecteur* axe_vision = nullptr);
    // Indices for a line of sight; Uvr and IrPeau keep their worst value over all directions,
    // and the lumineux_E entry holds the illuminance itself.
    void initConfigEclEtLuminanceEtCalculIndiceDansPlan(const TVecteur& axe_vision,
                                                        const TabSource& sources_considerees,
                                                        double duree_exposition);
    // Indices in the overall direction of maximum risk.
    void
    initConfigEclEtLuminanceEtCalculIndiceDansDirectionMax(const TabSource& sources_considerees,
                                                           double duree_exposition);
    // Prepares the surface to look straight at one source (TSource::pointDeVisee), with
    // irradiance and radiance.
    void initConfigEclEtLuminance(const TSource& source_consideree, double t);
    // Evaluates the surface prepared by initConfigEclEtLuminance; FIPlan := its indices (the
    // eye-only form leaves out Uvr and IrPeau).
    void calculIndiceDansPlanUneSource(const TSource& source_consideree, double duree_exposition);
    void calculIndiceDansPlanUneSourceOeilSeulement(const TSource& source_consideree,
                                                    double duree_exposition);

    // Text blocks of the result files.
    void sauvegardeCentreMaille(EcrivainTexte& fichier) const;
    void sauvegardeDirectionRisqueMax(EcrivainTexte& fichier) const;
    void sauvegardeDirectionRisqueMaxParDomaine(EcrivainTexte& fichier) const;
    void sauvegardeIndiceDansPlan(EcrivainTexte& fichier) const;
    void sauvegardeIndiceDansPlanMax(EcrivainTexte& fichier) const;
    void chargeDirectionRisqueMax(LecteurTexte& fichier);
    void chargeDirectionRisqueMaxParDomaine(LecteurTexte& fichier);
    void chargeIndiceDansPlan(LecteurTexte& fichier);
    void chargeIndiceDansPlanMax(LecteurTexte& fichier);

private:
    TSurfaceReceptrice FSurfRecept;
    TPoint3DLvx FCentre;
    TVecteurDomaine FDirectionRisqueMaxParDomaine;
    TVecteur FDirectionRisqueMax;
    TDomaine FIPlan;
    TDomaine FIPlanMax;
    double FEPLumineuxEcl = 0;
    // Evaluates one direction with every source (irradiance and radiance) and keeps it for
    // each domain where it does better; the radiance domains take it the first time whatever
    // its index, so that they always point somewhere.
    void evalueCandidat(const TVecteur& direction, bool calc_peau, const TabSource& sources,
                        double duree_exposition, bool& luminance_placee);

    // Per source, the indices of the radiance domains of the last search (entry 0 unused).
    std::vector<double> FIndicesLuminance[3];
};

} // namespace lvx
