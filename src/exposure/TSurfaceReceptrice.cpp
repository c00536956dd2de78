// The receiving surface: preparation for a source list and evaluation of its risk indices.
#include "exposure/TSurfaceReceptrice.hpp"

#include "common/Assertion.hpp"
#include "exposure/TMemoGeometrie.hpp"
#include "sources/MemoVecteursConfig.hpp"
#include "sources/TSource.hpp"
#include "sources/TTypeDeSource.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

namespace lvx {

namespace {

// The radiance domains whose share of the acceptance cones is found by casting rays: their
// positions in the records and in TDomaine's arrays.
constexpr std::array<std::size_t, 3> kRangsLuminance = {4, 5, 6}; // Vis_L, VisIra, Ira

} // namespace

// Each list in TDomaine::kListes is reached through its member pointer and cut back to two
// entries, which drops names appended for equal sources; slot 1 then names the source by its
// position in the list evaluated.
void fixeNumSource(TDomaine& d, std::int32_t num_source) {
    for (auto liste : TDomaine::kListes) {
        auto& l = d.*liste;
        l.resize(2);
        l[0] = 0;
        l[1] = num_source;
    }
}

void videListesSources(TDomaine& d) {
    for (auto liste : TDomaine::kListes) {
        auto& l = d.*liste;
        l.resize(2);
        l[0] = 0;
        l[1] = 0;
    }
}

// FUneSource starts as two null entries; the single-source forms only ever write entry 1, so entry
// 0 stays empty as every TabSource needs.
TSurfaceReceptrice::TSurfaceReceptrice(const TPoint3DLvx& pt_centre, const TVecteur& vec_normal)
    : TVecteur(vec_normal), FCentreSurf(pt_centre), FUneSource(2, nullptr) {}

// The vector part is copied here and the rest by init; the kept observers, the recorded weight
// changes and the per-source radiance indices start empty.
TSurfaceReceptrice::TSurfaceReceptrice(const TSurfaceReceptrice& surf_recept_copiee)
    : TVecteur(surf_recept_copiee), FUneSource(2, nullptr) {
    init(surf_recept_copiee);
}

// Copying from itself returns at once. The radiance records get the other surface's length but
// default values, since evalueSource refills them; the memo pointer is shared, so both surfaces
// fill the same memo.
void TSurfaceReceptrice::init(const TSurfaceReceptrice& c) {
    if (&c == this)
        return;
    TVecteur::init(c);
    FCentreSurf = c.FCentreSurf;
    FObservateurSource = c.FObservateurSource;
    FVecVise = c.FVecVise;
    FTbCoefConfig = c.FTbCoefConfig;
    FTbCoefSurfDansAngAdmission = c.FTbCoefSurfDansAngAdmission;
    FTabLumSurf.assign(c.FTabLumSurf.size(), RcDomaine{});
    FEclEnCours.SetDomaine(c.FEclEnCours);
    FIndiceEnCours.SetDomaine(c.FIndiceEnCours);
    FEclairement.SetDomaine(c.FEclairement);
    FEclairementMax.SetDomaine(c.FEclairementMax);
    FLuminance.SetDomaine(c.FLuminance);
    FIndice.SetDomaine(c.FIndice);
    FIndiceMax.SetDomaine(c.FIndiceMax);
    FConfigEclEstInitialise = c.FConfigEclEstInitialise;
    FCalculerEclairement = c.FCalculerEclairement;
    FCalculerLuminance = c.FCalculerLuminance;
    FMemo = c.FMemo;
}

// A memo built for another centre is dropped before the move, since its factors belong to that
// point; one built for this very centre survives, so setting the same centre again costs nothing.
void TSurfaceReceptrice::initCentre(const TPoint3DLvx& coor_centre) {
    if (FMemo && !FMemo->pourCentre(coor_centre))
        FMemo.reset();
    FCentreSurf = coor_centre;
}

// Stops at the first source seen, and a list holding only entry 0 gives false. The observer comes
// from observateurDans, so many directions tried from one point compute each source's observer
// once.
bool TSurfaceReceptrice::voitUneSource(const TVecteur& axe_visee, const TabSource& sources) {
    // The direction made unit and taken to each source's frame as the preparation does.
    TVecteur axe(axe_visee);
    axe.rendUnitaire();
    for (std::size_t i = 1; i < sources.size(); ++i) {
        const TSource& s = *sources[i];
        TVecteur dansSource;
        axe.dansNouveauRepere(s.getRepereGeneralVersSource(), dansSource);
        if (s.estVue(dansSource, observateurDans(s, i)))
            return true;
    }
    return false;
}

void TSurfaceReceptrice::activeMemoGeometrie(std::size_t budget) {
    FMemo = std::make_shared<TMemoGeometrie>(FCentreSurf, budget);
}

void TSurfaceReceptrice::oublieMemoGeometrie() {
    FMemo.reset();
}

// Moving out leaves FMemo null: the caller owns the memo and the next preparation computes every
// factor afresh.
std::shared_ptr<TMemoGeometrie> TSurfaceReceptrice::prendMemoGeometrie() {
    return std::move(FMemo);
}

// A null memo, or one for another centre, is released when this call returns, and a fresh one with
// that budget replaces it.
bool TSurfaceReceptrice::reprendMemoGeometrie(std::shared_ptr<TMemoGeometrie> memo,
                                              std::size_t budget) {
    if (memo && memo->pourCentre(FCentreSurf)) {
        memo->elargitBudget(budget);
        FMemo = std::move(memo);
        return true;
    }
    activeMemoGeometrie(budget);
    return false;
}

void TSurfaceReceptrice::initVecteur(const TVecteur& axe_visee) {
    TVecteur::init(axe_visee);
    rendUnitaire();
}

// FEclEnCours and FIndiceEnCours are left out: evalueRisque zeroes the first, and evalueSource
// renames the second's lists, for each source.
void TSurfaceReceptrice::toutaZero() {
    for (TDomaine* d : {&FEclairement, &FEclairementMax, &FLuminance, &FIndice, &FIndiceMax}) {
        d->toutaZero();
        videListesSources(*d);
    }
}

namespace {

bool memePoint(const TPoint3DLvx& a, const TPoint3DLvx& b) {
    return a.getX() == b.getX() && a.getY() == b.getY() && a.getZ() == b.getZ();
}

} // namespace

// Kept by position in the list, the vector growing on demand; position 0 serves dansRepereSource
// when no list is given. The reference points into FObservateursGardes and holds only until a call
// with a larger position grows it, so callers copy or use it at once.
const TObservateurDansSource& TSurfaceReceptrice::observateurDans(const TSource& s,
                                                                  std::size_t rang) {
    if (rang >= FObservateursGardes.size())
        FObservateursGardes.resize(rang + 1);
    ObservateurGarde& g = FObservateursGardes[rang];
    const TPoint3DLvx& centre = s.getCentreSourceDansRepereGeneral();
    const Tabmatrice& repere = s.getRepereGeneralVersSource();
    // The axes compared byte for byte, as they were copied: equal bytes are equal numbers, and
    // axes changed in any way (or only rewritten) are worked out again.
    static_assert(std::is_trivially_copyable_v<Tabmatrice>);
    if (g.source != &s || !memePoint(g.centreSurface, FCentreSurf) ||
        !memePoint(g.centreSource, centre) ||
        std::memcmp(&g.repere, &repere, sizeof(Tabmatrice)) != 0) {
        // A fresh slot has a null source, so its first use always computes; the inputs are stored
        // with the result so that the next call can test them.
        g.source = &s;
        g.centreSurface = FCentreSurf;
        g.centreSource = centre;
        std::memcpy(&g.repere, &repere, sizeof(Tabmatrice));
        g.observateur = s.observateurDansRepereSource(FCentreSurf);
    }
    return g.observateur;
}

// The observer is copied from the kept one; this surface's own direction, turned into the source's
// axes, goes to FVecVise, and evalueFacteurs reads both.
void TSurfaceReceptrice::dansRepereSource(const TSource& s, std::size_t rang) {
    FObservateurSource = observateurDans(s, rang);
    dansNouveauRepere(s.getRepereGeneralVersSource(), FVecVise);
}

// Only entry i of the two factor tables is written; the other entries keep what an earlier
// preparation or the memo put there.
void TSurfaceReceptrice::evalueFacteurs(const TSource& s, std::size_t i, bool eclairement,
                                        bool luminance) {
    dansRepereSource(s, i);
    const TFacteursObservateur f = s.FacteurConfigEtSurfDansAngAdmissionSurReference(
        eclairement, luminance, FVecVise, FObservateurSource, FAngleAdmission,
        &MemoVecteursConfig::duFil(i));
    FTbCoefConfig[i] = f.facteurConfig;
    FTbCoefSurfDansAngAdmission[i] = f.surfAdmission;
}

void TSurfaceReceptrice::initConfigEclEtLuminance(bool calculer_eclairement,
                                                  bool calculer_luminance,
                                                  const TVecteur& axe_visee,
                                                  const TabSource& sources, double duree) {
    FCalculerEclairement = calculer_eclairement;
    FCalculerLuminance = calculer_luminance;
    const std::size_t n = sources.size();
    // Same length as before: the records are overwritten in place.
    FTbCoefConfig.resize(n);
    FTbCoefSurfDansAngAdmission.resize(n);
    FTabLumSurf.resize(n);
    // The direction is made unit before the memo key is built from its components, and the cones
    // are set for this duration before any source computes into them or replays into them.
    initVecteur(axe_visee);
    FAngleAdmission.init(duree);
    // A memo may give no entry for this key: every source is then computed in full and nothing is
    // stored.
    TMemoGeometrie::Entree* const entree =
        FMemo ? FMemo->entree(TMemoGeometrie::cle(getX(), getY(), getZ(), duree), n) : nullptr;
    for (std::size_t i = 1; i < n; ++i) {
        const TSource& s = *sources[i];
        if (!FMemo) {
            evalueFacteurs(s, i, FCalculerEclairement, FCalculerLuminance);
            continue;
        }
        // Only the parts not kept yet are computed, the changes the ray test makes to the
        // tested weights noted; a kept radiance part makes its changes again.
        const std::int32_t numero = s.getNumSource();
        RcDomaine facteur;
        const bool facteurGarde =
            entree && FCalculerEclairement && entree->facteur(numero, facteur);
        const TMemoGeometrie::Luminance* lum =
            entree && FCalculerLuminance ? entree->luminance(numero) : nullptr;
        // For instance, with both quantities asked, a kept factor and no kept radiance, only the
        // radiance part is computed and the factor comes from the memo.
        const bool eclairement = FCalculerEclairement && !facteurGarde;
        const bool luminance = FCalculerLuminance && !lum;
        if (eclairement || luminance) {
            // Recording is on only around this evaluation, so the stored operations are exactly
            // this source's changes, and the replays below are not recorded.
            FOperationsPoids.clear();
            FAngleAdmission.enregistreOperations(&FOperationsPoids);
            evalueFacteurs(s, i, eclairement, luminance);
            FAngleAdmission.enregistreOperations(nullptr);
        }
        if (!eclairement)
            FTbCoefConfig[i] = facteur;
        if (!luminance) {
            FTbCoefSurfDansAngAdmission[i] = lum ? lum->partsAdmission() : RcDomaine{};
            // Replaying the kept changes leaves the cones' tested weights as a fresh computation
            // of this source would.
            if (lum)
                for (std::size_t k = 0; k < lum->nbOperations; ++k)
                    FAngleAdmission.rejoue(lum->operations[k]);
        }
        if (!entree)
            continue;
        if (eclairement)
            FMemo->gardeFacteur(*entree, numero, FTbCoefConfig[i]);
        if (luminance)
            FMemo->gardeLuminance(*entree, numero, FTbCoefSurfDansAngAdmission[i],
                                  FOperationsPoids);
    }
    // Preparing leaves every result at zero and every source list empty, so evalueRisque sums from
    // scratch.
    toutaZero();
}

void TSurfaceReceptrice::initConfigEclEtLuminance(bool calculer_eclairement,
                                                  bool calculer_luminance,
                                                  const TVecteur& axe_visee, const TSource& source,
                                                  double duree) {
    // The list [empty, source] makes the general form run once, with the source at position 1;
    // only this form sets the prepared flag.
    FUneSource[1] = &source;
    initConfigEclEtLuminance(calculer_eclairement, calculer_luminance, axe_visee, FUneSource,
                             duree);
    FConfigEclEstInitialise = true;
}

// The position names the source in the lists of FIndiceEnCours and, with irradiance, of
// FEclEnCours. Irradiance times the configuration factor keeps only the irradiance-type domains;
// radiance times the surface shares goes to FTabLumSurf[k]. FLuminance is overwritten by each
// source.
void TSurfaceReceptrice::evalueSource(const TSource& s, std::int32_t i) {
    const auto k = static_cast<std::size_t>(i);
    fixeNumSource(FIndiceEnCours, i);
    if (FCalculerEclairement) {
        fixeNumSource(FEclEnCours, i);
        s.getEclairement().multipliePar(FTbCoefConfig[k], FEclEnCours);
        FEclEnCours.visIRaEgalZero();
        FEclEnCours.visibleLumEgalZero();
        FEclEnCours.FLumineux_L = 0.0;
        // Blue light of an extended source is assessed by its radiance only.
        if (!s.estPonctuelle())
            FEclEnCours.visibleEclEgalZero();
    }
    if (FCalculerLuminance) {
        FLuminance.SetDomaine(s.getLuminance());
        RcDomaine& l = FTabLumSurf[k];
        FLuminance.multipliePar(FTbCoefSurfDansAngAdmission[k], l);
        l.Vis_E = 0.0;
        // Blue light of a point source is assessed by its irradiance only.
        if (s.estPonctuelle())
            l.Vis_L = 0.0;
    }
}

// Sources whose value is not above kSeuilValeurAbsente are skipped. The first source kept starts
// the list, one reported larger restarts it, and one reported equal is appended, the running value
// becoming the combined one. Only the Vis_L list, when it names a source, goes on to
// FIndiceEnCours.
void TSurfaceReceptrice::noteSourcesDominantesLuminance(std::size_t nb) {
    for (const std::size_t r : kRangsLuminance) {
        auto& liste = FLuminance.*TDomaine::kListes[r];
        liste.resize(2);
        liste[1] = 0;
        double meilleur = kSeuilValeurAbsente;
        for (std::size_t k = 1; k < nb; ++k) {
            const double v = FTabLumSurf[k].*RcDomaine::kChamps[r];
            if (!(v > kSeuilValeurAbsente))
                continue;
            TDomaine::Issue issue{};
            const double m = TDomaine::maxAvecTolerance(meilleur, v, issue);
            if (liste[1] == 0 || issue == TDomaine::Issue::CandidatPlusGrand) {
                liste.resize(2);
                liste[1] = static_cast<std::int32_t>(k);
                meilleur = v;
            } else if (issue == TDomaine::Issue::Egaux) {
                liste.push_back(static_cast<std::int32_t>(k));
                meilleur = m;
            }
        }
        // The combined blue-light index is credited to the dominant source(s); the thermal
        // indices are each source's own.
        if (liste[1] != 0 && r == kRangsLuminance[0])
            FIndiceEnCours.*TDomaine::kListes[r] = liste;
    }
}

void TSurfaceReceptrice::evalueRisque(const TabSource& sources, double duree) {
    const std::size_t n = sources.size();
    // The per-source radiance indices are reset only when radiance is computed; otherwise the
    // previous evaluation's values remain.
    if (FCalculerLuminance)
        for (auto& v : FIndicesLuminanceSource)
            v.assign(n, 0.0);
    for (std::size_t i = 1; i < n; ++i) {
        const TSource& s = *sources[i];
        FEclEnCours.toutaZero();
        TypeRefVLE referentiel = s.getRefVLE();
        // The subtenses depend on the point and the source only: a surface that keeps its
        // geometry keeps them too.
        TMemoGeometrie::Alphas a;
        // The subtenses are looked up by source number and duration; on a miss they are computed
        // and, with a memo, stored.
        if (const TMemoGeometrie::Alphas* garde =
                FMemo ? FMemo->alphas(s.getNumSource(), duree) : nullptr) {
            a = *garde;
        } else {
            a = {s.Alpha(FCentreSurf), s.AlphaICNIRP2013(FCentreSurf, duree)};
            if (FMemo)
                FMemo->gardeAlphas(s.getNumSource(), duree, a);
        }
        const double alpha = a.alpha;
        const double alpha2013 = a.alpha2013;
        evalueSource(s, static_cast<std::int32_t>(i));
        if (FCalculerEclairement) {
            FEclairement.sommeEcl(FEclEnCours);
            FEclairementMax.maxiEntreLuimemeEt(FEclEnCours);
        }
        // Radiance: the thermal domains take each source's own radiance with its own angular
        // subtense (their limits depend on it), and the combination keeps the largest index;
        // blue light, whose limit does not, is the radiance of all the sources averaged over
        // the cone, combined once, at the last source.
        RcDomaine luminance;
        if (FCalculerLuminance) {
            // Only at the last position is every entry of FTabLumSurf filled, so the combined
            // blue-light radiance and the dominant sources are worked out there; before it the
            // blue-light radiance passed on stays default-built.
            if (i == n - 1) {
                luminance = FAngleAdmission.luminanceDansAngleAdmission(FTabLumSurf);
                noteSourcesDominantesLuminance(n);
            }
            luminance.VisIra = FTabLumSurf[i].VisIra;
            luminance.Ira = FTabLumSurf[i].Ira;
        }
        FIndiceEnCours.calculRisque(duree, alpha, alpha2013, FEclEnCours, luminance, referentiel);
        FIndice.sommeEclouMaxiLum(FIndiceEnCours);
        FIndiceMax.maxiEntreLuimemeEt(FIndiceEnCours);
        if (FCalculerLuminance) {
            FIndicesLuminanceSource[1][i] = FIndiceEnCours.FVisIra;
            FIndicesLuminanceSource[2][i] = FIndiceEnCours.FIra;
        }
    }
    // After the loop FIndiceEnCours.FVis_L is the combined index worked out at the last source,
    // split by each source's Vis_L radiance: radiances 1 and 3 with an index of 0.8 give 0.2 and
    // 0.6; a zero total gives zeros.
    if (FCalculerLuminance && n > 1) {
        double somme = 0;
        for (std::size_t k = 1; k < n; ++k)
            somme += FTabLumSurf[k].Vis_L;
        for (std::size_t k = 1; k < n; ++k)
            FIndicesLuminanceSource[0][k] =
                somme > 0 ? FIndiceEnCours.FVis_L * (FTabLumSurf[k].Vis_L / somme) : 0.0;
    }
}

// Rows 0, 1 and 2 hold Vis_L, VisIra and Ira; a position beyond the last list evaluated gives 0.
double TSurfaceReceptrice::getIndiceLuminanceSource(NomDomaine d, std::size_t k) const {
    const std::size_t r = d == NomDomaine::Dom_Vis_L    ? 0
                          : d == NomDomaine::Dom_VisIra ? 1
                          : d == NomDomaine::Dom_Ira    ? 2
                                                        : 3;
    // Only the three domains whose radiance is shared among the sources are asked for.
    LVX_ASSERT(r != 3);
    const auto& v = FIndicesLuminanceSource[r];
    return k < v.size() ? v[k] : 0.0;
}

void TSurfaceReceptrice::evalueRisque(const TSource& source, double duree) {
    FUneSource[1] = &source;
    evalueRisque(FUneSource, duree);
}

} // namespace lvx
