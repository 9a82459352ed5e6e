#pragma once
// A button put beside a form field stands in the field's row, right after its
// entry, at the window's smallest width and at a full screen's.

#include "platform/ui/form/formfield.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace uitest {

inline void expectStandsBeside(ui::FormField *field, QAbstractButton *button, QWidget *window)
{
    ASSERT_TRUE(field && button && window);
    EXPECT_EQ(field->besideButtons(), QList<QAbstractButton *>{button});
    EXPECT_EQ(button->parentWidget(), field->row());
    for (const int width : {window->minimumSizeHint().width(), 1366}) {
        SCOPED_TRACE(width);
        window->resize(width, 700);
        // Laid out on the next turns of the event loop: a loaded machine only takes longer.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const int gap = button->geometry().left() - field->widget()->geometry().right();
                return gap > 0 && gap < 20;
            },
            120000))
            << button->geometry().left() << " after " << field->widget()->geometry().right();
    }
}

} // namespace uitest
