// What a program reads once from its installation and then hands to what needs it: the data
// root, the language and the message catalogues (its texts), the spectral weighting table, the
// built-in catalogue tables, the tube-grid table, the welding filters' recommended scale
// numbers and the names of the source genres. Each
// program builds one when it starts (after --root) and installs it for the lifetime of main;
// the accessors of the installation (message lookups, the language, catalogueSysteme, the
// tube-grid table, the genre names) read the installed context and no file. A test builds and
// installs its own over its data root. Nothing in a context changes after construction but
// the filter catalogues, read once on first use under a once-flag, so every thread may read it.
#pragma once

#include "common/Erreurs.hpp"
#include "common/MessagesLangue.hpp"
#include "common/TTextesApplication.hpp"
#include "hazard/TFiltre.hpp"
#include "hazard/TabEff.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/EchelonsSoudage.hpp"
#include "sources/TAngleAdmission.hpp"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lvx {

struct TableGrillesEtTubes;

class TContexteApplication {
public:
    // Reads under racine (ending with a separator) the language of its parameter file, the
    // message catalogues of that language, its weighting table, its nine catalogue tables, its
    // tube-grid table, the table of recommended welding-filter scale numbers and the genre
    // names of that language. Any missing or faulty file raises ErreurFichier naming it;
    // nothing is kept then.
    explicit TContexteApplication(const std::string& racine);
    // The same with the language chosen by the caller rather than the parameter file.
    TContexteApplication(const std::string& racine, IndiceLangue langue);

    TContexteApplication(const TContexteApplication&) = delete;
    TContexteApplication& operator=(const TContexteApplication&) = delete;

    const std::string& racine() const { return FTextes.racine(); }
    IndiceLangue langue() const { return FTextes.langue(); }
    const TTextesApplication& textes() const { return FTextes; }
    // Shared, never changed: spectra built with it keep their own copy of the values.
    const TabEff& tablesPonderation() const { return *FTablesPonderation; }
    // The news table alone may be missing or bad: asking for it then raises ErreurLvx with the
    // reading error, which names the file.
    const TFichierCatalogue& catalogue(TableSysteme table) const;
    // Shared with the tube-grid luminaires built while the context is installed.
    const std::shared_ptr<const TableGrillesEtTubes>& tableGrillesEtTubes() const {
        return FGrillesEtTubes;
    }
    // How the radiance shares of the acceptance cones are found: the parameter file's line
    // "PART_CONE=RAYONS" asks for the seeded rays; any other value, or none, the exact shares.
    MethodePartCone methodePartCone() const { return FMethodePartCone; }
    // The welding standard's table of recommended scale numbers (EXE\EchelonsSoudage.txt).
    const TableEchelonsSoudage& echelonsSoudage() const { return *FEchelonsSoudage; }
    // Name of genre g (1 .. 12) in the context's language; ErreurLvx outside the file's lines.
    const std::string& nomGenreSource(std::int32_t genre) const;
    // The filters a selection of that family tries (nomCatalogueFiltres: the French catalogue
    // in French, the English one in every other language; then the user's own), read the first
    // time they are asked for and then shared by every selection and thread. A catalogue that
    // cannot be read raises ErreurFichier and is read again at the next call.
    std::shared_ptr<const CatalogueFiltres> cataloguesFiltres(FamilleFiltres famille) const;

    // The context the program installed, or null when none is installed.
    static const TContexteApplication* installe();

    // Makes a context (and its texts) the installed one for its own lifetime and puts back the
    // one it replaced when it ends. Made and ended on the main thread while no task runs.
    class Installation {
    public:
        explicit Installation(const TContexteApplication& contexte);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        TTextesApplication::Installation FTextes;
        [[maybe_unused]] const TContexteApplication* FInstalle; // checked by the destructor
        const TContexteApplication* FPrecedent;
    };

private:
    TTextesApplication FTextes;
    std::shared_ptr<const TabEff> FTablesPonderation;
    std::array<std::shared_ptr<const TFichierCatalogue>, kNombreTablesSysteme> FCatalogues;
    std::shared_ptr<const TableGrillesEtTubes> FGrillesEtTubes;
    std::shared_ptr<const TableEchelonsSoudage> FEchelonsSoudage;
    std::vector<std::string> FNomsGenres;
    Libelle FErreurNouveautes; // why the news table could not be read, empty when it was
    MethodePartCone FMethodePartCone = MethodePartCone::Exacte;
    mutable std::array<std::once_flag, 2> FFiltresLus;
    mutable std::array<std::shared_ptr<const CatalogueFiltres>, 2> FFiltres;
};

// The installed context; ErreurLvx when none is installed.
const TContexteApplication& contexteInstalle();

} // namespace lvx
