// Binary form of the spectral records and the default wavelength grid.
#include "hazard/RcRayonnement.hpp"

#include "common/EnregistrementBinaire.hpp"
#include "common/Erreurs.hpp"

#include <string>

namespace lvx {

Long_Onde grilleLongueursOndeParDefaut() {
    Long_Onde l;
    std::size_t k = 1;
    for (int lambda = 180; lambda <= 799; ++lambda)
        l[k++] = static_cast<std::int16_t>(lambda);
    for (int lambda = 800; lambda <= 3000; lambda += 10)
        l[k++] = static_cast<std::int16_t>(lambda);
    return l;
}

// Writes all 841 samples whatever Nval says. Wavelengths are packed at a 2-byte stride, values at
// an 8-byte stride from +1688. For k=841 the wavelength lands at +1680 and the value at +8408,
// ending at +8416, which equals kTailleRcRepartSpect. The padding bytes 1682..1687 are not written
// here.
void ecrireRcRepartSpect(EnregistrementBinaire& record, std::size_t decalage,
                         const RcRepart_spect& r) {
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        record.ecrireInt16(decalage + 2 * (k - 1), r.Lambda[k]);
        record.ecrireDouble(decalage + kDecalageValeursRepart + 8 * (k - 1), r.Valeur[k]);
    }
}

// Mirrors the writer offset for offset and reads every sample, including those past Nval.
RcRepart_spect lireRcRepartSpect(const EnregistrementBinaire& record, std::size_t decalage) {
    RcRepart_spect r;
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        r.Lambda[k] = record.lireInt16(decalage + 2 * (k - 1));
        r.Valeur[k] = record.lireDouble(decalage + kDecalageValeursRepart + 8 * (k - 1));
    }
    return r;
}

// Offsets follow the layout in the header. Bytes 5..7 are padding and are left untouched.
void ecrireRcRayonnement(EnregistrementBinaire& record, std::size_t decalage,
                         const RcRayonnement& r) {
    record.ecrireInt16(decalage, r.Nval);
    record.ecrireBool(decalage + 2, r.SpectreUv);
    record.ecrireBool(decalage + 3, r.SpectreVis);
    record.ecrireBool(decalage + 4, r.SpectreIr);
    ecrireRcRepartSpect(record, decalage + kDecalageSpectEcl, r.S_Spect_Ecl);
    ecrireRcRepartSpect(record, decalage + kDecalageSpectLum, r.S_Spect_Lum);
    ecrireRcDomaine(record, decalage + kDecalageSDomaine, r.S_Domaine);
}

RcRayonnement lireRcRayonnement(const EnregistrementBinaire& record, std::size_t decalage) {
    RcRayonnement r;
    r.Nval = record.lireInt16(decalage);
    // Nval is checked before anything else is read, so a bad count rejects the record with
    // ErreurLvx and no partly filled result is returned.
    if (r.Nval < 1 || r.Nval > static_cast<std::int16_t>(kNbLongueursOnde))
        throw ErreurLvx("radiation record: expected between 1 and 841 samples, found " +
                        std::to_string(r.Nval));
    r.SpectreUv = record.lireBool(decalage + 2);
    r.SpectreVis = record.lireBool(decalage + 3);
    r.SpectreIr = record.lireBool(decalage + 4);
    r.S_Spect_Ecl = lireRcRepartSpect(record, decalage + kDecalageSpectEcl);
    r.S_Spect_Lum = lireRcRepartSpect(record, decalage + kDecalageSpectLum);
    r.S_Domaine = lireRcDomaine(record, decalage + kDecalageSDomaine);
    return r;
}

} // namespace lvx
