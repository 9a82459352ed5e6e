// The birth register over Krave's tables on each engine: livestock years,
// the book assignment, closing and deletion of a book's numbers, tattoo
// numbers, the register data in the animal records, heifers from the
// register, and two closings and two heifer runs at once on two connections.

#include "kravetestsupport.h"

#include "families/cattle/dictionary/cowprofile.h"
#include "krave/registers/breedmerge.h"
#include "krave/registers/calvingregisterprofile.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "common/birthregister/heifers.h"
#include "common/birthregister/tattoos.h"
#include "platform/core/daynumber.h"

#include <thread>

namespace {

using namespace krave;
namespace bir = common::birthregister;

// Dates are plain day numbers here, so a test can add days to one, as the test of two closings
// does with + i.
qint32 registerDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// A livestock year takes the number of the calendar year it ends in: 30 September 2023 is still
// 2023, and 1 October 2023 is already 2024. The cases stand on both sides of that border and of
// New Year, which must change nothing: 31 December 2023 and 1 January 2024 both give 2024.
TEST(LivestockYear, EndsOnTheLastDayOfSeptember)
{
    const struct
    {
        qint32 day;
        int year;
    } cases[] = {{registerDay(2023, 10, 1), 2024}, {registerDay(2023, 12, 31), 2024}, {registerDay(2023, 9, 30), 2023},
                 {registerDay(2024, 1, 1), 2024},  {registerDay(2024, 9, 30), 2024},  {registerDay(2024, 10, 1), 2025}};
    for (const auto &c : cases)
        EXPECT_EQ(bir::livestockYear(c.day), c.year) << core::dateOf(c.day).toString().toStdString();
    // The service number is padded to two digits behind the book's letter, so 7 gives H07 and 12
    // gives S12.
    EXPECT_EQ(bir::bookCode(QStringLiteral("H"), 7), QStringLiteral("H07"));
    EXPECT_EQ(bir::bookCode(QStringLiteral("S"), 12), QStringLiteral("S12"));
}

// Each test starts from the same small herd: two services, a place and an owner under each of
// them, and the one cow RS01. There are no books and no calvings yet; a test adds the ones it
// needs through the helpers below.
class BirthRegisterTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A calving reaches its service through the owner's place: owner 0001 lives in 32000,
        // which belongs to service 3, and owner 0002 in 99999, which belongs to service 120. That
        // is where the 03 in book codes such as H03 comes from.
        kravetest::Herd herd(*session);
        herd.office(3, QStringLiteral("RC Čačak"), [](Sluzbe &s) { s.MESTO = QStringLiteral("Čačak"); })
            .office(120, QStringLiteral("Velika"), [](Sluzbe &s) { s.MESTO = QStringLiteral("Daleko"); })
            .place(QStringLiteral("32000"), QStringLiteral("Čačak"), [](MESTA &m) { m.SH_SLUZBE = 3; })
            .place(QStringLiteral("99999"), QStringLiteral("Daleko"), [](MESTA &m) { m.SH_SLUZBE = 120; })
            .owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("32000"))
            .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("99999"))
            .animal(QStringLiteral("RS01"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); });
    }

    // A calving of Ana's cow in the register's state `more` gives it.
    void calving(const QString &recid, qint32 on, const kravetest::Herd::More<Promene> &more = {})
    {
        // The defaults are set first and more runs last, so a test can override any of them, even
        // the cow or the owner. more may be empty, and an empty function must not be called.
        kravetest::Herd(*session).calving(QStringLiteral("RS01"), on, 1, [&](Promene &p) {
            p.RECID = recid;
            p.SH_VLASNIKA = QStringLiteral("0001");
            p.RASA = QStringLiteral("HF");
            if (more)
                more(p);
        });
    }

    // Adds a book with the last year and number it has given; closed is the day its register was
    // last closed to, 0 for a book not closed yet.
    void book(const QString &code, int year, qint32 number, qint32 closed = 0)
    {
        datatest::insertRow<Knjige>(*session, [&](Knjige &k) {
            k.KNJIGA = code;
            k.NAZIV1 = code;
            k.GODREG = qint16(year);
            k.REGBR = number;
            k.DATUM = closed;
        });
    }

    // The trailing underscore is needed because register is a reserved word in C++.
    QStringList register_() { return rows(QStringLiteral("SELECT RECID, KNJIGA, GODREG, REGBR FROM {Promene} ORDER BY RECID")); }
    QStringList books() { return rows(QStringLiteral("SELECT KNJIGA, NAZIV1, GODREG, REGBR, DATUM FROM {Knjige} ORDER BY KNJIGA")); }
};

// Runs the assignment twice over the same calvings, first with the profile for false and then for
// true. Only the second run uses the book for crossbreds, M03, so the difference between the two
// expected lists shows which calvings count as crossbred.
TEST_P(BirthRegisterTest, AssignsBooksByBreedShareAndSecondBreed)
{
    // The inner function copies its arguments, as it runs after the outer call has returned.
    const auto breed = [](const char *rasa, double share, const char *second) {
        return [=](Promene &p) {
            p.RASA = QString::fromLatin1(rasa);
            p.GPR1 = share;
            p.GR2 = QString::fromLatin1(second);
            p.SH_MESTA = QStringLiteral("00000");   // stale: the owner's place is taken
        };
    };
    calving(QStringLiteral("A1"), registerDay(2024, 1, 5), breed("HF", 80, "SIM"));
    calving(QStringLiteral("A2"), registerDay(2024, 1, 6), breed("HF", 80, "JER"));
    calving(QStringLiteral("A3"), registerDay(2024, 1, 7), breed("SIM", 0, ""));
    calving(QStringLiteral("A4"), registerDay(2024, 1, 8), breed("SIM", 80, "HF"));
    calving(QStringLiteral("A5"), registerDay(2024, 1, 9), breed("BS", 100, ""));
    // A register number typed by hand keeps a calving out of the assignment: A6 gets no book, and
    // even its stale place 00000 stays as it was.
    calving(QStringLiteral("A6"), registerDay(2024, 1, 10), [&](Promene &p) {
        breed("HF", 80, "SIM")(p);
        p.REGISTAR2 = QStringLiteral("H03 2024 7");
    });
    // Built without the calving helper so that the owner is 0002. The place is still filled in
    // from the owner, but service 120 does not fit the two digits of a book code, so no book is
    // assigned.
    kravetest::Herd(*session).calving(QStringLiteral("RS01"), registerDay(2024, 1, 11), 1, [](Promene &p) {
        p.RECID = QStringLiteral("A7");
        p.SH_VLASNIKA = QStringLiteral("0002");   // a service past two digits
        p.RASA = QStringLiteral("HF");
    });
    const QString sql = QStringLiteral("SELECT RECID, PREKNJIGA, SH_MESTA FROM {Promene} ORDER BY RECID");

    bir::AssignmentOutcome out = bir::assignBooks(*session, calvingRegisterProfile(false));
    EXPECT_TRUE(out.failures.isEmpty()) << out.failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows(sql), (QStringList{"A1|H03|32000", "A2|H03|32000", "A3|S03|32000", "A4|S03|32000",
                                      "A5|B03|32000", "A6||00000", "A7||99999"}));

    // Books already assigned are worked out anew. A1 (HF 80 with SIM) and A4 (SIM 80 with HF) move
    // to M03, while A2, whose second breed is JER, and A5, with a share of 100, keep their books.
    out = bir::assignBooks(*session, calvingRegisterProfile(true));
    EXPECT_TRUE(out.failures.isEmpty());
    EXPECT_EQ(rows(sql), (QStringList{"A1|M03|32000", "A2|H03|32000", "A3|S03|32000", "A4|M03|32000",
                                      "A5|B03|32000", "A6||00000", "A7||99999"}));
    // The four books of service 3 were made by the first run only; service 120 gets none.
    EXPECT_EQ(out.booksAdded, 0);
    // M03 was made by the first run although that run put no calving in it.
    EXPECT_EQ(books(), (QStringList{"B03|BS - Čačak|0|0|0", "H03|HF - Čačak|0|0|0", "M03|MELEZI - Čačak|0|0|0",
                                    "S03|SIM - Čačak|0|0|0"}));
}

// Closes one book for three periods in a row, each starting from the state the one before it left,
// so the order of the blocks matters.
TEST_P(BirthRegisterTest, ClosingNumbersFromOneInANewYearAndContinuesAnEarlierOne)
{
    // The book stands at 37 in year 2023. The period closed first begins on 1 October 2023, in
    // livestock year 2024, so its numbers start from 1 and not from 38.
    book(QStringLiteral("H03"), 2023, 37, registerDay(2023, 9, 30));
    const auto assigned = [](Promene &p) { p.PREKNJIGA = QStringLiteral("H03"); };
    // Added out of date order on purpose: numbering goes by day, so C3 of 20 October gets 1,
    // although C1 and C2 share 2 November and get 2 and 3.
    calving(QStringLiteral("C3"), registerDay(2023, 10, 20), assigned);
    calving(QStringLiteral("C1"), registerDay(2023, 11, 2), assigned);
    calving(QStringLiteral("C2"), registerDay(2023, 11, 2), assigned);   // same day: by row identifier
    calving(QStringLiteral("C4"), registerDay(2024, 2, 1), assigned);
    calving(QStringLiteral("C5"), registerDay(2023, 11, 3), [](Promene &p) {
        p.PREKNJIGA = QStringLiteral("H03");
        p.REGISTAR2 = QStringLiteral("RUČNO 1");
    });
    // Falls inside the period but is assigned to another book, so closing H03 must pass it by.
    calving(QStringLiteral("C6"), registerDay(2023, 11, 4), [](Promene &p) { p.PREKNJIGA = QStringLiteral("S03"); });
    const bir::RegisterProfile profile = calvingRegisterProfile(false);

    // The values are the book, the last year and number as the window would show them, and the
    // first and last day of the period.
    bir::ClosingOutcome out = bir::closeRegister(*session, profile,
                                               {QStringLiteral("H03"), 2023, 37, registerDay(2023, 10, 1), registerDay(2023, 12, 31)});
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.year, 2024);
    EXPECT_EQ(out.numbered, 3);
    EXPECT_EQ(out.firstNumber, 1);
    // C4 stays without a number because it calved after the period, C5 because its number was
    // typed by hand, and C6 because it belongs to S03.
    EXPECT_EQ(register_(), (QStringList{"C1|H03|2024|2", "C2|H03|2024|3", "C3|H03|2024|1", "C4||0|0", "C5||0|0",
                                        "C6||0|0"}));
    // Closing also writes the book itself: the year 2024, the last number 3 and the last day of
    // the period.
    EXPECT_EQ(books(), QStringList{QStringLiteral("H03|H03|2024|3|%1").arg(registerDay(2023, 12, 31))});

    // The window proposes the register's last number; the next period continues it.
    bir::LastNumber last;
    ASSERT_TRUE(bir::lastRegisterNumber(*session, profile, QStringLiteral("H03"), &last));
    EXPECT_EQ(last.year, 2024);
    EXPECT_EQ(last.number, 3);
    // Same livestock year as before, so the numbering goes on after 3 and C4 gets 4.
    out = bir::closeRegister(*session, profile, {QStringLiteral("H03"), 2024, 3, registerDay(2024, 1, 1), registerDay(2024, 3, 31)});
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(rows(QStringLiteral("SELECT GODREG, REGBR FROM {Promene} WHERE RECID = 'C4'")), QStringList{"2024|4"});

    // A stale last number never gives a number twice; a period without
    // calvings writes the year's maximum and the end date.
    out = bir::closeRegister(*session, profile, {QStringLiteral("H03"), 2024, 1, registerDay(2024, 4, 1), registerDay(2024, 6, 30)});
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.numbered, 0);
    // The call passed 1 as the last number, but the register already holds 4 for 2024, so 4 is
    // what the book keeps.
    EXPECT_EQ(books(), QStringList{QStringLiteral("H03|H03|2024|4|%1").arg(registerDay(2024, 6, 30))});
}

// Both refusals must leave the books and the calvings untouched, so the state is compared again
// after each of them.
TEST_P(BirthRegisterTest, ClosingRefusesAPeriodAcrossTwoYearsAndAMissingBook)
{
    book(QStringLiteral("H03"), 2023, 5, registerDay(2023, 6, 30));
    // Lies inside both periods tried below, so it would get a number if a refusal came too late.
    calving(QStringLiteral("C1"), registerDay(2023, 9, 20), [](Promene &p) { p.PREKNJIGA = QStringLiteral("H03"); });
    const bir::RegisterProfile profile = calvingRegisterProfile(false);
    const QStringList before = books();

    // 15 September 2023 belongs to livestock year 2023 and 15 October to 2024; one closing writes
    // a single year, so it is refused.
    bir::ClosingOutcome out =
        bir::closeRegister(*session, profile, {QStringLiteral("H03"), 2023, 5, registerDay(2023, 9, 15), registerDay(2023, 10, 15)});
    EXPECT_EQ(out.refusal, bir::ClosingRefusal::YearsDiffer);
    EXPECT_EQ(books(), before);
    EXPECT_EQ(register_(), QStringList{"C1||0|0"});

    // This period stays within livestock year 2023, which leaves the unknown book code as the
    // reason for the refusal.
    out = bir::closeRegister(*session, profile, {QStringLiteral("..."), 2023, 5, registerDay(2023, 7, 1), registerDay(2023, 9, 30)});
    EXPECT_EQ(out.refusal, bir::ClosingRefusal::NoBook);
    EXPECT_EQ(register_(), QStringList{"C1||0|0"});
}

// After a deletion the book must look as if it had last been closed on the day before the deleted
// period: that day, its livestock year and the highest number still left in that year.
TEST_P(BirthRegisterTest, DeletionSetsTheBookBackToTheYearBeforeItsFirstDay)
{
    book(QStringLiteral("H03"), 2024, 4, registerDay(2023, 11, 30));
    const auto numbered = [](int year, int number, const char *hand = "") {
        return [=](Promene &p) {
            p.PREKNJIGA = QStringLiteral("H03");
            p.KNJIGA = QStringLiteral("H03");
            p.GODREG = qint16(year);
            p.REGBR = number;
            p.REGISTAR2 = QString::fromUtf8(hand);
        };
    };
    // D1 and D2 carry the numbers of year 2023, D3 to D6 those of 2024. D6 also has its number
    // typed by hand, and D7 is assigned to the book but has no number yet.
    calving(QStringLiteral("D1"), registerDay(2023, 9, 10), numbered(2023, 1));
    calving(QStringLiteral("D2"), registerDay(2023, 9, 20), numbered(2023, 2));
    calving(QStringLiteral("D3"), registerDay(2023, 10, 5), numbered(2024, 1));
    calving(QStringLiteral("D4"), registerDay(2023, 10, 25), numbered(2024, 2));
    calving(QStringLiteral("D5"), registerDay(2023, 11, 5), numbered(2024, 3));
    calving(QStringLiteral("D6"), registerDay(2023, 11, 6), numbered(2024, 4, "H03 2024 4"));
    calving(QStringLiteral("D7"), registerDay(2023, 11, 7), [](Promene &p) { p.PREKNJIGA = QStringLiteral("H03"); });
    const bir::RegisterProfile profile = calvingRegisterProfile(false);

    // Without the last flag, numbers typed by hand are kept.
    bir::DeletionOutcome out = bir::deleteNumbers(*session, profile, {QStringLiteral("H03"), registerDay(2023, 11, 1), registerDay(2023, 12, 31)});
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.cleared, 2);   // D5 and the assigned D7; the hand-typed D6 stays
    // The book goes back to 31 October 2023, still in year 2024. Its number stays 4 and does not
    // fall to 2, because the kept D6 still holds 4.
    EXPECT_EQ(books(), QStringList{QStringLiteral("H03|H03|2024|4|%1").arg(registerDay(2023, 10, 31))});
    // A cleared calving loses its assigned book as well as its number, so it has to be assigned
    // again before the next closing.
    EXPECT_EQ(rows(QStringLiteral("SELECT RECID, PREKNJIGA, KNJIGA, GODREG, REGBR, REGISTAR2 FROM {Promene}"
                                  " WHERE RECID IN ('D5', 'D6', 'D7') ORDER BY RECID")),
              (QStringList{"D5|||0|0|", "D6|H03|H03|2024|4|H03 2024 4", "D7|||0|0|"}));

    // The true at the end takes the numbers typed by hand too, so D6 is cleared this time.
    out = bir::deleteNumbers(*session, profile, {QStringLiteral("H03"), registerDay(2023, 10, 1), registerDay(2023, 12, 31), true});
    ASSERT_TRUE(out.ok());
    // The day before 1 October 2023 lies in year 2023, so the book returns to that year and to
    // D2's number, 2.
    EXPECT_EQ(books(), QStringList{QStringLiteral("H03|H03|2023|2|%1").arg(registerDay(2023, 9, 30))});
    EXPECT_EQ(rows(QStringLiteral("SELECT REGISTAR2, REGBR FROM {Promene} WHERE RECID = 'D6'")), QStringList{"|0"});

    // A book that is not there clears nothing.
    out = bir::deleteNumbers(*session, profile, {QStringLiteral("X99"), registerDay(2023, 9, 1), registerDay(2023, 9, 30), true});
    EXPECT_FALSE(out.bookFound);
    // D1 and D2 calved within the period given, yet both keep their numbers because book X99 does
    // not exist.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {Promene} WHERE REGBR <> 0")), QStringList{"2"});
}

// One row for each reason to be passed over: T2 is in another book, T3 has the status of a dead
// calf, T4 already has a tattoo and T6 lies after March.
TEST_P(BirthRegisterTest, TattoosByDateSkippingDeadAndTattooedCalves)
{
    calving(QStringLiteral("T1"), registerDay(2024, 3, 3), [](Promene &p) { p.PREKNJIGA = QStringLiteral("H03"); });
    calving(QStringLiteral("T2"), registerDay(2024, 3, 1), [](Promene &p) { p.PREKNJIGA = QStringLiteral("S03"); });
    calving(QStringLiteral("T3"), registerDay(2024, 3, 2), [](Promene &p) { p.STATUS_T = QStringLiteral("M"); });
    calving(QStringLiteral("T4"), registerDay(2024, 3, 2), [](Promene &p) { p.TBRT = QStringLiteral("00777"); });
    calving(QStringLiteral("T5"), registerDay(2024, 3, 4), [](Promene &p) { p.PREKNJIGA = QStringLiteral("H03"); });
    calving(QStringLiteral("T6"), registerDay(2024, 4, 1));   // after the period
    const bir::RegisterProfile profile = calvingRegisterProfile(false);
    const QString sql = QStringLiteral("SELECT RECID, TBRT FROM {Promene} ORDER BY RECID");

    // Limited to H03, the run follows the calving dates: T1 of 3 March gets 00001 and T5 of 4
    // March 00002, padded to five digits.
    bir::TattooOutcome out = bir::assignTattoos(*session, profile,
                                              {.allBooks = false, .book = QStringLiteral("H03"), .first = 1,
                                               .from = registerDay(2024, 3, 1), .to = registerDay(2024, 3, 31)});
    ASSERT_TRUE(out.result);
    EXPECT_EQ(out.given, 2);
    EXPECT_EQ(rows(sql), (QStringList{"T1|00001", "T2|", "T3|", "T4|00777", "T5|00002", "T6|"}));

    // No book is named now, so all books count. The run goes on from out.next, which is 3, and T2
    // is the only calving in March still waiting for a tattoo.
    out = bir::assignTattoos(*session, profile, {.first = out.next, .from = registerDay(2024, 3, 1), .to = registerDay(2024, 3, 31)});
    EXPECT_EQ(out.given, 1);
    EXPECT_EQ(out.next, 4u);
    EXPECT_EQ(rows(sql), (QStringList{"T1|00001", "T2|00003", "T3|", "T4|00777", "T5|00002", "T6|"}));

    // The numbers end at 99999: the rest get none.
    out = bir::assignTattoos(*session, profile, {.first = 99999, .from = registerDay(2024, 4, 1), .to = registerDay(2024, 4, 30)});
    EXPECT_EQ(out.given, 1);
    calving(QStringLiteral("T7"), registerDay(2024, 4, 2));
    // A first number past the end gives nothing and is reported as exhausted; T7, added for this
    // call, stays without a tattoo.
    out = bir::assignTattoos(*session, profile, {.first = 100000, .from = registerDay(2024, 4, 1), .to = registerDay(2024, 4, 30)});
    EXPECT_TRUE(out.exhausted);
    EXPECT_EQ(out.given, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT TBRT FROM {Promene} WHERE RECID = 'T7'")), QStringList{""});
}

// A calving whose save the database refuses keeps no tattoo and is named with
// the refusal; its number goes to the next calving, and the run goes on.
TEST_P(BirthRegisterTest, ATattooTheDatabaseRefusesIsNamedAndItsNumberGoesOn)
{
    // Each calf gets its own identifier, RS101 to RS103, so that the refused one can be told from
    // the others below.
    for (int i = 1; i <= 3; ++i)
        calving(QStringLiteral("R%1").arg(i), registerDay(2024, 3, i),
                [&](Promene &p) { p.ID_TELETA = QStringLiteral("RS10%1").arg(i); });
    // The condition limits the refusal to the row R2; the updates of R1 and R3 go through.
    refuseStatements(QStringLiteral("Promene"), QStringLiteral("UPDATE"), QStringLiteral("OLD.RECID = 'R2'"),
                     QStringLiteral("tele nije za tetoviranje"));
    // Starting from 7, R1 takes 7, R2 is refused 8, and R3 then takes 8. Two were given and 9 is
    // next, so the refusal leaves no gap.
    const bir::TattooOutcome out = bir::assignTattoos(*session, calvingRegisterProfile(false),
                                                      {.first = 7, .from = registerDay(2024, 3, 1), .to = registerDay(2024, 3, 31)});
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.given, 2);
    EXPECT_EQ(out.next, 9u);
    EXPECT_EQ(rows(QStringLiteral("SELECT RECID, TBRT FROM {Promene} ORDER BY RECID")),
              (QStringList{"R1|00007", "R2|", "R3|00008"}));
    ASSERT_EQ(out.unwritten.size(), 1);
    // Dam, calf and day together let the user find the calving that was not written.
    EXPECT_EQ(out.unwritten[0].dam, QStringLiteral("RS01"));
    EXPECT_EQ(out.unwritten[0].newborn, QStringLiteral("RS102"));
    EXPECT_EQ(out.unwritten[0].day, registerDay(2024, 3, 2));
    // Only containment is tested, so words an engine puts around the message do not matter.
    EXPECT_TRUE(out.unwritten[0].error.engineWords().contains(QStringLiteral("tele nije za tetoviranje")))
        << out.unwritten[0].error.engineWords().toStdString();
}

// A calving has to meet both conditions to be cleared: a tattoo from 500 up and an assigned book.
// E1 fails the first with 499, and E4 the second, although its 600 is high enough.
TEST_P(BirthRegisterTest, ClearingTattoosFromAFirstNumberKeepsCalvingsOutsideTheBooks)
{
    const auto tattooed = [](const char *tattoo, const char *book) {
        return [=](Promene &p) {
            p.TBRT = QString::fromLatin1(tattoo);
            p.PREKNJIGA = QString::fromLatin1(book);
        };
    };
    calving(QStringLiteral("E1"), registerDay(2024, 5, 1), tattooed("00499", "H03"));
    calving(QStringLiteral("E2"), registerDay(2024, 5, 2), tattooed("00500", "H03"));
    calving(QStringLiteral("E3"), registerDay(2024, 5, 3), tattooed("01000", "S03"));
    calving(QStringLiteral("E4"), registerDay(2024, 5, 4), tattooed("00600", ""));
    int cleared = 0;
    ASSERT_TRUE(bir::clearTattoos(*session, calvingRegisterProfile(false), 500, registerDay(2024, 5, 1), registerDay(2024, 5, 31), &cleared));
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT RECID, TBRT FROM {Promene} ORDER BY RECID")),
              (QStringList{"E1|00499", "E2|", "E3|", "E4|00600"}));
}

// Covers the two procedures that write into the animal records: first the register data of the
// calf, then the identifiers of the dams.
TEST_P(BirthRegisterTest, AnimalRecordsTakeTheCalfsLatestCalvingAndSettledDams)
{
    // RS10 is the calf whose record is to be filled. RS11 names a dam that is in the base, RS12
    // one that is not, and both hold her in IDM2.
    kravetest::Herd(*session)
        .animal(QStringLiteral("RS10"), QStringLiteral("0001"))
        .animal(QStringLiteral("RS11"), QStringLiteral("0001"),
                [](GRLA &g) { g.IDM2 = QStringLiteral("RS01"); })
        .animal(QStringLiteral("RS12"), QStringLiteral("0001"), [](GRLA &g) { g.IDM2 = QStringLiteral("RS99"); });
    const auto numbered = [](int number, const char *tattoo) {
        return [=](Promene &p) {
            p.ID_TELETA = QStringLiteral("RS10");
            p.KNJIGA = QStringLiteral("H03");
            p.GODREG = 2024;
            p.REGBR = number;
            p.TBRT = QString::fromLatin1(tattoo);
        };
    };
    // F2 has the later date but is added first, so a copy that simply took the last row added
    // would give number 8 instead of 9.
    calving(QStringLiteral("F2"), registerDay(2024, 2, 1), numbered(9, "00009"));
    calving(QStringLiteral("F1"), registerDay(2024, 1, 1), numbered(8, "00008"));
    calving(QStringLiteral("F3"), registerDay(2024, 3, 1), [](Promene &p) {
        p.KNJIGA = QStringLiteral("H03");
        p.GODREG = 2024;
        p.REGBR = 10;
        p.TBRT = QStringLiteral("00010");   // no calf identification: no animal
    });
    const bir::RegisterProfile profile = calvingRegisterProfile(false);
    EXPECT_TRUE(bir::copyRegisterIntoAnimalsResults(*session, profile).isEmpty());
    // Only RS10 is filled, with the data of its calving of 1 February; the others keep empty
    // fields and zeros.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, KNJIGA, GODREG, REGBR, TETOVIR_GR FROM {GRLA} ORDER BY IDG")),
              (QStringList{"RS01||0|0|", "RS10|H03|2024|9|00009", "RS11||0|0|", "RS12||0|0|"}));

    ASSERT_TRUE(bir::settleDamIdentifiers(*session, profile));
    // For RS11 the dam moves from IDM2 to IDM and IDM2 is emptied. RS99 is not among the animals,
    // so RS12 is left as it was.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, IDM, IDM2 FROM {GRLA} WHERE IDG IN ('RS11', 'RS12') ORDER BY IDG")),
              (QStringList{"RS11|RS01|", "RS12||RS99"}));
}

// Adds a dam and nine calvings to the herd, of which just two, H1 and H2, may become heifers. The
// other seven each break one condition, so a count other than 2 points to a rule that changed.
class HeiferTest : public BirthRegisterTest
{
protected:
    void SetUp() override
    {
        BirthRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The values of the dam come back in the heifers' records. Her MATBR of 41 is the highest
        // in the base, so the first heifer gets 42; breed, service and tattoo are expected from
        // her as well.
        kravetest::Herd(*session).animal(QStringLiteral("RS05"), QStringLiteral("0001"), [](GRLA &g) {
            g.MATBR = 41;
            g.RASA = QStringLiteral("SIM");
            g.TETOVIR_GR = QStringLiteral("T05");
            g.SH_SLUZBE = 3;
        });
        // Makes a female calf of RS05 that meets every condition except the date, which the caller
        // gives; the calvings below then change one field to break a rule.
        const auto calf = [](const char *id, const char *more = "") {
            return [=](Promene &p) {
                p.IDG = QStringLiteral("RS05");
                p.ID_TELETA = QString::fromLatin1(id);
                p.POL = QStringLiteral("Ž");
                p.OZNAKA = QString::fromLatin1(more);
                p.KNJIGA = QStringLiteral("S03");
                p.GODREG = 2023;
                p.REGBR = 19;
                // Emptied so that the breed has to come from the dam: the calving helper sets HF,
                // while the heifers are expected as SIM.
                p.RASA.clear();
                p.TBRT = QStringLiteral("00042");
            };
        };
        // Born on the first day of the window. Without a tattoo of its own the calf gets the last
        // four digits of its identifier, 6789.
        calving(QStringLiteral("H1"), registerDay(2022, 12, 1), [&](Promene &p) {
            calf("RS123456789")(p);
            p.TBRT.clear();
        });
        // Born on the last day of the window, and with a tattoo, which is kept as 00042.
        calving(QStringLiteral("H2"), registerDay(2023, 12, 1), calf("RS200000001"));
        calving(QStringLiteral("H3"), registerDay(2023, 12, 2), calf("RS300000001"));    // too young
        calving(QStringLiteral("H4"), registerDay(2022, 11, 30), calf("RS400000001"));   // too old
        // Inside the window, but the mark "u" in OZNAKA keeps this calf from becoming a heifer.
        calving(QStringLiteral("H5"), registerDay(2023, 1, 5), calf("RS500000001", "u"));
        calving(QStringLiteral("H6"), registerDay(2023, 1, 6), [&](Promene &p) {
            calf("RS600000001")(p);
            p.POL = QStringLiteral("M");
        });
        calving(QStringLiteral("H7"), registerDay(2023, 1, 7), [&](Promene &p) {
            calf("RS700000001")(p);
            p.STATUS_T = QStringLiteral("M");
        });
        // A calf without an identifier has nothing to be recorded under, so it is passed over.
        calving(QStringLiteral("H8"), registerDay(2023, 1, 8), [&](Promene &p) {
            calf("")(p);
        });
        calving(QStringLiteral("H9"), registerDay(2023, 1, 9), [&](Promene &p) {
            calf("RS900000001")(p);
            p.IDG = QStringLiteral("RS77");   // the dam is not in the register
        });
    }

    // Age 1 on 1 June 2024 covers births from 1 December 2022 to 1 December 2023, half a year to
    // either side of one year, with both end days included.
    bir::HeiferOutcome run(data::Session &s, bool correct = false)
    {
        return bir::createHeifers(s, calvingRegisterProfile(false), cowProfile(), heiferRules(),
                                 {.until = registerDay(2024, 6, 1), .age = 1, .correctNumbers = correct});
    }
};

TEST_P(HeiferTest, MakesHeifersOfTheAgeWindowOnceWithTheAllocatorsNumbers)
{
    bir::HeiferOutcome out = run(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.added, 2);
    // MATBR goes on from the dam's 41 in order of birth. CS4 holds the last four digits of the
    // identifier, so RS200000001 gives 0001. TM and IDM carry the tattoo and the identifier of the
    // dam.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, MATBR, CS4, TETOVIR_GR, DATUM, RASA, STATUS, TM, IDM, JUNICA, SH_SLUZBE,"
                                  " KNJIGA, GODREG, REGBR FROM {GRLA} WHERE JUNICA = 1 ORDER BY IDG")),
              (QStringList{QStringLiteral("RS123456789|42|6789|6789|%1|SIM|Ž|T05|RS05|1|3|S03|2023|19").arg(registerDay(2022, 12, 1)),
                           QStringLiteral("RS200000001|43|0001|00042|%1|SIM|Ž|T05|RS05|1|3|S03|2023|19").arg(registerDay(2023, 12, 1))}));

    // The heifers are in the base by now, so a second run finds nothing to add.
    out = run(*session);
    ASSERT_TRUE(out.result);
    EXPECT_EQ(bir::heiferCountMessage(out.added), QStringLiteral("Preneto je     0  junica u matičnu evidenciju"));
}

// A heifer the database refuses is named with the refusal and takes no
// number; the heifers after it are still made.
TEST_P(HeiferTest, AHeiferTheDatabaseRefusesIsNamedAndTakesNoNumber)
{
    // The condition refuses the older heifer, the one that would otherwise be the first to take a
    // number.
    refuseStatements(QStringLiteral("GRLA"), QStringLiteral("INSERT"), QStringLiteral("NEW.IDG = 'RS123456789'"),
                     QStringLiteral("grlo nije primljeno"));
    const bir::HeiferOutcome out = run(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.added, 1);
    // 42, the number meant for the refused heifer, goes to the next one.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, MATBR FROM {GRLA} WHERE JUNICA = 1 ORDER BY IDG")),
              QStringList{"RS200000001|42"});
    ASSERT_EQ(out.unwritten.size(), 1);
    EXPECT_EQ(out.unwritten[0].newborn, QStringLiteral("RS123456789"));
    EXPECT_EQ(out.unwritten[0].dam, QStringLiteral("RS05"));
    EXPECT_EQ(out.unwritten[0].day, registerDay(2022, 12, 1));
    EXPECT_TRUE(out.unwritten[0].error.engineWords().contains(QStringLiteral("grlo nije primljeno")))
        << out.unwritten[0].error.engineWords().toStdString();
}

TEST_P(HeiferTest, CorrectsTheRegisterNumberOfAHeiferMadeBeforeOnlyWhenAsked)
{
    // This animal is already in the base with number 17, while its calving in the register has 19.
    kravetest::Herd(*session).animal(QStringLiteral("RS200000001"), QStringLiteral("0001"), [](GRLA &g) {
        g.KNJIGA = QStringLiteral("S03");
        g.GODREG = 2023;
        g.REGBR = 17;
    });
    const QString sql = QStringLiteral("SELECT REGBR FROM {GRLA} WHERE IDG = 'RS200000001'");
    // Without the flag the run leaves an existing animal alone; with it, the next run brings the
    // number into line with the register.
    ASSERT_TRUE(run(*session).result);
    EXPECT_EQ(rows(sql), QStringList{"17"});
    ASSERT_TRUE(run(*session, true).result);
    EXPECT_EQ(rows(sql), QStringList{"19"});
}

// Each thread works on a connection of its own, and both look at the same calvings. Which thread
// makes which heifer is left open, so only the sum is compared.
TEST_P(HeiferTest, TwoRunsAtOnceMakeEachHeiferOnceWithoutGaps)
{
    // Each thread writes its own element, and the sum is read after both joins, so the array needs
    // no lock.
    int added[2] = {0, 0};
    auto worker = [&](int i) {
        std::unique_ptr<data::Session> s = newSession();
        added[i] = run(*s).added;
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    EXPECT_EQ(added[0] + added[1], 2);
    // The 0 belongs to RS01, which has no number, and 41 to the dam. 42 and 43 must follow without
    // a gap even if both threads tried for the same number.
    EXPECT_EQ(rows(QStringLiteral("SELECT MATBR FROM {GRLA} ORDER BY MATBR")), (QStringList{"0", "41", "42", "43"}));
}

TEST_P(BirthRegisterTest, TwoClosingsOfOneBookAtOnceGiveEveryNumberOnce)
{
    book(QStringLiteral("H03"), 2024, 0);
    // K00 to K19 calve on 20 days in a row from 1 October 2023, so each of the two periods below
    // holds ten of them.
    for (int i = 0; i < 20; ++i)
        calving(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), registerDay(2023, 10, 1) + i,
                [](Promene &p) { p.PREKNJIGA = QStringLiteral("H03"); });
    // Both calls pass 0 as the last number. The closing that comes second must therefore read the
    // register again and go on from 11 instead of starting from 1.
    auto worker = [&](qint32 from, qint32 to) {
        std::unique_ptr<data::Session> s = newSession();
        // Both windows showed the same last number.
        const bir::ClosingOutcome out =
            bir::closeRegister(*s, calvingRegisterProfile(false), {QStringLiteral("H03"), 2024, 0, from, to});
        EXPECT_TRUE(out.ok()) << out.result.text().toStdString();
    };
    std::thread a(worker, registerDay(2023, 10, 1), registerDay(2023, 10, 10)), b(worker, registerDay(2023, 10, 11), registerDay(2023, 10, 31));
    a.join();
    b.join();
    // Which period gets 1 to 10 depends on which thread is first, so the test compares the sorted
    // numbers and not who holds them.
    QStringList expected;
    for (int n = 1; n <= 20; ++n)
        expected << QString::number(n);
    EXPECT_EQ(rows(QStringLiteral("SELECT REGBR FROM {Promene} ORDER BY REGBR")), expected);
    // Whichever closing ends last, the book must show the highest number given, 20.
    EXPECT_EQ(rows(QStringLiteral("SELECT REGBR FROM {Knjige}")), QStringList{"20"});
}

TEST_P(BirthRegisterTest, MergingRedHolsteinsKeepsTheFormerCodeInTheNote)
{
    // The code RHF is put into the three tables the merge has to change: the animals, the
    // lactations and the calvings. RS01 is HF from the start and must come out without a note.
    kravetest::Herd(*session)
        .animal(QStringLiteral("RS02"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("RHF"); })
        .lactation(QStringLiteral("RS02"), 1, [](ZLaktac &z) { z.RASA = QStringLiteral("RHF"); });
    calving(QStringLiteral("M1"), registerDay(2024, 1, 1), [](Promene &p) { p.RASA = QStringLiteral("RHF"); });
    // The second round repeats the merge on merged data. The note must still read RHF and must not
    // be overwritten with the new code HF.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(mergeRedHolsteins(*session));
        EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RASA, NAPOMRASA FROM {GRLA} ORDER BY IDG")),
                  (QStringList{"RS01|HF|", "RS02|HF|RHF"}));
        EXPECT_EQ(rows(QStringLiteral("SELECT RASA FROM {ZLaktac}")), QStringList{"HF"});
        EXPECT_EQ(rows(QStringLiteral("SELECT RASA FROM {Promene}")), QStringList{"HF"});
    }
}

// Parameterised tests run only for suites instantiated by name. HeiferTest needs its own line
// although it derives from BirthRegisterTest, and deriving does not make it repeat the tests of
// its base.
INSTANTIATE_TEST_SUITE_P(Engines, BirthRegisterTest, KRAVE_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, HeiferTest, KRAVE_ENGINES);

} // namespace
