// The "postes" command of lumivex-cli: the fixed and mobile workstations and the grids of a room
// evaluated and printed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lvx {

// lumivex-cli postes FOLDER [--icnirp] [--filtres] [--long]
// Reads FOLDER/Source.DAT and FOLDER/PWF.DAT, gives every source the framework (the regulation,
// or the ICNIRP 2013 guidelines with --icnirp), and for every fixed workstation searches the
// directions of maximum risk and prints: its point, duration and line of sight; the indices per
// domain in its line of sight (with the illuminance received); the direction of maximum risk
// and, per domain, its direction and index; and per source its contribution counts and largest
// index. When the folder holds PWM.DAT, every mobile workstation is computed (the search at
// every point, then each point in its own line of sight) and printed point by point with the
// route indices cumulated over the points; when it holds Grille.DAT, every grid is computed (the
// search in every cell, the line of sight turned toward the worst direction) and printed with
// its indices, its direction of maximum risk and one summary line per cell. Reals in the
// 13-character scientific form. With --filtres, after each location the protective filters
// are searched (eye protection from the individual catalogue for workstations, screens in front
// of each source from the collective catalogue for grids) and printed: the outcome, then per
// list its answer and its good filters (code, scale number, residual index, title), the least
// attenuating first. When FOLDER holds Local.DAT, the room is read whole (Local.DAT and the four
// other room files) and computed as the application does: the framework of Local.DAT unless
// --icnirp is given, every fixed workstation turned toward its direction of maximum risk and
// evaluated in that line of sight, routes and grids as above; the room's dimensions come first,
// and with --filtres the room's three filter selections are printed after each location.
// Every room file is read before anything is computed: a long computation is refused unless
// --long, one of hours always (exposure/TravailCalcul.hpp). Returns the exit code; usage errors
// print to `erreurs` and give 2; file errors propagate.
int commandePostes(const std::vector<std::string>& args, std::ostream& sortie,
                   std::ostream& erreurs);
// The same on the standard output and error streams (the command table's form).
int lancerCommandePostes(const std::vector<std::string>& args);

} // namespace lvx
