// Fuzz target of the room files and the list of a save: the first byte chooses the reader, the
// rest is the file.
#include "FuzzCommun.hpp"

#include "exposure/IdentiteSauvegarde.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "sources/TSource.hpp"

using namespace lvx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 1)
        return 0;
    fuzz::initialiser();
    const std::string_view octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    switch (donnees[0] % 5) {
    case 0:
        fuzz::essayer([&] { chargeFichierSources(fuzz::ecrireTemporaire("Source.DAT", octets)); });
        break;
    case 1:
        fuzz::essayer([&] { chargeFichierGrilles(fuzz::ecrireTemporaire("Grille.DAT", octets)); });
        break;
    case 2:
        fuzz::essayer([&] { chargeFichierPostesFixes(fuzz::ecrireTemporaire("PWF.DAT", octets)); });
        break;
    case 3:
        fuzz::essayer(
            [&] { chargeFichierPostesMobiles(fuzz::ecrireTemporaire("PWM.DAT", octets)); });
        break;
    default:
        fuzz::essayer([&] { lireManifeste(fuzz::ecrireTemporaire("Sauvegarde.DAT", octets)); });
        break;
    }
    return 0;
}
