// The work list's per-cow and per-owner rules over plain rows: the lactation
// state, test-day count and last sampled milk, the insemination that counts,
// the current calving and calf, bar-code texts and the milking to sample.

#include "common/milkrecording/worklist.h"

#include <gtest/gtest.h>

using namespace common;
using namespace Qt::StringLiterals;

namespace {

constexpr qint32 kWorklistCalving = 80000;

CowFacts cowInMilk()
{
    CowFacts c;
    c.id = u"RS1234567890"_s;
    c.lactation = 2;
    c.lastCalving = kWorklistCalving;
    c.lastClosed = 1;
    c.controls = {{kWorklistCalving - 200, 1, u"Jutro"_s, 10, 11, QString()},
                  {kWorklistCalving - 60, 1, u"Jutro"_s, 6, 7, u"Z"_s},
                  {kWorklistCalving + 30, 2, u"Jutro"_s, 15.5, 14.25, QString()},
                  {kWorklistCalving + 60, 2, u"Veče"_s, 13, 12.5, QString()}};
    c.calvings = {{kWorklistCalving - 400, 1, u"M"_s, u"00011"_s, u"RS0000000011"_s, kWorklistCalving - 680, u"HB1"_s, u"Bik1"_s,
                   u"1"_s, u"Ž"_s, u"A"_s, u"prvo"_s},
                  {kWorklistCalving, 2, u"Ž"_s, u"00012"_s, u"RS0000000012"_s, kWorklistCalving - 280, u"HB2"_s, u"Bik2"_s, u"2"_s,
                   u"Ž"_s, u"P"_s, u"drugo"_s}};
    InseminationRow early{kWorklistCalving - 280, u"HB2"_s, QString(), u"C1"_s, true, u"Bik2"_s, u"HF"_s, u"HOL"_s};
    InseminationRow first{kWorklistCalving + 70, u"HB3"_s, QString(), u"C2"_s, true, u"Bik3"_s, u"SIM"_s, u"SIM"_s};
    InseminationRow failed{kWorklistCalving + 95, u"HB4"_s, u"-"_s, u"C3"_s, false, {}, {}, {}};
    c.inseminations = {early, first, failed};
    return c;
}

TEST(WorkListRules, CowInMilk)
{
    const CowSheet s = cowSheet(cowInMilk(), {}, kWorklistCalving + 100);
    EXPECT_FALSE(s.closed);
    EXPECT_EQ(s.parity, 2);
    EXPECT_EQ(s.calvingDate, kWorklistCalving);
    EXPECT_EQ(s.dayOfLactation, 100);
    EXPECT_EQ(s.testDayNumber, 3);              // two test days of this lactation, the next is the third
    EXPECT_DOUBLE_EQ(s.lastSampledMilk, 12.5);  // the evening milk of an evening sample
    EXPECT_EQ(s.lastDryOff, kWorklistCalving - 60);
    // The "-" finding does not count: the insemination before it does.
    EXPECT_EQ(s.lastInsemination, kWorklistCalving + 70);
    EXPECT_EQ(s.expectedDryOff, kWorklistCalving + 70 + 210);
    EXPECT_EQ(s.inseminationBull, u"HB3"_s);
    EXPECT_EQ(s.certificate, u"C2"_s);
    EXPECT_EQ(s.bullBreed, u"SIM"_s);
    EXPECT_EQ(s.bullName, u"Bik3"_s);
    EXPECT_EQ(s.calfSex, u"Ž"_s);
    EXPECT_EQ(s.calfTattoo, u"00012"_s);
    EXPECT_EQ(s.calfId, u"RS0000000012"_s);
    EXPECT_EQ(s.calvingInsemination, kWorklistCalving - 280);
    EXPECT_EQ(s.calvingBull, u"HB2"_s);
    EXPECT_EQ(s.calvingBullName, u"Bik2"_s);
    EXPECT_EQ(s.remark, u"drugo"_s);
    EXPECT_EQ(s.cowBarcode, u"1234567890"_s);
}

TEST(WorkListRules, ClosedLactationPrintsNoCalving)
{
    CowFacts c = cowInMilk();
    c.lastClosed = 2;
    const CowSheet s = cowSheet(c, {}, kWorklistCalving + 100);
    EXPECT_TRUE(s.closed);
    EXPECT_EQ(s.parity, 0);
    EXPECT_EQ(s.calvingDate, 0);
    EXPECT_TRUE(s.calfSex.isEmpty());
    EXPECT_TRUE(s.calfId.isEmpty());
    // The bilingual sheets keep the lactation number; still no calving date.
    const CowSheet b = cowSheet(c, {.parityWhenClosed = true}, kWorklistCalving + 100);
    EXPECT_EQ(b.parity, 2);
    EXPECT_EQ(b.calvingDate, 0);
    const CowSheet open = cowSheet(cowInMilk(), {.parityWhenClosed = true}, kWorklistCalving + 100);
    EXPECT_EQ(open.calvingDate, kWorklistCalving);   // from the calving row
}

TEST(WorkListRules, VariantsDepartures)
{
    // The line-per-cow sheet takes the "-" insemination's date + 210.
    const CowSheet d = cowSheet(cowInMilk(), {.dryOffWhateverFinding = true}, kWorklistCalving + 100);
    EXPECT_EQ(d.expectedDryOff, kWorklistCalving + 95 + 210);
    EXPECT_EQ(d.lastInsemination, 0);
    EXPECT_EQ(d.calfSex, u"Ž"_s);
    EXPECT_TRUE(d.calfId.isEmpty());
    // The breed of the bull from its first component breed.
    EXPECT_EQ(cowSheet(cowInMilk(), {.bullBreedFromFirstBreed = true}, kWorklistCalving).bullBreed, u"SIM"_s);
    CowFacts c = cowInMilk();
    c.inseminations[1].bullFirstBreed = u"HOL"_s;
    EXPECT_EQ(cowSheet(c, {.bullBreedFromFirstBreed = true}, kWorklistCalving).bullBreed, u"HOL"_s);
    c.calvings[1].calfId = u"RS00000000123"_s;
    EXPECT_EQ(cowSheet(c, {.calfIdWidth = 12}, kWorklistCalving).calfId, u"RS0000000012"_s);
    EXPECT_EQ(cowSheet(c, {}, kWorklistCalving).calfId, u"RS00000000123"_s);
}

TEST(WorkListRules, NothingRecordedPrintsBlank)
{
    CowFacts c;
    c.id = u"RS01234567"_s;
    c.lactation = 1;
    c.lastCalving = kWorklistCalving;
    const CowSheet s = cowSheet(c, {}, kWorklistCalving + 5);
    EXPECT_EQ(s.testDayNumber, 1);
    EXPECT_EQ(s.lastSampledMilk, 0);
    EXPECT_EQ(s.lastInsemination, 0);
    EXPECT_TRUE(s.inseminationBull.isEmpty());
    EXPECT_TRUE(s.calfSex.isEmpty());
    // An insemination of a bull not in the bull table: its number, no breed or name.
    c.inseminations = {{kWorklistCalving + 1, u"HB9"_s, QString(), QString(), false, {}, {}, {}}};
    const CowSheet b = cowSheet(c, {}, kWorklistCalving + 5);
    EXPECT_EQ(b.inseminationBull, u"HB9"_s);
    EXPECT_TRUE(b.bullName.isEmpty());
    EXPECT_TRUE(b.bullBreed.isEmpty());
}

// Kept in sixteen bits as the sheet always kept it; a cow that never calved
// is in no lactation and gets no day (counted from day 0 it would wrap).
TEST(WorkListRules, DayOfLactationIsSixteenBitsAndNoneWithoutACalving)
{
    CowFacts c = cowInMilk();
    c.lastCalving = 1;
    EXPECT_EQ(cowSheet(c, {}, 80001).dayOfLactation, qint16(80000));
    c.lastCalving = 0;
    EXPECT_EQ(cowSheet(c, {}, 80000).dayOfLactation, 0);
}

TEST(WorkListRules, BarcodeTexts)
{
    const struct { const char *id; const char *text; } cases[] = {
        {"RS1234567890", "1234567890"},    // two letters and ten digits
        {"RS12345678", "12345678"},        // ten characters: the third to the tenth
        {"RS123456789", "123456789"},      // eleven: the third to the eleventh
        {"RS1234567890   ", "1234567890"}, // blanks at the end do not count
        {"RS12345678901", "1234567890"},   // longer: ten of them
    };
    for (const auto &c : cases)
        EXPECT_EQ(cowBarcodeText(QString::fromLatin1(c.id)), QString::fromLatin1(c.text)) << c.id;
    EXPECT_EQ(ownerBarcodeText(42), u"000042"_s);
    EXPECT_EQ(framedBarcode(ownerBarcodeText(42)), u"!000042!"_s);
}

TEST(WorkListRules, HeiferInsemination)
{
    const InseminationRow first{100, u"BIK-1234567890123"_s, QString(), {}, false, {}, {}, {}};
    const InseminationRow failed{130, u"B2"_s, u"-"_s, {}, false, {}, {}, {}};
    EXPECT_FALSE(lastGoodInsemination({failed}, 0));
    const std::optional<InseminationRow> last = lastGoodInsemination({first, failed}, 0);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->date, 100);
    EXPECT_EQ(last->bull, u"BIK-12345678901"_s);   // 15 characters
    EXPECT_FALSE(lastGoodInsemination({first}, 100));   // not after the calving
}

TEST(WorkListRules, MilkingToSample)
{
    EXPECT_EQ(milkingToSample(u"Jutro"_s).serbian, u"Veče"_s);
    EXPECT_EQ(milkingToSample(u"Jutro"_s).hungarian, u"Este"_s);
    for (const QString &other : {QString(), u"Veče"_s, u"x"_s}) {
        EXPECT_EQ(milkingToSample(other).serbian, u"Jutro"_s);
        EXPECT_EQ(milkingToSample(other).hungarian, u"Reggel"_s);
    }
}

} // namespace
