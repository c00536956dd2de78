// Fuzz target of the room files and the list of a save: the first byte chooses the reader, the
// rest is the file. "Local.DAT" is read by the room's reader, alone in the scratch folder (the
// room's other files removed, so that the room stops at the first of them).
#include "FuzzCommun.hpp"

#include "common/ParametresApplication.hpp"
#include "exposure/IdentiteSauvegarde.hpp"
#include "exposure/TLocal.hpp"
#include "exposure/TPosteWFixe.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include <filesystem>

using namespace lvx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 1)
        return 0;
    fuzz::initialiser();
    const std::string_view octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    switch (donnees[0] % 6) {
    case 0:
        fuzz::essayer([&] {
            chargeFichierSources(contexteInstalle(), fuzz::ecrireTemporaire("Source.DAT", octets));
        });
        break;
    case 1:
        fuzz::essayer([&] { chargeFichierGrilles(fuzz::ecrireTemporaire("Grille.DAT", octets)); });
        break;
    case 2:
        fuzz::essayer([&] {
            chargeFichierPostesFixes(lvx::repertoireRacine(),
                                     fuzz::ecrireTemporaire("PWF.DAT", octets));
        });
        break;
    case 3:
        fuzz::essayer([&] {
            chargeFichierPostesMobiles(lvx::repertoireRacine(),
                                       fuzz::ecrireTemporaire("PWM.DAT", octets));
        });
        break;
    case 4:
        fuzz::essayer([&] { lireManifeste(fuzz::ecrireTemporaire("Sauvegarde.DAT", octets)); });
        break;
    default:
        for (const char* autre : {"Source.DAT", "Grille.DAT", "PWF.DAT", "PWM.DAT"})
            std::filesystem::remove(fuzz::dossierTemporaire() + autre);
        fuzz::ecrireTemporaire("Local.DAT", octets);
        fuzz::essayer([&] {
            TLocal local;
            local.chargeFichier(contexteInstalle(), fuzz::dossierTemporaire(), false);
        });
        break;
    }
    return 0;
}
