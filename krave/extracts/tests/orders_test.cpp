// The life of an extract order over Krave's tables: numbers, the owners a new
// order takes, the animals of the order (the extract condition, the cut-off
// date, the "K" sire), the per-owner counts, the send that gives the order its
// code and counts or changes nothing, and the certified copy taken once.

#include "kravetestsupport.h"
#include "krave/herdbook/kraveextractprofile.h"
#include "platform/core/tests/qtprint.h"

#include "common/extracts/orders.h"
#include "families/cattle/tests/extracts/printedtext.h"
#include "reportgolden.h"
#include "krave/extracts/kraveorderwindows.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIIZVODKRAVE.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/IZVNAL.h"
#include "krave_dict/tables/IZVSTAV.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

// Seeds one small herd in SetUp, then lets the tests drive the order calls of common::extracts
// with Krave's profile and reads the tables back by SQL. An order is a head row in IZVNAL plus one
// IZVSTAV row per owner. orderLines turns it into ExtractLine values, sendOrderExtract writes
// those to EIIZVODKRAVE and stores the mark in the head, and copyCertified finds the sent rows by
// that mark, so the calls build on each other in that sequence. The expected counts rest on the
// seeded animals: a new animal or a changed owner in SetUp shifts them.
class OrderTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so this one
        // has to stop by itself before it touches the session.
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"B1"_s;
            b.IME_BIKA = u"Bor"_s;
            // The central key that a line by this sire must carry: the tests look for 77 in
            // KLJUC_BIKA after a send and in sireKey.
            b.KLJUC = 77;
        });
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"K7"_s;
            b.IME_BIKA = u"Kosovac"_s;
        });
        // Returns the setter for an owner with cattle. The argument is inverted on its way into
        // the column: cattle(1) stores NEAKTIVAN 0, cattle(0) stores 1.
        auto cattle = [](int active) {
            return [active](krave::VLASNICI &v) {
                v.GOVEDA = 1;
                v.NEAKTIVAN = active ? 0 : 1;
            };
        };
        kravetest::Herd herd(*session);
        // The office of an owner comes through the place: P1 belongs to office 1 and P2 to office
        // 2, which is why 0003 is missing from the office 1 fill and present in the
        // organisation's.
        herd.place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .place(u"P2"_s, u"Šabac"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 2; })
            .owner(u"0001"_s, u"Petrović Marko"_s, u"P1"_s, cattle(1))
            .owner(u"0002"_s, u"Jovanović Ana"_s, u"P1"_s, cattle(1))
            .owner(u"0003"_s, u"Ilić Đorđe"_s, u"P2"_s, cattle(1))
            .owner(u"0004"_s, u"Nikolić Sava"_s, u"P1"_s, cattle(0))                       // inactive
            .owner(u"0005"_s, u"Savić Luka"_s, u"P1"_s, [](krave::VLASNICI &v) { v.GOVEDA = 0; })
            .animal(u"A1"_s, u"0001"_s, [](krave::GRLA &g) {
                g.HB = u"1234"_s;
                // CS4 decides the order of the lines within an owner, so A1, A2 and A3 get 0001,
                // 0002 and 0003 and the tests can address them by index.
                g.CS4 = u"0001"_s;
                g.OTAC = u"B1"_s;
            })
            .calving(u"A1"_s, early, 1)
            .calving(u"A1"_s, late, 2)                                                  // after the cut-off
            .insemination(u"A1"_s, early + 60)
            .animal(u"A2"_s, u"0001"_s, [](krave::GRLA &g) {
                // No herd-book number is set here, so the line falls back on the register number
                // and reads "RB-55".
                g.RB = u"55"_s;
                g.CS4 = u"0002"_s;
                g.OTAC = u"K7"_s;
            })
            .animal(u"A3"_s, u"0001"_s, [](krave::GRLA &g) {
                g.HB = u"."_s;                                                           // "." with a register number
                g.RB = u"56"_s;
                g.CS4 = u"0003"_s;
            })
            .animal(u"X1"_s, u"0001"_s, [](krave::GRLA &g) { g.HB = u"."_s; })          // no number
            .animal(u"X2"_s, u"0001"_s, [](krave::GRLA &g) {
                g.HB = u"9"_s;
                g.RB = u"-"_s;                                                           // never listed
            })
            .animal(u"X3"_s, u"0001"_s, [](krave::GRLA &g) {
                g.HB = u"8"_s;
                g.JUNICA = 1;
            })
            .animal(u"X4"_s, u"0001"_s, [](krave::GRLA &g) {
                g.HB = u"7"_s;
                g.STATUS = u"I"_s;
            })
            .animal(u"X5"_s, u"0001"_s, [](krave::GRLA &g) {
                g.HB = u"6"_s;
                g.FLAG2 = 1;
            })
            .animal(u"B1"_s, u"0003"_s, [](krave::GRLA &g) { g.HB = u"HB-5"_s; })
            .animal(u"N1"_s, u"0004"_s, [](krave::GRLA &g) { g.HB = u"4"_s; });        // inactive owner
    }

    // Writes only the head and the owner rows; the animal counts are left to recountOrder or to a
    // send. An empty list gives an order without owners, ready for fillOrderOwners.
    void order(qint32 number, QStringList owners)
    {
        datatest::insertRow<krave::IZVNAL>(*session, [&](krave::IZVNAL &o) {
            o.BROJ = number;
            o.VRSTA = u"Izvod"_s;
        });
        for (const QString &owner : owners)
            datatest::insertRow<krave::IZVSTAV>(*session, [&](krave::IZVSTAV &l) {
                l.BROJ = number;
                l.SH_VLASNIKA = owner;
            });
    }

    // Gives the first column of the first row as an integer. A statement that fails or returns no
    // row gives -1, which no expectation here uses, so a broken query cannot pass as a count of 0.
    int count(const QString &sql)
    {
        data::Statement s(*session, sql);
        return s.exec() && s.next() ? s.value(0).toInt() : -1;
    }

    // Looks the head up by number through the session's shared record: the key field is set first,
    // then fetch fills the rest. The result is a copy, so a later head() call does not change one
    // already held. A missing order is reported as a failure, but the test goes on.
    krave::IZVNAL head(qint32 number)
    {
        krave::IZVNAL &o = session->record<krave::IZVNAL>();
        o.BROJ = number;
        EXPECT_TRUE(session->access<krave::IZVNAL>().fetch(krave::IZVNAL::Key::PO_BROJU));
        return o;
    }

    // The two calving dates of A1, a year apart. Any cut-off from early up to late - 1 separates
    // them.
    const qint32 early = core::dayNumber(2024, 3, 1);
    const qint32 late = core::dayNumber(2025, 3, 1);
    // Fixed, because the mark of a send is built from it: 2025-08-01 at 9:30:15 becomes
    // "2025-08-01-093015", and the printed supplement is compared with a stored text.
    const QDateTime now{QDate(2025, 8, 1), QTime(9, 30, 15)};
    const ex::ExtractOrganisation org{u"1234"_s, u"PSS Mačva"_s, 2025};
};

} // namespace

// Each test of the fixture runs once for each engine in KRAVE_ENGINES, so the SQL written in the
// tests has to be valid on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, OrderTest, KRAVE_ENGINES);

TEST_P(OrderTest, NumbersAndTheOwnersANewOrderTakes)
{
    data::Result error;
    // Without any order the numbering starts at 1. After order 7 the next is 8, so the number
    // follows the highest one and does not fill the gap from 1 to 6.
    EXPECT_EQ(ex::nextOrderNumber(*session, krave::herdbook::extractProfile(), &error), 1);
    ASSERT_TRUE(error) << error.text().toStdString();
    order(7, {});
    EXPECT_EQ(ex::nextOrderNumber(*session, krave::herdbook::extractProfile()), 8);
    EXPECT_TRUE(ex::orderNumberTaken(*session, krave::herdbook::extractProfile(), 7));
    EXPECT_FALSE(ex::orderNumberTaken(*session, krave::herdbook::extractProfile(), 8));

    // The fill holds the office tick, the office number and the organisation tick. Exactly one
    // tick must be set for owners to be taken; both or neither give 0 lines without an error.
    const struct { ex::OwnerFill fill; int lines; } cases[] = {
        {{true, 1, false}, 2},    // office 1: the active cattle owners 0001, 0002
        {{false, 0, true}, 3},    // the organisation: 0001, 0002, 0003
        {{true, 1, true}, 0},     // both ticked: none
        {{false, 0, false}, 0},
        {{true, 9, false}, 0},    // an office without owners
    };
    qint32 number = 10;
    for (const auto &c : cases) {
        // Each case fills an order of its own, 11 to 15, so the rows counted by BROJ below cannot
        // come from an earlier case.
        order(++number, {});
        EXPECT_EQ(ex::fillOrderOwners(*session, krave::herdbook::extractProfile(), number, c.fill, &error), c.lines) << number;
        EXPECT_TRUE(error) << error.text().toStdString();
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM {IZVSTAV} WHERE BROJ = %1"_s.arg(number)), c.lines) << number;
    }
    // Looks across all the orders filled above: neither the inactive owner 0004 nor 0005, who has
    // no cattle, got in by either route.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {IZVSTAV} WHERE SH_VLASNIKA IN ('0004', '0005')"_s), 0);
}

TEST_P(OrderTest, AnimalsOfTheOrderAndTheirCounts)
{
    order(1, {u"0001"_s, u"0004"_s});
    order(2, {});
    ASSERT_TRUE(ex::recountOrder(*session, krave::herdbook::extractProfile(), 1));
    // Of the eight animals of 0001 only A1, A2 and A3 meet the extract condition. X1 has no
    // number, X2 has "-" as its register number, X3 is a heifer, X4 has status "I" and X5 has
    // FLAG2 set.
    EXPECT_EQ(count(u"SELECT BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 1 AND SH_VLASNIKA = '0001'"_s), 3);
    EXPECT_EQ(count(u"SELECT BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 1 AND SH_VLASNIKA = '0004'"_s), 1);   // counted, not listed

    data::Result error;
    // The braces hold the order number, the cut-off date and the identifiers to keep. A cut-off of
    // 0 sets no limit, and an empty third value keeps all the animals.
    QList<ex::ExtractLine> lines = ex::orderLines(*session, krave::herdbook::extractProfile(), {1, 0, {}}, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2].id, u"A3"_s);
    EXPECT_EQ(lines[0].id, u"A1"_s);
    EXPECT_EQ(lines[0].number, u"HB-1234"_s);
    EXPECT_EQ(lines[0].sire, u"B1,Bor"_s);
    EXPECT_EQ(lines[0].lastCalving, late);
    EXPECT_EQ(lines[0].parity, 2);
    // The insemination at early + 60 precedes the calving at late, so it belongs to the earlier
    // cycle and 0 stands for none.
    EXPECT_EQ(lines[0].lastInsemination, 0);            // before the last calving
    EXPECT_EQ(lines[1].id, u"A2"_s);
    EXPECT_EQ(lines[1].number, u"RB-55"_s);
    EXPECT_EQ(lines[1].sire, u"Kosovac"_s);              // a "K" sire: the name, no number
    EXPECT_TRUE(lines[1].sireNumber.isEmpty());

    // The cut-off date leaves the later calving out: the insemination after the first stays.
    lines = ex::orderLines(*session, krave::herdbook::extractProfile(), {1, late - 1, {}}, &error);
    // The cut-off changes what is read about a calving, not which animals are listed: the same
    // three lines must come back.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].lastCalving, early);
    EXPECT_EQ(lines[0].parity, 1);
    EXPECT_EQ(lines[0].lastInsemination, early + 60);

    // The list's query keeps its animals only; an order without lines has none.
    lines = ex::orderLines(*session, krave::herdbook::extractProfile(), {1, 0, QSet<QString>{u"A2"_s}}, &error);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].id, u"A2"_s);
    EXPECT_TRUE(ex::orderLines(*session, krave::herdbook::extractProfile(), {2, 0, {}}, &error).isEmpty());
}

TEST_P(OrderTest, SendGivesTheOrderItsCodeAndCountsOrChangesNothing)
{
    order(1, {u"0001"_s, u"0002"_s, u"0003"_s});
    const QList<ex::ExtractLine> lines = ex::orderLines(*session, krave::herdbook::extractProfile(), {1, 0, {}});
    // Three lines are A1, A2 and A3 of owner 0001, the fourth is B1 of 0003. Owner 0002 is on the
    // order but has no animal.
    ASSERT_EQ(lines.size(), 4);
    const ex::ExtractSendOutcome out =
        ex::sendOrderExtract(*session, krave::herdbook::extractProfile(), 1, lines, org, core::dayNumber(2025, 8, 1), now);
    ASSERT_TRUE(out.sent) << out.error.toStdString();
    EXPECT_EQ(out.mark, u"2025-08-01-093015"_s);
    krave::IZVNAL o = head(1);
    // Trimmed on reading, so that a column padded with blanks still compares equal to the mark.
    EXPECT_EQ(o.POSLEDNJI_KOD.trimmed(), out.mark);
    EXPECT_EQ(o.BROJ_GRLA, 4);
    // Counts the owners that have lines, 0001 and 0003, not the three owner rows of the order.
    EXPECT_EQ(o.BROJ_VLASNIKA, 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {EIIZVODKRAVE} WHERE DOPUNA = 0 AND OZNAKA = '2025-08-01-093015'"_s), 4);
    EXPECT_EQ(count(u"SELECT MAX(REDBR) FROM {EIIZVODKRAVE}"_s), 4);
    EXPECT_EQ(count(u"SELECT KLJUC_BIKA FROM {EIIZVODKRAVE} WHERE ID = 'A1'"_s), 77);
    // COALESCE lets NULL and an empty string both pass as "no sire number", whichever of the two
    // the engine stored.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {EIIZVODKRAVE} WHERE ID = 'A2' AND COALESCE(OTAC_HB, '') = ''"_s), 1);

    // An order that cannot take its code: nothing is sent at all.
    const ex::ExtractSendOutcome lost = ex::sendOrderExtract(*session, krave::herdbook::extractProfile(), 99, lines, org, core::dayNumber(2025, 8, 1), now);
    // Order 99 has no head row to take the code. The outcome then carries a failure text in place
    // of a mark, and the row count stays at the 4 of the first send.
    EXPECT_FALSE(lost.sent);
    EXPECT_EQ(lost.mark, u"NEUSPELO SLANJE eIZVODA"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), 4);
    EXPECT_EQ(head(1).POSLEDNJI_KOD.trimmed(), out.mark);
}

TEST_P(OrderTest, TheCertifiedCopyIsTakenOnce)
{
    order(1, {u"0001"_s});
    const ex::ExtractSendOutcome out = ex::sendOrderExtract(*session, krave::herdbook::extractProfile(), 1, ex::orderLines(*session, krave::herdbook::extractProfile(), {1, 0, {}}), org,
                                                            core::dayNumber(2025, 8, 1), now);
    ASSERT_TRUE(out.sent) << out.error.toStdString();
    data::Result error;
    // The copy is found by the mark and the organisation's code together, so both must be those
    // used in the send.
    ex::CertifiedCopy copy = ex::copyCertified(*session, krave::herdbook::extractProfile(), out.mark, org.id, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    EXPECT_TRUE(copy.copied);
    EXPECT_EQ(copy.rows, 3);
    copy = ex::copyCertified(*session, krave::herdbook::extractProfile(), out.mark, org.id, &error);
    // A repeat is not an error: it reports alreadyThere, and the table keeps its 3 rows instead of
    // growing to 6.
    EXPECT_TRUE(copy.alreadyThere);
    EXPECT_FALSE(copy.copied);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {IZVODI_OVERENI}"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {IZVODI_OVERENI} WHERE HB = 'HB-1234' AND DOPUNA = 0"_s), 1);
}

TEST_P(OrderTest, TheOrganisationsExtractInTheOrderOfIdentifiers)
{
    // B1 is here the animal of owner 0003, not the sire with the same code in BIKOVI. Owner "999"
    // has no row among the owners, yet the herd-book list must still hold the animal.
    exec(u"UPDATE {GRLA} SET SH_VLASNIKA = '999' WHERE IDG = 'B1'"_s);
    data::Result error;
    auto ids = [](const QList<ex::ExtractLine> &lines) {
        QStringList out;
        for (const ex::ExtractLine &l : lines)
            out << l.id;
        return out;
    };
    // Herd-book cows: "." and a register number alone are out, owner "999" in.
    const QList<ex::ExtractLine> herdBook = ex::organisationLines(*session, krave::herdbook::extractProfile(), false, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    // N1 is in although its owner is inactive, unlike in the lines of an order. The heifer X3, X4
    // with status "I" and X5 with FLAG2 stay out of both lists.
    EXPECT_EQ(ids(herdBook), (QStringList{u"A1"_s, u"B1"_s, u"N1"_s, u"X2"_s}));
    // With register numbers: "." with a number in, owner "999" out.
    EXPECT_EQ(ids(ex::organisationLines(*session, krave::herdbook::extractProfile(), true, &error)),
              (QStringList{u"A1"_s, u"A2"_s, u"A3"_s, u"N1"_s, u"X1"_s, u"X2"_s}));
    EXPECT_EQ(herdBook[0].sireCode, u"B1"_s);
    EXPECT_EQ(herdBook[0].sireKey, 77);
}

TEST_P(OrderTest, ASupplementTakesTheMarkedAnimalsOrThePeriodsFirstCalversAndSendsThemAsSupplement)
{
    order(5, {u"0001"_s, u"0004"_s});
    // Marked: a cow without a number and a heifer belong on the supplement too; a culled
    // animal never; an inactive owner's animal is counted but not listed.
    for (const char *id : {"A1", "X1", "X3", "X4", "N1", "B1"})
        exec(u"UPDATE {GRLA} SET FLAG3 = 1 WHERE IDG = :id"_s, {{u"id"_s, QString::fromLatin1(id)}});
    ASSERT_TRUE(ex::recountOrder(*session, krave::herdbook::extractProfile(), 5, ex::OrderKind::Supplement));
    // Owner 0001 counts A1, X1 and X3. B1 is marked too, but its owner 0003 is not on this order.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 5 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|3"_s, u"0004|1"_s}));
    data::Result error;
    const QList<ex::ExtractLine> marked = ex::orderLines(*session, krave::herdbook::extractProfile(), {5, 0, {}, ex::OrderKind::Supplement}, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    QStringList ids;
    for (const ex::ExtractLine &l : marked)
        ids << l.id;
    // X1 and X3 have no short number and sort before A1 with 0001; between the two the identifier
    // decides.
    EXPECT_EQ(ids, (QStringList{u"X1"_s, u"X3"_s, u"A1"_s}));   // owner, short number, identifier
    EXPECT_EQ(marked[2].number, u"HB-1234"_s);

    // Sent as a supplement: DOPUNA 9, the order takes the code and counts in the same transaction.
    const ex::ExtractSendOutcome out = ex::sendOrderExtract(*session, krave::herdbook::extractProfile(), 5, marked, org, core::dayNumber(2025, 8, 1), now, 9);
    ASSERT_TRUE(out.sent) << out.error.toStdString();
    EXPECT_EQ(rows(u"SELECT DOPUNA, COUNT(*) FROM {EIIZVODKRAVE} GROUP BY DOPUNA"_s), QStringList{u"9|3"_s});
    const krave::IZVNAL o = head(5);
    EXPECT_EQ(o.POSLEDNJI_KOD.trimmed(), out.mark);
    EXPECT_EQ(o.BROJ_GRLA, 3);
    EXPECT_EQ(o.BROJ_VLASNIKA, 1);
    // Printed as the owner's extract under the mark sent.
    krave::extracts::OrderPrint print(marked, out.mark, core::dayNumber(2025, 8, 1),
                                      krave::extracts::orderLayout(ex::OrderKind::Supplement));
    report::testing::expectMatchesGolden(cattletest::printedText(*print.controller),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/supplement.txt"));

    // The first-calvers of a period: the mark plays no part.
    ASSERT_TRUE(krave::extracts::fillFirstCalvers(*session, early, early, u"#zzz_ainc"_s));
    ASSERT_TRUE(ex::recountOrder(*session, krave::herdbook::extractProfile(), 5, ex::OrderKind::FirstCalvers));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 5 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|1"_s, u"0004|0"_s}));
    const QList<ex::ExtractLine> firstCalvers = ex::orderLines(*session, krave::herdbook::extractProfile(), {5, 0, {}, ex::OrderKind::FirstCalvers}, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    ASSERT_EQ(firstCalvers.size(), 1);
    EXPECT_EQ(firstCalvers[0].id, u"A1"_s);
    // The period only selects the animal. Without a cut-off the line still shows the latest
    // calving, a year after the period.
    EXPECT_EQ(firstCalvers[0].lastCalving, late);
    krave::extracts::OrderPrint firstCalversPrint(firstCalvers, QString(), core::dayNumber(2025, 8, 1),
                                                  krave::extracts::orderLayout(ex::OrderKind::FirstCalvers));
    report::testing::expectMatchesGolden(cattletest::printedText(*firstCalversPrint.controller),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/supplement_firstcalvers.txt"));
}

// The dam's number read from her own row when the animal holds none: her
// herd-book number with its prefix, else her register number, none for a
// register number "-"; an insemination on the day of the last calving stays.
TEST_P(OrderTest, TheDamsNumberComesFromHerRowAndAnInseminationOnTheCalvingDayStays)
{
    // Adds to the herd from SetUp. The dams belong to 0003, who is not on order 3, so only C1, C2
    // and C3 are listed.
    kravetest::Herd herd(*session);
    herd.animal(u"D1"_s, u"0003"_s, [](krave::GRLA &g) {
            g.RB = u"-"_s;
            g.DEOGME = u"A"_s;
        })
        .animal(u"D2"_s, u"0003"_s, [](krave::GRLA &g) {
            g.HB = u"HB-9"_s;
            g.DEOGME = u"B"_s;
        })
        .animal(u"D3"_s, u"0003"_s, [](krave::GRLA &g) { g.RB = u"44"_s; })
        .animal(u"C1"_s, u"0002"_s, [](krave::GRLA &g) {
            g.HB = u"12"_s;
            g.CS4 = u"0001"_s;
            g.IDM = u"D1"_s;
        })
        .calving(u"C1"_s, early, 1, [](krave::Promene &p) { p.RECID = u"C1-1"_s; })
        .insemination(u"C1"_s, early)
        .animal(u"C2"_s, u"0002"_s, [](krave::GRLA &g) {
            g.HB = u"13"_s;
            g.CS4 = u"0002"_s;
            g.IDM = u"D2"_s;
        })
        .animal(u"C3"_s, u"0002"_s, [](krave::GRLA &g) {
            g.HB = u"RB14"_s;
            g.CS4 = u"0003"_s;
            g.IDM = u"D3"_s;
        });
    order(3, {u"0002"_s});
    data::Result error;
    const QList<ex::ExtractLine> lines = ex::orderLines(*session, krave::herdbook::extractProfile(), {3, 0, {}}, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    ASSERT_EQ(lines.size(), 3);
    // Prefixes are added only where missing: "12" becomes "HB-12", while "HB-9" and "RB14" stay as
    // they are. D1 shows that the dam's part is given even when she has no usable number.
    const struct { const char *id, *number, *damNumber, *damPart; } cases[] = {
        {"C1", "HB-12", "", "A"},
        {"C2", "HB-13", "HB-9", "B"},
        {"C3", "RB14", "RB-44", ""},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].id, QString::fromLatin1(cases[i].id));
        EXPECT_EQ(lines[i].number, QString::fromLatin1(cases[i].number)) << cases[i].id;
        EXPECT_EQ(lines[i].damId, QString::fromLatin1(cases[i].id).replace(u'C', u'D')) << cases[i].id;
        EXPECT_EQ(lines[i].damNumber, QString::fromLatin1(cases[i].damNumber)) << cases[i].id;
        EXPECT_EQ(lines[i].damPart, QString::fromLatin1(cases[i].damPart)) << cases[i].id;
    }
    EXPECT_EQ(lines[0].lastCalving, early);
    // The insemination falls on the same day as the calving and is kept: only an earlier one is
    // dropped, as for A1 above.
    EXPECT_EQ(lines[0].lastInsemination, early);
}
