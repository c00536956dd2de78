// Protective filters.
#include "hazard/TFiltre.hpp"

#include "common/Chemins.hpp"
#include "common/Cp1252.hpp"
#include "common/EnregistrementBinaire.hpp"
#include "common/Erreurs.hpp"
#include "common/FormatTexte.hpp"
#include "common/ParametresApplication.hpp"

#include <cmath>
#include <filesystem>

namespace lvx {

namespace {

// Cuts a UTF-8 text to `n` characters (each maps to one Windows-1252 byte).
std::string couper(const std::string& texte, std::size_t n) {
    // pos moves over one whole UTF-8 sequence per character, so the cut never splits a character.
    // For example, couper("Éclat", 2) stops after the two-byte É and the c and returns 3 bytes. A
    // text shorter than n comes back whole.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < texte.size(); ++i)
        decoderUtf8(texte, pos);
    return texte.substr(0, pos);
}

// A transmission is a fraction: NaN, an infinity, a negative value or one above 1 would be
// multiplied into every effective value behind the filter. The record is refused with its
// number, its offset and the wavelength of the first faulty sample.
void verifieTransmissions(const std::string& chemin, std::size_t indice, const Rfiltre& f) {
    // Samples are numbered from 1, matching the spectrum's 1-based arrays.
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        const double t = f.Spectre.Valeur[k];
        // Written as an in-range test so that NaN, for which every comparison is false, fails it,
        // as the infinities do.
        if (t >= 0 && t <= 1)
            continue;
        // The record number is 1-based and the offset is in bytes: the third record (indice 2)
        // reads "record 3 (offset 17200)".
        Libelle ou =
            Libelle::compose("record %1 (offset %2)",
                             {Libelle::texteValeur(std::to_string(indice + 1)),
                              Libelle::texteValeur(std::to_string(indice * kTailleRfiltre))});
        Libelle quoi =
            Libelle::compose("the transmission at %1 nm",
                             {Libelle::texteValeur(std::to_string(f.Spectre.Lambda[k]))});
        throw ErreurFichier::detail(
            chemin, 0,
            Libelle::compose("%1: %2", {std::move(ou), libelleHorsBornes(std::move(quoi), "0", "1",
                                                                         formatReelCourt(t))}));
    }
}

} // namespace

EnregistrementBinaire versEnregistrement(const Rfiltre& f) {
    EnregistrementBinaire r(kTailleRfiltre);
    // Each string takes one length byte plus its capacity, which gives the offsets: 0 + 9 = 9, 9 +
    // 9 = 18, 18 + 16 = 34, 34 + 31 = 65, 65 + 26 = 91. Norme ends at 136 + 26 = 162.
    r.ecrireChaineCourte(0, kSTR8, f.nomFiltre);
    r.ecrireChaineCourte(9, kSTR8, f.Nomfich);
    r.ecrireChaineCourte(18, kSTR15, f.Fournisseur);
    r.ecrireChaineCourte(34, kSTR30, f.Reference);
    r.ecrireChaineCourte(65, kSTR25, f.Materiau);
    r.ecrireChaineCourte(91, kSTR25, f.Typeprotec);
    r.ecrireDouble(120, f.Ech2356);
    r.ecrireDouble(128, f.Ech1900);
    r.ecrireChaineCourte(136, kSTR25, f.Norme);
    ecrireRcRepartSpect(r, kDecalageSpectreFiltre, f.Spectre);
    r.ecrireDouble(8584, f.TVis2356);
    r.ecrireDouble(8592, f.Tvis1900);
    return r;
}

// Must use the same offsets as versEnregistrement, field for field, or a saved file would read
// back shifted.
Rfiltre depuisEnregistrement(const EnregistrementBinaire& r) {
    Rfiltre f;
    f.nomFiltre = r.lireChaineCourte(0, kSTR8);
    f.Nomfich = r.lireChaineCourte(9, kSTR8);
    f.Fournisseur = r.lireChaineCourte(18, kSTR15);
    f.Reference = r.lireChaineCourte(34, kSTR30);
    f.Materiau = r.lireChaineCourte(65, kSTR25);
    f.Typeprotec = r.lireChaineCourte(91, kSTR25);
    f.Ech2356 = r.lireDouble(120);
    f.Ech1900 = r.lireDouble(128);
    f.Norme = r.lireChaineCourte(136, kSTR25);
    f.Spectre = lireRcRepartSpect(r, kDecalageSpectreFiltre);
    f.TVis2356 = r.lireDouble(8584);
    f.Tvis1900 = r.lireDouble(8592);
    return f;
}

std::vector<Rfiltre> lireFichierFiltres(const std::string& chemin) {
    // The file is read as whole records of kTailleRfiltre bytes. An empty file is refused here, so
    // TFiltre::init can take front().
    const auto records = lireFichierEnregistrements(chemin, kTailleRfiltre);
    if (records.empty())
        throw ErreurFichier::detail(
            chemin, 0,
            Libelle::compose("holds no filter record (expected at least %1 bytes)",
                             {Libelle::texteValeur(std::to_string(kTailleRfiltre))}));
    std::vector<Rfiltre> filtres;
    filtres.reserve(records.size());
    // Each record is checked right after decoding, so one bad transmission refuses the whole file
    // and no filter from it is returned.
    for (std::size_t i = 0; i < records.size(); ++i) {
        filtres.push_back(depuisEnregistrement(records[i]));
        verifieTransmissions(chemin, i, filtres.back());
    }
    return filtres;
}

void ecrireFichierFiltres(const std::string& chemin, const std::vector<Rfiltre>& filtres) {
    std::vector<EnregistrementBinaire> records;
    records.reserve(filtres.size());
    for (const auto& f : filtres)
        records.push_back(versEnregistrement(f));
    ecrireFichierEnregistrements(chemin, records);
}

std::string cheminFichierFiltre(const std::string& racine, const std::string& code) {
    // The code is cut to 8 characters, the STR8 capacity of Nomfich, so a longer code finds the
    // same file as its stored form.
    return racine + "Filtres\\" + couper(code, kSTR8) + ".QZF";
}

std::string nomCatalogueFiltres(FamilleFiltres famille, IndiceLangue langue) {
    // Index 0 is French; every other index reads the English file.
    const bool francais = langue == 0;
    if (famille == FamilleFiltres::Collective)
        return francais ? "TFILTRE_Col.QZF" : "TFILTRE_Col_eng.QZF";
    return francais ? "TFILTRE_Ind.QZF" : "TFILTRE_Ind_eng.QZF";
}

std::string nomCatalogueFiltresUtilisateur(FamilleFiltres famille) {
    return famille == FamilleFiltres::Collective ? "MesFiltres_Col.QZF" : "MesFiltres_Ind.QZF";
}

std::shared_ptr<const CatalogueFiltres>
lireCatalogueFiltres(const std::string& racine, FamilleFiltres famille, IndiceLangue langue) {
    std::vector<std::string> fichiers{nomCatalogueFiltres(famille, langue)};
    const std::string perso = nomCatalogueFiltresUtilisateur(famille);
    // The error_code overload of exists reports a failure as false instead of throwing, so an
    // unreadable path just leaves the user catalogue out.
    std::error_code e;
    if (std::filesystem::exists(resoudreChemin(racine + "Filtres\\" + perso), e))
        fichiers.push_back(perso);
    return lireCatalogueFiltres(racine, std::move(fichiers));
}

std::shared_ptr<const CatalogueFiltres> lireCatalogueFiltres(const std::string& racine,
                                                             std::vector<std::string> fichiers) {
    auto catalogue = std::make_shared<CatalogueFiltres>();
    catalogue->fichiers = std::move(fichiers);
    // Files are read in the given order and an unreadable one throws, so no partial catalogue is
    // returned. The empty label makes initIntitule build one from supplier and reference.
    for (const std::string& fichier : catalogue->fichiers)
        for (const Rfiltre& r : lireFichierFiltres(racine + "Filtres\\" + fichier)) {
            auto f = std::make_shared<TFiltre>();
            f->init(r, "");
            catalogue->filtres.push_back(std::move(f));
        }
    return catalogue;
}

TFiltre::TFiltre(const std::string& racine, const std::string& nom_fichier,
                 const std::string& intitule) {
    init(racine, nom_fichier, intitule);
}

// Only the file's first record is used. lireFichierFiltres has already refused an empty file, so
// front() has an element.
void TFiltre::init(const std::string& racine, const std::string& nom_fichier,
                   const std::string& intitule) {
    const std::vector<Rfiltre> filtres =
        lireFichierFiltres(cheminFichierFiltre(racine, nom_fichier));
    FCaractFiltre = filtres.front();
    initIntitule(intitule);
}

void TFiltre::init(const TFiltre& filtre) {
    // Goes through the record overload, so the strings are cut again and FNbVal is set from the
    // grid.
    init(filtre.FCaractFiltre, filtre.FIntitule);
}

void TFiltre::init(const Rfiltre& r, const std::string& intitule) {
    FCaractFiltre = r;
    // Strings are cut to their record capacities, so versEnregistrement stores them with no
    // further cutting.
    FCaractFiltre.nomFiltre = couper(r.nomFiltre, kSTR8);
    FCaractFiltre.Nomfich = couper(r.Nomfich, kSTR8);
    FCaractFiltre.Fournisseur = couper(r.Fournisseur, kSTR15);
    FCaractFiltre.Reference = couper(r.Reference, kSTR30);
    FCaractFiltre.Materiau = couper(r.Materiau, kSTR25);
    FCaractFiltre.Typeprotec = couper(r.Typeprotec, kSTR25);
    FCaractFiltre.Norme = couper(r.Norme, kSTR25);
    FNbVal = static_cast<std::int32_t>(kNbLongueursOnde);
    initIntitule(intitule);
}

void TFiltre::initIntitule(const std::string& intitule) {
    // With no label given, supplier and reference are joined without a space and cut to 45
    // characters, their two capacities 15 + 30.
    FIntitule = !intitule.empty() ? intitule
                                  : couper(FCaractFiltre.Fournisseur + FCaractFiltre.Reference, 45);
}

void TFiltre::multipliePar(const TFiltre& Filt) {
    // The loop is bounded by this filter's FNbVal and by the grid size, so a filter whose FNbVal
    // is still 0 is left unchanged. Two transmissions in 0 .. 1 give a product in 0 .. 1, for
    // example 0.5 × 0.2 = 0.1.
    for (std::int32_t k = 1; k <= FNbVal && k <= static_cast<std::int32_t>(kNbLongueursOnde); ++k)
        FCaractFiltre.Spectre.Valeur[static_cast<std::size_t>(k)] *=
            Filt.FCaractFiltre.Spectre.Valeur[static_cast<std::size_t>(k)];
}

void TFiltre::getNvaleurSpectre(int& uv, int& vis, int& ir, Long_Onde& lambda) const {
    // The range flags are always 1; only the wavelengths come from the record.
    uv = vis = ir = 1;
    lambda = FCaractFiltre.Spectre.Lambda;
}

} // namespace lvx
