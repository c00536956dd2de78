// The "source" command of lumivex-cli: a source type printed as stable text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lvx {

class TContexteApplication;

// lumivex-cli source CODE [--catalogue FILE.Lst] [--observer X Y Z [--direction DX DY DZ]]
//                         [--duration T]
// Prints the type's files, reference observer, surfaces and bounding rectangle, its reference
// factors, its effective irradiance and radiance per domain under each framework, and, for an
// observer given in the source frame relative to the source centre (viewing direction toward
// the centre by default), the configuration-factor ratio and the radiance share per domain for
// an exposure of T seconds (1 s by default). Reals in the 13-character scientific form.
// Returns the exit code; usage errors print to `erreurs` and give 2.
// A built-in type is weighted with the context's table; the context is the program's.
int commandeSource(const TContexteApplication& contexte, const std::vector<std::string>& args,
                   std::ostream& sortie, std::ostream& erreurs);

} // namespace lvx
