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

namespace herdbooktest {

class FreshWindows : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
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
    if (!qEnvironmentVariableIsEmpty("HERDBOOK_DATA_ROOT"))
        return;
    static QTemporaryDir scratch;
    if (scratch.isValid())
        qputenv("HERDBOOK_DATA_ROOT", scratch.path().toUtf8());
}

// Call after InitGoogleTest.
inline void startEachTestFresh()
{
    keepTheDataRootApart();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWindows);
}

} // namespace herdbooktest
