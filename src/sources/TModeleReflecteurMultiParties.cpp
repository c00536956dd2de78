// Multi-part reflector models: the update shared by the projectors, and the two projectors.
#include "sources/TModeleReflecteurMultiParties.hpp"

#include "common/Erreurs.hpp"
#include "sources/FormesPlanes.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/OutilsModeles.hpp"
#include "sources/TCourbe.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lvx {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegre = kPi / 180;

// Checks an index against a size and raises texte followed by the index. For size 2, indices 0 and
// 1 pass, while -1 and 2 raise.
std::size_t indice(std::int32_t i, std::size_t taille, const std::string& texte) {
    if (i < 0 || static_cast<std::size_t>(i) >= taille)
        throw ErreurLvx(texte + std::to_string(i));
    return static_cast<std::size_t>(i);
}

// Cosine of an angle in degrees, exactly 0 from 90 to 270 degrees, where a reflector sends
// nothing forward.
double cosAvant(double gamma_degre) {
    // Both ends are included: 90 and 270 give 0, while 60 and 300 both give 0.5.
    if (gamma_degre >= 90 && gamma_degre <= 270)
        return 0.0;
    return std::cos(gamma_degre * kDegre);
}

} // namespace

// --- Base --------------------------------------------------------------------------------------

TModeleReflecteurMultiParties::TModeleReflecteurMultiParties(
    double coeff_mult_securite, const std::vector<std::string>& codes_descripteurs,
    std::int32_t nombre_parametres, std::int32_t nombre_parties)
    : coeffMultSecurite(coeff_mult_securite),
      valeursParametres(static_cast<std::size_t>(nombre_parametres), 0.0),
      valeursParties(static_cast<std::size_t>(nombre_parties), 0.0) {
    // Every descriptor exists in the map from the start, at 0, so fixerDescripteur and descripteur
    // accept exactly these codes.
    for (const std::string& code : codes_descripteurs)
        valeursDescripteurs[code] = 0.0;
}

double TModeleReflecteurMultiParties::descripteur(const std::string& code) const {
    const auto it = valeursDescripteurs.find(code);
    if (it == valeursDescripteurs.end())
        throw ErreurLvx("Code de descripteur inconnu : " + code);
    return it->second;
}

double TModeleReflecteurMultiParties::valeurDescripteur(const std::string& code_descripteur) {
    return descripteur(code_descripteur);
}

void TModeleReflecteurMultiParties::fixerDescripteur(const std::string& code_descripteur,
                                                     double valeur_descripteur) {
    // Unlike a lookup through operator[], an unknown code raises and never adds an entry.
    const auto it = valeursDescripteurs.find(code_descripteur);
    if (it == valeursDescripteurs.end())
        throw ErreurLvx("Code de descripteur inconnu : " + code_descripteur);
    it->second = valeur_descripteur;
    // Any change marks the model stale; the next estRestreint or valeurRendementParSteradian call
    // reruns mettreAJour.
    etatCoherent = false;
}

double TModeleReflecteurMultiParties::valeurReelleDuParametre(std::int32_t ind_param) {
    // Returns the value stored by the last mettreAJour without triggering one, so it reads 0
    // before the first update.
    return valeursParametres[indice(ind_param, valeursParametres.size(),
                                    "Indice de parametre non pris en charge : ")];
}

double TModeleReflecteurMultiParties::valeurPartie(std::int32_t ind_partie) const {
    return valeursParties[indice(ind_partie, valeursParties.size(),
                                 "Indice de partie non pris en charge : ")];
}

bool TModeleReflecteurMultiParties::estRestreint() {
    if (!etatCoherent)
        mettreAJour();
    return etatRestreint;
}

void TModeleReflecteurMultiParties::mettreAJour() {
    // Each parameter is recomputed from the descriptors. Its domain test uses the raw value, but
    // the clamped value from bornerDansDomaine is the one stored.
    const std::int32_t P = nombreDeParametres();
    bool dansLeDomaine = true;
    for (std::int32_t i = 0; i < P; ++i) {
        const double inf = borneInfParametreModele(i);
        const double sup = borneSupParametreModele(i);
        double& q = valeursParametres[static_cast<std::size_t>(i)];
        q = valeurTheoriqueDuParametre(i);
        dansLeDomaine = dansLeDomaine && dansDomaine(q, inf, sup);
        q = bornerDansDomaine(q, inf, sup);
    }
    // Layout: each part has P + 1 coefficients (constant, then one per parameter) and P exponents.
    // With P = 2, part i uses coefs[3i .. 3i+2] and exps[2i .. 2i+1].
    const std::vector<double>& coefs = coefficientsParties();
    const std::vector<double>& exps = exposantsParties();
    bool partiesOK = true;
    const auto Pu = static_cast<std::size_t>(P);
    for (std::int32_t i = 0; i < nombreDeParties(); ++i) {
        const auto iu = static_cast<std::size_t>(i);
        double partie = coefs[iu * (Pu + 1)];
        for (std::size_t j = 0; j < Pu; ++j) {
            const double c = coefs[iu * (Pu + 1) + j + 1];
            // A coefficient within 1e-9 of zero counts as no term, and its power is never
            // evaluated.
            if (std::fabs(c) > 1e-9)
                partie += c * puissanceModele(valeursParametres[j], exps[iu * Pu + j]);
        }
        const double inf = borneInfPartie(i);
        const double sup = borneSupPartie(i);
        // Parts are tested and clamped the same way as the parameters, using their own bounds.
        partiesOK = partiesOK && dansDomaine(partie, inf, sup);
        valeursParties[iu] = bornerDansDomaine(partie, inf, sup);
    }
    // The model is restricted if any parameter or part lay outside its domain before clamping.
    etatRestreint = !(dansLeDomaine && partiesOK);
    // The hook runs after every part is stored, so it sees the clamped parts. The coherent flag is
    // set only after the hook returns.
    apresMiseAJour();
    etatCoherent = true;
}

void TModeleReflecteurMultiParties::chargerReflecteur(LecteurTexte& fichier) {
    chargerBlocDescripteurs(*this, fichier, verifieDescripteurReflecteur);
}

void TModeleReflecteurMultiParties::sauverReflecteur(EcrivainTexte& fichier) {
    sauverBlocDescripteurs(*this, fichier);
}

std::unique_ptr<TCourbe> TModeleReflecteurMultiParties::courbeRelativeEmission() {
    return courbeEchantillonnee(*this);
}

double TModeleReflecteurMultiParties::valeurRendementParSteradian(double C_degre,
                                                                  double gamma_degre) {
    // The model is updated lazily on the first call after a descriptor change. The derived model's
    // intensity is then scaled by the safety coefficient given at construction.
    if (!etatCoherent)
        mettreAJour();
    return rendementModele(C_degre, gamma_degre) * coeffMultSecurite;
}

// --- Circular projector ------------------------------------------------------------------------

namespace {

struct TablesCirculaire {
    std::vector<double> coefs;
    std::vector<double> exps;
};

// Filled at the first construction; a function-local static is initialised once even when two
// threads build the first projector together.
const TablesCirculaire& tablesCirculaire() {
    // Two parts of three coefficients each, and two exponents per part, in the layout mettreAJour
    // reads for P = 2.
    static const TablesCirculaire t{{8.888958270307782, 3.2155229012517115, -5.3254874885665515,
                                     125.37285978557661, -5.4784907645080985, -51.293888801408556},
                                    {0.15, -0.5, 0.15, -0.5}};
    return t;
}

constexpr std::array<double, 2> kCirculaireParamInf = {1.0232558139534884, 0.2};
constexpr std::array<double, 2> kCirculaireParamSup = {2.4999999999999996, 0.9};
constexpr std::array<double, 2> kCirculairePartieInf = {0.35698187351226807, 1.1510398526367087};
constexpr std::array<double, 2> kCirculairePartieSup = {8.217049598693848, 82.49599292325863};

} // namespace

// Safety coefficient, two parameters and two parts. The base starts every descriptor at 0, and the
// four fixerDescripteur calls below then fill them.
TProjecteurCirculaire::TProjecteurCirculaire(double profondeur_reflecteur_metre,
                                             double diametre_reflecteur_metre,
                                             double longueur_verre_lampe_metre,
                                             double brillance_reflecteur0_1)
    : TModeleReflecteurMultiParties(2.7777777777777777, codesDescripteurs(), 2, 2) {
    // Forces the tables to be built at the first construction rather than at the first update.
    tablesCirculaire();
    const auto& c = codesDescripteurs();
    fixerDescripteur(c[0], profondeur_reflecteur_metre);
    fixerDescripteur(c[1], diametre_reflecteur_metre);
    fixerDescripteur(c[2], longueur_verre_lampe_metre);
    fixerDescripteur(c[3], brillance_reflecteur0_1);
}

const std::vector<std::string>& TProjecteurCirculaire::codesDescripteurs() {
    static const std::vector<std::string> codes = {
        "profondeurReflecteurMetre", "diametreReflecteurMetre", "longueurVerreLampeMetre",
        "brillanceReflecteur01"};
    return codes;
}

std::string TProjecteurCirculaire::codeDeReflecteur() {
    return "Round projectors";
}

std::int32_t TProjecteurCirculaire::nombreDeDescripteurs() {
    return static_cast<std::int32_t>(codesDescripteurs().size());
}

std::string TProjecteurCirculaire::codeDescripteur(std::int32_t ind_descripteur) {
    return codesDescripteurs()[indice(ind_descripteur, codesDescripteurs().size(),
                                      "Indice de descripteur non pris en charge : ")];
}

// q0 comes from the depth and the lamp glass length through rapportDescripteurs; q1 is the
// brightness as given. Any other index raises.
double TProjecteurCirculaire::valeurTheoriqueDuParametre(std::int32_t ind_param) {
    switch (ind_param) {
    case 0:
        return rapportDescripteurs(descripteur("profondeurReflecteurMetre"),
                                   descripteur("longueurVerreLampeMetre"));
    case 1:
        return descripteur("brillanceReflecteur01");
    default:
        throw ErreurLvx("Parametre non pris en charge : " + std::to_string(ind_param));
    }
}

double TProjecteurCirculaire::borneInfParametreModele(std::int32_t i) {
    return kCirculaireParamInf[indice(i, 2, "Parametre non pris en charge : ")];
}
double TProjecteurCirculaire::borneSupParametreModele(std::int32_t i) {
    return kCirculaireParamSup[indice(i, 2, "Parametre non pris en charge : ")];
}
double TProjecteurCirculaire::borneInfPartie(std::int32_t i) {
    return kCirculairePartieInf[indice(i, 2, "Indice de partie non pris en charge : ")];
}
double TProjecteurCirculaire::borneSupPartie(std::int32_t i) {
    return kCirculairePartieSup[indice(i, 2, "Indice de partie non pris en charge : ")];
}

double TProjecteurCirculaire::surfaceEmissionMetreCarre() {
    const double D = descripteur("diametreReflecteurMetre");
    // Disc area; D = 0.2 m gives about 0.0314 m².
    return kPi * D * D / 4;
}

double TProjecteurCirculaire::plusGrandeDimensionMetre() {
    return descripteur("diametreReflecteurMetre");
}

std::unique_ptr<TSurfElement> TProjecteurCirculaire::surfaceEmission(const TCourbe& courbe) {
    const double D = descripteur("diametreReflecteurMetre");
    // A circle centred at the origin with radius D / 2, swept from 0 to 2π.
    return std::make_unique<TSurfCercle>(0.0, 0.0, courbe, RcCercle{1, 0, 0, 0, 2 * kPi, D / 2});
}

double TProjecteurCirculaire::rendementModele(double, double gamma_degre) {
    // Depends on gamma only, not on C. The first part scales a power of the forward cosine whose
    // exponent is the second part, and anything from 90 to 270 degrees gives 0.
    return valeursParties[0] *
           puissanceModele(maxModele(cosAvant(gamma_degre), 0.0), valeursParties[1]);
}

const std::vector<double>& TProjecteurCirculaire::coefficientsParties() {
    return tablesCirculaire().coefs;
}
const std::vector<double>& TProjecteurCirculaire::exposantsParties() {
    return tablesCirculaire().exps;
}

// --- Parabolic projector -----------------------------------------------------------------------

namespace {

// One part of the parabolic projector: constant, then coefficient and exponent of q0 .. q3
// (coefficient 0: no term), then the bounds of the part.
struct LigneParabolique {
    // constante, coef and expo feed the flattened tables; inf and sup serve borneInfPartie and
    // borneSupPartie.
    double constante;
    std::array<double, 4> coef;
    std::array<double, 4> expo;
    double inf;
    double sup;
};

// clang-format off
constexpr std::array<LigneParabolique, 24> kParabolique = {{
    {27.559664709760376, {0, 0, 0, -6.6020155087432695}, {0, 0, 0, -1}, 5, 19},
    {0.7824022780765251, {0, -0.2808445650562411, 0, 0}, {0, -4, 0, 0},
     0.5442657008179288, 1.1155634765083993},
    {1.0956460675327813, {0, 0, 0, 45.831974092685066}, {0, 0, 0, 10}, 0.98828125, 2.39453125},
    {-0.027273860979044495, {0, 5.039048392798057, 0, 3.6744595460226166}, {0, -2, 0, 3},
     0.5, 4.6484375},
    {-26.318197252443085, {0, 64.98049546544404, 0, 0}, {0, -0.8, 0, 0}, 4.1875, 30},
    {0.8007950358858222, {0, -0.2756773126955444, 0, 0}, {0, -3, 0, 0},
     0.5476509604513046, 1.1163744917376008},
    {-1.8252269741345426, {0, 17.1852834623798, 0, 0}, {0, -2, 0, 0},
     0.011160714285714286, 10.044642857142858},
    {14.675839603379687, {-13.003860825301874, 0, 107.3863350402581, 0}, {-15, 0, -0.5, 0},
     30, 139.77748325892858},
    {5.672895795799304, {0, 0, 0, -5.451492931327195}, {0, 0, 0, 0.3}, 0.808203125, 2.861328125},
    {0.4696685187035431, {0, 0, 1001.7637621745719, 0}, {0, 0, -10, 0},
     0.17717633928571427, 3.9285714285714284},
    {0.6464260745757191, {0.013620484819008197, 0, -2.462208814831982, 0}, {-27, 0, -5, 0},
     0.49776785714285715, 0.6913783482142858},
    {-39.52690487621247, {0, 0, 0, 91.27470113178111}, {0, 0, 0, 0.5}, 4, 35},
    {0.013055676828686469, {0.16392493074598516, 0, -0.023446893269471025, 0}, {-7, 0, 0.2, 0},
     0, 0.17920312500000002},
    {-0.018044416351025272, {-0.027522384376499964, 0, 0.017956119762441658, 0},
     {-9, 0, 0.1, 0}, -0.0312890625, 0},
    {-3.6750880330638562, {0.5764584168195883, 0, 3.9280708926122925, 0}, {-4, 0, 0.2, 0},
     1, 3.70703125},
    {0.8958618077300141, {0, 0, 1.0045276062583862e-14, 0}, {0, 0, 12, 0},
     0.489375, 1.4660937500000002},
    {0.8033691671350726, {0.011520481589988574, 0, 0, 0}, {-200, 0, 0, 0}, 0.13125, 2.963671875},
    {-3.8934822865922483, {0, 0, 2.9645115471311567, 0}, {0, 0, 0.7, 0}, 1, 14.81875},
    {1.2508802873768912, {-0.341956692979704, 0, -0.18197847672845757, 0}, {-6, 0, 0.2, 0},
     0.565625, 1},
    {0.9464983581104401, {0.010024716905065529, 0, 0, 0}, {-170, 0, 0, 0}, 0.8109375, 1.809375},
    {-0.24848718840375383, {0, 3.5043601762972694, 0, 0}, {0, -1, 0, 0},
     0.7369791666666666, 2.6692708333333335},
    {18.24380895020146, {0, 0, 24.353919274603715, -18.027621981717328}, {0, 0, -4.5, 0.2},
     1.5763888888888888, 5.763888888888889},
    {0.23006127004747262, {0.07305047386118041, 0, -0.5123713060545981, 0}, {-60, 0, -2, 0},
     0.023303034917510956, 0.6084816269642135},
    {4.4976749824432165, {0, 0, -7185840.653114593, 0}, {0, 0, -25, 0}, 1, 6},
}};
// clang-format on

constexpr std::array<double, 4> kParaboliqueParamInf = {0.9743589743589743, 1.1976744186046513,
                                                        1.776470588235294, 0.3};
constexpr std::array<double, 4> kParaboliqueParamSup = {1.7258883248730965, 2.8099173553719012,
                                                        14.0, 0.7};

struct TablesParabolique {
    std::vector<double> coefs; // 24 x (1 + 4)
    std::vector<double> exps;  // 24 x 4
};

const TablesParabolique& tablesParabolique() {
    // Flattens the 24 rows, in order, into 5 coefficients and 4 exponents per part, the layout
    // mettreAJour reads for P = 4.
    static const TablesParabolique t = [] {
        TablesParabolique r;
        for (const LigneParabolique& l : kParabolique) {
            r.coefs.push_back(l.constante);
            for (std::size_t j = 0; j < 4; ++j) {
                r.coefs.push_back(l.coef[j]);
                r.exps.push_back(l.expo[j]);
            }
        }
        return r;
    }();
    return t;
}

bool proche(double a, double b) {
    // The shared tolerance is 1e-6. infOuProche and supOuProche widen < and > by that tolerance to
    // count near-equal values.
    return std::fabs(a - b) < 1e-6;
}
bool infOuProche(double a, double b) {
    return a < b - 1e-6 || proche(a, b);
}
bool supOuProche(double a, double b) {
    return a > b + 1e-6 || proche(a, b);
}

// The transition between two slopes: 0 at x = 0, toward -1 for small x and +1 for large x.
double transition(double x, double a, double b) {
    // Near x = 0 the result is 0. Otherwise it is (xa - ia) / (xa + ia), which lies in [-1, 1]
    // whenever both powers are non-negative. A zero sum gives NaN, which the precomputed tables
    // turn into 0.
    if (std::fabs(x) < 1e-6)
        return 0.0;
    const double xa = puissanceModele(x, a);
    const double ia = puissanceModele(1 / x, a + b);
    const double somme = xa + ia;
    if (somme == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return (xa - ia) / somme;
}

double finiOuZero(double x) {
    return std::isfinite(x) ? x : 0.0;
}

} // namespace

// Safety coefficient, four parameters and 24 parts. The descriptor code "longeurReflecteurMetre"
// is spelled as the lookups below expect, so it must change everywhere at once.
TProjecteurParabolique::TProjecteurParabolique(double longueur_reflecteur_metre,
                                               double largeur_reflecteur_metre,
                                               double profondeur_reflecteur_metre,
                                               double longueur_lumineuse_lampe_metre,
                                               double brillance_reflecteur0_1)
    : TModeleReflecteurMultiParties(1.3888888888888888, codesDescripteurs(), 4, 24) {
    tablesParabolique();
    const auto& c = codesDescripteurs();
    fixerDescripteur(c[0], longueur_reflecteur_metre);
    fixerDescripteur(c[1], largeur_reflecteur_metre);
    fixerDescripteur(c[2], profondeur_reflecteur_metre);
    fixerDescripteur(c[3], longueur_lumineuse_lampe_metre);
    fixerDescripteur(c[4], brillance_reflecteur0_1);
}

const std::vector<std::string>& TProjecteurParabolique::codesDescripteurs() {
    static const std::vector<std::string> codes = {
        "longeurReflecteurMetre", "largeurReflecteurMetre", "profondeurReflecteurMetre",
        "longueurLumineuseLampeMetre", "brillanceReflecteur01"};
    return codes;
}

std::string TProjecteurParabolique::codeDeReflecteur() {
    return "Parabolic projectors";
}

std::int32_t TProjecteurParabolique::nombreDeDescripteurs() {
    return static_cast<std::int32_t>(codesDescripteurs().size());
}

std::string TProjecteurParabolique::codeDescripteur(std::int32_t ind_descripteur) {
    return codesDescripteurs()[indice(ind_descripteur, codesDescripteurs().size(),
                                      "Indice de descripteur non pris en charge : ")];
}

double TProjecteurParabolique::valeurTheoriqueDuParametre(std::int32_t ind_param) {
    // q0 to q2 each come from rapportDescripteurs of the reflector length with, in turn, the
    // width, the depth and the lamp's luminous length; q3 is the brightness.
    const double L = descripteur("longeurReflecteurMetre");
    switch (ind_param) {
    case 0:
        return rapportDescripteurs(L, descripteur("largeurReflecteurMetre"));
    case 1:
        return rapportDescripteurs(L, descripteur("profondeurReflecteurMetre"));
    case 2:
        return rapportDescripteurs(L, descripteur("longueurLumineuseLampeMetre"));
    case 3:
        return descripteur("brillanceReflecteur01");
    default:
        throw ErreurLvx("Indice de parametre non pris en charge : " + std::to_string(ind_param));
    }
}

double TProjecteurParabolique::borneInfParametreModele(std::int32_t i) {
    return kParaboliqueParamInf[indice(i, 4, "Indice de parametre non pris en charge : ")];
}
double TProjecteurParabolique::borneSupParametreModele(std::int32_t i) {
    return kParaboliqueParamSup[indice(i, 4, "Indice de parametre non pris en charge : ")];
}
double TProjecteurParabolique::borneInfPartie(std::int32_t i) {
    return kParabolique[indice(i, 24, "Indice de partie non pris en charge : ")].inf;
}
double TProjecteurParabolique::borneSupPartie(std::int32_t i) {
    return kParabolique[indice(i, 24, "Indice de partie non pris en charge : ")].sup;
}

double TProjecteurParabolique::surfaceEmissionMetreCarre() {
    return descripteur("longeurReflecteurMetre") * descripteur("largeurReflecteurMetre");
}

double TProjecteurParabolique::plusGrandeDimensionMetre() {
    return std::max(descripteur("longeurReflecteurMetre"), descripteur("largeurReflecteurMetre"));
}

std::unique_ptr<TSurfElement> TProjecteurParabolique::surfaceEmission(const TCourbe& courbe) {
    const double L = descripteur("longeurReflecteurMetre");
    const double W = descripteur("largeurReflecteurMetre");
    // A rectangle centred at the origin, running from -L/2 to L/2 and from -W/2 to W/2.
    return std::make_unique<TSurfRectangle>(0.0, 0.0, courbe,
                                            RcRectg{1, -L / 2, -W / 2, L / 2, W / 2});
}

double TProjecteurParabolique::profilPlanC90(double g) const {
    // At or below p(0), a cosine of the distance to p(0) raised to p(3) is scaled by p(5); this is
    // 1 x p(5) at g = p(0). Above it, a non-positive cosine gives 0.
    if (g <= p(0))
        return p(5) * puissanceModele(std::cos((p(0) - g) * kDegre), p(3));
    const double u = std::cos(puissanceModele((g - p(0)) * kDegre, p(2)));
    return u > 0 ? p(5) * puissanceModele(u, p(4)) : 0.0;
}

double TProjecteurParabolique::planPic(double g) const {
    // Near 90 degrees the plane is 0, and at or below p(0) it is 90. In between, the tangent ratio
    // is below 1: with p(0) = 30 and g = 60, asin(1/3) gives about 19.47 degrees.
    if (proche(g, 90))
        return 0.0;
    if (infOuProche(g, p(0)))
        return 90.0;
    return std::asin(std::tan(p(0) * kDegre) / std::tan(g * kDegre)) / kDegre;
}

double TProjecteurParabolique::profilPlanPic(double g) const {
    const double G = planPic(g);
    // A only counts once the plane angle exceeds p(6). B applies below p(11) and D above it; at
    // p(11) itself both take p(12) + p(13). The result is clipped at 0.
    const double A =
        G > p(6) ? p(10) * (1 + transition(std::log10((G - p(6)) / 90 * p(7) + 1), p(8), p(9)))
                 : 0.0;
    double B = 0;
    if (G > p(11))
        B = 0;
    else if (proche(G, p(11)))
        B = p(12) + p(13);
    else
        B = p(13) + p(12) * (1 - transition((p(11) - G) / 90 * p(17), p(18), p(19)));
    double D = 0;
    if (G < p(11))
        D = 0;
    else if (proche(G, p(11)))
        D = p(12) + p(13);
    else
        D = p(13) + p(12) * (1 - transition((G - p(11)) / 90 * p(14), p(15), p(16)));
    return maxModele(p(5) * (A - B - D), 0.0);
}

double TProjecteurParabolique::profilPlanC0(double g) const {
    // The minModele caps keep both cosine arguments at or below 90 degrees. The profile is scaled
    // by the C = 90 value at gamma 0 and clipped at 0.
    const double a = std::cos(minModele(puissanceModele(g * kDegre, p(20)), kPi / 2));
    const double b = p(22) * std::cos(minModele(std::fabs(g - 23) * p(23), 90) * kDegre);
    return profilPlanC90(0) * maxModele(puissanceModele(a, p(21)) - b, 0.0);
}

void TProjecteurParabolique::apresMiseAJour() {
    // 91 entries, one per whole degree from 0 to 90. Non-finite profile values are stored as 0,
    // but the peak-plane angles are stored as computed.
    for (std::size_t i = 0; i <= 90; ++i) {
        const auto g = static_cast<double>(i);
        precomputedC0Slope[i] = finiOuZero(profilPlanC0(g));
        precomptuedC90Slope[i] = finiOuZero(profilPlanC90(g));
        precomputedCpeakSlope[i] = finiOuZero(profilPlanPic(g));
        gpeakPlaneCbyGdegree[i] = planPic(g);
    }
}

double TProjecteurParabolique::rendementModele(double C, double g) {
    // C is folded into 0 .. 90 by symmetry: 250 becomes 110 and then 70. The tolerance sends
    // values within 1e-6 of 180 or 90 through the fold as well.
    if (supOuProche(C, 180))
        C = 360 - C;
    if (supOuProche(C, 90))
        C = 180 - C;
    // Requests stay within 0 .. 90 degrees; the edges serve any other gamma.
    std::size_t k = 0;
    // Gamma is truncated to whole degrees with no interpolation: 45.7 reads entry 45, a negative
    // gamma reads 0, and 90 or more reads 90.
    if (g >= 90)
        k = 90;
    else if (g > 0)
        k = static_cast<std::size_t>(g);
    const double d = C / 90;
    double I = 0;
    // Up to p(0), intensity blends linearly between the C = 0 and C = 90 tables. Beyond it, the
    // peak plane at e splits the blend. With d = 0.5 and e = 0.25, w = (0.5 - 0.25) / 0.75 = 1/3,
    // toward C = 90.
    if (g <= p(0)) {
        I = (1 - d) * precomputedC0Slope[k] + d * precomptuedC90Slope[k];
    } else {
        const double e = gpeakPlaneCbyGdegree[k] / 90;
        if (d >= e) {
            // Where the peak plane is the C = 90 plane itself (e = 1), C = 90 reads that plane.
            const double w = e < 1 ? (d - e) / (1 - e) : 1.0;
            I = (1 - w) * precomputedCpeakSlope[k] + w * precomptuedC90Slope[k];
        } else {
            const double w = e > 0 ? d / e : 0.0;
            I = (1 - w) * precomputedC0Slope[k] + w * precomputedCpeakSlope[k];
        }
    }
    // A non-finite blend raises, naming C and gamma after folding.
    if (std::isinf(I))
        throw ErreurLvx(" Result is infinite for " + texteReelLocal(C) + " / " + texteReelLocal(g));
    if (std::isnan(I))
        throw ErreurLvx(" Result is Nan for " + texteReelLocal(C) + " / " + texteReelLocal(g));
    return I;
}

const std::vector<double>& TProjecteurParabolique::coefficientsParties() {
    return tablesParabolique().coefs;
}
const std::vector<double>& TProjecteurParabolique::exposantsParties() {
    return tablesParabolique().exps;
}

} // namespace lvx
