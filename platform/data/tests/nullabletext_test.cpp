// A nullable text keeps its blank as NULL: rows written before (as '') and
// after (NULL) read back alike through the table manager and views, change
// and delete by their image, page by the text, and every condition and
// filter finds the same rows on it as on a plain text holding the same
// values, in SQL on every engine and in memory.

#include "datatestsupport.h"

#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "testdict_dict/tables/REMARKS.h"

#include <QtCore/QStringList>

#include <functional>
#include <iterator>

using namespace testdict;
using data::Condition;

namespace {

// The rows of every test: the same value in both texts; `old` rows are
// written as older files hold them (the blank as ''), the others through
// the table manager.
struct Row
{
    int id;
    const char *text;
    bool old;
};
const Row kRows[] = {{1, "", true}, {2, "A", true}, {3, "", false}, {4, "B", false}, {5, "", true}, {6, "  ", false}};

class NullableTextTest : public datatest::EngineTest
{
protected:
    void SetUp() override
    {
        datatest::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(access().open());
        for (const Row &r : kRows) {
            const QString text = QString::fromUtf8(r.text);
            if (r.old) {
                exec(QStringLiteral("INSERT INTO {REMARKS} (ID, NAPOMENA, OZNAKA) VALUES (:id, :t, :t)"),
                     {{QStringLiteral("id"), r.id}, {QStringLiteral("t"), text.trimmed()}});
                continue;
            }
            ASSERT_TRUE(datatest::insertRow<REMARKS>(*session, [&](REMARKS &m) {
                m.ID = r.id;
                m.NAPOMENA = text;
                m.OZNAKA = text;
            }));
        }
    }

    data::TableAccess &access() { return session->access<REMARKS>(); }
    REMARKS &record() { return session->record<REMARKS>(); }

    // Reads row `id`, changes it with `edit` and writes it back.
    void change(int id, const std::function<void(REMARKS &)> &edit)
    {
        record().ID = id;
        ASSERT_TRUE(access().fetch(REMARKS::Key::Po_ID));
        edit(record());
        const data::Result r = access().update();
        ASSERT_TRUE(r) << id << ": " << r.text().toStdString();
    }

    // The ids of the rows whose column is NULL, in order.
    QString nullIds(const char *column)
    {
        return rows(QStringLiteral("SELECT ID FROM {REMARKS} WHERE %1 IS NULL ORDER BY ID").arg(QLatin1String(column)))
            .join(u' ');
    }

    // The ids a view reads with `filter`, in order of the id.
    QString viewIds(const Condition &filter)
    {
        data::View v(*session, REMARKS::def());
        v.orderByKey(REMARKS::Key::Po_ID);
        v.setFilter(filter);
        const data::Result r = v.first(100);
        EXPECT_TRUE(r) << r.text().toStdString();
        QStringList out;
        for (const auto &row : v.page())
            out << v.value(row, 0, REMARKS::Field::ID).toString();
        return out.join(u' ');
    }

    // The ids of the rows that `filter` passes in memory, on the view's values.
    QString memoryIds(const data::FilterExpression &filter)
    {
        data::View v(*session, REMARKS::def());
        v.orderByKey(REMARKS::Key::Po_ID);
        EXPECT_TRUE(v.first(100));
        QStringList out;
        for (const auto &row : v.page())
            if (filter.matches(v, row))
                out << v.value(row, 0, REMARKS::Field::ID).toString();
        return out.join(u' ');
    }

    // Every id, reading a view ordered by `field` one row a page, forward
    // and then backward from the last row.
    QPair<QString, QString> pagedIds(int field)
    {
        data::View v(*session, REMARKS::def());
        v.orderBy({{0, field, false}});
        QStringList forward, backward;
        EXPECT_TRUE(v.first(1));
        do
            forward << v.value(v.page().front(), 0, REMARKS::Field::ID).toString();
        while (v.next(1));
        EXPECT_TRUE(v.last(1));
        do
            backward.prepend(v.value(v.page().front(), 0, REMARKS::Field::ID).toString());
        while (v.previous(1));
        return {forward.join(u' '), backward.join(u' ')};
    }
};

TEST_P(NullableTextTest, BlanksWrittenNowAreNullAndReadBackAsTheOldBlanks)
{
    EXPECT_EQ(nullIds("NAPOMENA"), QStringLiteral("3 6"));
    EXPECT_EQ(nullIds("OZNAKA"), QString());
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.id);
        record().ID = r.id;
        ASSERT_TRUE(access().fetch(REMARKS::Key::Po_ID));
        EXPECT_EQ(record().NAPOMENA, QString::fromUtf8(r.text).trimmed());
        EXPECT_EQ(record().NAPOMENA, record().OZNAKA);
        EXPECT_TRUE(access().isBlank(REMARKS::Field::NAPOMENA) == access().isBlank(REMARKS::Field::OZNAKA));
    }
    data::View v(*session, REMARKS::def());
    v.orderByKey(REMARKS::Key::Po_ID);
    ASSERT_TRUE(v.first(100));
    ASSERT_EQ(v.page().size(), std::size(kRows));
    for (const auto &row : v.page()) {
        const QVariant remark = v.value(row, 0, REMARKS::Field::NAPOMENA);
        EXPECT_EQ(remark.toString(), v.value(row, 0, REMARKS::Field::OZNAKA).toString());
        EXPECT_EQ(remark, v.value(row, 0, REMARKS::Field::OZNAKA)) << "a NULL reads as the blank text";
        v.load(row);
        EXPECT_EQ(record().NAPOMENA, record().OZNAKA);
    }
}

TEST_P(NullableTextTest, RowsChangeAndGoByTheirImageWhetherTheBlankIsNullOrEmpty)
{
    // Changed straight after its insert: the image is the row as written, NULL included.
    ASSERT_TRUE(datatest::insertRow<REMARKS>(*session, [](REMARKS &m) { m.ID = 7; }));
    record().OZNAKA = QStringLiteral("N");
    ASSERT_TRUE(access().update());
    // A row read with NULL, a text written over it, then its blank again.
    change(3, [](REMARKS &m) { m.NAPOMENA = QStringLiteral("C"); });
    EXPECT_EQ(nullIds("NAPOMENA"), QStringLiteral("6 7"));
    record().NAPOMENA = QString();
    ASSERT_TRUE(access().update());
    // An old row's '' is written as NULL when the row is changed.
    change(1, [](REMARKS &m) { m.OZNAKA = QStringLiteral("O"); });
    EXPECT_EQ(nullIds("NAPOMENA"), QStringLiteral("1 3 6 7"));
    EXPECT_EQ(rows(QStringLiteral("SELECT OZNAKA FROM {REMARKS} WHERE ID IN (1, 7) ORDER BY ID")),
              (QStringList{QStringLiteral("O"), QStringLiteral("N")}));
    // Deleted by its image: a NULL row and an old blank one.
    for (int id : {6, 5}) {
        record().ID = id;
        ASSERT_TRUE(access().fetch(REMARKS::Key::Po_ID));
        ASSERT_TRUE(access().remove()) << id;
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT ID FROM {REMARKS} ORDER BY ID")).join(u' '), QStringLiteral("1 2 3 4 7"));
}

TEST_P(NullableTextTest, AListOrderedByTheTextPagesOverNullAndEmptyAlike)
{
    const auto plain = pagedIds(REMARKS::Field::OZNAKA);
    EXPECT_EQ(plain.first, QStringLiteral("1 3 5 6 2 4"));
    EXPECT_EQ(plain.second, plain.first);
    EXPECT_EQ(pagedIds(REMARKS::Field::NAPOMENA), plain);

    data::View v(*session, REMARKS::def());
    v.orderBy({{0, REMARKS::Field::NAPOMENA, false}});
    ASSERT_TRUE(v.locate({QString()}, 2));
    ASSERT_EQ(v.page().size(), 2u);
    EXPECT_EQ(v.value(v.page().front(), 0, REMARKS::Field::ID).toInt(), 1);
    ASSERT_TRUE(v.next(2));
    EXPECT_EQ(v.value(v.page().front(), 0, REMARKS::Field::ID).toInt(), 5);
}

// A condition made for a column: the same condition on either text.
struct ConditionCase
{
    const char *name;
    std::function<Condition(int field)> make;
    const char *expected;
};

TEST_P(NullableTextTest, ConditionsFindTheSameRowsAsOnAPlainText)
{
    using Op = Condition::Op;
    const auto compare = [](Op op, const QVariant &value) {
        return [op, value](int field) { return Condition::compare(0, field, op, value); };
    };
    const QString blank = QStringLiteral("");
    const ConditionCase cases[] = {
        {"equal to a bound blank", compare(Op::Equal, blank), "1 3 5 6"},
        {"equal to blanks", compare(Op::Equal, QStringLiteral("  ")), "1 3 5 6"},
        {"not equal to a bound blank", compare(Op::NotEqual, blank), "2 4"},
        {"equal to a text", compare(Op::Equal, QStringLiteral("A")), "2"},
        {"not equal to a text", compare(Op::NotEqual, QStringLiteral("A")), "1 3 4 5 6"},
        {"below a text", compare(Op::Less, QStringLiteral("B")), "1 2 3 5 6"},
        {"at or above a text", compare(Op::GreaterOrEqual, QStringLiteral("A")), "2 4"},
        {"like anything", compare(Op::Like, QStringLiteral("%")), "1 2 3 4 5 6"},
        {"blank", compare(Op::IsBlank, {}), "1 3 5 6"},
        {"not blank", compare(Op::IsNotBlank, {}), "2 4"},
        {"not equal to a text, negated", [](int f) { return !Condition::compare(0, f, Op::NotEqual, QStringLiteral("A")); },
         "2"},
        {"blank or a text", [](int f) { return Condition::compare(0, f, Op::Equal, QStringLiteral("")) ||
                                             Condition::compare(0, f, Op::Equal, QStringLiteral("B")); },
         "1 3 4 5 6"},
    };
    for (const ConditionCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(viewIds(c.make(REMARKS::Field::OZNAKA)).toStdString(), c.expected);
        EXPECT_EQ(viewIds(c.make(REMARKS::Field::NAPOMENA)).toStdString(), c.expected);
    }
    // No value at all is the blank too, for the nullable text.
    EXPECT_EQ(viewIds(Condition::compare(0, REMARKS::Field::NAPOMENA, Op::Equal, QString())), QStringLiteral("1 3 5 6"));
    EXPECT_EQ(viewIds(Condition::compare(0, REMARKS::Field::NAPOMENA, Op::NotEqual, QVariant())), QStringLiteral("2 4"));
}

TEST_P(NullableTextTest, FiltersFindTheSameRowsInSqlAndInMemoryAsOnAPlainText)
{
    struct FilterCase
    {
        const char *text;   // %1: the column
        const char *expected;
    };
    const FilterCase cases[] = {
        {"%1 = ''", "1 3 5 6"},
        {"%1 <> ''", "2 4"},
        {"%1 = 'A'", "2"},
        {"%1 <> 'A'", "1 3 4 5 6"},
        {"%1 < 'B'", "1 2 3 5 6"},
        {"NOT %1", "1 3 5 6"},
        {"%1", "2 4"},
        {"%1 & 'x' = 'x'", "1 3 5 6"},
        {"UPPER(%1) = '' OR %1 = 'B'", "1 3 4 5 6"},
        {"SUB(%1, 1, 1) <> ''", "2 4"},
        {"INSTRING('A', %1, 1, 1) = 0", "1 3 4 5 6"},
    };
    data::FilterScope scope;
    scope.addTable(0, REMARKS::def());
    for (const FilterCase &c : cases) {
        for (const char *column : {"REM:OZNAKA", "REM:NAPOMENA"}) {
            const QString text = QString::fromUtf8(c.text).arg(QLatin1String(column));
            SCOPED_TRACE(text.toStdString());
            const data::FilterExpression e = data::FilterExpression::parse(text, scope);
            ASSERT_TRUE(e.isValid()) << e.errorText().toStdString();
            EXPECT_EQ(viewIds(e.condition(session->dialect())).toStdString(), c.expected);
            EXPECT_EQ(memoryIds(e).toStdString(), c.expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, NullableTextTest, HB_ENGINES);

} // namespace
