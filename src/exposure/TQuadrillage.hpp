// A work-area grid: a horizontal rectangle of the room covered by Nx × Ny mesh cells at the
// height of its origin, the risk mapped over it, its record of "Grille.DAT" and its result files
// "Grille<n>.txt", "ContribGrille<n>.txt" and "GRILLE<n>Dom.txt".
#pragma once

#include "common/ListeBase1.hpp"
#include "exposure/TPoste.hpp"
#include "exposure/TSvMaille.hpp"
#include "exposure/VueIndicesGrille.hpp"

#include <memory>
#include <string>
#include <vector>

namespace lvx {

class TAvancement;

class TQuadrillage : public TPoste {
public:
    // Lx × Ly metres from the corner origine_quadrillage, nb_pas_X × nb_pas_Y cells (at least 1
    // each, otherwise ErreurLvx), evaluated for duree_exposition seconds.
    TQuadrillage(const TPoint3DLvx& origine_quadrillage, double dimension_X, double dimension_Y,
                 std::int32_t nb_pas_X, std::int32_t nb_pas_Y, double duree_exposition);
    TQuadrillage(const TQuadrillage& quadrill_copie);
    // Reads a record of "Grille.DAT": duration, origin, rotations, Lx, Ly, Nx, Ny. Errors name
    // the file and the line.
    // Reads a grid block; `maillesPermises` is what the room's other grids leave of its cells.
    explicit TQuadrillage(LecteurTexte& fichier, std::int64_t maillesPermises = kMaillesLocalMax);

    // Cell (i, j), row i = 1 .. Ny along y, column j = 1 .. Nx along x, is centred at
    // origin + ((j - 0.5) Lx / Nx, (i - 0.5) Ly / Ny, 0). Every cell is made anew, values zero.
    void initMaille(const TPoint3DLvx& origine_grille, double dimension_X, double dimension_Y,
                    std::int32_t nb_pas_X, std::int32_t nb_pas_Y);

    void init(const TPoste& quadrill_copie) override;
    std::unique_ptr<TPoste> clone() const override { return std::make_unique<TQuadrillage>(*this); }
    void valeurCalculeeAzero() override;
    // The search in every cell, each cell a job run on every thread; the cells' results are
    // then taken row by row: the grid's indices become the per-domain maxima over the cells in
    // their directions of maximum risk, its direction that of the worst cell (the first of
    // equal cells). The sources given are only read.
    void rechDirectionRisqueMax(bool calc_peau, const TabSource& sources_etudiees) override;
    // The same, counting each cell done on `avancement` and stopping at a cancel request
    // between cells: false then, and the grid's results are not to be used.
    bool rechDirectionRisqueMax(bool calc_peau, const TabSource& sources_etudiees,
                                TAvancement* avancement);
    // Every cell in the grid's line of sight; the grid's indices become the maxima over cells.
    bool risqueDansDirectionAxeVision(const TabSource& sources_etudiees) override;
    // Every cell facing that source alone, all domains.
    bool risqueDansDirectionUneSource(const TSource& source_etudiee) override;
    bool risqueDansDirectionRisqueMax(const TabSource& sources_etudiees) override;
    // The centre of the first cell of largest overall index in the last evaluation and the
    // grid's duration; when no cell has an index above 0, the grid's origin.
    void retournePointTestPourFiltre(TPoint3DLvx& origine_test, double& duree_test) const override;
    void chargeRes(const std::string& repertoire_appli, std::int32_t num_fichier,
                   std::int32_t num_source) override;
    void sauvegarde(const TTextesApplication& textes, const std::string& repertoire_appli,
                    std::int32_t num_fichier, TypeRefVLE referentiel_de_risque) const override;
    void sauvegardeConfig(EcrivainTexte& fichier) const override;

    // The whole computation of a grid: the search, the line of sight turned toward the overall
    // direction of maximum risk, and every cell's indices in that line of sight (the "index of
    // each cell" of the result file). The grid's indices and flags stay those of the search.
    // With `avancement`, as rechDirectionRisqueMax; false when cancelled.
    bool calculeGrille(bool calc_peau, const TabSource& sources_etudiees,
                       TAvancement* avancement = nullptr);
    void InitAxeVisdansDirectionRisqueMax();
    double getLx() const { return FLx; }
    double getLy() const { return FLy; }
    std::int32_t getNx() const { return FNx; }
    std::int32_t getNy() const { return FNy; }
    // The centre of cell (i, j); outside the grid: ErreurLvx.
    const TPoint3DLvx& getTbMaille(std::int32_t i, std::int32_t j) const;
    const TSvMaille& getMaille(std::int32_t i, std::int32_t j) const;
    const TVecteur& getDirectionRisqueMax() const { return FDirectionRisqueMax; }
    // [i][j] = cell (i, j)'s index for that domain in the last evaluation; row 0 and column 0
    // unused.
    std::vector<std::vector<double>> tableauIndiceGlobalParMaille(NomDomaine domaine) const;
    // [i][j] = cell (i, j)'s index for that domain in the view: its own maximum (the index in
    // its direction of maximum risk for that domain) or, as above, in the grid's line of sight.
    std::vector<std::vector<double>> tableauIndicesParMaille(NomDomaine domaine,
                                                             VueIndicesGrille vue) const;
    // The flags of the domains at risk in the view: over the cells' own maxima (those of the
    // search, kept whatever line of sight is evaluated afterwards) or in the last evaluation.
    void intDomainedeRisque(TIntDomaine& drapeaux, VueIndicesGrille vue) const;
    using TPoste::intDomainedeRisque;

    // "Grille<n>.txt" and "ContribGrille<n>.txt" in the directory (ending with a separator).
    void ecritFichiersResultats(const std::string& repertoire, std::int32_t num_fichier) const;

protected:
    std::vector<TSvMaille*> pointsEvalues() override;

private:
    TSvMaille& maille(std::int32_t i, std::int32_t j) const;
    std::size_t nombreMailles() const { return static_cast<std::size_t>(FNx) * FNy; }
    // Cell k of the row-by-row order (0-based).
    TSvMaille& mailleNumero(std::size_t k) const {
        const auto nx = static_cast<std::size_t>(FNx);
        return *FTbMaille[k / nx + 1][k % nx + 1];
    }
    // f(cell, sources) for every cell, each cell a job reading the same sources; false when
    // cancelled.
    template <typename F>
    bool chaqueMailleEnParallele(const TabSource& sources, TAvancement* avancement, F&& f);
    // Applies f to every cell, row by row.
    template <typename F> void pourChaqueMaille(F&& f) const {
        for (std::int32_t i = 1; i <= FNy; ++i)
            for (std::int32_t j = 1; j <= FNx; ++j)
                f(maille(i, j));
    }
    // The grid's indices := the per-domain maxima of the cells' FIPlan; flags; answer.
    bool maxiSurMailles();

    // [i][j], row 0 and column 0 empty.
    std::vector<std::vector<std::unique_ptr<TSvMaille>>> FTbMaille;
    double FPasX = 0;
    double FPasY = 0;
    double FLx = 0;
    double FLy = 0;
    std::int32_t FNx = 0;
    std::int32_t FNy = 0;
    TVecteur FDirectionRisqueMax;
};

// "Grille.DAT": the count, an empty line, then each grid's record (ending with an empty line).
void sauvegardeFichierGrilles(const std::string& chemin,
                              const ListeBase1<std::unique_ptr<TQuadrillage>>& grilles);
// Reads "Grille.DAT" whole into a new list; a truncated file, a field that is not a number or a
// grid without cells raises ErreurFichier naming the file and the line, and no list is returned;
// so do grids holding more than kMaillesLocalMax cells together, before their cells exist.
ListeBase1<std::unique_ptr<TQuadrillage>> chargeFichierGrilles(const std::string& chemin);

} // namespace lvx
