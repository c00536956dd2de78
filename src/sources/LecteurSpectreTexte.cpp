// Spectrum text files: classification of the lines, the pairs of numbers, and the resampling
// onto the record's wavelength grid.
#include "sources/LecteurSpectreTexte.hpp"

#include "common/Cp1252.hpp"
#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lvx {

namespace {

// 64 MiB, compared with the size the filesystem reports before any byte is read.
constexpr std::uintmax_t kTailleMaxFichier = 64u * 1024u * 1024u;

// The entries follow the order of UniteSpectre, because descriptionUnite indexes this array by the
// enumerator's value. Each factor converts to the base unit: uW/cm2/nm is 1e-6 W per 1e-4 m2,
// hence 1e-2.
constexpr std::array<DescriptionUnite, kNbUnitesSpectre> kUnites = {{
    {UniteSpectre::W_m2_nm, "W/m2/nm", 1.0, false},
    {UniteSpectre::mW_m2_nm, "mW/m2/nm", 1e-3, false},
    {UniteSpectre::uW_m2_nm, "uW/m2/nm", 1e-6, false},
    {UniteSpectre::uW_cm2_nm, "uW/cm2/nm", 1e-2, false},
    {UniteSpectre::W_cm2_nm, "W/cm2/nm", 1e4, false},
    {UniteSpectre::W_m2_sr_nm, "W/m2/sr/nm", 1.0, true},
    {UniteSpectre::mW_m2_sr_nm, "mW/m2/sr/nm", 1e-3, true},
    {UniteSpectre::uW_m2_sr_nm, "uW/m2/sr/nm", 1e-6, true},
    {UniteSpectre::uW_cm2_sr_nm, "uW/cm2/sr/nm", 1e-2, true},
    {UniteSpectre::W_cm2_sr_nm, "W/cm2/sr/nm", 1e4, true},
}};

// Any decoded U+FFFD counts as invalid, including one the file itself holds. A single such
// character makes the caller take the whole text as CP1252.
bool utf8Valide(std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size())
        if (decoderUtf8(s, pos) == 0xFFFD)
            return false;
    return true;
}

// Blank splits through champsDe. The other separators split on their single character, trim each
// field and drop empty ones, so "400,,2" gives two fields and a trailing separator adds none.
std::vector<std::string> decouper(std::string_view ligne, SeparateurSpectre sep) {
    if (sep == SeparateurSpectre::Blanc)
        return champsDe(ligne);
    const char c = sep == SeparateurSpectre::Virgule        ? ','
                   : sep == SeparateurSpectre::PointVirgule ? ';'
                                                            : '\t';
    std::vector<std::string> champs;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ligne.find(c, debut);
        std::string champ = sansBlancsAutour(
            ligne.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        if (!champ.empty())
            champs.push_back(std::move(champ));
        if (fin == std::string_view::npos)
            break;
        debut = fin + 1;
    }
    return champs;
}

// The fields as numbers, or false when one is not a number.
bool nombres(const std::vector<std::string>& champs, bool virguleDecimale,
             std::vector<double>& valeurs) {
    valeurs.clear();
    // Each field is copied so that a decimal comma can become a point without touching the
    // caller's fields.
    for (std::string c : champs) {
        if (virguleDecimale)
            std::replace(c.begin(), c.end(), ',', '.');
        double x = 0;
        if (!analyserReel(c, x))
            return false;
        valeurs.push_back(x);
    }
    // An empty field list is not taken as a line of numbers.
    return !valeurs.empty();
}

// Called with the reader's current separator, which is still Auto before the first pair is found,
// so a ';' line seen then is a comment.
bool estCommentaire(std::string_view ligne, SeparateurSpectre sep) {
    if (ligne.starts_with("#") || ligne.starts_with("%") || ligne.starts_with("*") ||
        ligne.starts_with("//"))
        return true;
    return ligne.starts_with(";") && sep != SeparateurSpectre::PointVirgule;
}

} // namespace

const std::array<DescriptionUnite, kNbUnitesSpectre>& unitesSpectre() {
    return kUnites;
}

const DescriptionUnite& descriptionUnite(UniteSpectre u) {
    // Relies on kUnites listing the units in enumerator order.
    return kUnites[static_cast<std::size_t>(u)];
}

bool uniteDeCode(const std::string& code, UniteSpectre& u) {
    // Exact, case-sensitive match against the codes in kUnites.
    for (const auto& d : kUnites)
        if (code == d.code) {
            u = d.unite;
            return true;
        }
    return false;
}

const char* nomSeparateur(SeparateurSpectre s) {
    switch (s) {
    case SeparateurSpectre::Auto:
        return "automatic";
    case SeparateurSpectre::Blanc:
        return "blank";
    case SeparateurSpectre::Virgule:
        return "comma";
    case SeparateurSpectre::PointVirgule:
        return "semicolon";
    case SeparateurSpectre::Tabulation:
        return "tab";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

SpectreLu lireSpectreTexte(const std::string& chemin, SeparateurSpectre separateur,
                           UniteSpectre unite) {
    std::error_code ec;
    const std::filesystem::path p(chemin);
    // The error_code overload turns a missing or unsized path into the same "cannot be opened"
    // error, instead of a filesystem exception.
    const std::uintmax_t taille = std::filesystem::file_size(p, ec);
    if (ec)
        throw ErreurFichier(chemin, "cannot be opened");
    if (taille > kTailleMaxFichier)
        throw ErreurFichier::attendu(chemin, 0, "a spectrum file of at most 64 MB",
                                     std::to_string(taille) + " bytes");
    std::ifstream f(p, std::ios::binary);
    if (!f)
        throw ErreurFichier(chemin, "cannot be opened");
    std::ostringstream s;
    // The whole file goes into memory, which the size check above bounds.
    s << f.rdbuf();
    return lireSpectreOctets(chemin, s.str(), separateur, unite);
}

SpectreLu lireSpectreOctets(const std::string& nom, const std::string& octets,
                            SeparateurSpectre separateur, UniteSpectre unite) {
    std::string_view texte(octets);
    // A UTF-8 byte order mark is skipped.
    if (texte.starts_with("\xEF\xBB\xBF"))
        texte.remove_prefix(3);
    // The encoding is decided once for the whole text: valid UTF-8 lines are kept as they are,
    // otherwise every line is converted from CP1252.
    const bool utf8 = utf8Valide(texte);
    const double facteur = descriptionUnite(unite).facteur;

    SpectreLu lu;
    lu.separateur = separateur;
    // With a fixed separator, a comma is a decimal mark unless it is the separator. Under Auto
    // this is replaced once a separator is found.
    lu.virguleDecimale = separateur != SeparateurSpectre::Virgule;
    // False only under Auto, until a line splits into two numbers.
    bool decide = separateur != SeparateurSpectre::Auto;
    // Text lines seen since the last pair: a footer if no pair follows, else a fault.
    std::vector<LigneEcartee> enAttente;
    std::vector<double> v;
    std::int64_t numero = 0;
    std::size_t debut = 0;
    // The `<=` also reads a last line that has no final newline. When the text ends with '\n', the
    // extra pass sees an empty line and skips it.
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        std::string_view brute = texte.substr(debut, fin - debut);
        debut = fin + 1;
        ++numero;
        // Strips the '\r' of CRLF line ends.
        if (!brute.empty() && brute.back() == '\r')
            brute.remove_suffix(1);
        const std::string ligne =
            sansBlancsAutour(utf8 ? std::string(brute) : cp1252VersUtf8(brute));
        if (ligne.empty())
            continue;
        if (estCommentaire(ligne, lu.separateur)) {
            lu.ecartees.push_back({numero, LigneEcartee::Raison::Commentaire, ligne});
            continue;
        }
        if (!decide) {
            // The first trial giving exactly two numbers wins. For "400,5;0,12", tab leaves one
            // field that is not a number, then semicolon gives "400,5" and "0,12", read as 400.5
            // and 0.12 with a decimal comma.
            for (const SeparateurSpectre essai :
                 {SeparateurSpectre::Tabulation, SeparateurSpectre::PointVirgule,
                  SeparateurSpectre::Blanc, SeparateurSpectre::Virgule}) {
                const bool virgule = essai != SeparateurSpectre::Virgule;
                if (nombres(decouper(ligne, essai), virgule, v) && v.size() == 2) {
                    lu.separateur = essai;
                    lu.virguleDecimale = virgule;
                    decide = true;
                    break;
                }
            }
            // While no separator has been found, every non-comment line is a header.
            if (!decide) {
                lu.ecartees.push_back({numero, LigneEcartee::Raison::Entete, ligne});
                continue;
            }
        }
        const std::vector<std::string> champs = decouper(ligne, lu.separateur);
        // A text line is a header before any sample. After samples it waits in enAttente: it
        // becomes footer if no pair follows, or an error if one does.
        if (!nombres(champs, lu.virguleDecimale, v)) {
            const bool avantDonnees = lu.lambda.empty();
            (avantDonnees ? lu.ecartees : enAttente)
                .push_back({numero,
                            avantDonnees ? LigneEcartee::Raison::Entete
                                         : LigneEcartee::Raison::FinDeDonnees,
                            ligne});
            continue;
        }
        // A line of numbers that is not a pair, such as column indices "1 2 3", is a header before
        // data but an error once samples exist.
        if (v.size() != 2) {
            if (lu.lambda.empty()) {
                lu.ecartees.push_back({numero, LigneEcartee::Raison::Entete, ligne});
                continue;
            }
            throw ErreurFichier::attendu(
                nom, numero,
                Libelle::compose("two numbers separated by %1 (wavelength in nm, value)",
                                 {Libelle(nomSeparateur(lu.separateur))}),
                Libelle::compose(
                    "%1 numbers in %2",
                    {Libelle::texteValeur(std::to_string(v.size())), Libelle(texteTrouve(ligne))}));
        }
        // The error names the first text line pending between two pairs.
        if (!enAttente.empty())
            throw ErreurFichier::attendu(nom, enAttente.front().ligne,
                                         "a wavelength and a value amid the numbers",
                                         texteTrouve(enAttente.front().texte));
        for (const double x : v)
            if (!std::isfinite(x))
                throw ErreurFichier::attendu(nom, numero, "finite numbers", texteTrouve(ligne));
        const double lambda = v[0];
        if (!(lambda > 0))
            throw ErreurFichier::attendu(nom, numero, "a wavelength above 0 nm",
                                         formatReelCourt(lambda));
        // The second sample sets the order. An equal second wavelength leaves it ascending and is
        // then rejected by the next check: 500 then 500 fails as "a wavelength above 500 nm".
        if (lu.lambda.size() == 1)
            lu.decroissant = lambda < lu.lambda.back();
        if (!lu.lambda.empty() &&
            (lu.decroissant ? !(lambda < lu.lambda.back()) : !(lambda > lu.lambda.back())))
            throw ErreurFichier::attendu(
                nom, numero,
                std::string("a wavelength ") + (lu.decroissant ? "below " : "above ") +
                    formatReelCourt(lu.lambda.back()) + " nm (the wavelengths " +
                    (lu.decroissant ? "descend" : "ascend") + " from line " +
                    std::to_string(lu.ligne.front()) + ")",
                formatReelCourt(lambda));
        // The unit factor is applied before the sign test. A negative value is kept as a sample at
        // 0 and its line is noted as ValeurNegative.
        double valeur = v[1] * facteur;
        if (valeur < 0) {
            lu.ecartees.push_back({numero, LigneEcartee::Raison::ValeurNegative, ligne});
            valeur = 0;
        }
        lu.lambda.push_back(lambda);
        lu.valeur.push_back(valeur);
        lu.ligne.push_back(numero);
    }
    for (auto& e : enAttente)
        lu.ecartees.push_back(std::move(e));
    // `numero` is now the last line of the file, the line the error names.
    if (lu.lambda.size() < 2)
        throw ErreurFichier::attendu(nom, numero,
                                     "at least two lines of a wavelength (nm) and a value",
                                     std::to_string(lu.lambda.size()));
    // The three parallel vectors are reversed together, so the wavelengths ascend and each sample
    // keeps its line.
    if (lu.decroissant) {
        std::reverse(lu.lambda.begin(), lu.lambda.end());
        std::reverse(lu.valeur.begin(), lu.valeur.end());
        std::reverse(lu.ligne.begin(), lu.ligne.end());
    }
    return lu;
}

// The grid is indexed from 1: nodes are grille[1] .. grille[n]; output slot k - 1 holds node k.
// `n` is capped at kNbLongueursOnde.
std::array<double, kNbLongueursOnde> reechantillonnerSpectre(SpectreLu& lu, const Long_Onde& grille,
                                                             std::size_t n) {
    std::array<double, kNbLongueursOnde> sortie{};
    n = std::min(n, kNbLongueursOnde);
    const std::vector<double>& x = lu.lambda;
    const std::vector<double>& y = lu.valeur;
    // With no node, or fewer than two samples, every output value is 0.
    if (n == 0 || x.size() < 2)
        return sortie;
    const double premier = grille[1];
    const double dernier = grille[n];
    // Samples outside the grid are noted, but they still shape the interpolation near the edge
    // nodes.
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] < premier || x[i] > dernier)
            lu.ecartees.push_back(
                {lu.ligne[i], LigneEcartee::Raison::HorsGrille, formatReelCourt(x[i]) + " nm"});

    // The file's spectrum: linear between samples, 0 outside their range.
    const auto f = [&](double t) {
        if (t < x.front() || t > x.back())
            return 0.0;
        // After the range test, `i` is 0 only when t equals the first sample.
        const auto it = std::lower_bound(x.begin(), x.end(), t);
        const auto i = static_cast<std::size_t>(it - x.begin());
        if (x[i] == t || i == 0)
            return y[i];
        const double s = (t - x[i - 1]) / (x[i] - x[i - 1]);
        return y[i - 1] + s * (y[i] - y[i - 1]);
    };
    std::vector<double> points;
    for (std::size_t k = 1; k <= n; ++k) {
        const double lk = grille[k];
        // The first node has lo == lk and the last has hi == lk, so their hats are half triangles.
        // With n == 1 both equal lk, no sample is interior, and the division below never happens.
        const double lo = k > 1 ? grille[k - 1] : lk;
        const double hi = k < n ? grille[k + 1] : lk;
        // Samples strictly inside the node's support, the node itself aside.
        auto it = std::upper_bound(x.begin(), x.end(), lo);
        bool interieur = false;
        for (auto j = it; j != x.end() && *j < hi; ++j)
            if (*j != lk) {
                interieur = true;
                break;
            }
        // No sample inside the support, as when the grid is finer than the file: plain
        // interpolation at the node.
        if (!interieur) {
            sortie[k - 1] = f(lk);
            continue;
        }
        // Hat-weighted mean: Simpson's rule is exact on each piece, where the spectrum and the
        // hat are both linear.
        points.assign({lo, lk, hi});
        for (auto j = it; j != x.end() && *j < hi; ++j)
            points.push_back(*j);
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        // The hat rises from 0 at lo to 1 at lk, then falls to 0 at hi. The 1.0 branches serve the
        // flat side of an edge node, where only t == lk reaches them.
        const auto chapeau = [&](double t) {
            if (t <= lk)
                return lk > lo ? (t - lo) / (lk - lo) : 1.0;
            return hi > lk ? (hi - t) / (hi - lk) : 1.0;
        };
        double somme = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const double a = points[i];
            const double b = points[i + 1];
            const double m = (a + b) / 2;
            // A piece whose midpoint is outside the file's range adds nothing, since the spectrum
            // is 0 there.
            if (m < x.front() || m > x.back())
                continue;
            const double fa = f(std::max(a, x.front()));
            const double fb = f(std::min(b, x.back()));
            somme += (b - a) / 6 * (fa * chapeau(a) + 4 * f(m) * chapeau(m) + fb * chapeau(b));
        }
        // Divides by the hat's area, (hi - lo) / 2; for an edge node, where lo == lk, that is (hi
        // - lk) / 2. A constant spectrum of 1 gives a sum equal to that area, so the node gets 1.
        sortie[k - 1] = somme / ((hi - lo) / 2);
    }
    return sortie;
}

} // namespace lvx
