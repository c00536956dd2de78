// Fuzz target of the catalogue and data files: .res, .QZS, .CG, the weighting table, filter
// lists and the editor's state file; the first byte chooses the reader.
#include "FuzzCommun.hpp"

#include "hazard/TFiltre.hpp"
#include "hazard/TabEff.hpp"
#include "sources/RcDonneeRef.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TCourbe.hpp"

using namespace lvx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 1)
        return 0;
    fuzz::initialiser();
    const std::string_view octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    switch (donnees[0] % 6) {
    case 0:
        fuzz::essayer([&] { chargeFichierRes(fuzz::ecrireTemporaire("00000001.res", octets)); });
        break;
    case 1:
        fuzz::essayer([&] { chargeFichierQZS(fuzz::ecrireTemporaire("00000001.QZS", octets)); });
        break;
    case 2:
        fuzz::essayer([&] { TCourbe c(fuzz::ecrireTemporaire("00000001.CG", octets)); });
        break;
    case 3:
        fuzz::essayer([&] { chargeTabEff(fuzz::ecrireTemporaire("TableSBRRV.DAT", octets)); });
        break;
    case 4:
        fuzz::essayer([&] { lireFichierFiltres(fuzz::ecrireTemporaire("Filtres.txt", octets)); });
        break;
    default:
        fuzz::essayer([&] { chargeEtatCatalogue(fuzz::ecrireTemporaire("Etat.txt", octets)); });
        break;
    }
    return 0;
}
