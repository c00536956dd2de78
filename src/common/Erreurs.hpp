// Errors of the suite: one exception type for the system's own failures, one for input files.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lvx {

// A failure of the system, carrying its own text ("cas non géré", "domaine inconnu", ...).
class ErreurLvx : public std::runtime_error {
public:
    explicit ErreurLvx(const std::string& texte) : std::runtime_error(texte) {}
};

// An input/output failure tied to a file and, when known, a line (or a record offset).
// what() reads "<file>, line <n>: <detail>" so that the user can find the fault.
class ErreurFichier : public ErreurLvx {
public:
    ErreurFichier(std::string fichier, std::int64_t ligne, std::string detail);
    explicit ErreurFichier(std::string fichier, std::string detail)
        : ErreurFichier(std::move(fichier), 0, std::move(detail)) {}

    const std::string& fichier() const { return FFichier; }
    std::int64_t ligne() const { return FLigne; } // 0 when the error is not tied to a line
    const std::string& detail() const { return FDetail; }

private:
    std::string FFichier;
    std::int64_t FLigne;
    std::string FDetail;
};

// The frames of the input errors that every reader shares, with %1 .. %4 for their parameters.
// They read in English until a program installs the user's catalogue, so that tools and tests
// give stable texts.
struct TextesErreurFichier {
    std::string aLaLigne = "%1, line %2: %3";                           // file, line, detail
    std::string sansLigne = "%1: %2";                                   // file, detail
    std::string attendu = "expected %1, found %2";                      // expected, found
    std::string finFichier = "expected %1, found the end of the file";  // expected
    std::string horsBornes = "expected %1 between %2 and %3, found %4"; // expected, min, max, found
    // The readers' own words (what a field is, what was found), from the English text the code
    // writes to the user's language. Absent words stay in English.
    std::map<std::string, std::string, std::less<>> vocabulaire;
};
// Installs the frames in the user's language; done once when a program starts.
void installerTextesErreurFichier(TextesErreurFichier textes);
const TextesErreurFichier& textesErreurFichier();

// A reader's words in the installed language: `anglais` as the code writes it, translated when
// the error catalogue holds it.
std::string texteLecteur(std::string_view anglais);

// Replaces %1 .. %9 in `modele` by the parameters in order.
std::string composerMessage(std::string_view modele, std::initializer_list<std::string_view> p);

// "expected <quoi>, found <trouve>" and its kin, in the installed language (quoi and trouve go
// through texteLecteur).
std::string texteAttendu(std::string_view quoi, std::string_view trouve);
std::string texteFinDeFichier(std::string_view quoi);
std::string texteHorsBornes(std::string_view quoi, std::string_view min, std::string_view max,
                            std::string_view trouve);

// The text raised for an enumeration value or case the code does not handle.
inline constexpr const char* kCasNonGere = "cas non géré";

} // namespace lvx
