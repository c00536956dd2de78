// Test support of the exposure layer.
#include "support/SourcesEssai.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

namespace lvx::test {

std::unique_ptr<TSource> sourceCatalogue(const std::string& code, const TPoint3DLvx& centre,
                                         double rx, double ry, double rz, TypeRefVLE referentiel) {
    auto s = std::make_unique<TSource>(contexteFrancais());
    s->initGenreSource(kGenreFours);
    s->initReferenceSource("Essai " + code, code);
    s->initTypeSource(contexteFrancais(), racineInstallee() + "Source32/",
                      racineInstallee() + "Courbes/", code + ".QZS", code + ".CG");
    s->positionne(centre);
    s->initInclinaison(rx, ry, rz);
    s->initRefVLE(referentiel);
    return s;
}

TabSource liste(const std::vector<std::unique_ptr<TSource>>& sources) {
    TabSource l{nullptr};
    for (const auto& s : sources)
        l.push_back(s.get());
    return l;
}

void AvecCatalogue::SetUp() {
    FContexte.emplace(racineInstallee());
}

void AvecCatalogue::TearDown() {
    FContexte.reset();
}

} // namespace lvx::test
