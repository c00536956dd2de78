// Start-up options shared by every program.
#include "common/OptionsProgramme.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ExecutionParallele.hpp"
#include "common/ParametresApplication.hpp"

#include <filesystem>

namespace lvx {

std::vector<std::string> appliquerOptionsCommunes(int argc, const char* const* argv) {
    std::vector<std::string> reste;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string dossier;
        if (arg == "--threads") {
            if (i + 1 >= argc)
                throw ErreurLvx("--threads: expected a thread count after the option");
            definirNombreThreads(analyserNombreThreads(argv[++i]));
            continue;
        }
        if (arg.rfind("--threads=", 0) == 0) {
            definirNombreThreads(analyserNombreThreads(arg.substr(10)));
            continue;
        }
        if (arg == "--root") {
            if (i + 1 >= argc)
                throw ErreurLvx("--root: expected a folder after the option");
            dossier = argv[++i];
        } else if (arg.rfind("--root=", 0) == 0) {
            dossier = arg.substr(7);
        } else {
            reste.push_back(arg);
            continue;
        }
        std::error_code ec;
        if (dossier.empty() || !std::filesystem::is_directory(dossier, ec))
            throw ErreurLvx("--root " + dossier + ": no such folder");
        definirRacineForcee(dossier);
    }
    return reste;
}

std::vector<std::string> demarrerProgramme(int argc, const char* const* argv) {
    masquerExceptionsFlottantes();
    return appliquerOptionsCommunes(argc, argv);
}

std::string texteGuidesUtilisateur(const std::string& racine) {
    const auto guide = [&racine](const char* code) {
        return resoudreChemin(racine + "PDF\\Guide_UtilisationLumivex" + code + ".pdf").string();
    };
    return "user guide (F1 in the windows opens it at the window's chapter):\n"
           "  " +
           guide("FR") + "  (French)\n  " + guide("EN") +
           "  (English; also for Spanish and German)\n";
}

} // namespace lvx
