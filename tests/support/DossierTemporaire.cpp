// Test support.
#include "support/DossierTemporaire.hpp"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace lvx::test {

// The name joins the process id, a process-wide counter and a random number, so folders made one
// after another in a process, or by test processes running side by side, get different names.
DossierTemporaire::DossierTemporaire() {
    static std::atomic<int> compteur{0};
    std::random_device alea;
    FChemin = std::filesystem::temp_directory_path() /
              ("lvx-test-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++) + "-" +
               std::to_string(alea()));
    std::filesystem::create_directories(FChemin);
}

DossierTemporaire::~DossierTemporaire() {
    // The error code keeps remove_all from throwing out of a destructor; a folder that cannot be
    // removed is left behind without notice.
    std::error_code ec;
    std::filesystem::remove_all(FChemin, ec);
}

void DossierTemporaire::ecrire(const std::string& relatif, const std::string& octets) const {
    const std::filesystem::path p = FChemin / relatif;
    // Parent folders are made first, so a path such as "Source32/x.res" works on an empty folder;
    // trunc replaces an earlier file.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream sortie(p, std::ios::binary | std::ios::trunc);
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!sortie)
        throw std::runtime_error("cannot write " + p.string());
}

// A file that cannot be opened gives an empty string, not an error.
std::string lireOctets(const std::filesystem::path& chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

} // namespace lvx::test
