// The application context: the installation read once.
#include "sources/TContexteApplication.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"

namespace lvx {

TContexteApplication::TContexteApplication(const std::string& racine)
    : TContexteApplication(racine, langueDeLaRacine(racine)) {}

TContexteApplication::TContexteApplication(const std::string& racine, IndiceLangue langue)
    : FRacine(racine), FLangue(langue), FTablesPonderation(std::make_shared<const TabEff>(
                                            chargeTabEff(racine + kFichierTableSBRRV))) {
    for (int i = 0; i < kNombreTablesSysteme; ++i)
        FCatalogues[static_cast<std::size_t>(i)] =
            creeTableSysteme(static_cast<TableSysteme>(i), racine);
    LecteurTexte f(racine + "MESSAGES\\" + nomFichierLangue("IntitSource", langue, ".txt"),
                   Encodage::Utf8);
    while (!f.finFichier())
        FNomsGenres.push_back(f.lireLigne());
}

const TFichierCatalogue& TContexteApplication::catalogue(TableSysteme table) const {
    return *FCatalogues.at(static_cast<std::size_t>(table));
}

const std::string& TContexteApplication::nomGenreSource(std::int32_t genre) const {
    if (genre < 1 || static_cast<std::size_t>(genre) > FNomsGenres.size())
        throw ErreurLvx("no name for the source genre " + std::to_string(genre) + " (1.." +
                        std::to_string(FNomsGenres.size()) + ")");
    return FNomsGenres[static_cast<std::size_t>(genre - 1)];
}

} // namespace lvx
