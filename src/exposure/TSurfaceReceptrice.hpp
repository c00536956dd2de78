// The elementary observer of a computation: a small surface (the eye or the skin of a worker)
// at a point of the room, facing one direction, which sums the irradiance, radiance and risk
// indices of a list of placed sources.
#pragma once

#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"
#include "hazard/RcDomaine.hpp"
#include "hazard/TDomaine.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TSource.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace lvx {

class TMemoGeometrie;

// Per-source records, indexed by source number: entry 0 unused.
using TabRcDomaine = std::vector<RcDomaine>;
// A borrowed list of placed sources, only read by the computations: entry 0 is empty (nullptr),
// the sources are 1 .. size-1.
using TabSource = std::vector<const TSource*>;

class TSurfaceReceptrice : public TVecteur {
public:
    // Vector part := vec_normal, centre := pt_centre, every result zero, flags false.
    TSurfaceReceptrice(const TPoint3DLvx& pt_centre, const TVecteur& vec_normal);
    TSurfaceReceptrice(const TSurfaceReceptrice& surf_recept_copiee);
    TSurfaceReceptrice& operator=(const TSurfaceReceptrice&) = delete;

    // Copies the direction, the centre and its source-frame forms, the configuration factors and
    // surface shares of the prepared sources, the eleven values of the seven domain objects (not
    // their source lists) and the flags; a memo of geometry is shared with the copy.
    void init(const TSurfaceReceptrice& surf_recept_copiee);

    // Prepares the surface for a source list (entry 0 empty): each source computes its
    // configuration factor (irradiance) and its share of surface within the acceptance cones
    // (radiance) for this observer; then every result is zeroed.
    void initConfigEclEtLuminance(bool calculer_eclairement, bool calculer_luminance,
                                  const TVecteur& axe_visee, const TabSource& sources_considerees,
                                  double duree_exposition);
    // The same for one source, which becomes source 1; sets getConfigEclInitialise.
    void initConfigEclEtLuminance(bool calculer_eclairement, bool calculer_luminance,
                                  const TVecteur& axe_visee, const TSource& source_consideree,
                                  double duree_exposition);
    void initCentre(const TPoint3DLvx& coor_centre);
    // True when some source of the list (entry 0 empty) is seen from the centre looking along
    // axe_visee: when none is, every factor of that direction is null.
    bool voitUneSource(const TVecteur& axe_visee, const TabSource& sources_considerees);
    // From now on the factors of each (viewing direction, duration, source number) are kept and
    // taken again when asked again, up to `budget` of them: for passes over the same sources
    // that differ only by their filters (the sources must keep their place and their numbers,
    // distinct, while the memo lives). Moving the surface forgets them.
    void activeMemoGeometrie(std::size_t budget);
    void oublieMemoGeometrie();
    // The memo taken out (null when none): the surface keeps none.
    std::shared_ptr<TMemoGeometrie> prendMemoGeometrie();
    // Takes that memo (kept for the same sources, see activeMemoGeometrie) when it was computed
    // at this surface's centre, its budget raised to `budget`; otherwise, or when null, a new
    // one. True when the memo given was taken.
    bool reprendMemoGeometrie(std::shared_ptr<TMemoGeometrie> memo, std::size_t budget);
    const TMemoGeometrie* getMemoGeometrie() const { return FMemo.get(); }
    // Direction := axe_visee made unit.
    void initVecteur(const TVecteur& axe_visee);
    // Zeroes the summed and largest irradiances, the radiance and the indices, and empties their
    // source lists: a list names only sources of the evaluation that follows.
    void toutaZero();
    // Expresses the surface's centre and direction in the frame of a source (the source is
    // only read), the source at position `rang` of the list evaluated (0: no list).
    void dansRepereSource(const TSource& source_consideree, std::size_t rang = 0);

    // Evaluates the prepared list (the same list as the preparation): per source irradiance and
    // indices; irradiance-type indices add up, radiance-type indices are those of the radiance
    // seen within the acceptance cones from all the sources together.
    void evalueRisque(const TabSource& sources_considerees, double duree_exposition);
    void evalueRisque(const TSource& source_consideree, double duree_exposition);

    const TDomaine& getEclairement() const { return FEclairement; }
    const TDomaine& getEclairementMax() const { return FEclairementMax; }
    // Values: the reference radiance of the last source evaluated. Source lists (Vis_L, VisIra,
    // Ira): the source(s) whose radiance within the acceptance cones is the largest.
    const TDomaine& getLuminance() const { return FLuminance; }
    const TDomaine& getIndice() const { return FIndice; }
    const TDomaine& getIndiceMax() const { return FIndiceMax; }
    // The index that source k (1 ... N of the last list evaluated with radiance) reaches on its
    // own in radiance domain d (Vis_L, VisIra or Ira): its share of the combined blue-light index,
    // its own thermal indices.
    double getIndiceLuminanceSource(NomDomaine d, std::size_t k) const;
    double getIndice(NomDomaine Ndomaine) const {
        return FIndice.retourneValeurPourDomaine(Ndomaine);
    }
    double getIndiceMax(NomDomaine Ndomaine) const {
        return FIndiceMax.retourneValeurPourDomaine(Ndomaine);
    }
    bool getConfigEclInitialise() const { return FConfigEclEstInitialise; }
    const TPoint3DLvx& getCentre() const { return FCentreSurf; }
    const TabRcDomaine& getCoefConfig() const { return FTbCoefConfig; }
    const TabRcDomaine& getCoefSurfDansAngAdmission() const { return FTbCoefSurfDansAngAdmission; }
    const TAngleAdmission& getAngleAdmission() const { return FAngleAdmission; }
    TAngleAdmission& getAngleAdmission() { return FAngleAdmission; }

private:
    // The factors of source number i for this observer, into the records of entry i (null
    // factors for a quantity not asked for).
    void evalueFacteurs(const TSource& s, std::size_t i, bool eclairement, bool luminance);
    void evalueSource(const TSource& s, std::int32_t i);
    // Names, per radiance domain, the source(s) of largest radiance within the cones.
    void noteSourcesDominantesLuminance(std::size_t nb);

    TVecteur FVecVise;
    TabRcDomaine FTbCoefConfig;
    TabRcDomaine FTbCoefSurfDansAngAdmission;
    TAngleAdmission FAngleAdmission;
    TDomaine FEclEnCours;
    TabRcDomaine FTabLumSurf;
    // Per radiance domain (Vis_L, VisIra, Ira), each source's own index in the last evaluation.
    std::array<std::vector<double>, 3> FIndicesLuminanceSource;
    TDomaine FIndiceEnCours;
    TDomaine FEclairement;
    TDomaine FEclairementMax;
    TDomaine FLuminance;
    TDomaine FIndice;
    TDomaine FIndiceMax;
    bool FConfigEclEstInitialise = false;
    bool FCalculerEclairement = false;
    bool FCalculerLuminance = false;
    TPoint3DLvx FCentreSurf;
    // The observer in the frame of the source last prepared.
    TObservateurDansSource FObservateurSource;
    // The observer in each source's frame, by position in the list, with what it was computed
    // from: a search tries dozens of directions from one point, and the point and the sources
    // stay where they are meanwhile. Taken again only when the point, the source's centre and
    // its axes are the very same numbers.
    struct ObservateurGarde {
        const TSource* source = nullptr;
        TPoint3DLvx centreSurface;
        TPoint3DLvx centreSource;
        Tabmatrice repere{};
        TObservateurDansSource observateur;
    };
    std::vector<ObservateurGarde> FObservateursGardes;
    const TObservateurDansSource& observateurDans(const TSource& s, std::size_t rang);
    // The list of length 2 of the single-source forms, kept to avoid rebuilding it.
    TabSource FUneSource;
    std::shared_ptr<TMemoGeometrie> FMemo;
    // The changes of the tested weights noted while a source is computed for the memo.
    std::vector<TAngleAdmission::OperationPoids> FOperationsPoids;
};

// Every source list of d := [0, num_source], for any source count (no allocation).
void fixeNumSource(TDomaine& d, std::int32_t num_source);
// Empties every source list of d back to [0, 0] (no allocation).
void videListesSources(TDomaine& d);

} // namespace lvx
