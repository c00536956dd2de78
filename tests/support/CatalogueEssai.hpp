// Test support for source types and placed sources: a small data root in a temporary folder
// (the installed weighting table, parameter file, message catalogues and one filter, plus
// source types written by the test), and fake generic models.
#pragma once

#include "sources/IModelesGeneriques.hpp"
#include "sources/RcDonneeRef.hpp"

#include "support/ContexteEssai.hpp"
#include "support/DossierTemporaire.hpp"

#include <memory>
#include <string>

namespace lvx::test {

// A flat spectrum (irradiance e, radiance l per nm on the whole grid) and no shape.
RcDonneeRef donneePlate(double e, double l, double dist);
// A full disc of radius r at the centre, observer on the axis at dist.
RcDonneeRef donneeDisque(double r, double dist);
// A rectangle a x b centred, observer on the axis at dist.
RcDonneeRef donneeRectangle(double a, double b, double dist);

// Writes <rep>Source32/<nom>.res and <rep>Courbes/<nom>.CG (cosine law, or uniform).
void ecrireTypeSource(const std::string& rep, const std::string& nom, const RcDonneeRef& d,
                      bool cosinus = true);

// A data root: what an application context reads (parameter file, weighting table, Messages,
// catalogue and tube-grid tables) and one filter file "10" copied from the installed tree; the
// source type 00000001 (a disc) written in it. For the life of the object the root is forced
// and a context read from it is installed.
class RacineEssai {
public:
    RacineEssai();
    ~RacineEssai();
    RacineEssai(const RacineEssai&) = delete;
    RacineEssai& operator=(const RacineEssai&) = delete;

    std::string racine() const { return FDossier.racine(); }
    const DossierTemporaire& dossier() const { return FDossier; }
    // Sets the language line of the parameter file and installs a context read again from the
    // root in that language.
    void langue(const std::string& code);
    const TContexteApplication& contexte() const { return FContexte->contexte(); }

private:
    DossierTemporaire FDossier;
    std::unique_ptr<ContexteEssai> FContexte;
};

// The code of the filter copied into the root.
inline constexpr const char* kFiltreEssai = "10";

// Fake models: a full disc of radius r emitting with a cosine law (the intensity per watt of
// flux toward the normal is 1/pi, a Lambertian emitter), its descriptors "rayon" and "code"
// kept in a two-entry block; and a flat emitter of `flux` W/nm.
std::shared_ptr<IReflecteur> reflecteurEssai(double r);
std::shared_ptr<IEmetteurPrimaire> emetteurEssai(double flux);
// Factories of those fakes for the room file (the lamp block is one line: the flux; the
// furnace is a disc reflector that is its own flat emitter of 2 W/nm).
FabriqueModelesGeneriques fabriqueEssai();

} // namespace lvx::test
