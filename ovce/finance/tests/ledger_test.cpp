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

#include <gtest/gtest.h>

namespace {

class OvceLedgerTest : public flockfinancetest::FinanceCases<ovcetest::FinanceCasesTraits>
{
};

FLOCK_LEDGER_CASES(OvceLedgerTest)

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
