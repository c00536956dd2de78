// Progress and cancellation of a long computation, shared between the thread that computes and
// the thread that shows it: counts of jobs (grid cells, workstation points) done and in all, and
// a cancel request the computation checks between jobs.
#pragma once

#include <atomic>
#include <cstdint>

namespace lvx {

class TAvancement {
public:
    // Starts a new count of `total` jobs. A cancel asked before is kept (the user may press
    // cancel before the task's first job): one object serves one task.
    void debut(std::int64_t total) {
        FFait.store(0);
        FTotal.store(total);
    }
    void avance(std::int64_t n = 1) { FFait.fetch_add(n); }
    std::int64_t fait() const { return FFait.load(); }
    std::int64_t total() const { return FTotal.load(); }

    // Asked from any thread; the computation stops at the next job boundary.
    void demandeAnnulation() { FAnnulation.store(true); }
    bool annulationDemandee() const { return FAnnulation.load(); }

private:
    std::atomic<std::int64_t> FFait{0};
    std::atomic<std::int64_t> FTotal{0};
    std::atomic<bool> FAnnulation{false};
};

} // namespace lvx
