// The mesh cell: search of the directions of maximum risk, indices and result blocks.
#include "exposure/TSvMaille.hpp"

#include "common/FichierTexte.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TDirectionRisqueMax.hpp"
#include "hazard/TIntDomaine.hpp"
#include "sources/TSource.hpp"

#include <limits>

namespace lvx {

namespace {

constexpr std::array<NomDomaine, 3> kDomainesLuminance = {
    NomDomaine::Dom_Vis_L, NomDomaine::Dom_VisIra, NomDomaine::Dom_Ira};

} // namespace

TSvMaille::TSvMaille(const TPoint3DLvx& centre_recept)
    : FSurfRecept(centre_recept, TVecteur()), FCentre(centre_recept) {}

TSvMaille::TSvMaille(const TSvMaille& c) : FSurfRecept(c.FSurfRecept), FCentre(c.FCentre) {
    init(c);
}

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

void TSvMaille::rechDirectionRisqueMax(bool calc_peau, TContribSource& contribution,
                                       const TabSource& sources, double t) {
    TDirectionRisqueMax recherche;
    recherche.rechercheDirectionRisqueMax(calc_peau, contribution, sources, FCentre, t,
                                          FSurfRecept);
    FDirectionRisqueMaxParDomaine.init(recherche.getDirectionRisqueMaxParDomaine());

    // Radiance domains: each source looked at in turn; the one of largest index stands for
    // the domain, with the direction toward its centre.
    const std::size_t n = sources.size();
    std::array<double, 3> meilleur;
    meilleur.fill(std::numeric_limits<double>::lowest());
    std::array<TVecteur, 3> direction{};
    for (auto& indices : FIndicesLuminance)
        indices.assign(n, 0.0);
    for (std::size_t i = 1; i < n; ++i) {
        const TSource& s = *sources[i];
        TVecteur v;
        v.creeVecteurUnitaireEntreDeuxPoints(FCentre, s.getCentreSourceDansRepereGeneral());
        FSurfRecept.initConfigEclEtLuminance(false, true, v, s, t);
        FSurfRecept.evalueRisque(s, t);
        for (std::size_t d = 0; d < 3; ++d) {
            const double indice = FSurfRecept.getIndice(kDomainesLuminance[d]);
            FIndicesLuminance[d][i] = indice;
            if (indice > meilleur[d]) {
                meilleur[d] = indice;
                direction[d] = v;
                direction[d].initNorme(indice);
            }
        }
    }
    if (n > 1)
        for (std::size_t d = 0; d < 3; ++d) {
            FDirectionRisqueMaxParDomaine.init(kDomainesLuminance[d], direction[d]);
            contribution.ajouteContributionLuminance(kDomainesLuminance[d], FIndicesLuminance[d]);
        }

    FDirectionRisqueMax = FDirectionRisqueMaxParDomaine.directionNormeMax();
    RcDomaine normes;
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
        normes.*RcDomaine::kChamps[i] = FDirectionRisqueMaxParDomaine.FVecteurs[i].getN();
    FIPlanMax.SetDomaine(normes);
}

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
    FSurfRecept.initConfigEclEtLuminance(true, true, FDirectionRisqueMax, sources, t);
    FSurfRecept.evalueRisque(sources, t);
    FEPLumineuxEcl = FSurfRecept.getEclairement().FLumineux_E;
    FIPlan.SetDomaine(FSurfRecept.getIndice());
}

void TSvMaille::initConfigEclEtLuminance(const TSource& s, double t) {
    TVecteur v;
    v.creeVecteurUnitaireEntreDeuxPoints(FCentre, s.getCentreSourceDansRepereGeneral());
    FSurfRecept.initCentre(FCentre);
    FSurfRecept.initConfigEclEtLuminance(true, true, v, s, t);
}

void TSvMaille::calculIndiceDansPlanUneSource(const TSource& s, double t) {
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
    f.passerLigne();
    f.lireReel();
    FDirectionRisqueMax.chargeComposantes(f);
}

void TSvMaille::chargeDirectionRisqueMaxParDomaine(LecteurTexte& f) {
    f.passerLigne();
    FDirectionRisqueMaxParDomaine.chargeVecteurDomaine(f);
}

void TSvMaille::chargeIndiceDansPlan(LecteurTexte& f) {
    f.passerLigne();
    FIPlan.chargeFichier(f);
}

void TSvMaille::chargeIndiceDansPlanMax(LecteurTexte& f) {
    f.passerLigne();
    FIPlanMax.chargeFichier(f);
}

} // namespace lvx
