// Recognition of embedded pictures and the size a PNG declares.
#include "report/ImageRtf.hpp"

#include "common/Erreurs.hpp"
#include "report/ImagesEssai.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace lvx {
namespace {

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
    EXPECT_EQ(image.pixelsParMetreX, 0);
}

TEST(ImageRtf, FormatVientDesOctetsPasDuNom) {
    EXPECT_EQ(analyser(test::debutJpeg(20)).format, FormatImageRtf::JPEG);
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
    EXPECT_EQ(tailleImageTwips(96, 0), 1440);             // an inch at screen resolution
    EXPECT_EQ(tailleImageTwips(300, 300 / 0.0254), 1440); // an inch at 300 dpi
    EXPECT_EQ(tailleImageTwips(2, 3780), 30);
    EXPECT_EQ(tailleImageTwips(2147483647, 1), 2147483647); // clamped, never wrapped
}

} // namespace
} // namespace lvx
