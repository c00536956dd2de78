// Numbers in the windows: the locale first, then the point as decimal separator.
#include "widgets/NombreLocal.hpp"

#include <QLocale>

namespace lvx {

namespace {

QLocale localeStricte() {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

double lireNombre(const QString& texte, bool* ok) {
    const QString t = texte.trimmed();
    bool lu = false;
    double valeur = localeStricte().toDouble(t, &lu);
    if (!lu) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        valeur = c.toDouble(t, &lu);
    }
    if (ok != nullptr)
        *ok = lu;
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
    return localeStricte().toString(valeur, 'f', decimales);
}

bool estSeparateurDecimal(QChar c) {
    return c == QLatin1Char('.') || QString(c) == QLocale().decimalPoint();
}

} // namespace lvx
