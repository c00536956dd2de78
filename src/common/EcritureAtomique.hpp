// Saves that never leave a half-written file: the new contents go to a temporary file in the
// target's folder, are flushed to the disk, then replace the target in one rename.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lvx {

// The disk operations of a save. The programs use the real disk; a test installs its own
// (GardeDisqueSauvegarde) to fail any one of the writes of a save without a real disk.
class IDisqueSauvegarde {
public:
    virtual ~IDisqueSauvegarde() = default;
    // Creates or truncates `chemin`, writes the bytes and flushes them to the disk (fsync).
    // Throws ErreurFichier on failure.
    virtual void ecrireEtSynchroniser(const std::filesystem::path& chemin,
                                      std::string_view octets) = 0;
    // Replaces `cible` by `source` in one step (rename), then flushes the folder.
    virtual void remplacer(const std::filesystem::path& source,
                           const std::filesystem::path& cible) = 0;
    // The whole contents of a file, or nothing when it does not exist.
    virtual std::optional<std::string> lire(const std::filesystem::path& chemin) = 0;
    virtual void supprimer(const std::filesystem::path& chemin) noexcept = 0;
};

// The disk of the saves: the real one unless a test has installed another.
IDisqueSauvegarde& disqueSauvegarde();
IDisqueSauvegarde& disqueReel();

// Installs a disk for the lifetime of the guard (tests only; one at a time).
class GardeDisqueSauvegarde {
public:
    explicit GardeDisqueSauvegarde(IDisqueSauvegarde& disque);
    ~GardeDisqueSauvegarde();
    GardeDisqueSauvegarde(const GardeDisqueSauvegarde&) = delete;
    GardeDisqueSauvegarde& operator=(const GardeDisqueSauvegarde&) = delete;

private:
    IDisqueSauvegarde* FPrecedent;
};

// Writes `octets` to `chemin` (resolved like every data path): a temporary file next to it,
// fsync, rename over the target. On any failure the temporary file is removed, the target keeps
// its previous contents and an ErreurFichier names the file.
void ecrireFichierAtomique(const std::string& chemin, std::string_view octets);

// Copies the complete current contents of `chemin` to `chemin_secours` the same way, when
// `chemin` exists (a first save has nothing to back up). A backup that cannot be made is an
// error: the save stops before the file it protects is replaced.
void copierSecoursAtomique(const std::string& chemin, const std::string& chemin_secours);

// A 64-bit fingerprint of bytes (FNV-1a): tells whether a file is the one a save wrote.
std::uint64_t empreinte(std::string_view octets);

// The files written while a journal is open, in order: what one save wrote, so that it can be
// listed with their sizes and fingerprints. One journal at a time, on the saving thread.
class JournalSauvegarde {
public:
    struct Fichier {
        std::filesystem::path chemin; // resolved
        std::uint64_t taille = 0;
        std::uint64_t empreinte = 0;
    };
    JournalSauvegarde();
    ~JournalSauvegarde();
    JournalSauvegarde(const JournalSauvegarde&) = delete;
    JournalSauvegarde& operator=(const JournalSauvegarde&) = delete;

    const std::vector<Fichier>& fichiers() const { return FFichiers; }
    // Records a file written outside ecrireFichierAtomique (kept for completeness).
    void noter(const std::filesystem::path& chemin, std::string_view octets);

private:
    std::vector<Fichier> FFichiers;
    JournalSauvegarde* FPrecedent;
};

} // namespace lvx
