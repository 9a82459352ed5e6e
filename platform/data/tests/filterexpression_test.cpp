// The filter language: every case filters a view in SQL and is evaluated on
// each row in memory; both must give the expected rows (Serbian letters,
// dates with missing values, joined rows that are missing, named values).

#include "datatestsupport.h"

#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/filterexpression.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/OWNERS.h"

#include <limits>

using namespace testdict;
using data::FilterExpression;
using data::FilterScope;

namespace {

// Dates in these tests are whole day numbers, so they can be subtracted and compared directly with
// the fields. A plain 0 in place of a call to this function is a missing date.
qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }

// One filter text with the rows it must give. The same expected list is used for the SQL filter
// and for the evaluation in memory, so a case can't record a difference between the two.
struct Case
{
    // The text holds Serbian and Cyrillic letters as UTF-8 bytes, so it has to go through
    // QString::fromUtf8 before parsing.
    const char *text;
    // The list is compared as one string, so the order counts: ascending IDG, as the view sorts,
    // for example AB005 before RS001 before SR006. An empty string means that no row may pass.
    const char *expected;   // IDGs, blank-separated
};

// Rows: IDG, owner, DATUM (day number), ROD (SQL date), IME (case-insensitive key), OVL_LICE, KAT, TEZINA.
const Case kCases[] = {
    {"ANI:DATUM >= ODDATUMA AND ANI:DATUM <= DODATUMA", "RS001 RS002 RS004"},
    {"INRANGE(ANI:ROD, ODDATUMA, DODATUMA)", "RS004"},
    {"ANI:ROD = 0", "RS002"},
    {"ANI:ROD < ODDATUMA", "AB005 RS001 RS002 RS003 SR006"},
    {"ANI:ROD <> 0 AND ANI:ROD >= TODAY() - 365", "AB005 RS004"},
    {"UPPER(ANI:IME) = 'ČAĐA'", "RS001"},
    {"ANI:IME = 'ČAŠA'", "RS002"},
    {"upper(sub(ANI:OVL_LICE, 1, 2)) = 'ŠĆ'", "RS002"},
    {"INSTRING('ić', ANI:OVL_LICE, 1, 1)", "AB005 RS001 RS002 RS004 SR006"},
    {"NOT INSTRING('ić', ANI:OVL_LICE, 1, 1) > 0", "RS003"},
    {"ANI:KAT = 1 OR ANI:KAT = 3", "AB005 RS001 RS004"},
    {"ANI:TEZINA > 400 AND ANI:TEZINA / 2 < 250", "AB005 RS001"},
    {"OWN:IME = 'šarić'", "RS002 SR006"},
    {"OWN:MESTO = 'NS'", "RS001 RS003 RS004"},
    {"OWN:MESTO = ''", "AB005"},
    {"OWN:IME < 'M'", "AB005 RS004"},
    {"ukdana > 300", "RS001 RS002 RS004 SR006"},
    {"ANI:IDG >= 'RS002' AND ANI:IDG < 'rs004'", "RS002 RS003"},
    {"SUB(ANI:IDG, 1, 2) & ANI:KAT = 'RS1'", "RS001"},
    {"ANI:OVL_LICE", "AB005 RS001 RS002 RS004 SR006"},
    {"~(ANI:KAT = 2) AND ANI:IME <> ''", "RS001 RS003 RS004"},
    {"ANI:KAT * 2 + 1 = 5", "RS002 SR006"},
    {"ANI:KAT / 0 = 0 AND ANI:KAT % 0 = 0", "AB005 RS001 RS002 RS003 RS004 SR006"},
    {"ANI:OVL_LICE = 'Petrović   ' OR ANI:OVL_LICE = 'Anić' & ' '", "RS001 SR006"},
    {"(ANI:KAT = 2) OR (SUB(ANI:IDG, 0, 2) = 'RS')", "RS002 SR006"},
    {"INSTRING(UPPER('ša'), UPPER(OWN:IME), 1, 1)", "RS002 SR006"},
    {"UPPER(SUB(OWN:IME, 1, 2)) = UPPER('đu')", "RS004"},
    {"INSTRING('ša', OWN:IME)", "RS002 SR006"},
    {"SUB(OWN:IME, 1, 2) = 'ĐU' OR OWN:IME & '!' = 'marković!'", "RS001 RS003 RS004"},
    {"INSTRING('Ć', ANI:OVL_LICE) = 0 AND ANI:OVL_LICE <> ''", "AB005 RS001 RS002 RS004 SR006"},
    // The "contains" locator's test: the typed text folded in a folded field,
    // Serbian and Cyrillic letters folded, trailing blanks of both ignored,
    // a C never an unfolded Č, a blank text no row.
    {"INSTRING(UPPER('vi'), UPPER(ANI:OVL_LICE), 1, 1)", "AB005 RS001 RS004"},
    {"INSTRING(UPPER('šćE'), UPPER(ANI:OVL_LICE), 1, 1)", "RS002"},
    {"INSTRING(UPPER('đ'), UPPER(ANI:OVL_LICE), 1, 1)", "RS004"},
    {"INSTRING(UPPER('a  '), UPPER(ANI:IME), 1, 1)", "RS001 RS002 RS003 RS004 SR006"},
    {"INSTRING(UPPER('ca'), UPPER(ANI:IME), 1, 1)", ""},
    {"INSTRING(UPPER('  '), UPPER(ANI:IME), 1, 1)", ""},
    {"INSTRING(UPPER('ћаč'), UPPER('Жућа' & ANI:IME), 1, 1)", "RS001 RS002"},
    {"INSTRING(UPPER('ЖУЋ'), UPPER('жућа' & ANI:OVL_LICE), 1, 1)", "AB005 RS001 RS002 RS003 RS004 SR006"},
    {"INSTRING('A ', UPPER(ANI:IME & '   '), 1, 1)", ""},
    {"INSTRING('A Č', UPPER(ANI:IME & ' ' & ANI:IME), 1, 1)", "RS001 RS002"},
    {"INSTRING('vi', UPPER(ANI:OVL_LICE), 1, 1)", ""},
    {"INSTRING('rić', OWN:IME)", "RS002 RS004 SR006"},
    // Whole numbers at the edge of 64 bits: the smallest one % -1 is 0, and
    // results that stay within range are exact on every engine.
    {"(-9223372036854775807 - 1) % -1 = 0", "AB005 RS001 RS002 RS003 RS004 SR006"},
    {"ANI:KAT % -1 = 0 AND ANI:KAT % (0 - 1) = 0", "AB005 RS001 RS002 RS003 RS004 SR006"},
    {"ANI:KAT * 100000000000000 > 200000000000000", "RS004"},
    {"ANI:KAT + 9223372036854700000 > 9223372036854700002", "RS004"},
    {"-(-9223372036854775807) = 9223372036854775807 AND ANI:KAT = 3", "RS004"},
    {"BIG - ANI:KAT > 2147483645", "AB005 RS001 RS003"},
    // A missing date (RS002) counts as 0 in a period, its bounds apart, in
    // an OR and under NOT.
    {"ANI:ROD >= ODDATUMA AND ANI:ROD <= DODATUMA", "RS004"},
    {"ANI:ROD <= DODATUMA AND ANI:KAT > 0", "AB005 RS001 RS002 RS004 SR006"},
    {"ANI:ROD <= DODATUMA AND (ANI:ROD >= ODDATUMA OR ANI:KAT = 2)", "RS002 RS004 SR006"},
    {"NOT (ANI:ROD >= ODDATUMA AND ANI:ROD <= DODATUMA)", "AB005 RS001 RS002 RS003 SR006"},
    {"NOT ANI:ROD > ODDATUMA AND ANI:KAT = 2", "RS002 SR006"},
    {"NOT (OWN:MESTO = 'NS' AND ANI:KAT >= 1)", "AB005 RS002 RS003 SR006"},
    // One order of texts on every engine: punctuation where its code puts
    // it (after the letters for { } _ and the backslash), Serbian letters after their base
    // letters in a case-insensitive field, code points in any other.
    {"ANI:IME < '{'", "AB005 RS001 RS002 RS003 RS004 SR006"},
    {"ANI:IME < '}' AND ANI:IME < '\\' AND '_' > ANI:IME", "AB005 RS001 RS002 RS003 RS004 SR006"},
    {"ANI:IME > '_' OR ANI:IME >= '~'", ""},
    {"ANI:IME > '@'", "RS001 RS002 RS003 RS004 SR006"},
    {"ANI:IME < 'Ć'", "AB005 RS001 RS002 SR006"},
    {"ANI:IME >= 'ZZ'", "RS003"},
    {"ANI:IME < 'ђ'", "AB005 RS001 RS002 RS003 RS004 SR006"},
    {"ANI:IME < ANI:OVL_LICE & '{'", "AB005 RS001 RS002 RS003 SR006"},
    {"ANI:OVL_LICE < '{'", "AB005 RS001 RS003 SR006"},
    {"ANI:OVL_LICE > '_' AND ANI:OVL_LICE < 'Đ'", ""},
};

// Each test starts with three owners, six animals and a scope that knows both tables, the named
// values and a fixed today. sqlRows() and memoryRows() take the same parsed filter down the two
// paths, and most tests compare what they return. Expected rows throughout the tests depend on the
// data in SetUp(), so a changed or added row there means checking every list.
class FilterExpressionTest : public datatest::EngineTest
{
protected:
    // Inserts owners and animals through the session's record buffers, then fills the scope.
    // Filters can be parsed only after this, since the scope resolves the field and value names.
    void SetUp() override
    {
        // The base class comes first because the session used below belongs to it.
        datatest::EngineTest::SetUp();
        // A skip or a fatal assertion inside the base SetUp() returns only from that function.
        // Without this check the code below would go on to use a session that may not have been
        // set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        auto &owners = session->access<OWNERS>();
        ASSERT_TRUE(owners.open());
        // Codes 1 to 3 are what VLASNIK refers to. No owner has code 0, so an animal with owner 0
        // has no joined row. One name begins with a small đ, which gives the UPPER cases something
        // to fold.
        const struct { int code; const char *name, *place; } ownerRows[] = {
            {1, "Marković", "NS"}, {2, "Šarić", "BG"}, {3, "đurić", "NS"}};
        for (const auto &o : ownerRows) {
            // The record is one buffer used again for each row, so it is cleared before the fields
            // are set; otherwise a field not assigned here could carry over from the row before.
            owners.clearBuffer();
            session->record<OWNERS>().SIFRA = o.code;
            session->record<OWNERS>().IME = QString::fromUtf8(o.name);
            session->record<OWNERS>().MESTO = QString::fromUtf8(o.place);
            ASSERT_TRUE(owners.insert());
        }
        auto &animals = session->access<ANIMALS>();
        ASSERT_TRUE(animals.open());
        // Each row brings an edge: RS002 has no ROD, RS003 no DATUM, a blank OVL_LICE and zero
        // KAT, and AB005 has a blank IME and an owner that doesn't exist. AB005 is inserted fifth
        // but expected first, so the lists also show that the view sorts by its key and not by
        // insertion.
        const struct { const char *idg; int owner; qint32 datum, rod; const char *ime, *ovl; int kat; double tezina; } rows[] = {
            {"RS001", 1, day(2024, 1, 15), day(2023, 3, 1), "Čađa", "Petrović", 1, 410.5},
            {"RS002", 2, day(2024, 2, 1), 0, "čaša", "Šćekić", 2, 380.0},
            {"RS003", 1, 0, day(2022, 12, 31), "Žuća", "", 0, 0.0},
            {"RS004", 3, day(2024, 12, 31), day(2024, 1, 1), "Zora", "Đorđević", 3, 512.25},
            {"AB005", 0, day(2023, 6, 30), day(2023, 6, 30), "", "Ivić", 1, 450.0},
            {"SR006", 2, day(2025, 1, 1), day(2021, 5, 5), "ana", "Anić", 2, 300.0},
        };
        for (const auto &r : rows) {
            animals.clearBuffer();
            // This is a reference to the session's own buffer, not a copy: insert() takes the
            // values from there.
            ANIMALS &a = session->record<ANIMALS>();
            a.IDG = QString::fromUtf8(r.idg);
            a.VLASNIK = r.owner;
            a.DATUM = r.datum;
            a.ROD = r.rod;
            a.IME = QString::fromUtf8(r.ime);
            a.OVL_LICE = QString::fromUtf8(r.ovl);
            a.KAT = qint16(r.kat);
            a.TEZINA = r.tezina;
            ASSERT_TRUE(animals.insert());
        }
        // The numbers 0 and 1 must match the places of the tables in view(): ANIMALS is the base
        // table and OWNERS the first one joined. With the two swapped, field numbers would be
        // looked up in the wrong table when a row is evaluated.
        scope.addTable(0, ANIMALS::def());
        scope.addTable(1, OWNERS::def());
        // The function reads the member at each call instead of holding a copy, so a test can move
        // the start of the period after a filter has been parsed.
        scope.addValue(QStringLiteral("ODDATUMA"), [this] { return from; });
        scope.addValue(QStringLiteral("DODATUMA"), [] { return day(2024, 12, 31); });
        // For RS001 this is 15 January 2024 less 1 March 2023, or 320 days. RS002 and SR006 also
        // pass "ukdana > 300", RS002 because its missing ROD counts as 0 and leaves the whole day
        // number of DATUM. AB005 gives 0 and RS003, without a DATUM, a negative number.
        scope.addExpression(QStringLiteral("ukdana"), QStringLiteral("ANI:DATUM - ANI:ROD"));
        // Read through the member as well, so that a test can raise the value beyond what it was
        // at parsing.
        scope.addValue(QStringLiteral("BIG"), [this] { return big; });
        // A fixed day keeps the TODAY() cases from depending on the clock. TODAY() - 365 is 2 June
        // 2023 here, which lets in AB005 (30 June 2023) and leaves out RS001 (1 March 2023).
        scope.setToday([] { return day(2024, 6, 1); });
    }

    // Builds the view that both paths share, so they differ only in where the filter is applied.
    // Called without a filter it lists all the animals, because an empty expression sets no
    // condition.
    std::unique_ptr<data::View> view(const FilterExpression &filter = {})
    {
        auto v = std::make_unique<data::View>(*session, ANIMALS::def());
        // The outer join keeps AB005, whose owner is missing. An inner join would drop it before
        // the filter is applied, and the case OWN:MESTO = '' could not find it.
        v->join(OWNERS::def(), data::View::Join::LeftOuter, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
        v->orderByKey(ANIMALS::Key::Po_IDG);
        // The condition is made at this point, and with it the named values are read. A view built
        // earlier doesn't follow a later change of the period.
        v->setFilter(filter.condition(session->dialect()));
        return v;
    }

    // Lets the database do the filtering and returns the IDGs in key order. Each call builds a new
    // view, so it uses the named values as they are at that moment.
    QStringList sqlRows(const FilterExpression &filter)
    {
        auto v = view(filter);
        QStringList out;
        // One page is read and no more. The six rows fit well within 100; with more rows than
        // that, the result would be cut short.
        data::Result r = v->first(100);
        // EXPECT is used because the ASSERT macros return without a value and won't compile in a
        // function that returns one. The SQL text goes into the message, since an engine's error
        // alone rarely shows which part of the filter caused it.
        EXPECT_TRUE(r) << r.text().toStdString() << " in " << filter.condition(session->dialect()).node()->fragment.toStdString();
        for (const auto &row : v->page())
            out << v->value(row, 0, ANIMALS::Field::IDG).toString();
        return out;
    }

    // Reads every row without a condition and lets the expression decide on each one. The SQL made
    // from the filter plays no part here, so agreement with sqlRows() compares two separate
    // evaluations.
    QStringList memoryRows(const FilterExpression &filter)
    {
        // No filter is passed on purpose: with one, the database would already have removed the
        // rows that matches() is meant to judge.
        auto v = view();
        EXPECT_TRUE(v->first(100));
        QStringList out;
        for (const auto &row : v->page())
            if (filter.matches(*v, row))
                out << v->value(row, 0, ANIMALS::Field::IDG).toString();
        return out;
    }

    // Its functions capture this fixture, so expressions parsed with it must not be evaluated
    // after the fixture is gone.
    FilterScope scope;
    // The value of ODDATUMA. ANI:ROD of RS004 is this very day, which makes that row the test of
    // whether a lower bound includes its own day.
    qint32 from = day(2024, 1, 1);
    // With this value BIG - ANI:KAT > 2147483645 passes for KAT 0 and 1 and fails for KAT 2, where
    // the two sides are equal.
    qint64 big = 2147483647;
};

// Parses each text once and runs the same expression through both paths. The lists are compared as
// std::string so that a failure prints readable IDGs.
TEST_P(FilterExpressionTest, SqlAndRowEvaluationAgreeOnEveryCase)
{
    for (const Case &c : kCases) {
        // All the cases share the assertions below, so the trace is what tells which text failed.
        SCOPED_TRACE(c.text);
        const FilterExpression e = FilterExpression::parse(QString::fromUtf8(c.text), scope);
        ASSERT_TRUE(e.isValid()) << e.errorText().toStdString();
        EXPECT_EQ(sqlRows(e).join(u' ').toStdString(), c.expected);
        EXPECT_EQ(memoryRows(e).join(u' ').toStdString(), c.expected);
    }
}

// The filter holds a text that looks like SQL, a named day and a text with Serbian letters. None
// of them may appear in the statement itself; they travel as parameters.
TEST_P(FilterExpressionTest, ValuesAreBoundNeverWrittenIntoTheSql)
{
    // A doubled quote inside a text stands for one quote, so the first literal is x' OR 1=1 -- and
    // its OR is part of the value, not an operator of the filter.
    const FilterExpression e = FilterExpression::parse(
        QStringLiteral("OWN:IME = 'x'' OR 1=1 --' OR ANI:DATUM >= ODDATUMA OR UPPER(ANI:IME) = 'ČAĐA'"), scope);
    ASSERT_TRUE(e.isValid()) << e.errorText().toStdString();
    const data::Condition c = e.condition(session->dialect());
    // The checks below read the fragment and the parameters, which assumes that the whole filter
    // became one SQL node. A filter split into several nodes would need a walk through them.
    ASSERT_EQ(c.node()->kind, data::Condition::Node::Sql);
    EXPECT_FALSE(c.node()->fragment.contains(QStringLiteral("1=1")));
    EXPECT_FALSE(c.node()->fragment.contains(QStringLiteral("ČAĐA")));
    EXPECT_FALSE(c.node()->fragment.contains(QString::number(from)));
    // The parameter holds the text with its single quote, exactly as the user meant it, with no
    // quoting added for SQL.
    EXPECT_TRUE(c.node()->parameters.values().contains(QVariant(QStringLiteral("x' OR 1=1 --"))));
    // The four rows come from DATUM >= ODDATUMA. If 1=1 had worked as a condition, RS003 and AB005
    // would be listed too.
    EXPECT_EQ(sqlRows(e), (QStringList{QStringLiteral("RS001"), QStringLiteral("RS002"), QStringLiteral("RS004"),
                                       QStringLiteral("SR006")}));
}

TEST_P(FilterExpressionTest, APeriodBoundsItsColumnOnBothSides)
{
    // The lower bound already fails a missing date, so the upper one is the
    // bare comparison an index range can use; alone it keeps the NULL branch.
    const auto sql = [this](const char *text) {
        const FilterExpression e = FilterExpression::parse(QString::fromUtf8(text), scope);
        // The lambda returns a string, so it can't use ASSERT here.
        EXPECT_TRUE(e.isValid()) << e.errorText().toStdString();
        return e.condition(session->dialect()).node()->fragment;
    };
    // RS002's missing ROD counts as 0 and fails the lower bound, so no row with NULL can pass the
    // AND, whatever the upper bound says.
    EXPECT_FALSE(sql("ANI:ROD >= ODDATUMA AND ANI:ROD <= DODATUMA").contains(QStringLiteral("IS NULL")));
    // The same period written less plainly: the bounds in the other order, one of them with the
    // value on the left, and both inside a nested AND. It must still be recognised as a period.
    EXPECT_FALSE(sql("ANI:KAT = 2 AND (ANI:ROD <= DODATUMA AND ODDATUMA <= ANI:ROD)").contains(QStringLiteral("IS NULL")));
    // Alone, 0 <= DODATUMA is true for a missing date, while SQL's comparison with NULL isn't.
    // Without the extra branch RS002 would pass in memory and be lost in SQL.
    EXPECT_TRUE(sql("ANI:ROD <= DODATUMA").contains(QStringLiteral("IS NULL")));
    // Here the lower bound is only one side of an OR. RS002 fails it but passes through KAT = 2,
    // so the upper bound has to go on accepting NULL.
    EXPECT_TRUE(sql("ANI:ROD <= DODATUMA AND (ANI:ROD >= ODDATUMA OR ANI:KAT = 2)").contains(QStringLiteral("IS NULL")));
}

// One parsed expression is used before and after the period moves. If parsing fixed the value of
// ODDATUMA, the second list would still have four rows.
TEST_P(FilterExpressionTest, NamedValuesAreReadWhenTheConditionIsMade)
{
    const FilterExpression e = FilterExpression::parse(QStringLiteral("ANI:DATUM >= ODDATUMA"), scope);
    EXPECT_EQ(sqlRows(e).size(), 4);
    // From 1 December 2024 only RS004 (31 December 2024) and SR006 (1 January 2025) remain.
    from = day(2024, 12, 1);
    EXPECT_EQ(sqlRows(e), (QStringList{QStringLiteral("RS004"), QStringLiteral("SR006")}));
    EXPECT_EQ(memoryRows(e), sqlRows(e));
}

// matchesBuffers() judges the record now in the session's buffers, not a row of a view. The filter
// uses ANIMALS fields only, so fetching an animal is enough and no owner has to be loaded.
TEST_P(FilterExpressionTest, RecordBuffersEvaluateLikeRows)
{
    const FilterExpression e = FilterExpression::parse(QStringLiteral("ukdana > 300 AND UPPER(ANI:IME) = 'ČAŠA'"), scope);
    auto &a = session->access<ANIMALS>();
    // The key field is set first, since fetch() finds the record by the key value in the buffer
    // and fills in the other fields.
    session->record<ANIMALS>().IDG = QStringLiteral("RS002");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    EXPECT_TRUE(e.matchesBuffers(*session));
    // RS001 passes the first half with 320 days and fails on the name, so a false result shows
    // that the buffer was read again after the second fetch.
    session->record<ANIMALS>().IDG = QStringLiteral("RS001");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    EXPECT_FALSE(e.matchesBuffers(*session));
}

// Parsing can check the range only against the value BIG has at that time, so the check has to be
// made again when the value is read.
TEST_P(FilterExpressionTest, ANamedValuePastItsParsedRangeMatchesNoRowAnywhere)
{
    // Parsed while BIG held a field-sized number; a value that could now take
    // ANI:KAT + BIG past 64 bits lets no row pass, in SQL and in memory alike
    // (SQLite would compute a floating value, PostgreSQL refuse the query).
    const FilterExpression e = FilterExpression::parse(QStringLiteral("ANI:KAT + BIG > 0"), scope);
    ASSERT_TRUE(e.isValid()) << e.errorText().toStdString();
    EXPECT_EQ(sqlRows(e).size(), 6);
    // The sum for RS003 would still fit, since its KAT is 0, yet it is expected to be missing as
    // well. The decision rests on the range KAT could have, not on each row's value, and so
    // doesn't differ from row to row.
    big = std::numeric_limits<qint64>::max();
    EXPECT_EQ(sqlRows(e), QStringList());
    EXPECT_EQ(memoryRows(e), QStringList());
    QString error;
    // Evaluating directly gives an invalid QVariant and a reason, which a caller can tell apart
    // from a filter that is merely false.
    EXPECT_FALSE(e.evaluate([](int, int) { return QVariant(3); }, &error).isValid());
    EXPECT_FALSE(error.isEmpty());
}

// 2,000 terms joined by AND, and one more that decides the result.
TEST_P(FilterExpressionTest, LongChainsOfConditionsRunOnEveryEngine)
{
    // A generated query by example may join many conditions: the tree stays
    // shallow enough for the engines' own limits on expression depth.
    QStringList parts;
    // The constants run from 100 to 2099 and KAT in the data from 0 to 3, so each of these terms
    // is true for every row. Only the final ANI:KAT = 2 chooses.
    for (int i = 0; i < 2000; ++i)
        parts << QStringLiteral("ANI:KAT <> %1").arg(100 + i);
    const FilterExpression e = FilterExpression::parse(parts.join(QStringLiteral(" AND ")) + QStringLiteral(" AND ANI:KAT = 2"), scope);
    ASSERT_TRUE(e.isValid()) << e.errorText().toStdString();
    EXPECT_EQ(sqlRows(e), (QStringList{QStringLiteral("RS002"), QStringLiteral("SR006")}));
    EXPECT_EQ(memoryRows(e), sqlRows(e));
}

// Checks the form of the SQL as well as the rows, because the rows alone wouldn't show whether the
// terms were gathered.
TEST_P(FilterExpressionTest, ALongPickListIsOneListOfValuesWithTheRowsOfItsTerms)
{
    // A pick list of 40,000 identifiers turned into a filter: gathered into
    // one IN list per column, with the rows the terms give one by one (case
    // folded in a case-insensitive field, blank and unmatched values, numbers
    // a column cannot hold and terms of other shapes beside them).
    QStringList parts;
    // The number is padded to six digits, as in XX000000, and no IDG in the data begins with XX,
    // so these terms find nothing.
    for (int i = 0; i < 40000; ++i)
        parts << QStringLiteral("ANI:IDG = 'XX%1'").arg(i, 6, 10, QLatin1Char('0'));
    // The terms that matter are put in the middle of the others, some on other columns, so
    // gathering must not depend on equal terms standing side by side.
    parts.insert(100, QStringLiteral("ANI:IDG = 'rs004'"));
    parts.insert(2000, QStringLiteral("ANI:IDG = 'RS002   '"));
    parts.insert(3000, QStringLiteral("ANI:IDG = ''"));
    parts.insert(30000, QStringLiteral("ANI:KAT = 1.5"));
    parts.insert(30001, QStringLiteral("ANI:KAT = 99999999999"));
    parts.insert(5, QStringLiteral("ANI:OVL_LICE = 'Anić'"));
    // The column is on the right here, and the equality must be recognised all the same. Only the
    // first term, 1 = ANI:VLASNIK, finds rows: RS001 and RS003. The others ask for 101 to 107.
    for (int k = 0; k < 8; ++k)
        parts << QStringLiteral("%1 = ANI:VLASNIK").arg(k == 0 ? 1 : 100 + k);
    const FilterExpression e = FilterExpression::parse(parts.join(QStringLiteral(" OR ")), scope);
    ASSERT_TRUE(e.isValid()) << e.errorText().toStdString();
    const QString sql = e.condition(session->dialect()).node()->fragment;
    // The two lists are for IDG and VLASNIK. The values that KAT can't hold and the single
    // OVL_LICE term don't add one.
    EXPECT_EQ(sql.count(QStringLiteral(" IN (")), 2);
    // One OR per term would make more than 40,000. The limit of ten leaves room for the few terms
    // that stay outside the lists.
    EXPECT_LT(sql.count(QStringLiteral(" OR ")), 10);
    const QString expected = QStringLiteral("RS001 RS002 RS003 RS004 SR006");
    EXPECT_EQ(sqlRows(e).join(u' '), expected);
    EXPECT_EQ(memoryRows(e).join(u' '), expected);
}

TEST_P(FilterExpressionTest, LongChainsOfEveryShapeGiveTheSameRowsOnEveryEngine)
{
    // A chain of n terms of one shape, of which one (in the middle) finds the
    // shape's rows and the others none (or, in an AND, every row): the same
    // rows in SQL and in memory at any length, or a refusal in Serbian when
    // parsed, never an engine's own error (SQLite's 1,000 levels of
    // expression, PostgreSQL's 65,535 values). A pick list of identifiers
    // has a test of its own (ALongPickListIsOneListOfValuesWithTheRowsOfItsTerms).
    const QString refused = QStringLiteral("Uslov je predugačak za bazu podataka");
    const struct
    {
        const char *name;
        const char *joiner;
        // Chosen so that no filler decides a row. In "part of a text" the number has no leading
        // zeros, so it doesn't equal a part such as 006, and in "dates" the first day is 2,000
        // days after ODDATUMA, later than any ROD in the data.
        const char *filler;   // %1: the term's number
        // The one term that picks the expected rows. In the two AND shapes it is the only one that
        // can refuse a row, since the fillers there hold for all six.
        const char *finder;
        const char *expected;
        // One of the lengths tried below, not the exact limit. A value of 5000 says that 1,000
        // terms run and 5,000 are refused; where between them the limit lies is left open.
        int refusedFrom;      // the length from which the chain is refused; 0: never
    } shapes[] = {
        {"contains", " OR ", "INSTRING('Q%1', ANI:OVL_LICE, 1, 1)", "INSTRING('Petro', ANI:OVL_LICE, 1, 1)", "RS001", 5000},
        {"upper", " OR ", "UPPER(ANI:OVL_LICE) = 'X%1'", "UPPER(ANI:OVL_LICE) = 'IVIĆ'", "AB005", 0},
        {"part of a text", " OR ", "SUB(ANI:IDG, 3, 3) = '%1'", "SUB(ANI:IDG, 3, 3) = '006'", "SR006", 5000},
        {"at least", " OR ", "ANI:TEZINA >= 100000 + %1", "ANI:TEZINA >= 500", "RS004", 40000},
        {"pairs", " OR ", "(ANI:KAT = 9 AND ANI:VLASNIK = %1)", "(ANI:KAT = 2 AND ANI:VLASNIK = 2)", "RS002 SR006", 5000},
        {"past the range", " OR ", "ANI:KAT = 100000 + %1", "ANI:KAT = 3", "RS004", 0},
        {"dates", " OR ", "ANI:ROD = ODDATUMA + %1 + 2000", "ANI:ROD = ODDATUMA", "RS004", 0},
        {"all of", " AND ", "ANI:KAT < 1000 + %1", "ANI:KAT >= 2", "RS002 RS004 SR006", 40000},
        {"none of", " AND ", "NOT INSTRING('Q%1', ANI:OVL_LICE)", "ANI:KAT = 1", "AB005 RS001", 5000},
    };
    for (const auto &shape : shapes) {
        // 999 and 1000 stand on both sides of a depth of 1,000, a length of 1 is the finder alone,
        // and the last two go far past what one level or one parameter per term would allow.
        for (const int length : {1, 999, 1000, 5000, 40000}) {
            // A chain refused at one length is refused at every greater one.
            if (shape.refusedFrom && length > shape.refusedFrom)
                break;
            SCOPED_TRACE(std::string(shape.name) + " x " + std::to_string(length));
            QStringList terms;
            terms.reserve(length);
            const QString filler = QString::fromUtf8(shape.filler);
            // One filler fewer than the length, because the finder is the last term to be counted
            // in.
            for (int i = 0; i < length - 1; ++i)
                terms << filler.arg(i);
            // For a length of 5,000 there are 4,999 fillers and the finder goes to index 2499. In
            // the middle it would be lost if either end of the chain were cut off.
            terms.insert(terms.size() / 2, QString::fromUtf8(shape.finder));
            const FilterExpression e = FilterExpression::parse(terms.join(QString::fromUtf8(shape.joiner)), scope);
            if (shape.refusedFrom && length >= shape.refusedFrom) {
                EXPECT_FALSE(e.isValid());
                // Only the start of the message is compared, so the rest of its wording may vary.
                EXPECT_TRUE(e.errorText().startsWith(refused)) << e.errorText().toStdString();
                continue;
            }
            ASSERT_TRUE(e.isValid()) << e.errorText().toStdString();
            EXPECT_EQ(memoryRows(e).join(u' ').toStdString(), shape.expected);
            EXPECT_EQ(sqlRows(e).join(u' ').toStdString(), shape.expected);
        }
    }
}

// The expected column holds either a list of rows or "error: " and the exact message. One case to
// follow is ANI:ROD > 4294967297: cut to 32 bits the number would be 1 and every row with a date
// would pass, but the right answer is no row.
TEST_P(FilterExpressionTest, ValuesPastAColumnsRangeAndFractionsGiveOneAnswerOrARefusal)
{
    // Each text gives the same rows in SQL on every engine and in memory, or
    // is refused when parsed; never an engine's own error.
    const struct { const char *text, *expected; } cases[] = {
        {"ANI:KAT < 99999999999", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"ANI:KAT > 99999999999", ""},
        {"ANI:KAT = 99999999999 OR ANI:KAT = -99999999999", ""},
        {"ANI:KAT <> 99999999999", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"ANI:KAT >= -40000 AND ANI:KAT <= 40000", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"ANI:KAT > 1.5", "RS002 RS004 SR006"},
        {"ANI:KAT < 1.5 AND ANI:KAT >= 0.5", "AB005 RS001"},
        {"ANI:KAT = 2.0", "RS002 SR006"},
        {"ANI:KAT = 1.5", ""},
        {"ANI:KAT <> 1.5", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"ANI:BROJ < 300 AND ANI:BROJ > -1", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"ANI:BROJ = 256", ""},
        {"ANI:UK >= 65536 OR ANI:UL >= 4294967296", ""},
        {"ANI:UL <= 9223372036854775807 AND ANI:VLASNIK < 4294967296", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"ANI:VLASNIK > 2.5", "RS004"},
        {"ANI:DATUM < 99999999999", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"ANI:ROD < 99999999", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"ANI:ROD > 9223372036854775807", ""},
        {"ANI:ROD > 4294967297 OR ANI:ROD = 4294967297", ""},
        {"ANI:ROD > ODDATUMA - 0.5", "RS004"},
        {"ANI:ROD = ODDATUMA + 0.5", ""},
        {"ANI:SAT < 99999999999 AND ANI:SAT <> 99999999999", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"ANI:TEZINA < 99999999999999999 AND ANI:CENA < 99999999999999999", "AB005 RS001 RS002 RS003 RS004 SR006"},
        // The remainder takes whole numbers only.
        {"ANI:KAT % 2 = 1", "AB005 RS001 RS004"},
        {"ANI:TEZINA % 2 = 0", "error: \"%\" needs whole numbers at 12"},
        {"ANI:KAT % 1.5 = 0", "error: \"%\" needs whole numbers at 9"},
        {"ANI:CENA % 2 = 0", "error: \"%\" needs whole numbers at 10"},
        {"(ANI:KAT / 2) % 2 = 0", "error: \"%\" needs whole numbers at 15"},
        // SUB takes any whole start and length, however large.
        {"SUB(ANI:IDG, 1, 9999999999) = ANI:IDG", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"SUB(ANI:IDG, 9223372036854775807, 2) = ''", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"SUB(ANI:IDG, 3, ANI:KAT * 9999999999) = '001'", "RS001"},
        {"SUB(ANI:IDG, ANI:KAT * 4000000000, 1) = ''", "AB005 RS001 RS002 RS003 RS004 SR006"},
        {"SUB(ANI:IDG, 1 - ANI:VLASNIK * 4000000000, 2) = 'RS'", ""},
        {"SUB(ANI:IDG, 1.5, 2) = 'RS'", "error: SUB takes whole numbers for its start and length at 4"},
        {"SUB(ANI:IDG, 1, ANI:TEZINA) = 'RS'", "error: SUB takes whole numbers for its start and length at 4"},
        // INSTRING searches from its start, in SQL as in memory; a step or a
        // start that is no whole number or past a text's positions is refused.
        {"INSTRING('z', ANI:IME, 1, 1) > 0", "RS004"},
        {"INSTRING('z', ANI:IME, 1, 2) > 0", ""},
        {"INSTRING('i', ANI:OVL_LICE, 1, 6) > 0", "RS001 RS004"},
        {"INSTRING('i', ANI:OVL_LICE, 1, ANI:KAT + 5) > 0", "RS001"},
        {"INSTRING(UPPER('i'), UPPER(ANI:OVL_LICE), 1, 6) > 0", "RS001 RS004"},
        {"INSTRING('a', ANI:IME, 9223372036854775807) = 0", "error: INSTRING's step must be from 1 to 2147483647 at 9"},
        {"INSTRING('a', ANI:IME, 1, 2147483648) = 0", "error: INSTRING's start must be from 1 to 2147483647 at 9"},
        {"INSTRING('a', ANI:IME, 0) = 0", "error: INSTRING's step must be from 1 to 2147483647 at 9"},
        {"INSTRING('a', ANI:IME, 1.5) > 0", "error: INSTRING takes a whole number for its step at 9"},
        {"INSTRING('a', ANI:IME, 1, ANI:TEZINA) > 0", "error: INSTRING takes a whole number for its start at 9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const FilterExpression e = FilterExpression::parse(QString::fromUtf8(c.text), scope);
        // Both kinds of surprise fail. A refusal where rows were expected doesn't match the list,
        // and a text that parses where an error was expected goes on to compare its rows with the
        // error message.
        if (!e.isValid()) {
            EXPECT_EQ("error: " + e.errorText().toStdString(), c.expected);
            continue;
        }
        EXPECT_EQ(sqlRows(e).join(u' ').toStdString(), c.expected);
        EXPECT_EQ(memoryRows(e).join(u' ').toStdString(), c.expected);
    }
}

// The two paths are compared with each other, not with a fixed list, since the value of such a
// nest isn't the point.
TEST_P(FilterExpressionTest, NestingWithinTheLimitRunsOnEveryEngine)
{
    // Every text nested up to the limit runs in SQL and in memory alike; past
    // it, it is refused when parsed, before any engine's own parser or
    // expression limit gives way.
    const QString tooDeep = QStringLiteral("the expression is nested too deeply");
    // Two repetitions of the first shape give UPPER(UPPER(ANI:IME)). A prefix such as NOT has
    // nothing to close, so its closing part is empty.
    const struct { const char *open, *inner, *close; } shapes[] = {
        {"UPPER(", "ANI:IME", ")"},
        {"SUB(", "ANI:IME", ", 1, 20)"},
        {"NOT ", "ANI:KAT = 1", ""},
        {"-", "ANI:KAT", ""},
        {"(1 + ", "ANI:KAT", ")"},
        {"(ANI:KAT % ", "7", ")"},
        {"INSTRING('a', ", "ANI:IME", ") & ''"},
        {"('' & ", "ANI:IME", ")"},
        {"(", "ANI:KAT", " * 1)"},
        {"(", "ANI:KAT", " % 7)"},
        {"(1 / ", "ANI:KAT", ")"},
        {"(ANI:ROD + ", "ANI:ROD", ")"},
        {"SUB(ANI:IME, INSTRING('a', ", "ANI:IME", "), 2)"},
        {"INSTRING(", "ANI:IME", ", 'x') & ''"},
        {"(ANI:KAT = 1 OR ", "ANI:KAT = 2", ")"},
    };
    for (const auto &shape : shapes) {
        // The depths crowd around 200 because a shape may use a level for its inner part or more
        // than one per repetition. The refusal therefore doesn't come at the same depth for each
        // shape, and the test doesn't fix where it comes.
        for (int depth : {50, 100, 150, 198, 199, 200, 201, 250}) {
            const QString text = QString::fromUtf8(shape.open).repeated(depth) + QString::fromUtf8(shape.inner)
                                 + QString::fromUtf8(shape.close).repeated(depth);
            SCOPED_TRACE(std::string(shape.open) + " x " + std::to_string(depth));
            const FilterExpression e = FilterExpression::parse(text, scope);
            if (!e.isValid()) {
                EXPECT_TRUE(e.errorText().startsWith(tooDeep)) << e.errorText().toStdString();
                continue;
            }
            EXPECT_EQ(sqlRows(e), memoryRows(e));
        }
    }
}

// Runs each TEST_P above once per engine in the list. The tests below are plain TESTs: they only
// parse and evaluate in memory and need no database.
INSTANTIATE_TEST_SUITE_P(Engines, FilterExpressionTest, HB_ENGINES);

// Positions count from 1 in the text as typed. In "ANI:KAT # 1" the field takes 1 to 7 and the
// blank 8, so the # is at 9; a text that ends too soon is reported one past its last character, as
// 11 for the ten characters of "ANI:KAT = ".
TEST(FilterExpressionParse, ErrorsNameTheProblemAndItsPlace)
{
    FilterScope scope;
    scope.addTable(0, ANIMALS::def());
    // An expression that refers to itself. The message carries two positions, the first within the
    // definition of loop and the second where the filter uses it.
    scope.addExpression(QStringLiteral("loop"), QStringLiteral("loop + 1 > 0"));
    const struct { const char *text, *error; } cases[] = {
        {"ANI:NEMA = 1", "unknown field ANI:NEMA at 1"},
        {"XYZ:IDG = 1", "unknown field XYZ:IDG at 1"},
        {"nepoznato > 1", "unknown name nepoznato at 1"},
        {"ANI:KAT = ", "the text ends too soon at 11"},
        {"ANI:IME = 'abc", "a text is not closed at 11"},
        {"ANI:KAT = 1 AND (ANI:KAT = 2", "\")\" expected at 29"},
        {"ANI:IME = ANI:KAT", "a text cannot be compared with a number at 18"},
        {"SUB(ANI:IME, 1) = 'a'", "SUB takes 3 arguments at 4"},
        {"FOO(1) = 1", "unknown function FOO at 4"},
        {"ANI:KAT # 1", "unexpected character \"#\" at 9"},
        {"loop", "in loop: loop is defined by itself at 1 at 1"},
        {"ANI:IME - 1 = 0", "\"-\" needs numbers at 13"},
        // Integer results that could leave 64 bits are refused where they arise.
        {"9223372036854775807 + 1 > 0", "the result can be too large for a whole number at 21"},
        {"-(-9223372036854775807 - 1) > 0", "the result can be too large for a whole number at 1"},
        {"ANI:UL * ANI:UL > 0", "the result can be too large for a whole number at 8"},
        {"ANI:VLASNIK * 4294967296 * 2 = 0", "the result can be too large for a whole number at 26"},
        {"ANI:KAT - 9223372036854775807 < 0", "the result can be too large for a whole number at 9"},
        {"99999999999999999999 > 0", "bad number \"99999999999999999999\" at 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const FilterExpression e = FilterExpression::parse(QString::fromUtf8(c.text), scope);
        EXPECT_FALSE(e.isValid());
        EXPECT_EQ(e.errorText().toStdString(), c.error);
        // A refused text also counts as empty, so isEmpty() alone can't tell a wrong filter from
        // no filter. A caller has to ask isValid() first, or a mistyped filter could be taken for
        // one that lets every row pass.
        EXPECT_TRUE(e.isEmpty());
    }
    const FilterExpression empty = FilterExpression::parse(QStringLiteral("  "), scope);
    EXPECT_TRUE(empty.isValid());
    EXPECT_TRUE(empty.isEmpty());
    // A blank filter passes every row, even one whose values are all invalid, because there is
    // nothing to evaluate.
    EXPECT_TRUE(empty.matches([](int, int) { return QVariant(); }));
}

// Texts far past the limit must come back as an ordinary error, which requires counting the levels
// while parsing and not after a tree has been built by recursion.
TEST(FilterExpressionParse, DeepNestingIsRefusedWithoutExhaustingTheStack)
{
    FilterScope scope;
    scope.addTable(0, ANIMALS::def());
    const QString tooDeep = QStringLiteral("the expression is nested too deeply (more than 200 levels)");
    // The chain of & is refused without a single bracket, so each & must add a level there. The
    // chain of 100,000 ORs is accepted, so a long OR doesn't nest by its length.
    const struct { QString text; bool valid; } cases[] = {
        {QString(3000, u'(') + QStringLiteral("ANI:KAT = 1") + QString(3000, u')'), false},
        {QStringLiteral("NOT ").repeated(100000) + QStringLiteral("ANI:KAT = 1"), false},
        {QStringLiteral("~").repeated(100000) + QStringLiteral("ANI:KAT"), false},
        {QStringLiteral("-").repeated(100000) + QStringLiteral("ANI:KAT = 1"), false},
        {QStringLiteral("ANI:IME") + QStringLiteral(" & 'a'").repeated(5000) + QStringLiteral(" = ''"), false},
        {QStringLiteral("UPPER(").repeated(3000) + QStringLiteral("ANI:IME") + QString(3000, u')') + QStringLiteral(" = ''"), false},
        {QString(150, u'(') + QStringLiteral("ANI:KAT = 1") + QString(150, u')'), true},
        {QStringLiteral("NOT ").repeated(150) + QStringLiteral("ANI:KAT = 1"), true},
        {QStringLiteral("ANI:KAT = 1") + QStringLiteral(" OR ANI:KAT = 1").repeated(100000), true},
    };
    for (const auto &c : cases) {
        // Some of the texts are over a million characters long, so the trace shows only their
        // beginning.
        SCOPED_TRACE(c.text.left(40).toStdString());
        const FilterExpression e = FilterExpression::parse(c.text, scope);
        EXPECT_EQ(e.isValid(), c.valid) << e.errorText().toStdString();
        // The accepted texts are also evaluated, with 7 in every field, and all must be false. 150
        // NOTs are an even number and cancel out, which leaves ANI:KAT = 1.
        if (!c.valid)
            EXPECT_TRUE(e.errorText().startsWith(tooDeep)) << e.errorText().toStdString();
        else
            EXPECT_FALSE(e.matches([](int, int) { return QVariant(7); }));
    }
}

// The third argument is the step and the fourth the start. With the largest 32-bit value for
// either, adding the step to a position must not run past the range or keep the search going.
TEST(FilterExpressionParse, InstringEndsWhateverItsStepAndStart)
{
    FilterScope scope;
    scope.addTable(0, ANIMALS::def());
    // Traced on "abc": a search for 'b' from 1 with a step of 2147483647 tries position 1, and the
    // next one is far past the end, so the result is 0 although 'b' is at 2. Starting at 2 finds
    // it at once. 'ab' from 2 sees "bc" and then nothing, and 'abab' is longer than the text.
    const struct { const char *text; qint64 expected; } cases[] = {
        {"INSTRING('b', ANI:OVL_LICE, 2147483647)", 0},
        {"INSTRING('a', ANI:OVL_LICE, 2147483647)", 1},
        {"INSTRING('b', ANI:OVL_LICE, 1, 2147483647)", 0},
        {"INSTRING('b', ANI:OVL_LICE, 2147483647, 2147483647)", 0},
        {"INSTRING('b', ANI:OVL_LICE, 1, 2)", 2},
        {"INSTRING('ab', ANI:OVL_LICE, 2, 2)", 0},
        {"INSTRING('abab', ANI:OVL_LICE)", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const FilterExpression e = FilterExpression::parse(QString::fromUtf8(c.text), scope);
        ASSERT_TRUE(e.isValid()) << e.errorText().toStdString();
        // Every field gives the same text, so the field named in a case doesn't matter. The result
        // is the position counted from 1, with 0 for not found.
        EXPECT_EQ(e.evaluate([](int, int) { return QVariant(QStringLiteral("abc")); }).toLongLong(), c.expected);
    }
}

} // namespace
