// Ovce's ledger on each engine, written once with the other small-ruminant
// program's (families/flock/tests/finance/flockfinancecases.h): a line charged by
// heads, the invoice payments of an order's range, the ledger card (its owner
// looked up, the order "ZZ" made once) and the owners' list that opens it, the
// balances with their debtors and letters merged with the markers as whole
// words, and the opening balance.

#include "financecases.h"

#include "common/finance/financeengine.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

class OvceLedgerTest : public flockfinancetest::FinanceCases<ovcetest::FinanceCasesTraits>
{
};

FLOCK_LEDGER_CASES(OvceLedgerTest)

// "OBRIŠI SVE" of an order's lines stands hidden until Ctrl+D, deletes every
// line of the order (typed and generated alike, another order's stay) without
// a question, and hides again.
TEST_P(OvceLedgerTest, AllAnOrdersLinesGoBehindCtrlDAndTheButtonHidesAgain)
{
    using namespace Qt::StringLiterals;
    exec(u"INSERT INTO {FNALOG} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) VALUES ('U1', 45000, 'Uplate', 0, 0, 0)"_s);
    posting("U1", 45000, "0017", 0, 50, "typed");
    posting("U1", 45001, "0018", 0, 70, "faktureU100001", 1);
    posting("U2", 45000, "0017", 10, 0, "other");
    windows->record<FNALOG>().NALOG = u"U1"_s;
    bool opened = false;
    run<ui::ListWindow>(u"BrowseFPromene"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 2);
        QPushButton *all = w.button(u"deleteAll"_s);
        ASSERT_NE(all, nullptr);
        EXPECT_TRUE(all->isHidden());
        auto *key = w.widget()->window()->findChild<QShortcut *>(u"deleteAllKey"_s);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->key(), QKeySequence(Qt::CTRL | Qt::Key_D));
        emit key->activated();
        EXPECT_FALSE(all->isHidden());
        all->click();
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_TRUE(all->isHidden());
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT NALOG, RECNO FROM {FPROMENE}"_s), QStringList{u"U2|other"_s});
}

// The balances' print, as every print of a list, waits for a row to print:
// disabled while the list (or its query) keeps none.
TEST_P(OvceLedgerTest, TheBalancesPrintIsDisabledWhileTheListIsEmpty)
{
    using namespace Qt::StringLiterals;
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    posting("B1", from, "0017", 200, 50, "1");
    setPeriod(from, to);
    bool opened = false;
    run<ui::ListWindow>(u"BrowseFStanja"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 1);
        QPushButton *print = w.button(u"print"_s);
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->isEnabled());
        ASSERT_TRUE(w.setQuery(u"FST:Saldo < 0"_s));
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_FALSE(print->isEnabled());
    });
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceLedgerTest, HB_ENGINES);

// A typed line's identity: the day (5 digits), the clock value (hundredths
// since midnight plus one, 7 digits) and a draw from 1 to 999 (3 digits).
TEST(OvceLineIdentity, TheClockPartCountsFromOneAtMidnight)
{
    const struct { QTime time; const char *clock; } cases[] = {
        {QTime(0, 0), "0000001"}, {QTime(10, 0), "3600001"}, {QTime(23, 59, 59, 990), "8640000"}};
    for (const auto &c : cases) {
        core::FixedClock clock(QDateTime(QDate(2024, 6, 1), c.time));
        core::ClockOverride installed(clock);
        const QString id = common::invoiceLineIdentity();
        ASSERT_EQ(id.size(), 15) << id.toStdString();
        EXPECT_EQ(id.left(5), QString::number(core::dayNumber(2024, 6, 1)).rightJustified(5, u'0'));
        EXPECT_EQ(id.mid(5, 7), QString::fromLatin1(c.clock)) << c.time.toString().toStdString();
        const int draw = id.right(3).toInt();
        EXPECT_TRUE(draw >= 1 && draw <= 999) << id.toStdString();
    }
}

} // namespace
