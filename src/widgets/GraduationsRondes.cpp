// Round graduations of chart axes.
#include "widgets/GraduationsRondes.hpp"

#include <QLocale>
#include <QString>
#include <QValueAxis>

#include <cmath>

namespace lvx {

namespace {

// The fewest decimals that write every graduation spaced `pas` apart exactly (0.25 needs 2).
int decimalesGraduation(double pas) {
    if (!(pas > 0.0) || !std::isfinite(pas))
        return 0;
    int d = 0;
    for (double p = pas; d < 10 && std::abs(p - std::round(p)) > 1e-6 * std::max(1.0, p); p *= 10)
        ++d;
    return d;
}

} // namespace

// A round graduation step (1, 2 or 5 times a power of ten) giving at most about `graduations`
// intervals over `etendue`.
double pasRond(double etendue, int graduations) {
    if (!(etendue > 0.0) || !std::isfinite(etendue))
        return 1.0;
    const double brut = etendue / graduations;
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * puissance >= brut * (1 - 1e-9))
            return m * puissance;
    return 10.0 * puissance;
}

// The axis over [min, max] with graduations at the round multiples of `pas` from 0, written
// with the decimals they need (the chart writes them in its locale); a very small or very large
// step takes the exponent form. The ticks are fixed while the range changes: a wide range under
// the step of a narrow one would have the chart lay out millions of graduations.
void graduationsRondes(QValueAxis& axe, double min, double max, double pas) {
    axe.setTickType(QValueAxis::TicksFixed);
    axe.setRange(min, max);
    axe.setTickAnchor(0.0);
    axe.setTickInterval(pas);
    axe.setTickType(QValueAxis::TicksDynamic);
    if (pas < 1e-3 || pas >= 1e6)
        axe.setLabelFormat(QStringLiteral("%.1e"));
    else
        axe.setLabelFormat(QStringLiteral("%.") + QString::number(decimalesGraduation(pas)) +
                           QStringLiteral("f"));
}

QString texteGraduation(double valeur, double pas) {
    // Graduations read without a group separator (1500, not 1 500), as the charts write them.
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    if (pas < 1e-3 || pas >= 1e6)
        return l.toString(valeur, 'e', 1);
    return l.toString(valeur, 'f', decimalesGraduation(pas));
}

} // namespace lvx
