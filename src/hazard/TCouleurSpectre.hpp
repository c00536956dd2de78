// Display colour of a wavelength (ultraviolet from black to violet, the visible through blue,
// cyan, green, yellow to red, the infrared fading to dark red) and a blue-to-red gradient.
#pragma once

#include <cstdint>

namespace lvx {

// A colour: red in bits 0-7, green in bits 8-15, blue in bits 16-23.
using CouleurRvb = std::uint32_t;

inline constexpr CouleurRvb couleurRvb(int rouge, int vert, int bleu) {
    return static_cast<CouleurRvb>(rouge & 0xFF) | (static_cast<CouleurRvb>(vert & 0xFF) << 8) |
           (static_cast<CouleurRvb>(bleu & 0xFF) << 16);
}

class TCouleurSpectre {
public:
    TCouleurSpectre(std::int32_t num_debut = 0, std::int32_t num_fin = 1);
    void initDebEtFin(std::int32_t num_debut, std::int32_t num_fin);

    // Colour of a wavelength in nm; black outside 180 .. 3000 nm.
    static CouleurRvb uvVisibleIr(double valeur);
    // From blue at FDeb to red at FFin (clamped outside the range).
    CouleurRvb degradeBleuARouge(std::int32_t valeur) const;

private:
    std::int32_t FDeb = 0;
    std::int32_t FFin = 1;
};

} // namespace lvx
