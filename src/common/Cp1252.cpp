// Conversion between Windows-1252 and UTF-8.
#include "common/Cp1252.hpp"

#include <array>

namespace lvx {

namespace {
// Code points of the bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char32_t, 32> kPlage80 = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
} // namespace

void ajouterUtf8(std::string& sortie, char32_t c) {
    if (c < 0x80) {
        sortie.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        sortie.push_back(static_cast<char>(0xC0 | (c >> 6)));
        sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        sortie.push_back(static_cast<char>(0xE0 | (c >> 12)));
        sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        sortie.push_back(static_cast<char>(0xF0 | (c >> 18)));
        sortie.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char32_t decoderUtf8(std::string_view texte, std::size_t& pos) {
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char c0 = octet(pos);
    if (c0 < 0x80) {
        ++pos;
        return c0;
    }
    int suite = 0;
    char32_t c = 0;
    if ((c0 & 0xE0) == 0xC0) {
        suite = 1;
        c = c0 & 0x1F;
    } else if ((c0 & 0xF0) == 0xE0) {
        suite = 2;
        c = c0 & 0x0F;
    } else if ((c0 & 0xF8) == 0xF0) {
        suite = 3;
        c = c0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + static_cast<std::size_t>(suite) >= texte.size()) { // sequence cut short
        ++pos;
        return 0xFFFD;
    }
    for (int k = 1; k <= suite; ++k) {
        const unsigned char ck = octet(pos + static_cast<std::size_t>(k));
        if ((ck & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (ck & 0x3F);
    }
    pos += static_cast<std::size_t>(suite) + 1;
    return c;
}

std::string cp1252VersUtf8(std::string_view octets) {
    std::string sortie;
    sortie.reserve(octets.size());
    for (const char ch : octets) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            sortie.push_back(ch);
        else if (b < 0xA0)
            ajouterUtf8(sortie, kPlage80[b - 0x80]);
        else
            ajouterUtf8(sortie, b);
    }
    return sortie;
}

std::string utf8VersCp1252(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    std::size_t pos = 0;
    while (pos < texte.size()) {
        const char32_t c = decoderUtf8(texte, pos);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            sortie.push_back(static_cast<char>(c));
            continue;
        }
        char remplacement = '?';
        for (std::size_t i = 0; i < kPlage80.size(); ++i) {
            if (kPlage80[i] == c && c != 0xFFFD) {
                remplacement = static_cast<char>(0x80 + i);
                break;
            }
        }
        sortie.push_back(remplacement);
    }
    return sortie;
}

} // namespace lvx
