// The information texts of the installed tree: present in the four languages, readable, and
// quoting the same limit values, durations and standards in every language.
#include "common/TextesInformation.hpp"
#include "common/Chemins.hpp"
#include "common/Cp1252.hpp"
#include "common/ParametresApplication.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace lvx {
namespace {

constexpr IndiceLangue kLangues[] = {0, 1, 2, 3}; // fr, en, sp, de

std::u32string decoder(std::string_view texte) {
    std::u32string points;
    for (std::size_t pos = 0; pos < texte.size();)
        points.push_back(decoderUtf8(texte, pos));
    return points;
}

bool chiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool espaceInsecable(char32_t c) {
    return c == U'\u00A0' || c == U'\u202F';
}

// The ASCII character of a superscript digit or minus sign, 0 for any other character.
char exposant(char32_t c) {
    switch (c) {
    case U'\u2070':
        return '0';
    case U'\u00B9':
        return '1';
    case U'\u00B2':
        return '2';
    case U'\u00B3':
        return '3';
    case U'\u207B':
        return '-';
    default:
        return (c >= U'\u2074' && c <= U'\u2079') ? static_cast<char>('4' + (c - U'\u2074')) : 0;
    }
}

// The numbers of a text, written so that the four languages compare: groups of three digits
// after a no-break space continue the number ("10 000"), a comma or point between digits is the
// decimal point, and superscript digits right after a number are its exponent ("10⁶" → "10^6").
std::set<std::string> nombres(std::string_view texte) {
    const std::u32string p = decoder(texte);
    std::set<std::string> trouves;
    std::size_t i = 0;
    while (i < p.size()) {
        if (!chiffre(p[i])) {
            ++i;
            continue;
        }
        std::string n;
        while (i < p.size()) {
            if (chiffre(p[i])) {
                n.push_back(static_cast<char>(p[i++]));
            } else if (espaceInsecable(p[i]) && i + 3 < p.size() && chiffre(p[i + 1]) &&
                       chiffre(p[i + 2]) && chiffre(p[i + 3]) &&
                       (i + 4 == p.size() || !chiffre(p[i + 4]))) {
                ++i;
            } else if ((p[i] == U',' || p[i] == U'.') && i + 1 < p.size() && chiffre(p[i + 1])) {
                n.push_back('.');
                ++i;
            } else {
                break;
            }
        }
        if (i < p.size() && exposant(p[i]) != 0) {
            n.push_back('^');
            while (i < p.size() && exposant(p[i]) != 0)
                n.push_back(exposant(p[i++]));
        }
        trouves.insert(n);
    }
    return trouves;
}

TEST(TextesInformation, NombresLusDeLaMemeFaconDansLesQuatreLangues) {
    struct Cas {
        const char* texte;
        std::set<std::string> attendus;
    };
    const Cas cas[] = {
        {"10\u202F000 J/m² en 8 h", {"10000", "8"}},
        {"0,35 W/m² ou 0.35 W/m²", {"0.35"}},
        {"LB ≤ 10⁶ J·m⁻²·sr⁻¹", {"10^6"}},
        {"18\u00A0000 × t^−0,75", {"18000", "0.75"}},
        {"EN 166, EN 169 et 2,8 × 10⁷ / Cα.", {"166", "169", "2.8", "10^7"}},
        {"1. Supprimer 12 345", {"1", "12", "345"}}, // an ordinary space never groups digits
    };
    for (const Cas& c : cas)
        EXPECT_EQ(nombres(c.texte), c.attendus) << c.texte;
}

std::string lire(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::filesystem::path cheminInstalle(const char* base, IndiceLangue langue) {
    return resoudreChemin(std::string(LVX_TEST_ROOT) + "Messages\\" +
                          nomFichierLangue(base, langue, ".txt"));
}

TEST(TextesInformation, ChaqueFenetreTrouveSonTexteDansLesQuatreLangues) {
    for (const char* base : kTextesInformation) {
        for (IndiceLangue langue : kLangues) {
            const std::filesystem::path chemin = cheminInstalle(base, langue);
            ASSERT_TRUE(std::filesystem::is_regular_file(chemin)) << chemin << " is missing";
            const std::string texte = lire(chemin);
            // A page of text, not a stub.
            EXPECT_GT(texte.size(), 1000u) << chemin << ": " << texte.size() << " bytes";
            std::size_t pos = 0;
            while (pos < texte.size()) {
                const std::size_t debut = pos;
                if (decoderUtf8(texte, pos) == U'\uFFFD') {
                    ADD_FAILURE() << chemin << ": invalid UTF-8 at byte " << debut;
                    break;
                }
            }
            for (std::size_t k = 0; k < texte.size(); ++k) {
                const bool crSeul =
                    texte[k] == '\r' && (k + 1 == texte.size() || texte[k + 1] != '\n');
                const bool lfSeul = texte[k] == '\n' && (k == 0 || texte[k - 1] != '\r');
                if (crSeul || lfSeul) {
                    ADD_FAILURE() << chemin << ": line end other than CR LF at byte " << k;
                    break;
                }
            }
        }
    }
}

std::string liste(const std::set<std::string>& s) {
    std::ostringstream o;
    for (const std::string& n : s)
        o << ' ' << n;
    return o.str();
}

TEST(TextesInformation, LesQuatreLanguesCitentLesMemesNombres) {
    for (const char* base : kTextesInformation) {
        const std::set<std::string> reference = nombres(lire(cheminInstalle(base, 0)));
        for (IndiceLangue langue : {IndiceLangue{1}, IndiceLangue{2}, IndiceLangue{3}}) {
            const std::set<std::string> autres = nombres(lire(cheminInstalle(base, langue)));
            std::set<std::string> manquants, enTrop;
            for (const std::string& n : reference)
                if (!autres.count(n))
                    manquants.insert(n);
            for (const std::string& n : autres)
                if (!reference.count(n))
                    enTrop.insert(n);
            EXPECT_TRUE(manquants.empty() && enTrop.empty())
                << nomFichierLangue(base, langue, ".txt") << " against "
                << nomFichierLangue(base, 0, ".txt") << ": missing" << liste(manquants)
                << "; not in the French text" << liste(enTrop);
        }
    }
}

} // namespace
} // namespace lvx
