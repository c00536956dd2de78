// Test support: the pinned appearance of the window tests.
#include "support/MainTestFenetre.hpp"

#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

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

} // namespace lvx::test
