// The colour scale of a grid's colour map: green up to 0.8, white up to the limit 1, and above
// it a palette of ten steps from pale pink just above 1 to red at the largest index. The steps
// divide the span evenly (linear scale) or in equal ratios (logarithmic scale, which keeps
// apart indices of different orders of magnitude: 62 and 779 share a step of the linear scale
// up to 7 800, not of the logarithmic one).
#pragma once

#include <QColor>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace lvx {

enum class EchelleCouleur : std::uint8_t { Lineaire = 0, Logarithmique = 1 };

class Tcouleur {
public:
    static constexpr int kNbPas = 10;

    // The palette spans minimum .. maximum; there is none when the maximum is not above 1. A
    // logarithmic scale needs a minimum above 0 (the limit 1 in the colour map), else it is
    // linear.
    void initEchelle(double minimum, double maximum,
                     EchelleCouleur echelle = EchelleCouleur::Lineaire);
    bool active() const { return FActive; }
    double minimum() const { return FMin; }
    double maximum() const { return FMax; }
    EchelleCouleur echelle() const { return FEchelle; }

    // v <= 0.8: green; 0.8 < v <= 1: white; v > 1: the palette's colour for v (red when there
    // is no palette); not a number: grey.
    QColor couleurPoint(double v) const;
    // The palette step holding v (values outside the span take the nearest step).
    QColor couleurPalette(double v) const;
    // The kNbPas + 1 edges of the steps, from the minimum to the maximum: step k holds
    // edge k <= v < edge k + 1, the last one its upper edge too.
    std::vector<double> bornes() const;
    // The step holding v, 0 .. kNbPas - 1.
    int pasDe(double v) const;
    // The legend: (lower value, colour) of each step, from the largest down; empty when the
    // palette is not active.
    std::vector<std::pair<double, QColor>> pas() const;
    // The same steps written as ranges in the locale, from the largest down: "≥ 779" for the
    // top step, "62 – 779" for the others; each edge with the decimals that keep it apart from
    // its neighbours.
    std::vector<std::pair<QString, QColor>> legende(const QLocale& locale) const;
    // The two bands below the limit: "< 0.8" and "0.8 – 1" in the locale.
    static QString texteVert(const QLocale& locale);
    static QString texteBlanc(const QLocale& locale);

    static QColor couleurDebut() { return {255, 234, 253}; }
    static QColor couleurFin() { return {252, 1, 1}; }

private:
    QColor couleurDuPas(int k) const;

    bool FActive = false;
    double FMin = 1;
    double FMax = 1;
    EchelleCouleur FEchelle = EchelleCouleur::Lineaire;
};

} // namespace lvx
