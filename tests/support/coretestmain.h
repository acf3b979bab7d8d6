#pragma once

// QTEST_MAIN for the tests of the logic and the services: no widgets and no display, and the
// Japanese locale the program sets, so that dates and numbers read as the program writes them.

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#define MOJIPIYO_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QCoreApplication app(argc, argv);                                                          \
        QCoreApplication::setApplicationName(QStringLiteral("mojipiyo"));                          \
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));                           \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
