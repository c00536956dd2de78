// RTF to text for the tests.
#include "support/LectureRtf.hpp"

#include "common/Cp1252.hpp"

#include <cctype>
#include <set>
#include <vector>

namespace lvx::test {

std::string texteDeRtf(std::string_view rtf) {
    // Groups whose contents are not text of the body.
    static const std::set<std::string> kIgnores = {"fonttbl", "colortbl",   "header", "footer",
                                                   "pict",    "stylesheet", "info",   "fldinst"};
    std::string texte;
    // One entry per open group; a new group starts with its parent's state, so everything nested
    // in an ignored group stays ignored, and the bottom entry is never popped, so a stray '}'
    // cannot empty the stack.
    std::vector<bool> ignore = {false};
    std::size_t sauterApresU = 0;
    for (std::size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (c == '{') {
            ignore.push_back(ignore.back());
            ++i;
        } else if (c == '}') {
            if (ignore.size() > 1)
                ignore.pop_back();
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c == '\\') {
            if (i + 1 >= rtf.size())
                break;
            const char n = rtf[i + 1];
            if (n == '\\' || n == '{' || n == '}') {
                if (!ignore.back())
                    texte += n;
                i += 2;
            } else if (n == '\'') {
                // Exactly two hex digits follow the quote, so the read moves on by four:
                // backslash, quote and the two digits.
                const std::string hex(rtf.substr(i + 2, 2));
                if (!ignore.back() && sauterApresU == 0)
                    texte += cp1252VersUtf8(
                        std::string(1, static_cast<char>(std::stoi(hex, nullptr, 16))));
                if (sauterApresU > 0)
                    --sauterApresU;
                i += 4;
            } else if (n == '*') {
                // \* marks a destination the reader may not know, so the whole current group is
                // dropped.
                ignore.back() = true;
                i += 2;
            } else if (std::isalpha(static_cast<unsigned char>(n))) {
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                    ++j;
                const std::string mot(rtf.substr(i + 1, j - i - 1));
                std::size_t k = j;
                if (k < rtf.size() &&
                    (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k]))))
                    ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                    ++k;
                const std::string nombre(rtf.substr(j, k - j));
                if (k < rtf.size() && rtf[k] == ' ')
                    ++k;
                i = k;
                // This applies to the group the word opens, as in {\fonttbl ...}, until its '}'
                // pops the entry.
                if (kIgnores.contains(mot)) {
                    ignore.back() = true;
                    continue;
                }
                if (ignore.back())
                    continue;
                if (mot == "par" || mot == "line" || mot == "row" || mot == "page")
                    texte += '\n';
                else if (mot == "tab")
                    texte += '\t';
                else if (mot == "cell")
                    texte += " | ";
                else if (mot == "u") {
                    int u = std::stoi(nombre);
                    // Values above 32767 are written as signed 16-bit numbers: -3913 + 65536 =
                    // 61623.
                    if (u < 0)
                        u += 65536;
                    // A surrogate pair is joined by the reader of the second half.
                    static char32_t haut = 0;
                    if (u >= 0xD800 && u < 0xDC00) {
                        haut = static_cast<char32_t>(u);
                    } else if (u >= 0xDC00 && u < 0xE000) {
                        ajouterUtf8(texte, 0x10000 + ((haut - 0xD800) << 10) +
                                               static_cast<char32_t>(u - 0xDC00));
                    } else {
                        ajouterUtf8(texte, static_cast<char32_t>(u));
                    }
                    sauterApresU = 1;
                }
            } else {
                i += 2; // \~, \-, \_ and the like
            }
        } else {
            if (sauterApresU > 0) {
                --sauterApresU;
            } else if (!ignore.back()) {
                texte += c;
            }
            ++i;
        }
    }
    return texte;
}

} // namespace lvx::test
