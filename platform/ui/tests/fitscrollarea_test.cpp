// The page that scrolls inside its window: the field the cursor goes to is
// scrolled into view, however the cursor got there.

#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/fitscrollarea.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window of 300x200 pixels over a page of forty entries.
struct LongPage
{
    QWidget window;
    ui::FitScrollArea *page = nullptr;
    QList<QLineEdit *> entries;

    LongPage()
    {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        for (int i = 0; i < 40; ++i) {
            entries << new QLineEdit(QStringLiteral("Polje %1").arg(i + 1));
            column->addWidget(entries.last());
        }
        page = new ui::FitScrollArea(content);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(page);
        window.setFixedSize(300, 200);
        window.show();
        window.activateWindow();
    }

    // True when the whole of `entry` stands inside the page's visible part.
    bool inView(const QLineEdit *entry) const
    {
        const QRect shown(entry->mapTo(page->viewport(), QPoint(0, 0)), entry->size());
        return page->viewport()->rect().contains(shown);
    }
};

} // namespace

TEST(FitScrollArea, TheFieldTheCursorIsSentToIsScrolledIntoView)
{
    LongPage p;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
    ASSERT_FALSE(p.inView(p.entries.last()));
    // As a refusal sends the cursor back to a field far down the page.
    p.entries.last()->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(p.inView(p.entries.last()));
    p.entries.first()->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(p.inView(p.entries.first()));
}

TEST(FitScrollArea, EnterWalkingDownThePageKeepsTheCursorInView)
{
    LongPage p;
    ui::EnterKeyNavigator navigator(&p.window);
    navigator.setup();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
    p.entries.first()->setFocus();
    for (int i = 1; i < p.entries.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), p.entries[i]);
        EXPECT_TRUE(p.inView(p.entries[i])) << "entry " << i + 1;
    }
}
