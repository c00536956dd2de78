// Readers of the photometric files makers ship (IES LM-63 and EULUMDAT) into a curve on a
// regular C-gamma grid over the full turn, and the luminous flux integrated from a curve's table.
#pragma once

#include "sources/TCourbe.hpp"

#include <string>
#include <vector>

namespace lvx {

// What a photometric file held, and the curve made of it.
struct TablePhotometrique {
    // "IES LM-63-1995", "EULUMDAT", ".CG curve"...
    std::string format;
    // The angles as the file gives them (degrees), before symmetry and resampling.
    std::vector<double> anglesCLus;
    std::vector<double> anglesGammaLus;
    // The lamps' flux (lm) the file states; 0 for absolute photometry.
    double fluxLampes = 0;
    // The intensities in candela (multiplier and ballast factors applied) on a regular grid:
    // C from 0 to 360 at the smallest horizontal step of the file (10 for a single plane),
    // gamma over the file's range at its smallest vertical step; the file's nodes keep their
    // values exactly, what lies between is linear in angle. The reference flux is the lamps'
    // flux, or 1 for absolute photometry.
    TCourbe courbe;
};

// IES LM-63 (1986, 1991, 1995, 2002 and 2019 headers), photometric type C. TILT=INCLUDE skips
// its tilt block; TILT=<file>, types A and B, horizontal angles that match no symmetry of the
// format, counts beyond the file's size, negative or non-finite values, angles out of order
// and numbers beyond the announced ones raise ErreurFichier naming the file and the line.
TablePhotometrique lireFichierIES(const std::string& chemin);
// The same on bytes in memory; `nom` stands for the file in the errors.
TablePhotometrique lireTexteIES(const std::string& nom, std::string octets);

// EULUMDAT (.ldt): symmetry indicators 0 to 4, intensities in cd/klm times the lamps' flux
// (the sum of the lamp sets) and the file's conversion factor when it is positive.
TablePhotometrique lireFichierEulumdat(const std::string& chemin);
TablePhotometrique lireTexteEulumdat(const std::string& nom, std::string octets);

// By the name's extension, without regard to case: ".ies", ".ldt", else the curve file (.CG).
TablePhotometrique lireFichierPhotometrique(const std::string& chemin);

// The flux (in the table's unit times sr: lm for candela) over the table's span: trapezoids
// across C, and along gamma the exact integral of I sin(gamma) with I linear between nodes. A
// law gives its closed form (pi for the cosine law, 2 pi for the uniform one) times the
// reference flux.
double fluxIntegre(const TCourbe& courbe);

// The greatest value of a curve's table and where it lies (degrees); the first of equal ones.
struct MaximumCourbe {
    double valeur = 0;
    double c = 0;
    double gamma = 0;
};
MaximumCourbe maximumCourbe(const TCourbe& courbe);

} // namespace lvx
