// Conversion between Windows-1252 (the 8-bit encoding of data files) and UTF-8 (memory).
#pragma once

#include <string>
#include <string_view>

namespace lvx {

// Every Windows-1252 byte maps to one character; the five undefined bytes map to U+FFFD.
std::string cp1252VersUtf8(std::string_view octets);

// Characters that Windows-1252 cannot hold become '?'; malformed UTF-8 bytes also become '?'.
std::string utf8VersCp1252(std::string_view texte);

// Decodes one UTF-8 code point at pos and advances pos; returns U+FFFD on a malformed sequence.
char32_t decoderUtf8(std::string_view texte, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void ajouterUtf8(std::string& sortie, char32_t c);

} // namespace lvx
