// Button rows: a row too narrow for its labels wraps instead of cutting one,
// in the declared order; no two buttons of a window answer the same Alt key.

#include "platform/ui/buttonrow.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ButtonRow, ANarrowRowWrapsKeepingOrderAndWholeLabels)
{
    QWidget window;
    auto *row = new ui::ButtonFlowLayout(Qt::AlignLeft, &window);
    QList<QPushButton *> buttons;
    for (const char *text : {"&Izaberi", "&Pregled", "&Dodaj", "&Izmeni", "&Briši", "&ŠTAMPANJE SPISKA", "&UPIT"}) {
        buttons << new QPushButton(QString::fromUtf8(text), &window);
        row->addWidget(buttons.last());
    }
    row->addGap();
    buttons << new QPushButton(QStringLiteral("&Close"), &window);
    row->addWidget(buttons.last());
    const int oneRow = row->sizeHint().height();
    for (const int width : {2000, 420, 160}) {
        SCOPED_TRACE(width);
        window.resize(width, row->heightForWidth(width));
        row->setGeometry(window.rect());
        for (QPushButton *b : buttons) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_TRUE(window.rect().contains(b->geometry())) << b->text().toStdString();
        }
        // Reading order: each button after the one before it, on its row or a lower one.
        for (int i = 1; i < buttons.size(); ++i) {
            const QRect a = buttons[i - 1]->geometry(), b = buttons[i]->geometry();
            EXPECT_TRUE(b.top() > a.top() || (b.top() == a.top() && b.left() > a.right())) << i;
        }
        if (width == 2000) {
            EXPECT_EQ(row->heightForWidth(width), oneRow);
            // The gap puts Close at the right end.
            EXPECT_EQ(buttons.last()->geometry().right(), window.rect().right());
        } else {
            EXPECT_GT(row->heightForWidth(width), oneRow);
        }
    }
}

TEST(ButtonRow, AClashingAcceleratorMovesToAFreeLetterOfTheLabel)
{
    QWidget window;
    const struct { const char *before, *after; } cases[] = {
        {"&Change", "&Change"},
        {"&Close", "Cl&ose"},          // C taken by Change, L by the last one
        {"&Insert", "&Insert"},
        {"&Izmena", "I&zmena"},        // I taken by Insert
        {"&Cl", "Cl"},                 // no free letter: no accelerator rather than a shared one
        {"&L&&C", "&L&&C"},            // "&&" is a literal ampersand, never a mark
    };
    QList<QPushButton *> buttons;
    for (const auto &c : cases)
        buttons << new QPushButton(QString::fromUtf8(c.before), &window);
    ui::makeAcceleratorsUnique(&window);
    for (int i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(cases[i].after)) << cases[i].before;
}

// A hidden button gives way to the buttons in sight; one marked as shown and
// hidden as the work goes keeps its place in the order, hidden or not.
TEST(ButtonRow, AButtonShownAndHiddenAsTheWorkGoesKeepsItsLetterWhileHidden)
{
    for (const bool marked : {false, true}) {
        QWidget window;
        auto *byRow = new QPushButton(QStringLiteral("&UPOTREBA"), &window);
        auto *query = new QPushButton(QStringLiteral("&UPIT"), &window);
        byRow->hide();
        if (marked)
            ui::keepAcceleratorWhenHidden(byRow);
        ui::makeAcceleratorsUnique(&window);
        EXPECT_EQ(byRow->text(), marked ? QStringLiteral("&UPOTREBA") : QStringLiteral("U&POTREBA")) << marked;
        EXPECT_EQ(query->text(), marked ? QStringLiteral("U&PIT") : QStringLiteral("&UPIT")) << marked;
    }
}

} // namespace

// A button with only the "..." sign opens a list, a file or a calendar for the
// mouse: it stays out of the Tab and Enter walk, so Enter on the entry before
// it goes on to the next entry. A button with words keeps the focus.
TEST(ButtonRow, TheSignButtonIsOutOfTheTabWalk)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    QPushButton *pick = ui::namedButton(QStringLiteral("..."), QStringLiteral("pick"), &window);
    auto *second = new QLineEdit(&window);
    QPushButton *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), &window);
    layout->addWidget(first);
    layout->addWidget(pick);
    layout->addWidget(second);
    layout->addWidget(ok);
    EXPECT_EQ(pick->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(ok->focusPolicy(), Qt::NoFocus);
    window.show();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), second);
}
