// The central registry's shows taken into the sheep register on every engine:
// the summaries by office and owner, the matching of a show row to its sheep,
// the measurement and class slots, the wool rows and a failing sheep, and the
// made-up wool of the rows without any.

#include "showsfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_shows_test;
using flock::shows::Measurement;
using flock::shows::RegistrySelection;
using flock::shows::RegistryShows;
using flock::shows::ShowHistory;
using flock::shows::YearClass;

// The fixture base supplies the helpers the tests share: addSheep fills the register, addRow the
// central rows, take runs the transfer, and storedAnimal and woolRows read back what was stored.
// addRow's arguments run office, year, holding, identifier, tattoo, key, show day, show number,
// class and wool; the last two may be left out.
class OvceRegistryShows : public flockshowstest::RegistryShowsFixture<ShowsTest, ShowsTraits>
{
};

// Summarising fills two tables, one row per office and year and one per owner, office and year.
// Both are read back with ORDER BY, since the lists are compared in order.
TEST_P(OvceRegistryShows, SummarisesTheOfficesAndTheActiveOwnersTheOrganisationHas)
{
    // R1 in 2021: V1 three sheep, V2 (inactive) one, an unknown holding two;
    // R2 in 2021: only the unknown holding; R1 in 2020: V1 one; another organisation's row.
    for (int i = 0; i < 3; ++i)
        addRow(u"R1"_s, 2021, u"B1"_s, u"RS1%1"_s.arg(i), u"T%1"_s.arg(i), 0, day(2021, 5, 1), i + 1);
    // The inactive owner's sheep counts among the office's animals but adds no owner: R1 in 2021
    // ends with 3 + 1 + 2 = 6 animals and 1 owner.
    addRow(u"R1"_s, 2021, u"B2"_s, u"RS20"_s, u"T20"_s, 0, day(2021, 5, 1), 4);
    addRow(u"R1"_s, 2021, u"B9"_s, u"RS90"_s, u"T90"_s, 0, day(2021, 5, 1), 5);
    addRow(u"R1"_s, 2021, u"B9"_s, u"RS91"_s, u"T91"_s, 0, day(2021, 5, 1), 6);
    addRow(u"R2"_s, 2021, u"B9"_s, u"RS92"_s, u"T92"_s, 0, day(2021, 6, 1), 1);
    addRow(u"R1"_s, 2020, u"B1"_s, u"RS10"_s, u"T0"_s, 0, day(2020, 5, 1), 1);
    // This row shares office R1 and year 2021 with the rows above and differs by organisation. If
    // summarise("M12") did not filter by organisation, the office would show 7 animals instead of
    // 6.
    ASSERT_TRUE(datatest::insertRow<SMOTRAGOO>(*session, [](SMOTRAGOO &r) {
        r.IDOOO = u"M99"_s;
        r.IDROO = u"R1"_s;
        r.OZNAKAPERIODA = 2021;
        r.ACS = u"X1"_s;
    }));

    // The call answers its failed steps only, so an empty list means success. Each failure is
    // reported with its message and the test goes on to compare the tables.
    const QList<common::shows::StepResult> failed = shows->summarise(u"M12"_s);
    for (const auto &f : failed)
        ADD_FAILURE() << f.message.toStdString();

    data::Statement offices(*session, u"SELECT IDROO, OZNAKAPERIODA, UKVLASNIKA, UKGRLA, SH_SLUZBE, NAZIVROO "
                                      "FROM {SMOTRAROO} ORDER BY IDROO, OZNAKAPERIODA"_s);
    ASSERT_TRUE(offices.exec());
    QStringList got;
    while (offices.next())
        got << u"%1 %2 %3 %4 %5 %6"_s.arg(offices.value(0).toString().trimmed(), offices.value(1).toString().trimmed())
                   .arg(offices.value(2).toInt())
                   .arg(offices.value(3).toInt())
                   .arg(offices.value(4).toInt())
                   .arg(offices.value(5).toString().trimmed());
    // R2 has only the unknown holding, so it counts 0 owners and 1 animal, with code 0 and an
    // empty name. The blank that ends its text comes from the format and belongs to the expected
    // value.
    EXPECT_EQ(got, (QStringList{u"R1 2020 1 1 3 ROO Novi Sad"_s, u"R1 2021 1 6 3 ROO Novi Sad"_s, u"R2 2021 0 1 0 "_s}));

    data::Statement owners(*session, u"SELECT IDROO, OZNAKAPERIODA, ID_VLASNIKA, UKGRLA, SH_VLASNIKA, NAZIVV "
                                     "FROM {SMOTRAVLA} ORDER BY IDROO, OZNAKAPERIODA"_s);
    ASSERT_TRUE(owners.exec());
    got.clear();
    while (owners.next())
        got << u"%1 %2 %3 %4 %5 %6"_s.arg(owners.value(0).toString().trimmed(), owners.value(1).toString().trimmed(),
                                          owners.value(2).toString().trimmed())
                   .arg(owners.value(3).toInt())
                   .arg(owners.value(4).toString().trimmed(), owners.value(5).toString().trimmed());
    // Holdings B2 and B9 get no owner row, though their animals are in the office totals above.
    EXPECT_EQ(got, (QStringList{u"R1 2020 B1 1 V1 Vlasnik V1"_s, u"R1 2021 B1 3 V1 Vlasnik V1"_s}));
}

// One take over rows that each reach a different matching rule. The sheep and rows are all laid
// down first, so the counts of the result also show that no row was taken by the wrong sheep.
TEST_P(OvceRegistryShows, MatchesEachRowToItsSheepByIdentifierOrByTattooWithinTheOwner)
{
    const qint32 show = day(2021, 5, 10);
    // By identifier in lower case: the register's key becomes the row's.
    addSheep(u"RS001"_s, u"T1"_s, u"V1"_s, 100);
    // The keys differ here, 100 in the register and 555 in the row, so a match by identifier does
    // not depend on the key.
    addRow(u"R1"_s, 2021, u"B1"_s, u"rs001"_s, u"T1"_s, 555, show, 1, u"E"_s);
    // By tattoo with the owner's holding: keys 0 and 0 match.
    addSheep(u"RS002"_s, u"T2"_s, u"V1"_s, 0);
    // NEW002 is no identifier in the register, which leaves the tattoo, the owner behind holding
    // B1 and the key to find the sheep.
    addRow(u"R1"_s, 2021, u"B1"_s, u"NEW002"_s, u"T2"_s, 0, show, 2, u"I"_s);
    // The tattoo with key 0 under another owner: no sheep takes the row.
    addSheep(u"RS003"_s, u"T3"_s, u"V3"_s, 0);
    addRow(u"R1"_s, 2021, u"B1"_s, u"NEW003"_s, u"T3"_s, 0, show, 3);
    // Two sheep with one tattoo: only the one with the row's key.
    addSheep(u"RS004"_s, u"T4"_s, u"V1"_s, 7);
    addSheep(u"RS005"_s, u"T4"_s, u"V1"_s, 0);
    // The row's key 0 picks RS005; RS004 bears the same tattoo and owner but key 7, and must stay
    // untouched.
    addRow(u"R1"_s, 2021, u"B1"_s, u"NEW004"_s, u"T4"_s, 0, show, 4, u"II"_s);
    // A sheep shown later than the row keeps its data, quietly.
    addSheep(u"RS006"_s, u"T6"_s, u"V1"_s, 0, [&](Ovce &o) {
        // Five days after the row's show, so the row is older than what the register holds. Such a
        // row is read, but counts neither as taken nor as a failure.
        o.DATUMSMOTRE = show + 5;
        o.KLASA = u"E"_s;
    });
    addRow(u"R1"_s, 2021, u"B1"_s, u"RS006"_s, u"T6"_s, 0, show, 6, u"III"_s);
    // An equal date is taken again.
    addSheep(u"RS007"_s, u"T7"_s, u"V1"_s, 0, [&](Ovce &o) { o.DATUMSMOTRE = show; });
    // Both values are too large for their fields: the number exceeds 16 bits and the class has
    // four characters. The checks below show what is stored of each.
    addRow(u"R1"_s, 2021, u"B1"_s, u"RS007"_s, u"T7"_s, 0, show, 70007, u"IIIX"_s);
    // Another office's row is not read.
    addSheep(u"RS008"_s, u"T8"_s, u"V1"_s, 0);
    addRow(u"R2"_s, 2021, u"B1"_s, u"RS008"_s, u"T8"_s, 0, show, 8);

    const flock::shows::TakeResult result = take(u"R1"_s, 2021);
    ASSERT_TRUE(result.result);
    // Read are RS001, NEW002, NEW003, NEW004, RS006 and RS007. Four are taken, NEW003 fails for
    // want of a sheep, and RS006 is passed over, so taken and failures together make 5 of the 6.
    EXPECT_EQ(result.read, 6);
    EXPECT_EQ(result.taken, 4);
    ASSERT_EQ(result.failures.size(), 1);
    // A failure names the row by the central registry's identifier and tattoo, as there is no
    // register sheep to name.
    EXPECT_EQ(result.failures[0].identifier, u"NEW003"_s);
    EXPECT_EQ(result.failures[0].tattoo, u"T3"_s);

    const Ovce first = storedAnimal(u"RS001"_s);
    EXPECT_EQ(first.KLJUC, 555);
    EXPECT_EQ(first.DATUMSMOTRE, show);
    EXPECT_EQ(first.RBNASMOTRI, 1);
    EXPECT_EQ(first.KLASA, u"E"_s);
    EXPECT_EQ(first.GOD1, 2021);
    EXPECT_EQ(first.KL1, u"E"_s);
    EXPECT_EQ(first.DATUMM1, show);
    EXPECT_EQ(first.VG1, 70);   // 70.9 cut
    EXPECT_EQ(first.OBIM1, 9);
    EXPECT_DOUBLE_EQ(first.TEZ1, 60);
    EXPECT_EQ(storedAnimal(u"RS002"_s).KL1, u"I"_s);
    EXPECT_EQ(storedAnimal(u"RS003"_s).DATUMSMOTRE, 0);
    EXPECT_EQ(storedAnimal(u"RS004"_s).DATUMSMOTRE, 0);
    EXPECT_EQ(storedAnimal(u"RS005"_s).KL1, u"II"_s);
    const Ovce later = storedAnimal(u"RS006"_s);
    EXPECT_EQ(later.KLASA, u"E"_s);
    EXPECT_EQ(later.GOD1, 0);
    const Ovce equal = storedAnimal(u"RS007"_s);
    EXPECT_EQ(equal.KLASA, u"III"_s);                   // three characters kept
    // The show number keeps its low 16 bits: 70007 - 65536 = 4471.
    EXPECT_EQ(equal.RBNASMOTRI, 70007 & 0xFFFF);
    EXPECT_EQ(storedAnimal(u"RS008"_s).DATUMSMOTRE, 0);

    // Taken twice is taken once: the same slots, no second production row.
    const flock::shows::TakeResult again = take(u"R1"_s, 2021);
    // The count is again 4 because a sheep whose last show is on the row's own day is taken again.
    // Slot 2 staying empty shows that the year's slot was reused.
    EXPECT_EQ(again.taken, 4);
    const Ovce twice = storedAnimal(u"RS001"_s);
    EXPECT_EQ(twice.GOD2, 0);
    EXPECT_EQ(twice.DATUMM2, 0);
}

// The optional third argument of take narrows the office's rows to one holding. B3 belongs to
// owner V3, so V1's row of the same office and year is not even counted as read.
TEST_P(OvceRegistryShows, OneOwnersTakeReadsOnlyThatOwnersRows)
{
    const qint32 show = day(2021, 5, 10);
    addSheep(u"RS001"_s, u"T1"_s, u"V1"_s, 0);
    addSheep(u"RS031"_s, u"T31"_s, u"V3"_s, 0);
    addRow(u"R1"_s, 2021, u"B1"_s, u"RS001"_s, u"T1"_s, 0, show, 1);
    addRow(u"R1"_s, 2021, u"B3"_s, u"RS031"_s, u"T31"_s, 0, show, 2);
    const flock::shows::TakeResult result = take(u"R1"_s, 2021, u"B3"_s);
    EXPECT_EQ(result.read, 1);
    EXPECT_EQ(result.taken, 1);
    EXPECT_EQ(storedAnimal(u"RS001"_s).DATUMSMOTRE, 0);
    EXPECT_EQ(storedAnimal(u"RS031"_s).DATUMSMOTRE, show);
}

// The measurement slots of three dates and the show year: what each slot holds after the show.
struct ShiftCase
{
    // Printed with a failed comparison, to tell which case broke.
    const char *name;
    int first, second, third;   // years of the slots' dates (0: empty)
    bool equalLast;             // the second and third slots on one day
    int showYear;
    QList<int> expected;        // years of the slots' dates afterwards
};

// Works on a ShowHistory in memory, without a session, so it is a plain TEST that runs once and
// not once per engine.
TEST(OvceMeasurementSlots, ShiftAndEnterTheShowYear)
{
    // The slots shift only when all three are filled and the last is not of the show year. In the
    // last case 2020, 2022, 2021 shifts to 2022, 2021, empty; the show then replaces the 2022 slot
    // where it stands, so the third stays empty. With equal dates in slots two and three, the pair
    // leaves a single slot of 2020.
    const ShiftCase cases[] = {
        {"three earlier years", 2019, 2020, 2021, false, 2022, {2020, 2021, 2022}},
        {"equal dates in two and three", 2019, 2020, 2020, true, 2022, {2020, 2022, 0}},
        {"the last slot of the show year", 2019, 2020, 2022, false, 2022, {2019, 2020, 2022}},
        {"a free slot", 2020, 0, 0, false, 2022, {2020, 2022, 0}},
        {"the second slot of the show year", 2020, 2022, 2021, false, 2022, {2022, 2021, 0}},
    };
    for (const ShiftCase &c : cases) {
        ShowHistory h;
        int n = 0;
        for (int year : {c.first, c.second, c.third}) {
            ++n;
            // Slot n is dated n March of its year, and with equalLast slots two and three both
            // fall on 1 March, which makes their day numbers equal. Day 0 marks an empty slot.
            const qint32 d = year == 0 ? 0 : core::dayNumber(year, 3, c.equalLast && n >= 2 ? 1 : n);
            h.measurements << Measurement{d, year == 0 ? 0.0 : 50.0 + n, QList<int>(8, n), n};
        }
        // The years 2010 to 2017 fill all eight slots and none is the show year 2022, so there is
        // neither a free slot nor one to overwrite.
        for (int i = 0; i < 8; ++i)
            h.classes << YearClass{2010 + i, u"I"_s, i};
        // The shift has to come before the entry: in the first case it is what frees the third
        // slot for 2022.
        flock::shows::shiftMeasurements(h, c.showYear);
        flock::shows::enterShow(h, c.showYear, Measurement{core::dayNumber(c.showYear, 5, 1), 70, QList<int>(8, 9), 0},
                                 {c.showYear, u"III"_s, 5}, QList<int>(8, 2));
        QList<int> years;
        // An empty slot is written as 0 directly, because day 0 stands for no date and has no year
        // to compare.
        for (const Measurement &m : h.measurements)
            years << (m.day == 0 ? 0 : core::yearOf(m.day));
        EXPECT_EQ(years, c.expected) << c.name;
        // Eight full class slots of other years: no class is stored.
        for (const YearClass &k : h.classes)
            EXPECT_NE(k.year, c.showYear) << c.name;
    }
    // A free class slot takes the class cut to its width; the horns stay with their slot.
    ShowHistory h;
    h.measurements = {Measurement{0, 0, QList<int>(8, 0), 1}};
    h.classes = {YearClass{2019, u"I"_s, 1}, YearClass{}, YearClass{}};
    // The last argument gives the width of each class slot. The first free slot is the second,
    // with width 2, so "III" is stored as "II". The entered measurement has horns 0, yet the slot
    // keeps its own 1.
    flock::shows::enterShow(h, 2022, Measurement{core::dayNumber(2022, 5, 1), 70, QList<int>(8, 9), 0},
                             {2022, u"III"_s, 5}, {3, 2, 3});
    EXPECT_EQ(h.classes[1].klass, u"II"_s);
    EXPECT_EQ(h.classes[1].year, 2022);
    // One show fills one slot; the next free one stays empty.
    EXPECT_EQ(h.classes[2].year, 0);
    EXPECT_EQ(h.measurements[0].horns, 1);
}

// The same shift as above, now through the register's numbered fields. Both sheep start with three
// full slots of earlier years, and only RS001's row is new enough to be taken.
TEST_P(OvceRegistryShows, ShiftsTheRegistersSlotsAndKeepsTheShiftOfASheepLeftAlone)
{
    const qint32 show = day(2022, 5, 10);
    auto threeYears = [&](Ovce &o) {
        o.DATUMM1 = day(2019, 5, 1);
        o.TEZ1 = 51;
        o.DATUMM2 = day(2020, 5, 1);
        o.TEZ2 = 52;
        // Set in slot 2 alone, these two values show that a shift moves the whole slot: they must
        // turn up in slot 1. Unlike the entry of a show, the shift carries the horns along.
        o.VG2 = 62;
        o.ROGOVI2 = 1;
        o.DATUMM3 = day(2021, 5, 1);
        o.TEZ3 = 53;
    };
    addSheep(u"RS001"_s, u"T1"_s, u"V1"_s, 0, threeYears);
    addSheep(u"RS002"_s, u"T2"_s, u"V1"_s, 0, [&](Ovce &o) {
        threeYears(o);
        // One day after the row's show, so the row itself is not applied to this sheep.
        o.DATUMSMOTRE = show + 1;
    });
    addRow(u"R1"_s, 2022, u"B1"_s, u"RS001"_s, u"T1"_s, 0, show, 1);
    addRow(u"R1"_s, 2022, u"B1"_s, u"RS002"_s, u"T2"_s, 0, show, 2);
    EXPECT_EQ(take(u"R1"_s, 2022).taken, 1);
    const Ovce taken = storedAnimal(u"RS001"_s);
    EXPECT_EQ(taken.DATUMM1, day(2020, 5, 1));
    EXPECT_EQ(taken.VG1, 62);
    EXPECT_EQ(taken.ROGOVI1, 1);
    EXPECT_EQ(taken.DATUMM2, day(2021, 5, 1));
    EXPECT_EQ(taken.DATUMM3, show);
    EXPECT_DOUBLE_EQ(taken.TEZ3, 60);
    const Ovce alone = storedAnimal(u"RS002"_s);
    EXPECT_EQ(alone.DATUMM1, day(2020, 5, 1));
    // The shift was stored although the show was not entered: 2020 stands in slot 1 and the third
    // slot is empty.
    EXPECT_EQ(alone.DATUMM3, 0);
    EXPECT_EQ(alone.DATUMSMOTRE, show + 1);
}

// Three sheep for three outcomes: a wool row added, an existing one completed, and none written
// when the show has no wool. All three count as taken.
TEST_P(OvceRegistryShows, WritesTheWoolRowOfTheShowYearUnderTheRegistersTattoo)
{
    const qint32 show = day(2021, 5, 20);
    // Found by identifier with another tattoo in the register.
    addSheep(u"RS001"_s, u"T1R"_s, u"V1"_s, 0, [](Ovce &o) { o.VUNA = 1.5; });
    addRow(u"R1"_s, 2021, u"B1"_s, u"RS001"_s, u"T1"_s, 0, show, 1, u"I"_s, 4.5);
    // A row of the year without a shearing day gets one, its wool kept.
    addSheep(u"RS002"_s, u"T2"_s, u"V1"_s, 0);
    // Left without DATUM on purpose. The take finds the row by its year and fills in the day,
    // while SVEGA stays 3 although the show row says 4.
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) {
        p.SH_VLASNIKA = u"V1"_s;
        p.TETOVIR = u"T2"_s;
        p.ACS = u"RS002"_s;
        p.GODINA = 2021;
        p.SVEGA = 3;
    }));
    addRow(u"R1"_s, 2021, u"B1"_s, u"RS002"_s, u"T2"_s, 0, show, 2, u"I"_s, 4);
    // No wool at the show: the register's wool stays, no row is added.
    addSheep(u"RS003"_s, u"T3"_s, u"V1"_s, 0, [](Ovce &o) { o.VUNA = 2.5; });
    addRow(u"R1"_s, 2021, u"B1"_s, u"RS003"_s, u"T3"_s, 0, show, 3, u"I"_s, 0);

    EXPECT_EQ(take(u"R1"_s, 2021).taken, 3);
    // The wool row carries T1R, the register's tattoo, not the T1 of the show row. Its day is show
    // - 10, the nearest to the show that a draw can give.
    EXPECT_EQ(woolRows(u"RS001"_s), QStringList{u"2021 %1 4.5 T1R"_s.arg(show - 10)});
    EXPECT_EQ(rowsWithEmptyAmounts(u"RS001"_s), 0);   // the added row's other amounts read 0
    EXPECT_DOUBLE_EQ(storedAnimal(u"RS001"_s).VUNA, 4.5);
    EXPECT_EQ(woolRows(u"RS002"_s), QStringList{u"2021 %1 3 T2"_s.arg(show - 10)});
    EXPECT_TRUE(woolRows(u"RS003"_s).isEmpty());
    EXPECT_DOUBLE_EQ(storedAnimal(u"RS003"_s).VUNA, 2.5);
    // A second take finds the year's wool row already there and must not add another.
    EXPECT_EQ(take(u"R1"_s, 2021).taken, 3);
    EXPECT_EQ(woolRows(u"RS001"_s).size(), 1);

    // With the platform's own draws every shearing day lies 10 to 20 days before the show.
    core::FixedClock seeded(QDateTime(QDate(2021, 6, 1), QTime(8, 0)), 7);
    RegistryShows drawn(*session, registryShowProfile(), seeded);
    for (int i = 0; i < 20; ++i) {
        // Gives RS100 to RS119. The query below selects them with 'RS1%', which leaves out RS001
        // to RS003 from the first part.
        const QString acs = u"RS1%1"_s.arg(i, 2, 10, QLatin1Char('0'));
        addSheep(acs, acs, u"V1"_s, 0);
        // The rows stand under B3 so that the take can select them apart from the earlier B1 rows.
        // The sheep belong to V1 and are still found, since the identifier matches.
        addRow(u"R1"_s, 2021, u"B3"_s, acs, acs, 0, show, 10 + i, u"I"_s, 3);
    }
    EXPECT_EQ(drawn.take(RegistrySelection{u"M12"_s, u"R1"_s, 2021, u"B3"_s}).taken, 20);
    data::Statement st(*session, u"SELECT MIN(DATUM), MAX(DATUM) FROM {OPROIZ} WHERE ACS LIKE 'RS1%'"_s);
    ASSERT_TRUE(st.exec() && st.next());
    EXPECT_GE(st.value(0).toInt(), show - 20);
    EXPECT_LE(st.value(1).toInt(), show - 10);
}

// Each sheep is taken whole or not at all: when its wool row cannot be written, its class, show
// date and slots keep their old values too.
TEST_P(OvceRegistryShows, ASheepWhoseWoolRowFailsStaysAsItWasAndTheOthersAreTaken)
{
    const qint32 show = day(2021, 5, 20);
    for (const char *acs : {"RS001", "RS002", "RS003", "RS004"}) {
        const QString id = QString::fromLatin1(acs);
        // The last digit serves as both tattoo and show number: RS003 has tattoo "3" and number 3.
        addSheep(id, id.right(1), u"V1"_s, 0, [](Ovce &o) { o.KLASA = u"II"_s; });
        addRow(u"R1"_s, 2021, u"B1"_s, id, id.right(1), 0, show, id.right(1).toInt(), u"E"_s, 4);
    }
    // The third sheep's row of that year and shearing day stands under another tattoo.
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [&](OPROIZ &p) {
        p.SH_VLASNIKA = u"V1"_s;
        p.TETOVIR = u"OLD"_s;
        p.ACS = u"RS003"_s;
        p.GODINA = 2021;
        p.DATUM = show - 10;
    }));
    const flock::shows::TakeResult result = take(u"R1"_s, 2021);
    EXPECT_EQ(result.taken, 3);
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_EQ(result.failures[0].identifier, u"RS003"_s);
    EXPECT_FALSE(result.failures[0].error.isEmpty());
    const Ovce failed = storedAnimal(u"RS003"_s);
    EXPECT_EQ(failed.KLASA, u"II"_s);
    EXPECT_EQ(failed.DATUMSMOTRE, 0);
    EXPECT_EQ(failed.GOD1, 0);
    // RS004 has a higher show number than the failed sheep and is still taken, so one failure does
    // not end the run.
    EXPECT_EQ(storedAnimal(u"RS004"_s).KLASA, u"E"_s);
}

// The wool depends on sex and on the age in days at the show, so the cases sit on both sides of
// each limit: 329 and 330, 730 and 731.
TEST_P(OvceRegistryShows, FillsMadeUpWoolByAgeAndSexForTheOfficesRowsOfEveryYear)
{
    const qint32 show = day(2021, 5, 20);
    struct Case
    {
        const char *acs;
        const char *sex;
        int age;
        // RS06 has its row in 2020 while the others have 2021; fillWool takes no year and must
        // reach both.
        int year;
        double expected;   // with the lower bounds drawn
    } cases[] = {{"RS01", "Ž", 329, 2021, 0}, {"RS02", "Ž", 330, 2021, 2}, {"RS03", "Ž", 730, 2021, 2},
                 {"RS04", "Ž", 731, 2021, 3}, {"RS05", "M", 730, 2021, 4}, {"RS06", "M", 731, 2020, 5}};
    for (const Case &c : cases) {
        const QString id = QString::fromLatin1(c.acs);
        addSheep(id, id, u"V1"_s, 0, [&](Ovce &o) {
            // The letter Ž is not ASCII, so the sex is read as UTF-8, while the identifiers can be
            // read as Latin-1.
            o.POL = QString::fromUtf8(c.sex);
            o.DATUM = show - c.age;
        });
        addRow(u"R1"_s, c.year, u"B1"_s, id, id, 0, show, 1);
    }
    addRow(u"R1"_s, 2021, u"B1"_s, u"NOSHEEP"_s, u"X"_s, 0, show, 9);
    addRow(u"R1"_s, 2021, u"B1"_s, u"RS10"_s, u"RS10"_s, 0, show, 10, u"I"_s, 6.5);
    addSheep(u"RS10"_s, u"RS10"_s, u"V1"_s, 0);
    // Filled are RS02 to RS06. RS01 is too young and gets 0, NOSHEEP has no sheep to take an age
    // from, and RS10 already has 6.5.
    EXPECT_EQ(shows->fillWool(u"M12"_s, u"R1"_s).rows, 5);
    for (const Case &c : cases) {
        data::Statement st(*session, u"SELECT VUNA FROM {SMOTRAGOO} WHERE ACS = :acs"_s);
        st.bind(u"acs"_s, QString::fromLatin1(c.acs));
        ASSERT_TRUE(st.exec() && st.next());
        EXPECT_DOUBLE_EQ(st.value(0).toDouble(), c.expected) << c.acs;
    }
    // Rows that now have wool are left alone, so repeating the fill changes nothing.
    EXPECT_EQ(shows->fillWool(u"M12"_s, u"R1"_s).rows, 0);
}

// A central row the registry refuses to change: the fill leaves every row of
// the office without wool and answers the engine's words, never a count.
TEST_P(OvceRegistryShows, AWoolFillTheRegistryRefusesWritesNoRowAndSaysWhy)
{
    const qint32 show = day(2021, 5, 20);
    for (const char *acs : {"RW01", "RW02", "RW03"}) {
        const QString id = QString::fromLatin1(acs);
        // At 800 days each sheep is past the highest age limit, so no row is left without wool
        // merely for its age.
        addSheep(id, id, u"V1"_s, 0, [&](Ovce &o) { o.DATUM = show - 800; });
        addRow(u"R1"_s, 2021, u"B1"_s, id, id, 0, show, id.right(1).toInt());
    }
    // Only one of the three rows is refused. The other two could be written, so the COUNT below
    // tells whether they were left without wool as well.
    refuseChanges<SMOTRAGOO>(u"RW03"_s);
    const common::shows::StepResult filled = shows->fillWool(u"M12"_s, u"R1"_s);
    EXPECT_FALSE(filled.ok());
    EXPECT_EQ(filled.rows, 0);
    EXPECT_TRUE(filled.result.error().engineWords().contains(u"red odbijen"_s))
        << filled.result.error().engineWords().toStdString();
    data::Statement st(*session, u"SELECT COUNT(*) FROM {SMOTRAGOO} WHERE VUNA <> 0"_s);
    ASSERT_TRUE(st.exec() && st.next());
    EXPECT_EQ(st.value(0).toInt(), 0) << "a row kept its wool";
}

// A year standing in the first slot is never taken out. In a later slot its year, number and class
// are emptied, and the sheep's current show number falls back to that of the slot before.
TEST_P(OvceRegistryShows, TakesAShowYearOutOfTheFirstSlotAfterTheFirstThatHoldsIt)
{
    // The years are held as an initializer_list, whose copy does not copy the numbers. The
    // returned function must therefore run within the statement that makes it, as it does in the
    // addSheep calls.
    auto withSlots = [](std::initializer_list<int> years) {
        return [years](Ovce &o) {
            qint16 *god[] = {&o.GOD1, &o.GOD2, &o.GOD3, &o.GOD4, &o.GOD5, &o.GOD6, &o.GOD7, &o.GOD8};
            quint16 *number[] = {&o.RBSMOTRA1, &o.RBSMOTRA2, &o.RBSMOTRA3, &o.RBSMOTRA4,
                                 &o.RBSMOTRA5, &o.RBSMOTRA6, &o.RBSMOTRA7, &o.RBSMOTRA8};
            QString *klass[] = {&o.KL1, &o.KL2, &o.KL3, &o.KL4, &o.KL5, &o.KL6, &o.KL7, &o.KL8};
            int i = 0;
            for (int y : years) {
                *god[i] = qint16(y);
                *number[i] = quint16(10 * (i + 1));
                *klass[i] = u"I"_s;
                ++i;
            }
            o.RBNASMOTRI = 99;
        };
    };
    addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, withSlots({2020, 2019}));
    addSheep(u"RS02"_s, u"02"_s, u"V1"_s, 0, withSlots({2018, 2019, 2020, 2021}));
    addSheep(u"RS03"_s, u"03"_s, u"V1"_s, 0, withSlots({2018, 2020, 2019, 2017, 2020}));
    addSheep(u"RS04"_s, u"04"_s, u"V1"_s, 0, withSlots({2016, 2017, 2018, 2020}));
    addSheep(u"RS05"_s, u"05"_s, u"V3"_s, 0, withSlots({2018, 2020}));   // another owner's
    // Year 0 is what an empty slot holds, so it is refused as a year to remove, and no sheep
    // changes.
    EXPECT_FALSE(shows->removeShowYear(u"V1"_s, 0).ok());
    EXPECT_EQ(storedAnimal(u"RS02"_s).RBNASMOTRI, 99);
    const common::shows::StepResult r = shows->removeShowYear(u"V1"_s, 2020);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // RS02, RS03 and RS04 change. RS01 has 2020 in its first slot only, and RS05 belongs to V3.
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(storedAnimal(u"RS01"_s).GOD1, 2020);
    EXPECT_EQ(storedAnimal(u"RS01"_s).RBNASMOTRI, 99);
    const Ovce third = storedAnimal(u"RS02"_s);
    EXPECT_EQ(third.GOD3, 0);
    EXPECT_EQ(third.RBSMOTRA3, 0);
    EXPECT_TRUE(third.KL3.isEmpty());
    // Slot 3 was emptied, so the number of slot 2 becomes the current one. The later 2021 stays in
    // slot 4: the slots do not close up.
    EXPECT_EQ(third.RBNASMOTRI, 20);
    EXPECT_EQ(third.GOD4, 2021);
    const Ovce twice = storedAnimal(u"RS03"_s);
    EXPECT_EQ(twice.GOD2, 0);
    // With 2020 in slots 2 and 5, one call empties only the earlier.
    EXPECT_EQ(twice.GOD5, 2020);
    const Ovce fourth = storedAnimal(u"RS04"_s);
    EXPECT_EQ(fourth.GOD4, 0);
    EXPECT_TRUE(fourth.KL4.isEmpty());
    EXPECT_EQ(fourth.RBNASMOTRI, 30);
    EXPECT_EQ(storedAnimal(u"RS05"_s).GOD2, 2020);
}

// The removal is one unit over all the owner's sheep: a refusal for one of them must leave the
// others as they were and return 0 rows.
TEST_P(OvceRegistryShows, AShowYearIsTakenOutOfAllTheOwnersSheepOrNoneAndARefusalIsTold)
{
    // Sets the years only, for at most three slots, as the array holds three pointers.
    const auto withSlots = [](QList<int> years) {
        return [years](Ovce &o) {
            qint16 *god[] = {&o.GOD1, &o.GOD2, &o.GOD3};
            for (qsizetype i = 0; i < years.size(); ++i)
                *god[i] = qint16(years[i]);
        };
    };
    addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, withSlots({2018, 2020}));
    addSheep(u"RS02"_s, u"02"_s, u"V1"_s, 0, withSlots({2019, 2020}));
    // The engine itself refuses any update of RS02 with this text, which must then reach the
    // message of the result. RS01 could be changed, so its kept 2020 shows that nothing was left
    // half done.
    refuseStatements(u"OVCE"_s, u"UPDATE"_s, u"NEW.ACS = 'RS02'"_s, u"zaključano"_s);
    const common::shows::StepResult r = shows->removeShowYear(u"V1"_s, 2020);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.message.contains(u"zaključano"_s)) << r.message.toStdString();
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(storedAnimal(u"RS01"_s).GOD2, 2020);
    EXPECT_EQ(storedAnimal(u"RS02"_s).GOD2, 2020);
}

// Runs each TEST_P above once for every engine in HB_ENGINES; without it they would have no engine
// to run on.
INSTANTIATE_TEST_SUITE_P(Engines, OvceRegistryShows, HB_ENGINES);

} // namespace
