// Rotation matrices from orientation angles.
#include "geometry/TMatrice.hpp"

#include <cmath>

namespace lvx {

namespace {

// Plain product r = a·b: row i of a against column j of b. r starts zeroed so that each entry is a
// sum from 0.
Tabmatrice produit(const Tabmatrice& a, const Tabmatrice& b) {
    Tabmatrice r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

} // namespace

TMatrice::TMatrice() {
    initVecteurs(TVecteur(1, 0, 0), TVecteur(0, 1, 0), TVecteur(0, 0, 1));
}

void TMatrice::initVecteurs(const TVecteur& u, const TVecteur& v, const TVecteur& w) {
    FValU = u;
    FValV = v;
    FValW = w;
    FValI.init(u.getX(), v.getX(), w.getX());
    FValJ.init(u.getY(), v.getY(), w.getY());
    FValK.init(u.getZ(), v.getZ(), w.getZ());
}

void TMatrice::initDepuisTableau(const Tabmatrice& t) {
    auto ligne = [&t](int i) {
        // Each long double row is rounded to double here, so the stored vectors lose the extended
        // precision of the table.
        return TVecteur(static_cast<double>(t[i][0]), static_cast<double>(t[i][1]),
                        static_cast<double>(t[i][2]));
    };
    initVecteurs(ligne(0), ligne(1), ligne(2));
}

TMatrice TMatrice::produitMatrice(const TMatrice& M) const {
    TMatrice r;
    // Both operands are read through their rows; this and M are left unchanged.
    r.initDepuisTableau(produit(retourneMatrice(), M.retourneMatrice()));
    return r;
}

Tabmatrice TMatrice::rotationX(double Rx) {
    const long double a = static_cast<long double>(Rx) * kDegresVersRadians;
    const long double c = std::cos(a), s = std::sin(a);
    // Worked example: Rx = 90 gives c ≈ 0 and s = 1, so the y row becomes (0, 0, -1) and the z row
    // (0, 1, 0).
    const Tabmatrice t{{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
    initDepuisTableau(t);
    return t;
}

Tabmatrice TMatrice::rotationY(double Ry) {
    const long double a = static_cast<long double>(Ry) * kDegresVersRadians;
    const long double c = std::cos(a), s = std::sin(a);
    const Tabmatrice t{{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
    initDepuisTableau(t);
    return t;
}

Tabmatrice TMatrice::rotationZ(double Rz) {
    const long double a = static_cast<long double>(Rz) * kDegresVersRadians;
    const long double c = std::cos(a), s = std::sin(a);
    const Tabmatrice t{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
    initDepuisTableau(t);
    return t;
}

Tabmatrice TMatrice::rotationXYZ(double Rx, double Ry, double Rz) {
    TMatrice mx, my, mz;
    // Three scratch matrices are used because each elementary call also resets the object it is
    // called on. The product is taken in the order X·Y·Z, and only the final table is stored in
    // this matrix.
    const Tabmatrice t = produit(produit(mx.rotationX(Rx), my.rotationY(Ry)), mz.rotationZ(Rz));
    initDepuisTableau(t);
    return t;
}

Tabmatrice TMatrice::retourneMatrice() const {
    Tabmatrice t{};
    const TVecteur* lignes[3] = {&FValU, &FValV, &FValW};
    for (int i = 0; i < 3; ++i) {
        t[i][0] = lignes[i]->getX();
        t[i][1] = lignes[i]->getY();
        t[i][2] = lignes[i]->getZ();
    }
    return t;
}

Tabmatrice TMatrice::retourneMatriceTransposee() const {
    // For a rotation the transpose is the inverse, which is why this gives the frame-to-room
    // direction.
    const Tabmatrice t = retourneMatrice();
    Tabmatrice r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = t[j][i];
    return r;
}

} // namespace lvx
