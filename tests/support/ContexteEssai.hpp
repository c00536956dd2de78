// Test support: a test's own application context, read from a data root (the assembled
// installation by default) and installed, with that root forced, for the fixture's lifetime;
// the previous context and root come back when it ends. For the tests that link lvx_sources.
#pragma once

#include "common/Chemins.hpp"
#include "common/MessagesLangue.hpp"
#include "hazard/TabEff.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TGrilleDeDefilement.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/TextesEssai.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace lvx::test {

class ContexteEssai {
public:
    explicit ContexteEssai(const std::string& racine = racineInstallee())
        : FRacine(racine), FContexte(racine), FInstallation(FContexte) {}
    ContexteEssai(const std::string& racine, IndiceLangue langue)
        : FRacine(racine), FContexte(racine, langue), FInstallation(FContexte) {}

    const TContexteApplication& contexte() const { return FContexte; }

private:
    RacineForceeEssai FRacine;
    TContexteApplication FContexte;
    TContexteApplication::Installation FInstallation;
};

// The assembled installation's context in French (not installed), for the computations whose
// filter selections are compared with files made with the French catalogues.
inline const TContexteApplication& contexteFrancais() {
    static const TContexteApplication contexte(racineInstallee(), 0);
    return contexte;
}

// Copies under the data root `racine` what a context reads (parameter file, weighting table,
// message catalogues, catalogue tables, tube-grid table) from the assembled installation;
// files already there are kept.
inline void copierFichiersContexte(const std::string& racine) {
    namespace fs = std::filesystem;
    const std::string installee = racineInstallee();
    const auto copier = [&](const std::string& chemin) {
        const fs::path source = resoudreChemin(chemin);
        const fs::path relatif = source.lexically_relative(fs::path(installee));
        const fs::path cible = fs::path(racine) / relatif;
        fs::create_directories(cible.parent_path());
        fs::copy(source, cible, fs::copy_options::skip_existing | fs::copy_options::recursive);
    };
    copier(installee + "EXE\\Lumivex.ini");
    copier(installee + kFichierTableSBRRV);
    fs::create_directories(fs::path(racine) / "Messages");
    copier(installee + "Messages");
    for (int i = 0; i < kNombreTablesSysteme; ++i)
        copier(cheminTableSysteme(static_cast<TableSysteme>(i), installee));
    copier(installee + kFichierGrillesEtTubes);
    copier(installee + kFichierEchelonsSoudage);
}

} // namespace lvx::test
