// Goveda's calving register closed, numbered and taken back on each engine:
// the numbering of a book for a period, its refusals and a failure that rolls
// it back; tattoo numbers given all or nothing; a period's numbers and
// tattoos taken out again.

#include "goveda/calvings/registerprofile.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/registry/govedaanimalprofile.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/calvingregister/corrections.h"
#include "common/birthregister/tattoos.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
namespace br = common::birthregister;

qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// Each test fills its own rows through these helpers, which insert straight into the tables, so a
// test's starting state does not depend on the register functions it checks. The assertions inside
// a helper leave just that helper: a failed insert marks the test as failed, but the test body
// runs on.
class GovedaRegisterClosingTest : public govedatest::EngineTest
{
protected:
    // The closing date is left unset, and readBook() then gives `closedOn` 0; the refusal test
    // relies on that to show that nothing was closed.
    void book(const QString &code, int year = 0, qint32 number = 0)
    {
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [&](Knjige &k) {
            k.KNJIGA = code;
            k.NAZIV1 = u"ŠAROLE - Šabac"_s;
            k.GODREG = qint16(year);
            k.REGBR = number;
        }));
    }
    // A calving starts out as waiting for book Š01: PREKNJIGA is set while KNJIGA, GODREG and
    // REGBR stay empty until a closing fills them. `fill` runs last, so it can override any of the
    // defaults, the book and status included.
    void calving(const QString &recid, qint32 on, const std::function<void(Promene &)> &fill = {})
    {
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = recid;
            p.IDG = u"COW"_s;
            p.DATUM_T = on;
            p.PREKNJIGA = u"Š01"_s;
            p.STATUS_T = u"Ž"_s;
            if (fill)
                fill(p);
        }));
    }
    // "RECID KNJIGA/GODREG/REGBR TBRT" of every calving, in RECID order.
    QStringList calvings()
    {
        // The tests compare whole lists or pick rows by position, so the order has to be fixed. A
        // calving without a number or tattoo reads "R5 /0/0 ", and the space left at the end is
        // part of the expected text. Trimming keeps padding around stored values out of the
        // comparison.
        data::Statement st(*session, u"SELECT RECID, KNJIGA, GODREG, REGBR, TBRT FROM {Promene} ORDER BY RECID"_s);
        // An ASSERT cannot be used in a function that returns a value, hence EXPECT here and in
        // the other reading helpers.
        EXPECT_TRUE(st.exec());
        QStringList out;
        while (st.next())
            out << u"%1 %2/%3/%4 %5"_s.arg(st.value(0).toString().trimmed(), st.value(1).toString().trimmed(),
                                           st.value(2).toString(), st.value(3).toString(),
                                           st.value(4).toString().trimmed());
        return out;
    }
    // If the read fails, the test is marked as failed and the caller still gets a Book, so the
    // comparisons after it may fail as well.
    br::Book readBook(const QString &code)
    {
        br::Book b;
        EXPECT_TRUE(br::readBook(*session, calvingRegisterProfile(), code, &b));
        return b;
    }
    void exec(const QString &sql)
    {
        data::Statement st(*session, sql);
        const data::Result r = st.exec();
        ASSERT_TRUE(r) << sql.toStdString() << " " << r.text().toStdString();
    }
    // The database refuses the updates of `label`'s rows that `when` names
    // (over OLD and NEW).
    void refuseUpdates(const QString &label, const QString &when)
    {
        // A condition that compares NEW with OLD makes one step of a run fail and lets other
        // updates of the same table pass: `NEW.DATUM <> OLD.DATUM` stops just a write that changes
        // the book's date.
        refuseStatements(label, u"UPDATE"_s, when, u"refused"_s);
    }
};

// Runs each TEST_P of this suite once per engine in HB_ENGINES. A derived fixture is a suite of
// its own and needs its own instantiation, or its tests would not run.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaRegisterClosingTest, HB_ENGINES);

TEST_P(GovedaRegisterClosingTest, ClosingNumbersByDateThenRowAndKeepsWhatIsInTheRegister)
{
    book(u"Š01"_s, 2024, 100);
    // R2 goes in before R1 with the same date, so the expected 101 for R1 and 102 for R2 show that
    // a tie is settled by RECID and not by the order of insertion. Both lie on the first day of
    // the period, which therefore belongs to it.
    calving(u"R2"_s, day(2024, 3, 1));
    calving(u"R1"_s, day(2024, 3, 1));
    calving(u"R3"_s, day(2024, 3, 3));
    // Already in the register: it keeps its 5 and uses up no number. Although it lies between R1
    // and R3 by date, R3 still follows R2 directly with 103.
    calving(u"R4"_s, day(2024, 3, 2), [](Promene &p) {
        p.KNJIGA = u"Š01"_s;
        p.GODREG = 2024;
        p.REGBR = 5;
    });
    // A REGISTAR2 text stands for a number typed by hand, so the closing passes this calving over
    // and leaves its KNJIGA empty.
    calving(u"R5"_s, day(2024, 3, 2), [](Promene &p) { p.REGISTAR2 = u"RUČNO 1"_s; });
    calving(u"R6"_s, day(2024, 4, 1));   // after the period
    // It waits for another book: PREKNJIGA decides which calvings a closing takes, and KNJIGA is
    // what the closing writes.
    calving(u"R7"_s, day(2024, 3, 2), [](Promene &p) { p.PREKNJIGA = u"H01"_s; });

    // "100" typed in the window: the numbers go on from 101.
    const br::ClosingOutcome out = br::closeRegister(
        *session, calvingRegisterProfile(),
        {.book = u"Š01"_s, .year = 2024, .lastNumber = 100, .from = day(2024, 3, 1), .to = day(2024, 3, 31)});
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.numbered, 3);
    EXPECT_EQ(calvings(), QStringList({u"R1 Š01/2024/101 "_s, u"R2 Š01/2024/102 "_s, u"R3 Š01/2024/103 "_s,
                                       u"R4 Š01/2024/5 "_s, u"R5 /0/0 "_s, u"R6 /0/0 "_s, u"R7 /0/0 "_s}));
    const br::Book b = readBook(u"Š01"_s);
    EXPECT_EQ(b.year, 2024);
    EXPECT_EQ(b.number, 103);
    // The closing date is the last day of the period, not the date of the last calving numbered,
    // which is 3 March.
    EXPECT_EQ(b.closedOn, day(2024, 3, 31));

    // An empty period writes only the recount and the date.
    const br::ClosingOutcome empty = br::closeRegister(
        *session, calvingRegisterProfile(),
        {.book = u"Š01"_s, .year = 2024, .lastNumber = 0, .from = day(2024, 5, 1), .to = day(2024, 5, 31)});
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty.numbered, 0);
    // `lastNumber` was 0 in this request, yet the book still shows 103: with nothing to number,
    // the typed value does not reach the book.
    EXPECT_EQ(readBook(u"Š01"_s).number, 103);
    EXPECT_EQ(readBook(u"Š01"_s).closedOn, day(2024, 5, 31));
}

TEST_P(GovedaRegisterClosingTest, ClosingOfANewYearStartsAtOneAndAnEarlierOneContinues)
{
    book(u"Š01"_s, 2023, 40);
    // A livestock year runs from 1 October to 30 September and is named after the year it ends in,
    // so both October 2023 calvings belong to 2024. The first period ends on 3 October and leaves
    // R2 for the second closing.
    calving(u"R1"_s, day(2023, 10, 2));
    calving(u"R2"_s, day(2023, 10, 5));
    // The window's year is below the period's livestock year: from 1.
    br::ClosingOutcome out = br::closeRegister(
        *session, calvingRegisterProfile(),
        {.book = u"Š01"_s, .year = 2023, .lastNumber = 40, .from = day(2023, 10, 1), .to = day(2023, 10, 3)});
    ASSERT_TRUE(out.ok());
    // 2023 is below 2024, so the closing moves on to 2024 and drops the typed 40; R1 becomes
    // 2024/1.
    EXPECT_EQ(out.year, 2024);
    EXPECT_EQ(out.firstNumber, 1);
    // A window's year above the period's: that year goes on.
    out = br::closeRegister(*session, calvingRegisterProfile(),
                            {.book = u"Š01"_s, .year = 2025, .lastNumber = 7, .from = day(2023, 10, 4),
                             .to = day(2023, 10, 6)});
    ASSERT_TRUE(out.ok());
    // 2025 is above the period's 2024, so the request's year stands and its number continues: 7 +
    // 1 = 8 for R2. The same livestock year thus ends up under two register years here, depending
    // on what was typed.
    EXPECT_EQ(calvings(), QStringList({u"R1 Š01/2024/1 "_s, u"R2 Š01/2025/8 "_s}));
    EXPECT_EQ(readBook(u"Š01"_s).year, 2025);
    EXPECT_EQ(readBook(u"Š01"_s).number, 8);
}

TEST_P(GovedaRegisterClosingTest, ClosingRefusalsAndAFailureLeaveBookAndCalvingsAsTheyWere)
{
    book(u"Š01"_s, 2024, 9);
    // 20 September lies inside the period of every case below, so this calving would take a number
    // if a closing that should be refused went ahead.
    calving(u"R1"_s, day(2024, 9, 20));
    const QStringList before = calvings();
    // The year and last number stay fixed and fit the book, so each refusal can come just from the
    // book code or the period passed in.
    const auto close = [&](const QString &code, qint32 from, qint32 to) {
        return br::closeRegister(*session, calvingRegisterProfile(),
                                 {.book = code, .year = 2024, .lastNumber = 9, .from = from, .to = to});
    };
    struct Case
    {
        const char *what;
        QString book;
        qint32 from;
        qint32 to;
        br::ClosingRefusal refusal;
    };
    // In the last case 15 September 2024 falls in livestock year 2024 and 15 October in 2025; one
    // closing numbers within a single year, so such a period is refused.
    const QList<Case> cases{
        {"the window's placeholder", u"..."_s, day(2024, 9, 1), day(2024, 9, 30), br::ClosingRefusal::NoBook},
        {"no book at all", QString(), day(2024, 9, 1), day(2024, 9, 30), br::ClosingRefusal::NoBook},
        {"two livestock years", u"Š01"_s, day(2024, 9, 15), day(2024, 10, 15), br::ClosingRefusal::YearsDiffer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(close(c.book, c.from, c.to).refusal, c.refusal);
        EXPECT_EQ(calvings(), before);
        EXPECT_EQ(readBook(u"Š01"_s).closedOn, 0);
    }

    // The book's write after the numbering fails: the numbers go back too.
    refuseUpdates(u"Knjige"_s, u"NEW.DATUM <> OLD.DATUM"_s);
    // The period is valid, so R1 gets 2024/10 before the book is written. The new date differs
    // from the unset one and sets off the refusal, and the numbering and the book's write must be
    // undone together.
    const br::ClosingOutcome failed = close(u"Š01"_s, day(2024, 9, 1), day(2024, 9, 30));
    EXPECT_EQ(failed.refusal, br::ClosingRefusal::Failed);
    // The text opens with a mark for the step that failed, here the write of the book; the rest
    // comes from the engine and is not compared.
    EXPECT_TRUE(failed.result.text().startsWith(u"#K "_s)) << failed.result.text().toStdString();
    EXPECT_EQ(calvings(), before);
    EXPECT_EQ(readBook(u"Š01"_s).number, 9);
}

TEST_P(GovedaRegisterClosingTest, TattoosInDateOrderOneBookARefusedRowTakesNoNumber)
{
    const br::RegisterProfile profile = calvingRegisterProfile();
    // Inserted first but latest by date, so it gets the last number of the run. R2 and R3 share 1
    // March and take 1 and 2 by RECID.
    calving(u"R1"_s, day(2024, 3, 3));
    calving(u"R2"_s, day(2024, 3, 1));
    calving(u"R3"_s, day(2024, 3, 1));
    // A tattoo already there is kept and takes nothing from the run: with R4 dated between R3 and
    // R1, R1 still gets 3.
    calving(u"R4"_s, day(2024, 3, 2), [](Promene &p) { p.TBRT = u"00777"_s; });
    // Status M and, in the next row, another waiting book each keep a calving out of the run.
    calving(u"R5"_s, day(2024, 3, 2), [](Promene &p) { p.STATUS_T = u"M"_s; });
    calving(u"R6"_s, day(2024, 3, 2), [](Promene &p) { p.PREKNJIGA = u"H01"_s; });
    br::TattooOutcome out = br::assignTattoos(*session, profile,
                                              {.allBooks = false, .book = u"Š01"_s, .first = 1, .from = day(2024, 3, 1),
                                               .to = day(2024, 3, 31), .allOrNothing = true});
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.given, 3);
    // `next` is the first number still free: 1 + 3 given = 4. The numbers are stored with five
    // digits, 1 as "00001".
    EXPECT_EQ(out.next, 4u);
    EXPECT_EQ(calvings(), QStringList({u"R1 /0/0 00003"_s, u"R2 /0/0 00001"_s, u"R3 /0/0 00002"_s, u"R4 /0/0 00777"_s,
                                       u"R5 /0/0 "_s, u"R6 /0/0 "_s}));

    // A row the database refuses keeps no number; the run goes on.
    calving(u"S1"_s, day(2024, 4, 1));
    calving(u"S2"_s, day(2024, 4, 2));
    calving(u"S3"_s, day(2024, 4, 3));
    // The condition looks at the old row alone, so any update of S2 is refused, whatever it
    // changes.
    refuseUpdates(u"Promene"_s, u"OLD.RECID = 'S2'"_s);
    out = br::assignTattoos(*session, profile,
                            {.allBooks = true, .first = 4, .from = day(2024, 4, 1), .to = day(2024, 4, 30),
                             .allOrNothing = true});
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    // `allOrNothing` does not take S1 and S3 back when the database refuses S2. The number meant
    // for S2 goes to the next row instead: S1 has 4, S3 has 5 and `next` is 6, with no gap.
    EXPECT_EQ(out.given, 2);
    EXPECT_EQ(out.next, 6u);
    // The six R rows from the first run sort before the S rows, so the new ones begin at index 6.
    EXPECT_EQ(calvings().mid(6), QStringList({u"S1 /0/0 00004"_s, u"S2 /0/0 "_s, u"S3 /0/0 00005"_s}));
}

TEST_P(GovedaRegisterClosingTest, ATattooRunPastTheHighestNumberWritesNothing)
{
    calving(u"R1"_s, day(2024, 3, 1));
    calving(u"R2"_s, day(2024, 3, 2));
    calving(u"R3"_s, day(2024, 3, 3));
    // Three calvings from 99998 would need 99998, 99999 and 100000, and the last no longer fits
    // into five digits.
    const br::TattooRequest request{.allBooks = true, .first = 99998, .from = day(2024, 3, 1),
                                    .to = day(2024, 3, 31), .allOrNothing = true};
    br::TattooOutcome out = br::assignTattoos(*session, calvingRegisterProfile(), request);
    // The whole run is refused although the first two numbers would have fitted, and `next` stays
    // at the number asked for.
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(out.given, 0);
    EXPECT_EQ(out.next, 99998u);
    EXPECT_EQ(calvings(), QStringList({u"R1 /0/0 "_s, u"R2 /0/0 "_s, u"R3 /0/0 "_s}));
    // Three numbers up to the highest fit.
    br::TattooRequest fits = request;
    // 99997 + 2 = 99999, so the highest number itself may still be given.
    fits.first = 99997;
    out = br::assignTattoos(*session, calvingRegisterProfile(), fits);
    EXPECT_FALSE(out.refused);
    EXPECT_EQ(calvings(), QStringList({u"R1 /0/0 99997"_s, u"R2 /0/0 99998"_s, u"R3 /0/0 99999"_s}));
}

TEST_P(GovedaRegisterClosingTest, DeletionSetsTheBookBackToTheYearOfTheDayBefore)
{
    book(u"Š01"_s, 2024, 30);
    // Inserts a calving as a closing would leave it, with book, year and number filled. A
    // non-empty `typed` goes to REGISTAR2 and marks the number as typed by hand.
    const auto numbered = [&](const QString &recid, qint32 on, int year, qint32 number, const QString &typed = {}) {
        calving(recid, on, [&](Promene &p) {
            p.KNJIGA = u"Š01"_s;
            p.GODREG = qint16(year);
            p.REGBR = number;
            p.REGISTAR2 = typed;
        });
    };
    numbered(u"A1"_s, day(2023, 9, 20), 2023, 12);
    numbered(u"A2"_s, day(2023, 11, 1), 2024, 1);
    numbered(u"A3"_s, day(2023, 11, 20), 2024, 2);
    numbered(u"A4"_s, day(2023, 12, 1), 2024, 3, u"RUČNO"_s);
    numbered(u"A5"_s, day(2024, 5, 1), 2024, 30);

    br::DeletionOutcome out = br::deleteNumbers(*session, calvingRegisterProfile(),
                                                {.book = u"Š01"_s, .from = day(2023, 11, 15), .to = day(2023, 12, 31)});
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.year, 2024);
    // The period holds A3 and A4, but A4 was typed by hand and stays. The day before the period,
    // 14 November 2023, lies in livestock year 2024, so the book stays in 2024 and takes the
    // highest number left there: 30 of A5, although A5 was born after the period.
    EXPECT_EQ(readBook(u"Š01"_s).number, 30);
    EXPECT_EQ(readBook(u"Š01"_s).closedOn, day(2023, 11, 14));
    EXPECT_EQ(calvings(), QStringList({u"A1 Š01/2023/12 "_s, u"A2 Š01/2024/1 "_s, u"A3 /0/0 "_s,
                                       u"A4 Š01/2024/3 "_s, u"A5 Š01/2024/30 "_s}));

    // The whole livestock year, typed numbers too: back to 2023.
    out = br::deleteNumbers(*session, calvingRegisterProfile(),
                            {.book = u"Š01"_s, .from = day(2023, 10, 1), .to = day(2024, 9, 30), .alsoTypedByHand = true});
    // The period now begins on 1 October 2023, so the day before is 30 September, the last day of
    // livestock year 2023. With A2 to A5 cleared, the book returns to that year and its highest
    // number, 12 of A1.
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.year, 2023);
    const br::Book b = readBook(u"Š01"_s);
    EXPECT_EQ(b.year, 2023);
    EXPECT_EQ(b.number, 12);
    EXPECT_EQ(b.closedOn, day(2023, 9, 30));
    EXPECT_EQ(calvings(), QStringList({u"A1 Š01/2023/12 "_s, u"A2 /0/0 "_s, u"A3 /0/0 "_s, u"A4 /0/0 "_s,
                                       u"A5 /0/0 "_s}));
}

TEST_P(GovedaRegisterClosingTest, ClearingTattoosComparesNumbersAsNumbersInTheNineBooks)
{
    struct Row
    {
        const char *recid;
        const char *tattoo;
        const char *book;
        const char *status;
        bool cleared;
    };
    // The run below clears from 50 on: 49 stays, 50 goes, and so does 120. As text "7" would sort
    // after "00050" and be cleared; as a number it is below 50 and stays. The RECIDs must sort in
    // the order of this list, because the results are matched by position; a "T10" would come
    // before "T2".
    const QList<Row> rows{
        {"T1", "00049", "Š01", "Ž", false},
        {"T2", "00050", "Š01", "Ž", true},
        {"T3", "7", "Š01", "Ž", false},       // typed by hand: the number 7
        {"T4", "120", "H01", "Ž", true},
        {"T5", "00060", "R01", "Ž", false},   // a book outside the nine
        {"T6", "00060", "T01", "M", false},   // a dead calf
        {"T7", "X1", "A01", "Ž", true},       // not a number: as text
        {"T8", "00060", "", "Ž", false},      // no book
    };
    for (const Row &r : rows)
        calving(QString::fromLatin1(r.recid), day(2024, 3, 1), [&](Promene &p) {
            p.TBRT = QString::fromLatin1(r.tattoo);
            // Book and status hold letters such as Š and Ž, which take two bytes in UTF-8; read as
            // Latin-1 they would become other characters and match no book or status.
            p.PREKNJIGA = QString::fromUtf8(r.book);
            p.STATUS_T = QString::fromUtf8(r.status);
        });
    int cleared = 0;
    const data::Result r = br::clearTattoos(*session, calvingRegisterProfile(), 50, day(2024, 3, 1), day(2024, 3, 31),
                                            &cleared);
    ASSERT_TRUE(r) << r.text().toStdString();
    // T2, T4 and T7.
    EXPECT_EQ(cleared, 3);
    const QStringList after = calvings();
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows.at(i).recid);
        // calvings() puts the tattoo last, after a space, so a row ends in a space exactly when
        // its tattoo is empty.
        EXPECT_EQ(after.at(i).endsWith(u' '), rows.at(i).cleared);
    }
}

} // namespace

namespace {

using namespace goveda;
namespace br = common::birthregister;

// Derives from the closing fixture for its helpers; the tests of that suite are not run again for
// this one.
class GovedaHeiferTest : public GovedaRegisterClosingTest
{
protected:
    void animal(const QString &id, const std::function<void(GRLA &)> &fill = {})
    {
        ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            if (fill)
                fill(g);
        }));
    }
    // Makes a calving that a heifer run accepts as far as sex, status and register data go; `fill`
    // then spoils or adds single values. The register number is read from the RECID after its
    // first letter, so "P10" gets 10, and a RECID must be one letter and digits.
    void calf(const QString &recid, const QString &dam, const QString &calfId, qint32 born,
              const std::function<void(Promene &)> &fill = {})
    {
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = recid;
            p.IDG = dam;
            p.ID_TELETA = calfId;
            p.DATUM_T = born;
            p.POL = u"Ž"_s;
            p.STATUS_T = u"Ž"_s;
            p.KNJIGA = u"Š01"_s;
            p.GODREG = 2024;
            p.REGBR = qint32(recid.mid(1).toInt());
            if (fill)
                fill(p);
        }));
    }
    // The reference day is fixed at 31 December 2024, so the birth dates in the tests are chosen
    // around it. An `age` of 1 takes births from 2 July 2023 to 1 July 2024.
    br::HeiferOutcome run(int age, bool correct = false)
    {
        return br::createHeifers(*session, calvingRegisterProfile(), animalProfile(), heiferRules(),
                                 {.until = core::dayNumber(2024, 12, 31), .age = age, .correctNumbers = correct});
    }
    // "IDG MATBR TETOVIR_GR RASA VRSTA POL IDOTAC MASARODJENJE KNJIGA/GODREG/REGBR" of the calves.
    QStringList heifers()
    {
        // The dams are kept out of the result by their IDG, so a calf in these tests needs one
        // that starts with "CALF".
        data::Statement st(*session, u"SELECT IDG, MATBR, TETOVIR_GR, RASA, VRSTA, POL, IDOTAC, MASARODJENJE, KNJIGA,"
                                     u" GODREG, REGBR FROM {GRLA} WHERE SUBSTR(IDG, 1, 4) = 'CALF' ORDER BY IDG"_s);
        const data::Result r = st.exec();
        EXPECT_TRUE(r) << r.text().toStdString();
        QStringList out;
        while (st.next()) {
            QStringList row;
            // The first eight columns are joined by spaces, so an empty one shows as two spaces in
            // a row; the last three form the register entry.
            for (int i = 0; i < 8; ++i)
                row << st.value(i).toString().trimmed();
            row << u"%1/%2/%3"_s.arg(st.value(8).toString().trimmed(), st.value(9).toString(), st.value(10).toString());
            out << row.join(u' ');
        }
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaHeiferTest, HB_ENGINES);

TEST_P(GovedaHeiferTest, HeifersOfTheWindowTakeTheDamsKindAndNumbersAfterTheHighest)
{
    // The highest MATBR among the animals, so the new heifers get 1000006 and 1000007. VRSTA
    // "Dojilje" turns into "Tovne" for the heifer, while DAM2's "Autohtone" passes on unchanged.
    animal(u"DAM1"_s, [](GRLA &g) {
        g.MATBR = 1000005;   // above the form's bound: the heifers go on from it
        g.RASA = u"ŠAROLE"_s;
        g.VRSTA = u"Dojilje"_s;
        g.TETOVIR_GR = u"D1"_s;
    });
    animal(u"DAM2"_s, [](GRLA &g) {
        g.MATBR = 7;
        g.VRSTA = u"Autohtone"_s;
    });
    // The run keeps this animal and its MATBR 3 and fills in just the register entry from P10; it
    // does not count as added.
    animal(u"CALF9"_s, [](GRLA &g) { g.MATBR = 3; });   // already in, no register data
    const qint32 first = core::dayNumber(2023, 7, 2);
    // Born on the first day taken. It has no RASA of its own and takes the dam's; the tattoo, sire
    // and TTT of the calving go to TETOVIR_GR, IDOTAC and MASARODJENJE.
    calf(u"P1"_s, u"DAM1"_s, u"CALF1234"_s, first, [](Promene &p) {
        p.TBRT = u"00012"_s;
        p.ID_BIKA = u"BULL1"_s;
        p.TTT = 38;
    });
    // Born on the last day taken. Its own RASA goes before the dam's, and without a tattoo the
    // heifer gets the last four characters of its identifier, "5678".
    calf(u"P2"_s, u"DAM2"_s, u"CALF5678"_s, core::dayNumber(2024, 7, 1), [](Promene &p) { p.RASA = u"BUŠA"_s; });
    calf(u"P3"_s, u"DAM1"_s, u"CALF0001"_s, core::dayNumber(2024, 7, 2));           // too young for "6"
    calf(u"P4"_s, u"DAM1"_s, u"CALF0002"_s, first - 1);                              // too old
    // This calving and the next four each miss one condition: sex, status, an empty OZNAKA, a calf
    // identifier, and a dam that is among the animals.
    calf(u"P5"_s, u"DAM1"_s, u"CALF0003"_s, first, [](Promene &p) { p.POL = u"M"_s; });
    calf(u"P6"_s, u"DAM1"_s, u"CALF0004"_s, first, [](Promene &p) { p.STATUS_T = u"M"_s; });
    calf(u"P7"_s, u"DAM1"_s, u"CALF0005"_s, first, [](Promene &p) { p.OZNAKA = u"u"_s; });
    calf(u"P8"_s, u"DAM1"_s, QString(), first);
    calf(u"P9"_s, u"NODAM"_s, u"CALF0006"_s, first);
    calf(u"P10"_s, u"DAM2"_s, u"CALF9"_s, first);

    br::HeiferOutcome out = run(1);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.added, 2);
    EXPECT_EQ(heifers().join(u'|').toStdString(), QStringList({u"CALF1234 1000006 00012 ŠAROLE Tovne Ž BULL1 38 Š01/2024/1"_s,
                                      u"CALF5678 1000007 5678 BUŠA Autohtone Ž  0 Š01/2024/2"_s,
                                      u"CALF9 3      0 Š01/2024/10"_s}).join(u'|').toStdString());
    // A second run adds nothing; "Sve" takes the calf born on the day too.
    EXPECT_EQ(run(1).added, 0);
    calf(u"P11"_s, u"DAM2"_s, u"CALF0007"_s, core::dayNumber(2024, 12, 31));
    // Age 0 lifts the limit for young calves but not the one for old ones: CALF0002, born a day
    // before the window, is still left out, as are the calves that failed another condition.
    EXPECT_EQ(run(0).added, 2);   // CALF0001 and CALF0007
}

} // namespace


namespace {

using namespace goveda;
namespace br = common::birthregister;

class GovedaCorrectionsTest : public GovedaHeiferTest
{
protected:
    // `columns` is a comma-separated list of plain column names. The number of fields is worked
    // out from its commas, so an expression with a comma inside would be miscounted.
    QStringList animals(const QString &columns)
    {
        data::Statement st(*session, u"SELECT IDG, %1 FROM {GRLA} ORDER BY IDG"_s.arg(columns));
        const data::Result r = st.exec();
        EXPECT_TRUE(r) << r.text().toStdString();
        QStringList out;
        while (st.next()) {
            QStringList row;
            // IDG is column 0. With "DATUM_T, DATUM_O, RBR" there are two commas: the loop reads
            // columns 0 to 2 and the line after it adds column 3.
            for (int i = 0; i <= columns.count(u','); ++i)
                row << st.value(i).toString().trimmed();
            row << st.value(columns.count(u',') + 1).toString().trimmed();
            out << row.join(u' ');
        }
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaCorrectionsTest, HB_ENGINES);

TEST_P(GovedaCorrectionsTest, LastEventsSkipTheCulledAndWriteZeroWhereNothingIsFound)
{
    const auto insemination = [&](const QString &cow, qint32 on, const QString &finding) {
        ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = cow;
            o.DATUM_O = on;
            o.NALAZ = finding;
        }));
    };
    animal(u"A1"_s, [](GRLA &g) { g.STATUS = u"Ž"_s; });
    // The old values are there to be overwritten: they must become 0, not stay.
    animal(u"A2"_s, [](GRLA &g) {
        g.STATUS = u"Ž"_s;
        g.DATUM_T = 111;
        g.DATUM_O = 222;
        g.RBR = 3;
    });
    animal(u"A3"_s, [](GRLA &g) {
        g.STATUS = u"I"_s;
        g.DATUM_T = 5;
    });
    // The dates are bare day numbers, since just their order matters. Of A1's two calvings the
    // later one, 1400, supplies both the date and the parity 2.
    calf(u"P1"_s, u"A1"_s, u"X1"_s, 1000, [](Promene &p) {
        p.DATUM_O = 700;
        p.PARITET = 1;
    });
    calf(u"P2"_s, u"A1"_s, u"X2"_s, 1400, [](Promene &p) {
        p.DATUM_O = 1100;
        p.PARITET = 2;
    });
    calf(u"P3"_s, u"A3"_s, u"X3"_s, 1400);
    // A1 should get 1600: the newest insemination whose finding is not negative. It is later than
    // the 1100 stored with the last calving, and 1700 and 1800 are dropped for "neg" and "-". A2's
    // single one is negative too, in capitals and spelt out.
    insemination(u"A1"_s, 1500, u"+"_s);
    insemination(u"A1"_s, 1600, QString());          // no finding yet: taken
    insemination(u"A1"_s, 1700, u"neg"_s);
    insemination(u"A1"_s, 1800, u"-"_s);
    insemination(u"A2"_s, 1800, u"NEGATIVAN"_s);

    const data::Result r = cattle::birthregister::writeLastEvents(*session, calvingRegisterProfile());
    ASSERT_TRUE(r) << r.text().toStdString();
    // A2 has neither calvings nor a positive insemination: 0, not empty.
    EXPECT_EQ(animals(u"DATUM_T, DATUM_O, RBR"_s).join(u'|').toStdString(),
              "A1 1400 1600 2|A2 0 0 0|A3 5 0 0");
}

TEST_P(GovedaCorrectionsTest, PlacesFromTheOwnersAndDamsSettledOnlyWhenTheDamIsThere)
{
    for (const auto &[owner, place] : {std::pair{u"0001"_s, u"P1"_s}, std::pair{u"0002"_s, u"P2"_s}})
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = owner;
            v.SH_MESTA = place;
        }));
    // The known owner 0001 gives A1 the place P1. Its IDM2 names A2, which is an animal here, so
    // that identifier can be settled.
    animal(u"A1"_s, [](GRLA &g) {
        g.SH_VLASNIKA = u"0001"_s;
        g.SH_MESTA = u"OLD"_s;
        g.TETOVIR_GR = u"T1"_s;
        g.IDM2 = u"A2"_s;
    });
    // With an unknown owner the old place is kept rather than emptied, and an IDM2 that names no
    // animal stays where it is.
    animal(u"A2"_s, [](GRLA &g) {
        g.SH_VLASNIKA = u"0404"_s;   // an owner nobody knows
        g.SH_MESTA = u"OLD"_s;
        g.IDM2 = u"NOBODY"_s;
    });
    // A calving of the cow's former owner takes that owner's place.
    calf(u"P1"_s, u"A1"_s, u"X1"_s, 1000, [](Promene &p) {
        p.SH_VLASNIKA = u"0002"_s;
        p.SH_MESTA = u"OLD"_s;
    });
    // Its cow is not among the animals, so the calving keeps its old place even though owner 0001
    // is known, and it gets no tattoo.
    calf(u"P2"_s, u"GONE"_s, u"X2"_s, 1000, [](Promene &p) {
        p.SH_VLASNIKA = u"0001"_s;
        p.SH_MESTA = u"OLD"_s;
    });
    data::Result r = cattle::birthregister::correctPlaces(*session, calvingRegisterProfile());
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(animals(u"SH_MESTA"_s), QStringList({u"A1 P1"_s, u"A2 OLD"_s}));
    data::Statement st(*session, u"SELECT RECID, SH_VLASNIKA, SH_MESTA, TETOVIR_GR FROM {Promene} ORDER BY RECID"_s);
    ASSERT_TRUE(st.exec());
    QStringList calvings;
    while (st.next())
        calvings << u"%1 %2 %3 %4"_s.arg(st.value(0).toString().trimmed(), st.value(1).toString().trimmed(),
                                         st.value(2).toString().trimmed(), st.value(3).toString().trimmed());
    EXPECT_EQ(calvings, QStringList({u"P1 0002 P2 T1"_s, u"P2 0001 OLD "_s}));

    int moved = 0;
    r = br::settleDamIdentifiers(*session, calvingRegisterProfile(), &moved);
    ASSERT_TRUE(r);
    // Settling moves the identifier from IDM2 to IDM and empties IDM2. Just A1's dam is found, so
    // the count is 1.
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(animals(u"IDM, IDM2"_s), QStringList({u"A1 A2 "_s, u"A2  NOBODY"_s}));
}

TEST_P(GovedaCorrectionsTest, AFailedStatementRollsItsRunBackAndIsToldWithItsMark)
{
    animal(u"A1"_s, [](GRLA &g) { g.STATUS = u"Ž"_s; });
    calf(u"P1"_s, u"A1"_s, u"X1"_s, 1000, [](Promene &p) { p.PARITET = 4; });
    // RBR starts at 0 and the calving has parity 4, so the write of the parity is refused, while
    // the write of the calving date leaves RBR alone and passes. That gives the run something to
    // roll back.
    refuseUpdates(u"GRLA"_s, u"NEW.RBR <> OLD.RBR"_s);
    const data::Result r = cattle::birthregister::writeLastEvents(*session, calvingRegisterProfile());
    EXPECT_FALSE(r);
    // The mark differs from the "#K " of a failed book write, so the text alone tells which
    // statement stopped the run.
    EXPECT_TRUE(r.text().startsWith(u"#P "_s)) << r.text().toStdString();
    // The calving date written before the parity went back with it.
    EXPECT_EQ(animals(u"DATUM_T, RBR"_s), QStringList({u"A1 0 0"_s}));
}

} // namespace
