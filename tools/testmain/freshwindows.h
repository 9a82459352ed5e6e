#pragma once
// A test program runs all its tests in one process: each test starts as it
// would in a process of its own, without the windows an earlier test left open
// (they would keep the focus and the active window, or place a new window
// beside them) and without the events it left queued.
#include <QtCore/QCoreApplication>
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

// Call after InitGoogleTest.
inline void startEachTestFresh()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWindows);
}

} // namespace herdbooktest
