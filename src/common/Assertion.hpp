// Checks of what the code itself guarantees (every value of an enumeration handled by its
// switch, a kind that only the code chooses), active in every build. A broken check throws
// ErreurInterne reading "<file under src/>:<line>: <what>": the windows and lumivex-cli report it
// at the boundary where they report any failure, so the user keeps the chance to save; it is no
// ErreurLvx, so that no reader takes it for a fault of its file. What a file or a user can reach
// is no assertion: it stays an error with its message.
#pragma once

#include <stdexcept>

namespace lvx {

class ErreurInterne : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void echecAssertion(const char* fichier, int ligne, const char* quoi);

} // namespace lvx

#define LVX_ASSERT(condition)                                                                      \
    ((condition) ? static_cast<void>(0) : ::lvx::echecAssertion(__FILE__, __LINE__, #condition))
// A place the code never reaches (after a switch that handles every value of its enumeration).
#define LVX_INATTEIGNABLE(quoi) ::lvx::echecAssertion(__FILE__, __LINE__, quoi)
