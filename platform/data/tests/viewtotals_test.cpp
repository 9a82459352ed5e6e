// Typed totals of a view: counts as wide integers, money as exact decimals,
// each total narrowed by its own condition and by the view's filter, on every
// engine.

#include "datatestsupport.h"

#include "platform/core/decimal.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "testdict_dict/tables/ANIMALS.h"

using namespace testdict;
using data::Condition;
using Total = data::View::Total;

namespace {

// Fixture that gives each test the same thirteen animals, so the expected totals can be worked out
// by hand: owner 1 has ten at 0.10 (1.00), owner 2 two at 2.68 (5.36), and owner 3 one without a
// price. Changing a row here shifts the figures in several tests.
class ViewTotalsTest : public datatest::EngineTest
{
protected:
    void SetUp() override
    {
        datatest::EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        auto &a = session->access<ANIMALS>();
        ASSERT_TRUE(a.open());
        ASSERT_TRUE(session->begin());
        // Ten animals of owner 1 priced 0.10, two of owner 2 priced 2.675 -> 2.68, one unpriced.
        for (int i = 0; i < 13; ++i) {
            a.clearBuffer();
            ANIMALS &r = session->record<ANIMALS>();
            // The number is padded to two digits, giving RS00 to RS12, a different value for each
            // row.
            r.IDG = QStringLiteral("RS%1").arg(i, 2, 10, QLatin1Char('0'));
            r.VLASNIK = i < 10 ? 1 : (i < 12 ? 2 : 3);
            // KAT runs from 0 to 12 and so sums to 78, the figure the parameter test doubles.
            r.KAT = qint16(i);
            ASSERT_TRUE(a.insert());
        }
        ASSERT_TRUE(session->commit());
        // Written as the database's own number, the way a float arrives from outside.
        exec(QStringLiteral("UPDATE {ANIMALS} SET CENA = 0.1 WHERE VLASNIK = 1"));
        exec(QStringLiteral("UPDATE {ANIMALS} SET CENA = 2.68 WHERE VLASNIK = 2"));
    }

    // Gives the quoted column with its table alias, ready to paste into a total's expression. It
    // needs only the table's definition and the engine, so it works before totals() opens the
    // view.
    QString column(const data::View &v, int field) const { return v.column(0, field); }
};

TEST_P(ViewTotalsTest, CountsAreWideIntegersAndMoneyIsExact)
{
    data::View v(*session, ANIMALS::def());
    const QString price = column(v, ANIMALS::Field::CENA);
    QVariantList values;
    const Condition ofOwner1 = Condition::compare(0, ANIMALS::Field::VLASNIK, Condition::Op::Equal, 1);
    const Condition ofOwner2 = Condition::compare(0, ANIMALS::Field::VLASNIK, Condition::Op::Equal, 2);
    // Values are bound in the order the text uses them: 1 and 1 for the two owner 1 conditions, 2
    // for :k, then 2 twice, because an average renders its condition once for its sum and once for
    // its count.
    ASSERT_TRUE(v.totals({{.kind = Total::Count},
                          {.kind = Total::Count, .where = ofOwner1},
                          {.kind = Total::CountDistinct, .expression = column(v, ANIMALS::Field::VLASNIK)},
                          {.kind = Total::Sum, .expression = price, .where = ofOwner1, .places = 2},
                          {.kind = Total::Sum, .expression = price, .places = 2},
                          {.kind = Total::Sum, .expression = column(v, ANIMALS::Field::KAT) + QStringLiteral(" * :k"),
                           .parameters = {{QStringLiteral("k"), 2}}},
                          {.kind = Total::Average, .expression = price, .where = ofOwner2, .places = 2}},
                         &values));
    ASSERT_EQ(values.size(), 7);
    EXPECT_EQ(values[0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(values[0].toLongLong(), 13);
    EXPECT_EQ(values[1].toLongLong(), 10);
    EXPECT_EQ(values[2].toLongLong(), 3);
    // 0.1 added ten times is 1.00, not 0.9999999999999999.
    ASSERT_TRUE(values[3].canConvert<core::Decimal>());
    // Each price is scaled and rounded before it is summed: ROUND(0.1 * 100) is 10, ten rows make
    // 100 units, and two places turn that into 1.00.
    EXPECT_EQ(values[3].value<core::Decimal>().toString(), QStringLiteral("1.00"));
    EXPECT_EQ(values[4].value<core::Decimal>().toString(), QStringLiteral("6.36"));
    // A sum without places comes back as a plain wide integer, not a Decimal.
    EXPECT_EQ(values[5].typeId(), QMetaType::LongLong);
    EXPECT_EQ(values[5].toLongLong(), 2 * 78);
    EXPECT_EQ(values[6].value<core::Decimal>().toString(), QStringLiteral("2.68"));
}

TEST_P(ViewTotalsTest, TheViewsFilterAppliesAndNoRowsGiveZero)
{
    data::View v(*session, ANIMALS::def());
    v.setFilter(Condition::compare(0, ANIMALS::Field::VLASNIK, Condition::Op::Equal, 2));
    const QString price = column(v, ANIMALS::Field::CENA);
    QVariantList values;
    ASSERT_TRUE(v.totals({{.kind = Total::Count}, {.kind = Total::Sum, .expression = price, .places = 2}}, &values));
    EXPECT_EQ(values[0].toLongLong(), 2);
    EXPECT_EQ(values[1].value<core::Decimal>().toString(), QStringLiteral("5.36"));

    // The view stays open; totals() renders the filter on each call, so the new one applies at
    // once.
    v.setFilter(Condition::compare(0, ANIMALS::Field::VLASNIK, Condition::Op::Equal, 9));
    ASSERT_TRUE(v.totals({{.kind = Total::Count},
                          {.kind = Total::Sum, .expression = price, .places = 2},
                          {.kind = Total::Average, .expression = price, .places = 1}},
                         &values));
    // With no matching rows SUM is NULL, which reads as zero units, and an average whose count is
    // 0 skips the division.
    EXPECT_EQ(values[0].toLongLong(), 0);
    EXPECT_EQ(values[1].value<core::Decimal>(), core::Decimal(0));
    // Compared as text because even an empty average keeps its one decimal place.
    EXPECT_EQ(values[2].value<core::Decimal>().toString(), QStringLiteral("0.0"));
}

TEST_P(ViewTotalsTest, TotalsAfterAnAverageReadTheirOwnColumns)
{
    // An average is a sum and a count in the statement: what follows it must not read its count.
    data::View v(*session, ANIMALS::def());
    const QString price = column(v, ANIMALS::Field::CENA);
    const Condition ofOwner2 = Condition::compare(0, ANIMALS::Field::VLASNIK, Condition::Op::Equal, 2);
    QVariantList values;
    // After the leading COUNT(*) in column 0, the averages take columns 1-2 and 4-5, the sum
    // column 3 and the count column 6.
    ASSERT_TRUE(v.totals({{.kind = Total::Average, .expression = price, .where = ofOwner2, .places = 2},
                          {.kind = Total::Sum, .expression = price, .places = 2},
                          {.kind = Total::Average, .expression = price, .places = 2},
                          {.kind = Total::Count, .where = ofOwner2}},
                         &values));
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values[0].value<core::Decimal>().toString(), QStringLiteral("2.68"));
    EXPECT_EQ(values[1].value<core::Decimal>().toString(), QStringLiteral("6.36"));
    // Without a condition the average divides by every row, the unpriced one included: 6.36 / 13
    // is 0.489, so 0.49; over the twelve priced rows it would be 0.53.
    EXPECT_EQ(values[2].value<core::Decimal>().toString(), QStringLiteral("0.49"));
    EXPECT_EQ(values[3].toLongLong(), 2);
}

TEST_P(ViewTotalsTest, AMissingParameterIsAnError)
{
    data::View v(*session, ANIMALS::def());
    QVariantList values;
    // The unbound :k is found while the column's text is built, so totals() returns the error
    // before any statement runs.
    EXPECT_FALSE(v.totals({{.kind = Total::Sum, .expression = column(v, ANIMALS::Field::KAT) + QStringLiteral(" * :k")}},
                          &values));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, ViewTotalsTest, HB_ENGINES);
