// The two risk reference frameworks.
#include "hazard/TReferentielRisques.hpp"

#include "common/Erreurs.hpp"

#include <algorithm>

namespace lvx {

// Linear scan with equivautA, so a key counts only when both its domain and its quantity match a
// stored one; an empty key set covers nothing.
bool TReferentielRisques::couvreGrandeur(const TClefDomaineGrandeur& domaine_grandeur) const {
    return std::any_of(domainesCouvert.begin(), domainesCouvert.end(),
                       [&](const auto& c) { return c.equivautA(domaine_grandeur); });
}

namespace {

// The eleven keys come in a fixed order; without avecIra the seventh entry, (Dom_Ira, Luminance),
// is erased, so the erase index must follow that order and ten keys remain.
std::vector<TClefDomaineGrandeur> clefs(bool avecIra) {
    using D = NomDomaine;
    using G = TypeGrandeur;
    std::vector<TClefDomaineGrandeur> c = {
        {D::Dom_Uvr, G::Eclairement},     {D::Dom_Uvbc, G::Eclairement},
        {D::Dom_Uva, G::Eclairement},     {D::Dom_Vis_E, G::Eclairement},
        {D::Dom_Vis_L, G::Luminance},     {D::Dom_VisIra, G::Luminance},
        {D::Dom_Ira, G::Luminance},       {D::Dom_Ir, G::Eclairement},
        {D::Dom_IrPeau, G::Eclairement},  {D::Dom_lumineux_E, G::Eclairement},
        {D::Dom_lumineux_L, G::Luminance}};
    // The guidelines weigh the weak-visual-stimulus case with the same retinal function.
    if (!avecIra)
        c.erase(c.begin() + 6);
    return c;
}

} // namespace

const TReferentielRisques& referentielReglement() {
    // A function-local static, built on the first call only; C++11 makes that initialisation
    // thread-safe, and the reference stays valid until the program ends.
    static const TReferentielRisques r(clefs(true));
    return r;
}

const TReferentielRisques& referentielICNIRP2013() {
    static const TReferentielRisques r(clefs(false));
    return r;
}

const TReferentielRisques& referentielPour(TypeRefVLE ref_vle) {
    switch (ref_vle) {
    case TypeRefVLE::Reglement:
        return referentielReglement();
    case TypeRefVLE::ICNIRP2013:
        return referentielICNIRP2013();
    // ERROR breaks out of the switch, as does any value no case names, and reaches the throw.
    case TypeRefVLE::ERROR:
        break;
    }
    throw ErreurLvx("Référentiel inconnu");
}

} // namespace lvx
