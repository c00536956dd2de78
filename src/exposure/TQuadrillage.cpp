// The work-area grid, its cells, its room file and its result files.
#include "exposure/TQuadrillage.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "exposure/TravauxParLots.hpp"
#include "hazard/TIntDomaine.hpp"
#include "sources/TSource.hpp"

#include <algorithm>
#include <optional>

namespace lvx {

namespace {

Libelle texteMailles(std::int32_t nx, std::int32_t ny) {
    return Libelle::texteValeur(std::to_string(nx) + " x " + std::to_string(ny));
}

// A grid of more cells would compute for hours (each cell is a search of 26 directions or more
// through every source) or exhaust the memory.
std::optional<Libelle> nombreMaillesRefuse(std::int32_t nx, std::int32_t ny) {
    if (nx < 1 || ny < 1)
        return Libelle("a grid of at least one cell along x and y");
    if (nx > kMaillesParAxeMax || ny > kMaillesParAxeMax ||
        static_cast<std::int64_t>(nx) * ny > kMaillesMax)
        return Libelle::compose("a grid of at most %1 cells along x or y and %2 cells in all",
                                {Libelle::texteValeur(std::to_string(kMaillesParAxeMax)),
                                 Libelle::texteValeur(std::to_string(kMaillesMax))});
    return std::nullopt;
}

void verifieNombreMailles(std::int32_t nx, std::int32_t ny) {
    if (const auto attendu = nombreMaillesRefuse(nx, ny))
        throw ErreurLvx(libelleAttendu(*attendu, texteMailles(nx, ny)));
}

} // namespace

TQuadrillage::TQuadrillage(const TPoint3DLvx& origine, double dimension_X, double dimension_Y,
                           std::int32_t nb_pas_X, std::int32_t nb_pas_Y, double duree)
    : TPoste(origine) {
    FDureeExpoJournaliere = duree;
    initMaille(origine, dimension_X, dimension_Y, nb_pas_X, nb_pas_Y);
    FTypeDePoste = TypePoste::grille;
}

TQuadrillage::TQuadrillage(const TQuadrillage& c) : TPoste(c.FOrigine) {
    FTypeDePoste = TypePoste::grille;
    init(c);
}

TQuadrillage::TQuadrillage(LecteurTexte& f, std::int64_t maillesPermises) : TPoste(f) {
    FTypeDePoste = TypePoste::grille;
    const double lx = f.lireReelEntre("the grid's length along x (m)", 0, kCoordonneeMaxMetres);
    const double ly = f.lireReelEntre("the grid's length along y (m)", 0, kCoordonneeMaxMetres);
    if (lx == 0 || ly == 0)
        f.echecAttendu("the grid's lengths (m) greater than 0",
                       Libelle::texteValeur(formatReelCourt(lx) + " x " + formatReelCourt(ly)));
    const std::int32_t nx = f.lireEntier("the number of cells along x");
    const std::int32_t ny = f.lireEntier("the number of cells along y");
    if (const auto attendu = nombreMaillesRefuse(nx, ny))
        f.echecAttendu(*attendu, texteMailles(nx, ny));
    // A few lines per grid would otherwise make millions of cells: the room's grids share a bound.
    if (static_cast<std::int64_t>(nx) * ny > maillesPermises)
        f.echecAttendu(Libelle::compose("grids of at most %1 cells together in a room",
                                        {Libelle::texteValeur(std::to_string(kMaillesLocalMax))}),
                       Libelle::compose("a further grid of %1", {texteMailles(nx, ny)}));
    f.passerLigne();
    initMaille(FOrigine, lx, ly, nx, ny);
}

void TQuadrillage::initMaille(const TPoint3DLvx& o, double dimension_X, double dimension_Y,
                              std::int32_t nb_pas_X, std::int32_t nb_pas_Y) {
    verifieNombreMailles(nb_pas_X, nb_pas_Y);
    FOrigine = o;
    FLx = dimension_X;
    FLy = dimension_Y;
    FNx = nb_pas_X;
    FNy = nb_pas_Y;
    FPasX = FLx / FNx;
    FPasY = FLy / FNy;
    FTbMaille.clear();
    FTbMaille.resize(static_cast<std::size_t>(FNy) + 1);
    for (std::int32_t i = 1; i <= FNy; ++i) {
        auto& rang = FTbMaille[static_cast<std::size_t>(i)];
        rang.resize(static_cast<std::size_t>(FNx) + 1);
        for (std::int32_t j = 1; j <= FNx; ++j)
            rang[static_cast<std::size_t>(j)] = std::make_unique<TSvMaille>(
                TPoint3DLvx(o.getX() + (j - 0.5) * FPasX, o.getY() + (i - 0.5) * FPasY, o.getZ()));
    }
}

void TQuadrillage::init(const TPoste& c) {
    if (&c == this)
        return;
    TPoste::init(c);
    FTypeDePoste = TypePoste::grille;
    const auto* g = dynamic_cast<const TQuadrillage*>(&c);
    if (!g)
        return;
    FDirectionRisqueMax = g->FDirectionRisqueMax;
    FLx = g->FLx;
    FLy = g->FLy;
    FNx = g->FNx;
    FNy = g->FNy;
    FPasX = FLx / FNx;
    FPasY = FLy / FNy;
    FTbMaille.clear();
    FTbMaille.resize(static_cast<std::size_t>(FNy) + 1);
    for (std::int32_t i = 1; i <= FNy; ++i) {
        auto& rang = FTbMaille[static_cast<std::size_t>(i)];
        rang.resize(static_cast<std::size_t>(FNx) + 1);
        for (std::int32_t j = 1; j <= FNx; ++j)
            rang[static_cast<std::size_t>(j)] = std::make_unique<TSvMaille>(g->maille(i, j));
    }
}

TSvMaille& TQuadrillage::maille(std::int32_t i, std::int32_t j) const {
    if (i < 1 || i > FNy || j < 1 || j > FNx)
        throw ErreurLvx("cell (" + std::to_string(i) + ", " + std::to_string(j) +
                        ") outside the grid of " + std::to_string(FNy) + " x " +
                        std::to_string(FNx));
    return *FTbMaille[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

const TPoint3DLvx& TQuadrillage::getTbMaille(std::int32_t i, std::int32_t j) const {
    return maille(i, j).getCentre();
}

const TSvMaille& TQuadrillage::getMaille(std::int32_t i, std::int32_t j) const {
    return maille(i, j);
}

void TQuadrillage::valeurCalculeeAzero() {
    pourChaqueMaille([](TSvMaille& m) { m.toutAzero(); });
    resultatAzero();
}

template <typename F>
bool TQuadrillage::chaqueMailleEnParallele(const TabSource& L, TAvancement* avancement, F&& f) {
    // The cells only read the sources: every job reads the room's own.
    return executeParLots(
        nombreMailles(), avancement, false,
        [&](std::size_t k, std::size_t) { f(mailleNumero(k), L); },
        [](std::size_t, std::size_t) {});
}

void TQuadrillage::rechDirectionRisqueMax(bool calc_peau, const TabSource& L) {
    rechDirectionRisqueMax(calc_peau, L, nullptr);
}

bool TQuadrillage::rechDirectionRisqueMax(bool calc_peau, const TabSource& L,
                                          TAvancement* avancement) {
    valeurCalculeeAzero();
    FDirectionRisqueMax.init(0, 0, 0);
    const auto nb_sources = static_cast<std::int32_t>(L.size()) - 1;
    FContributionSource.init(nb_sources);
    // Each cell counts its dominant sources in a table of its own, added in the cells' order.
    std::vector<TContribSource> parts(placesParLot(nombreMailles()), TContribSource(nb_sources));
    const bool fini = executeParLots(
        nombreMailles(), avancement, true,
        [&](std::size_t k, std::size_t q) {
            parts[q].toutAZero();
            mailleNumero(k).rechDirectionRisqueMax(calc_peau, parts[q], L, FDureeExpoJournaliere,
                                                   &FAxeVision);
        },
        [&](std::size_t k, std::size_t q) {
            const TSvMaille& m = mailleNumero(k);
            FContributionSource.ajoute(parts[q]);
            FIndiceGlobal.maxiEntreLuimemeEt(m.getIPlanMax());
            if (m.getDirectionRisqueMax().getN() > FDirectionRisqueMax.getN())
                FDirectionRisqueMax = m.getDirectionRisqueMax();
        });
    if (!fini)
        return false;
    FIndiceGlobal.domaineSupAValeurLimite(1, 1, FDomaineDeRisque);
    FDomaineDeRisqueMax.init(FDomaineDeRisque);
    return true;
}

bool TQuadrillage::maxiSurMailles() {
    FIndiceGlobal.toutaZero();
    pourChaqueMaille([&](TSvMaille& m) { FIndiceGlobal.maxiEntreLuimemeEt(m.getIPlan()); });
    FIndiceGlobal.domaineSupAValeurLimite(1, 1, FDomaineDeRisque);
    return FDomaineDeRisque.FGlobal[1] == 1;
}

bool TQuadrillage::risqueDansDirectionAxeVision(const TabSource& L) {
    chaqueMailleEnParallele(L, nullptr, [&](TSvMaille& m, const TabSource& sources) {
        m.initConfigEclEtLuminanceEtCalculIndiceDansPlan(FAxeVision, sources,
                                                         FDureeExpoJournaliere);
    });
    return maxiSurMailles();
}

bool TQuadrillage::risqueDansDirectionRisqueMax(const TabSource& L) {
    chaqueMailleEnParallele(L, nullptr, [&](TSvMaille& m, const TabSource& sources) {
        m.initConfigEclEtLuminanceEtCalculIndiceDansDirectionMax(sources, FDureeExpoJournaliere);
    });
    return maxiSurMailles();
}

bool TQuadrillage::risqueDansDirectionUneSource(const TSource& s) {
    const TabSource une{nullptr, &s};
    chaqueMailleEnParallele(une, nullptr, [&](TSvMaille& m, const TabSource& sources) {
        m.initConfigEclEtLuminance(*sources[1], FDureeExpoJournaliere);
        m.calculIndiceDansPlanUneSource(*sources[1], FDureeExpoJournaliere);
    });
    return maxiSurMailles();
}

bool TQuadrillage::calculeGrille(bool calc_peau, const TabSource& L, TAvancement* avancement) {
    if (!rechDirectionRisqueMax(calc_peau, L, avancement))
        return false;
    InitAxeVisdansDirectionRisqueMax();
    return chaqueMailleEnParallele(L, avancement, [&](TSvMaille& m, const TabSource& sources) {
        m.initConfigEclEtLuminanceEtCalculIndiceDansPlan(FAxeVision, sources,
                                                         FDureeExpoJournaliere);
    });
}

std::vector<TSvMaille*> TQuadrillage::pointsEvalues() {
    std::vector<TSvMaille*> points;
    points.reserve(nombreMailles());
    pourChaqueMaille([&](TSvMaille& m) { points.push_back(&m); });
    return points;
}

void TQuadrillage::InitAxeVisdansDirectionRisqueMax() {
    TVecteur v = FDirectionRisqueMax;
    v.rendUnitaire();
    initAxeVis(v);
}

void TQuadrillage::retournePointTestPourFiltre(TPoint3DLvx& origine_test,
                                               double& duree_test) const {
    origine_test = FOrigine;
    duree_test = FDureeExpoJournaliere;
    double plusGrand = 0;
    pourChaqueMaille([&](TSvMaille& m) {
        const double v = m.getIndiceGlobal(NomDomaine::Dom_Global);
        if (v > plusGrand) {
            plusGrand = v;
            origine_test = m.getCentre();
        }
    });
}

std::vector<std::vector<double>> TQuadrillage::tableauIndiceGlobalParMaille(NomDomaine d) const {
    std::vector<std::vector<double>> t(static_cast<std::size_t>(FNy) + 1,
                                       std::vector<double>(static_cast<std::size_t>(FNx) + 1));
    for (std::int32_t i = 1; i <= FNy; ++i)
        for (std::int32_t j = 1; j <= FNx; ++j)
            t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                maille(i, j).getIndiceGlobal(d);
    return t;
}

std::vector<std::vector<double>> TQuadrillage::tableauIndicesParMaille(NomDomaine d,
                                                                       VueIndicesGrille vue) const {
    if (vue == VueIndicesGrille::AxeDeLaGrille)
        return tableauIndiceGlobalParMaille(d);
    std::vector<std::vector<double>> t(static_cast<std::size_t>(FNy) + 1,
                                       std::vector<double>(static_cast<std::size_t>(FNx) + 1));
    for (std::int32_t i = 1; i <= FNy; ++i)
        for (std::int32_t j = 1; j <= FNx; ++j)
            t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                maille(i, j).getIPlanMax().retourneValeurPourDomaine(d);
    return t;
}

void TQuadrillage::intDomainedeRisque(TIntDomaine& drapeaux, VueIndicesGrille vue) const {
    if (vue == VueIndicesGrille::MaximumParMaille)
        intDomainedeRisqueMax(drapeaux);
    else
        intDomainedeRisque(drapeaux);
}

void TQuadrillage::sauvegarde(const TTextesApplication& textes, const std::string& repertoire,
                              std::int32_t num_fichier, TypeRefVLE referentiel) const {
    ecritFichiersResultats(repertoire, num_fichier);
    sauvegardeEffets(textes, repertoire, TypePoste::grille, referentiel, num_fichier);
}

void TQuadrillage::sauvegardeConfig(EcrivainTexte& f) const {
    TPoste::sauvegardeConfig(f);
    f.fixe(FLx, 9, 4).texte("\t  ").fixe(FLy, 9, 4).finLigne();
    f.entier(FNx, 5).texte("\t  ").entier(FNy, 5).finLigne();
    f.finLigne();
}

void TQuadrillage::ecritFichiersResultats(const std::string& repertoire, std::int32_t n) const {
    FContributionSource.sauvegardeFichier(repertoire + "ContribGrille" + std::to_string(n) +
                                          ".txt");
    EcrivainTexte e;
    e.ligne("Direction risque max de la grille");
    FDirectionRisqueMax.sauvegardeComposantes(e);
    e.ligne("Direction risque max de chaque maille");
    pourChaqueMaille([&](TSvMaille& m) { m.sauvegardeDirectionRisqueMax(e); });
    e.ligne("Direction risque max par domaine de chaque maille");
    pourChaqueMaille([&](TSvMaille& m) { m.sauvegardeDirectionRisqueMaxParDomaine(e); });
    e.ligne("Indice de risque de chaque maille");
    pourChaqueMaille([&](TSvMaille& m) { m.sauvegardeIndiceDansPlan(e); });
    e.ligne("Indice de risque de chaque maille dans direction risque max");
    pourChaqueMaille([&](TSvMaille& m) { m.sauvegardeIndiceDansPlanMax(e); });
    e.enregistrer(repertoire + "Grille" + std::to_string(n) + ".txt", Encodage::Cp1252);
}

void TQuadrillage::chargeRes(const std::string& repertoire, std::int32_t n,
                             std::int32_t num_source) {
    // Read into a copy: a faulty file leaves the grid as it was. Both index sections are read
    // back too, so that the results of a project opened and saved again are those it was saved
    // with (the grid's indices and flags follow from the cells' indices in their directions of
    // maximum risk, as at the end of the computation).
    TQuadrillage lu(*this);
    lu.FContributionSource.chargeFichier(repertoire + "ContribGrille" + std::to_string(n) + ".txt",
                                         num_source);
    LecteurTexte f(repertoire + "Grille" + std::to_string(n) + ".txt", Encodage::Cp1252);
    f.passerLigne();
    lu.FDirectionRisqueMax.chargeComposantes(f);
    f.passerLigne();
    lu.pourChaqueMaille([&](TSvMaille& m) { m.chargeDirectionRisqueMax(f); });
    f.passerLigne();
    lu.pourChaqueMaille([&](TSvMaille& m) { m.chargeDirectionRisqueMaxParDomaine(f); });
    f.passerLigne();
    lu.pourChaqueMaille([&](TSvMaille& m) { m.chargeIndiceDansPlan(f); });
    f.passerLigne();
    lu.pourChaqueMaille([&](TSvMaille& m) { m.chargeIndiceDansPlanMax(f); });
    lu.FIndiceGlobal.toutaZero();
    lu.pourChaqueMaille(
        [&](TSvMaille& m) { lu.FIndiceGlobal.maxiEntreLuimemeEt(m.getIPlanMax()); });
    lu.FIndiceGlobal.domaineSupAValeurLimite(1, 1, lu.FDomaineDeRisque);
    init(lu);
    FDomaineDeRisqueMax.init(FDomaineDeRisque);
}

void sauvegardeFichierGrilles(const std::string& chemin,
                              const ListeBase1<std::unique_ptr<TQuadrillage>>& grilles) {
    sauvegardeFichierPostes(chemin, grilles);
}

ListeBase1<std::unique_ptr<TQuadrillage>> chargeFichierGrilles(const std::string& chemin) {
    LecteurTexte f(chemin, Encodage::Cp1252);
    const std::int32_t nombre = f.lireEntier("the number of grids");
    if (nombre < 0)
        f.echecAttendu("a number of grids (0 or more)", std::to_string(nombre));
    f.passerLigne();
    ListeBase1<std::unique_ptr<TQuadrillage>> grilles;
    std::int64_t mailles = 0;
    for (std::int32_t i = 1; i <= nombre; ++i) {
        auto g = std::make_unique<TQuadrillage>(f, kMaillesLocalMax - mailles);
        mailles += static_cast<std::int64_t>(g->getNx()) * g->getNy();
        grilles.ajouter(std::move(g));
    }
    return grilles;
}

} // namespace lvx
