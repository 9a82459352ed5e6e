// The range dialog of the invoices' batch print ("ISPIS FAKTURA"): a number
// or a date that does not read is refused at OK naming its field, the dialog
// stays open, and neither OK nor Cancel ever stores it in place of the value
// the program held; values that read are kept either way.

#include "common/finance/invoicerangedialog.h"
#include "goveda/finance/govedafinance.h"
#include "konji/finance/rudivfinance.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDate>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using common::InvoiceRangeDialog;

qint32 dayOf(int y, int m, int d) { return core::dayNumber(QDate(y, m, d)); }

struct Held
{
    qint32 fromNumber, toNumber, fromDay, toDay;
};

Held held()
{
    const ui::Period p = ui::AppState::instance().period();
    return {common::invoiceRange().from, common::invoiceRange().to, p.from, p.to};
}

void setHeld(const Held &h)
{
    common::invoiceRange() = {h.fromNumber, h.toNumber};
    ui::Period p = ui::AppState::instance().period();
    p.from = h.fromDay;
    p.to = h.toDay;
    ui::AppState::instance().setPeriod(p);
}

void type(InvoiceRangeDialog &dialog, const char *entry, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(QString::fromLatin1(entry));
    ASSERT_NE(edit, nullptr) << entry;
    edit->setText(text);
}

void press(InvoiceRangeDialog &dialog, const char *button)
{
    auto *b = dialog.findChild<QPushButton *>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

TEST(InvoiceRangeDialog, AValueThatDoesNotReadIsRefusedAtOkAndNeverStored)
{
    const Held before{5, 7, dayOf(2026, 1, 1), dayOf(2026, 12, 31)};
    struct Case
    {
        const char *entry;
        const char *typed;
        const char *field;   // named in the refusal
    };
    const Case cases[] = {
        {"fromNumber", "12x", "Od fakture"},
        {"toNumber", "-", "Do fakture"},
        {"fromDay", "31/02/26", "Od datuma"},
        {"toDay", "1a/01/26", "Do datuma"},
    };
    for (const Case &c : cases) {
        for (const bool cancelAfter : {false, true}) {
            setHeld(before);
            ui::MessageRecorder messages;
            InvoiceRangeDialog dialog;
            dialog.show();
            type(dialog, "fromNumber", QStringLiteral("0000010"));   // reads: kept on Cancel
            type(dialog, c.entry, QString::fromUtf8(c.typed));
            press(dialog, "ok");
            ASSERT_EQ(messages.messages().size(), 1) << c.entry;
            const QString text = messages.messages().first().text;
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.field))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.typed))) << text.toStdString();
            EXPECT_TRUE(dialog.isVisible()) << c.entry;
            EXPECT_NE(dialog.result(), QDialog::Accepted) << c.entry;
            if (cancelAfter)
                press(dialog, "cancel");
            else
                dialog.reject();
            const Held after = held();
            const bool fromNumberTyped = std::string_view(c.entry) != "fromNumber";
            EXPECT_EQ(after.fromNumber, fromNumberTyped ? 10 : before.fromNumber) << c.entry;
            EXPECT_EQ(after.toNumber, before.toNumber) << c.entry;
            EXPECT_EQ(after.fromDay, before.fromDay) << c.entry;
            EXPECT_EQ(after.toDay, before.toDay) << c.entry;
        }
    }
}

TEST(InvoiceRangeDialog, OkTakesTheTypedRangeAndPeriod)
{
    setHeld({0, 999999, dayOf(2026, 1, 1), dayOf(2026, 12, 31)});
    ui::MessageRecorder messages;
    InvoiceRangeDialog dialog;
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("toNumber"))->text(), QStringLiteral("0999999"));
    dialog.show();
    type(dialog, "fromNumber", QStringLiteral("5"));
    type(dialog, "toNumber", QStringLiteral("0000007"));
    type(dialog, "fromDay", QStringLiteral("01/03/26"));
    type(dialog, "toDay", QStringLiteral("31/03/26"));
    press(dialog, "ok");
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const Held after = held();
    EXPECT_EQ(after.fromNumber, 5);
    EXPECT_EQ(after.toNumber, 7);
    EXPECT_EQ(after.fromDay, dayOf(2026, 3, 1));
    EXPECT_EQ(after.toDay, dayOf(2026, 3, 31));
}

// The first time a program asks the range, "Od fakture" stands at 0 and "Do
// fakture" where the program's profile opens it (999999 in Goveda, 0 in
// Rudiv); afterwards what was last accepted.
TEST(InvoiceRangeDialog, TheFirstRangeOpensWhereTheProgramOpensIt)
{
    const struct
    {
        const char *program;
        const common::FinanceProfile &profile;
        const char *firstTo;
    } cases[] = {{"Goveda", goveda::financeProfile(), "0999999"}, {"Rudiv", rudiv::financeProfile(), "0000000"}};
    for (const auto &c : cases) {
        ui::AppState state;
        InvoiceRangeDialog first(nullptr, c.profile.invoiceRangeFirstTo);
        EXPECT_EQ(first.findChild<QLineEdit *>(QStringLiteral("fromNumber"))->text(), QStringLiteral("0000000")) << c.program;
        EXPECT_EQ(first.findChild<QLineEdit *>(QStringLiteral("toNumber"))->text(), QString::fromLatin1(c.firstTo)) << c.program;
        first.show();
        type(first, "toNumber", QStringLiteral("12"));
        press(first, "ok");
        EXPECT_EQ(first.result(), QDialog::Accepted) << c.program;
        InvoiceRangeDialog again(nullptr, c.profile.invoiceRangeFirstTo);
        EXPECT_EQ(again.findChild<QLineEdit *>(QStringLiteral("toNumber"))->text(), QStringLiteral("0000012")) << c.program;
    }
}

// Enter walks the entries in their order as in every window, the entry with
// the cursor highlighted, then to OK, which the next Enter presses: the clerk
// types both bounds and both dates before the print starts.
TEST(InvoiceRangeDialog, EnterWalksTheEntriesToOkWithTheCursorHighlighted)
{
    setHeld({0, 999999, dayOf(2026, 1, 1), dayOf(2026, 12, 31)});
    ui::MessageRecorder messages;
    InvoiceRangeDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *first = dialog.findChild<QLineEdit *>(QStringLiteral("fromNumber"));
    first->setFocus();
    const QColor highlighted(255, 255, 0);
    const char *const order[] = {"fromNumber", "toNumber", "fromDay", "toDay", "ok"};
    for (int i = 0; i + 1 < int(std::size(order)); ++i) {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << order[i];
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(order[i]));
        EXPECT_EQ(focused->palette().color(QPalette::Base), highlighted) << order[i];
        QTest::keyClick(focused, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Enter in " << order[i] << " ended the dialog";
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ok"));
    // The highlight's marker left of an entry never covers its prompt.
    auto *form = dialog.findChild<QFormLayout *>();
    ASSERT_NE(form, nullptr);
    const int room = ui::FocusHighlighter::markerRoom(dialog.font());
    for (int i = 0; i + 1 < int(std::size(order)); ++i) {
        auto *entry = dialog.findChild<QLineEdit *>(QString::fromLatin1(order[i]));
        QWidget *prompt = form->labelForField(entry);
        ASSERT_NE(prompt, nullptr) << order[i];
        EXPECT_LE(prompt->geometry().right() + room, entry->geometry().left()) << order[i];
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
