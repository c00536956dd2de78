// Text of an RTF document: escaping of user texts and the brace check.
#include "report/TexteRtf.hpp"

#include "common/Cp1252.hpp"

#include <cstdint>

namespace lvx {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void ajouterOctetHex(std::string& sortie, unsigned char octet) {
    sortie += "\\'";
    sortie.push_back(kHex[octet >> 4]);
    sortie.push_back(kHex[octet & 0x0F]);
}

// \uN takes a signed 16-bit decimal: units above 32767 are written as negative numbers.
void ajouterUniteUtf16(std::string& sortie, std::uint16_t unite) {
    sortie += "\\u";
    sortie += std::to_string(static_cast<std::int16_t>(unite));
    sortie.push_back('?');
}

} // namespace

std::string echapperTexteRtf(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size() + utf8.size() / 8);
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = decoderUtf8(utf8, pos);
        switch (c) {
        case U'\\':
        case U'{':
        case U'}':
            sortie.push_back('\\');
            sortie.push_back(static_cast<char>(c));
            continue;
        case U'\t':
            sortie += "\\tab ";
            continue;
        case U'\r':
            if (pos < utf8.size() && utf8[pos] == '\n')
                ++pos;
            sortie += "\\line ";
            continue;
        case U'\n':
            sortie += "\\line ";
            continue;
        default:
            break;
        }
        if (c < 0x20 || c == 0x7F) {
            ajouterOctetHex(sortie, static_cast<unsigned char>(c));
            continue;
        }
        if (c < 0x80) {
            sortie.push_back(static_cast<char>(c));
            continue;
        }
        // A character that Windows-1252 holds is written as its byte; the converter gives '?'
        // for any other, and U+FFFD (a malformed sequence) is never one of its bytes.
        std::string utf8Seul;
        ajouterUtf8(utf8Seul, c);
        const std::string octet = utf8VersCp1252(utf8Seul);
        if (c != 0xFFFD && octet.size() == 1 && octet[0] != '?') {
            ajouterOctetHex(sortie, static_cast<unsigned char>(octet[0]));
            continue;
        }
        if (c < 0x10000) {
            ajouterUniteUtf16(sortie, static_cast<std::uint16_t>(c));
        } else {
            const char32_t v = c - 0x10000;
            ajouterUniteUtf16(sortie, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            ajouterUniteUtf16(sortie, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return sortie;
}

int profondeurAccoladesRtf(std::string_view rtf) {
    int profondeur = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            ++i; // the escaped character (or the first letter of a control word) is not a brace
        } else if (c == '{') {
            ++profondeur;
        } else if (c == '}') {
            if (--profondeur < 0)
                return -1;
        }
    }
    return profondeur;
}

} // namespace lvx
