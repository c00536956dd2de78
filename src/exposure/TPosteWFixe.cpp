// The fixed workstation, its room file and its result files.
#include "exposure/TPosteWFixe.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "exposure/TSourcesVues.hpp"
#include "sources/TSource.hpp"

namespace lvx {

// The base class is constructed before its members, so FOrigine is already set when the cell is
// centred on it. The direction of maximum risk starts out equal to the line of sight.
TPosteWFixe::TPosteWFixe() : TPoste(TPoint3DLvx()), FMaille(FOrigine) {
    FTypeDePoste = TypePoste::PFixe;
    FDirectionRisqueMax = FAxeVision;
}

// The cell is centred on the origin just read by the base constructor.
TPosteWFixe::TPosteWFixe(LecteurTexte& fichier) : TPoste(fichier), FMaille(FOrigine) {
    FTypeDePoste = TypePoste::PFixe;
    FDirectionRisqueMax = FAxeVision;
}

TPosteWFixe::TPosteWFixe(const TPosteWFixe& c) : TPoste(c.FOrigine), FMaille(c.FOrigine) {
    FTypeDePoste = TypePoste::PFixe;
    FDirectionRisqueMax = FAxeVision;
    // The base is built only at c's origin, and init then copies everything else, including the
    // cell and the direction of maximum risk.
    init(c);
}

void TPosteWFixe::init(const TPoste& c) {
    if (&c == this)
        return;
    // The previous results, filter and rotations are cleared first. TPoste::init then overwrites
    // the type, so PFixe is set again on the next line.
    remiseAZero();
    TPoste::init(c);
    FTypeDePoste = TypePoste::PFixe;
    if (const auto* fixe = dynamic_cast<const TPosteWFixe*>(&c)) {
        FMaille.init(fixe->FMaille);
        FDirectionRisqueMax = fixe->FDirectionRisqueMax;
    } else {
        // When the copied location is a grid or a mobile workstation, it has no cell of this kind.
        // The cell is instead recentred on the copied origin.
        FMaille.initCentre(FOrigine);
    }
}

void TPosteWFixe::initOrigine(const TPoint3DLvx& p) {
    TPoste::initOrigine(p);
    FTypeDePoste = TypePoste::PFixe;
    // The cell is recentred so the evaluation point follows the origin.
    FMaille.initCentre(p);
}

void TPosteWFixe::remiseAZero() {
    TPoste::remiseAZero();
    FMaille.initCentre(FOrigine);
    valeurCalculeeAzero();
}

void TPosteWFixe::valeurCalculeeAzero() {
    FMaille.toutAzero();
    resultatAzero();
}

void TPosteWFixe::rechDirectionRisqueMax(bool calc_peau, const TabSource& L) {
    valeurCalculeeAzero();
    // The contributions are sized to one less than L's size; for example, a TabSource of 5 entries
    // gives 4.
    FContributionSource.init(static_cast<std::int32_t>(L.size()) - 1);
    {
        // The views, built from L and the filter (null when there is none), live only for this
        // block. They are dropped before the cell's results are read.
        const TSourcesVues vues(L, FFiltre.get());
        FMaille.rechDirectionRisqueMax(calc_peau, FContributionSource, vues.sources(),
                                       FDureeExpoJournaliere, &FAxeVision);
    }
    // The location's max-risk direction, max flags and indices are all taken from the search just
    // run.
    FDirectionRisqueMax = FMaille.getDirectionRisqueMax();
    FMaille.domaineDeRisqueMax(FDomaineDeRisqueMax);
    FIndiceGlobal.SetDomaine(FMaille.getIPlanMax());
}

bool TPosteWFixe::risqueDansDirectionAxeVision(const TabSource& L) {
    FIndiceGlobal.toutaZero();
    {
        const TSourcesVues vues(L, FFiltre.get());
        FMaille.initConfigEclEtLuminanceEtCalculIndiceDansPlan(FAxeVision, vues.sources(),
                                                               FDureeExpoJournaliere);
    }
    FIndiceGlobal.SetDomaine(FMaille.getIPlan());
    FMaille.domaineDeRisque(FDomaineDeRisque);
    return FDomaineDeRisque.FGlobal[1] == 1;
}

bool TPosteWFixe::risqueDansDirectionRisqueMax(const TabSource& L) {
    FIndiceGlobal.toutaZero();
    {
        const TSourcesVues vues(L, FFiltre.get());
        FMaille.initConfigEclEtLuminanceEtCalculIndiceDansDirectionMax(vues.sources(),
                                                                       FDureeExpoJournaliere);
    }
    FIndiceGlobal.SetDomaine(FMaille.getIPlan());
    FMaille.domaineDeRisque(FDomaineDeRisque);
    return FDomaineDeRisque.FGlobal[1] == 1;
}

bool TPosteWFixe::risqueDansDirectionUneSourceOeilSeulement(TSource& s) {
    {
        // The guard keeps the eye filter on the source through both computations. It takes the
        // filter off when the block ends, even if a computation throws, and before the results are
        // read.
        const GardeFiltreOeil filtre(*this, s);
        FMaille.initConfigEclEtLuminance(s, FDureeExpoJournaliere);
        FMaille.calculIndiceDansPlanUneSourceOeilSeulement(s, FDureeExpoJournaliere);
    }
    FIndiceGlobal.SetDomaine(FMaille.getIPlan());
    FMaille.domaineDeRisque(FDomaineDeRisque);
    return FDomaineDeRisque.FGlobal[1] == 1;
}

bool TPosteWFixe::calculePoste(bool calc_peau, const TabSource& L) {
    // The order is required. The search sets FDirectionRisqueMax, the line of sight is then turned
    // toward it, and the final indices and flags are computed in that line of sight. The max flags
    // remain those of the search.
    rechDirectionRisqueMax(calc_peau, L);
    initAxeVisdansDirectionRisqueMax();
    return risqueDansDirectionAxeVision(L);
}

void TPosteWFixe::initAxeVisdansDirectionRisqueMax() {
    // Only a copy is made unit length before initAxeVis derives the rotations; the stored
    // direction itself is unchanged.
    TVecteur v = FDirectionRisqueMax;
    v.rendUnitaire();
    initAxeVis(v);
}

void TPosteWFixe::initAxeVisdansDirectionRisque(NomDomaine domaine_etudie) {
    TVecteur v = FMaille.getDirectionRisqueMaxParDomaine(domaine_etudie);
    v.rendUnitaire();
    initAxeVis(v);
}

void TPosteWFixe::sauvegarde(const TTextesApplication& textes, const std::string& repertoire,
                             std::int32_t num_fichier, TypeRefVLE referentiel) const {
    ecritFichiersResultats(repertoire, num_fichier);
    sauvegardeEffets(textes, repertoire, TypePoste::PFixe, referentiel, num_fichier);
}

void TPosteWFixe::sauvegardeConfig(EcrivainTexte& fichier) const {
    TPoste::sauvegardeConfig(fichier);
    // Adds the empty line that separates records in "PWF.DAT".
    fichier.finLigne();
}

void TPosteWFixe::ecritFichiersResultats(const std::string& repertoire, std::int32_t n) const {
    // For example, n = 2 writes "ContribPWF2.txt" here and "PWF2.txt" below.
    FContributionSource.sauvegardeFichier(repertoire + "ContribPWF" + std::to_string(n) + ".txt");
    EcrivainTexte e;
    e.ligne("Direction risque max du poste");
    FDirectionRisqueMax.sauvegardeComposantes(e);
    e.ligne("Direction risque max de la maille");
    FMaille.sauvegardeDirectionRisqueMax(e);
    e.ligne("Direction risque max par domaine de la maille");
    FMaille.sauvegardeDirectionRisqueMaxParDomaine(e);
    e.ligne("Indice de risque de la maille");
    FMaille.sauvegardeIndiceDansPlan(e);
    e.ligne("Indice de risque de la maille dans direction risque max");
    FMaille.sauvegardeIndiceDansPlanMax(e);
    e.enregistrer(repertoire + "PWF" + std::to_string(n) + ".txt", Encodage::Cp1252);
}

void TPosteWFixe::ChargeResultats(const std::string& repertoire, std::int32_t n,
                                  std::int32_t num_source) {
    // Read into a copy: a faulty file leaves the workstation as it was.
    TPosteWFixe lu(*this);
    lu.FContributionSource.chargeFichier(repertoire + "ContribPWF" + std::to_string(n) + ".txt",
                                         num_source);
    LecteurTexte f(repertoire + "PWF" + std::to_string(n) + ".txt", Encodage::Cp1252);
    // Each passerLigne skips one section title written by ecritFichiersResultats. The reads must
    // therefore follow the write order, and the last two index sections are not read.
    f.passerLigne();
    lu.FDirectionRisqueMax.chargeComposantes(f);
    f.passerLigne();
    lu.FMaille.chargeDirectionRisqueMax(f);
    f.passerLigne();
    lu.FMaille.chargeDirectionRisqueMaxParDomaine(f);
    // The results are committed only after every read has succeeded; if any read throws, lu is
    // discarded.
    FContributionSource.init(lu.FContributionSource);
    FDirectionRisqueMax = lu.FDirectionRisqueMax;
    FMaille.init(lu.FMaille);
}

void sauvegardeFichierPostesFixes(const std::string& chemin,
                                  const ListeBase1<std::unique_ptr<TPosteWFixe>>& postes) {
    sauvegardeFichierPostes(chemin, postes);
}

ListeBase1<std::unique_ptr<TPosteWFixe>> chargeFichierPostesFixes(const std::string& racine,
                                                                  const std::string& chemin) {
    // The lambda captures racine by reference, which is valid because it runs only inside
    // chargeFichierPostes.
    return chargeFichierPostes<TPosteWFixe>(
        chemin, "fixed workstations",
        [&racine](LecteurTexte& f, TPoste& p) { chargeFiltreDuPoste(racine, f, p); });
}

} // namespace lvx
