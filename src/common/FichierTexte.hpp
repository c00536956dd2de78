// Text files of the system: written line by line with CRLF in Windows-1252, read as tokens
// separated by blanks, tabs or line ends, with labels skipped by a count of characters.
// Strings in memory are UTF-8; the conversion happens at the file boundary.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace lvx {

enum class Encodage { Cp1252, Utf8 };

// Accumulates a text file in memory and writes it in one piece, so that a failure while
// composing the contents never leaves a half-written file behind.
class EcrivainTexte {
public:
    EcrivainTexte& texte(std::string_view utf8);
    EcrivainTexte& fixe(double x, int largeur, int decimales);
    EcrivainTexte& entier(long long n, int largeur = 0);
    EcrivainTexte& e13(double x);
    EcrivainTexte& e23(double x);
    EcrivainTexte& finLigne();                   // CR LF
    EcrivainTexte& ligne(std::string_view utf8); // text then CR LF

    const std::string& contenu() const { return FContenu; }

    // Writes the contents to `chemin` (resolved like every data path) in the given encoding.
    // Throws ErreurFichier naming the file when it cannot be written.
    void enregistrer(const std::string& chemin, Encodage encodage = Encodage::Cp1252) const;

private:
    std::string FContenu; // UTF-8
};

// Reads a whole text file and hands out its tokens and lines. Errors name the file and the
// line of the fault, with what was expected and what was found.
class LecteurTexte {
public:
    // Reads `chemin` (resolved like every data path). Throws ErreurFichier when it cannot be
    // opened. A UTF-8 byte-order mark is skipped.
    explicit LecteurTexte(const std::string& chemin, Encodage encodage = Encodage::Cp1252);
    // Reads text already in memory; `nom` stands for the file in error messages.
    LecteurTexte(std::string nom, std::string octets, Encodage encodage);

    // Token reads: skip blanks, tabs and line ends, then read one token.
    double lireReel();
    std::int32_t lireEntier();
    std::string lireMot(); // the token as text (UTF-8)

    // Rest of the current line, without its end; moves to the start of the next line (readln).
    std::string lireLigne();
    // Moves to the start of the next line, discarding the rest of the current one.
    void passerLigne();
    // Skips up to n characters of the current line (a label of known width).
    void sauterCaracteres(int n);

    bool finFichier() const { return FPos >= FOctets.size(); }
    // True when only blanks, tabs and line ends remain.
    bool finFichierApresBlancs() const;
    bool finLigne() const;

    std::int64_t numeroLigne() const { return FLigne; }
    const std::string& nomFichier() const { return FNom; }

    // Raises an ErreurFichier at the current line.
    [[noreturn]] void echec(const std::string& detail) const;

private:
    void sauterBlancs();
    std::string_view jeton();
    std::string versUtf8(std::string_view octets) const;

    std::string FNom;
    std::string FOctets;
    Encodage FEncodage;
    std::size_t FPos = 0;
    std::int64_t FLigne = 1;
};

// Parses a real with a point as decimal separator, whatever the process locale. Accepts a
// leading '+', exponents such as "E-0003", and "Nan"/"+Inf"/"-Inf". Returns false on anything
// else, including trailing characters.
bool analyserReel(std::string_view texte, double& valeur);
bool analyserEntier(std::string_view texte, std::int32_t& valeur);

} // namespace lvx
