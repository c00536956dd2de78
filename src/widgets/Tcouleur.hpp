// The colour scale of a grid's colour map: green up to 0.8, white up to the limit 1, and above
// it a palette of ten steps from pale pink just above 1 to red at the largest index.
#pragma once

#include <QColor>

#include <utility>
#include <vector>

namespace lvx {

class Tcouleur {
public:
    static constexpr int kNbPas = 10;

    // The palette spans minimum .. maximum; there is none when the maximum is not above 1.
    void initEchelle(double minimum, double maximum);
    bool active() const { return FActive; }
    double minimum() const { return FMin; }
    double maximum() const { return FMax; }

    // v <= 0.8: green; 0.8 < v <= 1: white; v > 1: the palette's colour for v (red when there
    // is no palette); not a number: grey.
    QColor couleurPoint(double v) const;
    // The palette step holding v (values outside the span take the nearest step).
    QColor couleurPalette(double v) const;
    // The legend: (lower value, colour) of each step, from the largest down; empty when the
    // palette is not active.
    std::vector<std::pair<double, QColor>> pas() const;

    static QColor couleurDebut() { return {255, 234, 253}; }
    static QColor couleurFin() { return {252, 1, 1}; }

private:
    bool FActive = false;
    double FMin = 1;
    double FMax = 1;
};

} // namespace lvx
