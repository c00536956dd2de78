// Binary records at explicit offsets: the mechanism behind the fixed-size records of the .QZS
// and .QZF files. The records are aligned, not packed, so fields are placed by offset with zero
// padding rather than through the layout of a C++ struct. Integers and doubles are little-endian,
// booleans one byte, short strings a length byte followed by a fixed capacity in Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lvx {

class EnregistrementBinaire {
public:
    explicit EnregistrementBinaire(std::size_t taille) : FOctets(taille, 0) {}
    // Wraps bytes read from a file; `nom` and `decalageFichier` locate it in error messages.
    EnregistrementBinaire(std::vector<std::uint8_t> octets, std::string nom = {},
                          std::uint64_t decalageFichier = 0);

    std::size_t taille() const { return FOctets.size(); }
    const std::vector<std::uint8_t>& octets() const { return FOctets; }

    void ecrireInt16(std::size_t decalage, std::int16_t v);
    void ecrireInt32(std::size_t decalage, std::int32_t v);
    void ecrireDouble(std::size_t decalage, double v);
    void ecrireBool(std::size_t decalage, bool v);
    // Writes a short string of `capacite` characters at `decalage` (length byte first, then the
    // characters, then zeros up to the capacity). A longer text is clamped to the capacity.
    void ecrireChaineCourte(std::size_t decalage, std::size_t capacite, std::string_view utf8);

    std::int16_t lireInt16(std::size_t decalage) const;
    std::int32_t lireInt32(std::size_t decalage) const;
    double lireDouble(std::size_t decalage) const;
    bool lireBool(std::size_t decalage) const; // any non-zero byte reads as true
    // A length byte above the capacity is clamped to the capacity.
    std::string lireChaineCourte(std::size_t decalage, std::size_t capacite) const;

private:
    void verifier(std::size_t decalage, std::size_t n) const;

    std::vector<std::uint8_t> FOctets;
    std::string FNom;
    std::uint64_t FDecalageFichier = 0;
};

// Reads a file made of whole records of `tailleRecord` bytes. Throws ErreurFichier naming the
// file, the record and the offset when the file is missing or ends inside a record.
std::vector<EnregistrementBinaire> lireFichierEnregistrements(const std::string& chemin,
                                                              std::size_t tailleRecord);
// Writes records one after the other.
void ecrireFichierEnregistrements(const std::string& chemin,
                                  const std::vector<EnregistrementBinaire>& records);

} // namespace lvx
