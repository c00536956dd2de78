// Fuzz target of the measurement files people bring: IES and EULUMDAT photometric files and
// spectrum text files; the first byte chooses the reader.
#include "FuzzCommun.hpp"

#include "hazard/RcRayonnement.hpp"
#include "sources/LecteurSpectreTexte.hpp"
#include "sources/LecteursPhotometrie.hpp"

using namespace lvx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 1)
        return 0;
    fuzz::initialiser();
    const std::string octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    switch (donnees[0] % 3) {
    case 0:
        fuzz::essayer([&] { fluxIntegre(lireTexteIES("lampe.ies", octets).courbe); });
        break;
    case 1:
        fuzz::essayer([&] { fluxIntegre(lireTexteEulumdat("lampe.ldt", octets).courbe); });
        break;
    default:
        fuzz::essayer([&] {
            SpectreLu lu = lireSpectreOctets("spectre.txt", octets, SeparateurSpectre::Auto,
                                             UniteSpectre::W_m2_nm);
            reechantillonnerSpectre(lu, grilleLongueursOndeParDefaut(), kNbLongueursOnde);
        });
        break;
    }
    return 0;
}
