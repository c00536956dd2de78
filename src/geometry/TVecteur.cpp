// A 3D vector with its stored length and polar angles.
#include "geometry/TVecteur.hpp"

#include "common/FichierTexte.hpp"
#include "geometry/TPoint3DLvx.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lvx {

namespace {
// Below this, a length or a squared horizontal length counts as zero when the angles are derived.
constexpr double kSeuilAngles = 1e-10;
}

void TVecteur::anglesDesComposantes(double& theta, double& phi) const {
    // h is the squared horizontal length and r is the full length. Both are compared with the same
    // threshold, so horizontal components below about 1e-5 already count as lying on the z axis.
    const double h = FValX * FValX + FValY * FValY;
    const double r = std::sqrt(h + FValZ * FValZ);
    if (r <= kSeuilAngles || h <= kSeuilAngles) {
        // On the z axis (or null) the azimuth means nothing: both angles are 0, whether the
        // vector points up or down.
        theta = 0;
        phi = 0;
        return;
    }
    // Worked example: (1, 1, 0) gives r = √2, so theta = acos(0) = π/2.
    theta = std::acos(FValZ / r);
    if (std::abs(FValY) > kSeuilAngles) {
        // The ratio is clamped because rounding can push it just past ±1, where acos returns NaN.
        const double c = std::clamp(FValX / std::sqrt(h), -1.0, 1.0);
        phi = std::acos(c);
        // acos only covers 0..π, so a negative y reflects phi. Worked example: (1, -1, 0) gives
        // π/4, which becomes 7π/4.
        if (FValY < 0)
            phi = 2 * std::numbers::pi - phi;
    } else {
        // When y is negligible the direction lies along ±x, so phi is π for a negative x and 0
        // otherwise.
        phi = FValX < 0 ? std::numbers::pi : 0.0;
    }
}

void TVecteur::calculerAnglesPolaires() {
    // With the flag clear, getTheta and getPhi derive the angles from the components on every
    // call. FThetaRad and FPhiRad may then hold old values, but they are not read.
    FAnglesDonnes = false;
}

double TVecteur::getTheta() const {
    // Each call with the flag clear computes both angles and returns only one of them.
    if (FAnglesDonnes)
        return FThetaRad;
    double theta = 0, phi = 0;
    anglesDesComposantes(theta, phi);
    return theta;
}

double TVecteur::getPhi() const {
    if (FAnglesDonnes)
        return FPhiRad;
    double theta = 0, phi = 0;
    anglesDesComposantes(theta, phi);
    return phi;
}

void TVecteur::init(double vec_x, double vec_y, double vec_z) {
    FValX = vec_x;
    FValY = vec_y;
    FValZ = vec_z;
    // Worked example: (3, 4, 0) gets a norm of 5.
    FNorme = std::sqrt(vec_x * vec_x + vec_y * vec_y + vec_z * vec_z);
    calculerAnglesPolaires();
}

void TVecteur::rendUnitaire() {
    const double longueur = std::sqrt(FValX * FValX + FValY * FValY + FValZ * FValZ);
    // A null vector stays null but still gets a norm of 1, so its stored norm and its components
    // disagree.
    if (longueur != 0) {
        FValX /= longueur;
        FValY /= longueur;
        FValZ /= longueur;
    }
    FNorme = 1;
    calculerAnglesPolaires();
}

void TVecteur::initNorme(double val_norme) {
    // The components are made unit first. Worked example: (3, 4, 0) with val_norme 10 becomes (6,
    // 8, 0) with norm 10.
    rendUnitaire();
    FValX *= val_norme;
    FValY *= val_norme;
    FValZ *= val_norme;
    FNorme = val_norme;
    calculerAnglesPolaires();
}

void TVecteur::changerPolaires(double rho_rad, double theta_rad, double phi_rad) {
    FValX = rho_rad * std::sin(theta_rad) * std::cos(phi_rad);
    FValY = rho_rad * std::sin(theta_rad) * std::sin(phi_rad);
    FValZ = rho_rad * std::cos(theta_rad);
    FNorme = rho_rad;
    FThetaRad = theta_rad;
    FPhiRad = phi_rad;
    // Only this method fixes the angles; any later init, rendUnitaire or initNorme clears the flag
    // again.
    FAnglesDonnes = true;
}

void TVecteur::creeVecteurEntreDeuxPoints(const TPoint3DLvx& pt_debut, const TPoint3DLvx& pt_fin) {
    init(pt_fin.getX() - pt_debut.getX(), pt_fin.getY() - pt_debut.getY(),
         pt_fin.getZ() - pt_debut.getZ());
}

void TVecteur::creeVecteurUnitaireEntreDeuxPoints(const TPoint3DLvx& pt_debut,
                                                  const TPoint3DLvx& pt_fin) {
    creeVecteurEntreDeuxPoints(pt_debut, pt_fin);
    rendUnitaire();
}

void TVecteur::initVecteurUnitaireApartirDeObservateur(const RcObservateur& repere_observateur) {
    FValX = repere_observateur.xn;
    FValY = repere_observateur.yn;
    FValZ = repere_observateur.zn;
    FNorme = 1;
    calculerAnglesPolaires();
}

void TVecteur::initVecteurApartirDeObservateur(const RcObservateur& repere_observateur) {
    // Worked example: dist 2 and direction (0.6, 0, 0.8) give k = 2.5, components (1.5, 0, 2) and
    // norm 2.5. This equals their length when the direction is unit. A zn of 0 makes k infinite or
    // NaN.
    const double k = repere_observateur.dist / repere_observateur.zn;
    FValX = repere_observateur.xn * k;
    FValY = repere_observateur.yn * k;
    FValZ = repere_observateur.dist;
    FNorme = k;
    calculerAnglesPolaires();
}

void TVecteur::inverseleVecteur() {
    // The angles stay those of the vector before it was turned round.
    if (!FAnglesDonnes) {
        // The angles of the unturned vector are captured and frozen by the flag, so getTheta and
        // getPhi still report the original direction after the negation.
        anglesDesComposantes(FThetaRad, FPhiRad);
        FAnglesDonnes = true;
    }
    FValX = -FValX;
    FValY = -FValY;
    FValZ = -FValZ;
}

void TVecteur::produitVectoriel(const TVecteur& autre_vecteur, double sin_phi,
                                TVecteur& vec_resultat) const {
    const TVecteur& b = autre_vecteur;
    const double x = FValY * b.FValZ - FValZ * b.FValY;
    const double y = FValZ * b.FValX - FValX * b.FValZ;
    const double z = FValX * b.FValY - FValY * b.FValX;
    const double norme = sin_phi * FNorme * b.FNorme;
    // init sets the norm to the component length, so the norm must be overwritten after it. The
    // result keeps the true cross-product components but carries the norm built from the stored
    // norms.
    vec_resultat.init(x, y, z);
    vec_resultat.FNorme = norme;
}

double TVecteur::produitScalaire(const TVecteur& autre_vecteur) const {
    return FValX * autre_vecteur.FValX + FValY * autre_vecteur.FValY + FValZ * autre_vecteur.FValZ;
}

void TVecteur::egalSommede(const TVecteur& vec_1, const TVecteur& vec_2) {
    init(vec_1.FValX + vec_2.FValX, vec_1.FValY + vec_2.FValY, vec_1.FValZ + vec_2.FValZ);
}

double TVecteur::cosAngleFormeAvec(const TVecteur& autre_vecteur) const {
    // Uses the stored norms, not the component lengths. Only values above 1 are capped; a value
    // below -1 from rounding passes through.
    const double c = produitScalaire(autre_vecteur) / (FNorme * autre_vecteur.FNorme);
    return c > 1 ? 1.0 : c;
}

void TVecteur::dansNouveauRepere(const Tabmatrice& chgt_repere, TVecteur& vec_resultat) const {
    const auto& m = chgt_repere;
    // Components and norm are read into locals before vec_resultat is written, so vec_resultat may
    // be this same vector.
    const long double x = FValX, y = FValY, z = FValZ;
    const double norme = FNorme;
    vec_resultat.FValX = static_cast<double>(m[0][0] * x + m[0][1] * y + m[0][2] * z);
    vec_resultat.FValY = static_cast<double>(m[1][0] * x + m[1][1] * y + m[1][2] * z);
    vec_resultat.FValZ = static_cast<double>(m[2][0] * x + m[2][1] * y + m[2][2] * z);
    vec_resultat.FNorme = norme;
    vec_resultat.calculerAnglesPolaires();
}

void TVecteur::retourneAnglesRotation(double& r_X, double& r_Y, double& r_Z) const {
    const double pi = std::numbers::pi;
    double rx = 0;
    if (FValY >= 0) {
        r_Z = 0;
        // Worked example: (0, 1, 0) has y ≥ 0 and x not above 0, so rx = asin(1) = π/2. The ratio
        // 0/cos(π/2) gives c = 0, hence r_X = 90 and r_Y = 90. For (0, 0, -1), rx = 0 and c = -1,
        // giving r_Y = 180.
        rx = FValX > 0 ? pi - std::asin(FValY) : std::asin(FValY);
    } else {
        r_Z = 180;
        rx = FValX > 0 ? std::asin(-FValY) : pi - std::asin(-FValY);
    }
    // The ratio goes through single precision, as the stored workstation axes were computed;
    // the snap to -1 keeps a vertical downward axis at exactly 180 degrees. For a vector that
    // is not of unit length the ratio may leave [-1, 1]; it is bounded so that the result stays
    // a number.
    float c = static_cast<float>(FValZ / std::cos(rx));
    if (std::abs(c + 1.0f) < 0.001f)
        c = -1.0f;
    c = std::clamp(c, -1.0f, 1.0f);
    r_X = rx * kRadiansVersDegres;
    r_Y = std::acos(static_cast<double>(c)) * kRadiansVersDegres;
}

void TVecteur::calculePointExtremiteVecteur(const TPoint3DLvx& pt_origine,
                                            TPoint3DLvx& pt_extremite) const {
    pt_extremite.modifCoord(pt_origine.getX() + FValX, pt_origine.getY() + FValY,
                            pt_origine.getZ() + FValZ);
}

bool TVecteur::sauvegardeComposantes(EcrivainTexte& fichier) const {
    fichier.fixe(FValX, 7, 3).texte("     ").fixe(FValY, 7, 3).texte("     ");
    // Unlike the point's line, this one is closed with a line end after twenty-five blanks.
    fichier.fixe(FValZ, 7, 3).texte(std::string(25, ' ')).finLigne();
    return true;
}

bool TVecteur::sauvegardeNorme(EcrivainTexte& fichier) const {
    // Worked example: a norm of 2.5 is written as "       2.500" (width 12) and then two blanks.
    fichier.fixe(FNorme, 12, 3).texte("  ");
    return true;
}

bool TVecteur::chargeComposantes(LecteurTexte& fichier) {
    const double x = fichier.lireReel();
    const double y = fichier.lireReel();
    const double z = fichier.lireReel();
    // The rest of the line is skipped, so the next read starts on a fresh line.
    fichier.passerLigne();
    init(x, y, z);
    return true;
}

bool TVecteur::chargeNorme(LecteurTexte& fichier) {
    // The direction of the current components is kept and only their length changes, with the same
    // rules as initNorme for a null vector.
    initNorme(fichier.lireReel());
    return true;
}

} // namespace lvx
