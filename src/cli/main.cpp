// lumivex-cli: the suite without a display, for batch work and for printing results as text.
#include "CommandePostes.hpp"
#include "CommandeProjet.hpp"
#include "CommandeSource.hpp"
#include "CommandesMesures.hpp"
#include "common/Erreurs.hpp"
#include "common/OptionsProgramme.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "common/TexteErreur.hpp"
#include "hazard/LibellesDomaines.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TReflecteursGeneriques.hpp"

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

int commandeSourceType(const Arguments& args) {
    return lvx::commandeSource(lvx::contexteInstalle(), args, std::cout, std::cerr);
}

int commandeCourbe(const Arguments& args) {
    return lvx::commandeCourbe(args, std::cout, std::cerr);
}

int commandeSpectre(const Arguments& args) {
    return lvx::commandeSpectre(lvx::contexteInstalle(), args, std::cout, std::cerr);
}

int commandeVersion(const Arguments&) {
    const lvx::IndiceLangue langue = lvx::contexteInstalle().langue();
    std::cout << "Lumivex " << lvx::versionLogiciel() << '\n'
              << "language: " << lvx::codeLangue(langue) << '\n'
              << "data root: " << lvx::repertoireRacine() << '\n';
    return 0;
}

// The hazard domains as the windows number them, their codes in the CSV columns and their names
// in the user's language.
int commandeDomaines(const Arguments& args) {
    if (!args.empty()) {
        std::cerr << "usage: lumivex-cli domaines\n";
        return 2;
    }
    for (const lvx::DomaineRisque& d : lvx::domainesRisqueEtGlobal())
        std::cout << (d.numero > 0 ? std::to_string(d.numero) : std::string("-")) << '\t' << d.code
                  << '\t'
                  << lvx::TMessageLvx::recupererMessage(d.msgNom, lvx::TypeMessage::Intitule)
                  << '\n';
    return 0;
}

void afficherAide(std::ostream& sortie) {
    sortie << "usage: lumivex-cli [--root DIR] [--threads N] COMMAND [ARGS]\n"
              "  --threads N  run the computations on N threads (default: LUMIVEX_THREADS, else\n"
              "               every core); the results are the same whatever N\n"
              "commands:\n"
              "  --version    print the installed version, the language and the data root\n"
              "  source CODE [--catalogue FILE.Lst] [--observer X Y Z [--direction DX DY DZ]]\n"
              "               [--duration T]\n"
              "               print a source type: reference observer, surfaces, effective\n"
              "               values per domain under each framework and, for an observer in\n"
              "               the source frame, the configuration-factor ratio and radiance share\n"
              "  courbe FILE.(ies|ldt|CG) [--cg OUT.CG]\n"
              "               read a photometric file (IES LM-63, EULUMDAT or a curve file) and\n"
              "               print its planes and angles, the curve's grid, the greatest\n"
              "               intensity and where it lies and the flux integrated over the\n"
              "               table; with --cg write the curve file\n"
              "  spectre FILE --unite U [--luminance]\n"
              "               read a spectrum text file in unit U (W/m2/nm, mW/m2/nm, uW/m2/nm,\n"
              "               uW/cm2/nm, W/cm2/nm; with --luminance the same with /sr before\n"
              "               /nm) and print what was set aside and the effective values\n"
              "  domaines     print the hazard domains: the number the windows show, the code of\n"
              "               the CSV columns and the name in the installed language\n"
              "  postes FOLDER [--icnirp] [--filtres] [--long]\n"
              "               evaluate the fixed workstations of a room (Source.DAT and PWF.DAT\n"
              "               in FOLDER, or a project's data folder) under the regulation or\n"
              "               ICNIRP 2013 and print their indices, directions of maximum risk\n"
              "               and source contributions; with\n"
              "               --filtres, also the protective filters that suffice\n"
              "  projet FILE.QZ3 [--icnirp] [--filtres] [--rapport [--pdf]] [--csv DIR]\n"
              "               [--quiet] [--long]\n"
              "               open and compute a project (the regulation or ICNIRP 2013); with\n"
              "               --filtres select the protective filters, with --csv write one CSV\n"
              "               file per grid and per workstation kind into DIR, with --rapport\n"
              "               write the whole report into the project's report directory,\n"
              "               with --pdf also its PDF when LibreOffice is installed; with none\n"
              "               of --csv, --rapport and --quiet, print each workstation's, route's\n"
              "               and grid's global index, its deciding domain and source;\n"
              "               progress on a terminal unless --quiet\n"
              "  A computation of more points and sources than a few minutes' worth is\n"
              "  refused unless --long is given; one of hours is refused always.\n"
           << lvx::texteGuidesUtilisateur(lvx::repertoireRacine());
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Arguments args = lvx::demarrerProgramme(argc, argv);
        lvx::enregistrerModelesGeneriques();
        const std::map<std::string, std::function<int(const Arguments&)>> commandes = {
            {"--version", commandeVersion},
            {"version", commandeVersion},
            {"source", commandeSourceType},
            {"postes", lvx::lancerCommandePostes},
            {"projet", lvx::lancerCommandeProjet},
            {"domaines", commandeDomaines},
            {"courbe", commandeCourbe},
            {"spectre", commandeSpectre},
        };
        if (args.empty() || args[0] == "--help" || args[0] == "-h") {
            afficherAide(args.empty() ? std::cerr : std::cout);
            return args.empty() ? 2 : 0;
        }
        const auto it = commandes.find(args[0]);
        if (it == commandes.end()) {
            std::cerr << "lumivex-cli: unknown command '" << args[0] << "'\n";
            afficherAide(std::cerr);
            return 2;
        }
        // The program's context: the installation read once, installed for every command.
        const lvx::TContexteApplication contexte(lvx::repertoireRacine());
        const lvx::TContexteApplication::Installation installation(contexte);
        try {
            return it->second(Arguments(args.begin() + 1, args.end()));
        } catch (const std::exception& e) {
            // Worded in the user's language.
            std::cerr << "lumivex-cli: " << lvx::texteException(e, &contexte.textes()) << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "lumivex-cli: " << e.what() << '\n';
        return 1;
    }
}
