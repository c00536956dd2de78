// Recognition of embedded pictures and the size a PNG or a JPEG declares.
#include "report/ImageRtf.hpp"

#include "common/Erreurs.hpp"
#include "report/ImagesEssai.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace lvx {
namespace {

// These tests feed byte strings through a string stream to analyserImageRtf and check what it
// reports. It recognises PNG, JPEG and EMF from the bytes alone and reads each picture's declared
// pixel size and resolution. On any other input it throws an ErreurFichier carrying the file name
// it was given. tailleImageTwips turns a pixel count and a resolution in pixels per metre into
// twips. The helper analyser also checks that each analysis rewinds the stream to the picture's
// start.
RcImageRtf analyser(const std::string& octets) {
    std::istringstream flux(octets);
    const RcImageRtf image = analyserImageRtf(flux, "essai.png");
    EXPECT_EQ(flux.tellg(), 0) << "the stream must be left at the start of the picture";
    return image;
}

TEST(ImageRtf, PngDonneTailleEtResolution) {
    const RcImageRtf image = analyser(test::pngMinuscule());
    EXPECT_EQ(image.format, FormatImageRtf::PNG);
    EXPECT_EQ(image.largeurPx, 2);
    EXPECT_EQ(image.hauteurPx, 2);
    // The pHYs chunk gives 3780 pixels per metre, which is 96 per inch.
    EXPECT_DOUBLE_EQ(image.pixelsParMetreX, 3780);
    EXPECT_DOUBLE_EQ(image.pixelsParMetreY, 3780);
}

TEST(ImageRtf, PngSansPhysGardeUneResolutionInconnue) {
    // Signature and IHDR of a 640 x 480 picture, straight followed by IEND.
    const std::string png = test::octetsDepuisHex("89504e470d0a1a0a0000000d4948445200000280000001e0"
                                                  "0802000000000000000000000049454e44ae426082");
    const RcImageRtf image = analyser(png);
    EXPECT_EQ(image.largeurPx, 640);
    EXPECT_EQ(image.hauteurPx, 480);
    // Without a pHYs chunk the resolution stays 0, meaning unknown.
    EXPECT_EQ(image.pixelsParMetreX, 0);
}

// A JPEG: SOI, a JFIF header (units, density on both axes), a segment to skip, a frame header
// `sof` of `largeur` × `hauteur` (none when sof is 0), EOI.
std::string jpeg(int unites, int densite, int sof, int largeur, int hauteur) {
    // Writes v as a big-endian 16-bit word, so 300 becomes the bytes 0x01 0x2C.
    const auto mot = [](int v) {
        return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
    };
    std::string o = test::octetsDepuisHex("ffd8ffe000104a4649460001");
    // The bytes 01 and 02 make JFIF version 1.02, followed by the units byte and the X and Y
    // densities.
    o += test::octetsDepuisHex("02") + static_cast<char>(unites) + mot(densite) + mot(densite);
    // A thumbnail of 0 by 0.
    o += std::string(2, '\0');
    // A DQT segment of length 4 with two filler bytes, which the parser must skip by its length.
    o += test::octetsDepuisHex("ffdb0004") + std::string(2, '\0');
    // The length of 17 is 2 for the length field, 1 for the precision, 2 for the height, 2 for the
    // width and 10 filler bytes; the height comes before the width.
    if (sof != 0)
        o += test::octetsDepuisHex("ff") + static_cast<char>(sof) + mot(17) + "\x08" +
             mot(hauteur) + mot(largeur) + std::string(10, '\x01');
    return o + test::octetsDepuisHex("ffd9");
}

TEST(ImageRtf, JpegDonneTailleEtResolution) {
    const struct {
        const char* nom;
        std::string octets;
        int largeur;
        int hauteur;
        double pixelsParMetre;
    } cas[] = {
        {"300 per inch", jpeg(1, 300, 0xC0, 1937, 1187), 1937, 1187, 300 / 0.0254},
        {"118 per centimetre", jpeg(2, 118, 0xC0, 640, 480), 640, 480, 11800},
        {"aspect only", jpeg(0, 1, 0xC0, 640, 480), 640, 480, 0},
        {"progressive", jpeg(1, 96, 0xC2, 620, 380), 620, 380, 96 / 0.0254},
        // The Huffman tables' marker sits among the frame headers' but is not one.
        {"Huffman tables only", jpeg(1, 96, 0xC4, 620, 380), 0, 0, 96 / 0.0254},
        {"no frame header", jpeg(1, 300, 0, 0, 0), 0, 0, 300 / 0.0254},
        {"cut in its JFIF header", test::debutJpeg(20), 0, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const RcImageRtf image = analyser(c.octets);
        EXPECT_EQ(image.format, FormatImageRtf::JPEG);
        EXPECT_EQ(image.largeurPx, c.largeur);
        EXPECT_EQ(image.hauteurPx, c.hauteur);
        EXPECT_NEAR(image.pixelsParMetreX, c.pixelsParMetre, 1e-9);
        EXPECT_NEAR(image.pixelsParMetreY, c.pixelsParMetre, 1e-9);
    }
}

TEST(ImageRtf, FormatVientDesOctetsPasDuNom) {
    // The name passed is "essai.png", yet the bytes decide the format.
    EXPECT_EQ(analyser(test::debutJpeg(20)).format, FormatImageRtf::JPEG);
    // Record type 1 and the " EMF" signature at offset 40 mark an EMF header.
    std::string emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    EXPECT_EQ(analyser(emf).format, FormatImageRtf::EMF);
}

TEST(ImageRtf, RefuseLesAutresImagesEtLesPngTronques) {
    const std::string png = test::pngMinuscule();
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = {
        {"bitmap", "BM" + std::string(60, '\0')},
        {"empty", ""},
        {"PNG cut inside IHDR", png.substr(0, 20)},
        {"PNG of width 0", test::octetsDepuisHex("89504e470d0a1a0a0000000d49484452"
                                                 "00000000000000020802000000")},
    };
    // The truncated PNG stops at byte 20, after the width but before the height.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::istringstream flux(c.octets);
        try {
            analyserImageRtf(flux, "Report_X/image.png");
            ADD_FAILURE() << "accepted";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.fichier(), "Report_X/image.png");
        }
    }
}

TEST(ImageRtf, TailleSurPapier) {
    // An unknown resolution counts as 96 per inch, so 96 pixels make 1440 twips, one inch.
    EXPECT_EQ(tailleImageTwips(96, 0), 1440);             // an inch at screen resolution
    EXPECT_EQ(tailleImageTwips(300, 300 / 0.0254), 1440); // an inch at 300 dpi
    // 2 / 3780 m ≈ 0.0208 in, and 0.0208 × 1440 ≈ 30 twips.
    EXPECT_EQ(tailleImageTwips(2, 3780), 30);
    // At 1 pixel per metre the size far exceeds the int range, so the result is held at the
    // maximum.
    EXPECT_EQ(tailleImageTwips(2147483647, 1), 2147483647); // clamped, never wrapped
}

} // namespace
} // namespace lvx
