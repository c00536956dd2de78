// The common part of grids and workstations.
#include "exposure/TPoste.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "exposure/TMemoGeometrie.hpp"
#include "exposure/TSvMaille.hpp"
#include "geometry/TMatrice.hpp"
#include "hazard/TEffetsRayons.hpp"
#include "hazard/TFiltre.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "sources/TSource.hpp"

#include <algorithm>

namespace lvx {

TPoste::TPoste(const TPoint3DLvx& origine_poste) : FOrigine(origine_poste) {}

// Fields are read in the order sauvegardeConfig writes them: the duration, then x, y and z of the
// origin, then the three rotations in degrees.
TPoste::TPoste(LecteurTexte& f) {
    FDureeExpoJournaliere =
        f.lireReelEntre("the daily exposure duration (s)", 0, kDureeMaxSecondes);
    // lireReelEntre accepts the lower bound 0, so exactly 0 is refused here. An accepted duration
    // therefore lies in (0, 86400] seconds.
    if (FDureeExpoJournaliere == 0)
        f.echecAttendu("the daily exposure duration (s) (greater than 0)", "0");
    const double x =
        f.lireReelEntre("the x of the point (m)", -kCoordonneeMaxMetres, kCoordonneeMaxMetres);
    const double y =
        f.lireReelEntre("the y of the point (m)", -kCoordonneeMaxMetres, kCoordonneeMaxMetres);
    const double z =
        f.lireReelEntre("the z of the point (m)", -kCoordonneeMaxMetres, kCoordonneeMaxMetres);
    FOrigine.modifCoord(x, y, z);
    const double rx =
        f.lireReelEntre("the rotation about x (°)", -kAngleMaxDegres, kAngleMaxDegres);
    const double ry =
        f.lireReelEntre("the rotation about y (°)", -kAngleMaxDegres, kAngleMaxDegres);
    const double rz =
        f.lireReelEntre("the rotation about z (°)", -kAngleMaxDegres, kAngleMaxDegres);
    // The three angles are stored exactly as read, and the line of sight is derived from them
    // rather than the reverse.
    rotationAxeVis(rx, ry, rz);
}

TPoste::~TPoste() = default;

void TPoste::init(const TPoste& c) {
    // This guard is needed: without it, FFiltre.reset() below would destroy the filter that
    // c.FFiltre points to when c is this object.
    if (&c == this)
        return;
    FOrigine = c.FOrigine;
    FAxeVision = c.FAxeVision;
    FDureeExpoJournaliere = c.FDureeExpoJournaliere;
    FTypeDePoste = c.FTypeDePoste;
    FIndiceGlobal.SetDomaine(c.FIndiceGlobal);
    FContributionSource.init(c.FContributionSource);
    // Each flag table is sized to the copied location's DimTab before its values are taken.
    FDomaineDeRisque.initTaille(c.FDomaineDeRisque.DimTab);
    FDomaineDeRisque.init(c.FDomaineDeRisque);
    FDomaineDeRisqueMax.initTaille(c.FDomaineDeRisqueMax.DimTab);
    FDomaineDeRisqueMax.init(c.FDomaineDeRisqueMax);
    FRx = c.FRx;
    FRy = c.FRy;
    FRz = c.FRz;
    // The copy gets its own TFiltre, initialised from c's filter. When c has no filter, this
    // location ends up with none.
    FFiltre.reset();
    if (c.FFiltre) {
        FFiltre = std::make_unique<TFiltre>();
        FFiltre->init(*c.FFiltre);
    }
}

void TPoste::initOrigine(const TPoint3DLvx& origine_poste) {
    FOrigine = origine_poste;
}

void TPoste::remiseAZero() {
    FOrigine = TPoint3DLvx();
    FAxeVision.init(0, 0, 1);
    FDureeExpoJournaliere = 0;
    FRx = FRy = FRz = 0;
    FFiltre.reset();
    resultatAzero();
}

namespace {

// A point's share of a location's budget of kept values: at least a search's worth.
std::size_t partDuBudget(std::size_t budget, std::size_t nb_points) {
    // Worked example: a budget of 10000 over 50 points gives each point 200. Over 1000 points, 10
    // is raised to the floor of 64. With no points, the divisor becomes 1 rather than 0.
    return std::max<std::size_t>(64, budget / std::max<std::size_t>(1, nb_points));
}

// The start of the name of a location's summary of effects: "GRILLE", "PWF" or "PWM".
const char* prefixeFichierEffets(TypePoste type) {
    switch (type) {
    case TypePoste::grille:
        return "GRILLE";
    case TypePoste::PFixe:
        return "PWF";
    case TypePoste::PMobile:
        return "PWM";
    }
    // Each of the three kinds returns inside the switch, so only a value outside them reaches this
    // line.
    LVX_INATTEIGNABLE("genre de poste");
}

} // namespace

void TPoste::activeMemoGeometrie(std::size_t budget) {
    // The points are fetched once, so every point's share is computed from the same count.
    const std::vector<TSvMaille*> points = pointsEvalues();
    for (TSvMaille* m : points)
        m->activeMemoGeometrie(partDuBudget(budget, points.size()));
}

std::vector<std::shared_ptr<TMemoGeometrie>> TPoste::prendMemosGeometrie() {
    std::vector<std::shared_ptr<TMemoGeometrie>> memos;
    for (TSvMaille* m : pointsEvalues())
        memos.push_back(m->prendMemoGeometrie());
    return memos;
}

std::size_t TPoste::reprendMemosGeometrie(std::vector<std::shared_ptr<TMemoGeometrie>> memos,
                                          std::size_t budget) {
    const std::vector<TSvMaille*> points = pointsEvalues();
    // Memos of another set of points are not taken at all.
    if (memos.size() != points.size())
        memos.clear();
    // After a mismatch, every point receives a null memo and, as for activeMemoGeometrie, builds a
    // new one. For example, 3 memos offered to 4 points means none are reused.
    memos.resize(points.size());
    std::size_t repris = 0;
    // Only memos that a point accepts are counted. A point given a null memo adds nothing to the
    // count.
    for (std::size_t k = 0; k < points.size(); ++k)
        if (points[k]->reprendMemoGeometrie(std::move(memos[k]),
                                            partDuBudget(budget, points.size())))
            ++repris;
    return repris;
}

void TPoste::regleBornesIndices(bool noter, bool elaguer, bool oublier) {
    for (TSvMaille* m : pointsEvalues()) {
        // The memo is the point's own (or shared with copies of the location that do not
        // search), and the bounds go with it.
        const TMemoGeometrie* memo = m->getSurfRecept().getMemoGeometrie();
        if (memo == nullptr)
            continue;
        BornesIndices& b = memo->activeBornes();
        // Forgetting comes first, so the noting and pruning settings apply to an emptied record.
        if (oublier)
            b.oublie();
        b.note(noter);
        b.elague(elaguer);
    }
}

bool TPoste::risqueDansDirectionUneSource(const TSource&) {
    // Only the kinds that override this have a single-source test. Calling it on any other kind
    // fails with this error.
    throw ErreurLvx(std::string(kOperationAbstraite) + " : risqueDansDirectionUneSource");
}

bool TPoste::risqueDansDirectionUneSourceOeilSeulement(TSource&) {
    throw ErreurLvx(std::string(kOperationAbstraite) +
                    " : risqueDansDirectionUneSourceOeilSeulement");
}

void TPoste::retournePointTestPourFiltre(TPoint3DLvx& point_test, double& duree) const {
    point_test = FOrigine;
    duree = FDureeExpoJournaliere;
}

// In the base class, loading results does nothing; the kinds that keep result files override it.
void TPoste::chargeRes(const std::string&, std::int32_t, std::int32_t) {}

void TPoste::sauvegarde(const TTextesApplication&, const std::string&, std::int32_t,
                        TypeRefVLE) const {}

void TPoste::sauvegardeConfig(EcrivainTexte& f) const {
    // The duration is written at width 9 with 3 decimals on its own line, then the origin.
    // Rotations, each at width 7 with 3 decimals and followed by a tab, are written for grids and
    // fixed workstations only. The line is ended in every case, so a mobile workstation gets an
    // empty line there.
    f.fixe(FDureeExpoJournaliere, 9, 3).finLigne();
    FOrigine.sauvegarde(f);
    if (FTypeDePoste == TypePoste::grille || FTypeDePoste == TypePoste::PFixe)
        for (const double r : {FRx, FRy, FRz})
            f.fixe(r, 7, 3).texte("\t");
    f.finLigne();
    if (FTypeDePoste == TypePoste::PFixe || FTypeDePoste == TypePoste::PMobile)
        sauvegardeFiltre(f);
}

void TPoste::sauvegardeFiltre(EcrivainTexte& f) const {
    if (FFiltre) {
        f.ligne("1");
        // The name is cut to 8 characters, the same cut that ajouteFiltre and chargeFiltreDuPoste
        // apply when reading.
        f.ligne(FFiltre->getNomFichFiltre().substr(0, 8));
        f.ligne(FFiltre->getIntitule());
    } else {
        f.ligne("0");
    }
}

void TPoste::getInclinaisonAxevision(double& rx, double& ry, double& rz) const {
    rx = FRx;
    ry = FRy;
    rz = FRz;
}

void TPoste::calculeRxRyRz() {
    FAxeVision.retourneAnglesRotation(FRx, FRy, FRz);
}

void TPoste::initAxeVis(const TVecteur& axe_de_vision) {
    FAxeVision = axe_de_vision;
    calculeRxRyRz();
}

// The angles are stored first, and the line of sight is taken as the third axis (getW) of the
// X-Y-Z rotation matrix built from them.
void TPoste::rotationAxeVis(double rot_X, double rot_Y, double rot_Z) {
    FRx = rot_X;
    FRy = rot_Y;
    FRz = rot_Z;
    TMatrice m;
    m.rotationXYZ(rot_X, rot_Y, rot_Z);
    FAxeVision = m.getW();
}

void TPoste::resultatAzero() {
    FIndiceGlobal.toutaZero();
    FContributionSource.toutAZero();
    FDomaineDeRisque.toutaZero();
    FDomaineDeRisqueMax.toutaZero();
}

void TPoste::contribSourceTriee(NomGrandeur grandeur, NomDomaine domaine,
                                std::vector<std::int32_t>& sources_triees) {
    FContributionSource.contributionSources(grandeur, domaine, sources_triees);
}

double TPoste::contribSourceValeurMax(NomGrandeur grandeur, NomDomaine domaine,
                                      std::int32_t num_source) const {
    return FContributionSource.valeurMax(grandeur, domaine, num_source);
}

void TPoste::ajouteFiltre(const std::string& racine, const std::string& nom_fichier_filtre,
                          const std::string& intitule_filtre) {
    const std::string nom = nom_fichier_filtre.substr(0, 8);
    // Read aside first: a missing filter file leaves the location as it was.
    auto filtre = std::make_unique<TFiltre>(racine, nom, intitule_filtre);
    // The previous filter is released only here, after the new one has been fully constructed.
    FFiltre = std::move(filtre);
}

void TPoste::ajouteFiltre(const TFiltre& filtre_ajoute) {
    auto filtre = std::make_unique<TFiltre>();
    filtre->init(filtre_ajoute);
    FFiltre = std::move(filtre);
}

void TPoste::supprimeFiltre() {
    FFiltre.reset();
}

void TPoste::sauvegardeEffets(const TTextesApplication& textes, const std::string& repertoire,
                              TypePoste type, TypeRefVLE referentiel, std::int32_t numero) const {
    // The effects summary is built only from the risk flags of the last evaluation. For example,
    // directory "out/", a fixed workstation and number 3 write "out/PWF3Dom.txt".
    TEffetsRayons effets(referentielPour(referentiel), textes);
    effets.initDomaine(FDomaineDeRisque);
    effets.sauvegardeBilan(repertoire + prefixeFichierEffets(type) + std::to_string(numero) +
                           "Dom.txt");
}

void TPoste::filtreOeilSur(TSource& source) const {
    if (FFiltre)
        source.ajouteFiltreProtectOeil(*FFiltre);
}

void TPoste::filtreOeilHors(TSource& source) const {
    // The filter is removed only when this location has one, mirroring filtreOeilSur. A source
    // evaluated without a filter is left untouched.
    if (FFiltre)
        source.supprimeFiltreProtectOeil();
}

void chargeFiltreDuPoste(const std::string& racine, LecteurTexte& f, TPoste& p) {
    const std::int32_t drapeau = f.lireEntier();
    if (drapeau != 0 && drapeau != 1)
        f.echecAttendu("the filter flag (1 or 0)", std::to_string(drapeau));
    // The rest of the flag's line is skipped, so the name is read from the next line.
    f.passerLigne();
    if (drapeau == 0)
        return;
    // The line number is captured before the name is read, so a filter that fails to load is
    // reported at its name line.
    const std::int64_t ligneNom = f.numeroLigne();
    // The name is cut to 8 characters before surrounding blanks are trimmed, while the title line
    // is kept whole.
    const std::string nom =
        sansBlancsAutour(f.ligneObligatoire("the filter's file name").substr(0, 8));
    const std::string titre = f.ligneObligatoire("the filter's title");
    try {
        // Only ErreurLvx is rewrapped here; any other exception passes through unchanged.
        p.ajouteFiltre(racine, nom, titre);
    } catch (const ErreurLvx& e) {
        // The filter file's own error keeps its pieces, to be worded with the rest.
        throw ErreurFichier::detail(
            f.nomFichier(), ligneNom,
            Libelle::compose("filter \"%1\": %2", {Libelle::texteValeur(nom), e.libelleComplet()}));
    }
}

} // namespace lvx
