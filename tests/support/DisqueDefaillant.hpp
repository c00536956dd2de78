// Test support: a disk whose operation number `panne` (writes and renames counted together, from
// 0) fails, for the tests of the saves stopped at any one of their writes. A full disk fails
// cleanly (ErreurFichier); a killed process leaves half a temporary file behind and runs no
// clean-up (an exception the save does not catch). Nothing is flushed: the order of the
// operations is what is tested, not the hardware. Reads and deletions go to the real disk.
#pragma once

#include "common/EcritureAtomique.hpp"
#include "common/Erreurs.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lvx::test {

class DisqueDefaillant final : public IDisqueSauvegarde {
public:
    enum class Mode { DisquePlein, Arret };
    // A negative `panne` never fails: the disk only counts.
    DisqueDefaillant(int panne, Mode mode) : FPanne(panne), FMode(mode) {}

    void ecrireEtSynchroniser(const std::filesystem::path& chemin,
                              std::string_view octets) override {
        if (FOperations++ == FPanne) {
            ecrire(chemin, octets.substr(0, octets.size() / 2));
            echouer(chemin);
        }
        ecrire(chemin, octets);
    }
    void remplacer(const std::filesystem::path& source,
                   const std::filesystem::path& cible) override {
        if (FOperations++ == FPanne)
            echouer(cible);
        std::filesystem::rename(source, cible);
    }
    std::optional<std::string> lire(const std::filesystem::path& chemin) override {
        return disqueReel().lire(chemin);
    }
    void supprimer(const std::filesystem::path& chemin) noexcept override {
        disqueReel().supprimer(chemin);
    }

    // The operations asked so far, the failed one included.
    int operations() const { return FOperations; }

private:
    static void ecrire(const std::filesystem::path& chemin, std::string_view octets) {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        if (!f)
            throw ErreurFichier(chemin.string(), "cannot be written");
    }
    [[noreturn]] void echouer(const std::filesystem::path& chemin) const {
        if (FMode == Mode::DisquePlein)
            throw ErreurFichier(chemin.string(), "no space left on the device");
        throw std::runtime_error("killed");
    }
    int FPanne;
    Mode FMode;
    int FOperations = 0;
};

} // namespace lvx::test
