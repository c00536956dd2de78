// The contributions of the sources at one workstation or grid: how often each source was the
// dominant one per domain (for irradiance, radiance and index) and the largest index it reached,
// with their text file "Contrib...<n>.txt". They rank the sources when filters are chosen.
#pragma once

#include "hazard/Domaines.hpp"
#include "hazard/TIntDomaine.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

class TSurfaceReceptrice;

// The quantity by which sources are ranked.
enum class NomGrandeur : std::uint8_t {
    Eclairement = 0,
    Luminance = 1,
    Indice = 2,
    ContribSource = 3
};

class TContribSource {
public:
    // nb_sources sources, every count and value 0.
    explicit TContribSource(std::int32_t nb_sources = 0);

    void init(const TContribSource& ContribS);
    // Resized to nb_sources, every count and value 0.
    void init(std::int32_t nb_sources);
    void toutAZero();

    // Counts the dominant sources of one evaluated surface: the sources named by its largest
    // single-source irradiance, by its radiance and by its largest single-source index, in the
    // domains where that value is present (above 1e-25). Numbers outside 1 .. N are ignored.
    void ajouteContribution(const TSurfaceReceptrice& surface_receptrice);

    // What ajouteContribution adds for one evaluated surface, kept apart from the table: a
    // search that meets the very same evaluation again adds it again without evaluating. The
    // lists keep their capacity from one use to the next.
    struct Apport {
        struct Compte {
            std::uint8_t table; // 0 irradiance, 1 radiance, 2 index
            NomDomaine domaine;
            std::int32_t source;
        };
        struct Valeur {
            NomDomaine domaine;
            std::int32_t source;
            double valeur;
        };
        std::vector<Compte> comptes;
        std::vector<Valeur> valeurs;
    };
    // Fills `apport` with what ajouteContribution(surface_receptrice) would add (the table is
    // left as it is).
    void noteContribution(const TSurfaceReceptrice& surface_receptrice, Apport& apport) const;
    // Adds what was noted: the same as ajouteContribution of the surface it was noted from.
    void ajouteApport(const Apport& apport);
    // The radiance domains are assessed source by source: indices_par_source[k] is the index
    // of source k (1 .. N) in domaine_considere. Every source's largest index is raised; the
    // source(s) of largest index (ties within 1/1000) get a radiance and an index count.
    void ajouteContributionLuminance(NomDomaine domaine_considere,
                                     const std::vector<double>& indices_par_source);

    // Adds the counts of another table (of the same sources) and raises each largest index to
    // the other's: what the other's evaluations would have added here. Jobs of a computation
    // fill tables of their own that the caller adds in the jobs' order.
    void ajoute(const TContribSource& autre);

    // Reorders entries 1 .. N of tab_num_source by decreasing count of the quantity in the
    // domain (equal counts keep their order). Dom_Vis ranks by the larger of the two blue-light
    // counts, Dom_Global by the largest count over the domains. Others: an assertion.
    void contributionSources(NomGrandeur grandeur, NomDomaine nom_domaine,
                             std::vector<std::int32_t>& tab_num_source);
    // The largest index reached by a source in a domain; only Indice, and neither Dom_Vis nor
    // Dom_Global (an assertion).
    double valeurMax(NomGrandeur grandeur, NomDomaine nom_domaine,
                     std::int32_t tab_num_source) const;

    // The text file of the contributions; all or nothing.
    void sauvegardeFichier(const std::string& nom_fichier) const;
    // Reads it for nb_sources sources; a file without the IrPeau rows leaves them 0. Errors
    // name the file and the line.
    void chargeFichier(const std::string& nom_fichier, std::int32_t nb_sources);

    std::int32_t getNbSource() const { return FNbSource; }
    const TIntDomaine& getNbcontribLum() const { return FNbcontribLum; }
    const TIntDomaine& getNbcontribEcl() const { return FNbcontribEcl; }
    const TIntDomaine& getNbcontribInd() const { return FNbcontribInd; }
    const TReelDomaine& getValeurInd() const { return FValeurInd; }

private:
    std::int32_t FNbSource = 0;
    TIntDomaine FNbcontribLum;
    TIntDomaine FNbcontribEcl;
    TIntDomaine FNbcontribInd;
    TReelDomaine FValeurInd;
};

} // namespace lvx
