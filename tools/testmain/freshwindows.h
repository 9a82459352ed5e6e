#pragma once
// A test program runs all its tests in one process: each test starts as it
// would in a process of its own, without the windows an earlier test left open
// (they would keep the focus and the active window, or place a new window
// beside them) and without the events it left queued.
#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include "pagemargins.h"

namespace herdbooktest {

// The offscreen platform says on every window shown that it cannot pass size
// hints on; a failing test's output drowned in that line, so it is dropped.
inline QtMessageHandler &qtHandlerBefore()
{
    static QtMessageHandler before = nullptr;
    return before;
}

inline void dropOffscreenNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (type == QtWarningMsg && failPageOutsideItsMargins(context, message))
        return;
    qtHandlerBefore()(type, context, message);
}

// The data root the program started with (its scratch folder, or the one
// given from outside).
inline QByteArray &startingDataRoot()
{
    static QByteArray root;
    return root;
}

class FreshWindows : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        // A test that moved the data root and did not put it back (or cleared
        // it, so that the user's own folders took its place) leaves the next
        // test where the program started.
        if (qgetenv("HERDBOOK_DATA_ROOT") != startingDataRoot())
            qputenv("HERDBOOK_DATA_ROOT", startingDataRoot());
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                w->close();
        }
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The shared data root (exports, certificates, work files) of a test program
// run without HERDBOOK_DATA_ROOT: a scratch folder of its own, removed when the
// program ends, so that no test writes into the user's real folders or reads
// what an earlier run left there.
inline void keepTheDataRootApart()
{
    if (qEnvironmentVariableIsEmpty("HERDBOOK_DATA_ROOT")) {
        static QTemporaryDir scratch;
        if (scratch.isValid())
            qputenv("HERDBOOK_DATA_ROOT", scratch.path().toUtf8());
    }
    startingDataRoot() = qgetenv("HERDBOOK_DATA_ROOT");
}

// Call after InitGoogleTest.
inline void startEachTestFresh()
{
    if (!qtHandlerBefore())
        qtHandlerBefore() = qInstallMessageHandler(&dropOffscreenNoise);
    checkEveryPageAgainstItsMargins();
    keepTheDataRootApart();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWindows);
}

} // namespace herdbooktest
