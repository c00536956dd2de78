// Round graduations of chart axes: 1, 2 or 5 times a power of ten, written with the decimals
// they need.
#pragma once

class QString;
class QValueAxis;

namespace lvx {

// A round graduation step (1, 2 or 5 times a power of ten) giving at most about `graduations`
// intervals over `etendue`.
double pasRond(double etendue, int graduations);

// The axis over [min, max] with graduations at the round multiples of `pas` from 0.
void graduationsRondes(QValueAxis& axe, double min, double max, double pas);

// A graduation `valeur` of an axis graduated every `pas`, with the decimals graduationsRondes
// gives the chart, in the default locale without a group separator.
QString texteGraduation(double valeur, double pas);

} // namespace lvx
