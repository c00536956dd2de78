// Errors of the suite: one exception type for the system's own failures, one for input files.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lvx {

// A piece of an error's text as the code writes it, in English: one of the readers' words ("the
// duration (s)"), a frame with %1 .. %9 for its arguments ("%1 (an integer)"), or a value found
// in a file or computed (a number, a quoted field) that no language changes. A frame of the error
// catalogue is named by its number; the readers' words are found in the catalogue by their
// English text. The edge of a program words the pieces in the user's language (texteErreur,
// common/TexteErreur.hpp); the code and the logs read them in English.
struct Libelle {
    std::int32_t numero = 0;        // message of the error catalogue, 0 for a reader's word
    std::string anglais;            // the text in English, %1 .. %9 for the arguments
    std::vector<Libelle> arguments; // in the order of %1 .. %9
    bool valeur = false;            // shown as it is, in every language

    Libelle() = default;
    // A reader's word: translated when the catalogue holds it, in English otherwise.
    Libelle(std::string mot) : anglais(std::move(mot)) {} // NOLINT: a word reads as a piece
    Libelle(const char* mot) : anglais(mot) {}            // NOLINT
    Libelle(std::string_view mot) : anglais(mot) {}       // NOLINT

    // A value shown as it is.
    static Libelle texteValeur(std::string texte);
    // A frame of the readers' words with its arguments ("%1 (an integer)", {quoi}).
    static Libelle compose(std::string cadre, std::vector<Libelle> arguments);
    // A frame of the error catalogue by its number, with its English text and arguments.
    static Libelle message(std::int32_t numero, std::string anglais,
                           std::vector<Libelle> arguments);
};

// A failure of the system. It keeps its message as pieces (Libelle), worded in the user's
// language at the edge of a program (texteErreur, common/TexteErreur.hpp); what() reads it in
// English, for the code and the logs. A plain text is a single word of the readers.
class ErreurLvx : public std::runtime_error {
public:
    explicit ErreurLvx(const std::string& texte) : std::runtime_error(texte), FMessage(texte) {}
    explicit ErreurLvx(const char* texte) : ErreurLvx(std::string(texte)) {}
    explicit ErreurLvx(Libelle message);

    // The whole message as its pieces.
    const Libelle& libelleComplet() const { return FMessage; }

private:
    Libelle FMessage;
};

// The error catalogue's frames of the input errors, by number.
inline constexpr std::int32_t kMsgErreurALaLigne = 9;   // "%1, line %2: %3"
inline constexpr std::int32_t kMsgErreurSansLigne = 10; // "%1: %2"
inline constexpr std::int32_t kMsgAttendu = 11;         // "expected %1, found %2"
inline constexpr std::int32_t kMsgFinDeFichier = 12;    // "expected %1, found the end of the file"
inline constexpr std::int32_t kMsgHorsBornes = 13;      // "expected %1 between %2 and %3, found %4"

// The pieces of an error: "expected <quoi>, found <trouve>" and its kin.
Libelle libelleAttendu(Libelle quoi, Libelle trouve);
Libelle libelleFinDeFichier(Libelle quoi);
Libelle libelleHorsBornes(Libelle quoi, std::string min, std::string max, std::string trouve);

// An input/output failure tied to a file and, when known, a line (or a record offset), keeping
// its pieces: the file, the line, the message and its arguments (Libelle). what() reads
// "<file>, line <n>: <detail>" in English so that the user can find the fault; libelleComplet()
// holds the same with the frame of the error catalogue around the file, the line and the fault.
class ErreurFichier : public ErreurLvx {
public:
    ErreurFichier(std::string fichier, std::int64_t ligne, Libelle detail);
    ErreurFichier(std::string fichier, std::int64_t ligne, std::string detail)
        : ErreurFichier(std::move(fichier), ligne, Libelle(std::move(detail))) {}
    ErreurFichier(std::string fichier, std::int64_t ligne, const char* detail)
        : ErreurFichier(std::move(fichier), ligne, Libelle(detail)) {}
    explicit ErreurFichier(std::string fichier, std::string detail)
        : ErreurFichier(std::move(fichier), 0, Libelle(std::move(detail))) {}
    ErreurFichier(std::string fichier, const char* detail)
        : ErreurFichier(std::move(fichier), 0, Libelle(detail)) {}

    // "expected <quoi>, found <trouve>" at that line (0: not tied to a line).
    static ErreurFichier attendu(std::string fichier, std::int64_t ligne, Libelle quoi,
                                 Libelle trouve);
    // "expected <quoi>, found the end of the file".
    static ErreurFichier finDeFichier(std::string fichier, std::int64_t ligne, Libelle quoi);
    // "expected <quoi> between <min> and <max>, found <trouve>".
    static ErreurFichier horsBornes(std::string fichier, std::int64_t ligne, Libelle quoi,
                                    std::string min, std::string max, std::string trouve);
    // Any other fault, in the readers' words ("file not found").
    static ErreurFichier detail(std::string fichier, std::int64_t ligne, Libelle detail);

    const std::string& fichier() const { return FFichier; }
    std::int64_t ligne() const { return FLigne; } // 0 when the error is not tied to a line
    // The fault without the file and the line, in English.
    std::string detail() const;
    const Libelle& libelle() const { return FLibelle; }

private:
    std::string FFichier;
    std::int64_t FLigne;
    Libelle FLibelle;
};

// The text of a piece: `cadre` gives the text of each piece that is not a value (its frame in
// some language), and the arguments are put in its %1 .. %9, each worded the same way.
std::string formulerLibelle(const Libelle& libelle,
                            const std::function<std::string(const Libelle&)>& cadre);
// The text of a piece in English, as the code wrote it.
std::string libelleEnAnglais(const Libelle& libelle);

// Replaces %1 .. %9 in `modele` by the parameters in order.
std::string composerMessage(std::string_view modele, std::initializer_list<std::string_view> p);

// The text raised for an enumeration value or case the code does not handle.
inline constexpr const char* kCasNonGere = "cas non géré";

} // namespace lvx
