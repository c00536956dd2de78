// Broken assertions: the file named from its folder under src/ (or tests/), not from the build
// machine.
#include "common/Assertion.hpp"

#include <string>
#include <string_view>

namespace lvx {

void echecAssertion(const char* fichier, int ligne, const char* quoi) {
    std::string_view f(fichier);
    for (const std::string_view dossier : {"src/", "tests/"})
        if (const std::size_t i = f.rfind(dossier); i != std::string_view::npos) {
            f.remove_prefix(i + dossier.size());
            break;
        }
    throw ErreurInterne(std::string(f) + ":" + std::to_string(ligne) + ": " + quoi);
}

} // namespace lvx
