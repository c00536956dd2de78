// The "courbe" and "spectre" commands of lumivex-cli: a maker's photometric file or an
// instrument's spectrum read as the source editor reads them, printed as stable text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lvx {

class TContexteApplication;

// lumivex-cli courbe FILE.(ies|ldt|CG) [--cg OUT.CG]
// Prints the format, the C planes and gamma angles read, the regular grid of the curve, the
// lamps' flux, the greatest intensity and where it lies, and the flux integrated over the
// table (before the curve is made relative); with --cg writes the curve file. Returns the exit
// code: 2 for a usage error, 1 for a faulty file (the error names the file and the line).
int commandeCourbe(const std::vector<std::string>& args, std::ostream& sortie,
                   std::ostream& erreurs);

// lumivex-cli spectre FILE --unite U [--luminance]
// Reads a spectrum text file in unit U (W/m2/nm, mW/m2/nm, uW/m2/nm, uW/cm2/nm, W/cm2/nm, or
// the same with /sr before /nm with --luminance), resamples it onto the wavelength grid and
// prints what was read and set aside, then the eleven effective values under each framework
// in the layout of the "source" command, weighted with the context's table.
int commandeSpectre(const TContexteApplication& contexte, const std::vector<std::string>& args,
                    std::ostream& sortie, std::ostream& erreurs);

} // namespace lvx
