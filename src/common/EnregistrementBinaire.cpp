// Binary records at explicit offsets.
#include "common/EnregistrementBinaire.hpp"

#include "common/Chemins.hpp"
#include "common/Cp1252.hpp"
#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace lvx {

static_assert(std::endian::native == std::endian::little,
              "record fields are copied as little-endian bytes");

EnregistrementBinaire::EnregistrementBinaire(std::vector<std::uint8_t> octets, std::string nom,
                                             std::uint64_t decalageFichier)
    : FOctets(std::move(octets)), FNom(std::move(nom)), FDecalageFichier(decalageFichier) {}

void EnregistrementBinaire::verifier(std::size_t decalage, std::size_t n) const {
    if (decalage > FOctets.size() || n > FOctets.size() - decalage) {
        Libelle detail =
            Libelle::compose("field of %1 bytes at offset %2 lies beyond the record of %3 bytes",
                             {Libelle::texteValeur(std::to_string(n)),
                              Libelle::texteValeur(std::to_string(FDecalageFichier + decalage)),
                              Libelle::texteValeur(std::to_string(FOctets.size()))});
        if (FNom.empty())
            throw ErreurLvx(std::move(detail));
        throw ErreurFichier::detail(FNom, 0, std::move(detail));
    }
}

namespace {
template <typename T> void poser(std::vector<std::uint8_t>& o, std::size_t d, T v) {
    std::memcpy(o.data() + d, &v, sizeof v);
}
template <typename T> T prendre(const std::vector<std::uint8_t>& o, std::size_t d) {
    T v{};
    std::memcpy(&v, o.data() + d, sizeof v);
    return v;
}
} // namespace

void EnregistrementBinaire::ecrireInt16(std::size_t d, std::int16_t v) {
    verifier(d, 2);
    poser(FOctets, d, v);
}
void EnregistrementBinaire::ecrireInt32(std::size_t d, std::int32_t v) {
    verifier(d, 4);
    poser(FOctets, d, v);
}
void EnregistrementBinaire::ecrireDouble(std::size_t d, double v) {
    verifier(d, 8);
    poser(FOctets, d, v);
}
void EnregistrementBinaire::ecrireBool(std::size_t d, bool v) {
    verifier(d, 1);
    FOctets[d] = v ? 1 : 0;
}
void EnregistrementBinaire::ecrireChaineCourte(std::size_t d, std::size_t capacite,
                                               std::string_view utf8) {
    verifier(d, capacite + 1);
    std::string octets = utf8VersCp1252(utf8);
    if (octets.size() > capacite)
        octets.resize(capacite);
    FOctets[d] = static_cast<std::uint8_t>(octets.size());
    std::memset(FOctets.data() + d + 1, 0, capacite);
    std::memcpy(FOctets.data() + d + 1, octets.data(), octets.size());
}

std::int16_t EnregistrementBinaire::lireInt16(std::size_t d) const {
    verifier(d, 2);
    return prendre<std::int16_t>(FOctets, d);
}
std::int32_t EnregistrementBinaire::lireInt32(std::size_t d) const {
    verifier(d, 4);
    return prendre<std::int32_t>(FOctets, d);
}
double EnregistrementBinaire::lireDouble(std::size_t d) const {
    verifier(d, 8);
    return prendre<double>(FOctets, d);
}
bool EnregistrementBinaire::lireBool(std::size_t d) const {
    verifier(d, 1);
    return FOctets[d] != 0;
}
std::string EnregistrementBinaire::lireChaineCourte(std::size_t d, std::size_t capacite) const {
    verifier(d, capacite + 1);
    std::size_t longueur = FOctets[d];
    if (longueur > capacite)
        longueur = capacite;
    const std::string octets(reinterpret_cast<const char*>(FOctets.data() + d + 1), longueur);
    return cp1252VersUtf8(octets);
}

std::vector<EnregistrementBinaire> lireFichierEnregistrements(const std::string& chemin,
                                                              std::size_t tailleRecord) {
    const std::filesystem::path vrai = resoudreChemin(chemin);
    std::ifstream entree(vrai, std::ios::binary);
    if (!entree)
        throw ErreurFichier(chemin, "file not found or not readable");
    // One copy of the whole buffer: a character at a time is several times slower.
    std::ostringstream tampon;
    if (entree.peek() != std::ifstream::traits_type::eof())
        tampon << entree.rdbuf();
    const std::string lu = std::move(tampon).str();
    const std::vector<std::uint8_t> tout(lu.begin(), lu.end());
    if (tout.size() % tailleRecord != 0) {
        const std::size_t n = tout.size() / tailleRecord;
        throw ErreurFichier::detail(
            chemin, 0,
            Libelle::compose("truncated: record %1 at offset %2 holds %3 bytes, expected %4",
                             {Libelle::texteValeur(std::to_string(n + 1)),
                              Libelle::texteValeur(std::to_string(n * tailleRecord)),
                              Libelle::texteValeur(std::to_string(tout.size() % tailleRecord)),
                              Libelle::texteValeur(std::to_string(tailleRecord))}));
    }
    std::vector<EnregistrementBinaire> records;
    records.reserve(tout.size() / tailleRecord);
    for (std::size_t debut = 0; debut < tout.size(); debut += tailleRecord) {
        const auto a = tout.begin() + static_cast<std::ptrdiff_t>(debut);
        records.emplace_back(
            std::vector<std::uint8_t>(a, a + static_cast<std::ptrdiff_t>(tailleRecord)), chemin,
            debut);
    }
    return records;
}

void ecrireFichierEnregistrements(const std::string& chemin,
                                  const std::vector<EnregistrementBinaire>& records) {
    std::string octets;
    for (const auto& r : records)
        octets.append(reinterpret_cast<const char*>(r.octets().data()), r.taille());
    ecrireFichierAtomique(chemin, octets);
}

} // namespace lvx
