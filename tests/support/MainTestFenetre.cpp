// Test support: the pinned appearance of the window tests.
#include "support/MainTestFenetre.hpp"

#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace lvx::test {

void preparerEnvironnementFenetres() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
}

void fixerApparence(QApplication& application) {
    QLocale::setDefault(QLocale::c());
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
    // The font of the suite's test machines; a machine without it falls back to the default
    // font and its pictures may then differ from the references.
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QString famille = QStringLiteral("DejaVu Sans");
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        famille = QFontDatabase::applicationFontFamilies(id).front();
    QFont police(famille);
    police.setPointSizeF(9);
    police.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(police);
    (void)application;
}

void surveillerFenetresModales(QApplication& application) {
    bool ok = false;
    int delai = qEnvironmentVariableIntValue("LVX_DELAI_MODAL", &ok);
    if (!ok || delai <= 0)
        delai = 30;
    struct Etat {
        QPointer<QWidget> fenetre;
        int secondes = 0;
    };
    auto etat = std::make_shared<Etat>();
    auto* minuterie = new QTimer(&application);
    minuterie->setInterval(1000);
    // The timer also runs inside the event loop of a modal window, which is what it watches.
    QObject::connect(minuterie, &QTimer::timeout, &application, [etat, delai] {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale == nullptr || modale != etat->fenetre) {
            etat->fenetre = modale;
            etat->secondes = 0;
            return;
        }
        if (++etat->secondes < delai)
            return;
        QString texte;
        if (auto* boite = qobject_cast<QMessageBox*>(modale))
            texte = boite->text();
        // An abort would be reported as a crash; a plain failing exit says what happened.
        qCritical("modal window left open for %d s: %s \"%s\" %s", delai,
                  modale->metaObject()->className(), qPrintable(modale->windowTitle()),
                  qPrintable(texte));
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    });
    minuterie->start();
}

} // namespace lvx::test
