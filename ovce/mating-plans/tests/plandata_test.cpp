// The females a new period is filled with, the plans made from the lambings
// and the unmated ewes, on a small flock.

#include "planfixture.h"

#include "families/flock/matingplans/plancreation.h"
#include "families/flock/matingplans/planfill.h"
#include "families/flock/matingplans/planyear.h"
#include "ovce_dict/tables/T1.h"
#include "platform/data/exec.h"

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

namespace ovce_plans_test {
namespace {

using namespace flock::matingplans;
using namespace Qt::StringLiterals;

class PlanData : public PlanTest
{
protected:
    const QString ram = u"RS0000000010"_s;   // R1, PRAMENKA, sire S1, dam D1
    const QString other = u"RS0000000011"_s; // R2
    // Plan year 2025, quarter 2.
    const Period second{ram, 2025, 2, day(2025, 1, 1), day(2025, 3, 31), u"0001"_s};

    QStringList plannedRows(const QString &where = QString())
    {
        return rows(u"SELECT ID, GODINA, KVARTAL, ODDANA, ID_OVCE, SH_VLASNIKA, TETOVIR, NAPOMENA FROM {SPARS}"_s
                    + (where.isEmpty() ? QString() : u" WHERE "_s + where) + u" ORDER BY ID_OVCE, ODDANA, ID"_s);
    }
};

TEST_P(PlanData, SelectionOffersTheBreedsOlderEwesWithoutKinshipOrAnotherRam)
{
    // A ram of a breed beginning with "R", and a from-day of 1 October.
    ASSERT_TRUE(animal({"RS0000000020", "RR", "0001", "M", day(2021, 1, 1), "ROMANOVSKA"}));
    const Period first{u"RS0000000020"_s, 2025, 1, day(2024, 10, 1), day(2024, 12, 31), u"0001"_s};
    const qint32 from = first.from;
    ASSERT_TRUE(animal({"RS0000000101", "E211", "0001", "Ž", from - 211, "ROMANOVSKA"}));
    ASSERT_TRUE(animal({"RS0000000102", "E210", "0001", "Ž", from - 210, "ROMANOVSKA"}));
    ASSERT_TRUE(animal({"RS0000000103", "E250", "0001", "Ž", from - 250, "ROMANOVSKA"}));
    ASSERT_TRUE(animal({"RS0000000104", "ER", "0001", "Ž", from - 400, "ROMANOVSKA", 0, "RR"}));
    ASSERT_TRUE(animal({"RS0000000105", "EP", "0001", "Ž", from - 400, "ROMANOVSKA"}));
    ASSERT_TRUE(animal({"RS0000000106", "EQ", "0001", "Ž", from - 400, "ROMANOVSKA"}));
    ASSERT_TRUE(animal({"RS0000000107", "EC", "0001", "Ž", from - 400, "ROMANOVSKA", from - 5}));
    ASSERT_TRUE(animal({"RS0000000108", "EB", "0001", "Ž", from - 400, "PRAMENKA"}));
    ASSERT_TRUE(animal({"RS0000000109", "EO", "0002", "Ž", from - 400, "ROMANOVSKA"}));
    ASSERT_TRUE(animal({"RS0000000110", "EX", "0001", "", from - 400, "ROMANOVSKA"}));
    // EP's latest pairing is another ram's, starting in the period; EQ's is this ram's own.
    ASSERT_TRUE(planned(other, 2025, 1, from + 10, u"RS0000000105"_s, u"0001"_s, u"EP"_s));
    ASSERT_TRUE(planned(u"RS0000000020"_s, 2025, 1, from + 20, u"RS0000000106"_s, u"0001"_s, u"EQ"_s));
    ASSERT_TRUE(birth(u"L1"_s, u"RS0000000106"_s, other, day(2023, 9, 1), day(2024, 2, 1), u"J"_s, u"EQ"_s));

    ASSERT_TRUE(fillSelection(*windows, profile(), first));
    EXPECT_EQ(rows(u"SELECT RB, ID, TETOVIR, SMOTRA, OVAN, DATUM, DATUMPJ FROM {T1} ORDER BY ID"_s),
              (QStringList{u"0|RS0000000101|E211|%1||0|0"_s.arg(from - 211),
                           u"0|RS0000000103|E250|%1||0|0"_s.arg(from - 250),
                           u"0|RS0000000106|EQ|%1|RS0000000020|%2|%3"_s.arg(from - 400).arg(from + 20).arg(day(2024, 2, 1)),
                           u"0|RS0000000110|EX|%1||0|0"_s.arg(from - 400)}));

    // Taking all uses 300 days for every breed: the ewe of 250 days stays out.
    int taken = 0;
    ASSERT_TRUE(takeAll(*windows, profile(), first, &taken));
    EXPECT_EQ(rows(u"SELECT ID_OVCE FROM {SPARS} WHERE ID = 'RS0000000020' AND ODDANA = :f ORDER BY ID_OVCE"_s.replace(
                  u":f"_s, QString::number(from))),
              (QStringList{u"RS0000000104"_s, u"RS0000000105"_s, u"RS0000000106"_s, u"RS0000000110"_s}));
    EXPECT_EQ(taken, 4);
}

TEST_P(PlanData, TakingAllLeavesOutAnEweOfAnOverlappingPeriod)
{
    const qint32 from = second.from;
    const struct { const char *acs, *tattoo; qint32 born; } ewes[] = {
        {"RS0000000201", "W300", from - 300}, {"RS0000000202", "W301", from - 301},
        {"RS0000000203", "WO1", from - 400},  {"RS0000000204", "WO2", from - 400},
        {"RS0000000205", "WO3", from - 400},
    };
    for (const auto &e : ewes)
        ASSERT_TRUE(animal({e.acs, e.tattoo, "0001", "Ž", e.born}));
    // WO1: another ram's period began before and ends inside the new one;
    // WO2: another's period holds the whole new one; WO3: one that ended before.
    ASSERT_TRUE(period(other, 2025, 1, day(2024, 12, 1), day(2025, 1, 15)));
    ASSERT_TRUE(planned(other, 2025, 1, day(2024, 12, 1), u"RS0000000203"_s, u"0001"_s, u"WO1"_s));
    ASSERT_TRUE(period(other, 2025, 1, day(2024, 12, 2), day(2025, 4, 30)));
    ASSERT_TRUE(planned(other, 2025, 1, day(2024, 12, 2), u"RS0000000204"_s, u"0001"_s, u"WO2"_s));
    ASSERT_TRUE(period(other, 2025, 1, day(2024, 11, 1), day(2024, 12, 31)));
    ASSERT_TRUE(planned(other, 2025, 1, day(2024, 11, 1), u"RS0000000205"_s, u"0001"_s, u"WO3"_s));

    ASSERT_TRUE(takeAll(*windows, profile(), second));
    EXPECT_EQ(plannedRows(u"ID = 'RS0000000010'"_s),
              (QStringList{u"RS0000000010|2025|2|%1|RS0000000202|0001|W301|"_s.arg(from),
                           u"RS0000000010|2025|2|%1|RS0000000204|0001|WO2|"_s.arg(from),
                           u"RS0000000010|2025|2|%1|RS0000000205|0001|WO3|"_s.arg(from)}));
}

TEST_P(PlanData, CopyingAPeriodLeavesOutTheCulled)
{
    const qint32 old = day(2024, 10, 1);
    ASSERT_TRUE(animal({"RS0000000301", "C1", "0001", "Ž", day(2022, 1, 1)}));
    ASSERT_TRUE(animal({"RS0000000302", "C2", "0001", "Ž", day(2022, 1, 1), "PRAMENKA", day(2024, 12, 1)}));
    ASSERT_TRUE(period(ram, 2025, 1, old, day(2024, 12, 31)));
    ASSERT_TRUE(planned(ram, 2025, 1, old, u"RS0000000301"_s, u"0001"_s, u"C1"_s, u"prva"_s));
    ASSERT_TRUE(planned(ram, 2025, 1, old, u"RS0000000302"_s, u"0001"_s, u"C2"_s));
    ASSERT_TRUE(copyPeriod(*windows, profile(), second, 2025, 1, old));
    EXPECT_EQ(plannedRows(u"KVARTAL = 2"_s), (QStringList{u"RS0000000010|2025|2|%1|RS0000000301|0001|C1|prva"_s.arg(second.from)}));
}

// ---- the plans made from the lambings ----

class Creation : public PlanData
{
protected:
    void SetUp() override
    {
        PlanData::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *id : {"RS0000000401", "RS0000000402", "RS0000000403", "RS0000000404"})
            ASSERT_TRUE(animal({id, id + 8, "0001", "Ž", day(2020, 1, 1)}));
        const qint32 in = day(2024, 10, 15);
        // Twins of one dam and sire; two singles of one dam by two rams, the later by R2.
        ASSERT_TRUE(birth(u"A1"_s, u"RS0000000401"_s, ram, in, day(2025, 3, 10), u"B"_s, u"0401"_s));
        ASSERT_TRUE(birth(u"A2"_s, u"RS0000000401"_s, ram, in, day(2025, 3, 10), u"B"_s, u"0401"_s));
        ASSERT_TRUE(birth(u"B1"_s, u"RS0000000402"_s, ram, in, day(2025, 3, 1), u"J"_s, u"0402"_s));
        ASSERT_TRUE(birth(u"B2"_s, u"RS0000000402"_s, other, day(2024, 10, 20), day(2025, 3, 20), u"J"_s, u"0402"_s));
        // A sire outside the register; a service outside the quarter.
        ASSERT_TRUE(birth(u"C1"_s, u"RS0000000403"_s, u"XX0000000001"_s, in, day(2025, 3, 12), u"J"_s, u"0403"_s));
        ASSERT_TRUE(birth(u"D1"_s, u"RS0000000404"_s, ram, day(2024, 9, 30), day(2025, 2, 20), u"J"_s, u"0404"_s));
    }

    QStringList periods()
    {
        return rows(u"SELECT ID, GODINA, KVARTAL, ODDANA, DODANA, SH_VLASNIKA, OPIS FROM {SPARN} ORDER BY ID, ODDANA"_s);
    }
};

TEST_P(Creation, OneEweRowPerDamAndARamRowPerRegisteredSire)
{
    const qint32 f = day(2024, 10, 1), d = day(2024, 12, 31);
    // Hand rows: a ewe put to R2 on the quarter's first day, one of R1 later in the quarter, R1's own period.
    ASSERT_TRUE(animal({"RS0000000405", "0405", "0001", "Ž", day(2020, 1, 1)}));
    ASSERT_TRUE(birth(u"E1"_s, u"RS0000000405"_s, ram, day(2024, 11, 1), day(2025, 4, 1), u"J"_s, u"0405"_s));
    ASSERT_TRUE(planned(other, 2025, 1, f, u"RS0000000405"_s, u"0001"_s, u"0405"_s, u"rucno"_s));
    ASSERT_TRUE(period(ram, 2025, 1, f, day(2024, 11, 30), u"0001"_s, u"moj"_s));

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(createFromBirths(*windows, profile(), 2025, 1).ok());
        EXPECT_EQ(plannedRows(), (QStringList{u"RS0000000010|2025|1|%1|RS0000000401|0001|0401|#"_s.arg(f),
                                              u"RS0000000011|2025|1|%1|RS0000000402|0001|0402|#"_s.arg(f),
                                              u"XX0000000001|2025|1|%1|RS0000000403|0001|0403|#"_s.arg(f),
                                              u"RS0000000011|2025|1|%1|RS0000000405|0001|0405|rucno"_s.arg(f)}));
        EXPECT_EQ(periods(), (QStringList{u"RS0000000010|2025|1|%1|%2|0001|moj"_s.arg(f).arg(day(2024, 11, 30)),
                                          u"RS0000000011|2025|1|%1|%2|0002|#"_s.arg(f).arg(d)}));
    }
}

TEST_P(Creation, AFailedStepLeavesThePlansAsTheyWere)
{
    ASSERT_TRUE(createFromBirths(*windows, profile(), 2025, 1).ok());
    const QStringList before = plannedRows() + periods();
    ASSERT_TRUE(birth(u"F1"_s, u"RS0000000404"_s, other, day(2024, 11, 5), day(2025, 4, 1), u"T"_s, u"0404"_s));
    for (int step : {12, 23, 3}) {
        SCOPED_TRACE(step);
        const CreationOutcome outcome = createFromBirths(*windows, profile(), 2025, 1, {}, step);
        EXPECT_TRUE(QRegularExpression(u"^-?[0-9]+ #%1 injected # "_s.arg(step)).match(outcome.failure).hasMatch())
            << outcome.failure.toStdString();
        EXPECT_EQ(plannedRows() + periods(), before);
    }
}

// A work table that cannot be made (a view holds its name) is told as a step
// is, with the database's error code before the mark, and nothing is written.
// An engine that takes the view for the table fails at the first statement
// into it instead, told the same way.
TEST_P(Creation, AWorkTableThatCannotBeMadeIsToldWithItsCode)
{
    ASSERT_TRUE(createFromBirths(*windows, profile(), 2025, 1).ok());
    const QStringList before = plannedRows() + periods();
    ASSERT_TRUE(birth(u"F1"_s, u"RS0000000404"_s, other, day(2024, 11, 5), day(2025, 4, 1), u"T"_s, u"0404"_s));
    windows->setName(data::NameVar{profile().work->nameVariable}, profile().creationTable);
    ASSERT_TRUE(data::exec(*windows, u"CREATE TEMPORARY VIEW {T1} AS SELECT 1 AS X"_s));
    const CreationOutcome outcome = createFromBirths(*windows, profile(), 2025, 1);
    EXPECT_TRUE(QRegularExpression(u"^-?[0-9]+ #(0|2) \\S"_s).match(outcome.failure).hasMatch())
        << outcome.failure.toStdString();
    EXPECT_EQ(plannedRows() + periods(), before);
    EXPECT_TRUE(data::exec(*windows, u"DROP VIEW {T1}"_s));
}

// ---- the unmated ewes ----

TEST_P(PlanData, UnmatedEwesOfTheOwnerInAYearOrQuarter)
{
    const struct { const char *acs, *tattoo, *owner, *sex; qint32 culled; } flock[] = {
        {"RS0000000501", "U1", "0001", "Ž", 0}, {"RS0000000502", "U2", "0001", "Ž", 0},
        {"RS0000000503", "U3", "0001", "", 0},  {"RS0000000504", "U4", "0001", "Ž", day(2024, 5, 1)},
        {"RS0000000505", "U5", "0001", "Ž", 0}, {"RS0000000506", "U6", "0002", "Ž", 0},
        {"RS0000000507", "U7", "0001", "Ž", 0},
    };
    for (const auto &x : flock)
        ASSERT_TRUE(animal({x.acs, x.tattoo, x.owner, x.sex, day(2023, 2, 1), "PRAMENKA", x.culled}));
    // U1 paired in quarter 2, U5 under another owner code, U7 in quarter 5 (taken over).
    ASSERT_TRUE(planned(ram, 2025, 2, day(2025, 1, 1), u"RS0000000501"_s, u"0001"_s, u"U1"_s));
    ASSERT_TRUE(planned(ram, 2025, 2, day(2025, 1, 1), u"RS0000000505"_s, u"0002"_s, u"U5"_s));
    ASSERT_TRUE(planned(ram, 2025, 5, day(2025, 1, 2), u"RS0000000507"_s, u"0001"_s, u"U7"_s));
    const struct { int quarter; QStringList ids; } cases[] = {
        {0, {u"RS0000000502"_s, u"RS0000000503"_s, u"RS0000000505"_s, u"RS0000000507"_s}},
        {3, {u"RS0000000501"_s, u"RS0000000502"_s, u"RS0000000503"_s, u"RS0000000505"_s, u"RS0000000507"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quarter);
        EXPECT_TRUE(fillUnplanned(*windows, profile(), u"0001"_s, 2025, c.quarter).isEmpty());
        EXPECT_EQ(rows(u"SELECT ID FROM {T1} ORDER BY ID"_s), c.ids);
    }
    // An owner without ewes.
    EXPECT_TRUE(fillUnplanned(*windows, profile(), u"0009"_s, 2025, 0).isEmpty());
    EXPECT_TRUE(rows(u"SELECT ID FROM {T1}"_s).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, PlanData, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, Creation, HB_ENGINES);

} // namespace
} // namespace ovce_plans_test
