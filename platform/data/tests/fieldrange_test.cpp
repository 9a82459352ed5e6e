// Values a field cannot hold (a number past its type's range, a DECIMAL past
// its precision, a date past 31.12.9999) are refused by the table manager with
// the platform's message naming the field, the same on every engine; the
// values at the edges of each range are stored and read back exactly.

#include "datatestsupport.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/tables/ANIMALS.h"

#include <QtCore/QDate>

using namespace testdict;
using data::Result;

namespace {

class FieldRangeTest : public datatest::EngineTest
{
protected:
    qint64 rowCount()
    {
        return rows(QStringLiteral("SELECT COUNT(*) FROM {ANIMALS}")).value(0).toLongLong();
    }

    static void expectRefusal(const Result &r, const char *field)
    {
        ASSERT_FALSE(r);
        EXPECT_EQ(r.code(), data::ValueOutOfRange);
        const data::PlatformMessage m = r.error().message();
        EXPECT_EQ(m.title, QStringLiteral("Vrednost van opsega"));
        EXPECT_TRUE(m.text.contains(QString::fromUtf8(field))) << m.text.toStdString();
    }
};

TEST_P(FieldRangeTest, ValuesSetIntoTheBufferAreCheckedAgainstTheirField)
{
    auto &a = session->access<ANIMALS>();
    ASSERT_TRUE(a.open());
    using F = ANIMALS::Field;
    const struct { int field; const char *name; QVariant value; bool fits; } cases[] = {
        {F::BROJ, "BROJ", 255, true},
        {F::BROJ, "BROJ", 0, true},
        {F::BROJ, "BROJ", 300, false},
        {F::BROJ, "BROJ", -1, false},
        {F::BROJ, "BROJ", QStringLiteral("300"), false},
        {F::BROJ, "BROJ", QStringLiteral("dva"), false},
        {F::KAT, "KAT", -32768, true},
        {F::KAT, "KAT", 32767, true},
        {F::KAT, "KAT", 40000, false},
        {F::KAT, "KAT", -32769, false},
        {F::UK, "UK", 65535, true},
        {F::UK, "UK", 65536, false},
        {F::UK, "UK", -1, false},
        {F::VLASNIK, "VLASNIK", qint64(-2147483648LL), true},
        {F::VLASNIK, "VLASNIK", qint64(2147483648LL), false},
        {F::UL, "UL", qint64(4294967295LL), true},
        {F::UL, "UL", qint64(4294967296LL), false},
        {F::UL, "UL", QVariant::fromValue(std::numeric_limits<quint64>::max()), false},
        {F::UL, "UL", 1e30, false},
        {F::CENA, "CENA", QStringLiteral("9999999.99"), true},
        {F::CENA, "CENA", QStringLiteral("-9999999.99"), true},
        {F::CENA, "CENA", QStringLiteral("10000000"), false},
        {F::CENA, "CENA", QStringLiteral("9999999.996"), false},   // rounds to 10000000.00
        {F::CENA, "CENA", QStringLiteral("123456789012345678901234567890"), false},
        {F::ROD, "ROD", QDate(9999, 12, 31), true},
        {F::ROD, "ROD", QDate(1, 1, 1), true},
        {F::ROD, "ROD", QDate(10000, 1, 1), false},
        {F::ROD, "ROD", qint64(core::dayNumber(9999, 12, 31)) + 1, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value.toString().toStdString());
        a.clearBuffer();
        session->record<ANIMALS>().IDG = QStringLiteral("RS%1").arg(++n);
        const Result r = a.setSqlValue(c.field, c.value);
        if (!c.fits) {
            expectRefusal(r, c.name);
            EXPECT_TRUE(a.isBlank(c.field));
            continue;
        }
        ASSERT_TRUE(r) << r.text().toStdString();
        const QVariant stored = a.sqlValue(c.field);
        const Result inserted = a.insert();
        ASSERT_TRUE(inserted) << inserted.text().toStdString();
        a.clearBuffer();
        session->record<ANIMALS>().IDG = QStringLiteral("RS%1").arg(n);
        ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
        EXPECT_EQ(a.sqlValue(c.field), stored);
    }
}

TEST_P(FieldRangeTest, BufferValuesPastTheirColumnNeverReachTheTable)
{
    auto &a = session->access<ANIMALS>();
    ASSERT_TRUE(a.open());
    ANIMALS &r = session->record<ANIMALS>();
    const qint32 lastDay = core::dayNumber(9999, 12, 31);

    r.IDG = QStringLiteral("RS1");
    r.CENA = core::Decimal::fromString(u"12345678.00");
    expectRefusal(a.insert(), "CENA");
    r.CENA = core::Decimal::fromString(u"9999999.99");
    r.ROD = lastDay + 1;
    expectRefusal(a.insert(), "ROD");
    EXPECT_EQ(rowCount(), 0);

    r.ROD = lastDay;
    ASSERT_TRUE(a.insert());
    r.CENA = core::Decimal::fromString(u"-10000000");
    expectRefusal(a.update(), "CENA");
    r.CENA = core::Decimal::fromString(u"1.00");
    r.ROD = lastDay + 400;
    expectRefusal(a.update(), "ROD");

    a.clearBuffer();
    r.IDG = QStringLiteral("RS1");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    EXPECT_EQ(r.CENA, core::Decimal::fromString(u"9999999.99"));
    EXPECT_EQ(r.ROD, lastDay);

    // Set-based changes are checked the same way.
    expectRefusal(a.updateRows({ANIMALS::Field::IDG}, {QStringLiteral("RS1")}, {ANIMALS::Field::BROJ}, {256}), "BROJ");
}

INSTANTIATE_TEST_SUITE_P(Engines, FieldRangeTest, HB_ENGINES);

} // namespace
