// The colour scale of the grid colour map.
#include "widgets/Tcouleur.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lvx {

namespace {

// An edge in the locale with `decimales` decimals; a whole number (the limit 1) without.
QString texteBorne(const QLocale& l, double v, int decimales) {
    if (v == std::round(v) && std::fabs(v) < 1e15)
        decimales = 0;
    return l.toString(v, 'f', decimales);
}

// Enough decimals to tell an edge from a neighbour `ecart` away, and two significant digits of
// the edge itself.
int decimalesBorne(double v, double ecart) {
    int d = 0;
    if (ecart > 0 && std::isfinite(ecart))
        d = std::max(d, -static_cast<int>(std::floor(std::log10(ecart))));
    if (v > 0 && std::isfinite(v))
        d = std::max(d, 1 - static_cast<int>(std::floor(std::log10(v))));
    return std::min(d, 4);
}

const QString kTiret = QStringLiteral(" \u2013 ");

} // namespace

void Tcouleur::initEchelle(double minimum, double maximum, EchelleCouleur echelle) {
    FMin = minimum;
    FMax = maximum;
    FActive = maximum > 1;
    FEchelle = minimum > 0 ? echelle : EchelleCouleur::Lineaire;
}

std::vector<double> Tcouleur::bornes() const {
    std::vector<double> b(kNbPas + 1);
    const bool log = FEchelle == EchelleCouleur::Logarithmique && FMax > FMin;
    for (int k = 0; k <= kNbPas; ++k) {
        const double t = static_cast<double>(k) / kNbPas;
        b[static_cast<std::size_t>(k)] =
            log ? FMin * std::pow(FMax / FMin, t) : FMin + (FMax - FMin) * t;
    }
    // The ends exactly, whatever the rounding of the powers.
    b.front() = FMin;
    b.back() = FMax;
    return b;
}

int Tcouleur::pasDe(double v) const {
    if (std::isnan(v) || !(FMax > FMin))
        return kNbPas - 1;
    const std::vector<double> b = bornes();
    // The last edge at or below v, the top step holding the maximum and beyond.
    const auto au_dessus = std::upper_bound(b.begin(), b.end() - 1, v);
    const auto k = static_cast<int>(au_dessus - b.begin()) - 1;
    return std::clamp(k, 0, kNbPas - 1);
}

QColor Tcouleur::couleurDuPas(int k) const {
    const double f = static_cast<double>(k) / (kNbPas - 1);
    const QColor a = couleurDebut();
    const QColor b = couleurFin();
    const auto m = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
    return {m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue())};
}

QColor Tcouleur::couleurPalette(double v) const {
    return couleurDuPas(pasDe(v));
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
    const std::vector<double> b = bornes();
    for (int k = kNbPas - 1; k >= 0; --k)
        liste.emplace_back(b[static_cast<std::size_t>(k)], couleurDuPas(k));
    return liste;
}

std::vector<std::pair<QString, QColor>> Tcouleur::legende(const QLocale& l) const {
    std::vector<std::pair<QString, QColor>> liste;
    if (!FActive)
        return liste;
    const std::vector<double> b = bornes();
    // Each edge written once, with the decimals its narrower neighbouring step needs.
    std::vector<QString> textes(b.size());
    for (std::size_t k = 0; k < b.size(); ++k) {
        double ecart = std::numeric_limits<double>::infinity();
        if (k > 0)
            ecart = std::min(ecart, b[k] - b[k - 1]);
        if (k + 1 < b.size())
            ecart = std::min(ecart, b[k + 1] - b[k]);
        textes[k] = texteBorne(l, b[k], decimalesBorne(b[k], ecart));
    }
    for (int k = kNbPas - 1; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        const QString texte = k == kNbPas - 1 ? QStringLiteral("\u2265 ") + textes[i]
                                              : textes[i] + kTiret + textes[i + 1];
        liste.emplace_back(texte, couleurDuPas(k));
    }
    return liste;
}

QString Tcouleur::texteVert(const QLocale& l) {
    return QStringLiteral("< ") + l.toString(0.8, 'f', 1);
}

QString Tcouleur::texteBlanc(const QLocale& l) {
    return l.toString(0.8, 'f', 1) + kTiret + l.toString(1);
}

} // namespace lvx
