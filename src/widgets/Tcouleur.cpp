// The colour scale of the grid colour map.
#include "widgets/Tcouleur.hpp"

#include <algorithm>
#include <cmath>

namespace lvx {

void Tcouleur::initEchelle(double minimum, double maximum) {
    FMin = minimum;
    FMax = maximum;
    FActive = maximum > 1;
}

QColor Tcouleur::couleurPalette(double v) const {
    const double etendue = FMax - FMin;
    double t = etendue > 0 ? std::clamp((v - FMin) / etendue, 0.0, 1.0) : 1.0;
    if (std::isnan(t))
        t = 1.0;
    const int k = std::min(static_cast<int>(std::floor(t * kNbPas)), kNbPas - 1);
    const double f = static_cast<double>(k) / (kNbPas - 1);
    const QColor a = couleurDebut();
    const QColor b = couleurFin();
    const auto m = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
    return {m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue())};
}

QColor Tcouleur::couleurPoint(double v) const {
    // A cell without a number (a failed evaluation) is grey: neither safe nor a known risk.
    if (std::isnan(v))
        return {190, 193, 193};
    if (v <= 0.8)
        return {0, 255, 0};
    if (v <= 1)
        return {255, 255, 255};
    return FActive ? couleurPalette(v) : couleurFin();
}

std::vector<std::pair<double, QColor>> Tcouleur::pas() const {
    std::vector<std::pair<double, QColor>> liste;
    if (!FActive)
        return liste;
    const double pas = (FMax - FMin) / kNbPas;
    for (int k = kNbPas - 1; k >= 0; --k) {
        const double bas = FMin + k * pas;
        liste.emplace_back(bas, couleurPalette(bas + pas / 2));
    }
    return liste;
}

} // namespace lvx
