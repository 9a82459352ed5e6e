// Views (keyset pages both ways, locators, joins, filters, counts) and
// hand-written statements with named parameters, on every engine.

#include "datatestsupport.h"

#include "platform/core/serbiantext.h"
#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"
#include "testdict_dict/tables/PLACES.h"
#include "testdict_dict/tables/WORK.h"

#include <functional>

using namespace testdict;
using data::Condition;
using data::Result;

namespace {

// Runs each test on a database with three owners and 250 animals, from whose numbering the
// expected counts follow. Animal i has owner i % 4 and date 1000 + i / 10, so RS0123 belongs to
// owner 3 and has date 1012. Owners 0 and 1 have 63 animals each, owners 2 and 3 have 62 each.
// Changing these formulas changes the numbers throughout the tests.
class ViewTest : public datatest::EngineTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the session used below is ready only after it.
        datatest::EngineTest::SetUp();
        // A skip or fatal failure in the base leaves just the base's own function, so it has to be
        // asked about here before the session is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        auto &o = session->access<OWNERS>();
        ASSERT_TRUE(o.open());
        for (int i = 1; i <= 3; ++i) {
            session->record<OWNERS>().SIFRA = i;
            session->record<OWNERS>().IME = QStringLiteral("Owner %1").arg(i);
            ASSERT_TRUE(o.insert());
        }
        auto &a = session->access<ANIMALS>();
        ASSERT_TRUE(a.open());
        // The 250 inserts share one transaction, and the rows are there for the tests after the
        // commit at the end.
        Result r = session->begin();
        ASSERT_TRUE(r);
        for (int i = 0; i < 250; ++i) {
            // Empties what the previous row left in the shared record buffer. The fields not set
            // below, such as IME, therefore stay blank, which the test of IsBlank counts on.
            a.clearBuffer();
            // Padding to four digits makes the order of the texts that of the numbers: 7 gives
            // RS0007, which sorts before RS0010.
            session->record<ANIMALS>().IDG = QStringLiteral("RS%1").arg(i, 4, 10, QLatin1Char('0'));
            session->record<ANIMALS>().VLASNIK = i % 4;   // owner 0 has no row in OWNERS
            // The whole-number division gives ten animals to each date from 1000 to 1024, so an
            // order by date is full of ties.
            session->record<ANIMALS>().DATUM = 1000 + i / 10;
            ASSERT_TRUE(a.insert());
        }
        ASSERT_TRUE(session->commit());
    }

    // Reads one column of the current page in page order. Table 0 is the view's own table; a
    // joined table has the number that join() returned.
    QStringList ids(const data::View &v, int table = 0, int field = ANIMALS::Field::IDG)
    {
        QStringList out;
        for (const auto &row : v.page())
            out << v.value(row, table, field).toString();
        return out;
    }
};

TEST_P(ViewTest, PagesForwardAndBackwardByKeyWithoutLosingRows)
{
    data::View v(*session, ANIMALS::def());
    v.orderByKey(ANIMALS::Key::Po_IDG);
    ASSERT_TRUE(v.first(50));
    EXPECT_EQ(ids(v).first(), QStringLiteral("RS0000"));
    QStringList all = ids(v);
    // The rows fill exactly five pages of 50, so the end may be known with the last page or found
    // by one more read. The loop accepts both, but a failed read must be RecordNotFound and not an
    // engine error.
    while (!v.atEnd()) {
        Result r = v.next(50);
        if (!r) {
            EXPECT_EQ(r.code(), data::RecordNotFound);
            break;
        }
        all += ids(v);
    }
    ASSERT_EQ(all.size(), 250);
    EXPECT_EQ(all.last(), QStringLiteral("RS0249"));
    // The view still stands on its last page, RS0200 to RS0249, so the page before it begins at
    // RS0150. Rows come in ascending order when reading backward too.
    ASSERT_TRUE(v.previous(50));
    EXPECT_EQ(ids(v).first(), QStringLiteral("RS0150"));
    EXPECT_EQ(ids(v).last(), QStringLiteral("RS0199"));
    // The last 30 of 250 rows begin at number 220, whatever page the view stood on before.
    ASSERT_TRUE(v.last(30));
    EXPECT_EQ(ids(v).first(), QStringLiteral("RS0220"));
    EXPECT_TRUE(v.atEnd());
}

TEST_P(ViewTest, DuplicateKeyOrderIsMadeTotalByThePrimaryKey)
{
    // Owner ascending, date descending: ties broken by IDG.
    data::View v(*session, ANIMALS::def());
    v.orderByKey(ANIMALS::Key::Po_Vlasniku);
    QStringList all;
    ASSERT_TRUE(v.first(7));
    all += ids(v);
    // Pages of seven cut through the groups of equal owner and date, where a position kept by
    // those two values alone would lose or repeat rows. The loop also stops on an error, so the
    // total of 250 below is what proves that the end was reached.
    while (v.next(7))
        all += ids(v);
    ASSERT_EQ(all.size(), 250);
    // removeDuplicates() returns how many it removed, so 0 means that no row came on two pages.
    EXPECT_EQ(all.removeDuplicates(), 0);
    EXPECT_EQ(all.first(), QStringLiteral("RS0240"));   // owner 0, the latest date, lowest IDG
}

TEST_P(ViewTest, LocatorJumpsToTheFirstRowAtOrAfterTheValue)
{
    data::View v(*session, ANIMALS::def());
    v.orderByKey(ANIMALS::Key::Po_IDG);
    ASSERT_TRUE(v.locate({QStringLiteral("rs0123")}, 5));   // case-insensitive key
    EXPECT_EQ(ids(v), (QStringList{QStringLiteral("RS0123"), QStringLiteral("RS0124"), QStringLiteral("RS0125"),
                                   QStringLiteral("RS0126"), QStringLiteral("RS0127")}));
    // No animal has this code. As a text it falls between RS0123 and RS0124, so the page begins at
    // the later one, and reading backward from there gives RS0122 and RS0123.
    ASSERT_TRUE(v.locate({QStringLiteral("RS01235")}, 2));
    EXPECT_EQ(ids(v).first(), QStringLiteral("RS0124"));
    ASSERT_TRUE(v.previous(2));
    EXPECT_EQ(ids(v), (QStringList{QStringLiteral("RS0122"), QStringLiteral("RS0123")}));
}

TEST_P(ViewTest, JoinsFiltersAndCounts)
{
    data::View inner(*session, ANIMALS::def());
    // The number join() returns is how conditions, columns and values name the joined table later,
    // so it is kept.
    const int owners = inner.join(OWNERS::def(), data::View::Join::Inner, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
    inner.orderByKey(ANIMALS::Key::Po_IDG);
    qint64 n = 0;
    ASSERT_TRUE(inner.count(&n));
    EXPECT_EQ(n, 187);   // owner 0 has no row

    data::View outer(*session, ANIMALS::def());
    outer.join(OWNERS::def(), data::View::Join::LeftOuter, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
    outer.orderByKey(ANIMALS::Key::Po_IDG);
    ASSERT_TRUE(outer.count(&n));
    EXPECT_EQ(n, 250);

    // Dates from 1020 leave animals 200 to 249. The inner join drops owner 0 and the negated
    // condition owner 2, which leaves the 25 odd numbers, and the written condition takes away
    // RS0201: 24 rows, beginning with 203, 205 and 207.
    inner.setFilter(Condition::compare(0, ANIMALS::Field::DATUM, Condition::Op::GreaterOrEqual, 1020)
                    && !Condition::compare(owners, OWNERS::Field::SIFRA, Condition::Op::Equal, 2)
                    && Condition::sql(QStringLiteral("%1 <> :skip").arg(inner.column(0, ANIMALS::Field::IDG)),
                                      {{QStringLiteral("skip"), QStringLiteral("RS0201")}}));
    ASSERT_TRUE(inner.count(&n));
    EXPECT_EQ(n, 24);
    ASSERT_TRUE(inner.first(3));
    EXPECT_EQ(ids(inner), (QStringList{QStringLiteral("RS0203"), QStringLiteral("RS0205"), QStringLiteral("RS0207")}));
    // 203 % 4 is 3, so the joined columns of the first row must be those of Owner 3.
    EXPECT_EQ(inner.value(inner.page()[0], owners, OWNERS::Field::IME).toString(), QStringLiteral("Owner 3"));
}

// Counts and totals leave out the outer joins that cannot change the rows;
// what a join on a key that is not unique repeats, an inner join drops or a
// filter or total names (through the table it is joined from, too) still counts.
TEST_P(ViewTest, CountsAndTotalsKeepEveryJoinThatChangesTheRows)
{
    auto &places = session->access<PLACES>();
    ASSERT_TRUE(places.open());
    session->record<PLACES>().SIFRA = QStringLiteral("NS");
    session->record<PLACES>().NAZIV = QStringLiteral("Novi Sad");
    ASSERT_TRUE(places.insert());
    auto &owners = session->access<OWNERS>();
    session->record<OWNERS>().SIFRA = 1;
    // The row is read by its key before it is changed, so the update writes the owner's name back
    // as it was and changes the place alone.
    ASSERT_TRUE(owners.fetch(OWNERS::Key::Po_Sifri));
    session->record<OWNERS>().MESTO = QStringLiteral("ns");   // the place's key is case-insensitive
    ASSERT_TRUE(owners.update());

    using Join = data::View::Join;
    const auto named = [](int table, int field, const char *value) {
        return Condition::compare(table, field, Condition::Op::Equal, QString::fromLatin1(value));
    };
    struct Case
    {
        const char *what;
        std::function<void(data::View &)> make;
        // One number serves three ways of counting: count(), a default total and a written
        // COUNT(*) must agree on it.
        qint64 rows;
    };
    // The numbers follow from the owners' shares: 250 animals in all, 187 without owner 0, 62 for
    // Owner 2, and 63 for owner 1, the one owner given a place above.
    const Case cases[] = {
        {"an owner or none for each animal",
         [](data::View &v) { v.join(OWNERS::def(), Join::LeftOuter, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}}); }, 250},
        {"only the animals with an owner",
         [](data::View &v) { v.join(OWNERS::def(), Join::Inner, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}}); }, 187},
        {"the owner's name filtered",
         [&](data::View &v) {
             // The filter names a column of the outer join, so the count cannot leave that join
             // out. Animals of owner 0 have no name to compare and drop out.
             const int o = v.join(OWNERS::def(), Join::LeftOuter, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
             v.setFilter(named(o, OWNERS::Field::IME, "Owner 2"));
         }, 62},
        {"the place of the owner filtered, through the owner",
         [&](data::View &v) {
             const int o = v.join(OWNERS::def(), Join::LeftOuter, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
             // The last argument joins the place to the owner and not to the animal. The filter
             // names the place alone, yet the owner's join has to stay as well, since the place
             // hangs on it.
             const int p = v.join(PLACES::def(), Join::LeftOuter, {{OWNERS::Field::MESTO, PLACES::Field::SIFRA}}, o);
             v.setFilter(Condition::sql(QStringLiteral("{t%1}.NAZIV = :name").arg(p), {{QStringLiteral("name"), QStringLiteral("Novi Sad")}}));
         }, 63},
        {"only the animals whose owner has a place",
         [&](data::View &v) {
             const int o = v.join(OWNERS::def(), Join::LeftOuter, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
             v.join(PLACES::def(), Join::Inner, {{OWNERS::Field::MESTO, PLACES::Field::SIFRA}}, o);
         }, 63},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new view, so no join or filter is carried over from the case before.
        data::View v(*session, ANIMALS::def());
        c.make(v);
        v.orderByKey(ANIMALS::Key::Po_IDG);
        qint64 n = 0;
        ASSERT_TRUE(v.count(&n));
        EXPECT_EQ(n, c.rows);
        QVariantList totals;
        ASSERT_TRUE(v.totals({data::View::Total{}}, &totals));
        EXPECT_EQ(totals.value(0).toLongLong(), c.rows);
        QVariantList aggregate;
        ASSERT_TRUE(v.aggregate({QStringLiteral("COUNT(*)")}, &aggregate));
        EXPECT_EQ(aggregate.value(0).toLongLong(), c.rows);
    }

    // Each owner's animals: the join repeats the owner, and a total names the joined table.
    data::View each(*session, OWNERS::def());
    // VLASNIK is not unique among the animals, so each owner comes once for each of its animals:
    // 63 + 62 + 62 = 187 rows from three owners. Leaving this join out of the count would give 3.
    const int animals = each.join(ANIMALS::def(), Join::LeftOuter, {{OWNERS::Field::SIFRA, ANIMALS::Field::VLASNIK}});
    each.orderByKey(OWNERS::Key::Po_Sifri);
    qint64 n = 0;
    ASSERT_TRUE(each.count(&n));
    EXPECT_EQ(n, 187);
    data::View withOwners(*session, ANIMALS::def());
    const int o = withOwners.join(OWNERS::def(), Join::LeftOuter, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
    QVariantList values;
    data::View::Total fromPlace;
    // The condition belongs to this one total. The distinct count asked for beside it still sees
    // the rows of the three owners, and COUNT(DISTINCT) passes over the null name of the animals
    // without an owner.
    fromPlace.where = named(o, OWNERS::Field::MESTO, "ns");
    data::View::Total distinctOwners{data::View::Total::CountDistinct, withOwners.column(o, OWNERS::Field::IME)};
    ASSERT_TRUE(withOwners.totals({fromPlace, distinctOwners}, &values));
    EXPECT_EQ(values, (QVariantList{QVariant::fromValue(qint64(63)), QVariant::fromValue(qint64(3))}));
    ASSERT_TRUE(each.aggregate({QStringLiteral("COUNT(DISTINCT %1)").arg(each.column(animals, ANIMALS::Field::IDG))}, &values));
    EXPECT_EQ(values.value(0).toLongLong(), 187);
}

TEST_P(ViewTest, LikeComparesWithSerbianLettersFolded)
{
    data::View v(*session, ANIMALS::def());
    v.orderByKey(ANIMALS::Key::Po_IDG);
    // The pattern in small letters must find RS0120 to RS0129, ten rows.
    v.setFilter(Condition::compare(0, ANIMALS::Field::IDG, Condition::Op::Like, QStringLiteral("rs012%")));
    qint64 n = 0;
    ASSERT_TRUE(v.count(&n));
    EXPECT_EQ(n, 10);
    // A new filter replaces the earlier one; were they joined, the count would stay at 10 and not
    // rise to 250.
    v.setFilter(Condition::compare(0, ANIMALS::Field::IME, Condition::Op::IsBlank));
    ASSERT_TRUE(v.count(&n));
    EXPECT_EQ(n, 250);
}

TEST_P(ViewTest, LoadPutsARowIntoTheRecordBuffers)
{
    data::View v(*session, ANIMALS::def());
    const int owners = v.join(OWNERS::def(), data::View::Join::Inner, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
    (void)owners;
    v.orderByKey(ANIMALS::Key::Po_IDG);
    // The inner join leaves out RS0000, whose owner 0 has no row, so the page holds RS0001 and
    // RS0002 and its second row belongs to Owner 2.
    ASSERT_TRUE(v.first(2));
    v.load(v.page()[1]);
    EXPECT_EQ(session->record<ANIMALS>().IDG, QStringLiteral("RS0002"));
    EXPECT_EQ(session->record<OWNERS>().IME, QStringLiteral("Owner 2"));
    // The loaded row is the current one: re-read and changed through the manager.
    auto &a = session->access<ANIMALS>();
    // The load also sets the position of the table's access, so the row can be fetched again by it
    // and then updated without a search by key.
    ASSERT_TRUE(a.fetch(a.position()));
    session->record<ANIMALS>().KAT = 3;
    EXPECT_TRUE(a.update());
}

TEST_P(ViewTest, StatementsTakeNamedParametersAndDictionaryTableNames)
{
    data::Statement s(*session, QStringLiteral("SELECT COUNT(*) FROM {ANIMALS} WHERE VLASNIK = :owner AND DATUM < :day"));
    s.bind(QStringLiteral("owner"), 1);
    // A name may be bound with its colon or without it; the line above uses the other form.
    s.bind(QStringLiteral(":day"), 1005);
    ASSERT_TRUE(s.exec());
    ASSERT_TRUE(s.next());
    // Dates below 1005 are animals 0 to 49, and of these 1, 5, 9 and so on to 49 belong to owner
    // 1: 13 rows.
    EXPECT_EQ(s.value(0).toInt(), 13);
    // The value is bound and must not be written into the text of the statement.
    EXPECT_FALSE(s.sql().contains(QStringLiteral("1005")));

    // Comments and quoted texts hold no parameters, whatever apostrophes,
    // colons or question marks they carry.
    const char *commented[] = {
        "SELECT COUNT(*) FROM {ANIMALS} -- the owner's animals\nWHERE VLASNIK = :owner AND DATUM < :day",
        "SELECT COUNT(*) FROM {ANIMALS} /* isn't :day here */ WHERE VLASNIK = :owner AND DATUM < :day",
        "SELECT COUNT(*) FROM {ANIMALS} WHERE VLASNIK = :owner /* ? */ AND DATUM < :day -- why?",
        "SELECT COUNT(*) FROM {ANIMALS} WHERE IDG <> ':owner -- /*' AND VLASNIK = :owner AND DATUM < :day",
        "SELECT COUNT(*) FROM {ANIMALS} WHERE VLASNIK = :owner AND DATUM < :day -- it's the end",
        "SELECT COUNT(*) FROM {ANIMALS} WHERE VLASNIK = :owner AND DATUM < :day /* an open comment's end",
    };
    // Each text asks the same question as the one above, so 13 shows that the real parameters were
    // found and the false ones passed over. The quoted text matches no code and so excludes no
    // row.
    for (const char *sql : commented) {
        SCOPED_TRACE(sql);
        data::Statement c(*session, QString::fromUtf8(sql));
        c.bind(QStringLiteral("owner"), 1);
        c.bind(QStringLiteral("day"), 1005);
        const Result r = c.exec();
        ASSERT_TRUE(r) << r.text().toStdString();
        ASSERT_TRUE(c.next());
        EXPECT_EQ(c.value(0).toInt(), 13);
    }

    // A question mark outside comments and quoted texts is refused, as is a named parameter left
    // without a value, which must fail and not run as a null.
    data::Statement positional(*session, QStringLiteral("SELECT 1 FROM {ANIMALS} WHERE VLASNIK = ?"));
    EXPECT_FALSE(positional.exec());
    data::Statement unbound(*session, QStringLiteral("SELECT 1 FROM {ANIMALS} WHERE VLASNIK = :x"));
    EXPECT_FALSE(unbound.exec());

    // A work table filled by a statement and read through its manager and a buffer.
    session->setName(names::WorkName, QStringLiteral("#tmp_owners"));
    auto &w = session->access<WORK>();
    ASSERT_TRUE(w.open());
    data::Statement fill(*session, QStringLiteral("INSERT INTO {#WORK} (REC_ID, R_LONG) "
                                                  "SELECT IDG, VLASNIK FROM {ANIMALS} WHERE DATUM = :day"));
    // Date 1024 belongs to animals 240 to 249, hence the ten rows. RS0243 is among them with owner
    // 243 % 4 = 3, and is found by its code in small letters.
    fill.bind(QStringLiteral("day"), 1024);
    ASSERT_TRUE(fill.execInTransaction());
    EXPECT_EQ(fill.rowsAffected(), 10);
    session->record<WORK>().REC_ID = QStringLiteral("rs0243");
    ASSERT_TRUE(w.fetch(WORK::Key::Po_Rec));
    EXPECT_EQ(session->record<WORK>().R_LONG, 3);

    // The braces hold a column whose name contains a dot. The colon inside them does not begin a
    // parameter, so id is the one value to bind.
    data::Statement read(*session, QStringLiteral("SELECT IDG, DATUM, {:Ovl.lice} FROM {ANIMALS} WHERE IDG = :id"));
    read.bind(QStringLiteral("id"), QStringLiteral("RS0007"));
    ASSERT_TRUE(read.exec());
    ASSERT_TRUE(read.next());
    // A buffer of the test's own, apart from the session's record, filled from the columns the
    // statement selected.
    ANIMALS buffer;
    ASSERT_TRUE(read.readInto(buffer));
    EXPECT_EQ(buffer.IDG, QStringLiteral("RS0007"));
    EXPECT_EQ(buffer.DATUM, 1000);
}

// A view located at a row of another view over the same tables (its values
// bound as their page holds them, in one direction or mixed ones) starts at
// that row; reading on, the rows read can be handed over (the view keeping
// the ends of its page, from which it reads on either way), and the page
// turned from on the way back.
TEST_P(ViewTest, LocatedAtARowAndReadOnWithTheRowsHandedOver)
{
    const struct
    {
        const char *order;
        std::function<void(data::View &)> orderBy;
    } orders[] = {
        {"by code", [](data::View &v) { v.orderByKey(ANIMALS::Key::Po_IDG); }},
        {"by owner, date descending", [](data::View &v) { v.orderByKey(ANIMALS::Key::Po_Vlasniku); }},
        {"by date descending", [](data::View &v) { v.orderBy({{0, ANIMALS::Field::DATUM, true}}); }},
    };
    for (const auto &o : orders) {
        SCOPED_TRACE(o.order);
        data::View all(*session, ANIMALS::def());
        o.orderBy(all);
        // The whole table in one page gives the expected sequence, against which the short pages
        // below are compared. Both views must get the same order for that to hold.
        ASSERT_TRUE(all.first(250));
        const QStringList every = ids(all);
        ASSERT_EQ(every.size(), 250);
        // The first row, two rows inside, and 245, from which exactly the last five rows remain.
        for (const int at : {0, 17, 123, 245}) {
            SCOPED_TRACE(at);
            data::View v(*session, ANIMALS::def());
            o.orderBy(v);
            ASSERT_TRUE(v.locate(all.page()[size_t(at)], 3, 5));
            EXPECT_EQ(ids(v), every.mid(at, 5));
            data::TakenRows taken;
            Result r = v.next(5, &taken);
            // From 245 there is nothing further to read. The failed read must hand over no rows
            // and leave the page as it was.
            if (at + 5 >= 250) {
                EXPECT_EQ(r.code(), data::RecordNotFound);
                EXPECT_TRUE(taken.empty());
                EXPECT_EQ(ids(v), every.mid(at, 5));
                continue;
            }
            ASSERT_TRUE(r);
            EXPECT_EQ(taken.size(), 5u);
            std::vector<data::ViewRow> rows;
            // The slots are asked for in order, from 0. A growing vector may move its elements, so
            // a slot has to be filled before the next one is asked for.
            taken.takeAll([&](int i) -> data::ViewRow & {
                EXPECT_EQ(i, int(rows.size()));
                return rows.emplace_back();
            });
            EXPECT_TRUE(taken.empty());
            QStringList handed;
            for (const data::ViewRow &row : rows)
                handed << v.value(row, 0, ANIMALS::Field::IDG).toString();
            EXPECT_EQ(handed, every.mid(at + 5, 5));
            // After the handover the page holds just two rows, the first and last of the five.
            // From position 0 these are the rows at 5 and 9.
            EXPECT_EQ(ids(v), (QStringList{handed.first(), handed.last()}));
            std::vector<data::ViewRow> left;
            // Reading back starts from the first row kept, so it returns the page before in full.
            // The rows of the page turned from go to left, which are the two ends and not five
            // rows.
            ASSERT_TRUE(v.previous(5, &left));
            EXPECT_EQ(ids(v), every.mid(at, 5));
            EXPECT_EQ(left.size(), 2u);
            // Read without a place to hand rows to, the same page is held whole again, and the
            // next read goes on from its last row.
            ASSERT_TRUE(v.next(5));
            EXPECT_EQ(ids(v), every.mid(at + 5, 5));
            ASSERT_TRUE(v.next(5));
            EXPECT_EQ(ids(v), every.mid(at + 10, 5));
        }
    }
}

TEST_P(ViewTest, OrdersByChosenColumnsOfJoinedTables)
{
    data::View v(*session, ANIMALS::def());
    const int owners = v.join(OWNERS::def(), data::View::Join::Inner, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
    // The third value of each entry asks for descending order, so the two columns run in opposite
    // directions, and the first of them is in the joined table.
    v.orderBy({{owners, OWNERS::Field::IME, true}, {0, ANIMALS::Field::DATUM, false}});
    QStringList all;
    ASSERT_TRUE(v.first(40));
    all += ids(v);
    while (v.next(40))
        all += ids(v);
    ASSERT_EQ(all.size(), 187);
    EXPECT_EQ(all.removeDuplicates(), 0);
    EXPECT_EQ(all.first(), QStringLiteral("RS0003"));   // Owner 3 first, earliest date, lowest IDG
    // Owner 1 comes last, with its date 1024 at the end. Animals 241, 245 and 249 share that
    // place, and the highest code closes the order.
    EXPECT_EQ(all.last(), QStringLiteral("RS0249"));
}

// A row without its outer-joined row orders as the joined columns' blanks
// (0, '') on every engine, and pages read on past it both ways lose nothing.
TEST_P(ViewTest, OrdersByOuterJoinedColumnsWithTheMissingRowsAsBlanks)
{
    const struct
    {
        int field;
        bool descending;
    } orders[] = {{OWNERS::Field::SIFRA, false}, {OWNERS::Field::IME, false},
                  {OWNERS::Field::SIFRA, true}, {OWNERS::Field::IME, true}};
    for (const auto &o : orders) {
        // A number that differs for each pair of column and direction, so a failure shows which
        // order it came from.
        SCOPED_TRACE(o.field * 2 + int(o.descending));
        data::View v(*session, ANIMALS::def());
        const int owners = v.join(OWNERS::def(), data::View::Join::LeftOuter, {{ANIMALS::Field::VLASNIK, OWNERS::Field::SIFRA}});
        // IDG ascends in both directions and settles the ties inside an owner, so the expected
        // ends can be worked out.
        v.orderBy({{owners, o.field, o.descending}, {0, ANIMALS::Field::IDG, false}});
        QStringList all;
        // Going up, the 63 animals without an owner fill exactly nine pages, so one page turn
        // falls between the blanks and the real owners. Going down, the 187 others end inside a
        // page, which then holds both kinds.
        ASSERT_TRUE(v.first(7));
        all += ids(v);
        while (v.next(7))
            all += ids(v);
        ASSERT_EQ(all.size(), 250);
        EXPECT_EQ(all.removeDuplicates(), 0);
        // Owner 0 has no row: its animals come first going up, last going down.
        EXPECT_EQ(all.first(), o.descending ? QStringLiteral("RS0003") : QStringLiteral("RS0000"));
        // The end going down is the highest multiple of four, 248; going up it is the last animal
        // of Owner 3, 247.
        EXPECT_EQ(all.last(), o.descending ? QStringLiteral("RS0248") : QStringLiteral("RS0247"));
        // The failed read at the end left the last page in place, so going back starts from it,
        // and each earlier page is put in front.
        QStringList back = ids(v);
        while (v.previous(7))
            back = ids(v) + back;
        EXPECT_EQ(back, all);
    }
}

TEST_P(ViewTest, EngineErrorsComeBackWithTheirCodeAndText)
{
    data::Statement missing(*session, QStringLiteral("SELECT * FROM no_such_table WHERE a = :a"));
    // The parameter is bound so that the failure comes from the missing table and not from a
    // missing value.
    missing.bind(QStringLiteral("a"), 1);
    Result r = missing.exec();
    EXPECT_EQ(r.code(), data::TableMissing);
    data::Statement bad(*session, QStringLiteral("SELEKT 1"));
    r = bad.exec();
    // A misspelt statement has no code of its own and comes back as the general one, so the
    // engine's text is what tells the reader the cause. The message of the error must contain it
    // too.
    EXPECT_EQ(r.code(), data::BackEndError);
    EXPECT_FALSE(r.text().isEmpty());
    EXPECT_TRUE(r.error().message().text.contains(r.text()));
}

TEST_P(ViewTest, DialectFunctionsRunOnTheEngine)
{
    const data::Dialect &d = session->dialect();
    data::Statement days(*session, QStringLiteral("SELECT %1, %2, %3, %4")
                                       .arg(d.dateToDay(d.dayToDate(QStringLiteral(":day"))), d.dayToDate(QStringLiteral(":first")),
                                            d.fold(QStringLiteral(":text")),
                                            d.concat({d.substring(QStringLiteral(":text"), QStringLiteral("1"), QStringLiteral("3")),
                                                      QStringLiteral(":sep")})));
    // A leap day goes from day number to date and back and must return unchanged. The second
    // column checks the scale itself: day 4 is 1 January 1801.
    days.bind(QStringLiteral("day"), core::dayNumber(2024, 2, 29));
    days.bind(QStringLiteral("first"), 4);
    // One value bound once serves two places. Folded, it loses the trailing blanks and becomes
    // upper case; the substring counts from 1 and is not folded, which gives the first three
    // letters as they are.
    days.bind(QStringLiteral("text"), QStringLiteral("čačak  "));
    days.bind(QStringLiteral("sep"), QStringLiteral("|"));
    Result r = days.exec();
    ASSERT_TRUE(r) << r.text().toStdString();
    ASSERT_TRUE(days.next());
    EXPECT_EQ(days.value(0).toInt(), core::dayNumber(2024, 2, 29));
    EXPECT_EQ(days.value(1).toDate(), QDate(1801, 1, 1));
    EXPECT_EQ(days.value(2).toString(), QStringLiteral("ČAČAK"));
    EXPECT_EQ(days.value(3).toString(), QStringLiteral("čač|"));

    // The fold as the locators compare by it: upper case, trailing blanks and
    // NULs off, the same for plain ASCII as for Serbian and Cyrillic letters.
    const struct { QString text; QString folded; } folds[] = {
        {QStringLiteral("rs12ab  "), QStringLiteral("RS12AB")},
        {QStringLiteral("  a b  "), QStringLiteral("  A B")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("   "), QStringLiteral("")},
        {QStringLiteral("Zz{}~@`"), QStringLiteral("ZZ{}~@`")},
        {QStringLiteral("x").repeated(300) + QStringLiteral(" "), QStringLiteral("X").repeated(300)},
        {QStringLiteral("đurđevo "), QStringLiteral("ĐURĐEVO")},
        {QStringLiteral("Нови Сад"), QStringLiteral("НОВИ САД")},
    };
    // Each text is folded twice, by the engine and by core::serbianFold(), and both must give the
    // same result; otherwise a value folded in the program would not match a column folded in the
    // database. Leading blanks stay, and a text of blanks becomes empty.
    for (const auto &[text, folded] : folds) {
        data::Statement fold(*session, QStringLiteral("SELECT ") + d.fold(QStringLiteral(":text")));
        fold.bind(QStringLiteral("text"), text);
        ASSERT_TRUE(fold.exec());
        ASSERT_TRUE(fold.next());
        EXPECT_EQ(fold.value(0).toString(), folded) << text.toStdString();
        EXPECT_EQ(folded, core::serbianFold(text)) << text.toStdString();
    }

    data::Statement today(*session, QStringLiteral("SELECT ") + d.today());
    ASSERT_TRUE(today.exec());
    ASSERT_TRUE(today.next());
    // One day of difference is allowed, since midnight may pass between the two readings or the
    // server's clock may stand in another time zone.
    EXPECT_NEAR(today.value(0).toInt(), core::dayNumber(QDate::currentDate()), 1);

    // Upsert: a new row, then the same key with a new name.
    auto &places = session->access<PLACES>();
    ASSERT_TRUE(places.open());
    // Both rounds use the key NS, so the first inserts the row and the second must change it. The
    // parameters carry the names of the columns.
    for (const char *name : {"Novi Sad", "Nови Сад"}) {
        data::Statement up(*session, d.upsert(places.sqlName(), {QStringLiteral("SIFRA"), QStringLiteral("NAZIV")}, {QStringLiteral("SIFRA")}));
        up.bind(QStringLiteral("SIFRA"), QStringLiteral("NS"));
        up.bind(QStringLiteral("NAZIV"), QString::fromUtf8(name));
        Result u = up.exec();
        ASSERT_TRUE(u) << u.text().toStdString();
    }
    session->record<PLACES>().SIFRA = QStringLiteral("ns");
    ASSERT_TRUE(places.fetch(PLACES::Key::Po_Sifri));
    // The second name must have replaced the first; the row is found by its key in small letters.
    EXPECT_EQ(session->record<PLACES>().NAZIV, QStringLiteral("Nови Сад"));
}

// The tests above take the engine as their parameter and run only through this line, once for each
// engine in the list.
INSTANTIATE_TEST_SUITE_P(Engines, ViewTest, HB_ENGINES);

} // namespace
