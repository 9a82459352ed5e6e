// Table 1 of an owner's goats on every engine: the goat categories by flag,
// sex and age, the kids of the kidding register since 30 September a year
// back, the list's query, the four orders, the print whole, and the final
// run's rows in the central table, none after a failed row.

#include "koze/milk/kozetable1.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/T1OVCE.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/tests/shows/flocktable1fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;
namespace cs = common::shows;

// Binds the shared Table 1 tests to Koze's tables and profile, and fixes the farm they run for.
struct KozeProgram : flocktable1test::Tables<kozetest::EngineTest, VLASNICI, MESTA, Sluzbe, HIDOVI>
{
    static const flock::shows::FlockTable1Profile &profile() { return flockTable1Profile(); }
    static flocktable1test::Farm farm()
    {
        // The clock is fixed because expected values hang on it: the mark 012-2025-12-15-100000 is
        // organisation 12 padded to three digits, then this date and time, and the kids' ages
        // count to this day. BPG0001 in the central rows is the holding prefix followed by the
        // owner's code.
        return {.now = QDateTime(QDate(2025, 12, 15), QTime(10, 0, 0)),
                .organisation = u"12"_s,
                .registryNumber = u"07654321"_s,
                .office = 2,
                .officeNumber = u"ROO-2"_s,
                .place = u"4"_s,
                .placeName = u"Sivac"_s,
                .owners = {u"0001"_s, u"0002"_s},
                .ownerName = u"Kozar "_s,
                .address = u"Glavna 1"_s,
                .holdingPrefix = u"BPG"_s,
                .holdings = {u"RS-K1"_s}};
    }
};

// Gives each test the same six goats and four register kids, all of owner 0001. The expected lists
// and the golden print rest on this set, so an animal added here changes them all.
class KozeTable1 : public flocktable1test::Table1Fixture<KozeProgram>
{
protected:
    void SetUp() override
    {
        Table1Fixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Tattoos run in another sequence than identifiers (RS-Y400 is T4, RS-Y200 is T5), so an
        // order by tattoo can't pass for one by identifier.
        struct Goat
        {
            const char *id, *tattoo;
            qint32 age;
            bool young, male;
            const char *owner = "0001";
        };
        for (const Goat &g : {Goat{"RS-Y200", "T5", 200, true, false}, Goat{"RS-Y400", "T4", 400, true, false},
                              Goat{"RS-Y100", "T3", 100, true, false}, Goat{"RS-BUCK", "T2", 900, false, true},
                              Goat{"RS-DOE", "T1", 900, false, false}, Goat{"RS-KREG", "T9", 100, false, false}})
            ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = QString::fromLatin1(g.id);
                o.TETOVIR = QString::fromLatin1(g.tattoo);
                o.SH_VLASNIKA = QString::fromLatin1(g.owner);
                // Birth is stored as a day number counted back from the run's day, so the age
                // stays exact whatever the date.
                o.DATUM = today - g.age;
                o.SILJEZE = g.young ? 1 : 0;
                o.POL = g.male ? u"M"_s : u"Ž"_s;
                o.HB = g.male ? u"HB-J1"_s : QString();
                o.RBNASMOTRI = g.male ? 4 : 0;
            }));
        // Kids: born 1 August and 1 February of this year, 1 September of the last, and one in the register already.
        for (const auto &[id, born] : {std::pair{"RS-KAUG", core::dayNumber(2025, 8, 1)},
                                       std::pair{"RS-KFEB", core::dayNumber(2025, 2, 1)},
                                       std::pair{"RS-KSEP", core::dayNumber(2024, 9, 1)},
                                       std::pair{"RS-KREG", core::dayNumber(2025, 8, 1)}})
            ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
                p.RECNO = QString::fromLatin1(id);
                p.ACS = QString::fromLatin1(id);
                // The tattoo is the identifier without "RS-", as KAUG, which sorts before the
                // goats' T1 to T9.
                p.TETOVIR = QString::fromLatin1(id).mid(3);
                p.DATUM = born;
                p.OPIS1 = u"bez mane"_s;
                p.SH_VLASNIKA = u"0001"_s;
            }));
    }
    // A whole run answering "Da" to both questions (or "Ne" to the send) in the order of `row`.
    QString run(bool send, int row = 0, const QString &query = QString())
    {
        return Table1Fixture::run({.send = send, .youngStock = true, .order = row, .query = query});
    }
    // The identifiers of the printed lines, in print order.
    static QStringList printedIds(const QString &text)
    {
        QStringList ids;
        // Takes the identifier from the cell after the line's ordinal number. Only capitals and
        // digits match, so a test animal with a lowercase identifier would silently drop out of
        // the result.
        static const QRegularExpression line(u"\\| \\d+ \\| (RS-[A-Z0-9]+) \\|"_s);
        for (auto it = line.globalMatch(text); it.hasNext();)
            ids << it.next().captured(1);
        return ids;
    }
    QStringList centralIds()
    {
        // EXPECT is used because ASSERT can't stand in a function that returns a value; a failure
        // is recorded and the function goes on.
        EXPECT_TRUE(session->access<T1OVCE>().open());
        data::Statement st(*session, u"SELECT RB, ID, KATEGORIJA, OZNAKA, IDROO, IDPKPO FROM {T1OVCE} "
                                     "WHERE IDOOO = '07654321' ORDER BY OZNAKA, RB"_s);
        EXPECT_TRUE(st.exec());
        QStringList rows;
        while (st.next())
            rows << QStringList{st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                                st.value(3).toString(), st.value(4).toString(), st.value(5).toString()}
                        .join(u' ');
        return rows;
    }
};

TEST_P(KozeTable1, TheGoatsAndTheKidsTakeTheirCategoriesAndTheQueryNarrowsTheGoats)
{
    const cs::Table1 t = read(true);
    ASSERT_FALSE(HasFailure());
    QHash<QString, QString> got;
    for (const cs::Table1Line &l : t.lines)
        got.insert(l.id, l.category);
    // The young flag decides before age: RS-Y100 and RS-KREG are both 100 days old, yet the
    // unflagged RS-KREG is a koza. Flagged goats go by age, 100 jare, 200 šilježe, 400 dviska.
    // Register kids have no flag: RS-KAUG at 136 days is jare, RS-KFEB at 317 šilježe. RS-KSEP,
    // born before 30 September 2024, is absent.
    const QHash<QString, QString> expected{{u"RS-Y200"_s, u"šilježe"_s}, {u"RS-Y400"_s, u"dviska"_s},
                                           {u"RS-Y100"_s, u"jare"_s},    {u"RS-BUCK"_s, u"jarac"_s},
                                           {u"RS-DOE"_s, u"koza"_s},     {u"RS-KAUG"_s, u"jare"_s},
                                           {u"RS-KREG"_s, u"koza"_s},
                                           {u"RS-KFEB"_s, u"šilježe"_s}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(t.counts.value(u"šilježe"_s), 2);
    // RS-Y100 and RS-KAUG. The hash keeps one entry per identifier, so the count is what shows a
    // second line for RS-KREG, which as a kid would make three.
    EXPECT_EQ(t.counts.value(u"jare"_s), 2);
    // The list's query over the goats; the kids stay.
    const QStringList bucks = printedIds(run(false, 2, u"OVC:POL = 'M'"_s));
    // RS-KREG is missing although the query removed its goat: a kid is left out for being among
    // the owner's goats, not for being on the printed list.
    EXPECT_EQ(bucks, (QStringList{u"RS-BUCK"_s, u"RS-KAUG"_s, u"RS-KFEB"_s}));
}

TEST_P(KozeTable1, AFinalRunPrintsAndSendsItsRowsInEachOrder)
{
    const QString printed = run(true);
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/table1.txt"));
    const QStringList central = centralIds();
    // RB follows the print order: goats by tattoo T1 to T9, then the kids, the elder first.
    EXPECT_EQ(central,
              (QStringList{u"1 RS-DOE koza 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"2 RS-BUCK jarac 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"3 RS-Y100 jare 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"4 RS-Y400 dviska 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"5 RS-Y200 šilježe 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"6 RS-KREG koza 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"7 RS-KFEB šilježe 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"8 RS-KAUG jare 012-2025-12-15-100000 ROO-2 BPG0001"_s}));
    // Row 1 goes by identifier with the buck last, row 2 by identifier alone, row 3 by tattoo with
    // kids and goats mixed.
    const QList<std::pair<int, QStringList>> orders{
        {1, {u"RS-DOE"_s, u"RS-KAUG"_s, u"RS-KFEB"_s, u"RS-KREG"_s, u"RS-Y100"_s, u"RS-Y200"_s, u"RS-Y400"_s,
             u"RS-BUCK"_s}},
        {2, {u"RS-BUCK"_s, u"RS-DOE"_s, u"RS-KAUG"_s, u"RS-KFEB"_s, u"RS-KREG"_s, u"RS-Y100"_s, u"RS-Y200"_s,
             u"RS-Y400"_s}},
        {3, {u"RS-KAUG"_s, u"RS-KFEB"_s, u"RS-DOE"_s, u"RS-BUCK"_s, u"RS-Y100"_s, u"RS-Y400"_s, u"RS-Y200"_s,
             u"RS-KREG"_s}}};
    for (const auto &[row, ids] : orders)
        EXPECT_EQ(printedIds(run(false, row)), ids) << row;
    // The four runs above answered "Ne" to the send, so the central rows must be unchanged.
    EXPECT_EQ(centralIds(), central);
}

TEST_P(KozeTable1, AFailedRowLeavesNoCentralRowsAndNoMark)
{
    // This row already holds the mark, holding and animal that the run will send, so the insert of
    // RS-Y200 fails after four rows have gone in.
    ASSERT_TRUE(datatest::insertRow<T1OVCE>(*session, [](T1OVCE &t) {
        // Another organisation number keeps this row out of centralIds, which reads 07654321 only.
        // An empty result then proves that the four earlier rows were withdrawn too.
        t.IDOOO = u"other"_s;
        t.OZNAKA = u"012-2025-12-15-100000"_s;
        t.IDPKPO = u"BPG0001"_s;
        t.ID = u"RS-Y200"_s;   // the fifth row read
    }));
    const QString printed = run(true);
    EXPECT_TRUE(shown.contains(u"Greska prilikom slanja u GOO. Pokusajte ponovo."_s));
    EXPECT_FALSE(printed.contains(u"012-2025"_s));
    EXPECT_TRUE(centralIds().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeTable1, HB_ENGINES);

} // namespace
