// One value per stored hazard domain with, per domain, the sources that gave it: effective
// values or risk indices, the exposure limit values of both frameworks, and the combination rules.
#pragma once

#include "hazard/Domaines.hpp"
#include "hazard/RcDomaine.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace lvx {

class EcrivainTexte;
class LecteurTexte;
class TIntDomaine;

// Marker of a risk index whose limit does not apply at the given duration; it counts as absent.
inline constexpr double kIndiceNonApplicable = 1e-38;
// Values at or below this count as absent when per-source values are combined.
inline constexpr double kSeuilValeurAbsente = 1e-25;

class TDomaine {
public:
    // All values 0, every source list [0, 0].
    TDomaine();

    void SetDomaine(double _Uvr, double _Uvbc, double _Uva, double _Vis_E, double _Vis_L,
                    double _VisIra, double _Ira, double _Ir, double _Irpeau, double _lumineux_E,
                    double _Lumineux_L);
    void SetDomaine(const RcDomaine& VRcDomaine);
    void SetDomaine(const TDomaine& VDomaine);
    // The values of VDomaine with the two skin domains at 0: only the eye is exposed.
    void SetDomaineRisqueOeilSeulement(const TDomaine& VDomaine);

    void toutaZero();
    void uVEgalZero();
    void visibleEclEgalZero();
    void visibleLumEgalZero();
    void visIRaEgalZero();
    void iREgalZero();

    // domaine := this × coefficient (values only).
    void multipliePar(double coef_multiplicateur, TDomaine& domaine) const;
    // Value by value product with per-domain coefficients.
    void multipliePar(const RcDomaine& coef_multiplicateur_rcdomaine,
                      RcDomaine& record_domaine) const;
    void multipliePar(const RcDomaine& coef_multiplicateur_rcdomaine, TDomaine& domaine) const;

    // Combinations of another object into this one (values only):
    // irradiances of several sources add up;
    void sommeEcl(const TDomaine& domaine);
    // indices of several sources: irradiance-type ones add up, radiance-type ones keep the worst;
    void sommeEclouMaxiLum(const TDomaine& domaine);
    // indices of the points of a route: as above, except that blue-light irradiance stops adding
    // up from 10000 s of route time and infrared irradiances from 1000 s.
    void sommeEclOuMaxiLumDuParcours(double temps_parcours, const TDomaine& domaine);
    // Per-domain worst source, keeping the list of sources tied within 0.1 %.
    void maxiEntreLuimemeEt(const TDomaine& domaine);

    // Element 1 of each source list := num_source.
    void setNumSource(std::int32_t num_source);

    // Risk indices (exposure / limit) for a duration t (s) from effective irradiances and
    // radiances. alpha bounds the regulation's retinal thermal limits; alpha_ICNIRP2013 is used
    // as given. An unknown framework sets V_RefVLE to ERROR and leaves FVisIra and FIra as they
    // were.
    void calculRisque(double t, double alpha, double alpha_ICNIRP2013, const TDomaine& eclairement,
                      const RcDomaine& luminance, TypeRefVLE& V_RefVLE);

    // Flags (value >= valeur_limite) at position index of the nine arrays Uvr .. IrPeau, and
    // the global flag (any of Uvr .. Ir).
    void domaineSupAValeurLimite(std::int32_t index, std::int32_t valeur_limite,
                                 TIntDomaine& int_domaine) const;

    double retourneValeurPourDomaine(NomDomaine nom_domaine) const;
    // The tolerant maximum over Uvr .. Ir (the eight domains with an exposure limit on the eye
    // or on the skin that count in the global index).
    double retourneValeurMax() const;
    NomDomaine domainePreponderant() const;

    // Eleven lines: twelve-character label then the value in the 13-character scientific form.
    void sauvegarde(EcrivainTexte& fichier) const;
    bool chargeFichier(LecteurTexte& fichier);

    RcDomaine versRcDomaine() const;

    // Values, in stored order.
    double FUvr = 0.0;
    double FUvbc = 0.0;
    double FUva = 0.0;
    double FVis_E = 0.0;
    double FVis_L = 0.0;
    double FVisIra = 0.0;
    double FIra = 0.0;
    double FIr = 0.0;
    double FIrPeau = 0.0;
    double FLumineux_E = 0.0;
    double FLumineux_L = 0.0;

    // Per domain, the numbers of the sources whose contribution gives the value: element 0
    // unused, elements 1 .. n-1 the sources. Never shorter than 2.
    std::vector<std::int32_t> FNumUvr, FNumUvbc, FNumUva, FNumVIs_E, FNumVis_L, FNumVisIra, FNumIra,
        FNumIr, FNumIrpeau, FNumlumineux_E, FNumlumineux_L;

    static constexpr std::array<double TDomaine::*, kNbDomainesStockes> kValeurs = {
        &TDomaine::FUvr,    &TDomaine::FUvbc,       &TDomaine::FUva,       &TDomaine::FVis_E,
        &TDomaine::FVis_L,  &TDomaine::FVisIra,     &TDomaine::FIra,       &TDomaine::FIr,
        &TDomaine::FIrPeau, &TDomaine::FLumineux_E, &TDomaine::FLumineux_L};
    static constexpr std::array<std::vector<std::int32_t> TDomaine::*, kNbDomainesStockes> kListes =
        {&TDomaine::FNumUvr,        &TDomaine::FNumUvbc,      &TDomaine::FNumUva,
         &TDomaine::FNumVIs_E,      &TDomaine::FNumVis_L,     &TDomaine::FNumVisIra,
         &TDomaine::FNumIra,        &TDomaine::FNumIr,        &TDomaine::FNumIrpeau,
         &TDomaine::FNumlumineux_E, &TDomaine::FNumlumineux_L};

    // Outcome of the tolerant maximum.
    enum class Issue { CourantPlusGrand = 1, CandidatPlusGrand = 2, Egaux = 3 };
    // Tolerant maximum of the current value c and a candidate v: equal when v lies within
    // c ± c/1000 (the candidate is kept), otherwise the larger.
    static double maxAvecTolerance(double c, double v, Issue& issue);
};

} // namespace lvx
