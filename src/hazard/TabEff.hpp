// The hazard weighting functions sampled on the wavelength grid, and the reader of their table
// file ("TableSBRRV.DAT": wavelength, S, B, R, R 2013, V; the editor's "TableSBRV.DAT" lacks R
// 2013).
#pragma once

#include "hazard/RcRayonnement.hpp"

#include <string>

namespace lvx {

// Extended precision in memory, as the weighted sums are taken.
struct TabEff {
    Long_Onde Lambda;
    TableauBase1<long double, kNbLongueursOnde> TableS;      // actinic ultraviolet
    TableauBase1<long double, kNbLongueursOnde> TableB;      // blue-light hazard
    TableauBase1<long double, kNbLongueursOnde> TableR;      // retinal thermal, regulation
    TableauBase1<long double, kNbLongueursOnde> TableR_2013; // retinal thermal, ICNIRP 2013
    TableauBase1<long double, kNbLongueursOnde> TableV;      // photopic luminous efficiency
    int nbLignes = 0;                                        // rows read
};

inline constexpr const char* kFichierTableSBRRV = "EXE\\TableSBRRV.DAT";
inline constexpr const char* kFichierTableSBRV = "EXE\\TableSBRV.DAT";

// Reads a weighting table: rows of the wavelength (integer) then the weightings, separated by
// blanks, until the end of the file, 841 rows at most; rows are matched to spectrum samples by
// position. avecR2013 false reads the four-weighting form (TableR_2013 stays 0). A missing file
// or a non-numeric field throws ErreurFichier naming the file and the line.
TabEff chargeTabEff(const std::string& chemin, bool avecR2013 = true);

} // namespace lvx
