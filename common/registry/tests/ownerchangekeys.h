#pragma once
// The whole flock's owner change as a user drives it from the menu, shared by
// the flock programs' tests.

#include "common/registry/ownerchangewindow.h"

#include "platform/ui/frame.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace ownerchangetest {

// Opens "PromenaVlasnika" on `frame` as its menu does, types the current and
// the new owner and presses Esc; true when the window closed (one left open
// is closed after).
inline bool escClosesTheWholeFlocksWindow(ui::Frame &frame, const QString &current, const QString &next)
{
    frame.show();
    frame.activateWindow();
    QApplication::setActiveWindow(&frame);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.startProcedure(QStringLiteral("PromenaVlasnika"));
    auto *w = frame.findChild<common::OwnerChangeWindow *>();
    QPointer<QWidget> window = frame.findChild<QWidget *>(QStringLiteral("PromenaVlasnikaWindow"));
    if (!w || !window || !window->isVisible()) {
        ADD_FAILURE() << "the whole flock's window did not open";
        return false;
    }
    w->currentOwner()->setFocus();
    QTest::keyClicks(w->currentOwner(), current);
    QTest::keyClick(w->currentOwner(), Qt::Key_Tab);
    QTest::keyClicks(w->newOwner(), next);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    const bool closed = !window || !window->isVisible();
    if (!closed)
        window->close();
    return closed;
}

} // namespace ownerchangetest
