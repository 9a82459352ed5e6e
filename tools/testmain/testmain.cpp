// The main of every test program: a QApplication (offscreen under CTest) so that
// widget, painter and SQL tests run in one process, then GoogleTest.
#include "freshwindows.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    herdbooktest::startEachTestFresh();
    return RUN_ALL_TESTS();
}
