// The laboratory exchange on plain values: the result file read a line at a
// time and each line, the test-day check of each caller, the closing from the
// results, the send file's lines.

#include "common/laboratory/laboratory.h"
#include "common/laboratory/laboratoryimport.h"
#include "common/laboratory/sendfile.h"

#include "platform/core/atomicfile.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/exchange/tests/generateddevice.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace common::laboratory;
namespace lac = common::lactation;

namespace {

core::FixedClock &fixedClock()
{
    static core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    return clock;
}

QList<lac::FactorRow> factorRows()
{
    // Lower bounds 9, 11 and 13 hours; the row of 11 has the test's figures.
    QList<lac::FactorRow> rows;
    for (double lower : {9.0, 11.0, 13.0}) {
        lac::FactorRow r;
        r.lower = lower;
        r.morningFactor = lower == 11 ? 2.0 : 1.0;
        r.morningCovariance = lower == 11 ? -0.05 : 0;
        r.eveningFactor = lower == 11 ? 2.0 : 1.5;
        r.eveningCovariance = lower == 11 ? -0.05 : 0;
        r.fatFactor = lower == 11 ? 1.05 : 1.0;
        rows.append(r);
    }
    return rows;
}

CheckInput sample()
{
    CheckInput in;
    in.animal = QStringLiteral("RS1234567890");
    in.date = 80000 + 198;
    in.number = 2;
    in.currentNumber = 2;
    in.lastCalving = 80000;
    in.milk = 12;
    in.fat = 4.0;
    in.milking = QStringLiteral("Jutro");
    in.status = QStringLiteral("A");
    in.interval = 12;   // t = 12 for both milkings: the row of 11
    in.milkFactors = factorRows();
    in.fatFactors = factorRows();
    return in;
}

} // namespace

TEST(LaboratoryResultLine, ColumnsAndRefusals)
{
    const ResultLine good = parseResultLine(QStringLiteral("1234567890123456;RS12;;3.25;0;4.10;0;"));
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.barcode, QStringLiteral("1234567890123"));   // the first 13 characters
    EXPECT_DOUBLE_EQ(good.protein, 3.25);
    EXPECT_DOUBLE_EQ(good.fat, 4.10);

    // Read whole: a comma anywhere else does not cut the line.
    const ResultLine remark = parseResultLine(QStringLiteral("B1;RS12;Uzorak kiseo, ponoviti;3.1;0;4.0;0;"));
    EXPECT_TRUE(remark.ok());
    EXPECT_EQ(remark.remark, QStringLiteral("Uzorak kiseo, ponoviti"));
    EXPECT_DOUBLE_EQ(remark.fat, 4.0);

    struct Case { const char *line; bool ok; };
    const Case cases[] = {
        {"B1;RS12;;3,1;0;4.0;0;", false},   // a decimal comma in a number column
        {"B1;RS12;;3.1;0;4,0;0;", false},
        {"B1;RS12;;3.1;0;", false},         // no fat column: never booked with fat 0
        {"B1;RS12;;3.1;0;4.0", false},      // the fat column's separator missing
        {"B1;RS12;;3.1;0;4.0;", true},      // the column after the fat may be missing
        {"B1;RS12;;x3.1%;0;4.0;", false},   // a number with more in its column
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseResultLine(QString::fromLatin1(c.line)).ok(), c.ok) << c.line;
}

// A number column reads whole (blanks around it, a sign, digits and one
// point) and an empty one reads 0; a column that holds no digit, a number
// with more beside it, or a per cent below 0 or over 100, refuses the line
// instead of booking a made-up value.
TEST(LaboratoryResultLine, NumbersWithoutDigitsAndImpossiblePercentsAreRefused)
{
    const QString notANumber = QStringLiteral("Neispravan broj u redu !");
    const QString outOfRange = QStringLiteral("Procenat van opsega 0-100 !");
    struct Case { const char *protein; const char *fat; double proteinRead; double fatRead; QString refusal; };
    const Case cases[] = {
        {"3.1", "abc", 0, 0, notANumber},
        {"3.1", "N/A", 0, 0, notANumber},
        {"3.1", "nan", 0, 0, notANumber},
        {"inf", "4.0", 0, 0, notANumber},
        {"3.1", "-", 0, 0, notANumber},
        {"3.1", ".", 0, 0, notANumber},
        {"3.1", "%", 0, 0, notANumber},
        {"3.1", "", 3.1, 0, QString()},
        {"   ", "4.0", 0, 4.0, QString()},
        {"3.1", "4 5", 0, 0, notANumber},
        {"3.1", "6 2", 0, 0, notANumber},
        {"3.1", "1e3", 0, 0, notANumber},
        {"3.1", "0x10", 0, 0, notANumber},
        {"3.1", "6.2abc", 0, 0, notANumber},
        {"3.1", "6.2.1", 0, 0, notANumber},
        {"3.1", "+-6", 0, 0, notANumber},
        {" +3.1 ", " 4. ", 3.1, 4, QString()},
        {"3.1", ".5", 3.1, 0.5, QString()},
        {"3.1", "0", 3.1, 0, QString()},
        {"100", "4.0", 100, 4.0, QString()},
        {"3.1", "-0.5", 0, 0, outOfRange},
        {"-3.1", "4.0", 0, 0, outOfRange},
        {"3.1", "100.01", 0, 0, outOfRange},
        {"3 1 0", "4.0", 0, 0, notANumber},
    };
    for (const Case &c : cases) {
        const QString line = QStringLiteral("B1;RS12;;%1;0;%2;0;").arg(QLatin1String(c.protein), QLatin1String(c.fat));
        SCOPED_TRACE(line.toStdString());
        const ResultLine r = parseResultLine(line);
        EXPECT_EQ(r.refusal, c.refusal);
        if (c.refusal.isEmpty()) {
            EXPECT_DOUBLE_EQ(r.protein, c.proteinRead);
            EXPECT_DOUBLE_EQ(r.fat, c.fatRead);
        }
    }
}

// CR LF, LF and CR alone end a line; a line that is no text in code page
// 1250 (a NUL byte, UTF-16) or longer than 2048 characters comes with its
// refusal and nothing of its text, the header too; empty lines are passed over.
TEST(LaboratoryResultFile, LineEndsAndLinesThatAreNoText)
{
    static const char bytes[] = "HEAD\0ER\r"
                                "B1;RS1;;3.1;0;4.0;0;\r"
                                "B2;RS2;;3.1;0;4.0;0;\n"
                                "\xff\xfe" "B\0" "3\0;\0\r\n"
                                "\r\n"
                                "B4;x\r\n";
    QByteArray data(bytes, sizeof bytes - 1);
    data.insert(data.lastIndexOf("B4"), QByteArray(2049, 'x') + "\r\n");
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    ResultFileReader reader;
    reader.setDevice(&in);
    QStringList read;
    FileLine line;
    while (reader.next(&line))
        read << QStringLiteral("%1|%2|%3").arg(line.number).arg(line.text, line.refusal);
    EXPECT_EQ(read, (QStringList{"1||Red nije ispravan tekst !", "2|B1;RS1;;3.1;0;4.0;0;|", "3|B2;RS2;;3.1;0;4.0;0;|",
                                 "4||Red nije ispravan tekst !", "6||Red duži od 2048 znakova !", "7|B4;x|"}));
}

// A line of 300 MB and a million lines are read in a small bound of memory.
TEST(LaboratoryResultFile, HugeLinesAndMillionsOfLinesInBoundedMemory)
{
    const qint64 before = peakMemoryKb();
    GeneratedDevice huge("H\r\n", QByteArray(64 * 1024, '7'), 300 * 16, "\r\nB1;RS1;;3.1;0;4.0;0;\r\n");
    ResultFileReader reader;
    reader.setDevice(&huge);
    QStringList read;
    FileLine line;
    while (reader.next(&line))
        read << QStringLiteral("%1|%2").arg(line.number).arg(line.refusal.isEmpty() ? line.text : line.refusal);
    EXPECT_EQ(read, (QStringList{"1|H", "2|Red duži od 2048 znakova !", "3|B1;RS1;;3.1;0;4.0;0;"}));

    GeneratedDevice many("H\r\n", "B1;RS1;;3.1;0;4.0;0;\r\n", 1'000'000);
    reader.setDevice(&many);
    int lines = 0;
    while (reader.next(&line))
        ++lines;
    EXPECT_EQ(lines, 1'000'001);
    EXPECT_EQ(line.number, 1'000'001);
    EXPECT_LT(peakMemoryKb() - before, 64 * 1024) << "kB more at the peak";
}

TEST(LaboratoryResultLine, ForeignFormatByTheFourthSeparator)
{
    EXPECT_FALSE(isForeignFormat(QStringLiteral("B;I;;3;0;4;0;")));
    EXPECT_TRUE(isForeignFormat(QStringLiteral("B;I;") + QString(250, QLatin1Char('x')) + QStringLiteral(";3;0;4;")));
}

// A refused line's number stands right-aligned in six places, a comma
// between its thousands, as the list of refused lines shows it.
TEST(LaboratoryFailures, TheLineNumberIsRightAlignedInSixWithThousandsComma)
{
    const struct
    {
        int line;
        const char *shown;
    } cases[] = {{2, "     2"}, {999, "   999"}, {1000, " 1,000"}, {12345, "12,345"}, {100000, "100,000"}};
    for (const auto &c : cases)
        EXPECT_EQ(failureLineNumber(c.line), QString::fromLatin1(c.shown)) << c.line;
}

TEST(LaboratoryCheck, TwentyFourHourYields)
{
    const CheckResult r = checkTestDay(sample(), CheckPolicy::of(Caller::Import), fixedClock());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.daysInMilk, 198);
    EXPECT_DOUBLE_EQ(r.interval, 12);
    EXPECT_NEAR(r.milk24, 22.0, 1e-9);         // 12 x 2.0 - 0.05 x 40
    EXPECT_NEAR(r.morning, 12.0, 1e-9);
    EXPECT_NEAR(r.evening, 10.0, 1e-9);
    EXPECT_NEAR(r.fatCorrected, 4.2, 1e-9);
    EXPECT_NEAR(r.fat24, 0.924, 1e-9);
    EXPECT_TRUE(r.recordId.startsWith(QLatin1Char('L')));
    EXPECT_EQ(r.recordId.size(), 16);
    EXPECT_FALSE(r.storeInterval);

    CheckInput unweighed = sample();
    unweighed.milk = 0;
    const CheckResult none = checkTestDay(unweighed, CheckPolicy::of(Caller::Import), fixedClock());
    EXPECT_EQ(none.milk24, 0);
    EXPECT_EQ(none.fatCorrected, 0);
}

TEST(LaboratoryCheck, IntervalsAndMissingFactors)
{
    struct Case { double ownerInterval; const char *milking; double t; int status; int messages; };
    const Case cases[] = {
        {0, "Jutro", 12, 0, 0},     // no interval: 12 hours, stored
        {10, "Jutro", 14, 0, 0},
        {10, "Veče", 10, 0, 0},
        {16, "Jutro", 8, 3, 2},     // no row at or below 8 hours in either table: the fat's status
        {12.5, "Veče", 12.5, 0, 0},
    };
    for (const Case &c : cases) {
        CheckInput in = sample();
        in.interval = c.ownerInterval;
        in.milking = QString::fromUtf8(c.milking);
        const CheckResult r = checkTestDay(in, CheckPolicy::of(Caller::Import), fixedClock());
        EXPECT_DOUBLE_EQ(r.interval, c.t) << c.ownerInterval << c.milking;
        EXPECT_EQ(r.status, c.status) << c.ownerInterval;
        EXPECT_EQ(r.messages.size(), c.messages) << c.ownerInterval;
        EXPECT_EQ(r.storeInterval, c.ownerInterval == 0);
    }
    CheckInput in = sample();
    in.interval = 16;
    EXPECT_EQ(checkTestDay(in, CheckPolicy::of(Caller::Retroactive), fixedClock()).status, 1);
    const CheckResult quiet = checkTestDay(in, CheckPolicy::of(Caller::Reentry), fixedClock());
    EXPECT_EQ(quiet.status, 3);
    EXPECT_TRUE(quiet.messages.isEmpty());
    EXPECT_TRUE(quiet.recordId.startsWith(QLatin1String("PU")));
    EXPECT_EQ(quiet.recordId.size(), 2 + 5 + 7 + 5);
}

TEST(LaboratoryCheck, CalvingDateAndLastControls)
{
    CheckInput before = sample();
    before.date = before.lastCalving - 1;
    EXPECT_EQ(checkTestDay(before, CheckPolicy::of(Caller::Import), fixedClock()).status, 1);

    // A cow that never calved gets no days in milk counted from day 0.
    CheckInput neverCalved = sample();
    neverCalved.lastCalving = 0;
    const CheckResult refused = checkTestDay(neverCalved, CheckPolicy::of(Caller::Import), fixedClock());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.daysInMilk, 0);

    CheckInput same = sample();
    same.date = same.lastCalving;
    const CheckResult zero = checkTestDay(same, CheckPolicy::of(Caller::Import), fixedClock());
    EXPECT_EQ(zero.status, 0);
    EXPECT_EQ(zero.daysInMilk, 0);

    CheckInput closing = sample();
    closing.status = QStringLiteral("Z");
    closing.number = 3;
    closing.currentNumber = 3;
    closing.lastClosed = 2;
    closing.lastControl = closing.date - 30;
    const CheckResult raised = checkTestDay(closing, CheckPolicy::of(Caller::Import), fixedClock());
    EXPECT_TRUE(raised.raiseLastClosed);
    EXPECT_TRUE(raised.raiseAnimalControl);
    closing.status = QStringLiteral("A");
    EXPECT_FALSE(checkTestDay(closing, CheckPolicy::of(Caller::Import), fixedClock()).raiseLastClosed);
    closing.status = QStringLiteral("Z");
    EXPECT_FALSE(checkTestDay(closing, CheckPolicy::of(Caller::Retroactive), fixedClock()).raiseLastClosed);
}

TEST(LaboratoryCheck, MilkingAlternationAndRetroactiveLactation)
{
    CheckInput in = sample();
    in.milking.clear();
    in.ownerLastMilking = QString::fromUtf8("Veče");
    EXPECT_EQ(checkTestDay(in, CheckPolicy::of(Caller::Import), fixedClock()).milking, QString::fromUtf8("Veče"));
    lac::TestDay previous;
    previous.date = in.date - 30;
    previous.number = 2;
    previous.milking = QString::fromUtf8("Veče");
    in.testDays = {previous};
    EXPECT_EQ(checkTestDay(in, CheckPolicy::of(Caller::Import), fixedClock()).milking, QStringLiteral("Jutro"));
    in.testDays.first().number = 1;   // another lactation's test day does not count
    EXPECT_EQ(checkTestDay(in, CheckPolicy::of(Caller::Import), fixedClock()).milking, QString::fromUtf8("Veče"));

    CheckInput retro = sample();
    retro.calvings = {{79000, 1, 0, {}}, {80000, 0, 0, {}}, {80500, 3, 0, {}}};
    const CheckResult r = checkTestDay(retro, CheckPolicy::of(Caller::Retroactive), fixedClock());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.number, 2);          // the last calving up to the test has no parity: the count
    EXPECT_EQ(r.calving, 80000);
    retro.calvings.clear();
    EXPECT_EQ(checkTestDay(retro, CheckPolicy::of(Caller::Retroactive), fixedClock()).status, 1);
}

TEST(LaboratoryClosing, WholeKilogramsPerInterval)
{
    lac::LactationInput in;
    in.number = 1;
    in.birthDate = 70000;
    in.calvings = {{80000, 1, 79700, QStringLiteral("BIK1")}};
    // Two intervals of 30 days: the fat of each is 12.6 and 13.7 kg.
    const auto day = [](qint32 date, double milk, double fat, const char *status) {
        lac::TestDay t;
        t.date = date;
        t.number = 1;
        t.morning = milk;
        t.fatCorrected = fat;
        t.protein = 3;
        t.status = QString::fromLatin1(status);
        return t;
    };
    in.testDays = {day(80001 + 30, 10, 4.2, "A"), day(80001 + 60, 10, 4.933333333333, "Z")};
    in.closingDate = 80001 + 60;
    const lac::Outcome o = closeFromResults(in);
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.lactation.fatKg, 25);                         // 12 then 25, not 26
    EXPECT_NEAR(o.lactation.intervals[0].fatKg, 12.6, 1e-9);
    EXPECT_NEAR(o.lactation.intervals[1].fatKg, 13.7, 1e-6);
    EXPECT_EQ(o.lactation.milk, 600);
    EXPECT_EQ(o.lactation.length, 60);
    // A short lactation carried on from the test day at or past day 55.
    EXPECT_EQ(o.lactation.milkStd, 600 + 10 * 245);

    // A test day dated before the calving still counts, with a negative interval.
    lac::LactationInput early = in;
    early.testDays.prepend(day(80000 - 10, 10, 4.2, "A"));
    EXPECT_EQ(closeFromResults(early).lactation.intervals.size(), 3);

    lac::LactationInput orphan = in;
    orphan.calvings.clear();
    EXPECT_FALSE(closeFromResults(orphan).ok());
}

// Both closings compute through the lactation engine's Closing rule; each
// keeps its own rounding of fat and protein (the daily closing rounds the
// totals, the laboratory's drops each interval's fraction) and the laboratory's
// credits a test day dated before the calving too.
struct ClosingCase
{
    const char *name;
    QList<lac::TestDay> testDays;
    int closingOffset;          // days after the lactation's start
    struct Figures
    {
        double milk, milkStd, fatKg, fatKgStd, proteinKg;
        qsizetype intervals;
    } daily, laboratory;
};

class BothClosings : public ::testing::TestWithParam<ClosingCase> {};

constexpr qint32 kLaboratoryCalving = 80000;

// A test day `offset` days after the start with `milk` kg over morning and
// evening, `fat` % corrected fat and 3 % protein.
lac::TestDay testDay(int offset, double milk, const char *status = "A", double fat = 4.0)
{
    lac::TestDay t;
    t.date = kLaboratoryCalving + 1 + offset;
    t.number = 1;
    t.morning = milk / 2;
    t.evening = milk / 2;
    t.fatCorrected = fat;
    t.protein = 3.0;
    t.status = QString::fromLatin1(status);
    return t;
}

void expectFigures(const char *closing, const lac::Outcome &o, const ClosingCase::Figures &f)
{
    SCOPED_TRACE(closing);
    ASSERT_TRUE(o.ok());
    EXPECT_DOUBLE_EQ(o.lactation.milk, f.milk);
    EXPECT_DOUBLE_EQ(o.lactation.milkStd, f.milkStd);
    EXPECT_NEAR(o.lactation.fatKg, f.fatKg, 1e-9);
    EXPECT_NEAR(o.lactation.fatKgStd, f.fatKgStd, 1e-6);
    EXPECT_NEAR(o.lactation.proteinKg, f.proteinKg, 1e-9);
    EXPECT_EQ(o.lactation.intervals.size(), f.intervals);
}

TEST_P(BothClosings, EachWithItsRounding)
{
    const ClosingCase &c = GetParam();
    lac::LactationInput in;
    in.number = 1;
    in.birthDate = kLaboratoryCalving - 1000;
    in.calvings = {{kLaboratoryCalving, 1, kLaboratoryCalving - 280, QStringLiteral("BIK1")}};
    in.testDays = c.testDays;
    in.closingDate = kLaboratoryCalving + 1 + c.closingOffset;
    expectFigures("daily closing", lac::compute(lac::Rule::Closing, in), c.daily);
    expectFigures("laboratory closing", closeFromResults(in), c.laboratory);
}

const ClosingCase kClosingCases[] = {
    // 250 days: carried on from the closing test day for 55 days at 16 kg; whole intervals, one figure.
    {"Shorter", {testDay(100, 20), testDay(250, 16, "Z")}, 250,
     {4700, 4700 + 55 * 16, 188, 188 + 35.2, 141, 2}, {4700, 4700 + 55 * 16, 188, 188 + 35.2, 141, 2}},
    // A test day on day 305: 80.8 + 163.2 kg of fat make 244, or 80 + 163 dropping each fraction.
    {"TestDayOn305", {testDay(101, 20), testDay(305, 20), testDay(320, 10, "Z")}, 320,
     {6325, 6100, 253, 244, 190, 3}, {6325, 6100, 252, 243, 188, 3}},
    // 12.6 + 13.7 kg of fat: 26 rounded, 25 by the intervals.
    {"FatFractionsAddUp", {testDay(30, 10, "A", 4.2), testDay(60, 10, "Z", 4.933333333333)}, 60,
     {600, 600 + 10 * 245, 26, 26.3 + 120.8666666666, 18, 2},
     {600, 600 + 10 * 245, 25, 26.3 + 120.8666666666, 18, 2}},
    // A test day ten days before the calving: only the laboratory's closing credits it (-11 days).
    {"TestDayBeforeCalving", {testDay(-11, 20), testDay(50, 20, "Z")}, 50,
     {1000, 1000 + 20 * 255, 40, 40 + 204, 30, 1}, {-220 + 1220, 1000 + 20 * 255, -8 + 48, 40 + 204, 30, 2}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BothClosings, ::testing::ValuesIn(kClosingCases),
                         [](const ::testing::TestParamInfo<ClosingCase> &info) { return std::string(info.param.name); });

// A lactation past 305 days is brought to 305 from its test day nearest to
// day 305: of two equally near the earlier, one past it taking days off.
TEST(LaboratoryClosing, ThreeHundredFiveDaysFromTheNearestTestDay)
{
    struct Case
    {
        const char *name;
        QList<lac::TestDay> testDays;
        int closingOffset;
        double milkStd;
    };
    const Case cases[] = {
        // Days 298 and 312 are both 7 days off: from 298, 5960 kg and 7 days of 20 kg.
        {"EquallyNear", {testDay(298, 20), testDay(312, 10), testDay(320, 10, "Z")}, 320, 5960 + 7 * 20},
        // Day 310 is nearest: its 5900 kg less 5 days of 10 kg.
        {"PastDay305", {testDay(250, 20), testDay(310, 10), testDay(330, 10, "Z")}, 330, 5900 - 5 * 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        lac::LactationInput in;
        in.number = 1;
        in.birthDate = kLaboratoryCalving - 1000;
        in.calvings = {{kLaboratoryCalving, 1, kLaboratoryCalving - 280, QStringLiteral("BIK1")}};
        in.testDays = c.testDays;
        in.closingDate = kLaboratoryCalving + 1 + c.closingOffset;
        const lac::Outcome o = closeFromResults(in);
        ASSERT_TRUE(o.ok());
        EXPECT_EQ(o.lactation.length, c.closingOffset);
        EXPECT_DOUBLE_EQ(o.lactation.milkStd, c.milkStd);
    }
}

TEST(LaboratorySendFile, NameAndLines)
{
    EXPECT_EQ(sendFileName(QStringLiteral("_upareno_"), core::dayNumber(2024, 3, 1), core::dayNumber(2024, 3, 31)),
              QStringLiteral("_upareno_01 MAR 24_31 MAR 24.txt"));
    EXPECT_EQ(sendFileDate(core::dayNumber(2025, 12, 9)), QStringLiteral("09 DEC 25"));
    EXPECT_EQ(sendLine(QStringLiteral("B1 "), QStringLiteral("RS1 "), 18.5, 123, 45),
              QStringLiteral("B1;RS1; 18.50;   123;  45;"));
    EXPECT_EQ(sendLine(QStringLiteral("B1"), QStringLiteral("RS1"), 7.5, 0, 0), QStringLiteral("B1;RS1;  7.50;     0;   0;"));
    struct Case { qint32 sample; qint32 calving; int days; };
    const Case cases[] = {{1000, 1001, 0}, {2200, 1000, 1200}, {2201, 1000, 0}, {80000, 0, 0}, {1000, 1000, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(sendDaysInMilk(c.sample, c.calving), c.days) << c.sample << " " << c.calving;
}

// The bar-code file and the archive's copy are written whole: a disk that
// fills up leaves the earlier bar-code file as it was, and the result file in
// its place with no copy beside the archive's files; both say which file and why.
TEST(LaboratoryFiles, FullDiskLeavesTheEarlierFiles)
{
    QTemporaryDir dir;
    const QString barcodes = dir.filePath(QStringLiteral("_barkod.txt"));
    const QByteArray earlier = "B0000\r\n";
    ASSERT_TRUE(core::writeWholeFile(barcodes, earlier));
    QList<Failure> failures;
    for (int i = 0; i < 500; ++i)
        failures.append({QString::number(i), QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0')), QString(),
                         QStringLiteral("Nema uparenog uzorka"), Failure::CheckFailed, QString()});
    const QString results = dir.filePath(QStringLiteral("rezultati.txt"));
    ASSERT_TRUE(core::writeWholeFile(results, QByteArray(20000, 'x')));
    const QString archive = dir.filePath(QStringLiteral("arhiva"));
    ASSERT_TRUE(QDir().mkpath(archive));
    {
        const core::testing::WriteLimit full(1000);
        qint64 lines = -1;
        const data::Result written = writeBarcodeFile(barcodes, failures, &lines);
        EXPECT_FALSE(written);
        EXPECT_TRUE(written.text().startsWith(QStringLiteral("Datoteka %1 nije upisana: na disku nema dovoljno mesta")
                                                  .arg(QDir::toNativeSeparators(barcodes))))
            << written.text().toStdString();
        EXPECT_EQ(lines, -1);
        const data::Result archived = archiveResultFile(results, archive);
        EXPECT_FALSE(archived);
        EXPECT_TRUE(archived.text().contains(QStringLiteral("na disku nema dovoljno mesta"))) << archived.text().toStdString();
    }
    QFile file(barcodes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    EXPECT_TRUE(QFileInfo::exists(results));
    EXPECT_TRUE(QDir(archive).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // With room the archive takes the file whole and the result file goes.
    QString copy;
    ASSERT_TRUE(archiveResultFile(results, archive, &copy));
    EXPECT_EQ(QFileInfo(copy).size(), 20000);
    EXPECT_FALSE(QFileInfo::exists(results));
}
