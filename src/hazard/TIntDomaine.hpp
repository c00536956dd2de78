// Per-domain arrays of integers (counts, exceedance flags) and of reals, with a global array:
// one element per point, grid cell or location, indexed from 1.
#pragma once

#include "hazard/Domaines.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace lvx {

class TIntDomaine {
public:
    explicit TIntDomaine(std::int32_t dimension_tableaux_par_domaine = 0);

    // DimTab := taille; every array gets taille + 1 elements, keeping what fits.
    void initTaille(std::int32_t taille_intiale);
    // Copies elements 1 .. DimTab of the twelve arrays from an object at least as large.
    void init(const TIntDomaine& valeurs_a_copier);
    void toutaZero();
    // target[i] := factor × this[i]; an overflow throws.
    void multipliePar(std::int32_t valeur_multiplicative,
                      TIntDomaine& valeurs_modifiees_par_domaine) const;
    // FGlobal[i] := sum (resp. max with 0) of the nine arrays FUvr .. FIrPeau.
    void faireSommeDomainesDansGlobal();
    void prendreMaxDomaineDansGlobal();

    // The array of a domain (Dom_Vis_E -> FVisEcl, Dom_Global -> FGlobal ...); Dom_Vis breaks
    // an assertion.
    std::vector<std::int32_t>& tableau(NomDomaine nom_domaine);
    const std::vector<std::int32_t>& tableau(NomDomaine nom_domaine) const;

    std::int32_t DimTab = 0;
    std::vector<std::int32_t> FUvr, FUvbc, FUva, FVisEcl, FVisLum, FVisIra, FIra, FIr, FIrPeau,
        FLlumineuxEcl, FLumineuxLum, FGlobal;

    static constexpr std::array<std::vector<std::int32_t> TIntDomaine::*, 12> kTableaux = {
        &TIntDomaine::FUvr,          &TIntDomaine::FUvbc,        &TIntDomaine::FUva,
        &TIntDomaine::FVisEcl,       &TIntDomaine::FVisLum,      &TIntDomaine::FVisIra,
        &TIntDomaine::FIra,          &TIntDomaine::FIr,          &TIntDomaine::FIrPeau,
        &TIntDomaine::FLlumineuxEcl, &TIntDomaine::FLumineuxLum, &TIntDomaine::FGlobal};
};

class TReelDomaine {
public:
    explicit TReelDomaine(std::int32_t nb_elts_par_domaine = 0);

    void initTaille(std::int32_t nb_elts_par_domaine);
    void init(const TReelDomaine& domaines_copies);
    void toutaZero();
    void multipliePar(double coeff_mult, TReelDomaine& resultat_maj) const;
    // Element num_element of the domain's array; Dom_Vis and Dom_Global break an assertion.
    double retourneValeur(NomDomaine domaine_considere, std::int32_t num_element) const;

    // The array of a domain (Dom_Global -> FGlobal); Dom_Vis breaks an assertion.
    std::vector<double>& tableau(NomDomaine nom_domaine);
    const std::vector<double>& tableau(NomDomaine nom_domaine) const;

    std::int32_t FDimTab = 0;
    std::vector<double> FUvr, FUvbc, FUva, FVisEcl, FVisLum, FVisIra, FIra, FIr, FIrpeau,
        FLumineuxEcl, LumineuxLum, FGlobal;

    static constexpr std::array<std::vector<double> TReelDomaine::*, 12> kTableaux = {
        &TReelDomaine::FUvr,         &TReelDomaine::FUvbc,       &TReelDomaine::FUva,
        &TReelDomaine::FVisEcl,      &TReelDomaine::FVisLum,     &TReelDomaine::FVisIra,
        &TReelDomaine::FIra,         &TReelDomaine::FIr,         &TReelDomaine::FIrpeau,
        &TReelDomaine::FLumineuxEcl, &TReelDomaine::LumineuxLum, &TReelDomaine::FGlobal};
};

} // namespace lvx
