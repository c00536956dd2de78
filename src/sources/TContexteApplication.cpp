// The application context: the installation read once.
#include "sources/TContexteApplication.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/TGrilleDeDefilement.hpp"

#include <atomic>
#include <cassert>

namespace lvx {

namespace {

// Written by the installations on the main thread before tasks start, read by any thread.
std::atomic<const TContexteApplication*> gContexteInstalle{nullptr};

} // namespace

// The language comes from the root's parameter file; the other constructor then does all the
// reading.
TContexteApplication::TContexteApplication(const std::string& racine)
    : TContexteApplication(racine, langueDeLaRacine(racine)) {}

TContexteApplication::TContexteApplication(const std::string& racine, IndiceLangue langue)
    : FTextes(racine, langue), FTablesPonderation(std::make_shared<const TabEff>(
                                   chargeTabEff(racine + kFichierTableSBRRV))) {
    // Each system table is read in turn. Only a failing news table is tolerated: its slot stays
    // null and its error text is kept for catalogue() to raise later.
    for (int i = 0; i < kNombreTablesSysteme; ++i) {
        const auto table = static_cast<TableSysteme>(i);
        try {
            FCatalogues[static_cast<std::size_t>(i)] = creeTableSysteme(table, racine, langue);
        } catch (const ErreurFichier& e) {
            // The news are not worth a failed start: the news window reports the error.
            if (table != TableSysteme::Nouveautes)
                throw;
            FErreurNouveautes = e.libelleComplet();
        }
    }
    FGrillesEtTubes = std::make_shared<const TableGrillesEtTubes>(
        lireTableGrillesEtTubes(racine + kFichierGrillesEtTubes));
    FEchelonsSoudage = std::make_shared<const TableEchelonsSoudage>(
        TableEchelonsSoudage::lire(racine + kFichierEchelonsSoudage));
    // One genre name per line, in UTF-8 and in file order. nomGenreSource maps genre 1 to the
    // first line.
    LecteurTexte f(racine + "MESSAGES\\" + nomFichierLangue("IntitSource", langue, ".txt"),
                   Encodage::Utf8);
    while (!f.finFichier())
        FNomsGenres.push_back(f.lireLigne());
    LecteurTexte parametres(racine + "EXE\\Lumivex.ini");
    const std::string cle = "PART_CONE=";
    // Only the first cle.size() + 6 = 16 characters are compared, so any line beginning
    // "PART_CONE=RAYONS" chooses the rays. Anything else keeps the exact shares.
    const std::string ligne = lireLigneCle(cle, parametres);
    if (ligne.compare(0, cle.size() + 6, cle + "RAYONS") == 0)
        FMethodePartCone = MethodePartCone::Rayons;
}

const TFichierCatalogue& TContexteApplication::catalogue(TableSysteme table) const {
    // at() bounds the index. A null entry can only be the news table after a failed read.
    const auto& lu = FCatalogues.at(static_cast<std::size_t>(table));
    if (!lu)
        throw ErreurLvx(FErreurNouveautes);
    return *lu;
}

const std::string& TContexteApplication::nomGenreSource(std::int32_t genre) const {
    // With 12 names, genres 1..12 are accepted and 0 or 13 raise.
    if (genre < 1 || static_cast<std::size_t>(genre) > FNomsGenres.size())
        throw ErreurLvx("no name for the source genre " + std::to_string(genre) + " (1.." +
                        std::to_string(FNomsGenres.size()) + ")");
    return FNomsGenres[static_cast<std::size_t>(genre - 1)];
}

std::shared_ptr<const CatalogueFiltres>
TContexteApplication::cataloguesFiltres(FamilleFiltres famille) const {
    const auto i = static_cast<std::size_t>(famille);
    // If the read throws, call_once leaves the flag unset, so the next call reads again.
    // Concurrent first callers wait for the one that reads.
    std::call_once(FFiltresLus.at(i),
                   [&] { FFiltres[i] = lireCatalogueFiltres(racine(), famille, langue()); });
    return FFiltres[i];
}

const TContexteApplication* TContexteApplication::installe() {
    // Acquire pairs with the exchange and store of Installation, so a reader sees a fully built
    // context.
    return gContexteInstalle.load(std::memory_order_acquire);
}

// FTextes is declared first, so the texts are installed before the context. The exchange returns
// the context being replaced, which the destructor puts back.
TContexteApplication::Installation::Installation(const TContexteApplication& contexte)
    : FTextes(contexte.textes()), FInstalle(&contexte),
      FPrecedent(gContexteInstalle.exchange(&contexte, std::memory_order_acq_rel)) {}

TContexteApplication::Installation::~Installation() {
    // Installations end in the reverse order of their making.
    assert(gContexteInstalle.load(std::memory_order_acquire) == FInstalle);
    // Puts back the context this installation replaced, which may be null.
    gContexteInstalle.store(FPrecedent, std::memory_order_release);
}

const TContexteApplication& contexteInstalle() {
    const TContexteApplication* c = TContexteApplication::installe();
    if (c == nullptr)
        throw ErreurLvx("no application context is installed: the installation's tables are "
                        "read when the program starts (a test installs its own context)");
    return *c;
}

} // namespace lvx
