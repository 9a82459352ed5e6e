// The shows' statements on every engine: the herd-book text, the intake per
// category (litter sums and averages, the gilts' last mating, the boars'
// counting window), the closing (numbers in tattoo order, the show slot
// chosen, the grades row added or updated, a failure leaving every row as it
// was) and the delete of an order's lines.

#include "showfixture.h"

#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/OCENES.h"

namespace svinje_shows_test {
namespace {

using svinje::PigShows;
using svinje::herdBookText;

// A herd-book number without a prefix gets "HB:", a registry number "RB:", and a prefix that is
// already there is kept in its own letter case. A first argument that starts with RB in either
// case is not taken as a herd-book number: the second argument is used then, and the text is empty
// if that is empty too.
TEST(HerdBookText, PrefixesAndWidths)
{
    struct Case { const char *hb, *rb; int hbWidth, width; const char *text; };
    // The width cuts the finished text, prefix included: twelve digits at width 10 leave "HB:" and
    // seven digits, while at width 20 all 15 characters fit. Both widths are equal in these rows,
    // so the table does not tell which of the two does the cutting.
    const Case cases[] = {
        {"123", "", 10, 10, "HB:123"},
        {"hb55", "", 10, 10, "hb55"},
        {"", "77", 10, 10, "RB:77"},
        {"RB9", "", 10, 10, ""},
        {"rb9", "RB12", 10, 10, "RB12"},
        {"123456789012", "", 10, 10, "HB:1234567"},
        {"123456789012", "", 20, 20, "HB:123456789012"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(herdBookText(QString::fromLatin1(c.hb), QString::fromLatin1(c.rb), c.hbWidth, c.width),
                  QString::fromLatin1(c.text)) << c.hb << " " << c.rb;
}

// The herd is built by a call and not in SetUp, so the closing tests can start from an empty pig
// table and insert just the pigs whose slots they need. Changing a pig, litter or mating in herd()
// shifts the expected rows of the intake tests and of the delete test together.
class PigShowsTest : public ShowFixture
{
protected:
    // Owner 0001: sows 101 (two litters, one weaned; slots 1 and 3 filled,
    // scores 80 and 0), 102 (one unweaned litter), 105 (culled on the show
    // day), 104 (culled the day before), 106 (another breed), female 103
    // (her only litter after the show: a gilt, mated twice before it and once
    // after), boar 200 and sow 300 of owner 0002.
    void herd()
    {
        // The boar's two slots differ in all their values, so the intake's choice shows: the 2023
        // slot gives 82.5, 5, 6 and class I. His own KLASA E is what his daughters' lines carry as
        // the father's class.
        pig(u"0001"_s, u"200"_s, u"M"_s, [](svinje::SVINJE &p) {
            p.HB = u"123"_s;
            p.KLASA = u"E"_s;
            p.BROJDOZVOLE = u"D-17"_s;
            p.GOD1 = 2022;
            p.EXT1 = 70;
            p.POR1 = 3;
            p.PROIZ1 = 4;
            p.KLASA1 = u"Ia"_s;
            p.GOD2 = 2023;
            p.EXT2 = 82.5;
            p.POR2 = 5;
            p.PROIZ2 = 6;
            p.KLASA2 = u"I"_s;
        });
        // The sow's line is expected to show 80, the score of slot 1: the later slot 3 has a year
        // but no score, and OCENAEXT 75 is not taken while a slot has one. Mother 999 is not in
        // the herd, so her herd-book text comes from HBMAJKE and her class stays blank.
        pig(u"0001"_s, u"101"_s, u"Ž"_s, [](svinje::SVINJE &p) {
            p.OTAC = u"200"_s;
            p.MAJKA = u"999"_s;
            p.HBMAJKE = u"RB77"_s;
            p.OCENAEXT = 75;
            p.GOD1 = 2022;
            p.EXT1 = 80;
            p.GOD3 = 2023;
            p.KLASA = u"I"_s;
            p.HB = u"hb55"_s;
        });
        pig(u"0001"_s, u"102"_s);
        // SH_ODG names another owner than the one who holds the gilt, so the gilts' test can tell
        // which of the two the farm code is read from.
        pig(u"0001"_s, u"103"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.OTAC = u"200"_s; p.SH_ODG = u"0002"_s; });
        // These two sows set the limit for culled pigs: one culled on the day before the show is
        // left out, one culled on the show day itself still gets a line.
        pig(u"0001"_s, u"104"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.STATUS = u"I"_s; p.DATUM_I = kShowDay - 1; });
        pig(u"0001"_s, u"105"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.STATUS = u"I"_s; p.DATUM_I = kShowDay; });
        pig(u"0001"_s, u"106"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.RASA = u"PIETREN"_s; });
        pig(u"0002"_s, u"300"_s);
        litter(u"0001"_s, u"101"_s, core::dayNumber(2023, 3, 1), [](svinje::SPRAS &l) {
            l.LEGLO = 1;
            l.DATUMZ = core::dayNumber(2023, 4, 1);
            l.KOMZ = 9;
            l.SH_VLAO = u"0001"_s;
            l.TETOVIRO = u"200"_s;
        });
        // No weaning date is set here, yet KOMZ 4 still goes into the sow's weaned total of 13.
        // The litter counts among her two litters but not among her weaned ones.
        litter(u"0001"_s, u"101"_s, core::dayNumber(2023, 11, 1), [](svinje::SPRAS &l) {
            l.ZIVIH = 12;
            l.MRTVIH = 0;
            l.KOMZ = 4;
            l.SH_VLAO = u"0001"_s;
            l.TETOVIRO = u"200"_s;
        });
        litter(u"0001"_s, u"102"_s, core::dayNumber(2023, 12, 1), [](svinje::SPRAS &l) { l.ZIVIH = 8; l.KOMZ = 6; });
        // Being farrowed one day after the show, this litter must not count, so 103 is missing
        // from the sows' lines and is taken in as a gilt.
        litter(u"0001"_s, u"103"_s, kShowDay + 1);
        litter(u"0001"_s, u"104"_s, core::dayNumber(2023, 12, 1));
        // LEGLO 1 makes this the sow's first litter, and its sire is boar 200. The same row
        // therefore serves the first-farrowing test and the boar's farrowings by gilts.
        litter(u"0001"_s, u"105"_s, core::dayNumber(2023, 12, 1), [](svinje::SPRAS &l) {
            l.LEGLO = 1;
            l.SH_VLAO = u"0001"_s;
            l.TETOVIRO = u"200"_s;
            l.ZIVIH = 7;
            l.MRTVIH = 2;
        });
        litter(u"0001"_s, u"106"_s, core::dayNumber(2023, 12, 1));
        mating(u"0001"_s, u"103"_s, core::dayNumber(2023, 11, 25), u"0001"_s, u"200"_s);
        mating(u"0001"_s, u"103"_s, core::dayNumber(2024, 1, 10), u"0001"_s, u"201"_s);
        mating(u"0001"_s, u"103"_s, kShowDay + 2, u"0001"_s, u"202"_s);
    }
};

TEST_P(PigShowsTest, SowsTakeTheirLittersUpToTheShowAndTheirParents)
{
    herd();
    const svinje::KZNAL o = order(u"Krmače"_s);
    PigShows shows(*session);
    const svinje::ShowOutcome out = shows.takeIn(o);
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    // The three are 101, 102 and 105. Left out are 103 (no litter up to the show), 104 (culled
    // before it), 106 (another breed) and 300 (another owner).
    EXPECT_EQ(out.lines, 3);
    // For 101 the live-born average is 22 / 2 = 11, but the weaned average divides by weaned
    // litters: (9 + 4) / 1 = 13. Sow 102 has no weaned litter and her average is still 6, not a
    // division by zero. REDBR stays 0, as numbers are given at the closing.
    EXPECT_EQ(values(u"SELECT TETOVIR, TIP, REDBR, HBRB, IDBROJ, DATUM_PP, BROJ_LEGALA, BROJ_ZLEGALA, UK_ZIVO, "
                     "UK_MRTVO, UK_ZAL, PROS_ZIVO, PROS_ZAL, OCENA_EXT, KLASA, HBRB_O, KLASA_O, HBRB_M, KLASA_M, "
                     "SH_SLUZBE FROM {KZSTA_K} ORDER BY TETOVIR"_s),
              (QStringList{u"101|Krmače|0|hb55|RS0001101|%1|2|1|22|1|13|11|13|80|I|HB:123|E|RB77||5"_s
                               .arg(core::dayNumber(2023, 11, 1)),
                           u"102|Krmače|0||RS0001102|%1|1|0|8|1|6|8|6|0||||||5"_s.arg(core::dayNumber(2023, 12, 1)),
                           u"105|Krmače|0||RS0001105|%1|1|0|7|2|0|7|0|0||||||5"_s.arg(core::dayNumber(2023, 12, 1))}));
    EXPECT_EQ(shows.lineCount(o), 3);
}

TEST_P(PigShowsTest, FirstFarrowingSowsNeedTheirFirstLitterInThePeriod)
{
    herd();
    const svinje::KZNAL o = order(u"Prvopraskinje"_s);
    PigShows shows(*session);
    // The period includes its last day: 105 farrowed first on 1 December and is taken. Sow 101 is
    // not, since her first litter was in March and the November one inside the period is her
    // second.
    ASSERT_TRUE(shows.takeIn(o, core::dayNumber(2023, 6, 1), core::dayNumber(2023, 12, 1)).ok());
    EXPECT_EQ(values(u"SELECT TETOVIR, TIP FROM {KZSTA_K} ORDER BY TETOVIR"_s), QStringList{u"105|Prvopraskinje"_s});
    // The earlier line is removed so that the count after the next intake tells about that intake
    // alone.
    exec(u"DELETE FROM {KZSTA_K}"_s);
    // This period starts one day after 101's first litter and ends one day before 105's, so nobody
    // qualifies. An intake that finds no sow still succeeds. The one-day period after it shows
    // that the first day is included as well.
    ASSERT_TRUE(shows.takeIn(o, core::dayNumber(2023, 3, 2), core::dayNumber(2023, 11, 30)).ok());
    EXPECT_EQ(shows.lineCount(o), 0);
    ASSERT_TRUE(shows.takeIn(o, core::dayNumber(2023, 3, 1), core::dayNumber(2023, 3, 1)).ok());
    EXPECT_EQ(values(u"SELECT TETOVIR FROM {KZSTA_K}"_s), QStringList{u"101"_s});
}

TEST_P(PigShowsTest, GiltsTakeTheLastMatingUpToTheShowAndTheOwnersFarm)
{
    herd();
    // The code goes to owner 0001, who holds the gilt, and is expected on the line as 012, filled
    // up to three digits. Of the three matings the one of 10 January with boar 201 is taken: it is
    // later than the November one, and the third falls after the show.
    exec(u"UPDATE {VLASNICI} SET SIFRA = '12' WHERE SH_VLASNIKA = '0001'"_s);
    const svinje::KZNAL o = order(u"Nazimice"_s);
    ASSERT_TRUE(PigShows(*session).takeIn(o).ok());
    EXPECT_EQ(values(u"SELECT TETOVIR, DATUM_PP, TETOVIR_NER, FARMA, HBRB_O, KLASA_O, BROJ_SISA FROM {KZSTA_NZ}"_s),
              QStringList{u"103|%1|201|012|HB:123|E|0"_s.arg(core::dayNumber(2024, 1, 10))});
}

TEST_P(PigShowsTest, BoarsCountTheirWindowAndTakeTheirLatestShow)
{
    herd();
    // Matings from 1 October 2023 - 115 days to the show - 115 days.
    const qint32 start = core::dayNumber(2023, 10, 1);
    // Sow 101 had her first litter in March, before this mating, so it counts as a sow's. Sow 105
    // farrows first in December, after hers, so that one counts as a gilt's. This mating lies on
    // the first day of the window, which is included.
    mating(u"0001"_s, u"101"_s, start - 115, u"0001"_s, u"200"_s);                 // a sow's
    mating(u"0001"_s, u"102"_s, start - 116, u"0001"_s, u"200"_s);                 // before the window
    mating(u"0001"_s, u"105"_s, start - 100, u"0001"_s, u"200"_s);                 // a gilt's
    int day = start - 90;
    // Matings marked with one of these three checks lie well inside the window but must not be
    // counted. With them the sows' matings would be 4 instead of 1.
    for (const char *check : {"n", "N", "-"})
        mating(u"0001"_s, u"102"_s, day++, u"0001"_s, u"200"_s, QString::fromLatin1(check));
    mating(u"0009"_s, u"1"_s, start - 80, u"0001"_s, u"200"_s);                    // sow not registered
    mating(u"0001"_s, u"102"_s, kShowDay - 114, u"0001"_s, u"200"_s);              // after the window
    const svinje::KZNAL o = order(u"Nerastovi"_s);
    ASSERT_TRUE(PigShows(*session).takeIn(o).ok());
    // Farrowings count from 1 October: 101's November litter (12 live, 0 dead) for the sows and
    // 105's (7 live, 2 dead) for the gilts, while 101's March litter is too early. The totals
    // follow: 19 / 2 = 9.5 live, 2 / 2 = 1 dead and 21 / 2 = 10.5 in all per litter.
    EXPECT_EQ(values(u"SELECT TETOVIR, HBRB, BROJ_DOZVOLE, OSEM_K, OSEM_N, OSEM_UK, OPRAS_K, OPRAS_N, OPRAS_UK, "
                     "PROC_K, PROC_N, PROC_UK, ZIVO_K, ZIVO_N, ZIVO_UK, MRTVO_K, MRTVO_N, MRTVO_UK, UK_K, UK_N, UK_UK, "
                     "LZIVO_K, LZIVO_N, LZIVO_UK, LMRTVO_UK, LUK_UK, POREKLO, PLODNOST, OCENA_EXT, KLASA "
                     "FROM {KZSTA_N}"_s),
              QStringList{u"200|HB:123|D-17|1|1|2|1|1|2|100|100|100|12|7|19|0|2|2|12|9|21|12|7|9.5|1|10.5|5|6|82.5|I"_s});
    // A boar without matings in the window: his rates stay blank.
    exec(u"DELETE FROM {PRIPUST}"_s);
    exec(u"DELETE FROM {KZSTA_N}"_s);
    ASSERT_TRUE(PigShows(*session).takeIn(o).ok());
    // Farrowings come from the litters, so two of them and their average of 9.5 remain after the
    // matings are gone. The rates would divide by zero matings and are left blank rather than 0.
    EXPECT_EQ(values(u"SELECT OSEM_UK, OPRAS_UK, PROC_K, PROC_UK, LZIVO_UK FROM {KZSTA_N}"_s),
              QStringList{u"0|2|||9.5"_s});
}

TEST_P(PigShowsTest, ClosingNumbersInTattooOrderAndFillsTheFirstFreeOrSameYearSlot)
{
    // All six slots hold other years, so 2024 finds no place. The closing still succeeds, reports
    // the tattoo in unslotted and leaves the pig's row as it was, but the line is numbered and
    // gets its grades row.
    pig(u"0001"_s, u"30"_s, u"Ž"_s, [](svinje::SVINJE &p) {
        p.GOD1 = 2018; p.GOD2 = 2019; p.GOD3 = 2020; p.GOD4 = 2021; p.GOD5 = 2022; p.GOD6 = 2023;
    });
    // The line of this sow has no class and a score of 0. Such blanks must not overwrite the pig's
    // own II and 60, although slot 1 is filled with the year and the show number.
    pig(u"0001"_s, u"10"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.KLASA = u"II"_s; p.OCENAEXT = 60; });
    pig(u"0001"_s, u"20"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.GOD1 = 2023; });
    const svinje::KZNAL o = order(u"Krmače"_s);
    // REDBR starts at 7 on these lines, and they are inserted as 30, 10, 20, so the expected 1, 2,
    // 3 can come neither from the stored numbers nor from the order of insertion.
    auto line = [&](const char *tattoo, const char *klass, double ext) {
        ASSERT_TRUE(datatest::insertRow<svinje::KZSTA_K>(*session, [&](svinje::KZSTA_K &l) {
            l.GODINA = o.GODINA;
            l.OZNAKA = o.OZNAKA;
            l.TIP = o.TIP;
            l.RASA = o.RASA;
            l.SH_VLASNIKA = o.SH_VLASNIKA;
            l.TETOVIR = QString::fromLatin1(tattoo);
            l.IDBROJ = u"RS0001"_s + l.TETOVIR;
            l.REDBR = 7;
            l.KLASA = QString::fromLatin1(klass);
            l.OCENA_EXT = ext;
            l.POREKLO = 2.5;
        }));
    };
    line("30", "E", 90);
    line("10", "", 0);
    line("20", "Ia", 85);
    // A grades row for the same pig and year exists already. The closing updates its day, number,
    // origin, exterior and class, but MB and the 7.5 in PROIZVODNJA have to survive, as the sow's
    // line has nothing to put there.
    exec(u"INSERT INTO {OCENES} (ID, MB, GOD, DATUMSMOTRE, RBSMOTRA, POREKLO, EKSTERIJER, PROIZVODNJA, KLASA) "
         "VALUES ('RS000120', 'MB', 2024, 1, 9, 0, 0, 7.5, 'III')"_s);
    PigShows shows(*session);
    svinje::ShowOutcome out = shows.close(o);
    ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
    EXPECT_EQ(out.lines, 3);
    EXPECT_EQ(out.unslotted, QStringList{u"30"_s});
    EXPECT_EQ(values(u"SELECT TETOVIR, REDBR FROM {KZSTA_K} ORDER BY REDBR"_s),
              (QStringList{u"10|1"_s, u"20|2"_s, u"30|3"_s}));
    const QString pigs = u"SELECT TETOVIR, GOD1, KLASA1, RBSMOTRA1, EXT1, GOD2, KLASA2, RBSMOTRA2, EXT2, POR2, "
                         "OCENAEXT, KLASA, GOD6 FROM {SVINJE} ORDER BY TETOVIR"_s;
    // Sow 20 has 2023 in slot 1, so the show goes to slot 2. POR2 stays 0 although the line has
    // POREKLO 2.5: for sows the origin goes to the grades row and not to the pig's slot.
    EXPECT_EQ(values(pigs), (QStringList{u"10|2024||1|0|0||0|0|0|60|II|0"_s,
                                         u"20|2023||0|0|2024|Ia|2|85|0|85|Ia|0"_s,
                                         u"30|2018||0|0|2019||0|0|0|0||2023"_s}));
    const QString grades = u"SELECT ID, MB, GOD, DATUMSMOTRE, RBSMOTRA, POREKLO, EKSTERIJER, PROIZVODNJA, KLASA "
                           "FROM {OCENES} ORDER BY ID"_s;
    const QStringList graded{u"RS000110||2024|%1|1|2.5|0|0|"_s.arg(kShowDay),
                             u"RS000120|MB|2024|%1|2|2.5|85|7.5|Ia"_s.arg(kShowDay),
                             u"RS000130||2024|%1|3|2.5|90|0|E"_s.arg(kShowDay)};
    EXPECT_EQ(values(grades), graded);
    EXPECT_TRUE(shows.finished(o));

    // A finished order is not closed again; unticked, it is renumbered and
    // the same year's slot and grades row are overwritten.
    exec(u"UPDATE {KZSTA_K} SET KLASA = 'III' WHERE TETOVIR = '20'"_s);
    EXPECT_EQ(shows.close(o).lines, 0);
    EXPECT_EQ(values(u"SELECT KLASA2 FROM {SVINJE} WHERE TETOVIR = '20'"_s), QStringList{u"Ia"_s});
    exec(u"UPDATE {KZNAL} SET GOTOV = 0"_s);
    exec(u"UPDATE {KZSTA_K} SET REDBR = 0"_s);
    ASSERT_TRUE(shows.close(o).ok());
    // Slot 2 already holds 2024 and is written again, now with class III. GOD3 at 0 proves that no
    // second slot was used for the same year, as the count of 3 does for the grades rows.
    EXPECT_EQ(values(u"SELECT GOD1, GOD2, KLASA2, GOD3 FROM {SVINJE} WHERE TETOVIR = '20'"_s),
              QStringList{u"2023|2024|III|0"_s});
    EXPECT_EQ(values(u"SELECT COUNT(*) FROM {OCENES}"_s), QStringList{u"3"_s});
    EXPECT_EQ(values(u"SELECT TETOVIR, REDBR FROM {KZSTA_K} ORDER BY REDBR"_s),
              (QStringList{u"10|1"_s, u"20|2"_s, u"30|3"_s}));
}

TEST_P(PigShowsTest, GiltsAndBoarsCarryTheirOwnColumns)
{
    pig(u"0001"_s, u"5"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.KLASA = u"II"_s; });
    pig(u"0001"_s, u"6"_s, u"M"_s);
    const svinje::KZNAL gilts = order(u"Nazimice"_s);
    const svinje::KZNAL boars = order(u"Nerastovi"_s);
    exec(u"INSERT INTO {KZSTA_NZ} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, OCENA_EXT, POREKLO, "
         "PLODNOST) VALUES (2024, 0, 'Nazimice', 'LANDRAS', '0001', 0, '5', 'RS00015', 4.5, 1, 2)"_s);
    exec(u"INSERT INTO {KZSTA_N} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, OCENA_EXT, POREKLO, "
         "PLODNOST, KLASA) VALUES (2024, 0, 'Nerastovi', 'LANDRAS', '0001', 0, '6', 'RS00016', 3, 4, 5, 'E')"_s);
    PigShows shows(*session);
    ASSERT_TRUE(shows.close(gilts).ok());
    ASSERT_TRUE(shows.close(boars).ok());
    // A boar's slot also takes origin and fertility (4 and 5), while the gilt's stays at 0 for
    // both although her line holds 1 and 2. The gilts' insert sets no class, so the pig's II
    // remains and KLASA1 is blank.
    EXPECT_EQ(values(u"SELECT TETOVIR, GOD1, KLASA1, RBSMOTRA1, EXT1, POR1, PROIZ1, OCENAEXT, KLASA FROM {SVINJE} "
                     "ORDER BY TETOVIR"_s),
              (QStringList{u"5|2024||1|4.5|0|0|4.5|II"_s, u"6|2024|E|1|3|4|5|3|E"_s}));
    EXPECT_EQ(values(u"SELECT ID, POREKLO, EKSTERIJER, PROIZVODNJA, KLASA FROM {OCENES} ORDER BY ID"_s),
              (QStringList{u"RS00015|1|4.5|0|"_s, u"RS00016|4|3|0|E"_s}));
}

TEST_P(PigShowsTest, AFailedClosingLeavesEveryRowAsItWas)
{
    pig(u"0001"_s, u"10"_s);
    const svinje::KZNAL o = order(u"Krmače"_s);
    exec(u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, KLASA) "
         "VALUES (2024, 0, 'Krmače', 'LANDRAS', '0001', 5, '10', 'RS000110', 'E')"_s);
    exec(u"CREATE TABLE {OCENES} (X INTEGER)"_s);   // a grades table the closing cannot write
    PigShows shows(*session);
    EXPECT_FALSE(shows.close(o).ok());
    // The line had number 5 and would have become 1. The grades table fails the closing, so
    // number, show slot, class and finished mark must all be found unchanged, whatever was written
    // before the failure.
    EXPECT_EQ(values(u"SELECT REDBR FROM {KZSTA_K}"_s), QStringList{u"5"_s});
    EXPECT_EQ(values(u"SELECT GOD1, KLASA FROM {SVINJE}"_s), QStringList{u"0|"_s});
    EXPECT_FALSE(shows.finished(o));
}

TEST_P(PigShowsTest, DeletingTheLinesKeepsOtherOrdersOfTheOwner)
{
    herd();
    const svinje::KZNAL first = order(u"Krmače"_s);
    // The two orders differ in OZNAKA alone (0 and 1), with the same owner and category. A delete
    // that matched by owner and category without it would remove the second order's three lines
    // too.
    const svinje::KZNAL second = order(u"Krmače"_s, u"0001"_s, 1);
    PigShows shows(*session);
    ASSERT_TRUE(shows.takeIn(first).ok());
    ASSERT_TRUE(shows.takeIn(second).ok());
    ASSERT_TRUE(shows.deleteLines(first));
    EXPECT_EQ(shows.lineCount(first), 0);
    EXPECT_EQ(shows.lineCount(second), 3);
    // The total is stored on the order by this call. The first order's UKUPNO is still 0 at the
    // end, so the update too has to tell the orders apart by OZNAKA.
    ASSERT_TRUE(shows.storeLineCount(second, 3));
    EXPECT_EQ(values(u"SELECT OZNAKA, UKUPNO FROM {KZNAL} ORDER BY OZNAKA"_s), (QStringList{u"0|0"_s, u"1|3"_s}));
}

// Each TEST_P above runs once for every engine in HB_ENGINES; the herd-book text test is a plain
// TEST and runs once, without a database.
INSTANTIATE_TEST_SUITE_P(Engines, PigShowsTest, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
