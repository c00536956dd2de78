// The threads of the computations: how many (the machine's cores unless the program or the
// environment says otherwise) and the loop that runs independent jobs on them through oneTBB.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

namespace lvx {

// The environment variable that sets the thread count of every program ("1", "2", ...).
inline constexpr const char* kVariableThreads = "LUMIVEX_THREADS";

// The thread count of the next computations: the value given to definirNombreThreads, else a
// positive integer in LUMIVEX_THREADS, else the machine's cores. Always at least 1.
int nombreThreads();
// n >= 1 fixes the count (lumivex-cli --threads N); 0 goes back to the default rule. A negative
// count raises ErreurLvx.
void definirNombreThreads(int n);
// Reads a thread count written in an option or the environment: a positive integer, else
// ErreurLvx naming what was found.
int analyserNombreThreads(const std::string& texte);

// Runs f(k) for every k in [0, n), each k one job, on nombreThreads() threads; with one thread
// (or one job) in the calling thread, in order. The jobs must not depend on each other: the
// caller folds what they return in its own order. The first exception a job raises is raised
// here once the running jobs are over; the jobs not yet started are dropped.
template <typename F> void pourChaqueTache(std::size_t n, F&& f) {
    const int threads = nombreThreads();
    if (threads <= 1 || n <= 1) {
        for (std::size_t k = 0; k < n; ++k)
            f(k);
        return;
    }
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer does not see the synchronisation inside the scheduler's library (it is not
    // built instrumented) and would report the scheduler's own hand-overs. The sanitizer build
    // runs the same jobs on plain threads that take them in turn, so that every report is about
    // our code.
    std::atomic<std::size_t> suivant{0};
    std::exception_ptr premiere;
    std::mutex verrou;
    std::vector<std::thread> fils;
    const auto travaille = [&] {
        for (std::size_t k = suivant.fetch_add(1); k < n; k = suivant.fetch_add(1)) {
            try {
                f(k);
            } catch (...) {
                const std::lock_guard<std::mutex> garde(verrou);
                if (!premiere)
                    premiere = std::current_exception();
                suivant.store(n);
            }
        }
    };
    for (int t = 1; t < threads && static_cast<std::size_t>(t) < n; ++t)
        fils.emplace_back(travaille);
    travaille();
    for (std::thread& t : fils)
        t.join();
    if (premiere)
        std::rethrow_exception(premiere);
#else
    tbb::task_arena arene(threads);
    arene.execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<std::size_t>(0, n, 1),
            [&](const tbb::blocked_range<std::size_t>& r) {
                for (std::size_t k = r.begin(); k != r.end(); ++k)
                    f(k);
            },
            tbb::simple_partitioner());
    });
#endif
}

} // namespace lvx
