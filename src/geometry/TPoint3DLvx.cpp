// A point of the room in metres, its changes of frame, and its text line.
#include "geometry/TPoint3DLvx.hpp"

#include "common/FichierTexte.hpp"

#include <cmath>

namespace lvx {

namespace {

// Row-by-row product in extended precision, rounded to double at the end.
void produit(const Tabmatrice& m, double x, double y, double z, double& rx, double& ry,
             double& rz) {
    // The coordinates are widened first, so the long double matrix entries are used at full
    // precision and each sum is rounded to double only once.
    const long double lx = x;
    const long double ly = y;
    const long double lz = z;
    rx = static_cast<double>(m[0][0] * lx + m[0][1] * ly + m[0][2] * lz);
    ry = static_cast<double>(m[1][0] * lx + m[1][1] * ly + m[1][2] * lz);
    rz = static_cast<double>(m[2][0] * lx + m[2][1] * ly + m[2][2] * lz);
}

} // namespace

void TPoint3DLvx::modifCoord(double x1, double y1, double z1) {
    FValX = x1;
    FValY = y1;
    FValZ = z1;
}

void TPoint3DLvx::translatePlus(const TPoint3DLvx& P) {
    FValX += P.FValX;
    FValY += P.FValY;
    FValZ += P.FValZ;
}

void TPoint3DLvx::translateMoins(const TPoint3DLvx& P) {
    FValX -= P.FValX;
    FValY -= P.FValY;
    FValZ -= P.FValZ;
}

void TPoint3DLvx::multipliePar(double k) {
    FValX *= k;
    FValY *= k;
    FValZ *= k;
}

double TPoint3DLvx::distance(const TPoint3DLvx& P2) const {
    const double dx = P2.FValX - FValX;
    const double dy = P2.FValY - FValY;
    const double dz = P2.FValZ - FValZ;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void TPoint3DLvx::dansRepereSource(const Tabmatrice& m, const TPoint3DLvx& origine_rep,
                                   TPoint3DLvx& P) const {
    // P may be this same point, since the rotated values are held in locals before P is written.
    double x = 0, y = 0, z = 0;
    produit(m, FValX, FValY, FValZ, x, y, z);
    // The origin is subtracted after the rotation, so origine_rep must already be in the rotated
    // frame. Worked example: identity m, point (3, 2, 1) and origin (1, 1, 0) give (2, 1, 1).
    P.modifCoord(x - origine_rep.FValX, y - origine_rep.FValY, z - origine_rep.FValZ);
}

void TPoint3DLvx::dansRepereGeneral(const Tabmatrice& m, const TPoint3DLvx& origine_rep,
                                    TPoint3DLvx& P) const {
    double x = 0, y = 0, z = 0;
    produit(m, FValX, FValY, FValZ, x, y, z);
    // Rotating and then adding undoes dansRepereSource when m is the transpose of its matrix and
    // the origin is the same one.
    P.modifCoord(x + origine_rep.FValX, y + origine_rep.FValY, z + origine_rep.FValZ);
}

bool TPoint3DLvx::sauvegarde(EcrivainTexte& fichier) const {
    // Worked example: x = 1.5 is written as "  1.500" (width 7, three decimals) and then five
    // blanks.
    fichier.fixe(FValX, 7, 3).texte("     ").fixe(FValY, 7, 3).texte("     ");
    fichier.fixe(FValZ, 7, 3).texte("               ");
    return true;
}

void TPoint3DLvx::charge(LecteurTexte& fichier) {
    // The three values are read in x, y, z order and stored only after all three succeed, so a
    // malformed number leaves the point unchanged.
    const double x = fichier.lireReel();
    const double y = fichier.lireReel();
    const double z = fichier.lireReel();
    modifCoord(x, y, z);
}

const TPoint3DLvx& pointHorsLocal() {
    // A function-local static is built once, on the first call; every caller shares this one
    // object.
    static const TPoint3DLvx point(-10.0, -10.0, -10.0);
    return point;
}

} // namespace lvx
