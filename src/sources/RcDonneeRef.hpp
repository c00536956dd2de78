// The measurement record of a source type: its radiation at the reference observer, the
// geometry of its emitting surface and the reference observer. Two file forms: the measurement
// text file (.res) and the binary record (.QZS, exactly one record of 21160 bytes).
#pragma once

#include "common/Erreurs.hpp"
#include "geometry/RotationObservateur.hpp"
#include "hazard/RcRayonnement.hpp"
#include "sources/FormesPlanes.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lvx {

class EnregistrementBinaire;

inline constexpr int kNbFormesMax = 20; // shapes of each kind

// The emitting geometry. Shape arrays are numbered 1 .. 20 (index 0 of each array is unused
// here; the record stores shape k at slot k - 1).
struct RcGeometrie {
    double Xsc = 0; // centre of the source in its plane, m
    double Ysc = 0;
    double l = 0;           // largest dimension, m
    bool S_etendue = false; // extended source (true) or point source
    std::int16_t Nrect = 0;
    std::int16_t Ntrg = 0;
    std::int16_t Ncerc = 0;
    std::int16_t Nelps = 0;
    std::array<RcRectg, kNbFormesMax + 1> TbRectangle{};
    std::array<RcCercle, kNbFormesMax + 1> TbCercle{};
    std::array<RcTriangle, kNbFormesMax + 1> TbTriangle{};
    std::array<RcEllipse, kNbFormesMax + 1> TbEllipse{};
};

struct RcDonneeRef {
    RcRayonnement S_Rayonnement;
    RcGeometrie S_Forme;
    RcObservateur Obs;
};

// Layout: @0 radiation (16928 bytes), @16928 geometry (4200 bytes: @0 Xsc, Ysc, l; @24
// S_etendue; @32 the four counts; @40 20 rectangles of 40 bytes; @840 20 circles of 48;
// @1800 20 triangles of 56; @2920 20 ellipses of 64), @21128 observer (32 bytes).
inline constexpr std::size_t kTailleRcDonneeRef = 21160;
inline constexpr std::size_t kDecalageGeometrie = 16928;
inline constexpr std::size_t kDecalageObservateur = 21128;

// Binary form. Reading refuses a sample count outside 1 .. 841 and a shape count outside
// 0 .. 20 (naming `nom` and the offset of the count) instead of overrunning the arrays.
EnregistrementBinaire enregistrementDonneeRef(const RcDonneeRef& d);
RcDonneeRef donneeRefDepuisEnregistrement(const EnregistrementBinaire& e, const std::string& nom);

// .QZS: one record. Reading throws ErreurFichier when the file is missing or not exactly one
// record long.
void sauvegardeFichierQZS(const RcDonneeRef& d, const std::string& chemin);
RcDonneeRef chargeFichierQZS(const std::string& chemin);

// Measurement text file: counts and flags on their own lines, the spectral lines (wavelength in
// 4 characters, five blanks, irradiance and radiance in the 23-character scientific form), the
// eleven effective values, then the geometry in fixed point with 3 decimals and the observer.
void sauvegardeFichierRes(const RcDonneeRef& d, const std::string& chemin);
// Errors name the file and the line: a sample count above 841, more than 20 shapes of a kind, a
// line with fewer numbers than it must hold, a field that is not a number.
RcDonneeRef chargeFichierRes(const std::string& chemin);

// Converts every .res of `dossierNouveaux` into a .QZS in `dossierSortie`, named after the part of
// the file name before its first "."; returns the number of files converted.
int convertirFichiersRes(const std::string& dossierNouveaux, const std::string& dossierSortie);

// What a conversion of every .res of a folder did: the files written, and the files refused
// with the error that stopped each (the others are converted all the same).
struct BilanConversionRes {
    std::vector<std::string> convertis;                   // names of the .QZS written
    std::vector<std::pair<std::string, Libelle>> refuses; // .res name, error as its pieces
};
// As convertirFichiersRes, file by file: a faulty .res is refused, its .QZS not written, and
// the conversion goes on. A missing folder raises ErreurFichier.
BilanConversionRes convertirFichiersResBilan(const std::string& dossierNouveaux,
                                             const std::string& dossierSortie);

} // namespace lvx
