// PDF through LibreOffice.
#include "report/ConversionPdf.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Passed to posix_spawn so LibreOffice runs with this process's environment.
extern char** environ;

namespace lvx {

namespace fs = std::filesystem;

std::string programmeLibreOffice() {
    const char* path = std::getenv("PATH");
    // Every PATH folder is searched for soffice before any is searched for libreoffice; an unset
    // PATH finds nothing.
    for (const char* nom : {"soffice", "libreoffice"}) {
        std::istringstream dossiers(path ? path : "");
        for (std::string dossier; std::getline(dossiers, dossier, ':');) {
            if (dossier.empty())
                continue;
            const fs::path candidat = fs::path(dossier) / nom;
            std::error_code ec;
            // Only an executable regular file counts; an error from is_regular_file is treated as
            // absence.
            if (fs::is_regular_file(candidat, ec) && access(candidat.c_str(), X_OK) == 0)
                return candidat.string();
        }
    }
    return {};
}

std::string convertitEnPdf(const std::string& rtf, const std::string& profil) {
    const std::string soffice = programmeLibreOffice();
    if (soffice.empty())
        throw ErreurLvx("LibreOffice is not installed (no soffice in the PATH): no PDF");
    // Absolute paths, so neither the document nor --outdir depends on the working directory.
    const fs::path document = fs::absolute(resoudreChemin(rtf));
    fs::path pdf = document;
    // --convert-to names its output after the document in --outdir, which is this path.
    pdf.replace_extension(".pdf");
    std::error_code ec;
    fs::remove(pdf, ec); // a PDF left by an earlier run must not pass for this one's

    // The arguments go to the program as they are: no shell reads them.
    std::vector<std::string> args = {soffice,
                                     "-env:UserInstallation=file://" +
                                         fs::absolute(resoudreChemin(profil)).string(),
                                     "--headless",
                                     "--convert-to",
                                     "pdf",
                                     "--outdir",
                                     document.parent_path().string(),
                                     document.string()};
    // argv points into the strings of args, which must live until the spawn, and it ends with the
    // null pointer exec requires.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its messages are not the user's concern: the outcome is the PDF.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn answers an error number instead of setting errno, and it takes soffice as a
    // path, without a PATH search.
    const int erreur = posix_spawn(&pid, soffice.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0)
        throw ErreurFichier::detail(rtf, 0,
                                    Libelle::compose("LibreOffice could not be started (%1)",
                                                     {Libelle::texteValeur(soffice)}));
    int statut = 0;
    // The wait is retried when a signal interrupts it; on any other failure statut stays 0, which
    // reads as a normal exit, so the PDF check decides.
    while (waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
    // Success needs exit status 0 and a PDF present; the removal above keeps a stale one from
    // counting.
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0 || !fs::is_regular_file(pdf, ec))
        throw ErreurFichier(rtf, "LibreOffice wrote no PDF of it");
    return pdf.string();
}

} // namespace lvx
