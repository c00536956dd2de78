// The thread count of the computations.
#include "common/ExecutionParallele.hpp"

#include "common/Erreurs.hpp"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace lvx {

namespace {

std::atomic<int> g_threadsFixes{0};

int coeursMachine() {
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

} // namespace

int analyserNombreThreads(const std::string& texte) {
    std::size_t fin = 0;
    long n = 0;
    try {
        n = std::stol(texte, &fin);
    } catch (const std::exception&) {
        fin = 0;
    }
    if (fin == 0 || fin != texte.size() || n < 1 || n > 4096)
        throw ErreurLvx("expected a thread count (a positive integer), found \"" + texte + "\"");
    return static_cast<int>(n);
}

int nombreThreads() {
    if (const int n = g_threadsFixes.load(); n > 0)
        return n;
    if (const char* v = std::getenv(kVariableThreads); v != nullptr && *v != '\0') {
        try {
            return analyserNombreThreads(v);
        } catch (const ErreurLvx&) {
            // A faulty value in the environment falls back to the cores rather than stopping
            // every program of the suite.
        }
    }
    return coeursMachine();
}

void definirNombreThreads(int n) {
    if (n < 0)
        throw ErreurLvx("expected a thread count of at least 1 (0 for the default), found " +
                        std::to_string(n));
    g_threadsFixes.store(n);
}

} // namespace lvx
