// Configuration of the built-in catalogue tables: files, columns and decoders.
#include "sources/CataloguesSysteme.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "hazard/TFiltre.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include <array>
#include <filesystem>

namespace lvx {

namespace {

using Genre = ColonneNumerique::Genre;
constexpr std::int32_t kAucune = TFichierCatalogue::kAucuneColonne;

// Message numbers a .. b as decimal texts.
std::vector<std::string> plage(int a, int b) {
    std::vector<std::string> v;
    for (int n = a; n <= b; ++n)
        v.push_back(std::to_string(n));
    return v;
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct CodageColonne {
    std::int32_t colonne;
    int premier, dernier; // message numbers of values 1 .. n
};

struct Configuration {
    const char* chemin;
    std::int32_t colonnes, categorie, sousCategorie, code, reference1, reference2;
};

const Configuration& configuration(TableSysteme table) {
    static const std::array<Configuration, kNombreTablesSysteme> configs = {{
        {"\\ListeSources\\FOURS.txt", 7, 5, 2, 1, 2, 3},
        {"\\ListeSources\\LAMPGENE.txt", 12, 8, 9, 1, 2, 3},
        {"\\ListeSources\\LAMPSPEC.txt", 13, 7, 8, 1, 2, 3},
        {"\\ListeSources\\SOUDAGE.txt", 10, 7, 6, 1, 2, kAucune},
        {"\\ListeSources\\AutresSources.txt", 6, kAucune, 4, 1, 2, 3},
        {"\\LampesGeneriques\\Repertoire_lampes_generiques.txt", 6, 0, kAucune, 1, 0, kAucune},
        {"\\Filtres\\Filtre_collectif.txt", 8, 6, kAucune, 0, 2, 3},
        {"\\Filtres\\Filtre_individuel.txt", 11, 6, kAucune, 0, 2, 3},
        {"\\Nouveautes\\nouveautes.txt", 4, 0, kAucune, kAucune, kAucune, kAucune},
    }};
    return configs.at(static_cast<std::size_t>(table));
}

std::shared_ptr<const TDecodeurColonne> decodeur(int premierEntete, int dernierEntete,
                                                 std::initializer_list<CodageColonne> codages) {
    auto d = std::make_shared<TDecodeurColonne>(plage(premierEntete, dernierEntete));
    for (const CodageColonne& c : codages)
        d->ajouterDecodageColonne(c.colonne, plage(c.premier, c.dernier));
    return d;
}

std::shared_ptr<const TDecodeurColonne> creeDecodeur(TableSysteme table) {
    switch (table) {
    case TableSysteme::Fours:
        return decodeur(535, 541, {{5, 458, 460}, {2, 462, 469}, {6, 692, 700}});
    case TableSysteme::LampesGenerales:
        return decodeur(543, 554, {{8, 471, 474}, {9, 476, 487}, {7, 716, 748}, {10, 751, 769}});
    case TableSysteme::LampesSpeciales:
        return decodeur(556, 568, {{7, 489, 491}, {8, 493, 501}, {9, 776, 790}, {10, 796, 807}});
    case TableSysteme::Soudage:
        return decodeur(570, 579, {{7, 503, 505}, {6, 507, 512}, {8, 811, 814}});
    case TableSysteme::AutresSources:
        return decodeur(581, 586, {{4, 453, 456}, {5, 706, 711}, {2, 871, 876}});
    case TableSysteme::LampesGeneriques: {
        // Column 5 repeats the heading of column 0; its 23 lamp kinds are named by 412 .. 432
        // then 446 and 447.
        auto d = std::make_shared<TDecodeurColonne>(concat(plage(434, 438), {"434"}));
        d->ajouterDecodageColonne(5, concat(plage(412, 432), {"446", "447"}));
        return d;
    }
    case TableSysteme::FiltresCollectifs:
        return decodeur(526, 533, {{6, 610, 615}, {5, 627, 632}, {4, 642, 645}});
    case TableSysteme::FiltresIndividuels:
        return decodeur(514, 524, {{6, 617, 625}, {5, 634, 640}, {4, 647, 651}});
    case TableSysteme::Nouveautes:
        return nullptr;
    }
    LVX_INATTEIGNABLE("a table outside the enumeration");
}

// Columns the programs read as numbers: the generic lamps' flux law and name message, the news
// items' title and text messages.
std::vector<ColonneNumerique> colonnesNumeriques(TableSysteme table) {
    switch (table) {
    case TableSysteme::LampesGeneriques:
        return {{2, Genre::Reel}, {3, Genre::Reel}, {4, Genre::Entier}};
    case TableSysteme::Nouveautes:
        return {{1, Genre::Entier}, {2, Genre::Entier}};
    default:
        return {};
    }
}

// The table of a built-in source genre (1 special lamps ... 5 other sources).
std::optional<TableSysteme> tableDeGenre(std::int32_t genre) {
    switch (genre) {
    case 1:
        return TableSysteme::LampesSpeciales;
    case 2:
        return TableSysteme::LampesGenerales;
    case 3:
        return TableSysteme::Soudage;
    case 4:
        return TableSysteme::Fours;
    case 5:
        return TableSysteme::AutresSources;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string cheminTableSysteme(TableSysteme table, const std::string& racine, IndiceLangue langue) {
    const std::string chemin = racine + configuration(table).chemin;
    // The generic lamp directory holds codes and message numbers only, the news table message
    // numbers: one table serves every language. The source and filter tables hold texts.
    if (table == TableSysteme::LampesGeneriques || table == TableSysteme::Nouveautes)
        return chemin;
    // The same rule as the filter databases: the English table when the database read is the
    // English one.
    const FamilleFiltres famille = FamilleFiltres::Individuelle;
    if (nomCatalogueFiltres(famille, langue) == nomCatalogueFiltres(famille, 0))
        return chemin;
    const std::string anglais = chemin.substr(0, chemin.size() - 4) + "_eng.txt";
    std::error_code e;
    return std::filesystem::exists(resoudreChemin(anglais), e) ? anglais : chemin;
}

namespace {

// The text reference fields of a table's record. The fields that are codes (the furnace type,
// the kind of other source) name the family the genre already names: the designation alone says
// which source it is.
std::optional<std::string> referenceEnregistrement(const TFichierCatalogue& t, TableSysteme table,
                                                   const std::string& code) {
    const TFichierCatalogue::Enregistrement* e = t.extraireUnEnregistrementParCodeTovel(code);
    if (e == nullptr)
        return std::nullopt;
    const Configuration& c = configuration(table);
    const TDecodeurColonne* d = t.getDecodeur();
    std::string reference;
    for (const std::int32_t colonne : {c.reference1, c.reference2}) {
        if (colonne == kAucune || (d != nullptr && d->colonneEstTraduite(colonne)))
            continue;
        if (!reference.empty())
            reference.push_back(' ');
        reference += t.champ(*e, colonne);
    }
    return reference;
}

} // namespace

std::optional<std::string> referenceCatalogueSysteme(std::int32_t genre, const std::string& code,
                                                     const std::string& racine,
                                                     IndiceLangue langue) {
    const std::optional<TableSysteme> table = tableDeGenre(genre);
    if (!table)
        return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::exists(resoudreChemin(cheminTableSysteme(*table, racine, langue)), ec))
        return std::nullopt;
    return referenceEnregistrement(*creeTableSysteme(*table, racine, langue), *table, code);
}

std::string referenceDansLangue(const std::string& stockee,
                                const std::optional<std::string>& reference_table, bool francais) {
    if (!reference_table)
        return stockee;
    const bool modelisee = stockee.find("(modélisé") != std::string::npos ||
                           stockee.find("(modelled)") != std::string::npos;
    return *reference_table + (modelisee ? (francais ? " (modélisé)" : " (modelled)") : "");
}

std::string referenceSourceInstallee(const TSource& s, const TContexteApplication& contexte) {
    const std::optional<TableSysteme> table = tableDeGenre(s.getNumGenreSource());
    return referenceDansLangue(
        s.getReferenceSource(),
        table ? referenceEnregistrement(contexte.catalogue(*table), *table, s.getCodeTovelSource())
              : std::nullopt,
        codeLangue(contexte.langue()) == "fr");
}

std::shared_ptr<const TDecodeurColonne> decodeurTableSysteme(TableSysteme table) {
    return creeDecodeur(table);
}

std::unique_ptr<TFichierCatalogue> creeTableSysteme(TableSysteme table, const std::string& racine,
                                                    IndiceLangue langue) {
    const Configuration& c = configuration(table);
    return std::make_unique<TFichierCatalogue>(
        cheminTableSysteme(table, racine, langue), c.colonnes, c.categorie, c.sousCategorie, c.code,
        c.reference1, c.reference2, '#', creeDecodeur(table), colonnesNumeriques(table));
}

const TFichierCatalogue& catalogueDeGenre(const TContexteApplication& contexte,
                                          std::int32_t genre) {
    const std::optional<TableSysteme> table = tableDeGenre(genre);
    // The genre of a source read from a room's file: only 1 .. 5 have a built-in table.
    if (!table)
        throw ErreurLvx("no built-in source table for genre " + std::to_string(genre) +
                        " (1 to 5 have one)");
    return contexte.catalogue(*table);
}

} // namespace lvx
