// Display colours of wavelengths.
#include "hazard/TCouleurSpectre.hpp"

#include <algorithm>

namespace lvx {

// Stores the gradient bounds unchecked. A reversed pair still yields blue at FDeb and red at FFin.
TCouleurSpectre::TCouleurSpectre(std::int32_t num_debut, std::int32_t num_fin) {
    initDebEtFin(num_debut, num_fin);
}

void TCouleurSpectre::initDebEtFin(std::int32_t num_debut, std::int32_t num_fin) {
    FDeb = num_debut;
    FFin = num_fin;
}

// Piecewise linear in each band. Example: 470 nm gives green (470-430)*255/60 = 170, so
// (0,170,255). 650 nm falls in the 550..650 branch and gives (255,0,0). 3000 nm gives 255-250 = 5,
// a dark red rather than black.
CouleurRvb TCouleurSpectre::uvVisibleIr(double l) {
    // Each channel is truncated toward zero.
    auto c = [](double x) { return static_cast<int>(x); };
    if (l >= 180 && l <= 350)
        return couleurRvb(c((l - 180) * 127 / 170), 0, c((l - 180) * 255 / 170));
    if (l > 350 && l <= 430)
        return couleurRvb(c(127 - (l - 350) * 127 / 80), 0, 255);
    if (l > 430 && l <= 490)
        return couleurRvb(0, c((l - 430) * 255 / 60), 255);
    if (l > 490 && l <= 510)
        return couleurRvb(0, 255, c(255 - (l - 490) * 255 / 20));
    if (l > 510 && l <= 550)
        return couleurRvb(c((l - 510) * 255 / 40), 255, 0);
    if (l > 550 && l <= 650)
        return couleurRvb(255, c(255 - (l - 550) * 255 / 100), 0);
    if (l > 650 && l <= 3000)
        return couleurRvb(c(255 - (l - 650) * 250 / 2350), 0, 0);
    return couleurRvb(0, 0, 0);
}

CouleurRvb TCouleurSpectre::degradeBleuARouge(std::int32_t valeur) const {
    // Equal bounds would divide by zero, so the result is pure blue.
    if (FFin == FDeb)
        return couleurRvb(0, 0, 255);
    // Example: FDeb 0, FFin 10, valeur 5 gives f = 0.5, red 127 and blue 128.
    const double f = std::clamp(static_cast<double>(valeur - FDeb) / (FFin - FDeb), 0.0, 1.0);
    const int rouge = static_cast<int>(255 * f);
    return couleurRvb(rouge, 0, 255 - rouge);
}

} // namespace lvx
