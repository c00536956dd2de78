// A point of the room in metres, its changes of frame, and the line in which result files store
// it. Also the shared marker point parked outside every room.
#pragma once

#include "geometry/RotationObservateur.hpp"

namespace lvx {

class EcrivainTexte;
class LecteurTexte;

class TPoint3DLvx {
public:
    TPoint3DLvx() = default;
    TPoint3DLvx(double x1, double y1, double z1) : FValX(x1), FValY(y1), FValZ(z1) {}

    double getX() const { return FValX; }
    double getY() const { return FValY; }
    double getZ() const { return FValZ; }

    void init(const TPoint3DLvx& P) { *this = P; }
    void modifCoord(const TPoint3DLvx& P) { *this = P; }
    void modifCoord(double x1, double y1, double z1);

    void translatePlus(const TPoint3DLvx& P);  // this += P
    void translateMoins(const TPoint3DLvx& P); // this -= P
    void multipliePar(double k);
    double distance(const TPoint3DLvx& P2) const;

    // P := m . this - origine_rep: room coordinates into a source (or workstation) frame whose
    // origin, already rotated, is origine_rep.
    void dansRepereSource(const Tabmatrice& m, const TPoint3DLvx& origine_rep,
                          TPoint3DLvx& P) const;
    // P := m . this + origine_rep: the way back, with m the transpose of the matrix above.
    void dansRepereGeneral(const Tabmatrice& m, const TPoint3DLvx& origine_rep,
                           TPoint3DLvx& P) const;

    // Appends "x     y     z" plus fifteen blanks (each coordinate F7.3, widening), no line
    // end, so that callers can continue the line. Returns true.
    bool sauvegarde(EcrivainTexte& fichier) const;
    // Reads three reals (any blanks between them) from the current position, on the same line
    // or the following ones. A malformed number raises ErreurFichier at its line.
    void charge(LecteurTexte& fichier);

    bool operator==(const TPoint3DLvx&) const = default;

private:
    double FValX = 0; // m
    double FValY = 0;
    double FValZ = 0;
};

// The marker position (-10, -10, -10) m, outside any room, where chart marks wait while their
// item has nothing to show.
const TPoint3DLvx& pointHorsLocal();

} // namespace lvx
