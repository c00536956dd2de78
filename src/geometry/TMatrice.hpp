// A 3x3 rotation kept both as its rows (U, V, W: the axes of a source or workstation frame in
// room coordinates) and as its columns (I, J, K), built from three angles in degrees.
#pragma once

#include "geometry/RotationObservateur.hpp"
#include "geometry/TVecteur.hpp"

namespace lvx {

class TMatrice {
public:
    TMatrice(); // identity
    TMatrice(const TVecteur& u, const TVecteur& v, const TVecteur& w) { initVecteurs(u, v, w); }

    // Rows copied, columns refreshed.
    void initVecteurs(const TVecteur& u, const TVecteur& v, const TVecteur& w);

    const TVecteur& getU() const { return FValU; }
    const TVecteur& getV() const { return FValV; }
    const TVecteur& getW() const { return FValW; }
    const TVecteur& getI() const { return FValI; }
    const TVecteur& getJ() const { return FValJ; }
    const TVecteur& getK() const { return FValK; }

    // this . M, as a new matrix.
    TMatrice produitMatrice(const TMatrice& M) const;

    // Set this matrix to an elementary right-handed rotation (degrees) and return it.
    Tabmatrice rotationX(double Rx);
    Tabmatrice rotationY(double Ry);
    Tabmatrice rotationZ(double Rz);
    // M = Rx(Rx) . Ry(Ry) . Rz(Rz): room coordinates into the frame of that orientation.
    Tabmatrice rotationXYZ(double Rx, double Ry, double Rz);

    Tabmatrice retourneMatrice() const;           // the rows
    Tabmatrice retourneMatriceTransposee() const; // the way back, frame to room

private:
    void initDepuisTableau(const Tabmatrice& t);

    TVecteur FValU, FValV, FValW; // rows
    TVecteur FValI, FValJ, FValK; // columns
};

} // namespace lvx
