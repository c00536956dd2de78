// Small pictures for the report tests, written out as bytes so the fixtures stay readable.
#pragma once

#include <string>

namespace lvx::test {

// Turns "89504e47..." into bytes.
inline std::string octetsDepuisHex(const std::string& hex) {
    std::string octets;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        octets.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return octets;
}

// A 2 x 2 RGB PNG (red, black / blue, white) at 3780 pixels per metre (96 per inch), 96 bytes:
// signature, IHDR, pHYs, one IDAT, IEND, all with their CRCs.
inline std::string pngMinuscule() {
    return octetsDepuisHex("89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a"
                           "73000000097048597300000ec400000ec401952b0e1b000000124944415478da"
                           "63f8cf0004ff41e8ffffff001fee05fb97ae1c510000000049454e44ae426082");
}

// The start of a JPEG (SOI then an APP0 marker), enough to be recognised.
inline std::string debutJpeg(std::size_t taille) {
    std::string octets = octetsDepuisHex("ffd8ffe000104a46494600");
    octets.resize(taille, '\x55');
    return octets;
}

} // namespace lvx::test
