// The two risk reference frameworks (the regulation and the ICNIRP 2013 guidelines), each the set
// of (domain, quantity) pairs it covers.
#pragma once

#include "hazard/Domaines.hpp"

#include <vector>

namespace lvx {

// Common empty base of the framework classes.
class TSansConstructeurDeBase {};

// A (domain, quantity) pair, fixed at creation.
class TClefDomaineGrandeur : public TSansConstructeurDeBase {
public:
    TClefDomaineGrandeur(NomDomaine domaine_couvert, TypeGrandeur grandeur_consideree)
        : clefDomaine(domaine_couvert), clefGrandeur(grandeur_consideree) {}

    NomDomaine domaineCouvert() const { return clefDomaine; }
    TypeGrandeur grandeurConsideree() const { return clefGrandeur; }
    bool equivautA(const TClefDomaineGrandeur& autre_clef) const {
        return clefDomaine == autre_clef.clefDomaine && clefGrandeur == autre_clef.clefGrandeur;
    }

private:
    NomDomaine clefDomaine;
    TypeGrandeur clefGrandeur;
};

class TReferentielRisques : public TSansConstructeurDeBase {
public:
    explicit TReferentielRisques(std::vector<TClefDomaineGrandeur> domaines_couverts)
        : domainesCouvert(std::move(domaines_couverts)) {}

    // A copy of the keys, owned by the caller.
    std::vector<TClefDomaineGrandeur> copieDesDomainesEtGrandeursCouverts() const {
        return domainesCouvert;
    }
    bool couvreGrandeur(const TClefDomaineGrandeur& domaine_grandeur) const;

private:
    std::vector<TClefDomaineGrandeur> domainesCouvert;
};

// The two frameworks of the system, built once on first use and alive until the end.
// The regulation covers the eleven stored domains; the guidelines the same without
// (Dom_Ira, Luminance).
const TReferentielRisques& referentielReglement();
const TReferentielRisques& referentielICNIRP2013();
// The framework of a value; any other value raises "Référentiel inconnu".
const TReferentielRisques& referentielPour(TypeRefVLE ref_vle);

} // namespace lvx
