// The photometric curve of a source type: the intensity emitted toward each direction, as a
// table in the C-gamma system (C around the normal, gamma from it) or as the cosine law or the
// uniform law, with its curve file (.CG) and the relative intensity toward any direction.
#pragma once

#include "geometry/Mathlvx.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace lvx {

class TCourbe {
public:
    // An empty curve built in memory: named "Reflecteur", no law, no table, every number 0
    // (the reference flux too: the builder must set it).
    TCourbe();
    // Loads the curve file rep + nom_fichier (rep ends with a separator); the name is kept.
    TCourbe(const std::string& rep, const std::string& nom_fichier);
    // Loads the curve file at that path; the name stays empty.
    explicit TCourbe(const std::string& chemin_plus_nom_fichier);

    // The same loadings on an existing curve. A missing file, a malformed or missing number, a
    // grid with a zero or negative step, or values beyond those announced raise ErreurFichier
    // naming the file and the line; the curve is then left as it was.
    void init(const std::string& rep, const std::string& nom_fichier);
    void init(const std::string& chemin_plus_nom_fichier);
    // Copies the law flags, the reference flux and, for a table, the grid and the values. The
    // name is not copied.
    void init(const TCourbe& courbe);

    // Stores the six angles (degrees); a non-zero step sets the number of nodes to
    // trunc((end - start) / step) + 1, a zero step keeps it; the table is resized (values kept
    // where they remain) and the steps re-derived so that the nodes span the range exactly; the
    // reference flux is raised to 1 at least. Raises ErreurLvx for a range of no node.
    void setCDegGammaDeg(double debut_c, double fin_c, double pas_c, double debut_gamma,
                         double fin_gamma, double pas_gamma);
    // Copies tab_mesures[c][g] for every node of the grid. Raises ErreurLvx when the given
    // table is smaller than the grid.
    void setTableauMesures(const Tab2Double& tab_mesures);
    void setFluxRef(double flux_ref) { FFluxRef = flux_ref; }
    void setIcosGammaOK();
    void setIegal1OK();
    // No law, reference flux 1, 5 C planes (0 to 360 by 90) and 10 gamma values (0 to 90 by
    // 10), all values 0.
    void remiseAZero();

    const std::string& getNomCourbe() const { return FNomCourbe; }
    double getDebutC() const { return FCdebDeg; }
    double getFinC() const { return FCfinDeg; }
    double getPasC() const { return FCpasDeg; }
    double getDebutG() const { return FGdebDeg; }
    double getFinG() const { return FGfinDeg; }
    double getPasG() const { return FGpasDeg; }
    double getFluxRef() const { return FFluxRef; }
    std::int32_t getNc() const { return FNc; }
    std::int32_t getNg() const { return FNg; }
    bool getIcosGamma() const { return FIcosGamma; }
    bool getIegal1() const { return FIegal1; }
    // The table, [c][g], both 0-based.
    const Tab2Double& getTabMesure() const { return FMesures; }
    // A new table of the values divided by the reference flux.
    Tab2Double tabMesureRelative() const;

    // The intensity toward (C, gamma), radians: the law, or the table interpolated linearly
    // along gamma within the two neighbouring C planes and then between them; 0 outside the
    // table's range (no symmetry is assumed).
    double intensiteCRadGammaRad(double c_rad, double gamma_rad) const;
    // The intensity toward the direction (x, y, z) of the source frame (not necessarily unit)
    // divided by the reference flux. C is measured from +y toward +x; gamma from the normal,
    // whichever side of the source plane the direction points to.
    double intensiteRelative(double x, double y, double z) const;
    // intensiteRelative toward (x[k], y[k], z) for k < n, into intensite[k], for a caller that
    // already holds rho2[k] = x[k] x[k] + y[k] y[k] and r[k] = sqrt(rho2[k] + z z) (the elements
    // of a shape, which need that distance too): each value bit for bit the one intensiteRelative
    // gives, the same operations on the same numbers, taken a step at a time over all the
    // directions so that their divisions, roots and arc sines overlap.
    void intensitesRelatives(std::size_t n, const double* x, const double* y, double z,
                             const double* rho2, const double* r, double* intensite) const;

    // Writes rep + nom_fich, with ".CG" appended unless the name ends with ".CG" or ".cg".
    void sauvegarde(const std::string& rep, const std::string& nom_fich) const;
    // Deletes rep + nom_fich when it exists.
    static void supprimeFichierCourbe(const std::string& rep, const std::string& nom_fich);

private:
    void charger(const std::string& chemin, const std::string& nom);
    // Where gamma (degrees) falls between the nodes: node j and the fraction s toward the next;
    // outside the table when not dedans.
    struct PositionGamma {
        std::int32_t j = 0;
        double s = 0;
        bool dedans = true;
    };
    PositionGamma positionGamma(double g) const;
    // The value of C plane i at that place (0 outside the table).
    double valeurPlan(std::int32_t i, const PositionGamma& p) const;
    // intensiteCRadGammaRad for a table.
    double intensiteTable(double c_rad, double gamma_rad) const;

    std::string FNomCourbe;
    Tab2Double FMesures; // [c][g]
    std::int32_t FNc = 0;
    std::int32_t FNg = 0;
    double FCdebDeg = 0;
    double FCfinDeg = 0;
    double FCpasDeg = 0;
    double FGdebDeg = 0;
    double FGfinDeg = 0;
    double FGpasDeg = 0;
    double FFluxRef = 0;
    bool FIcosGamma = false;
    bool FIegal1 = false;
};

} // namespace lvx
