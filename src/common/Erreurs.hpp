// Errors of the suite: one exception type for the system's own failures, one for input files.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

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

// The text raised for an enumeration value or case the code does not handle.
inline constexpr const char* kCasNonGere = "cas non géré";

} // namespace lvx
