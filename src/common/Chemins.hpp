// Paths of the installation: the resolver that turns the system's Windows-style relative paths
// ("\ListeSources\FOURS.txt", "EXE\Lumivex.ini", mixed letter case) into paths of this machine.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lvx {

// Backslashes become '/', doubled separators collapse, and each component that does not exist
// as written is matched without regard to letter case among the entries of its folder.
// Components that match nothing (a file about to be created) are kept as written.
std::filesystem::path resoudreChemin(std::string_view chemin);

// Case-insensitive comparison of two file names (ASCII letters only, as the data files use).
bool nomsEgauxSansCasse(std::string_view a, std::string_view b);

} // namespace lvx
