// Numbers typed in and shown by the windows: the user's locale, with a point accepted as well
// where the locale writes a comma (values pasted from other programs). Files never use these.
#pragma once

#include <QString>

namespace lvx {

// The text read as a real in the locale's format, or with a point as decimal separator; group
// separators are refused, so that "2.500" is never read as 2500. Leading and trailing blanks
// are ignored. ok tells whether the text was a number (the value is 0 when it was not).
double lireNombre(const QString& texte, bool* ok);
// The text read as a whole number (blanks ignored), 0 and ok = false when it is not one.
int lireEntier(const QString& texte, bool* ok);
// The value in fixed notation with that many decimals, in the locale, without group separator;
// a value that rounds to zero is "0.0000", never "-0.0000".
QString texteFixe(double valeur, int decimales);
// As texteFixe, without the trailing zeros of the decimals: 12.5 with 3 is "12.5", 7 is "7".
QString texteCourt(double valeur, int decimales_max);
// Whether c is a decimal separator the fields accept: the locale's, and the point.
bool estSeparateurDecimal(QChar c);

} // namespace lvx
