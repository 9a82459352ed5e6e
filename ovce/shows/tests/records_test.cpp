// The commission records on every engine: the owner's sheep taken into a new
// record (the birth-day limit, the categories by first lambing and age, the
// supplements' exclusions, the item filled from the sheep, a failed insert
// keeping no item), the rebuild from stored show numbers, the holding fill
// and the numbering with its write-back into the register.

#include "showsfixture.h"

#include "families/flock/tests/shows/flockrecordsfixture.h"

#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/PODPOR_O.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_shows_test;
using flock::shows::FlockRecords;
using flock::shows::RecordKey;

// Fits the shared records fixture to the sheep items. Items added by addItem start with show
// number 7, which is why tests that do not renumber still expect a 7.
struct RecordTraits
{
    using Item = KZAPO_NS;
    // The ovce:: qualifier keeps this from calling itself.
    static flock::shows::FlockRecordProfile recordProfile() { return ovce::recordProfile(); }
    static constexpr int itemNumber = 7;
    static constexpr std::optional<int> itemMark = std::nullopt;
};

// The inherited items() gives one string per item, made of tattoo, category and show number: "01 2
// 12" is tattoo 01, category 2, number 12.
class OvceRecords : public flockshowstest::RecordsFixture<ShowsTest, RecordTraits>
{
protected:
    void SetUp() override
    {
        // The base has to run first, as it opens the session used below.
        RecordsFixture::SetUp();
        // A skip or fatal failure in the base's SetUp only returns from that function, so it is
        // checked here before the session is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Together with the update below this builds the chain from owner to place to service: V1
        // lies in place 21000, which belongs to service 3. The take-over test expects both codes
        // in the item.
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"21000"_s;
            m.SH_SLUZBE = 3;
        }));
        data::Statement st(*session, u"UPDATE {VLASNICI} SET SH_MESTA = '21000' WHERE SH_VLASNIKA = 'V1'"_s);
        ASSERT_TRUE(st.exec());
    }

    // Stores a lambing of the dam on the given day. The dam must already be in the register,
    // because her tattoo is read from there.
    void lamb(const QString &dam, qint32 on)
    {
        // The counter runs on through the tests and engines of one process, which keeps RECNO
        // unique; its value in a given test depends on what ran before.
        static int n = 0;
        ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &l) {
            l.RECNO = u"R%1"_s.arg(++n);
            l.IDM = dam;
            l.SH_VLASNIKA = u"V1"_s;
            l.TETOVIR_M = storedAnimal(dam).TETOVIR;
            l.DATUM = on;
        }));
    }

    // Days are whole numbers, so show - 30 is simply the thirtieth day before the show.
    const qint32 show = day(2023, 5, 10);
    // The key is year, mark, owner and breed. Mark 0 is the main record; the supplements here use
    // 1 and 2.
    const RecordKey record{2023, 0, u"V1"_s, u"Pramenka"_s};
};

TEST_P(OvceRecords, TakesTheOwnersLivingSheepOfTheBreedBornByTheLimitWithTheirCategories)
{
    auto breed = [](Ovce &o) { o.RASA = u"Pramenka"_s; };
    addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, [&](Ovce &o) {
        breed(o);
        o.DATUM = show - 30;   // born on the limit
    });
    addSheep(u"RS02"_s, u"02"_s, u"V1"_s, 0, [&](Ovce &o) {
        breed(o);
        o.DATUM = show - 29;   // a day after it
    });
    addSheep(u"RS03"_s, u"03"_s, u"V1"_s, 0, breed);   // first lambing on the show day
    addSheep(u"RS04"_s, u"04"_s, u"V1"_s, 0, breed);   // first lambing a day after it
    // RS05 and RS06 differ by one day of age: at 365 days a ram is still in category 2, at 366
    // days in category 3.
    addSheep(u"RS05"_s, u"05"_s, u"V1"_s, 0, [&](Ovce &o) {
        breed(o);
        o.POL = u"M"_s;
        o.DATUM = show - 365;
    });
    addSheep(u"RS06"_s, u"06"_s, u"V1"_s, 0, [&](Ovce &o) {
        breed(o);
        o.POL = u"M"_s;
        o.DATUM = show - 366;
    });
    // RS07 to RS10 each miss one condition of the take-over: culled before the show, marked to be
    // left out, of another breed, of another owner.
    addSheep(u"RS07"_s, u"07"_s, u"V1"_s, 0, [&](Ovce &o) {
        breed(o);
        o.DATUMIZL = show - 100;
    });
    addSheep(u"RS08"_s, u"08"_s, u"V1"_s, 0, [&](Ovce &o) {
        breed(o);
        o.IZBACISASMOTRE = 1;
    });
    addSheep(u"RS09"_s, u"09"_s, u"V1"_s, 0, [](Ovce &o) { o.RASA = u"Cigaja"_s; });
    addSheep(u"RS10"_s, u"10"_s, u"V3"_s, 0, breed);
    lamb(u"RS03"_s, show);
    // RS03 gets a second, older lambing, so that DATUM_PJ can show that the latest one is taken,
    // whatever the order of the rows.
    lamb(u"RS03"_s, show - 400);
    lamb(u"RS04"_s, show + 1);

    // The last argument is the latest birth day allowed: RS01, born on show - 30, goes in and
    // RS02, born a day later, does not.
    const flock::shows::RecordRun run = records->takeOver(record, show, show - 30);
    ASSERT_TRUE(run.ok()) << run.message.toStdString();
    // The show number is 0 until the record is numbered. RS04 stays in category 2 because its only
    // lambing falls after the show day.
    EXPECT_EQ(items(record), (QStringList{u"01 2 0"_s, u"03 1 0"_s, u"04 2 0"_s, u"05 2 0"_s, u"06 3 0"_s}));
    EXPECT_EQ(item(u"03"_s).DATUM_PJ, show);   // the latest lambing
}

TEST_P(OvceRecords, FillsTheItemFromTheSheepItsParentsItsProductionAndTheOwnersHolding)
{
    addHolding(u"V1"_s, u"H1"_s, u"Salaš 5"_s);
    addSheep(u"RS90"_s, u"90"_s, u"V1"_s, 0, [](Ovce &o) { o.HB = u"HB90"_s; });   // the dam, in the register
    // The sire is found by his tattoo and both his parents together, S1 with SS and SD. RS02 below
    // gives no OM, so the same row must not be matched to it.
    ASSERT_TRUE(datatest::insertRow<PODPOR_O>(*session, [](PODPOR_O &a) {
        a.TETOVIR = u"S1"_s;
        a.O = u"SS"_s;
        a.M = u"SD"_s;
        a.ID = u"RS-SIRE"_s;
        a.HB = u"HB-SIRE"_s;
    }));
    addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, [](Ovce &o) {
        o.RASA = u"Pramenka"_s;
        o.BROJ_REGISTRA = 123;
        o.GODREG = 2019;
        o.M_ID = u"RS90"_s;
        o.TETOVIR_O = u"S1"_s;
        o.OO = u"SS"_s;
        o.OM = u"SD"_s;
        o.HID = u"H1"_s;
        o.VUNA = 2.5;
    });
    // The sire's chain is incomplete: its ID and HB stay empty.
    addSheep(u"RS02"_s, u"02"_s, u"V1"_s, 0, [](Ovce &o) {
        o.RASA = u"Pramenka"_s;
        o.TETOVIR_O = u"S1"_s;
        o.OO = u"SS"_s;
        o.VUNA = 2.5;
        o.KLASA = u"E"_s;
    });
    // A wool row of the show's year goes before the register's wool: RS01 gets 4.25, not 2.5.
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &w) {
        w.ACS = u"RS01"_s;
        w.GODINA = 2023;
        w.DATUM = 5;
        w.SVEGA = 4.25;
    }));
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &w) {
        w.ACS = u"RS02"_s;
        w.GODINA = 2022;
        w.SVEGA = 9;
    }));
    // Another owner's sheep without an identifier is nobody's parent.
    addSheep(QString(), u"77"_s, u"V3"_s, 0, [](Ovce &o) { o.HB = u"HB-NOBODY"_s; });
    // RS02 names no dam. Were an empty identifier matched with an empty one, it would get
    // HB-NOBODY as its dam's number.
    ASSERT_TRUE(records->takeOver(record, show, show).ok());
    const KZAPO_NS first = item(u"01"_s);
    // The register number is set right in six places, then a space and the year: three blanks,
    // 123, 2019.
    EXPECT_EQ(first.REGBR, u"   123 2019"_s);
    EXPECT_EQ(first.ID_M, u"RS90"_s);
    EXPECT_EQ(first.HB_M, u"HB90"_s);
    EXPECT_EQ(first.ID_O, u"RS-SIRE"_s);
    EXPECT_EQ(first.HB_O, u"HB-SIRE"_s);
    EXPECT_DOUBLE_EQ(first.VUNA_MLEKO, 4.25);
    // The test gives RS01 no class and the item gets I; RS02's own class E is kept.
    EXPECT_EQ(first.KLASA, u"I"_s);
    EXPECT_EQ(first.BR_MLIST, u"V1-01"_s);
    EXPECT_EQ(first.SH_MESTA, u"21000"_s);
    EXPECT_EQ(first.SH_ROO, 3);
    EXPECT_EQ(first.HIDADRESA, u"Salaš 5"_s);
    // With no old identifier given, the sheep's present one is stored; the rebuild test shows an
    // existing old one being kept.
    EXPECT_EQ(first.STARI_ID, u"RS01"_s);
    const KZAPO_NS second = item(u"02"_s);
    EXPECT_TRUE(second.ID_O.isEmpty());
    EXPECT_TRUE(second.HB_O.isEmpty());
    EXPECT_TRUE(second.ID_M.isEmpty());
    EXPECT_TRUE(second.HB_M.isEmpty());
    EXPECT_DOUBLE_EQ(second.VUNA_MLEKO, 2.5);   // the production row is of an earlier year
    EXPECT_EQ(second.KLASA, u"E"_s);
    EXPECT_EQ(second.REGBR.trimmed(), u"0"_s);
}

TEST_P(OvceRecords, ASupplementLeavesOutTheSheepOfTheYearsRecordsAndShowSeason)
{
    // Mark 2 makes this a supplement, for which the take-over applies other exclusions than for
    // the main record.
    const RecordKey supplement{2023, 2, u"V1"_s, u"Pramenka"_s};
    auto breed = [](Ovce &o) { o.RASA = u"Pramenka"_s; };
    addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, breed);   // an item in supplement 1 of another breed
    // Differs from the supplement in both mark and breed, so RS01 is left out only if the year's
    // other records are searched across both.
    addItem({2023, 1, u"V1"_s, u"Cigaja"_s}, u"01"_s, u"RS01"_s, 2, 0);
    addSheep(u"RS02"_s, u"02"_s, u"V1"_s, 0, [&](Ovce &o) {   // shown on 15 October 2022: this season
        breed(o);
        o.RBNASMOTRI = 4;
        o.DATUMSMOTRE = day(2022, 10, 15);
    });
    addSheep(u"RS03"_s, u"03"_s, u"V1"_s, 0, [&](Ovce &o) {   // shown on 30 September 2022: last season
        breed(o);
        o.RBNASMOTRI = 4;
        o.DATUMSMOTRE = day(2022, 9, 30);
    });
    addSheep(u"RS04"_s, u"04"_s, u"V1"_s, 0, [&](Ovce &o) {   // born after the show: a supplement has no limit
        breed(o);
        o.DATUM = show + 3;
    });
    // The limit is passed as 0, which a real birth day would exceed; RS04 among the items shows
    // that it is not applied.
    ASSERT_TRUE(records->takeOver(supplement, show, 0).ok());
    // RS02 and RS03 have the same show number and differ only in its day, so the season alone
    // decides that RS02 stays out.
    EXPECT_EQ(items(supplement), (QStringList{u"03 2 0"_s, u"04 2 0"_s}));
}

TEST_P(OvceRecords, AFailedInsertKeepsNoItemOfTheTakeOver)
{
    // RS01 and RS02 share tattoo 01 with one owner, so their items collide within the record.
    for (const QString &id : {u"RS01"_s, u"RS02"_s, u"RS03"_s})
        addSheep(id, id == u"RS03"_s ? u"03"_s : u"01"_s, u"V1"_s, 0, [](Ovce &o) { o.RASA = u"Pramenka"_s; });
    const flock::shows::RecordRun run = records->takeOver(record, show, show);
    EXPECT_FALSE(run.ok());
    EXPECT_TRUE(run.message.contains(u" # "_s)) << run.message.toStdString();
    // The first item could be stored before the second failed. An empty record shows that the
    // whole take-over is undone, not just the failing row.
    EXPECT_TRUE(items(record).isEmpty());
}

// The sheep's wool rows cannot be read: neither the take-over nor an item
// form's fill goes on with the register's wool in their place, and the
// take-over keeps no item.
TEST_P(OvceRecords, AnUnreadableProductionTableFillsNoItem)
{
    for (const QString &id : {u"RS01"_s, u"RS02"_s})
        addSheep(id, id.right(2), u"V1"_s, 0, [](Ovce &o) {
            o.RASA = u"Pramenka"_s;
            // This is the wool an item would get if a failed read were treated like a sheep with
            // no production row.
            o.VUNA = 3.5;
        });
    exec(u"DROP TABLE {OPROIZ}"_s);
    const flock::shows::RecordRun run = records->takeOver(record, show, show);
    EXPECT_FALSE(run.ok());
    EXPECT_TRUE(items(record).isEmpty());
    // An empty fill does not say why it is empty, so the caller has to look at the result handed
    // back through the pointer.
    data::Result read;
    EXPECT_TRUE(records->itemFill(record, show, u"RS01"_s, &read).isEmpty());
    EXPECT_FALSE(read.ok());
}

TEST_P(OvceRecords, RebuildsARecordFromTheShowNumbersOfItsCalendarYear)
{
    // The rebuild goes by the stored show number and day, so a culling after the show does not
    // matter here as it does in the take-over.
    addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, [&](Ovce &o) {
        o.RASA = u"Pramenka"_s;
        o.RBNASMOTRI = 12;
        o.DATUMSMOTRE = day(2023, 4, 1);
        o.DATUMIZL = day(2023, 8, 1);   // culled since: still taken
        o.STARI_ID = u"OLD01"_s;
    });
    addSheep(u"RS02"_s, u"02"_s, u"V1"_s, 0, [&](Ovce &o) {
        o.RASA = u"Pramenka"_s;
        o.RBNASMOTRI = 13;
        // The same day counts to the 2023 season when a supplement is taken; the rebuild goes by
        // calendar year and leaves it out.
        o.DATUMSMOTRE = day(2022, 10, 15);   // another calendar year
    });
    const flock::shows::RecordRun run = records->rebuildFromShows(record, show);
    EXPECT_EQ(run.written, 1);
    // The item keeps the stored number 12 and does not start from 0 as in a take-over.
    EXPECT_EQ(items(record), QStringList{u"01 2 12"_s});
    EXPECT_EQ(item(u"01"_s).STARI_ID, u"OLD01"_s);
}

TEST_P(OvceRecords, FillsTheHoldingsOfARecordWhoseKeyHoldsAnApostrophe)
{
    // An apostrophe put unescaped into an SQL literal would end it early, so the fill has to carry
    // the key's values in a way that survives one.
    const RecordKey quoted{2023, 0, u"V1"_s, u"O'Hara"_s};
    addHolding(u"V1"_s, u"H1"_s, u"Salaš 5"_s);
    addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, [](Ovce &o) { o.HID = u"H1"_s; });
    addSheep(u"RS02"_s, u"02"_s, u"V1"_s, 0, [](Ovce &o) { o.HID = u"H1"_s; });
    addItem(quoted, u"01"_s, u"RS01"_s, 1, 0);
    addItem(quoted, u"02"_s, u"RS02"_s, 1, 0, [](KZAPO_NS &i) { i.HID = u"HX"_s; });
    // With true only items without a holding are filled: 01 gets H1, while 02 keeps HX. The later
    // call with false overwrites HX as well.
    common::shows::StepResult filled = records->fillHoldings(quoted, true, u"S"_s);
    ASSERT_TRUE(filled.ok()) << filled.message.toStdString();
    EXPECT_EQ(item(u"01"_s).HIDMESTO, u"Kać"_s);
    EXPECT_EQ(item(u"02"_s).HID, u"HX"_s);
    ASSERT_TRUE(records->fillHoldings(quoted, false, u"N"_s).ok());
    EXPECT_EQ(item(u"02"_s).HID, u"H1"_s);
}

TEST_P(OvceRecords, NumbersByCategoryBirthAndTattooAndWritesTheShowBack)
{
    // The head must exist beforehand, because the numbering also marks it as finished, which is
    // read from GOTOV below.
    ASSERT_TRUE(datatest::insertRow<KZAPO_N_NS>(*session, [&](KZAPO_N_NS &h) {
        h.GODINA = 2023;
        h.OZNAKA = 0;
        h.SH_VLASNIKA = u"V1"_s;
        h.RASA = u"Pramenka"_s;
        h.DATUM = show;
    }));
    // The three weighing slots are taken, so a new weighing has to push out the oldest: 2020 moves
    // to slot 1 and the show day goes into slot 3.
    addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, [&](Ovce &o) {
        o.DATUMM1 = day(2019, 5, 1);
        o.TEZ1 = 1;
        o.DATUMM2 = day(2020, 5, 1);
        o.TEZ2 = 2;
        o.DATUMM3 = day(2021, 5, 1);
        o.TEZ3 = 3;
        o.VUNA = 3.5;
    });
    // With its eight year slots taken by other years, RS02 has no room for 2023, but its class and
    // wool are still written back.
    addSheep(u"RS02"_s, u"02"_s, u"V1"_s, 0, [&](Ovce &o) {
        o.GOD1 = 2010, o.GOD2 = 2011, o.GOD3 = 2012, o.GOD4 = 2013, o.GOD5 = 2014, o.GOD6 = 2015, o.GOD7 = 2016,
        o.GOD8 = 2017;   // eight other years
        o.VUNA = 3.5;
    });
    // Three slots are taken, so the class of 2023 has to land in the fourth.
    addSheep(u"RS03"_s, u"03"_s, u"V1"_s, 0, [](Ovce &o) { o.GOD1 = 2010, o.GOD2 = 2011, o.GOD3 = 2012; });
    // Category 2 before 1 by tattoo, equal birth days by tattoo.
    addItem(record, u"01"_s, u"RS01"_s, 2, day(2020, 1, 1), [](KZAPO_NS &i) {
        // These values differ from the register's, so finding them in the sheep afterwards proves
        // the write-back.
        i.VUNA_MLEKO = 4;
        i.KLASA = u"E"_s;
        i.VG1 = 71;
        i.ROGOVI1 = 1;
        i.MASA = 62;
    });
    addItem(record, u"02"_s, u"RS02"_s, 1, day(2019, 1, 1), [](KZAPO_NS &i) { i.KLASA = u"I"_s; });
    addItem(record, u"03"_s, u"RS03"_s, 1, day(2019, 1, 1), [](KZAPO_NS &i) { i.KLASA = u"IIA"_s; });
    addItem(record, u"04"_s, u"RS99"_s, 1, day(2018, 1, 1));   // no such sheep: numbered all the same

    // The last argument is the first number to give. The 0 before it gives no wool day, and the
    // new wool row is then dated ten days before the show.
    flock::shows::RecordRun run = records->number(record, show, 0, 50);
    ASSERT_TRUE(run.ok()) << run.message.toStdString();
    // In order of category, birth day and tattoo: 04 (category 1, 2018) gets 50, 02 and 03 (both
    // 2019) get 51 and 52, and 01 (category 2) gets 53.
    EXPECT_EQ(items(record), (QStringList{u"01 2 53"_s, u"02 1 51"_s, u"03 1 52"_s, u"04 1 50"_s}));
    EXPECT_EQ(run.missing, QStringList{u"RS99"_s});   // told to the user by the head form
    const Ovce first = storedAnimal(u"RS01"_s);
    EXPECT_EQ(first.RBNASMOTRI, 53);
    EXPECT_EQ(first.DATUMSMOTRE, show);
    EXPECT_EQ(first.KLASA, u"E"_s);
    EXPECT_DOUBLE_EQ(first.VUNA, 4);
    EXPECT_EQ(first.DATUMM1, day(2020, 5, 1));
    EXPECT_EQ(first.DATUMM3, show);
    // The body measures go into the same third slot as the weighing date, so the slots have to be
    // moved together.
    EXPECT_EQ(first.VG3, 71);
    EXPECT_EQ(first.ROGOVI3, 1);
    // RS01 has no years stored by the test, so 2023 takes the first slot, with the show number
    // beside it.
    EXPECT_EQ(first.GOD1, 2023);
    EXPECT_EQ(first.RBSMOTRA1, 53);
    EXPECT_EQ(woolRows(u"RS01"_s), QStringList{u"2023 %1 4 01"_s.arg(show - 10)});
    EXPECT_EQ(rowsWithEmptyAmounts(u"RS01"_s), 0);   // the new row's other amounts read 0
    const Ovce second = storedAnimal(u"RS02"_s);
    EXPECT_EQ(second.KLASA, u"I"_s);
    EXPECT_EQ(second.GOD8, 2017);            // eight other years: no class slot
    EXPECT_DOUBLE_EQ(second.VUNA, 0);        // the item's wool 0 is the register's, its wool rows untouched
    EXPECT_TRUE(woolRows(u"RS02"_s).isEmpty());
    const Ovce third = storedAnimal(u"RS03"_s);
    EXPECT_EQ(third.GOD4, 2023);
    EXPECT_EQ(third.KL4, u"IIA"_s);

    data::Statement head(*session, u"SELECT GOTOV FROM {KZAPO_N_NS} WHERE SH_VLASNIKA = 'V1'"_s);
    ASSERT_TRUE(head.exec() && head.next());
    EXPECT_EQ(head.value(0).toInt(), 1);

    // Again from 0: numbers from 1, the year's slots and wool row found again.
    run = records->number(record, show, day(2023, 4, 1), 0);
    ASSERT_TRUE(run.ok());
    // The order is the same as before; only the starting number has changed.
    EXPECT_EQ(items(record), (QStringList{u"01 2 4"_s, u"02 1 2"_s, u"03 1 3"_s, u"04 1 1"_s}));
    // Slot 1 already holds 2023 and is reused. Without that search a repeated numbering would use
    // up a slot each time.
    EXPECT_EQ(storedAnimal(u"RS01"_s).GOD2, 0);
    // Still one row, now with the day passed in: the year's wool row is updated, not added again.
    EXPECT_EQ(woolRows(u"RS01"_s), QStringList{u"2023 %1 4 01"_s.arg(day(2023, 4, 1))});
    // Numbers past 65,535 are refused and nothing changes.
    run = records->number(record, show, 0, 65533);
    // Four items from 65533 would need 65533 to 65536, one past the limit. The numbers of the
    // earlier run must remain, so no item may be renumbered before the refusal.
    EXPECT_FALSE(run.ok());
    EXPECT_EQ(items(record).value(0), u"01 2 4"_s);
}

TEST_P(OvceRecords, TheHiddenFillMakesUpScoresWeightsAndWoolAndLeavesRamsAlone)
{
    const RecordKey wurt{2023, 0, u"V1"_s, u"Wirtemberg"_s};
    // Adds items only, with no sheep in the register. The sex is female unless given, and a weight
    // of 0 stands for none.
    auto add = [&](const QString &tattoo, int category, qint32 born, double weight, const QString &sex = u"Ž"_s) {
        addItem(wurt, tattoo, u"RS"_s + tattoo, category, born, [&](KZAPO_NS &i) {
            i.MASA = weight;
            i.POL = sex;
        });
    };
    add(u"01"_s, 1, show - 800, 72);      // within 70..75: kept
    add(u"02"_s, 1, show - 800, 80);      // above: a random 70..75
    add(u"03"_s, 3, show - 800, 0, u"M"_s);   // a ram: untouched
    add(u"04"_s, 2, day(2022, 11, 5), 0);     // born in November: shorn first in 2023, no wool
    add(u"05"_s, 2, day(2022, 9, 5), 0);      // born in September: wool made up
    add(u"06"_s, 1, day(2020, 3, 1), 0);      // last year's wool and a little more
    // Gives ewe 06 a wool amount for the year before the show, from which this year's is made up.
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &w) {
        w.SH_VLASNIKA = u"V1"_s;
        w.TETOVIR = u"06"_s;
        w.ACS = u"RS06"_s;
        w.GODINA = 2022;
        w.SVEGA = 3;
    }));
    // Without a weight only: 01 and 02 keep theirs.
    ASSERT_TRUE(records->fillShowData(wurt, show, flock::shows::WeightFill::WithoutWeight).ok());
    // 80 lies above the range for this age but is kept, because this mode only touches items that
    // have no weight.
    EXPECT_DOUBLE_EQ(item(u"02"_s).MASA, 80);
    // Score and class are filled in even where the weight is kept; the ram gets neither.
    EXPECT_DOUBLE_EQ(item(u"01"_s).OCENATIP, 5);
    EXPECT_EQ(item(u"01"_s).KLASA, u"I"_s);
    EXPECT_DOUBLE_EQ(item(u"03"_s).OCENATIP, 0);
    EXPECT_TRUE(item(u"03"_s).KLASA.isEmpty());
    EXPECT_DOUBLE_EQ(item(u"04"_s).VUNA_MLEKO, 0);
    // The exact amounts here and below hold only while the fixture's random draws are repeatable.
    // For 06 it is last year's 3 and 0.1 more.
    EXPECT_DOUBLE_EQ(item(u"05"_s).VUNA_MLEKO, 3.1);
    EXPECT_DOUBLE_EQ(item(u"06"_s).VUNA_MLEKO, 3.1);
    // Born on 1 March 2020, the ewe is 1165 days old at the show, past the 1095-day line. The 75
    // is the low end of her range.
    EXPECT_DOUBLE_EQ(item(u"06"_s).MASA, 75);   // over 1095 days in group W: a random 75..90
    // Every weight: the 800-day ewes of group W within 70..75.
    ASSERT_TRUE(records->fillShowData(wurt, show, flock::shows::WeightFill::Every).ok());
    // 72 already lies within 70 to 75, so even this mode leaves it; only the 80 is replaced, by
    // the low end of the range.
    EXPECT_DOUBLE_EQ(item(u"01"_s).MASA, 72);
    EXPECT_DOUBLE_EQ(item(u"02"_s).MASA, 70);
    EXPECT_DOUBLE_EQ(item(u"03"_s).MASA, 0);
}

TEST_P(OvceRecords, TakesWeightWoolRegisterNumbersAndCategoriesFromTheRegister)
{
    // Holds three candidate weights: 50 in MASA and two dated weighings of 55 and 58. The latest
    // weighing, 58, is the one expected.
    addSheep(u"RS01"_s, u"01"_s, u"V1"_s, 0, [&](Ovce &o) {
        o.MASA = 50;
        o.DATUMM1 = day(2021, 5, 1);
        o.TEZ1 = 55;
        o.DATUMM2 = day(2022, 5, 1);
        o.TEZ2 = 58;
        o.VUNA = 2;
        o.BROJ_REGISTRA = 1234;
        o.GODREG = 2019;
    });
    // Has no weighings and no wool row, so both values must come from the sheep's own MASA and
    // VUNA.
    addSheep(u"RS02"_s, u"02"_s, u"V1"_s, 0, [&](Ovce &o) {
        o.POL = u"M"_s;
        o.DATUM = show - 366;
        o.MASA = 90;
        o.VUNA = 6;
    });
    // The wool row of the record's year goes before the 2 in the register, as in the take-over.
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &w) {
        w.ACS = u"RS01"_s;
        w.GODINA = 2023;
        w.SVEGA = 4.5;
    }));
    addItem(record, u"01"_s, u"RS01"_s, 2, day(2018, 3, 1));
    addItem(record, u"02"_s, u"RS02"_s, 2, show - 366);
    addItem(record, u"03"_s, u"RS99"_s, 2, day(2018, 3, 1));   // no such sheep
    ASSERT_TRUE(records->takeWeightAndWool(record).ok());
    EXPECT_DOUBLE_EQ(item(u"01"_s).MASA, 58);
    EXPECT_DOUBLE_EQ(item(u"01"_s).VUNA_MLEKO, 4.5);
    EXPECT_DOUBLE_EQ(item(u"02"_s).MASA, 90);
    EXPECT_DOUBLE_EQ(item(u"02"_s).VUNA_MLEKO, 6);
    ASSERT_TRUE(records->takeRegisterNumbers(record).ok());
    // Here the number has a thousands separator and no leading blank, unlike the six places the
    // take-over fills.
    EXPECT_EQ(item(u"01"_s).REGBR, u"1,234 2019"_s);
    const flock::shows::RecordRun checked = records->checkCategories(record, show);
    // Counts the items gone through, not those changed: only 02 moves, from category 2 to 3, as a
    // ram of 366 days.
    EXPECT_EQ(checked.written, 3);
    // RS99 is not in the register, yet its item keeps category 2 and does not stop the check.
    EXPECT_EQ(items(record), (QStringList{u"01 2 7"_s, u"02 3 7"_s, u"03 2 7"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRecords, HB_ENGINES);

} // namespace
