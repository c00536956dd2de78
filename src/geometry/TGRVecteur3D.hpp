// The arrows of a 3D chart, kept as (origin, vector) pairs so that a change of scale can redraw
// every arrow. The chart itself is reached through ISerieVecteurs3D, which the window layer
// implements; without a series the arrows are kept as data only.
#pragma once

#include "geometry/TPoint3DLvx.hpp"
#include "geometry/TVecteur.hpp"

#include <cstdint>
#include <vector>

namespace lvx {

// What a chart's arrow series offers. Coordinates are the room's (the chart maps x to its
// horizontal axis, z to its vertical axis and y to depth); arrows are counted from 0.
class ISerieVecteurs3D {
public:
    virtual ~ISerieVecteurs3D() = default;
    virtual void ajouterFleche(const TPoint3DLvx& debut, const TPoint3DLvx& fin,
                               std::uint32_t couleur) = 0;
    virtual void modifierFleche(std::int32_t num, const TPoint3DLvx& debut,
                                const TPoint3DLvx& fin) = 0;
    virtual void modifierCouleur(std::int32_t num, std::uint32_t couleur) = 0;
    virtual void supprimerFleche(std::int32_t num) = 0;
    virtual void vider() = 0;
};

class TGRVecteur3D {
public:
    TGRVecteur3D() = default; // no arrows, no series, scale (0, 0, 0)

    // Attaches the chart series (not owned; may be null) and sets the scale.
    void initSerie(ISerieVecteurs3D* vecteur_3D_series, const TPoint3DLvx& coef_echelle);
    // Appends copies of the origin and vector and adds an arrow of that colour (0xRRGGBB).
    void ajouteVecteur3D(const TPoint3DLvx& point, const TVecteur& vecteur, std::uint32_t couleur);
    // Replaces arrow num_point (from 0).
    void modifieVecteur3D(const TPoint3DLvx& point, const TVecteur& vecteur,
                          std::int32_t num_point);
    // Removes arrow num_point; the later ones move down one place.
    void supprimeVecteur3D(std::int32_t num_point);
    void modifieCouleur(std::int32_t num_point, std::uint32_t couleur);
    // New scale; every arrow end is recomputed.
    void ModifieEchelle(const TPoint3DLvx& coef_echelle);
    void clear();

    std::int32_t getNbVal() const { return FNbVal; }
    const TPoint3DLvx& getOrigine(std::int32_t num_point) const;
    const TVecteur& getVecteur(std::int32_t num_point) const;
    std::uint32_t getCouleur(std::int32_t num_point) const;
    const TPoint3DLvx& getEchelle() const { return FEchelle; }
    // End of arrow num_point: O + (vx, vy, vz) . n . a, with n the stored norm and
    // a = |vx| ex + |vy| ey + |vz| ez, or 1 when the scale is (0, 0, 0).
    TPoint3DLvx extremite(std::int32_t num_point) const;

private:
    std::size_t verifier(std::int32_t num_point) const;

    ISerieVecteurs3D* FVecteur3Dseries = nullptr; // not owned
    std::vector<TPoint3DLvx> FOrigine;
    std::vector<TVecteur> FVecteur;
    std::vector<std::uint32_t> FCouleur;
    std::int32_t FNbVal = 0;
    TPoint3DLvx FEchelle; // per-axis coefficients; all zero means no scaling
};

} // namespace lvx
