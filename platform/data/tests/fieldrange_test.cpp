// Values a field cannot hold (a number past its type's range, a DECIMAL past
// its precision, a date past 31.12.9999) are refused by the table manager with
// the platform's message naming the field, the same on every engine; the
// values at the edges of each range are stored and read back exactly. A
// whole-number field takes no fraction, and a number written into a column by
// other SQL that its field cannot hold is refused when read, never wrapped
// into the buffer nor written back.

#include "datatestsupport.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"
#include "platform/data/condition.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "testdict_dict/tables/ANIMALS.h"

#include <QtCore/QDate>

#include <limits>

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
        {F::BROJ, "BROJ", QStringLiteral("12"), true},
        {F::BROJ, "BROJ", QStringLiteral("12.5"), false},
        {F::BROJ, "BROJ", 2.5, false},
        {F::BROJ, "BROJ", 2.0, true},
        {F::VLASNIK, "VLASNIK", QStringLiteral("12.5"), false},
        {F::VLASNIK, "VLASNIK", QVariant::fromValue(core::Decimal::fromString(u"-7.25")), false},
        {F::DATUM, "DATUM", 45000.5, false},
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

// A date field takes a day number as the date it counts to, as well as a
// calendar date; neither is taken as a blank.
TEST_P(FieldRangeTest, ADateFieldSetFromADayNumberHoldsThatDay)
{
    auto &a = session->access<ANIMALS>();
    ASSERT_TRUE(a.open());
    ANIMALS &r = session->record<ANIMALS>();
    const qint32 day = core::dayNumber(2026, 3, 14);
    const QVariant values[] = {QVariant(day), QVariant(qint64(day)), QVariant(QDate(2026, 3, 14))};
    for (const QVariant &value : values) {
        SCOPED_TRACE(value.typeName());
        a.clearBuffer();
        ASSERT_TRUE(a.setSqlValue(ANIMALS::Field::ROD, value));
        EXPECT_EQ(r.ROD, day);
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

// A text holding NUL is refused on every engine before it reaches one: by
// the table manager naming the field, and in a statement's values or a
// filter's, where SQLite would store it and PostgreSQL fail on it.
TEST_P(FieldRangeTest, ATextHoldingNulIsRefusedOnEveryEngine)
{
    auto &a = session->access<ANIMALS>();
    ASSERT_TRUE(a.open());
    ANIMALS &r = session->record<ANIMALS>();
    const QString withNul = QStringLiteral("RS") + QChar(0) + QStringLiteral("1");
    const auto expectNul = [](const Result &result, const char *field) {
        ASSERT_FALSE(result);
        EXPECT_EQ(result.code(), data::ValueOutOfRange);
        const data::PlatformMessage m = result.error().message();
        EXPECT_EQ(m.title, QStringLiteral("Neispravna vrednost"));
        EXPECT_TRUE(m.text.contains(QStringLiteral("NUL"))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QString::fromUtf8(field))) << m.text.toStdString();
    };

    r.IDG = withNul;
    expectNul(a.insert(), "IDG");
    r.IDG = QStringLiteral("RS1");
    r.IME = QStringLiteral("Ma") + QChar(0) + QStringLiteral("ra");
    expectNul(a.insert(), "IME");
    r.IME = QStringLiteral("Mara") + QChar(0) + QChar(0);   // trailing NULs are padding
    ASSERT_TRUE(a.insert());
    r.IME = QStringLiteral("Ma") + QChar(0);
    ASSERT_TRUE(a.update());
    r.IME = QStringLiteral("M") + QChar(0) + QStringLiteral("a");
    expectNul(a.update(), "IME");
    expectNul(data::setFieldValue(ANIMALS::def(), &r, ANIMALS::Field::IME, withNul), "IME");

    data::Statement insert(*session, QStringLiteral("INSERT INTO {ANIMALS} (IDG, IME) VALUES (:id, :ime)"));
    insert.bind(QStringLiteral("id"), QStringLiteral("RS2"));
    insert.bind(QStringLiteral("ime"), withNul);
    expectNul(insert.exec(), "");
    data::Statement select(*session, QStringLiteral("SELECT COUNT(*) FROM {ANIMALS} WHERE IDG = :id"));
    select.bind(QStringLiteral("id"), withNul);
    expectNul(select.exec(), "");
    data::View v(*session, ANIMALS::def());
    v.setFilter(data::Condition::compare(0, ANIMALS::Field::IDG, data::Condition::Op::Equal, withNul));
    expectNul(v.first(10), "");
    a.clearBuffer();
    r.IDG = withNul;
    expectNul(a.fetch(ANIMALS::Key::Po_IDG), "");

    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT IME FROM {ANIMALS}")), QStringList{QStringLiteral("Ma")});
}

// Inside a transaction (a batch of inserts) a text's NUL is found as the row
// is bound: each row is refused there exactly as it is alone, naming the
// first field in order that cannot be stored, the buffer left as it was and
// the transaction going on. A NUL in the part of a text its field cuts off,
// or followed by more than blanks only there, is refused as well, and so is
// a day past the last one or a real that is no finite number.
TEST_P(FieldRangeTest, ABatchInsertRefusesEachValueAsAnInsertAloneDoes)
{
    auto &a = session->access<ANIMALS>();
    ASSERT_TRUE(a.open());
    ANIMALS &r = session->record<ANIMALS>();
    const QChar nul(0);
    const QString twenty = QStringLiteral("Mara Marković Mirkov");   // IME holds 20
    const qint32 pastLastDay = core::dayNumber(9999, 12, 31) + 1;
    const struct
    {
        const char *name;
        QString idg, ime;
        qint32 datum = 0, rod = 0;
        const char *refused;   // the field named; nullptr: stored
        double tezina = 0;
    } cases[] = {
        {"inside", QStringLiteral("RS1"), QStringLiteral("Ma") + nul + QStringLiteral("ra"), 0, 0, "IME"},
        {"trailing", QStringLiteral("RS2"), QStringLiteral("Mara") + nul + nul + QStringLiteral("  "), 0, 0, nullptr},
        {"cut off", QStringLiteral("RS3"), twenty + nul + QStringLiteral("x"), 0, 0, "IME"},
        {"followed past the cut", QStringLiteral("RS4"), twenty.left(19) + nul + QStringLiteral("  x"), 0, 0, "IME"},
        {"blanks past the cut", QStringLiteral("RS5"), twenty + nul + QStringLiteral("  "), 0, 0, nullptr},
        {"key", QStringLiteral("RS") + nul + QStringLiteral("6"), QStringLiteral("Mara"), 0, 0, "IDG"},
        {"first in order: the text", QStringLiteral("RS") + nul + QStringLiteral("7"), QString(), pastLastDay, 0, "IDG"},
        {"first in order: the date", QStringLiteral("RS8"), QStringLiteral("M") + nul + QStringLiteral("a"), 0, pastLastDay, "ROD"},
        {"none", QStringLiteral("RS9"), QStringLiteral("Mara"), 0, 0, nullptr},
        {"a day number alone", QStringLiteral("RS10"), QStringLiteral("Mara"), pastLastDay, 0, "DATUM"},
        {"a date alone", QStringLiteral("RS11"), QStringLiteral("Mara"), 0, pastLastDay, "ROD"},
        {"a real that is no number", QStringLiteral("RS12"), QStringLiteral("Mara"), 0, 0, "TEZINA",
         std::numeric_limits<double>::quiet_NaN()},
        {"an infinite real", QStringLiteral("RS13"), QStringLiteral("Mara"), 0, 0, "TEZINA",
         -std::numeric_limits<double>::infinity()},
    };
    const auto fill = [&](const auto &c) {
        a.clearBuffer();
        r.IDG = c.idg;
        r.IME = c.ime;
        r.DATUM = c.datum;
        r.ROD = c.rod;
        r.TEZINA = c.tezina;
    };
    // Alone first, each refusal kept; then the same rows in one transaction.
    std::vector<Result> alone;
    for (const auto &c : cases) {
        fill(c);
        alone.push_back(a.insert());
    }
    ASSERT_TRUE(a.removeAll());
    ASSERT_TRUE(session->begin());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.name);
        fill(c);
        const Result batch = a.insert();
        EXPECT_EQ(bool(batch), bool(alone[i]));
        if (!c.refused) {
            EXPECT_TRUE(batch) << batch.text().toStdString();
            continue;
        }
        ASSERT_FALSE(batch);
        EXPECT_EQ(batch.code(), data::ValueOutOfRange);
        EXPECT_EQ(batch.code(), alone[i].code());
        EXPECT_EQ(batch.text(), alone[i].text());
        EXPECT_EQ(batch.error().message().title, alone[i].error().message().title);
        EXPECT_EQ(batch.error().message().text, alone[i].error().message().text);
        EXPECT_TRUE(batch.error().message().text.contains(QString::fromUtf8(c.refused)))
            << batch.error().message().text.toStdString();
        EXPECT_EQ(r.IDG, c.idg);   // the buffer as it was filled
        EXPECT_EQ(r.IME, c.ime);
    }
    ASSERT_TRUE(session->commit());
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG FROM {ANIMALS} ORDER BY IDG")),
              (QStringList{QStringLiteral("RS2"), QStringLiteral("RS5"), QStringLiteral("RS9")}));
}

TEST(FieldValueSetter, RefusesWhatItsFieldCannotHoldAndKeepsTheField)
{
    using F = ANIMALS::Field;
    const qint32 lastDay = core::dayNumber(9999, 12, 31);
    const struct { int field; const char *name; QVariant value; QVariant stored; } cases[] = {
        // stored: what the field then reads; invalid: refused, the field keeps 9.
        {F::BROJ, "BROJ", 300, {}},
        {F::BROJ, "BROJ", -1, {}},
        {F::BROJ, "BROJ", QStringLiteral("12.5"), {}},
        {F::BROJ, "BROJ", 2.5, {}},
        {F::BROJ, "BROJ", QStringLiteral("abc"), {}},
        {F::BROJ, "BROJ", QStringLiteral(" 12 "), 12},
        {F::BROJ, "BROJ", 255.0, 255},
        {F::KAT, "KAT", 40000, {}},
        {F::UK, "UK", 65536, {}},
        {F::VLASNIK, "VLASNIK", qint64(4294967308LL), {}},
        {F::VLASNIK, "VLASNIK", QStringLiteral("12.9"), {}},
        {F::VLASNIK, "VLASNIK", QStringLiteral("-12"), -12},
        {F::UL, "UL", -1, {}},
        {F::UL, "UL", qint64(4294967295LL), qint64(4294967295LL)},
        {F::DATUM, "DATUM", qint64(lastDay) + 1, {}},
        {F::ROD, "ROD", qint64(4294967308LL), {}},
        {F::ROD, "ROD", qint64(lastDay) + 1, {}},
        {F::ROD, "ROD", 45000.5, {}},
        {F::ROD, "ROD", 45000, 45000},
        {F::SAT, "SAT", qint64(4294967308LL), {}},
        {F::SAT, "SAT", 360001, 360001},
        {F::CENA, "CENA", QStringLiteral("10000000"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value.toString().toStdString());
        ANIMALS a;
        ASSERT_TRUE(data::setFieldValue(ANIMALS::def(), &a, c.field, 9));
        const QVariant before = data::fieldValue(ANIMALS::def(), &a, c.field);
        const data::Result r = data::setFieldValue(ANIMALS::def(), &a, c.field, c.value);
        if (!c.stored.isValid()) {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.code(), data::ValueOutOfRange);
            EXPECT_TRUE(r.error().message().text.contains(QString::fromUtf8(c.name))) << r.error().message().text.toStdString();
            EXPECT_EQ(data::fieldValue(ANIMALS::def(), &a, c.field), before);
            continue;
        }
        ASSERT_TRUE(r) << r.text().toStdString();
        EXPECT_EQ(data::fieldValue(ANIMALS::def(), &a, c.field).toLongLong(), c.stored.toLongLong());
    }
}

TEST_P(FieldRangeTest, ANumberItsFieldCannotHoldIsRefusedWhenReadAndNeverWrittenBack)
{
    auto &a = session->access<ANIMALS>();
    ASSERT_TRUE(a.open());
    ANIMALS &r = session->record<ANIMALS>();
    using F = ANIMALS::Field;
    // Values other SQL may leave in a column whose field cannot hold them; a
    // fraction only where the engine keeps one in an integer column.
    const struct { int field; const char *name, *column; QVariant value; } cases[] = {
        {F::BROJ, "BROJ", "BROJ", 300},
        {F::BROJ, "BROJ", "BROJ", -1},
        {F::KAT, "KAT", "KAT", 40000},
        {F::VLASNIK, "VLASNIK", "VLASNIK", qint64(4294967308LL)},
        {F::UL, "UL", "UL", -5},
        {F::VLASNIK, "VLASNIK", "VLASNIK", 12.5},
    };
    int n = 0, held = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value.toString().toStdString());
        const QString idg = QStringLiteral("RS%1").arg(++n);
        a.clearBuffer();
        r.IDG = idg;
        r.IME = QStringLiteral("prvi");
        ASSERT_TRUE(a.insert());
        data::Statement put(*session, QStringLiteral("UPDATE {ANIMALS} SET %1 = :v WHERE IDG = :i").arg(QLatin1String(c.column)));
        put.bind(QStringLiteral("v"), c.value);
        put.bind(QStringLiteral("i"), idg);
        const QString raw = QStringLiteral("SELECT %1 FROM {ANIMALS} WHERE IDG = '%2'").arg(QLatin1String(c.column), idg);
        if (!put.exec() || rows(raw).value(0) != c.value.toString()) {
            a.clearBuffer();
            continue;   // a column type of this engine that cannot hold the value either
        }
        ++held;

        // Read by key, by position in key order, through a statement and from a view row.
        a.clearBuffer();
        r.IDG = idg;
        expectRefusal(a.fetch(ANIMALS::Key::Po_IDG), c.name);
        EXPECT_TRUE(a.isBlank(c.field));
        EXPECT_EQ(r.IME, QStringLiteral("prvi"));
        // The row is never written back with the field's wrapped or blank value.
        r.IME = QStringLiteral("drugi");
        expectRefusal(a.update(), c.name);

        a.clearBuffer();
        r.IDG = idg;
        ASSERT_TRUE(a.seek(ANIMALS::Key::Po_IDG));
        expectRefusal(a.next(), c.name);

        data::Statement read(*session, QStringLiteral("SELECT * FROM {ANIMALS} WHERE IDG = :i"));
        read.bind(QStringLiteral("i"), idg);
        ASSERT_TRUE(read.exec());
        ASSERT_TRUE(read.next());
        expectRefusal(read.readInto(r), c.name);

        data::View v(*session, ANIMALS::def());
        v.setFilter(data::Condition::sql(QStringLiteral("{t0}.IDG = :i"), {{QStringLiteral("i"), idg}}));
        v.orderByKey(ANIMALS::Key::Po_IDG);
        ASSERT_TRUE(v.first(10));
        ASSERT_EQ(v.page().size(), 1u);
        EXPECT_EQ(v.value(v.page().front(), 0, c.field).toString(), c.value.toString());
        v.load(v.page().front());
        expectRefusal(a.update(), c.name);

        EXPECT_EQ(rows(raw).value(0), c.value.toString());
        EXPECT_EQ(rows(QStringLiteral("SELECT IME FROM {ANIMALS} WHERE IDG = '%1'").arg(idg)).value(0), QStringLiteral("prvi"));
        a.clearBuffer();
    }
    EXPECT_GE(held, 3);   // 300 and -1 in a BYTE, -5 in a ULONG hold on every engine
}

// A batch's change of rows with its values as they are at hand (texts,
// whole numbers, reals) refuses and stores each value exactly as the change
// with the same values in QVariants does: the same refusal naming the field,
// the same value stored, a null text as NULL; and a count of the rows holding
// the buffer's key values finds them as the key's look-up does.
TEST_P(FieldRangeTest, AChangeWithValuesAtHandChecksAndStoresAsOneWithVariants)
{
    auto &a = session->access<ANIMALS>();
    ASSERT_TRUE(a.open());
    ANIMALS &r = session->record<ANIMALS>();
    r.IDG = QStringLiteral("RS1");
    ASSERT_TRUE(a.insert());
    r.IDG = QStringLiteral("RS2");
    ASSERT_TRUE(a.insert());
    using F = ANIMALS::Field;
    const QString text = QStringLiteral("Šarulja"), withNul = QStringLiteral("M") + QChar(0) + QStringLiteral("a"),
                  none;
    const qint32 lastDay = core::dayNumber(9999, 12, 31);
    const struct { int field; const char *name; data::BoundValue value; } cases[] = {
        {F::BROJ, "BROJ", 255},
        {F::BROJ, "BROJ", 256},
        {F::BROJ, "BROJ", -1},
        {F::KAT, "KAT", qint64(-32768)},
        {F::UL, "UL", qint64(4294967296)},
        {F::DATUM, "DATUM", lastDay},
        {F::DATUM, "DATUM", lastDay + 1},
        {F::ROD, "ROD", 80000},
        {F::TEZINA, "TEZINA", 412.5},
        {F::TEZINA, "TEZINA", 7},
        {F::TEZINA, "TEZINA", std::numeric_limits<double>::infinity()},
        {F::BROJ, "BROJ", 12.0},
        {F::BROJ, "BROJ", 12.5},
        {F::IME, "IME", text},
        {F::IME, "IME", withNul},
        {F::IME, "IME", none},
        {F::BROJ, "BROJ", text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant variant = c.value.toVariant();
        const Result byVariant = a.updateRows({F::IDG}, {QStringLiteral("RS1")}, {c.field}, {variant});
        const data::BoundValue where[] = {QStringLiteral("RS2")};
        const Result atHand = a.changeRows({F::IDG}, where, {c.field}, {&c.value, 1});
        EXPECT_EQ(atHand.code(), byVariant.code());
        if (!byVariant) {
            // Refused alike, by the table manager or by the engine.
            EXPECT_EQ(atHand.error().message().text, byVariant.error().message().text);
            continue;
        }
        const QString column = QString::fromUtf8(ANIMALS::def().fields[c.field].column);
        // The two rows alike, each value as the engine keeps it (on SQLite a
        // whole number and a real of the same worth read differently).
        const QStringList stored = rows(
            QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(40)), 'NULL') FROM {ANIMALS} ORDER BY IDG").arg(column));
        ASSERT_EQ(stored.size(), 2);
        EXPECT_EQ(stored[1], stored[0]);
    }

    // The count binds the buffer's key as the look-up does: cut to the
    // field's length and without trailing blanks.
    a.clearBuffer();
    r.IDG = QStringLiteral("RS2   ");
    qint64 count = -1;
    ASSERT_TRUE(a.countMatching({F::IDG}, &count));
    EXPECT_EQ(count, 1);
    r.IDG = QStringLiteral("RS2") + QString(20, QLatin1Char(' ')) + QStringLiteral("x");
    ASSERT_TRUE(a.countMatching({F::IDG}, &count));
    EXPECT_EQ(count, 1);
    r.IDG = QStringLiteral("RS3");
    ASSERT_TRUE(a.countMatching({F::IDG}, &count));
    EXPECT_EQ(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, FieldRangeTest, HB_ENGINES);

} // namespace
