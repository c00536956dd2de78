// Per-domain values, exposure limit values and combination rules.
#include "hazard/TDomaine.hpp"

#include "common/Assertion.hpp"
#include "common/EnregistrementBinaire.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "hazard/TIntDomaine.hpp"

#include <algorithm>
#include <cmath>

namespace lvx {

// ---- RcDomaine ----

double RcDomaine::*champDomaine(NomDomaine domaine) {
    // Linear search in stored order. Index i is valid for kChamps because both arrays list the
    // eleven domains in the same order.
    for (std::size_t i = 0; i < kDomainesStockes.size(); ++i)
        if (kDomainesStockes[i] == domaine)
            return RcDomaine::kChamps[i];
    LVX_INATTEIGNABLE("a domain without a stored field (Dom_Vis, Dom_Global)");
}

// Each field takes 8 bytes at decalage + 8*i, so eleven fields span 88 bytes, which is
// kTailleRcDomaine.
void ecrireRcDomaine(EnregistrementBinaire& record, std::size_t decalage, const RcDomaine& d) {
    for (std::size_t i = 0; i < RcDomaine::kChamps.size(); ++i)
        record.ecrireDouble(decalage + 8 * i, d.*RcDomaine::kChamps[i]);
}

RcDomaine lireRcDomaine(const EnregistrementBinaire& record, std::size_t decalage) {
    RcDomaine d;
    for (std::size_t i = 0; i < RcDomaine::kChamps.size(); ++i)
        d.*RcDomaine::kChamps[i] = record.lireDouble(decalage + 8 * i);
    return d;
}

// ---- TDomaine ----

TDomaine::TDomaine() {
    // Each source list starts as {0, 0}. setNumSource and maxiEntreLuimemeEt use slot 1 onward for
    // source numbers.
    for (auto liste : kListes)
        (this->*liste).assign(2, 0);
}

void TDomaine::SetDomaine(double _Uvr, double _Uvbc, double _Uva, double _Vis_E, double _Vis_L,
                          double _VisIra, double _Ira, double _Ir, double _Irpeau,
                          double _lumineux_E, double _Lumineux_L) {
    FUvr = _Uvr;
    FUvbc = _Uvbc;
    FUva = _Uva;
    FVis_E = _Vis_E;
    FVis_L = _Vis_L;
    FVisIra = _VisIra;
    FIra = _Ira;
    FIr = _Ir;
    FIrPeau = _Irpeau;
    FLumineux_E = _lumineux_E;
    FLumineux_L = _Lumineux_L;
}

// Pairs kValeurs[i] with RcDomaine::kChamps[i], so both arrays must list the domains in the same
// order.
void TDomaine::SetDomaine(const RcDomaine& VRcDomaine) {
    for (std::size_t i = 0; i < kValeurs.size(); ++i)
        this->*kValeurs[i] = VRcDomaine.*RcDomaine::kChamps[i];
}

void TDomaine::SetDomaine(const TDomaine& VDomaine) {
    for (auto champ : kValeurs)
        this->*champ = VDomaine.*champ;
}

// Copies every value, then clears Uvr and IrPeau, keeping only the eye domains. Source lists are
// not copied.
void TDomaine::SetDomaineRisqueOeilSeulement(const TDomaine& VDomaine) {
    SetDomaine(VDomaine);
    FUvr = 0.0;
    FIrPeau = 0.0;
}

void TDomaine::toutaZero() {
    for (auto champ : kValeurs)
        this->*champ = 0.0;
}

void TDomaine::uVEgalZero() {
    FUvr = FUvbc = FUva = 0.0;
}
void TDomaine::visibleEclEgalZero() {
    FVis_E = 0.0;
}
void TDomaine::visibleLumEgalZero() {
    FVis_L = 0.0;
}
void TDomaine::visIRaEgalZero() {
    FVisIra = FIra = 0.0;
}
void TDomaine::iREgalZero() {
    FIr = FIrPeau = 0.0;
}

// Each field is read before it is written, so domaine may be *this. Source lists are left
// unchanged.
void TDomaine::multipliePar(double coef_multiplicateur, TDomaine& domaine) const {
    for (auto champ : kValeurs)
        domaine.*champ = this->*champ * coef_multiplicateur;
}

// Multiplies domain by domain, e.g. by configuration factors, pairing kValeurs[i] with kChamps[i].
void TDomaine::multipliePar(const RcDomaine& coef_multiplicateur_rcdomaine,
                            RcDomaine& record_domaine) const {
    for (std::size_t i = 0; i < kValeurs.size(); ++i)
        record_domaine.*RcDomaine::kChamps[i] =
            this->*kValeurs[i] * (coef_multiplicateur_rcdomaine.*RcDomaine::kChamps[i]);
}

void TDomaine::multipliePar(const RcDomaine& coef_multiplicateur_rcdomaine,
                            TDomaine& domaine) const {
    for (std::size_t i = 0; i < kValeurs.size(); ++i)
        domaine.*kValeurs[i] =
            this->*kValeurs[i] * (coef_multiplicateur_rcdomaine.*RcDomaine::kChamps[i]);
}

// The tolerance is relative to c. Example: c=100 and v=100.05 lie within 99.9..100.1, so the
// result is Egaux and v is returned. With c=0 only v=0 counts as equal.
double TDomaine::maxAvecTolerance(double c, double v, Issue& issue) {
    const double tolerance = c / 1000.0;
    if (c - tolerance <= v && v <= c + tolerance) {
        issue = Issue::Egaux;
        return v;
    }
    if (v > c) {
        issue = Issue::CandidatPlusGrand;
        return v;
    }
    issue = Issue::CourantPlusGrand;
    return c;
}

namespace {

// Same as maxAvecTolerance with the outcome discarded. Within tolerance it returns v.
double maxi(double c, double v) {
    TDomaine::Issue issue{};
    return TDomaine::maxAvecTolerance(c, v, issue);
}

} // namespace

// Adds only the irradiance domains and lumineux_E. Vis_L, VisIra, Ira and Lumineux_L are left
// untouched for the caller to combine.
void TDomaine::sommeEcl(const TDomaine& domaine) {
    FUvr += domaine.FUvr;
    FUvbc += domaine.FUvbc;
    FUva += domaine.FUva;
    FVis_E += domaine.FVis_E;
    FIr += domaine.FIr;
    FIrPeau += domaine.FIrPeau;
    FLumineux_E += domaine.FLumineux_E;
}

// Irradiances add across sources while radiances keep the larger of the two values.
void TDomaine::sommeEclouMaxiLum(const TDomaine& domaine) {
    sommeEcl(domaine);
    FVis_L = maxi(FVis_L, domaine.FVis_L);
    FVisIra = maxi(FVisIra, domaine.FVisIra);
    FIra = maxi(FIra, domaine.FIra);
    FLumineux_L = maxi(FLumineux_L, domaine.FLumineux_L);
}

// Example: temps_parcours 5000 gives a summed Vis_E but the maximum for Ir and IrPeau. At 20000
// all three take the maximum.
void TDomaine::sommeEclOuMaxiLumDuParcours(double temps_parcours, const TDomaine& domaine) {
    FUvr += domaine.FUvr;
    FUvbc += domaine.FUvbc;
    FUva += domaine.FUva;
    // Beyond these durations the limits are constant irradiances: the worst point counts.
    if (temps_parcours >= 10000.0)
        FVis_E = maxi(FVis_E, domaine.FVis_E);
    else
        FVis_E += domaine.FVis_E;
    if (temps_parcours >= 1000.0) {
        FIr = maxi(FIr, domaine.FIr);
        FIrPeau = maxi(FIrPeau, domaine.FIrPeau);
    } else {
        FIr += domaine.FIr;
        FIrPeau += domaine.FIrPeau;
    }
    FLumineux_E += domaine.FLumineux_E;
    FVis_L = maxi(FVis_L, domaine.FVis_L);
    FVisIra = maxi(FVisIra, domaine.FVisIra);
    FIra = maxi(FIra, domaine.FIra);
    FLumineux_L = maxi(FLumineux_L, domaine.FLumineux_L);
}

void TDomaine::maxiEntreLuimemeEt(const TDomaine& domaine) {
    for (std::size_t i = 0; i < kValeurs.size(); ++i) {
        const double autre = domaine.*kValeurs[i];
        // Values not above kSeuilValeurAbsente leave this domain and its list untouched.
        if (!(autre > kSeuilValeurAbsente))
            continue;
        const auto& listeAutre = domaine.*kListes[i];
        // Only the other side's first source (slot 1) is carried over.
        const std::int32_t source = listeAutre.size() > 1 ? listeAutre[1] : 0;
        auto& liste = this->*kListes[i];
        Issue issue{};
        this->*kValeurs[i] = maxAvecTolerance(this->*kValeurs[i], autre, issue);
        switch (issue) {
        case Issue::CourantPlusGrand:
            break;
        case Issue::CandidatPlusGrand:
            // A strictly larger candidate replaces the list. Example: this 5 with {0,2} against 7
            // with {0,3} gives 7 with {0,3}.
            liste.assign({0, source});
            break;
        case Issue::Egaux:
            // A tie keeps every source reaching the maximum. Example: 5 with {0,2} against 5.002
            // with {0,3} is within the 0.005 tolerance, giving 5.002 with {0,2,3}.
            liste.push_back(source);
            break;
        default:
            LVX_INATTEIGNABLE("a comparison outcome outside the enumeration");
        }
    }
}

// Grows a list only when it has fewer than two slots. Entries after slot 1 are kept.
void TDomaine::setNumSource(std::int32_t num_source) {
    for (auto liste : kListes) {
        auto& l = this->*liste;
        if (l.size() < 2)
            l.resize(2, 0);
        l[1] = num_source;
    }
}

// Each result is the exposure divided by its limit, so 1 means at the limit. V_RefVLE is in/out:
// an unknown value becomes ERROR, and FVisIra and FIra then keep their previous values. IR
// example: t=100 gives a limit of 18000*100^-0.75 ≈ 569 W/m². Skin example: t ≥ 10 s gives a limit
// of about 35566 J/m² over 10 s. The t==0 branches give 0; for the skin that avoids 0/0.
void TDomaine::calculRisque(double t, double alpha, double alpha_ICNIRP2013,
                            const TDomaine& eclairement, const RcDomaine& luminance,
                            TypeRefVLE& V_RefVLE) {
    const TDomaine& E = eclairement;
    const RcDomaine& L = luminance;

    // Ultraviolet: doses of 30 J/m² (weighted S, skin and eye) and 10000 J/m² (UVA, eye).
    FUvr = E.FUvr * t / 30.0;
    FUvbc = E.FUvbc * t / 30.0;
    FUva = E.FUva * t / 10000.0;
    // Blue light: a radiance dose of 10^6 J/(m²·sr) up to 10000 s, then 100 W/(m²·sr); for a
    // small source an irradiance dose of 100 J/m² up to 100 s, then 1 W/m².
    FVis_L = t > 10000.0 ? L.Vis_L / 100.0 : L.Vis_L * t / 1000000.0;
    FVis_E = t > 100.0 ? E.FVis_E / 1.0 : E.FVis_E * t / 100.0;
    // Infrared on the cornea and lens: 18000 t^-0.75 W/m² below 1000 s, then 100 W/m².
    if (t >= 1000.0)
        FIr = E.FIr / 100.0;
    else if (t == 0.0)
        FIr = 0.0;
    else
        FIr = E.FIr / (18000.0 * std::pow(t, -0.75));
    // Skin thermal: 20000 t^0.25 J/m², the duration counted up to 10 s.
    if (t >= 10.0)
        FIrPeau = E.FIrPeau * 10.0 / (20000.0 * std::pow(10.0, 0.25));
    else if (t == 0.0)
        FIrPeau = 0.0;
    else
        FIrPeau = E.FIrPeau * t / (20000.0 * std::pow(t, 0.25));
    // Photometric values carry no limit.
    FLumineux_E = E.FLumineux_E;
    FLumineux_L = L.Lumineux_L;

    switch (V_RefVLE) {
    case TypeRefVLE::Reglement: {
        // Example: alpha 0.01 and t=100 give tc=10, so the limit is 50000/(0.01*1.778) ≈ 2.81e6
        // and the index is L.VisIra over that.
        const double tc = std::clamp(t, 0.00001, 10.0);
        const double Calpha = std::clamp(alpha, 0.0017, 0.1);
        FVisIra = L.VisIra / (50000.0 / (Calpha * std::pow(tc, 0.25)));
        if (t > 10.0) {
            const double CalphaIra = std::clamp(alpha, 0.011, 0.1);
            // Under the regulation the Ira limit applies only beyond 10 s, with its own lower
            // clamp on alpha.
            FIra = L.Ira / (6000.0 / CalphaIra);
        } else {
            FIra = kIndiceNonApplicable;
        }
        break;
    }
    case TypeRefVLE::ICNIRP2013: {
        // alpha_ICNIRP2013 is used as given, unclamped. Only tm is kept above zero.
        const double a13 = alpha_ICNIRP2013;
        const double tm = std::max(t, 0.00001);
        if (tm > 0.25)
            FVisIra = L.VisIra / (28000.0 / a13);
        else
            FVisIra = L.VisIra * tm / (20000.0 * std::pow(tm, 0.75) / a13);
        if (t > 0.25 && t < 100.0)
            FIra = L.Ira / (20000.0 / (a13 * std::pow(tm, 0.25)));
        else if (t >= 100.0)
            FIra = L.Ira / (6300.0 / a13);
        else
            FIra = kIndiceNonApplicable;
        // The blue-light limits of the guidelines start at 0.25 s.
        if (t < 0.25) {
            // These overwrite the blue-light indices computed above, so the blue-light lines must
            // run before the switch.
            FVis_L = kIndiceNonApplicable;
            FVis_E = kIndiceNonApplicable;
        }
        break;
    }
    default:
        V_RefVLE = TypeRefVLE::ERROR;
        break;
    }
}

void TDomaine::domaineSupAValeurLimite(std::int32_t index, std::int32_t valeur_limite,
                                       TIntDomaine& int_domaine) const {
    // The index is checked against 1..DimTab before any array is written.
    if (index < 1 || index > int_domaine.DimTab)
        throw ErreurLvx("indice " + std::to_string(index) + " hors de 1.." +
                        std::to_string(int_domaine.DimTab));
    const auto i = static_cast<std::size_t>(index);
    const double limite = static_cast<double>(valeur_limite);
    bool global = false;
    // The nine domains with a limit, in stored order: their arrays are the first nine.
    for (std::size_t k = 0; k < 9; ++k) {
        // Compares with no tolerance. With a limit of 1, a value of 0.9999 gives 0 and 1.0 gives
        // 1.
        const std::int32_t drapeau = this->*kValeurs[k] >= limite ? 1 : 0;
        (int_domaine.*TIntDomaine::kTableaux[k])[i] = drapeau;
        // The skin thermal domain does not count in the global flag.
        if (k < 8 && drapeau == 1)
            global = true;
    }
    // Written in every case, so a zero clears a flag left from before.
    int_domaine.FGlobal[i] = global ? 1 : 0;
}

double TDomaine::retourneValeurPourDomaine(NomDomaine nom_domaine) const {
    switch (nom_domaine) {
    case NomDomaine::Dom_Uvr:
        return FUvr;
    case NomDomaine::Dom_Uvbc:
        return FUvbc;
    case NomDomaine::Dom_Uva:
        return FUva;
    case NomDomaine::Dom_Vis_E:
        return FVis_E;
    case NomDomaine::Dom_Vis_L:
        return FVis_L;
    case NomDomaine::Dom_Vis:
        // The two values are compared within 0.1%. Inside that tolerance FVis_L is returned.
        return maxi(FVis_E, FVis_L);
    case NomDomaine::Dom_VisIra:
        return FVisIra;
    case NomDomaine::Dom_Ira:
        return FIra;
    case NomDomaine::Dom_Ir:
        return FIr;
    case NomDomaine::Dom_IrPeau:
        return FIrPeau;
    case NomDomaine::Dom_lumineux_E:
        return FLumineux_E;
    case NomDomaine::Dom_lumineux_L:
        return FLumineux_L;
    case NomDomaine::Dom_Global:
        // The global value covers the eight domains of kDomainesGlobaux and so leaves out IrPeau
        // and the photometric pair.
        return retourneValeurMax();
    }
    LVX_INATTEIGNABLE("a domain outside the enumeration");
}

namespace {

// The eight domains of the global index, in the order the worst one is searched.
constexpr std::array<double TDomaine::*, 8> kDomainesGlobaux = {
    &TDomaine::FUvr,   &TDomaine::FUvbc,   &TDomaine::FUva, &TDomaine::FVis_E,
    &TDomaine::FVis_L, &TDomaine::FVisIra, &TDomaine::FIra, &TDomaine::FIr};
constexpr std::array<NomDomaine, 8> kNomsGlobaux = {
    NomDomaine::Dom_Uvr,   NomDomaine::Dom_Uvbc,   NomDomaine::Dom_Uva, NomDomaine::Dom_Vis_E,
    NomDomaine::Dom_Vis_L, NomDomaine::Dom_VisIra, NomDomaine::Dom_Ira, NomDomaine::Dom_Ir};

} // namespace

// Starts from 0, so if no domain is above 0 the result is 0.
double TDomaine::retourneValeurMax() const {
    double m = 0.0;
    for (auto champ : kDomainesGlobaux)
        m = maxi(m, this->*champ);
    return m;
}

// Only a strictly larger candidate changes the answer, so a tie within tolerance keeps the earlier
// domain. Example: FUvr 0.5 and FVis_L 0.5004 are within 0.0005, so the answer stays Dom_Uvr. With
// nothing above 0 the answer is Dom_Uvr.
NomDomaine TDomaine::domainePreponderant() const {
    double m = 0.0;
    NomDomaine resultat = NomDomaine::Dom_Uvr;
    for (std::size_t k = 0; k < kDomainesGlobaux.size(); ++k) {
        Issue issue{};
        m = maxAvecTolerance(m, this->*kDomainesGlobaux[k], issue);
        if (issue == Issue::CandidatPlusGrand)
            resultat = kNomsGlobaux[k];
    }
    return resultat;
}

// Writes one line per stored domain: the 12-character label, then the value.
void TDomaine::sauvegarde(EcrivainTexte& fichier) const {
    for (std::size_t i = 0; i < kValeurs.size(); ++i)
        fichier.texte(kLibellesDomaines[i]).e13(this->*kValeurs[i]).finLigne();
}

// Assumes 12-character labels in stored order, as sauvegarde writes them. It always returns true;
// reader errors are left to the reader.
bool TDomaine::chargeFichier(LecteurTexte& fichier) {
    for (auto champ : kValeurs) {
        fichier.sauterCaracteres(12);
        this->*champ = fichier.lireReel();
        fichier.passerLigne();
    }
    return true;
}

// The inverse of SetDomaine(const RcDomaine&). Source lists are not carried over.
RcDomaine TDomaine::versRcDomaine() const {
    RcDomaine r;
    for (std::size_t i = 0; i < kValeurs.size(); ++i)
        r.*RcDomaine::kChamps[i] = this->*kValeurs[i];
    return r;
}

} // namespace lvx
