// Per-domain integer and real arrays.
#include "hazard/TIntDomaine.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"

#include <algorithm>
#include <string>

namespace lvx {

namespace {

// Position of a domain among the twelve arrays (the eleven stored domains then the global one).
std::size_t rangTableau(NomDomaine d) {
    // The twelve arrays have no Dom_Vis entry. Values before Dom_Vis keep their number, values
    // after it and below 12 move down by one to close the gap, and Dom_Global takes the last
    // position, 11.
    const auto v = static_cast<std::uint8_t>(d);
    if (d == NomDomaine::Dom_Global)
        return 11;
    if (v < static_cast<std::uint8_t>(NomDomaine::Dom_Vis))
        return v;
    if (v > static_cast<std::uint8_t>(NomDomaine::Dom_Vis) && v < 12)
        return v - 1u;
    // Dom_Vis has no array of its own, so asking for it, or for a value outside the enumeration,
    // ends here.
    LVX_INATTEIGNABLE("Dom_Vis or a domain outside the enumeration has no array");
}

std::int32_t verifierDimension(std::int32_t n) {
    // Zero is accepted and leaves each array with only its unused element 0.
    if (n < 0)
        throw ErreurLvx("taille de tableau négative : " + std::to_string(n));
    return n;
}

[[noreturn]] void depassementEntier() {
    throw ErreurLvx("dépassement de capacité d'un entier");
}

} // namespace

// ---- TIntDomaine ----

TIntDomaine::TIntDomaine(std::int32_t dimension_tableaux_par_domaine) {
    initTaille(dimension_tableaux_par_domaine);
}

void TIntDomaine::initTaille(std::int32_t taille_intiale) {
    DimTab = verifierDimension(taille_intiale);
    // Every array gets DimTab + 1 elements so that indices 1 .. DimTab are valid. resize keeps
    // existing values and zero-fills new ones, or drops the tail when the size shrinks.
    for (auto champ : kTableaux)
        (this->*champ).resize(static_cast<std::size_t>(DimTab) + 1, 0);
}

void TIntDomaine::init(const TIntDomaine& valeurs_a_copier) {
    // A larger source is allowed and its extra elements are ignored. A smaller one is refused,
    // because copy_n would read past its end. The sizes of this object never change here.
    if (valeurs_a_copier.DimTab < DimTab)
        throw ErreurLvx("copie depuis un tableau plus petit : " +
                        std::to_string(valeurs_a_copier.DimTab) + " < " + std::to_string(DimTab));
    for (auto champ : kTableaux)
        std::copy_n((valeurs_a_copier.*champ).begin() + 1, DimTab, (this->*champ).begin() + 1);
}

void TIntDomaine::toutaZero() {
    // Element 0 of each array is left as it was.
    for (auto champ : kTableaux)
        std::fill((this->*champ).begin() + 1, (this->*champ).end(), 0);
}

void TIntDomaine::multipliePar(std::int32_t valeur_multiplicative,
                               TIntDomaine& valeurs_modifiees_par_domaine) const {
    // The target is grown to match but never shrunk, so a larger target keeps its extra elements
    // unchanged.
    if (valeurs_modifiees_par_domaine.DimTab < DimTab)
        valeurs_modifiees_par_domaine.initTaille(DimTab);
    for (auto champ : kTableaux) {
        const auto& source = this->*champ;
        auto& cible = valeurs_modifiees_par_domaine.*champ;
        // The builtin detects int32 overflow, for example 2 × 2^30. The throw leaves the products
        // already computed written in the target.
        for (std::size_t i = 1; i <= static_cast<std::size_t>(DimTab); ++i)
            if (__builtin_mul_overflow(valeur_multiplicative, source[i], &cible[i]))
                depassementEntier();
    }
}

void TIntDomaine::faireSommeDomainesDansGlobal() {
    for (std::size_t i = 1; i <= static_cast<std::size_t>(DimTab); ++i) {
        std::int32_t somme = 0;
        // Only the first nine arrays of kTableaux are summed, which leaves out the last two stored
        // domains. A sum that overflows throws instead of wrapping.
        for (std::size_t k = 0; k < 9; ++k)
            if (__builtin_add_overflow(somme, (this->*kTableaux[k])[i], &somme))
                depassementEntier();
        FGlobal[i] = somme;
    }
}

void TIntDomaine::prendreMaxDomaineDansGlobal() {
    for (std::size_t i = 1; i <= static_cast<std::size_t>(DimTab); ++i) {
        // Starting from 0 means a row of all-negative values yields 0, not its largest value.
        std::int32_t maxi = 0;
        for (std::size_t k = 0; k < 9; ++k)
            maxi = std::max(maxi, (this->*kTableaux[k])[i]);
        FGlobal[i] = maxi;
    }
}

std::vector<std::int32_t>& TIntDomaine::tableau(NomDomaine nom_domaine) {
    return this->*kTableaux[rangTableau(nom_domaine)];
}

const std::vector<std::int32_t>& TIntDomaine::tableau(NomDomaine nom_domaine) const {
    return this->*kTableaux[rangTableau(nom_domaine)];
}

// ---- TReelDomaine ----

TReelDomaine::TReelDomaine(std::int32_t nb_elts_par_domaine) {
    initTaille(nb_elts_par_domaine);
}

void TReelDomaine::initTaille(std::int32_t nb_elts_par_domaine) {
    FDimTab = verifierDimension(nb_elts_par_domaine);
    for (auto champ : kTableaux)
        (this->*champ).resize(static_cast<std::size_t>(FDimTab) + 1, 0.0);
}

void TReelDomaine::init(const TReelDomaine& domaines_copies) {
    if (domaines_copies.FDimTab < FDimTab)
        throw ErreurLvx("copie depuis un tableau plus petit : " +
                        std::to_string(domaines_copies.FDimTab) + " < " + std::to_string(FDimTab));
    for (auto champ : kTableaux)
        std::copy_n((domaines_copies.*champ).begin() + 1, FDimTab, (this->*champ).begin() + 1);
}

void TReelDomaine::toutaZero() {
    for (auto champ : kTableaux)
        std::fill((this->*champ).begin() + 1, (this->*champ).end(), 0.0);
}

void TReelDomaine::multipliePar(double coeff_mult, TReelDomaine& resultat_maj) const {
    // Same growth rule as the integer version. There is no overflow check here; an overflowing
    // product becomes an infinity.
    if (resultat_maj.FDimTab < FDimTab)
        resultat_maj.initTaille(FDimTab);
    for (auto champ : kTableaux)
        for (std::size_t i = 1; i <= static_cast<std::size_t>(FDimTab); ++i)
            (resultat_maj.*champ)[i] = coeff_mult * (this->*champ)[i];
}

double TReelDomaine::retourneValeur(NomDomaine domaine_considere, std::int32_t num_element) const {
    // The assertion comes before tableau(), which would otherwise map the global domain to its
    // array. The range check refuses element 0 and anything past FDimTab.
    LVX_ASSERT(domaine_considere != NomDomaine::Dom_Global);
    const auto& t = tableau(domaine_considere);
    if (num_element < 1 || num_element > FDimTab)
        throw ErreurLvx("élément " + std::to_string(num_element) + " hors de 1.." +
                        std::to_string(FDimTab));
    return t[static_cast<std::size_t>(num_element)];
}

std::vector<double>& TReelDomaine::tableau(NomDomaine nom_domaine) {
    return this->*kTableaux[rangTableau(nom_domaine)];
}

const std::vector<double>& TReelDomaine::tableau(NomDomaine nom_domaine) const {
    return this->*kTableaux[rangTableau(nom_domaine)];
}

} // namespace lvx
