// The central database's goat shows taken into the goat register on every
// engine: the summaries by office and owner, the paths by central key, by
// identifier and by tattoo within the owner's holding, the rows no goat took
// (a look-up that cannot read told with the engine's words) and the refused
// running number, and the measurement and class slots.

#include "showsfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace koze_shows_test;

class KozeRegistryShows : public flockshowstest::RegistryShowsFixture<ShowsTest, ShowsTraits>
{
protected:
    QStringList rows(const QString &sql) { return flockshowstest::blankJoinedRows(*session, sql); }
};

TEST_P(KozeRegistryShows, SummarisesTheOfficesByPeriodAndTheActiveOwners)
{
    // R1 in 2024: V1 two goats, V2 (inactive) one, an unknown holding one;
    // R1 in 2023: V1 one; R2 in 2023: V3 one.
    addRow(u"R1"_s, 2024, u"B1"_s, u"A1"_s, u"T1"_s, 0, day(2024, 5, 1), 1);
    addRow(u"R1"_s, 2024, u"B1"_s, u"A2"_s, u"T2"_s, 0, day(2024, 5, 1), 2);
    addRow(u"R1"_s, 2024, u"B2"_s, u"A3"_s, u"T3"_s, 0, day(2024, 5, 1), 3);
    addRow(u"R1"_s, 2024, u"B9"_s, u"A4"_s, u"T4"_s, 0, day(2024, 5, 1), 4);
    addRow(u"R1"_s, 2023, u"B1"_s, u"A1"_s, u"T1"_s, 0, day(2023, 5, 1), 1);
    addRow(u"R2"_s, 2023, u"B3"_s, u"A5"_s, u"T5"_s, 0, day(2023, 6, 1), 1);

    EXPECT_TRUE(shows->summarise(u"M12"_s).isEmpty());
    EXPECT_EQ(rows(u"SELECT IDROO, OZNAKAPERIODA, SH_SLUZBE, NAZIVROO, UKVLASNIKA, UKGRLA FROM {SMOTRAROO} "
                   "ORDER BY IDROO, OZNAKAPERIODA"_s),
              (QStringList{u"R1 2023 3 ROO Novi Sad 1 1"_s, u"R1 2024 3 ROO Novi Sad 1 4"_s, u"R2 2023 4 ROO Sombor 1 1"_s}));
    EXPECT_EQ(rows(u"SELECT IDROO, OZNAKAPERIODA, ID_VLASNIKA, SH_VLASNIKA, UKGRLA FROM {SMOTRAVLA} "
                   "ORDER BY IDROO, OZNAKAPERIODA, ID_VLASNIKA"_s),
              (QStringList{u"R1 2023 B1 V1 1"_s, u"R1 2024 B1 V1 2"_s, u"R2 2023 B3 V3 1"_s}));
}

TEST_P(KozeRegistryShows, FindsEachRowsGoatByKeyByIdentifierOrByTattooWithinTheOwnersHolding)
{
    const qint32 show = day(2024, 5, 10);
    // By key; its own later show does not keep it from the row.
    addGoat(u"RS001"_s, u"T1"_s, u"V1"_s, [&](Ovce &o) {
        o.KLJUC = 11;
        o.DATUMSMOTRE = day(2024, 12, 1);
    });
    // Stored in lower case: found by identifier all the same; its milk becomes the row's 0.
    addGoat(u"rs002"_s, u"T2"_s, u"V1"_s, [](Ovce &o) { o.VUNA = 300; });
    // Unknown identifier, the owner's tattoo and key 0.
    addGoat(u"X3"_s, u"T3"_s, u"V1"_s);
    // The tattoo of another owner's goat, the tattoo with another key.
    addGoat(u"X4"_s, u"T4"_s, u"V3"_s);
    addGoat(u"X5"_s, u"T5"_s, u"V1"_s, [](Ovce &o) { o.KLJUC = 7; });
    // A number the register cannot hold.
    addGoat(u"RS006"_s, u"T6"_s, u"V1"_s);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS001"_s, u"T1"_s, 11, show, 1);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS002"_s, u"T2"_s, 12, show, 2, [](SMOTRAGOO &r) { r.VUNA = 0; });
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS003"_s, u"T3"_s, 0, show, 3);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS004"_s, u"T4"_s, 0, show, 4);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS005"_s, u"T5"_s, 0, show, 5);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS006"_s, u"T6"_s, 0, show, 70000);
    // Another period's and another office's rows stay out.
    addRow(u"R1"_s, 2023, u"B1"_s, u"X5"_s, u"T5"_s, 7, day(2023, 5, 1), 9);
    addRow(u"R2"_s, 2024, u"B1"_s, u"X4"_s, u"T4"_s, 0, show, 9);

    const flock::shows::TakeResult r = take(u"R1"_s, 2024);
    ASSERT_TRUE(r.result.ok()) << r.result.text().toStdString();
    EXPECT_EQ(r.read, 6);
    EXPECT_EQ(r.taken, 3);
    QStringList failed;
    for (const flock::shows::TakeFailure &f : r.failures)
        failed << f.identifier + u' ' + f.tattoo;
    EXPECT_EQ(failed, (QStringList{u"RS004 T4"_s, u"RS005 T5"_s, u"RS006 T6"_s}));
    EXPECT_FALSE(r.failures.last().error.isEmpty()) << "the refused number is told";

    const Ovce one = storedAnimal(u"RS001"_s);
    EXPECT_EQ(one.KLJUC, 11);
    EXPECT_EQ(one.RBNASMOTRI, 1);
    EXPECT_EQ(one.DATUMSMOTRE, show);
    EXPECT_DOUBLE_EQ(one.OCENATIP, 8);
    EXPECT_DOUBLE_EQ(one.OCENAOBLIK, 7.5);
    EXPECT_DOUBLE_EQ(one.MASA, 55.5);
    EXPECT_DOUBLE_EQ(one.VUNA, 410);
    EXPECT_EQ(one.KLASA, u"I"_s);
    EXPECT_EQ(one.DATUMM1, show);
    EXPECT_DOUBLE_EQ(one.TEZ1, 55.5);
    EXPECT_EQ(one.VG1, 70);
    EXPECT_EQ(one.OBIM1, 9);
    EXPECT_EQ(one.OBIMGRUDI1, 95);
    EXPECT_EQ(one.ROGOVI1, 1);
    EXPECT_EQ(one.GOD1, 2024);
    EXPECT_EQ(one.KL1, u"I"_s);
    EXPECT_EQ(one.RBSMOTRA1, 1);
    EXPECT_EQ(storedAnimal(u"rs002"_s).KLJUC, 12);
    EXPECT_DOUBLE_EQ(storedAnimal(u"rs002"_s).VUNA, 0);
    EXPECT_EQ(storedAnimal(u"X3"_s).RBNASMOTRI, 3);
    EXPECT_EQ(storedAnimal(u"X4"_s).DATUMSMOTRE, 0);
    EXPECT_EQ(storedAnimal(u"X5"_s).DATUMSMOTRE, 0);
    EXPECT_EQ(storedAnimal(u"RS006"_s).DATUMSMOTRE, 0) << "nothing of a refused row is written";
    EXPECT_EQ(storedAnimal(u"RS006"_s).GOD1, 0);
}

// A look-up that cannot read leaves its row to the message with the engine's
// words: the holding of the tattoo path unread, the goat found by tattoo only
// is not written; the identifier unread, the tattoo is not tried in its place.
TEST_P(KozeRegistryShows, ARowWhoseGoatCannotBeLookedUpIsToldWithTheEnginesWords)
{
    const qint32 show = day(2024, 5, 10);
    addGoat(u"X3"_s, u"T3"_s, u"V1"_s);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS003"_s, u"T3"_s, 0, show, 3);
    const struct
    {
        const char *away;   // the column renamed away
        const char *table;
    } cases[] = {{"BPG", "VLASNICI"}, {"ACS", "Ovce"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.away);
        const QString table = QString::fromLatin1(c.table), column = QString::fromLatin1(c.away);
        exec(u"ALTER TABLE {%1} RENAME COLUMN %2 TO %2_GONE"_s.arg(table, column));
        const flock::shows::TakeResult r = take(u"R1"_s, 2024);
        exec(u"ALTER TABLE {%1} RENAME COLUMN %2_GONE TO %2"_s.arg(table, column));
        ASSERT_TRUE(r.result.ok()) << r.result.text().toStdString();
        EXPECT_EQ(r.taken, 0);
        ASSERT_EQ(r.failures.size(), 1);
        EXPECT_EQ(r.failures[0].identifier, u"RS003"_s);
        EXPECT_FALSE(r.failures[0].error.trimmed().isEmpty()) << "the engine's words are told";
        EXPECT_EQ(storedAnimal(u"X3"_s).RBNASMOTRI, 0);
    }
    // Both readable again: the tattoo path takes the row.
    EXPECT_EQ(take(u"R1"_s, 2024).taken, 1);
    EXPECT_EQ(storedAnimal(u"X3"_s).RBNASMOTRI, 3);
}

TEST_P(KozeRegistryShows, OneOwnersTakeReadsOnlyThatHoldingsRows)
{
    addGoat(u"A1"_s, u"T1"_s, u"V1"_s);
    addGoat(u"A3"_s, u"T3"_s, u"V3"_s);
    addRow(u"R1"_s, 2024, u"B1"_s, u"A1"_s, u"T1"_s, 0, day(2024, 5, 1), 1);
    addRow(u"R1"_s, 2024, u"B3"_s, u"A3"_s, u"T3"_s, 0, day(2024, 5, 1), 2);
    const flock::shows::TakeResult r = take(u"R1"_s, 2024, u"B3"_s);
    EXPECT_EQ(r.read, 1);
    EXPECT_EQ(storedAnimal(u"A3"_s).RBNASMOTRI, 2);
    EXPECT_EQ(storedAnimal(u"A1"_s).RBNASMOTRI, 0);
}

// The measurement slots' years before and after a show, and the class slots.
struct SlotCase
{
    const char *name;
    int before[3];        // the slots' years (0 empty), each dated 1 June
    int showYear;
    int after[3];
    int firstMeasure[3];  // withers height after, per slot
};

TEST_P(KozeRegistryShows, ShiftsTheMeasurementSlotsForTheShowYear)
{
    const SlotCase cases[] = {
        {"three earlier years move down", {2021, 2022, 2023}, 2024, {2022, 2023, 2024}, {62, 63, 70}},
        {"the last two alike: the last moves first", {2021, 2022, 2022}, 2023, {2022, 2023, 0}, {63, 70, 0}},
        {"the last of the show year is written over", {2022, 2023, 2024}, 2024, {2022, 2023, 2024}, {61, 62, 70}},
        {"an empty first slot takes the show", {0, 2022, 2023}, 2024, {2024, 2022, 2023}, {70, 62, 63}},
    };
    int n = 0;
    for (const SlotCase &c : cases) {
        const QString acs = u"S%1"_s.arg(++n);
        addGoat(acs, acs, u"V1"_s, [&](Ovce &o) {
            qint32 *days[] = {&o.DATUMM1, &o.DATUMM2, &o.DATUMM3};
            double *weights[] = {&o.TEZ1, &o.TEZ2, &o.TEZ3};
            qint16 *heights[] = {&o.VG1, &o.VG2, &o.VG3};
            for (int s = 0; s < 3; ++s) {
                // The two alike hold one day.
                *days[s] = c.before[s] == 0 ? 0 : day(c.before[s], 6, 1);
                *weights[s] = c.before[s] == 0 ? 0 : 40 + s;
                *heights[s] = qint16(c.before[s] == 0 ? 0 : 61 + s);
            }
        });
        addRow(u"R1"_s, c.showYear, u"B1"_s, acs, acs, 0, day(c.showYear, 5, 10), n);
    }
    for (int year : {2023, 2024})
        (void)take(u"R1"_s, year);
    n = 0;
    for (const SlotCase &c : cases) {
        const Ovce g = storedAnimal(u"S%1"_s.arg(++n));
        const qint32 days[] = {g.DATUMM1, g.DATUMM2, g.DATUMM3};
        const int heights[] = {g.VG1, g.VG2, g.VG3};
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(days[s] == 0 ? 0 : core::yearOf(days[s]), c.after[s]) << c.name << ", slot " << s + 1;
            EXPECT_EQ(heights[s], c.firstMeasure[s]) << c.name << ", slot " << s + 1;
        }
    }
}

TEST_P(KozeRegistryShows, WritesTheLatestShowWithoutAClassSlotWhenNoneIsFree)
{
    addGoat(u"F1"_s, u"F1"_s, u"V1"_s, [](Ovce &o) {
        qint16 *years[] = {&o.GOD1, &o.GOD2, &o.GOD3, &o.GOD4, &o.GOD5, &o.GOD6, &o.GOD7, &o.GOD8};
        for (int s = 0; s < 8; ++s)
            *years[s] = qint16(2010 + s);
    });
    addRow(u"R1"_s, 2024, u"B1"_s, u"F1"_s, u"F1"_s, 0, day(2024, 5, 10), 4, [](SMOTRAGOO &r) { r.KLASA = u"IA"_s; });
    EXPECT_EQ(take(u"R1"_s, 2024).taken, 1);
    const Ovce g = storedAnimal(u"F1"_s);
    EXPECT_EQ(g.KLASA, u"IA"_s);
    EXPECT_EQ(g.DATUMM1, day(2024, 5, 10));
    const int years[] = {g.GOD1, g.GOD2, g.GOD3, g.GOD4, g.GOD5, g.GOD6, g.GOD7, g.GOD8};
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(years[s], 2010 + s);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeRegistryShows, HB_ENGINES);

} // namespace
