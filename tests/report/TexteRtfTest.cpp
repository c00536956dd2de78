// Escaping of user texts into RTF and the brace check of documents.
#include "report/TexteRtf.hpp"

#include <gtest/gtest.h>

namespace lvx {
namespace {

// One escaping case: a name for the trace, the UTF-8 input and the exact RTF expected.
struct CasEchappement {
    const char* nom;
    std::string texte; // UTF-8
    std::string rtf;
};

// Code points above 32767 are written as signed 16-bit values followed by "?": U+FB01 (64257)
// gives -1279, and U+1F600 is split into two surrogates. The malformed byte gives -3, which is
// 65533 minus 65536.
TEST(TexteRtf, EchappeCeQueRtfInterpreteraitEtLesCaracteresNonAscii) {
    const CasEchappement cas[] = {
        {"ascii unchanged", "Poste 3 : 12.5 m", "Poste 3 : 12.5 m"},
        {"backslash", "C:\\Projets\\atelier", "C:\\\\Projets\\\\atelier"},
        {"braces", "{groupe}", "\\{groupe\\}"},
        {"control word look-alike", "\\par{\\b x}", "\\\\par\\{\\\\b x\\}"},
        {"latin-1 letter", "\xC3\xA9t\xC3\xA9", "\\'e9t\\'e9"},
        {"euro (0x80 in Windows-1252)", "\xE2\x82\xAC", "\\'80"},
        {"oe ligature (0x9C)", "\xC5\x93uvre", "\\'9cuvre"},
        {"degree and micro", "\xC2\xB0 \xC2\xB5m", "\\'b0 \\'b5m"},
        {"greek lambda outside Windows-1252", "\xCE\xBB = 555 nm", "\\u955? = 555 nm"},
        {"above 32767 written negative", "\xEF\xAC\x81", "\\u-1279?"},            // U+FB01
        {"emoji as a surrogate pair", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"}, // U+1F600
        {"malformed UTF-8",
         "a\xFF"
         "b",
         "a\\u-3?b"},
        {"tab and line ends", "a\tb\r\nc\nd\re", "a\\tab b\\line c\\line d\\line e"},
        {"other control character",
         std::string("a\x01"
                     "b"),
         "a\\'01b"},
        {"empty", "", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string rtf = echapperTexteRtf(c.texte);
        EXPECT_EQ(rtf, c.rtf);
        // Beyond the table, every output must be 7-bit and must leave the brace depth at zero.
        for (const char octet : rtf)
            EXPECT_LT(static_cast<unsigned char>(octet), 0x80) << "8-bit byte in " << rtf;
        EXPECT_EQ(profondeurAccoladesRtf(rtf), 0);
    }
}

// Backslash-escaped braces and backslashes are skipped. A close that drives the depth below zero
// is kept as the result.
TEST(TexteRtf, ProfondeurAccoladesIgnoreLesAccoladesEchappees) {
    EXPECT_EQ(profondeurAccoladesRtf("{\\rtf1 {\\b x}}"), 0);
    EXPECT_EQ(profondeurAccoladesRtf("{\\rtf1 \\{ \\} \\\\}"), 0);
    EXPECT_EQ(profondeurAccoladesRtf("{\\rtf1 {\\header x}"), 1);
    EXPECT_EQ(profondeurAccoladesRtf("{a}}{"), -1); // a close before its open is never undone
    EXPECT_EQ(profondeurAccoladesRtf("{\\\\}"), 0); // an escaped backslash does not eat the brace
}

} // namespace
} // namespace lvx
