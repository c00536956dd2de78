// Reader of the weighting table files.
#include "hazard/TabEff.hpp"

#include "common/Erreurs.hpp"
#include "common/FichierTexte.hpp"
#include "common/FormatTexte.hpp"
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
            throw ErreurFichier::attendu(fichier.nomFichier(), fichier.numeroLigne(),
                                         "a wavelength in nm",
                                         Libelle::texteValeur(std::to_string(lambda)));
        t.Lambda[k] = static_cast<std::int16_t>(lambda);
        // A weighting is a relative efficiency: a negative one would subtract a band's
        // contribution from the effective value.
        const auto poids = [&](const char* quoi) -> long double {
            const double w = fichier.lireReel();
            if (!(w >= 0))
                fichier.echecAttendu(quoi, formatReelCourt(w));
            return w;
        };
        t.TableS[k] = poids("a weighting S of 0 or more");
        t.TableB[k] = poids("a weighting B of 0 or more");
        t.TableR[k] = poids("a weighting R of 0 or more");
        if (avecR2013)
            t.TableR_2013[k] = poids("a weighting R 2013 of 0 or more");
        t.TableV[k] = poids("a weighting V of 0 or more");
    }
    t.nbLignes = static_cast<int>(k);
    // Row k weights sample k of every spectrum: a shorter table (an empty one included) would
    // weight the last samples by zero without a word, whichever spectrum is computed later.
    if (k < kNbLongueursOnde)
        throw ErreurFichier::attendu(
            chemin, static_cast<std::int64_t>(k) + 1,
            Libelle::compose("%1 rows, one per wavelength of the grid",
                             {Libelle::texteValeur(std::to_string(kNbLongueursOnde))}),
            Libelle::compose("%1 rows", {Libelle::texteValeur(std::to_string(k))}));
    return t;
}

} // namespace lvx
