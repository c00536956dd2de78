// The spectrum-and-geometry record of a source under edit: radiation, emitting geometry and
// reference observer, with its two files (.QZS binary record and .res measurement text).
#pragma once

#include "sources/RcDonneeRef.hpp"

#include <string>

namespace lvx {

// A record with Nval = 841 and every other byte zero (shape signs included).
RcDonneeRef donneeRefVide();

class TSpectreEtGeom {
public:
    TSpectreEtGeom(); // Nval 841, all else zero

    void init(const TSpectreEtGeom& VSpectreEtGeom) { FDonneeRef = VSpectreEtGeom.FDonneeRef; }
    void init(const RcDonneeRef& VDonneeRef) { FDonneeRef = VDonneeRef; }
    // Reads the single record of rep + nomFich (a .QZS file). A missing file, or one that is not
    // exactly one record long, raises ErreurFichier; the object is then unchanged.
    void init(const std::string& rep, const std::string& nomFich);
    // Replaces the radiation (spectrum window) or the geometry and the observer (geometry
    // window).
    void initRayonnement(const RcRayonnement& VRayonnement) {
        FDonneeRef.S_Rayonnement = VRayonnement;
    }
    void initGeometrie(const RcGeometrie& VGeometrie, const RcObservateur& VObs);
    // Before a part is entered: 841 samples, the wavelengths 180 .. 800 nm by 1 nm then 810 ..
    // 3000 nm by 10 nm, every value zero, no range measured, an extended source with no shape,
    // the observer zero.
    void RAZ();

    const RcDonneeRef& DonneeRef() const { return FDonneeRef; }

    // Writes Rep + NomSource + ".QZS", reads it back into the object, then writes
    // Rep + NomSource + ".res" from what was read.
    void sauvegarde(const std::string& Rep, const std::string& NomSource);
    // Deletes Rep + nomFich + ".QZS" and ".res", each when it exists.
    static void Supprime(const std::string& rep, const std::string& nomFich);

private:
    RcDonneeRef FDonneeRef;
};

} // namespace lvx
