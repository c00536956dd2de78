// The fixed number formats of the system's text files, independent of the process locale.
#pragma once

#include <string>

namespace lvx {

// Fixed point with `decimales` decimals, right-aligned in `largeur` characters; the field widens
// when the number does not fit (it is never truncated).
std::string formatFixe(double x, int largeur, int decimales);

// An integer right-aligned in `largeur` characters, widening when it does not fit.
std::string formatEntier(long long n, int largeur);

// Scientific form of `largeur` characters: a sign position (blank or '-'), one digit, '.',
// (largeur - 9) digits, 'E', the exponent's sign and four exponent digits.
// formatE13(1.23456e-3) == " 1.2346E-0003"; formatE23 has fourteen decimals.
std::string formatScientifique(double x, int largeur);
inline std::string formatE13(double x) {
    return formatScientifique(x, 13);
}
inline std::string formatE23(double x) {
    return formatScientifique(x, 23);
}

// Shortest text that reads back to the same double ("%.15g"-like, always with a point).
std::string formatReelCourt(double x, int chiffres = 15);

} // namespace lvx
