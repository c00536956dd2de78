// The "projet" command of lumivex-cli: a saved project computed without a display, its results
// written as CSV files and its whole assessment report.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lvx {

class IDessinateurRapport;
class TProjet;

// lumivex-cli projet FILE.QZ3 [--icnirp] [--filtres] [--rapport] [--csv DIR] [--quiet] [--long]
// Opens the project, computes it under the regulation (or the ICNIRP 2013 guidelines), selects
// the protective filters of the three kinds with --filtres, writes with --csv one file per grid
// (Grille<n>.csv) and per workstation kind (PostesFixes.csv, PostesMobiles.csv), and with
// --rapport the report holding every section as if each "Ajouter au rapport" had been pressed;
// with neither (and without --quiet) it prints the project's summary (imprimeResumeProjet).
// Progress (points done / points in all) goes to the error stream when it is a terminal,
// unless --quiet. A long computation is refused before it starts unless --long, one of hours
// always (exposure/TravailCalcul.hpp). Returns 0 when done, 2 on a usage error; other errors
// propagate.
int commandeProjet(const std::vector<std::string>& args, std::ostream& sortie,
                   std::ostream& erreurs);
int lancerCommandeProjet(const std::vector<std::string>& args);

// The summary of a computed project: per fixed workstation, route and grid its global index,
// the domain that decides it and the source giving the largest index in that domain. `projet`
// prints it when asked for nothing written (no --csv, --rapport or --quiet).
void imprimeResumeProjet(const TProjet& projet, std::ostream& s);

// The CSV files of a computed project in `dossier` (created when missing); answers their paths.
std::vector<std::string> ecritCsvProjet(const TProjet& projet, const std::string& dossier);

} // namespace lvx
