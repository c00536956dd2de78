// Protective filters: the 8600-byte filter record of the .QZF files, and the filter that a
// source, a workstation or the filter selection holds. A filter is its spectral transmission on
// the wavelength grid; the spectrum applies it sample by sample.
#pragma once

#include "common/MessagesLangue.hpp"
#include "hazard/RcRayonnement.hpp"

#include <memory>
#include <string>
#include <vector>

namespace lvx {

class EnregistrementBinaire;

// Capacities of the length-prefixed strings of the record.
inline constexpr std::size_t kSTR8 = 8;
inline constexpr std::size_t kSTR15 = 15;
inline constexpr std::size_t kSTR25 = 25;
inline constexpr std::size_t kSTR30 = 30;

// One filter record. Strings are UTF-8 in memory and Windows-1252 in the file.
struct Rfiltre {
    std::string nomFiltre;   // STR8
    std::string Nomfich;     // STR8: file name and code of the filter
    std::string Fournisseur; // STR15
    std::string Reference;   // STR30
    std::string Materiau;    // STR25
    std::string Typeprotec;  // STR25
    double Ech2356 = 0;      // scale number (reference 2356), read by the filter selection
    double Ech1900 = 0;      // scale number (reference 1900)
    std::string Norme;       // STR25
    RcRepart_spect Spectre;  // transmission, 0 .. 1, on the 841 wavelengths
    double TVis2356 = 0;     // visible transmission (reference 2356)
    double Tvis1900 = 0;     // visible transmission (reference 1900)
    bool operator==(const Rfiltre&) const = default;
};

// Layout of the record: @0 nomFiltre, @9 Nomfich, @18 Fournisseur, @34 Reference, @65 Materiau,
// @91 Typeprotec, @117 3 bytes padding, @120 Ech2356, @128 Ech1900, @136 Norme, @162 6 bytes
// padding, @168 Spectre (transmissions at @1856), @8584 TVis2356, @8592 Tvis1900.
inline constexpr std::size_t kTailleRfiltre = 8600;
inline constexpr std::size_t kDecalageSpectreFiltre = 168;

// Strings longer than their capacity are cut to it.
EnregistrementBinaire versEnregistrement(const Rfiltre& filtre);
Rfiltre depuisEnregistrement(const EnregistrementBinaire& record);

// Every record of a filter file or database, in file order. Throws ErreurFichier naming the
// file when it is missing, empty or ends inside a record.
std::vector<Rfiltre> lireFichierFiltres(const std::string& chemin);
void ecrireFichierFiltres(const std::string& chemin, const std::vector<Rfiltre>& filtres);

// Path of a filter's own file under the data root (ending with a separator): racine +
// "Filtres\" + code cut to 8 characters + ".QZF".
std::string cheminFichierFiltre(const std::string& racine, const std::string& code);

// The two filter catalogues of the installation: filters placed in front of the sources
// (collective protection, proposed for the grids) and eye protection worn at a workstation.
enum class FamilleFiltres { Collective, Individuelle };

// The name under "Filtres\" of a family's catalogue in a language. The installation ships each
// catalogue in French and in English only, so French reads the French one and every other
// language (English, Spanish, German) the English one, the nearer to its reader.
std::string nomCatalogueFiltres(FamilleFiltres famille, IndiceLangue langue);
// The name under "Filtres\" of the user's own catalogue of a family (one for every language).
std::string nomCatalogueFiltresUtilisateur(FamilleFiltres famille);

class TFiltre {
public:
    TFiltre() = default; // empty, filled later by init
    // Reads the first record of the filter's own file under the data root racine.
    TFiltre(const std::string& racine, const std::string& nom_fichier, const std::string& intitule);

    void init(const std::string& racine, const std::string& nom_fichier,
              const std::string& intitule);
    void init(const TFiltre& filtre);
    void init(const Rfiltre& record_filtre, const std::string& intitule);

    const RcRepart_spect& getRepartSpectrale() const { return FCaractFiltre.Spectre; }
    const Rfiltre& getCaractFiltre() const { return FCaractFiltre; }
    std::string getNomFichFiltre() const { return FCaractFiltre.Nomfich; }
    std::string getCodeTovel() const { return FCaractFiltre.Nomfich; }
    double getEchelon2356() const { return FCaractFiltre.Ech2356; }
    const std::string& getIntitule() const { return FIntitule; }
    std::int32_t getNbVal() const { return FNbVal; }

    // transmission[k] *= other transmission[k], k = 1 .. FNbVal.
    void multipliePar(const TFiltre& Filt);
    // Sets the three range flags to 1 and copies the wavelengths.
    void getNvaleurSpectre(int& uv, int& vis, int& ir, Long_Onde& lambda) const;

private:
    void initIntitule(const std::string& intitule);

    std::int32_t FNbVal = 0;
    Rfiltre FCaractFiltre;
    std::string FIntitule;
};

// The filters a selection tries for one family, in order: the installation's catalogue in the
// language's file, then the user's own catalogue when it is installed. Made once and never
// changed, so that every location and every thread reads the same filters.
struct CatalogueFiltres {
    std::vector<std::string> fichiers; // the names read under "Filtres\", in order
    std::vector<std::shared_ptr<const TFiltre>> filtres;
};
// Reads them under racine (ending with a separator); ErreurFichier naming the file when a
// catalogue cannot be read.
std::shared_ptr<const CatalogueFiltres>
lireCatalogueFiltres(const std::string& racine, FamilleFiltres famille, IndiceLangue langue);
// The records of the files named (under racine + "Filtres\\"), in order.
std::shared_ptr<const CatalogueFiltres> lireCatalogueFiltres(const std::string& racine,
                                                             std::vector<std::string> fichiers);

} // namespace lvx
