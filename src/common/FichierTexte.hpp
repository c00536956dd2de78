// Text files of the system: written line by line with CRLF in Windows-1252, read as tokens
// separated by blanks, tabs or line ends, with labels skipped by a count of characters.
// Strings in memory are UTF-8; the conversion happens at the file boundary.
#pragma once

#include "common/Erreurs.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

    // Writes the contents to `chemin` (resolved like every data path) in the given encoding,
    // through a temporary file and a rename (ecrireFichierAtomique): the file holds either its
    // previous contents or the new ones. Throws ErreurFichier naming the file on failure.
    void enregistrer(const std::string& chemin, Encodage encodage = Encodage::Cp1252) const;

private:
    std::string FContenu; // UTF-8
};

// Reads a whole text file and hands out its tokens and lines. Errors name the file and the
// line of the fault, with what was expected and what was found.
class LecteurTexte {
public:
    // Reads `chemin` (resolved like every data path). Throws ErreurFichier when it cannot be
    // opened, or when it holds zero bytes or begins with a UTF-16 byte-order mark (no text file
    // of the system does). A UTF-8 byte-order mark is skipped.
    explicit LecteurTexte(const std::string& chemin, Encodage encodage = Encodage::Cp1252);
    // Reads text already in memory; `nom` stands for the file in error messages.
    LecteurTexte(std::string nom, std::string octets, Encodage encodage);

    // Token reads: skip blanks, tabs and line ends, then read one token. A real must be finite:
    // "Nan", "Inf" and literals beyond the range of a double are refused with the line.
    double lireReel();
    std::int32_t lireEntier();
    std::string lireMot(); // the token as text (UTF-8)
    // The same, naming what was expected in the error: a reader's words ("the duration (s)"), or
    // a frame of them with its arguments (Libelle::compose).
    double lireReel(const Libelle& quoi);
    std::int32_t lireEntier(const Libelle& quoi);
    // Checked token reads: the error gives the bounds and the value found. Values that make no
    // sense (a negative length, a zero duration, a million cells) stop here, at their line.
    double lireReelEntre(const Libelle& quoi, double min, double max);
    double lireReelPositif(const Libelle& quoi); // finite and > 0
    std::int32_t lireEntierEntre(const Libelle& quoi, std::int32_t min, std::int32_t max);

    // Line reads of the line formats. Each refuses the end of the file naming what was expected.
    std::string ligneObligatoire(const Libelle& quoi);
    // The blank-separated fields of a required line.
    std::vector<std::string> champsLigne(const Libelle& quoi);
    // A required line holding one integer, or one finite real, with blanks around it allowed.
    std::int32_t entierSurLigne(const Libelle& quoi);
    double reelSurLigne(const Libelle& quoi);

    // Rest of the current line, without its end; moves to the start of the next line (readln).
    std::string lireLigne();
    // Moves to the start of the next line, discarding the rest of the current one.
    void passerLigne();
    // Skips up to n characters of the current line (a label of known width).
    void sauterCaracteres(int n);

    bool finFichier() const { return FPos >= FOctets.size(); }
    // Bytes not yet read: the bound of any count read from the file, checked before allocating.
    std::size_t octetsRestants() const { return FOctets.size() - std::min(FPos, FOctets.size()); }
    // True when only blanks, tabs and line ends remain.
    bool finFichierApresBlancs() const;
    bool finLigne() const;

    std::int64_t numeroLigne() const { return FLigne; }
    const std::string& nomFichier() const { return FNom; }

    // Raises an ErreurFichier at the current line.
    [[noreturn]] void echec(const Libelle& detail) const;
    // Raises "expected <quoi>, found <trouve>" at the current line or at `ligne`.
    [[noreturn]] void echecAttendu(const Libelle& quoi, const Libelle& trouve) const;
    [[noreturn]] void echecAttendu(std::int64_t ligne, const Libelle& quoi,
                                   const Libelle& trouve) const;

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

// The text without its leading and trailing blanks, tabs and line ends.
std::string sansBlancsAutour(std::string_view texte);
// The blank- or tab-separated words of a line.
std::vector<std::string> champsDe(std::string_view ligne);
// A line as an error message shows what was found: "\"text\"", or "an empty line".
std::string texteTrouve(std::string_view ligne);

// Parses a real with a point as decimal separator, whatever the process locale. Accepts a
// leading '+', exponents such as "E-0003", and "Nan"/"+Inf"/"-Inf". Returns false on anything
// else, including trailing characters.
bool analyserReel(std::string_view texte, double& valeur);
bool analyserEntier(std::string_view texte, std::int32_t& valeur);

} // namespace lvx
