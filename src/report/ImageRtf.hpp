// Pictures embedded in an RTF document: the kind of picture, read from its first bytes, and
// the size a PNG or a JPEG declares, read from its headers.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace lvx {

// The picture kinds an RTF reader can show from a hexadecimal dump.
enum class FormatImageRtf : std::uint8_t { PNG = 0, JPEG = 1, EMF = 2 };

struct RcImageRtf {
    FormatImageRtf format = FormatImageRtf::PNG;
    // Known for PNG and JPEG (0 otherwise, or when the header does not say): size in pixels
    // and resolution in pixels per metre.
    std::int32_t largeurPx = 0;
    std::int32_t hauteurPx = 0;
    double pixelsParMetreX = 0;
    double pixelsParMetreY = 0;
};

// Reads the head of a picture from `flux` and leaves the stream at its start again. The kind
// comes from the signature (PNG, JPEG, enhanced metafile), never from the file name; for a PNG
// the width and height come from IHDR and the resolution from pHYs when it precedes the image
// data; for a JPEG from its frame header and its JFIF header. Throws ErreurFichier naming `nom`
// for any other kind or for a PNG header cut short.
RcImageRtf analyserImageRtf(std::istream& flux, const std::string& nom);

// Size on paper in twips (1/1440 inch) of `pixels` at `pixelsParMetre`; a picture that gives
// no resolution is taken at 96 pixels per inch, the resolution of a screen capture.
std::int32_t tailleImageTwips(std::int32_t pixels, double pixelsParMetre);

} // namespace lvx
