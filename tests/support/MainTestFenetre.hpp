// Test support: the main program of the window tests. It pins what changes a rendered window
// from one machine to another (platform, style, dots per inch, font, locale), so that pictures
// of windows compare across machines.
#pragma once

#include <QApplication>
#include <QtTest>

namespace lvx::test {

// Before the application exists: offscreen platform (unless one is set), 96 dots per inch, no
// high-DPI scaling.
void preparerEnvironnementFenetres();
// Once it exists: the Fusion style and its palette, DejaVu Sans 9 pt, the C locale.
void fixerApparence(QApplication& application);
// A modal window that nobody answers would otherwise hold the test until the QtTest timeout
// (five minutes) and then say nothing about it. This watch aborts the program once the same
// modal window has stayed open for LVX_DELAI_MODAL seconds (30 by default), after printing its
// class, caption and text.
void surveillerFenetresModales(QApplication& application);

} // namespace lvx::test

// Replaces QTEST_MAIN in the window tests.
#define LVX_QTEST_MAIN(ClasseTest)                                                                 \
    int main(int argc, char** argv) {                                                              \
        lvx::test::preparerEnvironnementFenetres();                                                \
        QApplication application(argc, argv);                                                      \
        lvx::test::fixerApparence(application);                                                    \
        lvx::test::surveillerFenetresModales(application);                                         \
        ClasseTest test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
