#pragma once

// QTEST_MAIN for the program's widget tests: Qt's offscreen platform unless a display was
// chosen, and the application set up as the program sets it up, so that every test sees the
// widgets as the program shows them.
#include "testrun.h"
#include "ui/application.h"

#include <QApplication>
#include <QTest>

#define MOJIPIYO_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        ui::setUpApplication();                                                                    \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return testing::runTests(test, argc, argv);                                                \
    }
