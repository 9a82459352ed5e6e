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

// A dialog opened at the size its page asks, with two fields hidden; shown
// later (as a check box opens a period), they are shown whole without
// scrolling, the first field too, as the desktop has room.
TEST(FitScrollArea, FieldsShownLaterMakeTheWindowTallerAndStandInView)
{
    QWidget window;
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    QList<QLineEdit *> entries;
    for (int i = 0; i < 12; ++i) {
        entries << new QLineEdit(QStringLiteral("Polje %1").arg(i + 1));
        // As a form's fields: not squeezed below their height.
        entries.last()->setFixedHeight(entries.last()->sizeHint().height());
        column->addWidget(entries.last());
    }
    for (int i = 6; i < 12; ++i)
        entries[i]->hide();
    auto *page = new ui::FitScrollArea(content);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(page);
    window.resize(window.sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto inView = [page](const QLineEdit *entry) {
        const QRect shown(entry->mapTo(page->viewport(), QPoint(0, 0)), entry->size());
        return entry->isVisible() && page->viewport()->rect().contains(shown);
    };
    ASSERT_TRUE(inView(entries[5]));
    const int before = window.height();

    // Laid out below the others once the page's layout has run.
    const auto laidOut = [&] { return entries[11]->y() > entries[6]->y() && entries[6]->y() > entries[5]->y(); };
    for (int i = 6; i < 12; ++i)
        entries[i]->show();
    ASSERT_TRUE(QTest::qWaitFor(laidOut));
    EXPECT_TRUE(QTest::qWaitFor([&] { return inView(entries[11]) && inView(entries[0]); }))
        << "window " << window.height() << " px, page " << page->viewport()->height() << " px";
    EXPECT_GT(window.height(), before);

    // Hidden again and shown once more: the window it already has holds them.
    for (int i = 6; i < 12; ++i)
        entries[i]->hide();
    QApplication::processEvents();
    const int grown = window.height();
    for (int i = 6; i < 12; ++i)
        entries[i]->show();
    ASSERT_TRUE(QTest::qWaitFor(laidOut));
    EXPECT_TRUE(QTest::qWaitFor([&] { return inView(entries[11]); }));
    EXPECT_EQ(window.height(), grown);
}
