// Saves through a temporary file, fsync and rename.
#include "common/EcritureAtomique.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace lvx {

namespace {

std::string texteErrno() {
    return std::strerror(errno);
}

// Flushes a folder so that a rename inside it survives a power cut.
void synchroniserDossier(const std::filesystem::path& dossier) {
    const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return; // some file systems refuse to open a folder: the rename itself stands
    ::fsync(fd);
    ::close(fd);
}

class DisqueReel final : public IDisqueSauvegarde {
public:
    void ecrireEtSynchroniser(const std::filesystem::path& chemin,
                              std::string_view octets) override {
        const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            throw ErreurFichier::detail(chemin.string(), 0,
                                        Libelle::compose("cannot be opened for writing (%1)",
                                                         {Libelle::texteValeur(texteErrno())}));
        std::size_t ecrits = 0;
        while (ecrits < octets.size()) {
            const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const std::string cause = texteErrno();
                ::close(fd);
                throw ErreurFichier::detail(chemin.string(), 0,
                                            Libelle::compose("could not be written completely (%1)",
                                                             {Libelle::texteValeur(cause)}));
            }
            ecrits += static_cast<std::size_t>(n);
        }
        if (::fsync(fd) != 0) {
            const std::string cause = texteErrno();
            ::close(fd);
            throw ErreurFichier::detail(chemin.string(), 0,
                                        Libelle::compose("could not be flushed to the disk (%1)",
                                                         {Libelle::texteValeur(cause)}));
        }
        if (::close(fd) != 0)
            throw ErreurFichier::detail(
                chemin.string(), 0,
                Libelle::compose("could not be closed (%1)", {Libelle::texteValeur(texteErrno())}));
    }

    void remplacer(const std::filesystem::path& source,
                   const std::filesystem::path& cible) override {
        std::error_code ec;
        std::filesystem::rename(source, cible, ec);
        if (ec)
            throw ErreurFichier::detail(
                cible.string(), 0,
                Libelle::compose("cannot be replaced (%1)", {Libelle::texteValeur(ec.message())}));
        synchroniserDossier(cible.parent_path());
    }

    std::optional<std::string> lire(const std::filesystem::path& chemin) override {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(chemin, ec))
            return std::nullopt;
        std::ifstream entree(chemin, std::ios::binary);
        if (!entree)
            throw ErreurFichier(chemin.string(), "cannot be opened for reading");
        std::string octets((std::istreambuf_iterator<char>(entree)),
                           std::istreambuf_iterator<char>());
        if (entree.bad())
            throw ErreurFichier(chemin.string(), "read error");
        return octets;
    }

    void supprimer(const std::filesystem::path& chemin) noexcept override {
        std::error_code ec;
        std::filesystem::remove(chemin, ec);
    }
};

std::atomic<IDisqueSauvegarde*>& disqueInstalle() {
    static std::atomic<IDisqueSauvegarde*> d{nullptr};
    return d;
}

std::atomic<JournalSauvegarde*>& journalOuvert() {
    static std::atomic<JournalSauvegarde*> j{nullptr};
    return j;
}

// A temporary name in the target's folder, so that the rename never crosses file systems. The
// counter keeps two saves of one process apart; the process number, two processes.
std::filesystem::path nomTemporaire(const std::filesystem::path& cible) {
    static std::atomic<unsigned> compteur{0};
    std::filesystem::path p = cible;
    p += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(compteur++);
    return p;
}

void ecrireResolu(const std::filesystem::path& vrai, const std::string& nom,
                  std::string_view octets, bool noter) {
    IDisqueSauvegarde& disque = disqueSauvegarde();
    const std::filesystem::path temporaire = nomTemporaire(vrai);
    try {
        disque.ecrireEtSynchroniser(temporaire, octets);
        disque.remplacer(temporaire, vrai);
    } catch (const ErreurFichier& e) {
        disque.supprimer(temporaire);
        throw ErreurFichier::detail(nom, 0, e.libelle());
    }
    if (JournalSauvegarde* j = journalOuvert().load(); j != nullptr && noter)
        j->noter(vrai, octets);
}

} // namespace

IDisqueSauvegarde& disqueReel() {
    static DisqueReel d;
    return d;
}

IDisqueSauvegarde& disqueSauvegarde() {
    IDisqueSauvegarde* d = disqueInstalle().load();
    return d != nullptr ? *d : disqueReel();
}

GardeDisqueSauvegarde::GardeDisqueSauvegarde(IDisqueSauvegarde& disque)
    : FPrecedent(disqueInstalle().exchange(&disque)) {}

GardeDisqueSauvegarde::~GardeDisqueSauvegarde() {
    disqueInstalle().store(FPrecedent);
}

void ecrireFichierAtomique(const std::string& chemin, std::string_view octets) {
    ecrireResolu(resoudreChemin(chemin), chemin, octets, true);
}

void copierSecoursAtomique(const std::string& chemin, const std::string& chemin_secours) {
    std::optional<std::string> precedent;
    try {
        precedent = disqueSauvegarde().lire(resoudreChemin(chemin));
    } catch (const ErreurFichier& e) {
        throw ErreurFichier::detail(chemin, 0,
                                    Libelle::compose("cannot be backed up: %1", {e.libelle()}));
    }
    if (!precedent)
        return;
    try {
        // A backup is not a file of the save: the journal lists only what the save wrote.
        ecrireResolu(resoudreChemin(chemin_secours), chemin_secours, *precedent, false);
    } catch (const ErreurFichier& e) {
        throw ErreurFichier::detail(
            chemin_secours, 0, Libelle::compose("the backup could not be made: %1", {e.libelle()}));
    }
}

std::uint64_t empreinte(std::string_view octets) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : octets) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

JournalSauvegarde::JournalSauvegarde() : FPrecedent(journalOuvert().exchange(this)) {}

JournalSauvegarde::~JournalSauvegarde() {
    journalOuvert().store(FPrecedent);
}

void JournalSauvegarde::noter(const std::filesystem::path& chemin, std::string_view octets) {
    FFichiers.push_back({chemin, octets.size(), empreinte(octets)});
}

} // namespace lvx
