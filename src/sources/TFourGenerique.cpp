// The generic furnace: a black body behind an opening.
#include "sources/TFourGenerique.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "sources/FormesPlanes.hpp"
#include "sources/FormesSurface.hpp"
#include "sources/OutilsModeles.hpp"
#include "sources/TCourbe.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lvx {

namespace {

constexpr double kPi = std::numbers::pi;

// [[noreturn]] lets the double-returning callers below end without a return statement.
[[noreturn]] void sansParametre(const char* quoi, std::int32_t i) {
    throw ErreurLvx(std::string(quoi) + std::to_string(i));
}

} // namespace

// One object sits behind both interfaces, so a descriptor set through the reflector changes the
// emitter too.
ModeleFourGenerique TFourGenerique::creer() {
    auto four = std::make_shared<TFourGenerique>();
    return ModeleFourGenerique{four, four};
}

// The order of this list defines the descriptor indices used by codeDescripteur. Being a
// function-local static, it is built once.
const std::vector<std::string>& TFourGenerique::codesDescripteurs() {
    static const std::vector<std::string> codes = {"formeOuverture", "diametreOuvertureMetre",
                                                   "largeurOuvertureMetre", "hauteurOuvertureMetre",
                                                   "temperatureDegree"};
    return codes;
}

std::int32_t TFourGenerique::nombreDeDescripteurs() {
    return static_cast<std::int32_t>(codesDescripteurs().size());
}

std::string TFourGenerique::codeDescripteur(std::int32_t i) {
    if (i < 0 || i >= nombreDeDescripteurs())
        throw ErreurLvx("Indice de descripteur non pris en charge : " + std::to_string(i));
    return codesDescripteurs()[static_cast<std::size_t>(i)];
}

// Codes are compared exactly. The code is "temperatureDegree" even though the field it maps to is
// temperatureDegre.
double TFourGenerique::valeurDescripteur(const std::string& code) {
    if (code == "formeOuverture")
        return formeOuverture;
    if (code == "diametreOuvertureMetre")
        return diametreOuvertureMetre;
    if (code == "largeurOuvertureMetre")
        return largeurOuvertureMetre;
    if (code == "hauteurOuvertureMetre")
        return hauteurOuvertureMetre;
    if (code == "temperatureDegree")
        return temperatureDegre;
    throw ErreurLvx("Code de descripteur inconnu : " + code);
}

// An unknown code throws and leaves every field unchanged.
void TFourGenerique::fixerDescripteur(const std::string& code, double valeur) {
    if (code == "formeOuverture") {
        // Truncated toward zero; a value no integer can hold is no form at all.
        if (!(std::fabs(valeur) < 2147483648.0))
            throw ErreurLvx("Forme ouverture inconnue : " + formatReelCourt(valeur));
        // Truncation toward zero: 1.9 becomes 1 and -0.5 becomes 0.
        formeOuverture = static_cast<std::int32_t>(std::trunc(valeur));
    } else if (code == "diametreOuvertureMetre") {
        diametreOuvertureMetre = valeur;
    } else if (code == "largeurOuvertureMetre") {
        largeurOuvertureMetre = valeur;
    } else if (code == "hauteurOuvertureMetre") {
        hauteurOuvertureMetre = valeur;
    } else if (code == "temperatureDegree") {
        temperatureDegre = valeur;
    } else {
        throw ErreurLvx("Code de descripteur inconnu : " + code);
    }
}

// The furnace declares zero parameters and zero parts, so each of these six accessors throws for
// every index.
double TFourGenerique::valeurReelleDuParametre(std::int32_t i) {
    sansParametre("Pas de valeur reelle de parametre pour indice ", i);
}
double TFourGenerique::valeurTheoriqueDuParametre(std::int32_t i) {
    sansParametre("Pas de valeur theorique de parametre pour indice ", i);
}
double TFourGenerique::borneInfParametreModele(std::int32_t i) {
    sansParametre("Pas de valeur inf de parametre pour indice ", i);
}
double TFourGenerique::borneSupParametreModele(std::int32_t i) {
    sansParametre("Pas de valeur sup de parametre pour indice ", i);
}
double TFourGenerique::borneInfPartie(std::int32_t i) {
    sansParametre("Pas de valeur inf de partie pour indice ", i);
}
double TFourGenerique::borneSupPartie(std::int32_t i) {
    sansParametre("Pas de valeur sup de partie pour indice ", i);
}

namespace {

// An opening of a few metres is a large furnace; a larger one is a damaged file, and its surface
// would be sampled for hours.
constexpr double kOuvertureMaxMetres = 20;
// Above the melting point of every refractory a furnace is built of.
constexpr double kTemperatureMaxDegres = 4000;

// What a furnace read from a file may hold: a form coded 0 (disc) or 1 (rectangle), openings
// of a sensible size, a temperature above absolute zero.
void verifieDescripteurLu(const std::string& code, double valeur) {
    // The negated test also refuses NaN.
    const auto borne = [&](const char* quoi, double min, double max) {
        if (!(valeur >= min && valeur <= max))
            throw ErreurLvx(libelleHorsBornes(quoi, formatReelCourt(min), formatReelCourt(max),
                                              formatReelCourt(valeur)));
    };
    if (code == "formeOuverture") {
        // Only exactly 0 or 1 is accepted: 0.5 is refused here, although fixerDescripteur would
        // truncate it to 0.
        if (valeur != 0 && valeur != 1)
            throw ErreurLvx(libelleAttendu("the opening's form (0 or 1)",
                                           Libelle::texteValeur(formatReelCourt(valeur))));
    } else if (code == "diametreOuvertureMetre") {
        // A size of zero is allowed per descriptor; chargerReflecteur rejects a zero-sized opening
        // once the whole block has been read.
        borne("the opening's diameter (m)", 0, kOuvertureMaxMetres);
    } else if (code == "largeurOuvertureMetre") {
        borne("the opening's width (m)", 0, kOuvertureMaxMetres);
    } else if (code == "hauteurOuvertureMetre") {
        borne("the opening's height (m)", 0, kOuvertureMaxMetres);
    } else if (code == "temperatureDegree") {
        // -273.15 is accepted. It gives T = 0 K, at which exitanceSpectrale returns 0 and the
        // spectrum is all zero.
        borne("the furnace's temperature (°C)", -273.15, kTemperatureMaxDegres);
    }
}

} // namespace

void TFourGenerique::chargerReflecteur(LecteurTexte& fichier) {
    // The line is taken before the block is read, so the size fault below points at the block's
    // first line.
    const std::int64_t ligne = fichier.numeroLigne();
    chargerBlocDescripteurs(*this, fichier, verifieDescripteurLu);
    // The check waits until all descriptors are read, because the form decides which dimensions
    // count. A rectangle 2 m wide and 0 m high has a largest dimension of 2 but an area of 0, so
    // it is refused; the message reports the largest dimension.
    if (plusGrandeDimensionMetre() <= 0 || surfaceEmissionMetreCarre() <= 0)
        fichier.echecAttendu(ligne, "an opening of some size (m)",
                             formatReelCourt(plusGrandeDimensionMetre()));
}

void TFourGenerique::sauverReflecteur(EcrivainTexte& fichier) {
    sauverBlocDescripteurs(*this, fichier);
}

// For example, a diameter of 0.2 m gives pi × 0.1² ≈ 0.0314 m².
double TFourGenerique::surfaceEmissionMetreCarre() {
    if (formeOuverture == 0)
        return kPi * (diametreOuvertureMetre / 2) * (diametreOuvertureMetre / 2);
    if (formeOuverture == 1)
        return largeurOuvertureMetre * hauteurOuvertureMetre;
    throw ErreurLvx("forme d ouverture inconnue : " + std::to_string(formeOuverture));
}

double TFourGenerique::plusGrandeDimensionMetre() {
    if (formeOuverture == 0)
        return diametreOuvertureMetre;
    if (formeOuverture == 1)
        return std::max(largeurOuvertureMetre, hauteurOuvertureMetre);
    throw ErreurLvx("Forme ouverture inconnue : " + std::to_string(formeOuverture));
}

// Both shapes are centred on the origin: a disc whose radius is half the diameter, or a rectangle
// spanning ±l/2 by ±h/2.
std::unique_ptr<TSurfElement> TFourGenerique::surfaceEmission(const TCourbe& courbe) {
    if (formeOuverture == 0)
        return std::make_unique<TSurfCercle>(
            0.0, 0.0, courbe, RcCercle{1, 0, 0, 0, 2 * kPi, diametreOuvertureMetre / 2});
    if (formeOuverture == 1) {
        const double l = largeurOuvertureMetre;
        const double h = hauteurOuvertureMetre;
        return std::make_unique<TSurfRectangle>(0.0, 0.0, courbe,
                                                RcRectg{1, -l / 2, -h / 2, l / 2, h / 2});
    }
    throw ErreurLvx("Forme ouverture inconnue : " + std::to_string(formeOuverture));
}

std::unique_ptr<TCourbe> TFourGenerique::courbeRelativeEmission() {
    auto courbe = std::make_unique<TCourbe>();
    courbe->setFluxRef(1);
    courbe->setIcosGammaOK();
    return courbe;
}

// The C angle is ignored, so the law is the same in every plane: gamma 60° gives 0.5, and the
// result goes negative beyond 90°.
double TFourGenerique::valeurRendementParSteradian(double, double gamma_degre) {
    return std::cos(gamma_degre * kPi / 180);
}

double TFourGenerique::exitanceSpectrale(double lambda_nm, double T_kelvin) {
    // The negated tests also return 0 for NaN inputs.
    if (!(T_kelvin > 0) || !(lambda_nm > 0))
        return 0.0;
    const double l = lambda_nm * 1e-9;
    // Planck's law with the wavelength in metres; the leading constant folds in the factor that
    // makes the result per nanometre rather than per metre.
    return 3.742e-25 / (std::pow(l, 5) * (std::exp(0.014385 / (l * T_kelvin)) - 1));
}

TSpectreLampe TFourGenerique::spectre() {
    // Converts Celsius to kelvin.
    const double T = temperatureDegre + 273.15;
    const double A = surfaceEmissionMetreCarre();
    std::vector<double> l = TSpectreLampe::genererLongueursOndeParDefaut();
    std::vector<double> v(l.size());
    for (std::size_t k = 0; k < l.size(); ++k)
        v[k] = exitanceSpectrale(l[k], T) * A / kPi;
    return TSpectreLampe(std::move(l), std::move(v), true);
}

double TFourGenerique::fluxEmisWatt() {
    // Builds a fresh spectrum on each call, without reusing FDernierSpectre.
    return spectre().integrale();
}

const TSpectreLampe& TFourGenerique::fluxEnergetiqueSpectriqueWattParNm() {
    // emplace replaces the previous spectrum, so a reference returned by an earlier call no longer
    // refers to a live object.
    FDernierSpectre.emplace(spectre());
    return *FDernierSpectre;
}

} // namespace lvx
