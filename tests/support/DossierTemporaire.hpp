// Test support: a temporary folder removed at the end of the test, and small file helpers.
#pragma once

#include <filesystem>
#include <string>

namespace lvx::test {

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& chemin() const { return FChemin; }
    // The folder as a data root: its path with a trailing '/'.
    std::string racine() const { return FChemin.string() + "/"; }

    // Writes `octets` as they stand to a file under the folder, creating its parent folders.
    void ecrire(const std::string& relatif, const std::string& octets) const;

private:
    std::filesystem::path FChemin;
};

std::string lireOctets(const std::filesystem::path& chemin);

// The assembled installation tree of the build and the source tree.
inline std::string racineInstallee() {
    return LVX_TEST_ROOT;
}
inline std::string racineSources() {
    return LVX_SOURCE_DIR;
}

} // namespace lvx::test
