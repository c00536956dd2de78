// A 3D vector that carries its length and its polar angles. The length is stored, not derived:
// a unit direction may be given a norm of 1 while its components keep another scale, and every
// consumer reads the stored norm.
#pragma once

#include "geometry/RotationObservateur.hpp"

namespace lvx {

class EcrivainTexte;
class LecteurTexte;
class TPoint3DLvx;

inline constexpr double kDegresVersRadians = 0.017453292519943295769;
inline constexpr double kRadiansVersDegres = 57.29577951308232;

class TVecteur {
public:
    TVecteur() = default; // all zero
    TVecteur(double vec_x, double vec_y, double vec_z) { init(vec_x, vec_y, vec_z); }
    // Reads three reals, moves to the next line, then as init(x, y, z).
    explicit TVecteur(LecteurTexte& fichier) { chargeComposantes(fichier); }

    // Components; the norm becomes their Euclidean length; angles refreshed.
    void init(double vec_x, double vec_y, double vec_z);
    void init(const TVecteur& vec_copie) { *this = vec_copie; }
    // Unit components times val_norme; the stored norm := val_norme.
    void initNorme(double val_norme);
    // Divides the components by their length when it is not zero; the norm := 1 in every case.
    void rendUnitaire();
    // x = rho sin(theta) cos(phi), y = rho sin(theta) sin(phi), z = rho cos(theta); the three
    // values given are stored as norm and angles.
    void changerPolaires(double rho_rad, double theta_rad, double phi_rad);
    void creeVecteurEntreDeuxPoints(const TPoint3DLvx& pt_debut, const TPoint3DLvx& pt_fin);
    // Unit direction from start to end, zero when the points coincide; norm := 1.
    void creeVecteurUnitaireEntreDeuxPoints(const TPoint3DLvx& pt_debut, const TPoint3DLvx& pt_fin);
    // Components := (xn, yn, zn), norm := 1.
    void initVecteurUnitaireApartirDeObservateur(const RcObservateur& repere_observateur);
    // The direction scaled so that its z component equals dist: k = dist / zn, components
    // (xn k, yn k, dist), norm := k.
    void initVecteurApartirDeObservateur(const RcObservateur& repere_observateur);
    // Negates the components; norm and angles are left as they were.
    void inverseleVecteur();
    // vec_resultat := this x autre_vecteur; its norm := sin_phi |this| |autre| from the stored
    // norms (the caller knows the sine of the angle between them).
    void produitVectoriel(const TVecteur& autre_vecteur, double sin_phi,
                          TVecteur& vec_resultat) const;
    double produitScalaire(const TVecteur& autre_vecteur) const;
    void egalSommede(const TVecteur& vec_1, const TVecteur& vec_2);
    // (this . autre) / (norm . autre norm), capped at 1 from above only. A zero stored norm
    // gives an infinity or NaN (arithmetic never raises).
    double cosAngleFormeAvec(const TVecteur& autre_vecteur) const;
    // vec_resultat := chgt_repere . this; the norm is carried over, the angles refreshed.
    void dansNouveauRepere(const Tabmatrice& chgt_repere, TVecteur& vec_resultat) const;
    // Orientation angles (degrees) whose rotation matrix has this unit vector as its third row.
    void retourneAnglesRotation(double& r_X, double& r_Y, double& r_Z) const;
    // pt_extremite := pt_origine + the components.
    void calculePointExtremiteVecteur(const TPoint3DLvx& pt_origine,
                                      TPoint3DLvx& pt_extremite) const;

    double getX() const { return FValX; }
    double getY() const { return FValY; }
    double getZ() const { return FValZ; }
    double getN() const { return FNorme; }
    // The polar angles: those given to changerPolaires, otherwise those of the components,
    // derived when asked (the computations never ask, so they pay no arc cosine).
    double getTheta() const; // from +z, 0 .. pi
    double getPhi() const;   // from +x toward +y, 0 .. 2 pi

    // "x     y     z" (F7.3 each) then twenty-five blanks and a line end. Returns true.
    bool sauvegardeComposantes(EcrivainTexte& fichier) const;
    // The norm F12.3 then two blanks, no line end. Returns true.
    bool sauvegardeNorme(EcrivainTexte& fichier) const;
    // Three reals, then the rest of the line is skipped; as init(x, y, z). Returns true.
    bool chargeComposantes(LecteurTexte& fichier);
    // One real, then as initNorme (the components are rescaled to it). Returns true.
    bool chargeNorme(LecteurTexte& fichier);

private:
    // The angles follow the components from now on.
    void calculerAnglesPolaires();
    void anglesDesComposantes(double& theta, double& phi) const;

    double FValX = 0;
    double FValY = 0;
    double FValZ = 0;
    double FThetaRad = 0; // when FAnglesDonnes
    double FPhiRad = 0;
    double FNorme = 0;
    bool FAnglesDonnes = false;
};

} // namespace lvx
