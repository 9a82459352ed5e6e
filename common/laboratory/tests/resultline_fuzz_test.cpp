// Lines of a laboratory's result file damaged at random: each is cut into a
// line that books a sample with plain per cents, or refused with its reason,
// in every layout the programs read.
#include "common/laboratory/laboratory.h"

#include "platform/core/tests/fuzzing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace common::laboratory;

// The bounds on barcode, animal and remark are checked before the refusal is looked at, so they
// hold for a refused line too. The figures are checked only on an accepted line.
TEST(ResultLineFuzz, EveryLineBooksPlainPerCentsOrIsRefusedWithAReason)
{
    const QList<QByteArray> seeds = {
        "1234567890123;RS1234567890;;3.41;x;4.02;y",
        "1234567890123;RS1234567890;K;3,41;;4.02",
        "0000000000001;   ;;  3.1 ;;-0.5;;;;12.4",
        "12;RS\xc4\x8c;  ;N/A;;nan;inf",
        ";;;;;;;;;;",
        "9999999999999;RS9;;100;;0;",
    };
    ResultLayout tenColumns;
    tenColumns.columns = 10;
    tenColumns.minColumns = 9;
    tenColumns.dayMilk = 10;
    ResultLayout shortCode;
    shortCode.barcodeLength = 8;
    shortCode.protein = 5;
    shortCode.fat = 7;
    const QList<ResultLayout> layouts = {ResultLayout(), tenColumns, shortCode};

    fuzzing::Mutator random(7919);
    fuzzing::Watchdog watchdog(std::chrono::seconds(5));
    for (int i = 0; i < 20000; ++i) {
        // A mutation may cut the two-byte letter of the fourth seed in half. fromUtf8 puts a
        // replacement character where bytes do not decode, so the parser still gets a valid
        // QString.
        const QString line = QString::fromUtf8(random.mutate(seeds[random.below(int(seeds.size()))], seeds));
        const ResultLayout &layout = layouts[random.below(int(layouts.size()))];
        // The watchdog is armed around the parse alone and is given the line itself, so a stall
        // can be traced to its input.
        watchdog.arm("result line " + std::to_string(i) + ": " + line.toStdString());
        const ResultLine r = parseResultLine(line, layout, 12);
        watchdog.disarm();
        EXPECT_LE(r.barcode.size(), layout.barcodeLength) << "input " << i;
        EXPECT_LE(r.animal.size(), 12) << "input " << i;
        EXPECT_LE(r.remark.size(), 30) << "input " << i;
        if (!r.ok()) {
            EXPECT_FALSE(r.refusal.trimmed().isEmpty()) << "input " << i;
            continue;
        }
        for (double v : {r.protein, r.fat}) {
            EXPECT_TRUE(std::isfinite(v) && v >= 0 && v <= 100) << "input " << i << ": " << line.toStdString();
        }
        // Unlike the two per cents, the day's milk is held to no range here; it only must not be
        // infinite or NaN.
        EXPECT_TRUE(std::isfinite(r.dayMilk)) << "input " << i;
    }
}
