// The mesh cell: search of the directions of maximum risk, indices and result blocks.
#include "exposure/TSvMaille.hpp"

#include "common/FichierTexte.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TDirectionRisqueMax.hpp"
#include "hazard/TIntDomaine.hpp"
#include "sources/TSource.hpp"

#include <algorithm>
#include <limits>

namespace lvx {

namespace {

// FIndicesLuminance's rows follow this order, the same as getIndiceLuminanceSource's rows.
constexpr std::array<NomDomaine, 3> kDomainesLuminance = {
    NomDomaine::Dom_Vis_L, NomDomaine::Dom_VisIra, NomDomaine::Dom_Ira};

} // namespace

// The surface starts with a null direction; each preparation sets its own.
TSvMaille::TSvMaille(const TPoint3DLvx& centre_recept)
    : FSurfRecept(centre_recept, TVecteur()), FCentre(centre_recept) {}

TSvMaille::TSvMaille(const TSvMaille& c) : FSurfRecept(c.FSurfRecept), FCentre(c.FCentre) {
    init(c);
}

// Moving the surface also drops a geometry memo kept for another centre.
void TSvMaille::initCentre(const TPoint3DLvx& centre_recept) {
    FCentre = centre_recept;
    FSurfRecept.initCentre(centre_recept);
}

void TSvMaille::init(const TSvMaille& c) {
    if (&c == this)
        return;
    FCentre = c.FCentre;
    FSurfRecept.init(c.FSurfRecept);
    FIPlan.SetDomaine(c.FIPlan);
    FIPlanMax.SetDomaine(c.FIPlanMax);
    FDirectionRisqueMaxParDomaine.init(c.FDirectionRisqueMaxParDomaine);
    FDirectionRisqueMax = c.FDirectionRisqueMax;
    FEPLumineuxEcl = c.FEPLumineuxEcl;
}

// The directions of maximum risk are kept; only the indices and the surface's results are zeroed.
void TSvMaille::toutAzero() {
    FSurfRecept.toutaZero();
    FIPlan.toutaZero();
    FIPlanMax.toutaZero();
}

void TSvMaille::domaineDeRisque(TIntDomaine& risque_par_domaine) const {
    FIPlan.domaineSupAValeurLimite(1, 1, risque_par_domaine);
}

void TSvMaille::domaineDeRisqueMax(TIntDomaine& risque_par_domaine) const {
    FIPlanMax.domaineSupAValeurLimite(1, 1, risque_par_domaine);
}

// Prepares and evaluates the whole list looking along direction. Each stored domain, except the
// lumineux ones and, without skin, Uvr and IrPeau, takes this direction when its index beats the
// best so far; the vector kept is unit length scaled to the index, so its norm is the index. The
// first candidate takes the radiance domains whatever their index. Per-source radiance indices
// keep their maximum over all candidates.
void TSvMaille::evalueCandidat(const TVecteur& direction, bool calc_peau, const TabSource& sources,
                               double t, bool& luminance_placee) {
    FSurfRecept.initConfigEclEtLuminance(true, true, direction, sources, t);
    FSurfRecept.evalueRisque(sources, t);
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i) {
        const NomDomaine d = kDomainesStockes[i];
        if (d == NomDomaine::Dom_lumineux_E || d == NomDomaine::Dom_lumineux_L)
            continue;
        if (!calc_peau && (d == NomDomaine::Dom_Uvr || d == NomDomaine::Dom_IrPeau))
            continue;
        const bool luminance =
            d == NomDomaine::Dom_Vis_L || d == NomDomaine::Dom_VisIra || d == NomDomaine::Dom_Ira;
        const double indice = FSurfRecept.getIndice(d);
        TVecteur& meilleure = FDirectionRisqueMaxParDomaine.FVecteurs[i];
        if (indice > meilleure.getN() || (luminance && !luminance_placee)) {
            meilleure = direction;
            meilleure.rendUnitaire();
            meilleure.initNorme(indice);
        }
    }
    luminance_placee = true;
    for (std::size_t r = 0; r < kDomainesLuminance.size(); ++r)
        for (std::size_t k = 1; k < sources.size(); ++k)
            FIndicesLuminance[r][k] =
                std::max(FIndicesLuminance[r][k],
                         FSurfRecept.getIndiceLuminanceSource(kDomainesLuminance[r], k));
}

void TSvMaille::rechDirectionRisqueMax(bool calc_peau, TContribSource& contribution,
                                       const TabSource& sources, double t,
                                       const TVecteur* axe_vision) {
    // The lattice search fills the per-domain directions first; the candidates below replace only
    // those they beat, except the radiance domains, which the first candidate takes.
    TDirectionRisqueMax recherche;
    recherche.rechercheDirectionRisqueMax(calc_peau, contribution, sources, FCentre, t,
                                          FSurfRecept);
    FDirectionRisqueMaxParDomaine.init(recherche.getDirectionRisqueMaxParDomaine());

    const std::size_t n = sources.size();
    // One zero per list position, raised by every candidate.
    for (auto& indices : FIndicesLuminance)
        indices.assign(n, 0.0);
    // A source smaller than the spacing of the lattice's directions, an arc in an 11 mrad cone
    // above all, is found only by looking straight at it.
    bool luminance_placee = false;
    for (std::size_t i = 1; i < n; ++i) {
        TVecteur v;
        v.creeVecteurUnitaireEntreDeuxPoints(FCentre, sources[i]->pointDeVisee());
        // An aim point at the centre itself gives a null vector and is skipped.
        if (v.getN() > 0)
            evalueCandidat(v, calc_peau, sources, t, luminance_placee);
    }
    if (axe_vision != nullptr && axe_vision->getN() > 0)
        evalueCandidat(*axe_vision, calc_peau, sources, t, luminance_placee);
    // n above 1 means the list holds at least one source.
    if (n > 1)
        for (std::size_t d = 0; d < 3; ++d)
            contribution.ajouteContributionLuminance(kDomainesLuminance[d], FIndicesLuminance[d]);

    // The overall direction comes from one domain; evaluated in all of them, its indices are
    // then never above those of the directions of maximum risk. A direction an eye was sent to
    // by the lattice is evaluated once more with every source; the maxima it raises point to
    // it, so the overall direction stays one evaluated whole.
    FDirectionRisqueMax = FDirectionRisqueMaxParDomaine.directionNormeMax();
    if (n > 1 && FDirectionRisqueMax.getN() > 0) {
        // The overall direction's norm is an index, so it is made unit before being tried as a
        // direction.
        TVecteur globale = FDirectionRisqueMax;
        globale.rendUnitaire();
        evalueCandidat(globale, calc_peau, sources, t, luminance_placee);
        FDirectionRisqueMax = FDirectionRisqueMaxParDomaine.directionNormeMax();
    }
    RcDomaine normes;
    // kChamps and kDomainesStockes are paired by position, so the per-domain maxima reach
    // FIPlanMax in the same order.
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
        normes.*RcDomaine::kChamps[i] = FDirectionRisqueMaxParDomaine.FVecteurs[i].getN();
    FIPlanMax.SetDomaine(normes);
}

// Indices looking along axe_vision; Uvr and IrPeau take the larger of that and the search's
// maximum, so the per-domain directions must be searched or loaded first. The Lumineux_E slot
// holds the luminous irradiance, not an index.
void TSvMaille::initConfigEclEtLuminanceEtCalculIndiceDansPlan(const TVecteur& axe_vision,
                                                               const TabSource& sources, double t) {
    FSurfRecept.initConfigEclEtLuminance(true, true, axe_vision, sources, t);
    FSurfRecept.evalueRisque(sources, t);
    FEPLumineuxEcl = FSurfRecept.getEclairement().FLumineux_E;
    const TDomaine& I = FSurfRecept.getIndice();
    // The larger of the two, the second one on equality.
    auto plusGrand = [](double a, double b) { return a > b ? a : b; };
    FIPlan.SetDomaine(
        plusGrand(I.FUvr,
                  FDirectionRisqueMaxParDomaine.directionDansDomaine(NomDomaine::Dom_Uvr).getN()),
        I.FUvbc, I.FUva, I.FVis_E, I.FVis_L, I.FVisIra, I.FIra, I.FIr,
        plusGrand(
            I.FIrPeau,
            FDirectionRisqueMaxParDomaine.directionDansDomaine(NomDomaine::Dom_IrPeau).getN()),
        FEPLumineuxEcl, I.FLumineux_L);
}

void TSvMaille::initConfigEclEtLuminanceEtCalculIndiceDansDirectionMax(const TabSource& sources,
                                                                       double t) {
    // Needs FDirectionRisqueMax from rechDirectionRisqueMax or chargeDirectionRisqueMax.
    FSurfRecept.initConfigEclEtLuminance(true, true, FDirectionRisqueMax, sources, t);
    FSurfRecept.evalueRisque(sources, t);
    FEPLumineuxEcl = FSurfRecept.getEclairement().FLumineux_E;
    FIPlan.SetDomaine(FSurfRecept.getIndice());
}

// The surface is put back at the centre first, keeping a memo built there, and looks straight at
// the source's aim point.
void TSvMaille::initConfigEclEtLuminance(const TSource& s, double t) {
    TVecteur v;
    v.creeVecteurUnitaireEntreDeuxPoints(FCentre, s.pointDeVisee());
    FSurfRecept.initCentre(FCentre);
    FSurfRecept.initConfigEclEtLuminance(true, true, v, s, t);
}

void TSvMaille::calculIndiceDansPlanUneSource(const TSource& s, double t) {
    // Expects initConfigEclEtLuminance(s, t) done for the same source; the result replaces all of
    // FIPlan.
    FSurfRecept.evalueRisque(s, t);
    FIPlan.SetDomaine(FSurfRecept.getIndice());
}

void TSvMaille::calculIndiceDansPlanUneSourceOeilSeulement(const TSource& s, double t) {
    FSurfRecept.evalueRisque(s, t);
    FIPlan.SetDomaineRisqueOeilSeulement(FSurfRecept.getIndice());
}

void TSvMaille::sauvegardeCentreMaille(EcrivainTexte& f) const {
    FCentre.sauvegarde(f);
}

// Layout: the centre, a line end, then the norm and the components; the loads below read it back
// in that order.
void TSvMaille::sauvegardeDirectionRisqueMax(EcrivainTexte& f) const {
    FCentre.sauvegarde(f);
    f.finLigne();
    FDirectionRisqueMax.sauvegardeNorme(f);
    FDirectionRisqueMax.sauvegardeComposantes(f);
}

void TSvMaille::sauvegardeDirectionRisqueMaxParDomaine(EcrivainTexte& f) const {
    FCentre.sauvegarde(f);
    f.finLigne();
    FDirectionRisqueMaxParDomaine.sauvegardeVecteurDomaine(f);
}

void TSvMaille::sauvegardeIndiceDansPlan(EcrivainTexte& f) const {
    FCentre.sauvegarde(f);
    f.finLigne();
    FIPlan.sauvegarde(f);
}

void TSvMaille::sauvegardeIndiceDansPlanMax(EcrivainTexte& f) const {
    FCentre.sauvegarde(f);
    f.finLigne();
    FIPlanMax.sauvegarde(f);
}

void TSvMaille::chargeDirectionRisqueMax(LecteurTexte& f) {
    // Skips the centre's line, then reads the norm and drops it, leaving the components to load.
    f.passerLigne();
    f.lireReel();
    FDirectionRisqueMax.chargeComposantes(f);
}

void TSvMaille::chargeDirectionRisqueMaxParDomaine(LecteurTexte& f) {
    // Skips the centre's line written by the matching save.
    f.passerLigne();
    FDirectionRisqueMaxParDomaine.chargeVecteurDomaine(f);
}

void TSvMaille::chargeIndiceDansPlan(LecteurTexte& f) {
    // The centre is not read back: the cell keeps the one it was built with.
    f.passerLigne();
    FIPlan.chargeFichier(f);
}

void TSvMaille::chargeIndiceDansPlanMax(LecteurTexte& f) {
    f.passerLigne();
    FIPlanMax.chargeFichier(f);
}

} // namespace lvx
