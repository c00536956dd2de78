// Pictures embedded in an RTF document: signature, PNG and JPEG header reading.
#include "report/ImageRtf.hpp"

#include "common/Erreurs.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace lvx {

namespace {

constexpr std::array<unsigned char, 8> kSignaturePng = {0x89, 'P',  'N',  'G',
                                                        0x0D, 0x0A, 0x1A, 0x0A};

// Reads exactly n bytes; false when the stream ends first.
bool lireOctets(std::istream& flux, unsigned char* tampon, std::size_t n) {
    flux.read(reinterpret_cast<char*>(tampon), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(flux.gcount()) == n;
}

std::uint32_t grandBoutiste32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t petitBoutiste32(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           std::uint32_t{p[0]};
}

// PNG chunks: IHDR first (width, height), then any chunks up to the image data; pHYs with
// unit 1 gives pixels per metre.
void lireEntetePng(std::istream& flux, const std::string& nom, RcImageRtf& image) {
    std::array<unsigned char, 8> entete{};
    std::array<unsigned char, 13> ihdr{};
    if (!lireOctets(flux, entete.data(), entete.size()) ||
        std::string_view(reinterpret_cast<const char*>(entete.data() + 4), 4) != "IHDR" ||
        grandBoutiste32(entete.data()) != 13 || !lireOctets(flux, ihdr.data(), ihdr.size()))
        throw ErreurFichier(nom, "PNG header: IHDR chunk expected after the signature");
    const std::uint32_t largeur = grandBoutiste32(ihdr.data());
    const std::uint32_t hauteur = grandBoutiste32(ihdr.data() + 4);
    if (largeur == 0 || hauteur == 0 || largeur > 0x7FFFFFFF || hauteur > 0x7FFFFFFF)
        throw ErreurFichier::detail(
            nom, 0,
            Libelle::compose("PNG header: width %1 and height %2 found, 1 to 2147483647 pixels "
                             "expected",
                             {Libelle::texteValeur(std::to_string(largeur)),
                              Libelle::texteValeur(std::to_string(hauteur))}));
    image.largeurPx = static_cast<std::int32_t>(largeur);
    image.hauteurPx = static_cast<std::int32_t>(hauteur);
    flux.seekg(4, std::ios::cur); // CRC of IHDR

    for (;;) {
        if (!lireOctets(flux, entete.data(), entete.size()))
            return; // no pHYs before the end: the resolution stays unknown
        const std::uint32_t longueur = grandBoutiste32(entete.data());
        const std::string_view type(reinterpret_cast<const char*>(entete.data() + 4), 4);
        if (type == "IDAT" || type == "IEND")
            return;
        if (type == "pHYs" && longueur == 9) {
            std::array<unsigned char, 9> phys{};
            if (!lireOctets(flux, phys.data(), phys.size()))
                return;
            if (phys[8] == 1) {
                image.pixelsParMetreX = grandBoutiste32(phys.data());
                image.pixelsParMetreY = grandBoutiste32(phys.data() + 4);
            }
            return;
        }
        flux.seekg(static_cast<std::streamoff>(longueur) + 4, std::ios::cur);
        if (!flux)
            return;
    }
}

// JPEG segments up to the first frame header (SOF0 to SOF15 but the DHT, JPG and DAC markers):
// the JFIF header gives the resolution (units 1: per inch, 2: per centimetre; 0 gives only the
// aspect), the frame header the height and width. A stream cut short or a marker out of place
// stops the reading with what was found: a JPEG is embedded whole in any case.
void lireEnteteJpeg(std::istream& flux, RcImageRtf& image) {
    flux.seekg(2); // SOI
    const auto octet = [&flux]() { return flux.get(); };
    for (;;) {
        if (octet() != 0xFF)
            return;
        int marqueur = octet();
        while (marqueur == 0xFF)
            marqueur = octet();
        if (marqueur < 0 || marqueur == 0xD9 || marqueur == 0xDA)
            return;
        const int longueur = (octet() << 8) | octet();
        if (!flux || longueur < 2)
            return;
        std::array<unsigned char, 16> tete{};
        const std::size_t lus = std::min<std::size_t>(tete.size(), longueur - 2);
        if (!lireOctets(flux, tete.data(), lus))
            return;
        if (marqueur == 0xE0 && lus >= 12 &&
            std::string_view(reinterpret_cast<const char*>(tete.data()), 5) ==
                std::string_view("JFIF\0", 5)) {
            const double x = (tete[8] << 8) | tete[9];
            const double y = (tete[10] << 8) | tete[11];
            const double parMetre = tete[7] == 1 ? 1 / 0.0254 : tete[7] == 2 ? 100.0 : 0.0;
            image.pixelsParMetreX = x * parMetre;
            image.pixelsParMetreY = y * parMetre;
        } else if (marqueur >= 0xC0 && marqueur <= 0xCF && marqueur != 0xC4 && marqueur != 0xC8 &&
                   marqueur != 0xCC) {
            if (lus < 5)
                return;
            image.hauteurPx = (tete[1] << 8) | tete[2];
            image.largeurPx = (tete[3] << 8) | tete[4];
            return;
        }
        flux.seekg(static_cast<std::streamoff>(longueur - 2 - static_cast<int>(lus)),
                   std::ios::cur);
    }
}

} // namespace

RcImageRtf analyserImageRtf(std::istream& flux, const std::string& nom) {
    std::array<unsigned char, 44> tete{};
    flux.read(reinterpret_cast<char*>(tete.data()), static_cast<std::streamsize>(tete.size()));
    const auto lus = static_cast<std::size_t>(flux.gcount());
    flux.clear();

    RcImageRtf image;
    if (lus >= kSignaturePng.size() &&
        std::equal(kSignaturePng.begin(), kSignaturePng.end(), tete.begin())) {
        image.format = FormatImageRtf::PNG;
        flux.seekg(static_cast<std::streamoff>(kSignaturePng.size()));
        lireEntetePng(flux, nom, image);
    } else if (lus >= 3 && tete[0] == 0xFF && tete[1] == 0xD8 && tete[2] == 0xFF) {
        image.format = FormatImageRtf::JPEG;
        lireEnteteJpeg(flux, image);
    } else if (lus >= 44 && petitBoutiste32(tete.data()) == 1 &&
               std::string_view(reinterpret_cast<const char*>(tete.data() + 40), 4) == " EMF") {
        image.format = FormatImageRtf::EMF;
    } else {
        throw ErreurFichier(nom, "picture format not recognised: PNG, JPEG or EMF expected");
    }
    flux.clear();
    flux.seekg(0);
    return image;
}

std::int32_t tailleImageTwips(std::int32_t pixels, double pixelsParMetre) {
    constexpr double kTwipsParMetre = 1440.0 / 0.0254;
    constexpr double kPixelsParMetreEcran = 96.0 / 0.0254;
    const double resolution = pixelsParMetre > 0 ? pixelsParMetre : kPixelsParMetreEcran;
    // RTF sizes are 32-bit: a picture larger than that on paper is clamped rather than wrapped.
    const double twips = std::round(pixels * kTwipsParMetre / resolution);
    return twips >= 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(twips);
}

} // namespace lvx
