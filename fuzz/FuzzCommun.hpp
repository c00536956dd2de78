// What the reader fuzz targets share: the data root, a scratch folder, and the rule that an
// ErreurLvx is the right answer to a damaged file while anything else is a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lvx::fuzz {

// Sets the data root once (LVX_FUZZ_RACINE or the build's installation tree) and installs the
// application context read from it.
void initialiser();

// Writes `octets` to `nom` in the scratch folder (on a memory file system when there is one)
// and answers its path.
std::string ecrireTemporaire(const std::string& nom, std::string_view octets);
// The scratch folder, ending with '/'.
const std::string& dossierTemporaire();

// Runs `lire`; an ErreurLvx is the reader refusing the input, which is right.
template <typename F> void essayer(F&& lire);

} // namespace lvx::fuzz

#include "common/Erreurs.hpp"

template <typename F> void lvx::fuzz::essayer(F&& lire) {
    try {
        lire();
    } catch (const ErreurLvx&) {
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);
