// A mobile workstation: a worker moving along a route of points, each with its own line of sight
// and daily duration, its indices cumulated over the route, its record of "PWM.DAT" and its
// result files "PWM<n>.txt", "ContribPWM<n>.txt" and "PWM<n>Dom.txt".
#pragma once

#include "common/ListeBase1.hpp"
#include "exposure/TPoste.hpp"
#include "exposure/TSvMaille.hpp"

#include <memory>
#include <string>
#include <vector>

namespace lvx {

class TAvancement;

class TPosteWMobil : public TPoste {
public:
    // At (0, 0, 0), with no point.
    TPosteWMobil();
    // Reads the route of a record of "PWM.DAT": the number of points (at least 1), then per point
    // x, y, z, duration and the three rotations. The filter flag is left to the reader of the
    // room's file. Errors name the file and the line.
    // `pointsPermis` is what the room's other routes leave of its points.
    explicit TPosteWMobil(LecteurTexte& fichier,
                          std::int64_t pointsPermis = kPointsParcoursLocalMax);
    TPosteWMobil(const TPosteWMobil& poste_copie);

    void init(const TPoste& poste_copie) override;
    std::unique_ptr<TPoste> clone() const override { return std::make_unique<TPosteWMobil>(*this); }
    void valeurCalculeeAzero() override;
    // Searches the directions of maximum risk at every point with its own duration, each point a
    // job run on every thread; the indices of the workstation become the per-domain maxima over
    // the points in those directions, taken in the route's order. The sources given are only
    // read (an eye protection is worn by one set of copies that every point reads).
    void rechDirectionRisqueMax(bool calc_peau, const TabSource& sources_etudiees) override;
    // The same, counting each point done on `avancement` and stopping at a cancel request
    // between points: false then, and the results are not to be used.
    bool rechDirectionRisqueMax(bool calc_peau, const TabSource& sources_etudiees,
                                TAvancement* avancement);
    // Every point in its own line of sight, the indices cumulated over the route; true when some
    // domain of the route exceeds its limit.
    bool risqueDansDirectionAxeVision(const TabSource& sources_etudiees) override;
    bool risqueDansDirectionUneSourceOeilSeulement(TSource& source_etudiee) override;
    bool risqueDansDirectionRisqueMax(const TabSource& sources_etudiees) override;
    // The point of largest overall index in the last evaluation and its duration; when no point
    // has an index above 0, point 1 (the origin) and its duration.
    void retournePointTestPourFiltre(TPoint3DLvx& coor_etape, double& duree_etape) const override;
    void chargeRes(const std::string& repertoire_appli, std::int32_t num,
                   std::int32_t nb_source) override;
    void sauvegarde(const TTextesApplication& textes, const std::string& repertoire_appli,
                    std::int32_t num_fichier, TypeRefVLE referentiel_de_risque) const override;
    void sauvegardeConfig(EcrivainTexte& fichier) const override;

    // The whole computation of the route: the search at every point, then the route indices in
    // the points' own lines of sight (which the result and radiation-effects files then hold).
    // With `avancement`, as rechDirectionRisqueMax: once a cancel is requested the results are
    // not to be used.
    bool calculePoste(bool calc_peau, const TabSource& sources_etudiees,
                      TAvancement* avancement = nullptr);

    // Route editing. Points are numbered 1 .. indiceMaxPoints(); a number outside raises
    // ErreurLvx. The origin always follows point 1. Rotations in degrees.
    void trajetAZero();
    void ajoutePoint(const TPoint3DLvx& point_ajoute, double duree_exposition, double rot_X,
                     double rot_Y, double rot_Z);
    void modifiePoint(std::int32_t num_etape, const TPoint3DLvx& coor_etape, double duree_etape,
                      double rot_X, double rot_Y, double rot_Z);
    void supprimePoint(std::int32_t num_etape);
    void retournePoint(std::int32_t num_etape, TPoint3DLvx& coor_etape, double& duree_etape,
                       double& rot_X, double& rot_Y, double& rot_Z) const;

    std::int32_t indiceMaxPoints() const { return static_cast<std::int32_t>(FTbMaille.size()) - 1; }
    const TPoint3DLvx& coordPoint(std::int32_t num_etape) const;
    // Per-axis maxima of the points' coordinates, each starting from 0.
    void coordMax(TPoint3DLvx& modif_point) const;
    // Each point's index for that domain in the last evaluation (entry 0 unused).
    std::vector<double> getTableauIndiceGlobalParMaille(NomDomaine domaine_etudie) const;
    // The lines of sight, the durations and the points of the route (entry 0 unused).
    const std::vector<TVecteur>& getTableauAxeVision() const { return FTbAxeVision; }
    const std::vector<double>& getTableauTemps() const { return FTbt; }
    std::vector<TPoint3DLvx> getTableauOrigine() const;
    const TSvMaille& getMaille(std::int32_t num_etape) const;
    const TVecteur& getAxeVisionPoint(std::int32_t num_etape) const;
    double getTempsPoint(std::int32_t num_etape) const;
    // The sum of the points' durations, seconds.
    double dureeTotaleParcours() const;

    // "PWM<n>.txt" and "ContribPWM<n>.txt" in the directory (ending with a separator).
    void ecritFichiersResultats(const std::string& repertoire, std::int32_t num_fichier) const;
    // Reads them back for num_source sources: the route indices and their flags, every point's
    // indices in its line of sight and its directions of maximum risk. All or nothing.
    void chargeResultats(const std::string& repertoire_appli, std::int32_t num_fichier,
                         std::int32_t num_source);

protected:
    std::vector<TSvMaille*> pointsEvalues() override;

private:
    std::size_t verifiePoint(std::int32_t num_etape) const;
    void orienteAxeVisionPoint(std::size_t k, double rx, double ry, double rz);
    void origineAuPremierPoint();
    // Cumulates every point's FIPlan into the route indices; flags; answer.
    bool cumuleParcours();
    // f(point k, sources) for every point, each point a job; the sources as the worker sees
    // them (wearing the workstation's eye protection), read by every job; false when cancelled.
    template <typename F>
    bool chaquePointEnParallele(const TabSource& sources, TAvancement* avancement, F&& f);

    // Entry 0 of each array is unused.
    std::vector<std::unique_ptr<TSvMaille>> FTbMaille;
    std::vector<TVecteur> FTbAxeVision;
    std::vector<double> FTbRx, FTbRy, FTbRz;
    std::vector<double> FTbt;
};

// "PWM.DAT": the count, an empty line, then each workstation's record (no empty line after it).
void sauvegardeFichierPostesMobiles(const std::string& chemin,
                                    const ListeBase1<std::unique_ptr<TPosteWMobil>>& postes);
// Reads "PWM.DAT" whole into a new list (filters read under the data root); a truncated file, a
// field that is not a number, a route without points or a filter that cannot be read raises
// ErreurFichier naming the file and the line, and no list is returned; so do routes holding more
// than kPointsParcoursLocalMax points together, before their points exist.
// Filters are read under the data root racine.
ListeBase1<std::unique_ptr<TPosteWMobil>> chargeFichierPostesMobiles(const std::string& racine,
                                                                     const std::string& chemin);

} // namespace lvx
