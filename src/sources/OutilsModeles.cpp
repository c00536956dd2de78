// Helpers of the generic models: fitted powers, clamping, descriptor blocks, data-file lines.
#include "sources/OutilsModeles.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
#include "sources/IModelesGeneriques.hpp"
#include "sources/TCourbe.hpp"

#include <cmath>
#include <limits>
#include <locale>

namespace lvx {

// A zero exponent returns 1 before x is looked at, so 0, NaN or infinite x all give 1 here.
double puissanceModele(double x, double y) {
    if (y == 0)
        return 1.0;
    // An integral exponent within the 32-bit range is done by binary exponentiation, with no
    // logarithm, so a negative x keeps its sign. For example, y = 5 gives n = 5, which is binary
    // 101: r takes x, the base becomes x⁴, and r becomes x·x⁴ = x⁵. A negative y inverts the
    // product afterwards.
    if (std::trunc(y) == y && std::fabs(y) <= 2147483647.0) {
        auto n = static_cast<std::int64_t>(std::fabs(y));
        double base = x;
        double r = 1.0;
        while (n > 0) {
            if (n % 2 == 1)
                r *= base;
            base *= base;
            n /= 2;
        }
        if (y > 0)
            return r;
        // 0 to a negative power: the infinity of the limit, without dividing by zero.
        return r == 0 ? std::copysign(std::numeric_limits<double>::infinity(), r) : 1.0 / r;
    }
    // A non-integral exponent with x = 0 gives 0 whatever the sign of y. A negative x reaches the
    // logarithm and yields NaN.
    if (x == 0)
        return 0.0;
    return std::exp(y * std::log(x));
}

double rapportDescripteurs(double a, double b) {
    // Only a zero denominator takes this path. The infinity gets a's sign, flipped when b is −0,
    // so 3 / −0 gives −∞. A zero or NaN numerator gives NaN.
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            return std::numeric_limits<double>::quiet_NaN();
        return std::copysign(std::numeric_limits<double>::infinity(), a) *
               (std::signbit(b) ? -1.0 : 1.0);
    }
    return a / b;
}

std::string texteReelLocal(double x) {
    std::string t = formatReelCourt(x);
    // The separator is read from the global locale each time this is called, so it follows any
    // later change of that locale. Every '.' in the text is replaced by it.
    const char point = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    for (char& c : t)
        if (c == '.')
            c = point;
    return t;
}

void sauverBlocDescripteurs(IReflecteur& reflecteur, EcrivainTexte& fichier) {
    const std::int32_t n = reflecteur.nombreDeDescripteurs();
    // The count comes first, because chargerBlocDescripteurs checks it against the model before
    // reading any pair.
    fichier.entier(n).finLigne();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::string code = reflecteur.codeDescripteur(i);
        fichier.ligne(code).e23(reflecteur.valeurDescripteur(code)).finLigne();
    }
}

void chargerBlocDescripteurs(IReflecteur& reflecteur, LecteurTexte& fichier,
                             const VerificationDescripteur& verifier) {
    // The line number is taken before reading, so a wrong count is reported at its own line.
    const std::int64_t ligne = fichier.numeroLigne();
    const std::int64_t n = lireEntierEnTeteDeLigne(fichier, "the number of descriptors");
    const std::int32_t attendu = reflecteur.nombreDeDescripteurs();
    // The count is checked before any descriptor is set. A mismatch therefore leaves the reflector
    // untouched.
    if (n != attendu)
        throw ErreurFichier::attendu(
            fichier.nomFichier(), ligne,
            Libelle::compose("the number of descriptors (%1)",
                             {Libelle::texteValeur(std::to_string(attendu))}),
            Libelle::texteValeur(std::to_string(n)));
    // Each pair is applied as soon as it is read. A failure partway leaves the earlier descriptors
    // already set on the reflector.
    for (std::int32_t i = 0; i < attendu; ++i) {
        const std::int64_t ligneCode = fichier.numeroLigne();
        const std::string code = fichier.ligneObligatoire("a descriptor code");
        const double valeur = lireReelsEnTeteDeLigne(
            fichier, 1, Libelle::compose("the value of %1", {Libelle::texteValeur(code)}))[0];
        // An ErreurFichier passes through unchanged. An ErreurLvx is rewrapped with its full label
        // at the code's line. Any other std::exception is rewrapped with its what() text.
        try {
            if (verifier)
                verifier(code, valeur);
            reflecteur.fixerDescripteur(code, valeur);
        } catch (const ErreurFichier&) {
            throw;
        } catch (const ErreurLvx& e) {
            throw ErreurFichier::detail(fichier.nomFichier(), ligneCode, e.libelleComplet());
        } catch (const std::exception& e) {
            throw ErreurFichier(fichier.nomFichier(), ligneCode, e.what());
        }
    }
}

void verifieDescripteurReflecteur(const std::string& code, double valeur) {
    // The windows offer 1 mm to 10 m: a file written by them always passes.
    struct Borne {
        const char* code;
        const char* quoi;
        bool longueur;
    };
    static constexpr Borne kBornes[] = {
        {"profondeurReflecteurMetre", "the reflector's depth (m)", true},
        {"diametreReflecteurMetre", "the reflector's diameter (m)", true},
        {"longueurVerreLampeMetre", "the lamp's glass length (m)", true},
        {"longeurReflecteurMetre", "the reflector's length (m)", true},
        {"largeurReflecteurMetre", "the reflector's width (m)", true},
        {"longueurLumineuseLampeMetre", "the lamp's luminous length (m)", true},
        {"largeurOptiqueMetre", "the width of one optic (m)", true},
        {"longueurOptiqueMetre", "the louvre spacing (m)", true},
        {"largeurLuminaire", "the luminaire's width (m)", true},
        {"longueurLuminaire", "the luminaire's length (m)", true},
        {"brillanceReflecteur01", "the reflector's reflectance", false},
        {"brillantOptique", "the optic's gloss", false},
    };
    // The search is linear over the table. A code not in the table returns without any check.
    for (const Borne& b : kBornes) {
        if (code != b.code)
            continue;
        const double min = b.longueur ? kDimensionReflecteurMinMetres : 0.0;
        const double max = b.longueur ? kDimensionReflecteurMaxMetres : 1.0;
        // The test is written in negated form so that a NaN value fails too. For example, a depth
        // of 0.0005 m or 25 m throws, and a reflectance of 1.2 throws.
        if (!(valeur >= min && valeur <= max))
            throw ErreurLvx(libelleHorsBornes(b.quoi, formatReelCourt(min), formatReelCourt(max),
                                              formatReelCourt(valeur)));
        return;
    }
}

std::unique_ptr<TCourbe> courbeEchantillonnee(IReflecteur& reflecteur) {
    auto courbe = std::make_unique<TCourbe>();
    courbe->setCDegGammaDeg(0, 360, 90, 0, 90, 1);
    courbe->setFluxRef(1);
    // Row i is the C plane at 90·i degrees and column j is gamma at j degrees, matching the steps
    // set above. For example, t[2][45] holds the value at C = 180°, gamma = 45°.
    Tab2Double t(static_cast<std::size_t>(courbe->getNc()),
                 std::vector<double>(static_cast<std::size_t>(courbe->getNg())));
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = 0; j < t[i].size(); ++j)
            t[i][j] = reflecteur.valeurRendementParSteradian(90.0 * static_cast<double>(i),
                                                             static_cast<double>(j));
    courbe->setTableauMesures(t);
    return courbe;
}

std::vector<double> lireReelsEnTeteDeLigne(LecteurTexte& fichier, std::size_t n,
                                           const Libelle& quoi) {
    const std::int64_t numero = fichier.numeroLigne();
    const std::string ligne = fichier.ligneObligatoire(quoi);
    const std::vector<std::string> mots = champsDe(ligne);
    std::vector<double> valeurs(n);
    // A line with fewer than n fields fails. Otherwise parsing stops at the first field that
    // cannot be read or is not finite.
    bool bon = mots.size() >= n;
    for (std::size_t k = 0; bon && k < n; ++k)
        bon = analyserReel(mots[k], valeurs[k]) && std::isfinite(valeurs[k]);
    if (!bon)
        fichier.echecAttendu(numero, quoi, texteTrouve(ligne));
    // This point is reached only when all n values were read, since echecAttendu raises the file
    // error.
    return valeurs;
}

std::int64_t lireEntierEnTeteDeLigne(LecteurTexte& fichier, const Libelle& quoi) {
    const Libelle attendu = Libelle::compose("%1 (a whole number)", {quoi});
    const std::int64_t numero = fichier.numeroLigne();
    const std::string ligne = fichier.ligneObligatoire(attendu);
    const std::vector<std::string> mots = champsDe(ligne);
    // The whole number is parsed into 32 bits, although it is returned as a 64-bit value.
    std::int32_t v = 0;
    if (mots.empty() || !analyserEntier(mots[0], v))
        fichier.echecAttendu(numero, attendu, texteTrouve(ligne));
    return v;
}

} // namespace lvx
