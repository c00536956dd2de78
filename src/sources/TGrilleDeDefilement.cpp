// The tube-grid luminaire and its installed coefficient table.
#include "sources/TGrilleDeDefilement.hpp"

#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "sources/FormesPlanes.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/OutilsModeles.hpp"
#include "sources/TCourbe.hpp"

#include <algorithm>
#include <cmath>

namespace lvx {

namespace {

void passerLigneLibre(LecteurTexte& f) {
    f.ligneObligatoire("a line of free text");
}

std::int32_t nombreDeNoeuds(LecteurTexte& f, const std::string& axe) {
    const std::int64_t ligne = f.numeroLigne();
    // The line is taken before the count is read, so the error names the count's own line.
    const std::int64_t n = lireEntierEnTeteDeLigne(
        f, Libelle::compose("the number of %1 nodes", {Libelle::texteValeur(axe)}));
    // Each node's value takes a few bytes: a count beyond the rest of the file is a damaged
    // file, refused before the table is sized by it.
    if (n < 2 || static_cast<std::uint64_t>(n) > f.octetsRestants())
        throw ErreurFichier::attendu(
            f.nomFichier(), ligne,
            Libelle::compose("the number of %1 nodes, at least 2", {Libelle::texteValeur(axe)}),
            Libelle::texteValeur(std::to_string(n)));
    return static_cast<std::int32_t>(n);
}

// The line is taken between the two reads, so a fault names the upper bound's line. The negated
// test refuses equal bounds (0 and 0) as well as NaN.
void bornes(LecteurTexte& f, const std::string& axe, double& inf, double& sup) {
    inf = lireReelsEnTeteDeLigne(
        f, 1, Libelle::compose("the lowest %1 (degrees)", {Libelle::texteValeur(axe)}))[0];
    const std::int64_t ligne = f.numeroLigne();
    sup = lireReelsEnTeteDeLigne(
        f, 1, Libelle::compose("the highest %1 (degrees)", {Libelle::texteValeur(axe)}))[0];
    if (!(sup > inf))
        throw ErreurFichier::attendu(f.nomFichier(), ligne,
                                     Libelle::compose("the highest %1 above the lowest (%2)",
                                                      {Libelle::texteValeur(axe),
                                                       Libelle::texteValeur(formatReelCourt(inf))}),
                                     Libelle::texteValeur(formatReelCourt(sup)));
}

// Index 0 bounds the width/length ratio and index 1 bounds the gloss; mettreAJour clamps both
// parameters to these ranges.
constexpr std::array<double, 2> kParamInf = {0.25225225225225223, 0.5};
constexpr std::array<double, 2> kParamSup = {2.3666666666666667, 1.0};

} // namespace

// The layout read here: six free lines, the C count, a free line, the gamma count, a free line,
// the C bounds (two lines), a free line, the gamma bounds, a free line, then three lines (a0, a1,
// a2) for each node. Gamma varies fastest: with nGamma = 3, k = 4 is C node 2, gamma node 2
// (1-based).
TableGrillesEtTubes lireTableGrillesEtTubes(const std::string& chemin) {
    LecteurTexte f(chemin, Encodage::Cp1252);
    TableGrillesEtTubes t;
    for (int i = 0; i < 6; ++i)
        passerLigneLibre(f);
    t.nC = nombreDeNoeuds(f, "C");
    passerLigneLibre(f);
    t.nGamma = nombreDeNoeuds(f, "gamma");
    passerLigneLibre(f);
    bornes(f, "C", t.Cmin, t.Cmax);
    passerLigneLibre(f);
    bornes(f, "gamma", t.gammaMin, t.gammaMax);
    passerLigneLibre(f);
    // The product is formed in 64 bits so that two large 32-bit counts cannot overflow.
    const std::int64_t n = std::int64_t{t.nC} * t.nGamma;
    static const char* const kNoms[3] = {"a0", "a1", "a2"};
    for (std::int64_t k = 0; k < n; ++k) {
        std::array<double, 3> a{};
        for (std::size_t m = 0; m < 3; ++m)
            a[m] = lireReelsEnTeteDeLigne(
                f, 1,
                Libelle::compose("the coefficient %1 of node %2, %3",
                                 {Libelle::texteValeur(kNoms[m]),
                                  Libelle::texteValeur(std::to_string(k / t.nGamma + 1)),
                                  Libelle::texteValeur(std::to_string(k % t.nGamma + 1))}))[0];
        t.coefficients.push_back(a);
    }
    return t;
}

// Descriptors start at fixed defaults. etatCoherent is cleared by each descriptor change, so
// parameters are computed lazily.
TGrilleDeDefilement::TGrilleDeDefilement(std::shared_ptr<const TableGrillesEtTubes> table)
    : valeursDescripteurs{{"largeurOptiqueMetre", 0.14},
                          {"longueurOptiqueMetre", 0.08},
                          {"brillantOptique", 0.75},
                          {"largeurLuminaire", 0.6},
                          {"longueurLuminaire", 0.6}},
      FTable(std::move(table)) {
    LVX_ASSERT(FTable != nullptr);
}

const std::vector<std::string>& TGrilleDeDefilement::codesDescripteurs() {
    static const std::vector<std::string> codes = {"largeurOptiqueMetre", "longueurOptiqueMetre",
                                                   "brillantOptique", "largeurLuminaire",
                                                   "longueurLuminaire"};
    return codes;
}

std::int32_t TGrilleDeDefilement::nombreDeDescripteurs() {
    return static_cast<std::int32_t>(codesDescripteurs().size());
}

std::string TGrilleDeDefilement::codeDescripteur(std::int32_t i) {
    if (i < 0 || i >= nombreDeDescripteurs())
        throw ErreurLvx("Indice de descripteur non pris en charge : " + std::to_string(i));
    return codesDescripteurs()[static_cast<std::size_t>(i)];
}

// find, unlike operator[], never inserts, so an unknown code raises here.
double TGrilleDeDefilement::descripteur(const std::string& code) const {
    const auto it = valeursDescripteurs.find(code);
    if (it == valeursDescripteurs.end())
        throw ErreurLvx("Code de descripteur inconnu : " + code);
    return it->second;
}

double TGrilleDeDefilement::valeurDescripteur(const std::string& code) {
    return descripteur(code);
}

// operator[] accepts any code, inserting it if it is new. Clearing etatCoherent makes the next
// estRestreint or valeurRendementParSteradian recompute the clamped parameters.
void TGrilleDeDefilement::fixerDescripteur(const std::string& code, double valeur) {
    valeursDescripteurs[code] = valeur;
    etatCoherent = false;
}

// Returns the stored values set by mettreAJour without refreshing them first.
double TGrilleDeDefilement::valeurReelleDuParametre(std::int32_t i) {
    if (i == 0)
        return ratioLargeurSurLongueurOptique;
    if (i == 1)
        return brillantOptique;
    throw ErreurLvx("Grille de defilement : Indice de parametre non pris en charge : " +
                    std::to_string(i));
}

// These values come straight from the descriptors and are not clamped; mettreAJour clamps them.
double TGrilleDeDefilement::valeurTheoriqueDuParametre(std::int32_t i) {
    if (i == 0)
        return rapportDescripteurs(descripteur("largeurOptiqueMetre"),
                                   descripteur("longueurOptiqueMetre"));
    if (i == 1)
        return descripteur("brillantOptique");
    throw ErreurLvx("Indice de parametre non pris en charge : " + std::to_string(i));
}

// No bounds are provided: these four accessors throw for every index.
double TGrilleDeDefilement::borneInfParametreModele(std::int32_t i) {
    throw ErreurLvx("Pas de valeur inf de parametre pour indice " + std::to_string(i));
}
double TGrilleDeDefilement::borneSupParametreModele(std::int32_t i) {
    throw ErreurLvx("Pas de valeur sup de parametre pour indice " + std::to_string(i));
}
double TGrilleDeDefilement::borneInfPartie(std::int32_t i) {
    throw ErreurLvx("Pas de valeur inf de partie pour indice " + std::to_string(i));
}
double TGrilleDeDefilement::borneSupPartie(std::int32_t i) {
    throw ErreurLvx("Pas de valeur sup de partie pour indice " + std::to_string(i));
}

// The domain test runs on the raw values before clamping. A gloss of 1.2 is stored as 1.0 and
// marks the model as restricted.
void TGrilleDeDefilement::mettreAJour() {
    const double q0 = valeurTheoriqueDuParametre(0);
    const double q1 = valeurTheoriqueDuParametre(1);
    const bool dansLeDomaine =
        dansDomaine(q0, kParamInf[0], kParamSup[0]) && dansDomaine(q1, kParamInf[1], kParamSup[1]);
    ratioLargeurSurLongueurOptique = bornerDansDomaine(q0, kParamInf[0], kParamSup[0]);
    brillantOptique = bornerDansDomaine(q1, kParamInf[1], kParamSup[1]);
    etatCoherent = true;
    etatRestreint = !dansLeDomaine;
}

bool TGrilleDeDefilement::estRestreint() {
    if (!etatCoherent)
        mettreAJour();
    return etatRestreint;
}

void TGrilleDeDefilement::chargerReflecteur(LecteurTexte& fichier) {
    chargerBlocDescripteurs(*this, fichier, verifieDescripteurReflecteur);
}

void TGrilleDeDefilement::sauverReflecteur(EcrivainTexte& fichier) {
    sauverBlocDescripteurs(*this, fichier);
}

double TGrilleDeDefilement::surfaceEmissionMetreCarre() {
    return descripteur("largeurLuminaire") * descripteur("longueurLuminaire");
}

double TGrilleDeDefilement::plusGrandeDimensionMetre() {
    return std::max(descripteur("largeurLuminaire"), descripteur("longueurLuminaire"));
}

// Length lies along the first axis and width along the second, centred on the origin.
std::unique_ptr<TSurfElement> TGrilleDeDefilement::surfaceEmission(const TCourbe& courbe) {
    const double L = descripteur("longueurLuminaire");
    const double W = descripteur("largeurLuminaire");
    return std::make_unique<TSurfRectangle>(0.0, 0.0, courbe,
                                            RcRectg{1, -L / 2, -W / 2, L / 2, W / 2});
}

std::unique_ptr<TCourbe> TGrilleDeDefilement::courbeRelativeEmission() {
    return courbeEchantillonnee(*this);
}

// Refreshes the clamped parameters first if a descriptor has changed since the last update.
double TGrilleDeDefilement::valeurRendementParSteradian(double C_degre, double gamma_degre) {
    if (!etatCoherent)
        mettreAJour();
    const TableGrillesEtTubes& t = *FTable;
    const double C = bornerDansDomaine(C_degre, t.Cmin, t.Cmax);
    const double g = bornerDansDomaine(gamma_degre, t.gammaMin, t.gammaMax);
    // Takes the node at or below x, with no interpolation. With C from 0 to 90 and 10 nodes, C =
    // 45 gives 45/90 × 9 = 4.5, truncated to node 4; the clamp keeps rounding at the ends inside 0
    // to n - 1.
    const auto noeud = [](double x, double inf, double sup, std::int32_t n) {
        const double position = std::trunc((x - inf) / (sup - inf) * (n - 1));
        return static_cast<std::int32_t>(std::clamp(position, 0.0, static_cast<double>(n - 1)));
    };
    const std::array<double, 3>& a =
        t.noeud(noeud(C, t.Cmin, t.Cmax, t.nC), noeud(g, t.gammaMin, t.gammaMax, t.nGamma));
    // Linear in the two clamped parameters, using the three coefficients of the chosen node, then
    // scaled by kCoeffMultSecurite.
    return (a[0] + a[1] * ratioLargeurSurLongueurOptique + a[2] * brillantOptique) *
           kCoeffMultSecurite;
}

} // namespace lvx
