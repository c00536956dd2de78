// The search, around one point, of the viewing direction that maximises the index of each
// irradiance domain: 26 directions spread over the sphere, then, for the domains whose best
// index exceeds 0.5, five levels of refinement around the best one.
#pragma once

#include "exposure/TSurfaceReceptrice.hpp"
#include "exposure/TVecteurDomaine.hpp"

#include <array>
#include <cstdint>

namespace lvx {

class TContribSource;

class TDirectionRisqueMax {
public:
    TDirectionRisqueMax() = default;

    // The search at centre_recepteur for the sources (entry 0 empty) and an exposure of
    // duree_exposition seconds. With calc_risque_peau the two skin domains (Uvr, IrPeau) are
    // searched too. The contribution table counts the dominant sources of every refined
    // direction. Uses a receiving surface of its own.
    void rechercheDirectionRisqueMax(bool calc_risque_peau, TContribSource& contribution_source,
                                     const TabSource& sources_considerees,
                                     const TPoint3DLvx& centre_recepteur, double duree_exposition);
    // The same, evaluating with the caller's receiving surface (moved to centre_recepteur), so
    // that a point's repeated searches reuse its surface, its ray cache and its arrays.
    void rechercheDirectionRisqueMax(bool calc_risque_peau, TContribSource& contribution_source,
                                     const TabSource& sources_considerees,
                                     const TPoint3DLvx& centre_recepteur, double duree_exposition,
                                     TSurfaceReceptrice& surface);

    const TVecteurDomaine& getDirectionRisqueMaxParDomaine() const {
        return FLesDirectionsRisqueMax;
    }
    // Number of evaluations of the whole source list made by the last search.
    std::int32_t getNbEvaluations() const { return FNbEvaluations; }

    // The unit vector of a polar angle from +z and an azimuth from +x, in degrees.
    static TVecteur vecteurPolaire(double theta_deg, double phi_deg);

private:
    static constexpr std::int32_t kNbDirectionsInitiales = 26;
    struct Direction {
        double theta = 0;
        double phi = 0;
    };

    void initDirectionsInitiales();
    void evalueDirectionsInitiales(bool calc_risque_peau, const TabSource& sources, double t,
                                   TSurfaceReceptrice& surface);
    void affineDirection(NomDomaine d, TContribSource& contribution, const TabSource& sources,
                         double t, TSurfaceReceptrice& surface, Direction& meilleure,
                         double& valeur);
    void memoriseDirection(NomDomaine d, const Direction& direction, double valeur);

    TVecteurDomaine FLesDirectionsRisqueMax;
    double FPhiDebutDeg = 0;
    double FPhiFinDeg = 0;
    double FPasPhiDeg = 0;
    double FThetaDebutDeg = 0;
    double FThetaFinDeg = 0;
    double FPasThetaDeg = 0;
    std::int32_t FNbvaleursTabInitial = 0;
    std::int32_t FNbEvaluations = 0;
    // Work tables: the initial directions and their indices per domain (Dom_Uvr .. Dom_IrPeau).
    std::array<Direction, kNbDirectionsInitiales> FDirections{};
    std::array<std::array<double, 10>, kNbDirectionsInitiales> FIndices{};
};

// Index of the first strictly largest of n values (-1 when n is 0).
std::int32_t indiceDuMaximum(const double* valeurs, std::int32_t n);

} // namespace lvx
