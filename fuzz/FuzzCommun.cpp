// What the reader fuzz targets share.
#include "FuzzCommun.hpp"

#include "common/ParametresApplication.hpp"
#include "sources/TContexteApplication.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace lvx::fuzz {

void initialiser() {
    // The context of the fuzz program, installed for the rest of the process like a program's.
    static const TContexteApplication contexte([] {
        const char* racine = std::getenv("LVX_FUZZ_RACINE");
        definirRacineForcee(racine != nullptr && *racine != '\0' ? racine : LVX_FUZZ_RACINE);
        return repertoireRacine();
    }());
    static const TContexteApplication::Installation installation(contexte);
}

const std::string& dossierTemporaire() {
    static const std::string dossier = [] {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        const std::filesystem::path d = base / ("lvx-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string() + "/";
    }();
    return dossier;
}

std::string ecrireTemporaire(const std::string& nom, std::string_view octets) {
    const std::string chemin = dossierTemporaire() + nom;
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

} // namespace lvx::fuzz
