// Radiation and effect texts of the exceedance flags.
#include "hazard/TEffetsRayons.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/TTextesApplication.hpp"
#include "hazard/LibellesDomaines.hpp"
#include "hazard/TReferentielRisques.hpp"

namespace lvx {

namespace {

// Catalogue numbers of the texts.
constexpr std::int32_t kMsgRisque = 173;
constexpr std::int32_t kMsgEffetGlobal = 174;
constexpr std::int32_t kMsgPasDeRisque = 175;
constexpr std::int32_t kMsgUltraviolet = 184;
constexpr std::int32_t kMsgInfrarouge = 185;
constexpr std::int32_t kMsgSuffixeGlobal = 186;
constexpr std::int32_t kMsgRayonnementsEnCause = 187;
constexpr std::int32_t kMsgRayonVisible = 178;

// Marked noreturn so that the switches below can end on this call with no return statement after
// it.
[[noreturn]] void domaineInconnu() {
    throw ErreurLvx("domaine inconnu");
}

} // namespace

// The flag copy is sized 1, so each of its arrays holds elements 0 and 1, and only element 1 is
// copied in or read by drapeau. The text catalogue is kept by pointer.
TEffetsRayons::TEffetsRayons(const TReferentielRisques& /*referentiel_de_risques*/,
                             const TTextesApplication& textes)
    : FTextes(&textes), FIntDomaine(1) {}

std::string TEffetsRayons::intitule(std::int32_t n) const {
    return FTextes->message(n, TypeMessage::Intitule);
}

// The list is emptied first because every later step only appends to it. The copy throws when the
// given flag arrays are sized below 1.
void TEffetsRayons::initDomaine(const TIntDomaine& int_domaine) {
    FIntDomaine.init(int_domaine);
    FListeEffetsRayons.clear();

    // With the global flag set, the list gets no heading line. Without it, the no-risk text
    // becomes the list's first line.
    if (drapeau(FIntDomaine.FGlobal)) {
        FRayonGlobal = intitule(kMsgRisque);
        FEffetGlobal = intitule(kMsgEffetGlobal);
    } else {
        FRayonGlobal = intitule(kMsgPasDeRisque);
        FListeEffetsRayons.push_back(FRayonGlobal);
    }

    // Each rule points at the two member strings it fills, so one loop sets or clears all eight
    // radiation and effect pairs.
    struct Regle {
        bool actif;
        std::string* rayon;
        std::string* effet;
        std::int32_t msgRayon;
        std::int32_t msgEffet;
    };
    const TIntDomaine& f = FIntDomaine;
    // Rule order fixes the order of the list lines. Blue light counts when either its irradiance
    // or its radiance flag is set. Several rules share one catalogue text, so two lines can repeat
    // the same word.
    const Regle regles[] = {
        {drapeau(f.FUvr), &FRayonUvr, &FEffetUvr, 176, 168},
        {drapeau(f.FUvbc), &FRayonUvbc, &FEffetUvbc, 176, 169},
        {drapeau(f.FUva), &FRayonUva, &FEffetUva, 177, 170},
        {drapeau(f.FVisEcl) || drapeau(f.FVisLum), &FRayonVis, &FEffetVis, 178, 171},
        {drapeau(f.FVisIra), &FRayonVisIra, &FEffetVisIra, 179, 171},
        {drapeau(f.FIrPeau), &FRayonIrPeau, &FEffetIrPeau, 180, 183},
        {drapeau(f.FIra), &FRayonIra, &FEffetIra, 181, 171},
        {drapeau(f.FIr), &FRayonIr, &FEffetIr, 182, 170},
    };
    // An active rule stores its texts and appends "radiation,effect". An inactive one clears both
    // strings, and rayonnementParDomaine, effetsParDomaine and sauvegardeBilan then see them as
    // empty.
    for (const Regle& r : regles) {
        if (r.actif) {
            *r.rayon = intitule(r.msgRayon);
            *r.effet = intitule(r.msgEffet);
            FListeEffetsRayons.push_back(*r.rayon + "," + *r.effet);
        } else {
            r.rayon->clear();
            r.effet->clear();
        }
    }
}

// Reads only the flags copied by the last initDomaine call.
bool TEffetsRayons::ilExisteRisqueDansDomaine(NomDomaine nom_domaine) const {
    const TIntDomaine& f = FIntDomaine;
    switch (nom_domaine) {
    case NomDomaine::Dom_Uvr:
        return drapeau(f.FUvr);
    case NomDomaine::Dom_Uvbc:
        return drapeau(f.FUvbc);
    case NomDomaine::Dom_Uva:
        return drapeau(f.FUva);
    case NomDomaine::Dom_Vis_E:
        return drapeau(f.FVisEcl);
    case NomDomaine::Dom_Vis_L:
        return drapeau(f.FVisLum);
    case NomDomaine::Dom_Vis:
        return drapeau(f.FVisEcl) || drapeau(f.FVisLum);
    case NomDomaine::Dom_VisIra:
        return drapeau(f.FVisIra);
    case NomDomaine::Dom_Ira:
        return drapeau(f.FIra);
    case NomDomaine::Dom_Ir:
        return drapeau(f.FIr);
    case NomDomaine::Dom_IrPeau:
        return drapeau(f.FIrPeau);
    case NomDomaine::Dom_Global:
        return drapeau(f.FGlobal);
    case NomDomaine::Dom_lumineux_E:
    case NomDomaine::Dom_lumineux_L:
        throw ErreurLvx("Domaine non couvert");
    }
    // Reached only for a value outside the enumeration, since every named case returns or throws.
    domaineInconnu();
}

// Both blue-light domains and Dom_Vis return the one shared effect text, so Dom_Vis_E gives a text
// even when only the radiance flag was set.
std::string TEffetsRayons::effetsParDomaine(NomDomaine nom_domaine) const {
    switch (nom_domaine) {
    case NomDomaine::Dom_Uvr:
        return FEffetUvr;
    case NomDomaine::Dom_Uvbc:
        return FEffetUvbc;
    case NomDomaine::Dom_Uva:
        return FEffetUva;
    case NomDomaine::Dom_Vis_E:
    case NomDomaine::Dom_Vis_L:
    case NomDomaine::Dom_Vis:
        return FEffetVis;
    case NomDomaine::Dom_VisIra:
        return FEffetVisIra;
    case NomDomaine::Dom_Ira:
        return FEffetIra;
    case NomDomaine::Dom_Ir:
        return FEffetIr;
    case NomDomaine::Dom_IrPeau:
        return FEffetIrPeau;
    case NomDomaine::Dom_Global:
        return FEffetGlobal;
    // The photometric domains end here and raise "domaine inconnu".
    default:
        domaineInconnu();
    }
}

std::string TEffetsRayons::rayonnementParDomaine(NomDomaine nom_domaine) const {
    switch (nom_domaine) {
    case NomDomaine::Dom_Uvr:
        return FRayonUvr;
    case NomDomaine::Dom_Uvbc:
        return FRayonUvbc;
    case NomDomaine::Dom_Uva:
        return FRayonUva;
    case NomDomaine::Dom_Vis_E:
    case NomDomaine::Dom_Vis_L:
    case NomDomaine::Dom_Vis:
        return FRayonVis;
    case NomDomaine::Dom_VisIra:
        return FRayonVisIra;
    case NomDomaine::Dom_Ira:
        return FRayonIra;
    case NomDomaine::Dom_Ir:
        return FRayonIr;
    case NomDomaine::Dom_IrPeau:
        return FRayonIrPeau;
    // Unlike effetsParDomaine, there is no Dom_Global case, so the global domain also raises
    // "domaine inconnu" here.
    default:
        domaineInconnu();
    }
}

// The result is also kept in FTexte, which texte() returns until the next call.
std::string TEffetsRayons::titre(NomDomaine Ndomaine) {
    if (Ndomaine == NomDomaine::Dom_Global)
        FTexte = FEffetGlobal + intitule(kMsgSuffixeGlobal);
    else
        FTexte = intitule(domaineRisque(Ndomaine).value().msgNom);
    return FTexte;
}

void TEffetsRayons::rayonnementToutDomaine(std::string& Risque, std::string& RayonUV,
                                           std::string& RayonVis, std::string& RayonIr) const {
    const TIntDomaine& f = FIntDomaine;
    Risque = intitule(drapeau(f.FGlobal) ? kMsgRisque : kMsgPasDeRisque);
    RayonUV = drapeau(f.FUvr) || drapeau(f.FUvbc) || drapeau(f.FUva) ? intitule(kMsgUltraviolet)
                                                                     : std::string();
    // The VisIra and IrPeau flags appear in both the visible test and the infrared test, so either
    // one alone fills both RayonVis and RayonIr.
    RayonVis = drapeau(f.FVisEcl) || drapeau(f.FVisLum) || drapeau(f.FVisIra) || drapeau(f.FIrPeau)
                   ? intitule(kMsgRayonVisible)
                   : std::string();
    RayonIr = drapeau(f.FVisIra) || drapeau(f.FIra) || drapeau(f.FIrPeau) || drapeau(f.FIr)
                  ? intitule(kMsgInfrarouge)
                  : std::string();
}

// The bounds are checked first, so a number outside 1 .. 8 throws before the numbered table is
// read.
NomDomaine TEffetsRayons::nomDuDomaineDeRisque(std::int32_t num_domaine) {
    if (num_domaine < 1 || num_domaine > 8)
        domaineInconnu();
    return domaineRisqueNumero(num_domaine).domaine;
}

// Builds the whole file in memory, then saves it once in Windows-1252: the global text indented by
// three spaces, a blank line, then any cause section.
void TEffetsRayons::sauvegardeBilan(const std::string& chemin) const {
    EcrivainTexte f;
    f.texte("   ").texte(FRayonGlobal).finLigne();
    f.finLigne();
    // The cause section is written only when the stored global text equals the risk wording
    // fetched again now. With no risk, the file is just the no-risk text and a blank line.
    if (FRayonGlobal == intitule(kMsgRisque)) {
        f.ligne(intitule(kMsgRayonnementsEnCause));
        // The ultraviolet radiation appears once per flagged UV domain.
        for (const std::string* r : {&FRayonUvr, &FRayonUvbc, &FRayonUva, &FRayonVis, &FRayonVisIra,
                                     &FRayonIra, &FRayonIrPeau, &FRayonIr})
            if (!r->empty())
                f.ligne(*r);
    }
    f.enregistrer(chemin, Encodage::Cp1252);
}

void TEffetsRayons::sauvegarde(const std::string& rep, const std::string& nom_fichier) const {
    EcrivainTexte f;
    for (const std::string& l : FListeEffetsRayons)
        f.ligne(l);
    // rep is joined to the name with no separator added, so it must end with one.
    f.enregistrer(rep + nom_fichier, Encodage::Cp1252);
}

} // namespace lvx
