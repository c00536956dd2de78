// Fuzz target of the result files: contributions of the sources and filter lists. The first
// byte chooses the reader and the number of sources.
#include "FuzzCommun.hpp"

#include "common/ParametresApplication.hpp"
#include "exposure/TContribSource.hpp"
#include "exposure/TListeFiltre.hpp"

using namespace lvx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 1)
        return 0;
    fuzz::initialiser();
    const std::string_view octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    const auto nbSources = static_cast<std::int32_t>(1 + (donnees[0] >> 2) % 4);
    switch (donnees[0] % 4) {
    case 0:
        fuzz::essayer([&] {
            TContribSource c(nbSources);
            c.chargeFichier(fuzz::ecrireTemporaire("ContribPWF1.txt", octets), nbSources);
        });
        break;
    default: {
        static const TypePoste types[] = {TypePoste::PFixe, TypePoste::PMobile, TypePoste::grille};
        const TypePoste type = types[donnees[0] % 4 - 1];
        fuzz::ecrireTemporaire(TListeFiltre::nomFichierResultats(type, 1), octets);
        fuzz::essayer([&] {
            TListeFiltre l(nbSources);
            l.chargeResultats(repertoireRacine(), fuzz::dossierTemporaire(), type, 1);
        });
        break;
    }
    }
    return 0;
}
