// The tube-grid luminaire: fluorescent tubes above a louvre of optics. Its intensity per watt
// of lamp flux comes from an installed table of coefficients on C and gamma nodes, linear in the
// optics' width-to-length ratio and in the louvre's brightness.
#pragma once

#include "sources/IModelesGeneriques.hpp"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lvx {

// The table of "GrillesEtTubes.MODEL": nC x ngamma nodes over [Cmin, Cmax] x [gmin, gmax]
// (degrees), and at each node the triple (a0, a1, a2).
struct TableGrillesEtTubes {
    std::int32_t nC = 0;
    std::int32_t nGamma = 0;
    double Cmin = 0;
    double Cmax = 0;
    double gammaMin = 0;
    double gammaMax = 0;
    std::vector<std::array<double, 3>> coefficients; // node (i, j) at i * nGamma + j

    const std::array<double, 3>& noeud(std::int32_t i, std::int32_t j) const {
        return coefficients[static_cast<std::size_t>(i) * static_cast<std::size_t>(nGamma) +
                            static_cast<std::size_t>(j)];
    }
};

// Reads the table. Lines 1-6 free; 7 nC; 8 free; 9 ngamma; 10 free; 11 Cmin; 12 Cmax; 13 free;
// 14 gmin; 15 gmax; 16 free; then nC x ngamma x 3 lines of one real each (for each C node, for
// each gamma node: a0, a1, a2). Each number is the first word of its line. A missing file or
// line, a number that does not parse, fewer than two nodes on an axis or bounds that do not
// increase raise ErreurFichier naming the file and the line.
TableGrillesEtTubes lireTableGrillesEtTubes(const std::string& chemin);
// The table of the installation: data root + kFichierGrillesEtTubes, read by the application
// context when the program starts and shared, read-only, by the grids built with it
// (TContexteApplication::tableGrillesEtTubes).
inline constexpr const char* kFichierGrillesEtTubes =
    "\\LuminairesGeneriques\\GrillesEtTubes.MODEL";

class TGrilleDeDefilement : public IReflecteur {
public:
    // Default descriptors: optics 0.14 m wide and 0.08 m long, brightness 0.75, luminaire
    // 0.6 m x 0.6 m, with the context's shared table (which must not be null).
    explicit TGrilleDeDefilement(std::shared_ptr<const TableGrillesEtTubes> table);

    std::string codeDeReflecteur() override { return "Tube grids"; }
    std::int32_t nombreDeDescripteurs() override;
    std::string codeDescripteur(std::int32_t ind_descripteur) override;
    // An unknown code raises "Code de descripteur inconnu : ".
    double valeurDescripteur(const std::string& code_descripteur) override;
    // Adds or replaces (an unknown code is kept and never used); the grid becomes incoherent.
    void fixerDescripteur(const std::string& code_descripteur, double valeur_descripteur) override;
    std::int32_t nombreDeParametres() override { return 2; }
    double valeurReelleDuParametre(std::int32_t ind_param) override;
    double valeurTheoriqueDuParametre(std::int32_t ind_param) override;
    // The grid's bounds serve its update only: these four raise for every index.
    double borneInfParametreModele(std::int32_t ind_param) override;
    double borneSupParametreModele(std::int32_t ind_param) override;
    std::int32_t nombreDeParties() override { return 0; }
    double borneInfPartie(std::int32_t ind_partie) override;
    double borneSupPartie(std::int32_t ind_partie) override;
    bool estRestreint() override;
    void chargerReflecteur(LecteurTexte& fichier) override;
    void sauverReflecteur(EcrivainTexte& fichier) override;
    double surfaceEmissionMetreCarre() override;
    double plusGrandeDimensionMetre() override;
    std::unique_ptr<TSurfElement> surfaceEmission(const TCourbe& courbe_source) override;
    std::unique_ptr<TCourbe> courbeRelativeEmission() override;
    // The coefficients of the table node at or below (C, gamma), edges beyond the table.
    double valeurRendementParSteradian(double C_degre, double gamma_degre) override;

    static const std::vector<std::string>& codesDescripteurs();
    static constexpr double kCoeffMultSecurite = 1.1363636363636365;

private:
    void mettreAJour();
    double descripteur(const std::string& code) const;

    std::map<std::string, double> valeursDescripteurs;
    bool etatCoherent = false;
    double ratioLargeurSurLongueurOptique = 0;
    double brillantOptique = 0;
    bool etatRestreint = false;
    std::shared_ptr<const TableGrillesEtTubes> FTable;
};

} // namespace lvx
