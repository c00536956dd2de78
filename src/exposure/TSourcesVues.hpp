// The sources the jobs of one computation read: the room's own, or, when the worker wears an eye
// protection, one set of copies wearing it, made once for the whole computation.
#pragma once

#include "exposure/TSurfaceReceptrice.hpp"

#include <memory>
#include <vector>

namespace lvx {

class TFiltre;
class TSource;

// An evaluation only reads its sources (their geometry and spectra), so every job of a
// computation, on any thread, reads the same list: nothing is copied per job or per thread.
class TSourcesVues {
public:
    // The originals (entry 0 empty) must outlive this object and stay unchanged while it lives.
    // With filtre_oeil the list holds copies made in memory, each wearing that eye protection;
    // without it, the originals themselves.
    explicit TSourcesVues(const TabSource& originaux, const TFiltre* filtre_oeil = nullptr);
    ~TSourcesVues();
    TSourcesVues(const TSourcesVues&) = delete;
    TSourcesVues& operator=(const TSourcesVues&) = delete;

    // Entry 0 empty, in the order of the originals.
    const TabSource& sources() const { return FListe; }

private:
    std::vector<std::unique_ptr<TSource>> FCopies;
    TabSource FListe;
};

} // namespace lvx
