// Svinje's four registers on every engine: the books given from the sow's
// owner, the closing per holding (first number and warning, the walk across
// 1 October, the order by date, owner and tattoo as text, the records left
// out), per regional organisation (one livestock year, a new year from 1,
// the piglet collision, the regional books made), the deletion, a failed
// write that leaves all as it was, and two closings of one book on two
// connections.

#include "svinje/dictionary/tests/svinjeenginetest.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/registers/registerprofile.h"

#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"

#include <QtCore/QSet>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace svinje_bookregisters_test {

using namespace svinje;
namespace br = common::birthregister;

// Runs the numbering of the four registers against a database session and compares the tables
// before and after. Each test inserts owners, places, books, litters and matings through the
// fixture's helpers, then assigns books, closes a period or clears one, and reads the rows back as
// short texts. A closing takes two steps: firstNumber reads the number to start from, and
// closeByWalk or closeBySet then numbers the records and writes the book's row. The walking
// closing may cross 1 October, while the set-based one is refused there. The last two tests repeat
// closings in every order of their periods, because the numbers depend on what was closed before.
qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }

// The insert helpers return void because ASSERT_TRUE needs that. A failed insert ends only the
// helper, so the test goes on and its later expectations fail as well.
class SvinjeBookRegisters : public svinjetest::EngineTest
{
protected:
    // With `own` 1 the litters of the owner's sows go to a book coded like the owner, such as
    // 0412. With 0 the book comes from the organisation of the owner's place.
    void owner(const QString &code, const QString &place, int own)
    {
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = u"Vlasnik "_s + code;
            v.SH_MESTA = place;
            v.POSEBANREG = own;
        }));
    }
    // The link from an owner to a regional book: organisation 3 leads to book RP03.
    void place(const QString &code, int service)
    {
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
            m.SH_MESTA = code;
            m.NAZIV = u"Mesto "_s + code;
            m.SH_SLUZBE = service;
        }));
    }
    // The defaults of year 0 and number 0 stand for a book that no closing has written to yet.
    void book(const QString &code, int year = 0, qint32 number = 0)
    {
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [&](Knjige &k) {
            k.KNJIGA = code;
            k.NAZIV = u"Knjiga "_s + code;
            k.GODINA = year;
            k.REDBR = number;
        }));
    }
    // A litter of sow `tattoo` of `owner` in book `book`.
    void litter(const QString &tattoo, qint32 on, const QString &bookCode, const std::function<void(SPRAS &)> &fill = {},
                const QString &sowOwner = u"0412"_s)
    {
        ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &l) {
            l.SH_VLAM = sowOwner;
            l.TETOVIRM = tattoo;
            l.DATUM = on;
            // Weanings are closed by this date and not by the farrowing date. A litter of 3 March
            // 2024 is weaned on 2 April, so a closing of weanings needs a later period than one of
            // farrowings.
            l.DATUMZ = on + 30;
            l.KNJIGA = bookCode;
            // A start other than 0 gives the litter a tattoo range. Without one the piglet closing
            // passes the litter over, so tests that want that set it back to 0.
            l.MTETOD = 1;
            l.RECNO = u"1"_s;
            // Runs last, so a test can override any of the values above, the tattoo included.
            if (fill)
                fill(l);
        }));
    }
    // `number` presets the register number, for a mating that counts as already numbered.
    void mating(const QString &tattoo, qint32 on, const QString &bookCode, const QString &sowOwner = u"0412"_s,
                qint32 number = 0)
    {
        ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
            p.SH_V = sowOwner;
            p.TETOVIR_K = tattoo;
            p.DATUM = on;
            p.KNJIGA = bookCode;
            p.REGBR = number;
        }));
    }
    // "tattoo book/year/number" of every litter in the register's number field, by tattoo.
    QStringList litters(Register r = Register::Farrowings)
    {
        // The year column depends on the register: weanings have one of their own, while
        // farrowings and piglets share GODINA. The same litter can therefore show a year in one
        // register and 0 in another.
        const NumberedRegister &reg = numberedRegister(r);
        // Column names cannot be bound as parameters, so they are put into the text. The order by
        // tattoo is the order the expected lists must follow.
        data::Statement st(*session, u"SELECT TETOVIRM, KNJIGA, %1, %2 FROM {SPRAS} ORDER BY TETOVIRM"_s.arg(reg.year,
                                                                                                          reg.number));
        // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(st.exec());
        QStringList out;
        // Texts are trimmed so that blanks padding a column do not reach the comparison.
        while (st.next())
            out << u"%1 %2/%3/%4"_s.arg(st.value(0).toString().trimmed(), st.value(1).toString().trimmed())
                       .arg(st.value(2).toInt())
                       .arg(st.value(3).toInt());
        return out;
    }
    QStringList matings()
    {
        data::Statement st(*session, u"SELECT TETOVIR_K, KNJIGA, GODINA, REGBR FROM {PRIPUST} ORDER BY TETOVIR_K"_s);
        EXPECT_TRUE(st.exec());
        QStringList out;
        while (st.next())
            out << u"%1 %2/%3/%4"_s.arg(st.value(0).toString().trimmed(), st.value(1).toString().trimmed())
                       .arg(st.value(2).toInt())
                       .arg(st.value(3).toInt());
        return out;
    }
    // A book that is missing fails the test here, and the caller goes on with a default Book.
    br::Book readBook(const QString &code)
    {
        br::Book b;
        EXPECT_TRUE(readRegisterBook(*session, registerProfile(), code, &b)) << code.toStdString();
        return b;
    }
    void exec(const QString &sql)
    {
        data::Statement st(*session, sql);
        const data::Result r = st.exec();
        ASSERT_TRUE(r) << sql.toStdString() << " " << r.text().toStdString();
    }
    // Litters and matings of book `code` from September to December 2024.
    void littersAcrossOctober(const QString &code)
    {
        // Gives nine sows, 001 to 009. Three farrow before 1 October and six after it, so the
        // farrowings and matings fall into livestock years 2024 and 2025. Weaning comes 30 days
        // later, which puts even the first one on 5 October: all the weanings belong to 2025.
        int sow = 0;
        for (const qint32 on : {day(2024, 9, 5), day(2024, 9, 20), day(2024, 9, 28), day(2024, 10, 3),
                                day(2024, 10, 15), day(2024, 10, 29), day(2024, 11, 2), day(2024, 11, 18),
                                day(2024, 12, 1)}) {
            // Padded to three digits so that the order as text is also the order by date.
            const QString tattoo = u"%1"_s.arg(++sow, 3, 10, QLatin1Char('0'));
            litter(tattoo, on, code);
            mating(tattoo, on, code);
        }
    }
    // Closes a period as a window would: the first number is read anew just before the closing, so
    // it reflects every closing made earlier.
    NumberingOutcome walk(Register r, const QString &code, qint32 from, qint32 to,
                              BookWrite write = BookWrite::UpdateOrAdd, data::Session *on = nullptr)
    {
        data::Session &s = on ? *on : *session;
        const FirstNumber f = firstNumber(s, registerProfile(), numberedRegister(r), code, from);
        EXPECT_TRUE(f.result) << f.result.text().toStdString();
        // The name is for a book row that the closing has to add; with the default `write` an
        // existing row is updated.
        return closeByWalk(s, registerProfile(), numberedRegister(r),
                               {.book = code, .from = from, .to = to, .first = f.number, .write = write,
                                .name = u"Vlasnik "_s + code});
    }
};

// Every test of the fixture runs once for each value in HB_ENGINES, so the expected texts must
// come out the same on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeBookRegisters, HB_ENGINES);

TEST_P(SvinjeBookRegisters, BooksComeFromTheSowsOwnerAndOnlyTheFarrowingNumberDecides)
{
    place(u"15"_s, 3);
    place(u"99"_s, 104);
    owner(u"0412"_s, u"15"_s, 1);
    owner(u"0500"_s, u"15"_s, 0);
    owner(u"0600"_s, u"99"_s, 0);
    litter(u"1"_s, day(2024, 3, 1), QString());                                        // own register
    litter(u"2"_s, day(2024, 3, 1), QString(), {}, u"0500"_s);                          // regional
    litter(u"3"_s, day(2024, 3, 1), u"XX"_s, [](SPRAS &l) { l.REDBR = 5; }, u"0500"_s); // numbered: kept
    litter(u"4"_s, day(2024, 3, 1), u"XX"_s, [](SPRAS &l) { l.REGPRAS = 3; l.VANREGISTRA = 1; }, u"0500"_s);
    litter(u"5"_s, day(2024, 3, 1), u"XX"_s, {}, u"0600"_s);   // organisation 104: no book code
    litter(u"6"_s, day(2024, 3, 1), u"XX"_s, {}, u"0999"_s);   // owner unknown
    mating(u"1"_s, day(2024, 1, 1), QString(), u"0500"_s);
    mating(u"2"_s, day(2024, 1, 1), u"XX"_s, u"0412"_s, 2);

    // One run gives the books in both tables, so litters and matings go by the same owner rules.
    const QList<NumberedRegister> both{numberedRegister(Register::Farrowings), numberedRegister(Register::Matings)};
    const OwnBooksOutcome out = assignOwnBooks(*session, registerProfile(), ownBookRules(), both);
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    // An organisation that has no book code is reported back and its litters keep the book they
    // had. It is not an error, so the run still ends ok.
    EXPECT_EQ(out.skippedServices, QList<int>{104});
    // Litter 3 keeps XX because it has a farrowing number. Litter 4 gets RP03 although it has a
    // piglet number and is out of the register: neither holds the assignment back.
    const QStringList expected{u"1 0412/0/0"_s, u"2 RP03/0/0"_s, u"3 XX/0/5"_s,
                               u"4 RP03/0/0"_s, u"5 XX/0/0"_s,   u"6 XX/0/0"_s};
    EXPECT_EQ(litters(), expected);
    // For matings REGBR decides in the same way: mating 2 is numbered and keeps XX, although its
    // owner has a book of its own.
    EXPECT_EQ(matings(), QStringList({u"1 RP03/0/0"_s, u"2 XX/0/2"_s}));

    // A second run changes nothing.
    EXPECT_TRUE(assignOwnBooks(*session, registerProfile(), ownBookRules(), both).ok());
    EXPECT_EQ(litters(), expected);
}

TEST_P(SvinjeBookRegisters, AHoldingsClosingWalksByDateOwnerAndTattooAcrossTheYear)
{
    // The livestock year starts on 1 October and bears the number of the calendar year it ends in,
    // so 15 October 2023 is already in 2024 and 30 September 2024 is still in it.
    EXPECT_EQ(br::livestockYear(day(2023, 10, 15)), 2024);
    EXPECT_EQ(br::livestockYear(day(2024, 9, 30)), 2024);
    book(u"0412"_s);
    litter(u"A"_s, day(2024, 9, 15), u"0412"_s);
    litter(u"B"_s, day(2024, 9, 20), u"0412"_s);
    litter(u"C"_s, day(2024, 10, 5), u"0412"_s);
    litter(u"D"_s, day(2024, 9, 16), u"0412"_s, [](SPRAS &l) { l.VANREGISTRA = 1; });
    litter(u"E"_s, day(2024, 9, 16), u"0999"_s);    // another book

    const FirstNumber first =
        firstNumber(*session, registerProfile(), numberedRegister(Register::Farrowings), u"0412"_s, day(2024, 9, 1));
    EXPECT_EQ(first.number, 1);
    EXPECT_FALSE(first.warning);
    const NumberingOutcome out = walk(Register::Farrowings, u"0412"_s, day(2024, 9, 1), day(2024, 10, 31));
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.numbered, 3);
    // The next number belongs to the year the walk ended in. C was numbered last and took 1 in
    // 2025, hence 2, although three records were numbered.
    EXPECT_EQ(out.next, 2);
    // Each livestock year runs from its own highest number.
    const QStringList expected{u"A 0412/2024/1"_s, u"B 0412/2024/2"_s, u"C 0412/2025/1"_s, u"D 0412/0/0"_s,
                               u"E 0999/0/0"_s};
    EXPECT_EQ(litters(), expected);
    br::Book b = readBook(u"0412"_s);
    // The book is closed on the last day of the period, not on the date of its last litter, 5
    // October.
    EXPECT_EQ(b.closedOn, day(2024, 10, 31));
    // Year and number are those of the last record in the walk, so the 2 reached in 2024 is no
    // longer in the book's row.
    EXPECT_EQ(b.year, 2025);
    EXPECT_EQ(b.number, 1);

    // Again: 3 with the warning, nothing numbered, the book as it was.
    const FirstNumber again =
        firstNumber(*session, registerProfile(), numberedRegister(Register::Farrowings), u"0412"_s, day(2024, 9, 1));
    // The year is taken from the first day of the period. 1 September lies in 2024, where B holds
    // the highest number, 2, so the first number is 3 and not the 2 that would continue 2025. The
    // warning comes from A, B and C being numbered within the period.
    EXPECT_EQ(again.number, 3);
    EXPECT_TRUE(again.warning);
    // Only records without a number are numbered, which makes a repeated closing harmless to those
    // already given.
    EXPECT_EQ(walk(Register::Farrowings, u"0412"_s, day(2024, 9, 1), day(2024, 10, 31)).numbered, 0);
    EXPECT_EQ(litters(), expected);
    EXPECT_EQ(readBook(u"0412"_s).closedOn, day(2024, 10, 31));

    // November continues year 2025 at 2; a litter before the period gives no warning.
    litter(u"F"_s, day(2024, 11, 3), u"0412"_s, [](SPRAS &l) { l.TETOVIRM = u"99"_s; });
    // Same day and owner as F, so the tattoo decides, compared as text: "100" comes before "99".
    // This litter takes 2 and F takes 3, although F was inserted first.
    litter(u"G"_s, day(2024, 11, 3), u"0412"_s, [](SPRAS &l) { l.TETOVIRM = u"100"_s; });
    const FirstNumber november = firstNumber(*session, registerProfile(),
                                                     numberedRegister(Register::Farrowings), u"0412"_s, day(2024, 11, 1));
    EXPECT_EQ(november.number, 2);
    EXPECT_FALSE(november.warning);
    ASSERT_TRUE(walk(Register::Farrowings, u"0412"_s, day(2024, 11, 1), day(2024, 11, 30)).ok());
    EXPECT_TRUE(litters().contains(u"100 0412/2025/2"_s)) << litters().join(u", "_s).toStdString();
    EXPECT_TRUE(litters().contains(u"99 0412/2025/3"_s));
    // A new year starts again at 1.
    EXPECT_EQ(firstNumber(*session, registerProfile(), numberedRegister(Register::Farrowings), u"0412"_s,
                              day(2025, 10, 1))
                  .number,
              1);
}

TEST_P(SvinjeBookRegisters, PigletsWeaningsAndMatingsNumberTheirOwnFieldsAndBooks)
{
    // No book is inserted in this test, so the first closing has to add the row itself.
    litter(u"A"_s, day(2024, 3, 1), u"0412"_s);
    litter(u"B"_s, day(2024, 3, 2), u"0412"_s, [](SPRAS &l) { l.MTETOD = 0; });   // no tattoo range
    // One start is enough for a range: with MTETOD 0 and ZTETOD 7 the litter is numbered.
    litter(u"C"_s, day(2024, 3, 3), u"0412"_s, [](SPRAS &l) { l.MTETOD = 0; l.ZTETOD = 7; });
    mating(u"M"_s, day(2024, 3, 1), u"0412"_s);

    // Piglets: the range-less litter keeps 0; the book row is added with the owner's name.
    ASSERT_TRUE(walk(Register::Piglets, u"0412"_s, day(2024, 3, 1), day(2024, 3, 31)).ok());
    EXPECT_EQ(litters(Register::Piglets), QStringList({u"A 0412/2024/1"_s, u"B 0412/0/0"_s, u"C 0412/2024/2"_s}));
    EXPECT_EQ(readBook(u"0412"_s).name, u"Vlasnik 0412"_s);
    EXPECT_EQ(readBook(u"0412"_s).number, 2);
    // The piglet closing wrote the year into GODINA, which farrowings share, so A shows 2024 here
    // with the farrowing number still 0. A year alone does not mean that a litter is numbered.
    EXPECT_EQ(litters(Register::Farrowings).first(), u"A 0412/2024/0"_s);

    // Weanings by weaning date into their own year field.
    ASSERT_TRUE(walk(Register::Weanings, u"0412"_s, day(2024, 3, 1), day(2024, 4, 30)).ok());
    // B has no tattoo range and is numbered all the same, as the range matters to piglets only.
    EXPECT_EQ(litters(Register::Weanings), QStringList({u"A 0412/2024/1"_s, u"B 0412/2024/2"_s, u"C 0412/2024/3"_s}));

    // Matings leave the book's row as it is.
    const br::Book before = readBook(u"0412"_s);
    // AddOnly would add a missing row but does not touch one that exists, so the values left by
    // the weaning closing must survive.
    ASSERT_TRUE(walk(Register::Matings, u"0412"_s, day(2024, 3, 1), day(2024, 3, 31), BookWrite::AddOnly).ok());
    EXPECT_EQ(matings(), QStringList({u"M 0412/2024/1"_s}));
    EXPECT_EQ(readBook(u"0412"_s).closedOn, before.closedOn);
    EXPECT_EQ(readBook(u"0412"_s).number, before.number);
}

TEST_P(SvinjeBookRegisters, AnOrganisationsBookIsClosedInOneYearAndRefusesACollision)
{
    ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
        s.SH_SLUZBE = 5;
        s.NAZIV1 = u"RS Požarevac"_s;
        s.MESTO = u"Požarevac"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
        s.SH_SLUZBE = 104;
        s.MESTO = u"Daleko"_s;
    }));
    int added = 0;
    // Organisation 5 gets the book RP05, named after its place and not its own name. 104 gets
    // none, so the count is 1.
    ASSERT_TRUE(br::addServiceBooks(*session, registerProfile(), &added));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(readBook(u"RP05"_s).name, u"Požarevac"_s);
    // The count is set anew by each call: it must read 0 now and not stay at 1.
    ASSERT_TRUE(br::addServiceBooks(*session, registerProfile(), &added));
    EXPECT_EQ(added, 0);

    const NumberedRegister &piglets = numberedRegister(Register::Piglets);
    // November 2024 lies in livestock year 2025, the same as the February 2025 period closed
    // below, so these twelve numbers are the ones it must continue.
    for (int n = 1; n <= 12; ++n)
        litter(u"P%1"_s.arg(n, 2, 10, QChar(u'0')), day(2024, 11, n), u"RP05"_s, [n](SPRAS &l) {
            l.REGPRAS = n;
            l.GODINA = 2025;
        });
    litter(u"Q1"_s, day(2025, 2, 1), u"RP05"_s);
    litter(u"Q2"_s, day(2025, 2, 2), u"RP05"_s, [](SPRAS &l) { l.VANREGISTRA = 1; });
    // The two registers guard their start differently. For piglets the number shown in the window
    // is checked against the highest one found, and a mismatch refuses the closing. Farrowings
    // start after the year's highest number whatever `next` says, so a caller can pass 0.
    const auto set = [&](Register r, qint32 from, qint32 to, qint32 next) {
        return closeBySet(*session, registerProfile(), numberedRegister(r),
                              {.book = u"RP05"_s, .from = from, .to = to, .next = next,
                               .checkNext = r == Register::Piglets, .fromTop = r == Register::Farrowings});
    };

    // The period across 1 October and a missing book are refused.
    EXPECT_EQ(set(Register::Piglets, day(2024, 9, 1), day(2024, 10, 15), 13).refusal, SetRefusal::YearsDiffer);
    // No organisation 6 was inserted, so there is no row RP06 to close.
    EXPECT_EQ(closeBySet(*session, registerProfile(), piglets, {.book = u"RP06"_s, .from = day(2025, 2, 1),
                                                                    .to = day(2025, 2, 28)})
                  .refusal,
              SetRefusal::NoBook);

    // 12 out of the register: the window still shows 13, the closing finds 11.
    exec(u"UPDATE {SPRAS} SET VANREGISTRA = 1 WHERE TETOVIRM = 'P12'"_s);
    // Kept to show that a refused closing changes no record.
    const QStringList before = litters(Register::Piglets);
    // The first number counts records out of the register too, so 12 still leads to 13. The
    // closing counts only those in the register and finds 11, which would be followed by 12. As 13
    // is not 12, it refuses.
    EXPECT_EQ(firstNumber(*session, registerProfile(), piglets, u"RP05"_s, day(2025, 2, 1)).number, 13);
    const SetOutcome collision = set(Register::Piglets, day(2025, 2, 1), day(2025, 2, 28), 13);
    EXPECT_EQ(collision.refusal, SetRefusal::Collision);
    EXPECT_EQ(collisionMessage(collision.windowNext, collision.lastNumber),
              u"NAREDNI:13 POSLEDNJI:11 Proverite zašto prvi naredni broj registra je u koliziji sa poslednjim unetim"
              u" u registar?"_s);
    EXPECT_EQ(litters(Register::Piglets), before);

    exec(u"UPDATE {SPRAS} SET VANREGISTRA = 0 WHERE TETOVIRM = 'P12'"_s);
    // With P12 back in the register the highest number is 12 again, 13 follows it, and the same
    // call goes through.
    const SetOutcome out = set(Register::Piglets, day(2025, 2, 1), day(2025, 2, 28), 13);
    ASSERT_TRUE(out.refusal == SetRefusal::None) << out.result.text().toStdString();
    // Only Q1 is numbered: Q2 lies in the period as well but is out of the register.
    EXPECT_EQ(out.numbered, 1);
    EXPECT_TRUE(litters(Register::Piglets).contains(u"Q1 RP05/2025/13"_s));
    EXPECT_TRUE(litters(Register::Piglets).contains(u"Q2 RP05/0/0"_s));
    EXPECT_EQ(readBook(u"RP05"_s).number, 13);
    EXPECT_EQ(readBook(u"RP05"_s).closedOn, day(2025, 2, 28));

    // A new livestock year starts the farrowings at 1 whatever the last year's number.
    exec(u"UPDATE {SPRAS} SET REDBR = REGPRAS"_s);
    litter(u"R1"_s, day(2025, 10, 2), u"RP05"_s);
    // 2 October 2025 opens livestock year 2026, where no farrowing is numbered yet. The 13 reached
    // in 2025 does not count, and the 0 passed as next is not used as a number.
    const SetOutcome fresh = set(Register::Farrowings, day(2025, 10, 1), day(2025, 10, 31), 0);
    ASSERT_TRUE(fresh.refusal == SetRefusal::None) << fresh.result.text().toStdString();
    EXPECT_TRUE(litters().contains(u"R1 RP05/2026/1"_s)) << litters().join(u", "_s).toStdString();
    EXPECT_EQ(readBook(u"RP05"_s).year, 2026);
    EXPECT_EQ(readBook(u"RP05"_s).number, 1);
}

TEST_P(SvinjeBookRegisters, DeletionClearsThePeriodAndResetsOnlyTheFarrowingBook)
{
    book(u"0412"_s);
    litter(u"A"_s, day(2024, 3, 1), u"0412"_s);
    litter(u"B"_s, day(2024, 3, 2), u"0412"_s);
    // Out of the register but numbered: such a litter is not numbered by a closing, yet its 7
    // counts towards the highest number of the year.
    litter(u"C"_s, day(2024, 3, 3), u"0412"_s, [](SPRAS &l) { l.REDBR = 7; l.GODINA = 2024; l.VANREGISTRA = 1; });
    ASSERT_TRUE(walk(Register::Farrowings, u"0412"_s, day(2024, 3, 1), day(2024, 3, 31)).ok());
    ASSERT_TRUE(walk(Register::Piglets, u"0412"_s, day(2024, 3, 1), day(2024, 3, 31)).ok());

    // The last argument says whether the book is reset. With false only the litters' piglet
    // numbers go, and the closing date stays. Two are cleared, A and B, as C never got one.
    const ClearOutcome piglets = clearNumbers(*session, registerProfile(), numberedRegister(Register::Piglets),
                                                      u"0412"_s, day(2024, 3, 1), day(2024, 3, 31), false);
    ASSERT_TRUE(piglets.ok());
    EXPECT_EQ(piglets.cleared, 2);
    EXPECT_EQ(readBook(u"0412"_s).closedOn, day(2024, 3, 31));
    // The flagged litter's 7 is the year's highest: the closing went on from it.
    EXPECT_EQ(litters(), QStringList({u"A 0412/2024/8"_s, u"B 0412/2024/9"_s, u"C 0412/2024/7"_s}));

    const ClearOutcome farrowings = clearNumbers(
        *session, registerProfile(), numberedRegister(Register::Farrowings), u"0412"_s, day(2024, 3, 2),
        day(2024, 3, 31), true);
    ASSERT_TRUE(farrowings.ok());
    // Clearing removes the number and leaves the year, so B reads 2024/0. A lies before the
    // period, and C, out of the register, keeps its 7 though its date falls within it.
    EXPECT_EQ(litters(), QStringList({u"A 0412/2024/8"_s, u"B 0412/2024/0"_s, u"C 0412/2024/7"_s}));
    const br::Book b = readBook(u"0412"_s);
    // The book counts as closed up to the day before the cleared period: 2 March gives 1 March.
    EXPECT_EQ(b.closedOn, day(2024, 3, 1));
    EXPECT_EQ(b.year, 0);
    EXPECT_EQ(b.number, 0);
    // The next closing starts after the highest number left in the year.
    ASSERT_TRUE(walk(Register::Farrowings, u"0412"_s, day(2024, 3, 2), day(2024, 3, 31)).ok());
    // The book's number is 0 by now, but the closing goes by the litters: the highest left is A's
    // 8, so B gets 9 again.
    EXPECT_EQ(litters().at(1), u"B 0412/2024/9"_s);
}

TEST_P(SvinjeBookRegisters, AFailedWriteLeavesEveryRecordAndTheBookAsTheyWere)
{
    book(u"0412"_s, 2024, 0);
    // All on one day and of one owner, so they are numbered in the order A, B, C.
    for (const char *t : {"A", "B", "C"})
        litter(QString::fromLatin1(t), day(2024, 3, 1), u"0412"_s);
    const QStringList before = litters();
    // The update is refused only once B is given a number. A comes before it, so the test shows
    // that what was written for A is taken back as well.
    refuseStatements(u"SPRAS"_s, u"UPDATE"_s, u"NEW.TETOVIRM = 'B' AND NEW.REDBR <> 0"_s);
    const NumberingOutcome out = walk(Register::Farrowings, u"0412"_s, day(2024, 3, 1), day(2024, 3, 31));
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.result.text().startsWith(u"#Z "_s)) << out.result.text().toStdString();
    EXPECT_EQ(litters(), before);
    EXPECT_EQ(readBook(u"0412"_s).closedOn, 0);

    const ClearOutcome cleared = clearNumbers(
        *session, registerProfile(), numberedRegister(Register::Farrowings), u"0412"_s, day(2024, 3, 1),
        day(2024, 3, 31), true);
    EXPECT_TRUE(cleared.ok());   // nothing numbered, so nothing refused
}

TEST_P(SvinjeBookRegisters, TwoClosingsOfOneBookOnTwoConnectionsGiveEachNumberOnce)
{
    book(u"0412"_s);
    for (int n = 1; n <= 4; ++n)
        litter(u"A%1"_s.arg(n), day(2024, 3, n), u"0412"_s);
    for (int n = 1; n <= 3; ++n)
        litter(u"B%1"_s.arg(n), day(2024, 4, n), u"0412"_s);
    // A second connection to the same data, standing for another user's program.
    std::unique_ptr<data::Session> other = newSession();
    ASSERT_TRUE(other->connect());
    const NumberedRegister &reg = numberedRegister(Register::Farrowings);
    // Both windows show 1 before either closing runs.
    const FirstNumber mine = firstNumber(*session, registerProfile(), reg, u"0412"_s, day(2024, 3, 1));
    const FirstNumber theirs = firstNumber(*other, registerProfile(), reg, u"0412"_s, day(2024, 4, 1));
    EXPECT_EQ(mine.number, 1);
    EXPECT_EQ(theirs.number, 1);
    ASSERT_TRUE(closeByWalk(*session, registerProfile(), reg,
                                {.book = u"0412"_s, .from = day(2024, 3, 1), .to = day(2024, 3, 31), .first = 1})
                    .ok());
    // The 1 passed here is out of date: the first closing has used 1 to 4 since it was read. The
    // closing must look up the highest number itself and go on from 5, or A1 and B1 would both be
    // 1.
    const NumberingOutcome second = closeByWalk(
        *other, registerProfile(), reg, {.book = u"0412"_s, .from = day(2024, 4, 1), .to = day(2024, 4, 30), .first = 1});
    ASSERT_TRUE(second.ok()) << second.result.text().toStdString();
    // Reports the number it really started from, which a caller needs because it may differ from
    // the one shown before.
    EXPECT_EQ(second.firstNumber, 5);
    EXPECT_EQ(litters(), QStringList({u"A1 0412/2024/1"_s, u"A2 0412/2024/2"_s, u"A3 0412/2024/3"_s,
                                      u"A4 0412/2024/4"_s, u"B1 0412/2024/5"_s, u"B2 0412/2024/6"_s,
                                      u"B3 0412/2024/7"_s}));
    EXPECT_EQ(readBook(u"0412"_s).number, 7);
}

// One closing's first and last day. The periods within a set follow one another without
// overlapping, so each litter belongs to at most one of them.
struct ClosedPeriod
{
    qint32 from, to;
};

// Closes the register's periods of each set in every order (the numbers and
// the book cleared before each order) with `close`, and finds no number twice
// within a year and the book's last number the highest of its year.
void closeInEveryOrder(data::Session &session, Register r, const QString &code,
                       const QList<QList<ClosedPeriod>> &sets, bool bookHoldsTop,
                       const std::function<void(const ClosedPeriod &)> &close)
{
    const NumberedRegister &reg = numberedRegister(r);
    for (const QList<ClosedPeriod> &set : sets) {
        QList<int> order(set.size());
        // next_permutation reaches every order only when it starts from the sorted one. Two
        // periods give 2 orders, three give 6.
        std::iota(order.begin(), order.end(), 0);
        do {
            // Without this the numbers of the previous order would remain, and the closings would
            // find nothing left to number.
            ASSERT_TRUE(data::exec(session, u"UPDATE {%1} SET %2 = 0, %3 = 0"_s.arg(reg.table, reg.number, reg.year)));
            ASSERT_TRUE(data::exec(session, u"UPDATE {Knjige} SET GODINA = 0, REDBR = 0"_s));
            for (const int i : order)
                close(set.at(i));
            QStringList given;
            // The placeholders stand in another order than in the update above: here %2 is the
            // year and %3 the number.
            data::Statement st(session, u"SELECT %2, %3 FROM {%1} WHERE %3 <> 0"_s.arg(reg.table, reg.year, reg.number));
            ASSERT_TRUE(st.exec());
            while (st.next())
                given << st.value(0).toString() + u'/' + st.value(1).toString();
            // Each entry reads like 2025/3. A set drops repeats, so equal sizes mean that no
            // number was given twice in a year.
            EXPECT_EQ(QSet<QString>(given.cbegin(), given.cend()).size(), given.size())
                << int(r) << " " << given.join(u", "_s).toStdString();
            // Matings pass false, as their closing does not have to leave its number in the book.
            if (!bookHoldsTop)
                continue;
            br::Book b;
            EXPECT_TRUE(readRegisterBook(session, registerProfile(), code, &b));
            // Looks in the year the book itself holds, so the check fits whichever period was
            // closed last.
            const int top = data::scalar(session, u"SELECT MAX(%2) FROM {%1} WHERE %3 = :y AND KNJIGA = :b"_s.arg(
                                                      reg.table, reg.number, reg.year),
                                         {{u"y"_s, b.year}, {u"b"_s, code}})
                                .toInt();
            // Closing a later period first is the hard case. With November to January closed
            // first, its three farrowings take 1 to 3 and October's take 4 to 6. The book must
            // then say 6, although the litter with that number is not the latest.
            EXPECT_EQ(b.number, top) << int(r) << " " << b.year;
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// Closings of a holding's periods in every order, within a livestock year and
// across 1 October, each from the first number the window shows: on all four
// registers no number is given twice within a year, and the book's last
// number is the highest of its year.
TEST_P(SvinjeBookRegisters, ClosingsInEveryOrderGiveNoNumberTwiceInAYear)
{
    book(u"0412"_s);
    littersAcrossOctober(u"0412"_s);
    // In the second set, closing November first gives its farrowings 2025/1 and 2025/2. The period
    // from 1 September then numbers three litters from 1 in 2024 and, past 1 October, must go on
    // in 2025 from 3 and not from 1.
    const QList<QList<ClosedPeriod>> sets{
        {{day(2024, 10, 1), day(2024, 10, 31)}, {day(2024, 11, 1), day(2025, 1, 31)}},                   // one year
        {{day(2024, 9, 1), day(2024, 10, 31)}, {day(2024, 11, 1), day(2024, 11, 30)}},                    // the issue's
        {{day(2024, 9, 1), day(2024, 9, 30)}, {day(2024, 10, 1), day(2024, 10, 20)},
         {day(2024, 10, 21), day(2025, 2, 28)}},
        {{day(2024, 9, 10), day(2024, 10, 10)}, {day(2024, 10, 11), day(2024, 11, 10)},
         {day(2024, 11, 11), day(2025, 2, 28)}}};
    for (const Register r : {Register::Farrowings, Register::Piglets, Register::Weanings, Register::Matings})
        closeInEveryOrder(*session, r, u"0412"_s, sets, r != Register::Matings, [&](const ClosedPeriod &p) {
            const NumberingOutcome out = walk(r, u"0412"_s, p.from, p.to);
            EXPECT_TRUE(out.ok()) << out.result.text().toStdString();
        });
}

// The regional closings likewise: the farrowings and piglets set-based within
// one livestock year, the weanings and matings walked across 1 October.
TEST_P(SvinjeBookRegisters, RegionalClosingsInEveryOrderGiveNoNumberTwiceInAYear)
{
    book(u"RP03"_s);
    littersAcrossOctober(u"RP03"_s);
    // No period here crosses 1 October, because the set-based closing would refuse it with
    // YearsDiffer.
    const QList<QList<ClosedPeriod>> years{
        {{day(2024, 10, 1), day(2024, 10, 31)}, {day(2024, 11, 1), day(2024, 12, 31)}},
        {{day(2024, 9, 1), day(2024, 9, 30)}, {day(2024, 10, 1), day(2024, 10, 20)},
         {day(2024, 10, 21), day(2024, 12, 31)}}};
    const QList<QList<ClosedPeriod>> across{
        {{day(2024, 9, 10), day(2024, 10, 10)}, {day(2024, 10, 11), day(2024, 11, 10)},
         {day(2024, 11, 11), day(2025, 2, 28)}}};
    for (const Register r : {Register::Farrowings, Register::Piglets})
        closeInEveryOrder(*session, r, u"RP03"_s, years, true, [&](const ClosedPeriod &p) {
            // Read before each closing, since the piglet closing is refused if the number is no
            // longer the one after the highest.
            const FirstNumber first = firstNumber(*session, registerProfile(), numberedRegister(r), u"RP03"_s, p.from);
            const SetOutcome out = closeBySet(*session, registerProfile(), numberedRegister(r),
                                                      {.book = u"RP03"_s, .from = p.from, .to = p.to, .next = first.number,
                                                       .checkNext = r == Register::Piglets,
                                                       .fromTop = r == Register::Farrowings});
            EXPECT_TRUE(out.refusal == SetRefusal::None) << int(out.refusal) << out.result.text().toStdString();
        });
    for (const Register r : {Register::Weanings, Register::Matings})
        closeInEveryOrder(*session, r, u"RP03"_s, across, r == Register::Weanings, [&](const ClosedPeriod &p) {
            // Always has the weaning closing write the book's row, and None keeps the matings from
            // touching it. That is why only weanings are checked against the book's number.
            const NumberingOutcome out =
                walk(r, u"RP03"_s, p.from, p.to, r == Register::Weanings ? BookWrite::Always : BookWrite::None);
            EXPECT_TRUE(out.ok()) << out.result.text().toStdString();
        });
}

} // namespace svinje_bookregisters_test
