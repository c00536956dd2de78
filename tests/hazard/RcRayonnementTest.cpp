// Binary form of the spectral records: the field offsets of the .QZS/.QZF layouts and
// write -> read -> compare.
#include "hazard/RcRayonnement.hpp"

#include "common/EnregistrementBinaire.hpp"
#include "common/Erreurs.hpp"

#include <gtest/gtest.h>

namespace lvx {
namespace {

// Every field gets a value no other field has, so a misplaced offset shows up. The spectra are
// indexed from 1 to kNbLongueursOnde: value k is 0.001·k for irradiance and -2·k for radiance.
RcRayonnement rayonnementDistinct() {
    RcRayonnement r;
    r.Nval = 841;
    r.SpectreUv = true;
    r.SpectreVis = false;
    r.SpectreIr = true;
    r.S_Spect_Ecl.Lambda = r.S_Spect_Lum.Lambda = grilleLongueursOndeParDefaut();
    for (std::size_t k = 1; k <= kNbLongueursOnde; ++k) {
        r.S_Spect_Ecl.Valeur[k] = 0.001 * static_cast<double>(k);
        r.S_Spect_Lum.Valeur[k] = -2.0 * static_cast<double>(k);
    }
    r.S_Domaine = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5};
    return r;
}

TEST(RcRayonnement, DecalagesDesChamps) {
    EnregistrementBinaire b(kTailleRcRayonnement);
    // 16928 = 8 bytes of header + 2 × 8416 for the spectra + 11 doubles (88). Each spectrum is 841
    // int16 wavelengths (1682 bytes), 6 bytes of padding to 1688, then 841 doubles (6728).
    ASSERT_EQ(kTailleRcRayonnement, 16928u);
    ASSERT_EQ(kTailleRcRepartSpect, 8416u);
    ecrireRcRayonnement(b, 0, rayonnementDistinct());
    // Nval is an int16 at 0, and the three spectrum flags take one byte each at 2, 3 and 4.
    EXPECT_EQ(b.lireInt16(0), 841);
    EXPECT_EQ(b.octets()[2], 1);
    EXPECT_EQ(b.octets()[3], 0);
    EXPECT_EQ(b.octets()[4], 1);
    for (std::size_t i = 5; i < 8; ++i)
        EXPECT_EQ(b.octets()[i], 0) << i; // padding
    // Irradiance at 8: wavelengths, 6 bytes of padding, then the values at 8 + 1688.
    EXPECT_EQ(b.lireInt16(8), 180);
    // The default grid runs in 1 nm steps from 180 to 800 (index 620), then in 10 nm steps up to
    // 3000 at index 840.
    EXPECT_EQ(b.lireInt16(8 + 2 * 619), 799);
    EXPECT_EQ(b.lireInt16(8 + 2 * 620), 800);
    EXPECT_EQ(b.lireInt16(8 + 1680), 3000);
    for (std::size_t i = 8 + 1682; i < 8 + 1688; ++i)
        EXPECT_EQ(b.octets()[i], 0) << i;
    EXPECT_EQ(b.lireDouble(8 + 1688), 0.001);
    EXPECT_EQ(b.lireDouble(8 + 1688 + 8 * 840), 0.841);
    // Radiance at 8424, S_Domaine at 16840.
    EXPECT_EQ(b.lireInt16(8424), 180);
    EXPECT_EQ(b.lireDouble(8424 + 1688), -2.0);
    EXPECT_EQ(b.lireDouble(8424 + 1688 + 8 * 840), -1682.0);
    EXPECT_EQ(b.lireDouble(16840), 1.5);
    EXPECT_EQ(b.lireDouble(16840 + 80), 11.5);
}

TEST(RcRayonnement, AllerRetourADecalageDansUnEnregistrementPlusGrand) {
    // As embedded in a larger record, at a non-zero offset.
    EnregistrementBinaire b(100 + kTailleRcRayonnement);
    const RcRayonnement r = rayonnementDistinct();
    ecrireRcRayonnement(b, 100, r);
    // The offset is applied to every field, so the bytes before 100 are neither read nor written.
    EXPECT_EQ(lireRcRayonnement(b, 100), r);

    RcRepart_spect s = r.S_Spect_Lum;
    EnregistrementBinaire c(kTailleRcRepartSpect);
    ecrireRcRepartSpect(c, 0, s);
    EXPECT_EQ(lireRcRepartSpect(c, 0), s);
    EnregistrementBinaire d(kTailleRcDomaine);
    ecrireRcDomaine(d, 0, r.S_Domaine);
    EXPECT_EQ(lireRcDomaine(d, 0), r.S_Domaine);
    // A record too small is refused instead of overrun.
    EXPECT_THROW(ecrireRcDomaine(d, 8, r.S_Domaine), ErreurLvx);
}

// Writing accepts any Nval. Reading refuses counts outside 1 to 841: zero, one above the grid
// size, and a negative value.
TEST(RcRayonnement, NombreDEchantillonsHorsLimitesRefuse) {
    EnregistrementBinaire b(kTailleRcRayonnement);
    RcRayonnement r = rayonnementDistinct();
    for (std::int16_t n : {std::int16_t{0}, std::int16_t{842}, std::int16_t{-3}}) {
        r.Nval = n;
        ecrireRcRayonnement(b, 0, r);
        EXPECT_THROW(lireRcRayonnement(b, 0), ErreurLvx) << n;
    }
}

} // namespace
} // namespace lvx
