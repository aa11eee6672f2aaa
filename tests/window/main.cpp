/*
 * Runs the window tests in one Fusion-styled TAplikacja, created before any test builds a widget.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "window/obsluga_bledu.h"

int main(int argc, char** argv)
{
    // A platform chosen by the caller is kept; otherwise the tests run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    kolvan::TAplikacja aplikacja(argc, argv);
    kolvan::TAplikacja::setStyle(QStringLiteral("Fusion"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
