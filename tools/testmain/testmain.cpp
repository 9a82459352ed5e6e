// The main of every test program: a QApplication (offscreen under CTest) so that
// widget, painter and SQL tests run in one process, then GoogleTest.
#include "freshwindows.h"

#include <QApplication>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session's runtime folder (CI, a root shell) Qt makes one of
    // its own and warns of it: the run gets a private one, removed at the end.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", runtime->path().toUtf8());
    }
    // Qt's own settings (what a file dialog remembers of its columns and
    // folders) go to a folder of the run's own, so that no run meets what an
    // earlier one, another run beside it or the user's own programs left.
    QTemporaryDir config;
    if (config.isValid())
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    herdbooktest::startEachTestFresh();
    return RUN_ALL_TESTS();
}
