// Qt's translations for the program's language.
#include "widgets/TraductionsQt.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lvx {

QString dossierTraductionsQt() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString catalogueTraductionsQt(IndiceLangue langue) {
    // The language indices of the installation; Qt names Spanish "es" where we say "sp".
    static const char* const kCodes[] = {"fr", "en", "es", "de"};
    return QStringLiteral("qtbase_") + QLatin1String(kCodes[langue < 4 ? langue : 0]);
}

bool installeTraductionsQt(QCoreApplication& application, IndiceLangue langue) {
    // Qt's own texts are written in English: nothing to load.
    if (langue == 1)
        return true;
    auto* traducteur = new QTranslator(&application);
    if (!traducteur->load(catalogueTraductionsQt(langue), dossierTraductionsQt()) ||
        !QCoreApplication::installTranslator(traducteur)) {
        delete traducteur;
        return false;
    }
    return true;
}

QLocale localeDesFenetres(IndiceLangue langue, const QLocale& utilisateur) {
    static const QLocale kLocales[] = {QLocale(QLocale::French, QLocale::France),
                                       QLocale(QLocale::English, QLocale::UnitedKingdom),
                                       QLocale(QLocale::Spanish, QLocale::Spain),
                                       QLocale(QLocale::German, QLocale::Germany)};
    const QLocale& langue_programme = kLocales[langue < 4 ? langue : 0];
    return utilisateur.language() == langue_programme.language() ? utilisateur : langue_programme;
}

} // namespace lvx
