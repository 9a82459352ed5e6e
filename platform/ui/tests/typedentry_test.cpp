// A window's entry read as a date or number: a refusal is shown naming the
// field, the cursor goes back into the entry and its text stays as typed.

#include "platform/ui/messagebox.h"
#include "platform/ui/typedentry.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A shown, active window of two entries, every message recorded.
class TypedEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    ui::MessageRecorder messages;
    QWidget window;
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);
};

TEST_F(TypedEntry, ARefusalIsShownNamingTheFieldAndTheCursorGoesBack)
{
    core::FixedClock clock{QDateTime(QDate(2025, 10, 15), QTime(9, 0))};
    core::ClockOverride guard{clock};
    QLineEdit *from = first;
    QLineEdit *count = second;
    count->setFocus();

    from->setText(u"31.02.2025"_s);
    const core::TypedValue refused = ui::readEntry(from, u"&Od datuma:", core::Picture::cached(u"@d6."_s));
    EXPECT_FALSE(refused);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().last().text, u"Od datuma: „31.02.2025“ nije ispravan datum. Upišite datum kao 15.10.2025."_s);
    EXPECT_EQ(messages.messages().last().caption, u"Neispravna vrednost"_s);
    EXPECT_EQ(from->text(), u"31.02.2025"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return from->hasFocus(); }, 120000));

    count->setText(u"1.000"_s);
    const core::TypedValue read = ui::readEntry(count, u"Broj grla", core::Picture::cached(u"@n6"_s));
    EXPECT_TRUE(read);
    EXPECT_EQ(read.number(), core::Decimal(1000));
    EXPECT_EQ(messages.messages().size(), 1);   // nothing said of a value that reads
}

// Every window refuses a value the same way: the box over the entry's window,
// under the platform's caption or the window's own, then the cursor back in
// the entry with the text as typed.
TEST_F(TypedEntry, ARefusalPutsTheCursorBackUnderTheCaptionGiven)
{
    QLineEdit *wrong = second;
    const struct {
        std::optional<QString> caption;   // none: the platform's
        QString shown;
    } cases[] = {
        {std::nullopt, u"Neispravna vrednost"_s},
        {u"PODSTICAJ"_s, u"PODSTICAJ"_s},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        first->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasFocus(); }, 120000));
        wrong->setText(u"12x"_s);
        const QString text = u"Broj grla: „12x“ nije broj."_s;
        if (c.caption)
            ui::showRefusal(wrong, text, *c.caption);
        else
            ui::showRefusal(wrong, text);
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_EQ(messages.messages().last().text, text);
        EXPECT_EQ(messages.messages().last().caption, c.shown);
        EXPECT_EQ(wrong->text(), u"12x"_s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return wrong->hasFocus(); }, 120000));
    }
    EXPECT_EQ(messages.messages().size(), 3);
}

} // namespace
