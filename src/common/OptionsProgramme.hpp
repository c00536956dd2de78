// Start-up options shared by every program of the suite.
#pragma once

#include <string>
#include <vector>

namespace lvx {

// Takes "--root DIR" (or "--root=DIR") and "--threads N" (or "--threads=N") out of the
// arguments, sets the data root override and the thread count of the computations, and returns
// the remaining arguments (argv[0] excluded). Throws ErreurLvx when "--root" has no folder or
// the folder does not exist, and when "--threads" has no positive integer.
std::vector<std::string> appliquerOptionsCommunes(int argc, const char* const* argv);

// Masks floating-point exceptions and applies the common options: the first thing every
// program's main does, before it builds and installs its application context from the data
// root (sources/TContexteApplication.hpp).
std::vector<std::string> demarrerProgramme(int argc, const char* const* argv);

// The lines of a program's --help that name the user guides under the data root `racine`: the
// French and the English PDF (the other languages read the English one).
std::string texteGuidesUtilisateur(const std::string& racine);

} // namespace lvx
