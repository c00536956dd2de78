// Reader of the weighting table files.
#include "hazard/TabEff.hpp"

#include "common/FichierTexte.hpp"
#include "common/ParametresApplication.hpp"

#include <limits>

namespace lvx {

TabEff chargeTabEff(const std::string& chemin, bool avecR2013) {
    LecteurTexte fichier(chemin, Encodage::Cp1252);
    TabEff t;
    std::size_t k = 0;
    while (k < kNbLongueursOnde && !fichier.finFichierApresBlancs()) {
        ++k;
        const std::int32_t lambda = fichier.lireEntier();
        if (lambda < std::numeric_limits<std::int16_t>::min() ||
            lambda > std::numeric_limits<std::int16_t>::max())
            fichier.echec("expected a wavelength in nm, found " + std::to_string(lambda));
        t.Lambda[k] = static_cast<std::int16_t>(lambda);
        t.TableS[k] = fichier.lireReel();
        t.TableB[k] = fichier.lireReel();
        t.TableR[k] = fichier.lireReel();
        if (avecR2013)
            t.TableR_2013[k] = fichier.lireReel();
        t.TableV[k] = fichier.lireReel();
    }
    t.nbLignes = static_cast<int>(k);
    return t;
}

std::string cheminTableSBRRV() {
    return repertoireRacine() + kFichierTableSBRRV;
}

} // namespace lvx
