// What a program reads once from its installation and then hands to what needs it: the data
// root, the language, the spectral weighting table, the built-in catalogue tables and the names
// of the source genres. Owned by the program (tests build their own); nothing in it changes
// after construction, so every thread may read it.
#pragma once

#include "common/DEFTYPE.hpp"
#include "hazard/TabEff.hpp"
#include "sources/CataloguesSysteme.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

class TContexteApplication {
public:
    // Reads under racine (ending with a separator) the language of its parameter file, its
    // weighting table, its nine catalogue tables and the genre names of that language. Any
    // missing or faulty file raises ErreurFichier naming it; nothing is kept then.
    explicit TContexteApplication(const std::string& racine);
    // The same with the language chosen by the caller rather than the parameter file.
    TContexteApplication(const std::string& racine, IndiceLangue langue);

    const std::string& racine() const { return FRacine; }
    IndiceLangue langue() const { return FLangue; }
    // Shared, never changed: spectra built with it keep their own copy of the values.
    const TabEff& tablesPonderation() const { return *FTablesPonderation; }
    const TFichierCatalogue& catalogue(TableSysteme table) const;
    // Name of genre g (1 .. 12) in the context's language; ErreurLvx outside the file's lines.
    const std::string& nomGenreSource(std::int32_t genre) const;

private:
    std::string FRacine;
    IndiceLangue FLangue = 0;
    std::shared_ptr<const TabEff> FTablesPonderation;
    std::array<std::shared_ptr<const TFichierCatalogue>, kNombreTablesSysteme> FCatalogues;
    std::vector<std::string> FNomsGenres;
};

} // namespace lvx
