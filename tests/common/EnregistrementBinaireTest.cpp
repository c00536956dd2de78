// Binary records at explicit offsets, and files made of records.
#include "common/EnregistrementBinaire.hpp"
#include "common/Cp1252.hpp"
#include "common/Erreurs.hpp"

#include "support/DossierTemporaire.hpp"

#include <gtest/gtest.h>

namespace lvx {
namespace {

// Each field goes at the offset given, low byte first: the int16 -2 is 0xFFFE and is stored as FE
// then FF, and the int32 0x01020304 puts 0x04 at offset 4 and 0x01 at offset 7.
TEST(EnregistrementBinaire, FieldsSitAtTheirOffsetsLittleEndian) {
    EnregistrementBinaire r(40);
    r.ecrireInt16(0, -2);
    r.ecrireBool(2, true);
    r.ecrireInt32(4, 0x01020304);
    r.ecrireDouble(8, 1.0);
    // A short string is a length byte followed by its capacity: "Filtré" is six Windows-1252
    // bytes, so byte 16 holds 6, bytes 17 to 22 hold the text with 'é' last, and the unused bytes
    // stay zero.
    r.ecrireChaineCourte(16, 8, "Filtré");
    const auto& o = r.octets();
    EXPECT_EQ(o[0], 0xFE);
    EXPECT_EQ(o[1], 0xFF);
    EXPECT_EQ(o[2], 1);
    EXPECT_EQ(o[3], 0); // padding stays zero
    EXPECT_EQ(o[4], 0x04);
    EXPECT_EQ(o[7], 0x01);
    EXPECT_EQ(o[15], 0x3F); // 1.0 = 0x3FF0000000000000
    EXPECT_EQ(o[14], 0xF0);
    EXPECT_EQ(o[16], 6);    // length byte
    EXPECT_EQ(o[22], 0xE9); // 'é' in Windows-1252
    EXPECT_EQ(o[23], 0);
    EXPECT_EQ(o[24], 0); // the capacity ends at 16 + 1 + 8

    // Each read mirrors its write at the same offset, so every value comes back unchanged, the
    // string converted back to UTF-8.
    EXPECT_EQ(r.lireInt16(0), -2);
    EXPECT_TRUE(r.lireBool(2));
    EXPECT_EQ(r.lireInt32(4), 0x01020304);
    EXPECT_EQ(r.lireDouble(8), 1.0);
    EXPECT_EQ(r.lireChaineCourte(16, 8), "Filtré");
}

TEST(EnregistrementBinaire, ShortStringsAreClampedToTheirCapacity) {
    EnregistrementBinaire r(10);
    // Ten characters into a capacity of 8 keeps the first eight and stores 8 as the length, so
    // nothing spills past offset 8.
    r.ecrireChaineCourte(0, 8, "0123456789");
    EXPECT_EQ(r.octets()[0], 8);
    EXPECT_EQ(r.lireChaineCourte(0, 8), "01234567");
    // A length byte larger than the capacity (a damaged file) is clamped on reading.
    std::vector<std::uint8_t> octets(10, 'a');
    octets[0] = 200;
    // The stored length of 200 is cut to the capacity of 8, so the read returns bytes 1 to 8,
    // eight 'a's.
    EXPECT_EQ(EnregistrementBinaire(octets).lireChaineCourte(0, 8), "aaaaaaaa");
}

// In a 16-byte record a field must end by offset 15: a double at 9 would reach 16, an int32 at 13
// would reach 16, and a string at 10 with capacity 8 would reach 18. The largest size_t offset,
// whose end would wrap around, is refused too. A double at 8 ends exactly at 15 and is accepted.
TEST(EnregistrementBinaire, FieldsBeyondTheRecordAreRefused) {
    EnregistrementBinaire r(16);
    EXPECT_THROW(r.lireDouble(9), ErreurLvx);
    EXPECT_THROW(r.ecrireInt32(13, 1), ErreurLvx);
    EXPECT_THROW(r.lireChaineCourte(10, 8), ErreurLvx);
    EXPECT_THROW(r.lireInt16(static_cast<std::size_t>(-1)), ErreurLvx);
    EXPECT_NO_THROW(r.lireDouble(8));
}

TEST(EnregistrementBinaire, FileOfRecordsRoundTripsAndTruncationIsNamed) {
    test::DossierTemporaire dossier;
    std::vector<EnregistrementBinaire> records;
    for (int i = 0; i < 3; ++i) {
        EnregistrementBinaire r(24);
        r.ecrireInt32(0, i);
        r.ecrireDouble(8, i * 0.5);
        records.push_back(r);
    }
    const std::string chemin = dossier.racine() + "base.QZF";
    ecrireFichierEnregistrements(chemin, records);
    // The file is read back as 24-byte records, giving three records that match the written ones
    // byte for byte.
    const auto relus = lireFichierEnregistrements(chemin, 24);
    ASSERT_EQ(relus.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(relus[i].octets(), records[i].octets());

    // The copy keeps 34 bytes, the whole first record and 10 bytes of the second, so the message
    // names record 2 (records count from 1) and its offset 24.
    dossier.ecrire("court.QZF", test::lireOctets(chemin).substr(0, 24 + 10));
    try {
        lireFichierEnregistrements(dossier.racine() + "court.QZF", 24);
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("court.QZF: truncated: record 2 at offset 24"),
                  std::string::npos)
            << e.what();
    }
}

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string tous;
    // The loop starts at 1, so byte 0 is not part of the round trip.
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) // undefined bytes
            tous.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8VersCp1252(cp1252VersUtf8(tous)), tous);
    // In Windows-1252, 0x80 is the euro sign and 0x9C is 'œ', both outside Latin-1.
    EXPECT_EQ(cp1252VersUtf8("\x80\x9C"), "€œ");
    EXPECT_EQ(utf8VersCp1252("λ≤"), "??");    // not in Windows-1252
    EXPECT_EQ(utf8VersCp1252("a\xC3"), "a?"); // cut UTF-8 sequence
}

} // namespace
} // namespace lvx
