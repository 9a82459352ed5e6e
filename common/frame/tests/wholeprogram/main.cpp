// The windows are judged on the screen a new user is likely to have: a
// 1366x768 laptop's. Offscreen (as under CTest) the screen is set to that size.
#include "tools/testmain/freshwindows.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" HERDBOOK_TEST_DATA "/screen1366x768.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    herdbooktest::startEachTestFresh();
    return RUN_ALL_TESTS();
}
