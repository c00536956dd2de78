// Text files of the system.
#include "common/FichierTexte.hpp"

#include "common/Chemins.hpp"
#include "common/Cp1252.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"
#include "common/FormatTexte.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace lvx {

// ---- Writer ----------------------------------------------------------------------------

EcrivainTexte& EcrivainTexte::texte(std::string_view utf8) {
    FContenu.append(utf8);
    return *this;
}
EcrivainTexte& EcrivainTexte::fixe(double x, int largeur, int decimales) {
    return texte(formatFixe(x, largeur, decimales));
}
EcrivainTexte& EcrivainTexte::entier(long long n, int largeur) {
    return texte(formatEntier(n, largeur));
}
EcrivainTexte& EcrivainTexte::e13(double x) {
    return texte(formatE13(x));
}
EcrivainTexte& EcrivainTexte::e23(double x) {
    return texte(formatE23(x));
}
EcrivainTexte& EcrivainTexte::finLigne() {
    return texte("\r\n");
}
EcrivainTexte& EcrivainTexte::ligne(std::string_view utf8) {
    return texte(utf8).finLigne();
}

void EcrivainTexte::enregistrer(const std::string& chemin, Encodage encodage) const {
    ecrireFichierAtomique(chemin,
                          encodage == Encodage::Cp1252 ? utf8VersCp1252(FContenu) : FContenu);
}

// ---- Lines and fields -------------------------------------------------------------------

std::string sansBlancsAutour(std::string_view texte) {
    const auto debut = texte.find_first_not_of(" \t\r\n");
    if (debut == std::string_view::npos)
        return {};
    const auto fin = texte.find_last_not_of(" \t\r\n");
    return std::string(texte.substr(debut, fin - debut + 1));
}

std::vector<std::string> champsDe(std::string_view ligne) {
    std::vector<std::string> champs;
    std::size_t i = 0;
    while (true) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t'))
            ++i;
        if (i >= ligne.size())
            return champs;
        const std::size_t debut = i;
        while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t')
            ++i;
        champs.emplace_back(ligne.substr(debut, i - debut));
    }
}

std::string texteTrouve(std::string_view ligne) {
    if (ligne.empty())
        return "an empty line";
    return "\"" + std::string(ligne) + "\"";
}

// ---- Number parsing --------------------------------------------------------------------

bool analyserReel(std::string_view texte, double& valeur) {
    if (texte.empty())
        return false;
    bool negatif = false;
    if (texte.front() == '+' || texte.front() == '-') {
        negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    if (texte == "Nan" || texte == "NAN" || texte == "nan") {
        valeur = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (texte == "Inf" || texte == "INF" || texte == "inf") {
        valeur = negatif ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        return true;
    }
    if (texte.empty() || texte.front() == '+' || texte.front() == '-')
        return false;
    double v = 0;
    const auto res = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, overflow as infinity, as a text reader of reals would.
        std::istringstream flux{std::string(texte)};
        flux.imbue(std::locale::classic());
        long double lv = 0;
        flux >> lv;
        v = static_cast<double>(lv);
    } else if (res.ec != std::errc() || res.ptr != texte.data() + texte.size()) {
        return false;
    }
    valeur = negatif ? -v : v;
    return true;
}

bool analyserEntier(std::string_view texte, std::int32_t& valeur) {
    if (!texte.empty() && texte.front() == '+')
        texte.remove_prefix(1);
    if (texte.empty())
        return false;
    const auto res = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return res.ec == std::errc() && res.ptr == texte.data() + texte.size();
}

// ---- Reader ----------------------------------------------------------------------------

namespace {

std::string lireFichierEntier(const std::string& chemin) {
    const std::filesystem::path vrai = resoudreChemin(chemin);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(vrai, ec))
        throw ErreurFichier(chemin, "file not found");
    std::ifstream entree(vrai, std::ios::binary);
    if (!entree)
        throw ErreurFichier(chemin, "cannot be opened for reading");
    // One copy of the whole buffer: a character at a time is several times slower.
    std::ostringstream tampon;
    if (entree.peek() != std::ifstream::traits_type::eof())
        tampon << entree.rdbuf();
    std::string octets = std::move(tampon).str();
    if (entree.bad())
        throw ErreurFichier(chemin, "read error");
    return octets;
}

bool estBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

LecteurTexte::LecteurTexte(const std::string& chemin, Encodage encodage)
    : LecteurTexte(chemin, lireFichierEntier(chemin), encodage) {}

LecteurTexte::LecteurTexte(std::string nom, std::string octets, Encodage encodage)
    : FNom(std::move(nom)), FOctets(std::move(octets)), FEncodage(encodage) {
    if (FOctets.size() >= 3 && FOctets.compare(0, 3, "\xEF\xBB\xBF") == 0)
        FPos = 3;
    // A file saved in UTF-16 reads as one character in two being a zero byte: refused whole,
    // rather than read as fields that silently parse as nothing.
    if (FOctets.size() >= 2 &&
        (FOctets.compare(0, 2, "\xFF\xFE") == 0 || FOctets.compare(0, 2, "\xFE\xFF") == 0))
        echecAttendu(encodage == Encodage::Cp1252 ? "a text in Windows-1252" : "a text in UTF-8",
                     "a text in UTF-16");
    if (FOctets.find('\0') != std::string::npos)
        echecAttendu(encodage == Encodage::Cp1252 ? "a text in Windows-1252" : "a text in UTF-8",
                     "zero bytes (a binary file, or UTF-16)");
}

void LecteurTexte::echec(const Libelle& detail) const {
    throw ErreurFichier::detail(FNom, FLigne, detail);
}

void LecteurTexte::echecAttendu(const Libelle& quoi, const Libelle& trouve) const {
    echecAttendu(FLigne, quoi, trouve);
}

void LecteurTexte::echecAttendu(std::int64_t ligne, const Libelle& quoi,
                                const Libelle& trouve) const {
    throw ErreurFichier::attendu(FNom, ligne, quoi, trouve);
}

std::string LecteurTexte::versUtf8(std::string_view octets) const {
    return FEncodage == Encodage::Cp1252 ? cp1252VersUtf8(octets) : std::string(octets);
}

void LecteurTexte::sauterBlancs() {
    while (FPos < FOctets.size() && estBlanc(FOctets[FPos])) {
        const char c = FOctets[FPos++];
        // CR LF, CR alone and LF alone each end one line.
        if (c == '\n' || (c == '\r' && (FPos >= FOctets.size() || FOctets[FPos] != '\n')))
            ++FLigne;
    }
}

bool LecteurTexte::finFichierApresBlancs() const {
    for (std::size_t i = FPos; i < FOctets.size(); ++i)
        if (!estBlanc(FOctets[i]))
            return false;
    return true;
}

bool LecteurTexte::finLigne() const {
    return FPos >= FOctets.size() || FOctets[FPos] == '\r' || FOctets[FPos] == '\n';
}

std::string_view LecteurTexte::jeton() {
    sauterBlancs();
    const std::size_t debut = FPos;
    while (FPos < FOctets.size() && !estBlanc(FOctets[FPos]))
        ++FPos;
    return std::string_view(FOctets).substr(debut, FPos - debut);
}

double LecteurTexte::lireReel() {
    return lireReel("a real number");
}

std::int32_t LecteurTexte::lireEntier() {
    return lireEntier("an integer");
}

double LecteurTexte::lireReel(const Libelle& quoi) {
    const std::string_view t = jeton();
    if (t.empty())
        throw ErreurFichier::finDeFichier(FNom, FLigne, quoi);
    double v = 0;
    if (!analyserReel(t, v) || !std::isfinite(v))
        echecAttendu(quoi, Libelle::texteValeur("'" + versUtf8(t) + "'"));
    return v;
}

std::int32_t LecteurTexte::lireEntier(const Libelle& quoi) {
    const std::string_view t = jeton();
    if (t.empty())
        throw ErreurFichier::finDeFichier(FNom, FLigne, quoi);
    std::int32_t v = 0;
    if (!analyserEntier(t, v))
        echecAttendu(quoi, Libelle::texteValeur("'" + versUtf8(t) + "'"));
    return v;
}

double LecteurTexte::lireReelEntre(const Libelle& quoi, double min, double max) {
    const double v = lireReel(quoi);
    if (v < min || v > max)
        throw ErreurFichier::horsBornes(FNom, FLigne, quoi, formatReelCourt(min),
                                        formatReelCourt(max), formatReelCourt(v));
    return v;
}

double LecteurTexte::lireReelPositif(const Libelle& quoi) {
    const double v = lireReel(quoi);
    if (!(v > 0))
        throw ErreurFichier::attendu(FNom, FLigne, Libelle::compose("%1 (greater than 0)", {quoi}),
                                     Libelle::texteValeur(formatReelCourt(v)));
    return v;
}

std::int32_t LecteurTexte::lireEntierEntre(const Libelle& quoi, std::int32_t min,
                                           std::int32_t max) {
    const std::int32_t v = lireEntier(quoi);
    if (v < min || v > max)
        throw ErreurFichier::horsBornes(FNom, FLigne, quoi, std::to_string(min),
                                        std::to_string(max), std::to_string(v));
    return v;
}

std::string LecteurTexte::ligneObligatoire(const Libelle& quoi) {
    if (finFichier())
        throw ErreurFichier::finDeFichier(FNom, FLigne, quoi);
    return lireLigne();
}

std::vector<std::string> LecteurTexte::champsLigne(const Libelle& quoi) {
    return champsDe(ligneObligatoire(quoi));
}

std::int32_t LecteurTexte::entierSurLigne(const Libelle& quoi) {
    const std::int64_t numero = FLigne;
    const std::string texte = ligneObligatoire(quoi);
    std::int32_t v = 0;
    if (!analyserEntier(sansBlancsAutour(texte), v))
        throw ErreurFichier::attendu(FNom, numero, Libelle::compose("%1 (an integer)", {quoi}),
                                     texteTrouve(texte));
    return v;
}

double LecteurTexte::reelSurLigne(const Libelle& quoi) {
    const std::int64_t numero = FLigne;
    const std::string texte = ligneObligatoire(quoi);
    double v = 0;
    if (!analyserReel(sansBlancsAutour(texte), v) || !std::isfinite(v))
        throw ErreurFichier::attendu(FNom, numero, Libelle::compose("%1 (a real)", {quoi}),
                                     texteTrouve(texte));
    return v;
}

std::string LecteurTexte::lireMot() {
    return versUtf8(jeton());
}

std::string LecteurTexte::lireLigne() {
    const std::size_t debut = FPos;
    while (!finLigne())
        ++FPos;
    std::string resultat = versUtf8(std::string_view(FOctets).substr(debut, FPos - debut));
    passerLigne();
    return resultat;
}

void LecteurTexte::passerLigne() {
    while (!finLigne())
        ++FPos;
    if (FPos >= FOctets.size())
        return;
    if (FOctets[FPos] == '\r') {
        ++FPos;
        if (FPos < FOctets.size() && FOctets[FPos] == '\n')
            ++FPos;
    } else {
        ++FPos;
    }
    ++FLigne;
}

void LecteurTexte::sauterCaracteres(int n) {
    for (int i = 0; i < n && !finLigne(); ++i) {
        if (FEncodage == Encodage::Utf8) {
            std::size_t p = FPos;
            decoderUtf8(FOctets, p);
            FPos = p;
        } else {
            ++FPos;
        }
    }
}

} // namespace lvx
