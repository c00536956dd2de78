// Numbers in the windows: the locale first, then the point as decimal separator.
#include "widgets/NombreLocal.hpp"

#include <QLocale>

#include <algorithm>

namespace lvx {

namespace {

// The default locale, set both to write no group separator and to refuse one when reading. With
// it, "2,500" or "1 250" fail to parse instead of being read as thousands.
QLocale localeStricte() {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

double lireNombre(const QString& texte, bool* ok) {
    const QString t = texte.trimmed();
    bool lu = false;
    // This is the first try, in the user's locale. In a comma locale "3,5" gives 3.5 here, while
    // "3.5" fails and falls through to the C locale below.
    double valeur = localeStricte().toDouble(t, &lu);
    if (!lu) {
        // The C locale always takes a point as the decimal separator. Its group separator is
        // refused as well, so "2,500" stays unreadable rather than becoming 2500.
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        valeur = c.toDouble(t, &lu);
    }
    if (ok != nullptr)
        *ok = lu;
    // Whatever the conversion left in valeur on failure, the caller gets 0.
    return lu ? valeur : 0.0;
}

int lireEntier(const QString& texte, bool* ok) {
    bool lu = false;
    const int valeur = localeStricte().toInt(texte.trimmed(), &lu);
    if (ok != nullptr)
        *ok = lu;
    return lu ? valeur : 0;
}

QString texteFixe(double valeur, int decimales) {
    QString t = localeStricte().toString(valeur, 'f', decimales);
    // A small negative value rounds to "-0.0000": zero has no sign.
    if (t.startsWith(QLocale().negativeSign()) &&
        std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() && c != u'0'; }))
        t.remove(0, QLocale().negativeSign().size());
    return t;
}

QString texteCourt(double valeur, int decimales_max) {
    QString t = texteFixe(valeur, decimales_max);
    const QString point = QLocale().decimalPoint();
    // For 12.5 with 3, texteFixe gives "12.500", which chops to "12.5"; 7 gives "7.000", then
    // "7.", then "7". The point check keeps "100" whole: without it, the zeros of a whole number
    // would be stripped.
    if (decimales_max > 0 && t.contains(point)) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(point))
            t.chop(point.size());
    }
    return t;
}

bool estSeparateurDecimal(QChar c) {
    // The point is accepted even in a comma locale, matching the C-locale fallback of lireNombre.
    return c == QLatin1Char('.') || QString(c) == QLocale().decimalPoint();
}

} // namespace lvx
