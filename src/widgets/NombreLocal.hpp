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
// The value in fixed notation with that many decimals, in the locale, without group separator.
QString texteFixe(double valeur, int decimales);
// Whether c is a decimal separator the fields accept: the locale's, and the point.
bool estSeparateurDecimal(QChar c);

} // namespace lvx
