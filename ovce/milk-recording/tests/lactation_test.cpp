// The lactation of a ewe's year over the tables, and the file of paired
// samples for the laboratory byte for byte.

#include "milkfixture.h"

#include "ovce/milk-recording/milkruns.h"

#include "platform/data/condition.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_milk_test;

class OvceMilkLactation : public MilkTest {};

TEST_P(OvceMilkLactation, TheYearsTestDaysAreCreditedFromTheSeasonsLambingUnlessFrozen)
{
    // Lambings of 15 November 2022 and 20 November 2023: the 2023 lactation
    // starts at the first, the 2024 season's lambing is not its.
    lambingOf("RS0000000003", day(2022, 11, 15));
    lambingOf("RS0000000003", day(2023, 11, 20));
    const qint32 l = day(2022, 11, 15);
    testDay("T1", "RS0000000003", l + 50, 3.0);
    testDay("T2", "RS0000000003", l + 80, 2.0);
    testDay("T3", "RS0000000003", l + 110, 1.0);
    lactation("RS0000000003", 2023, 1, "A");
    common::lactation::SeasonLactation out;
    ASSERT_TRUE(ovce::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2023, 1, &out));
    // 50 x 3 + 30 x 2.5 + 30 x 1 = 255 kg over 110 days, at 6 % fat and 5 % protein.
    EXPECT_EQ(column(u"SELECT DATUM, DATUMZ, DUZINA_LAK, MLEKA_KG FROM {KPROIZ}"_s),
              QStringList{u"%1|%2|110|255"_s.arg(l).arg(l + 110)});
    EXPECT_NEAR(column(u"SELECT MM_PROC FROM {KPROIZ}"_s).value(0).toDouble(), 6.0, 1e-9);
    EXPECT_NEAR(column(u"SELECT PROT_PROC FROM {KPROIZ}"_s).value(0).toDouble(), 5.0, 1e-9);
    EXPECT_NEAR(column(u"SELECT MMKG FROM {KPROIZ}"_s).value(0).toDouble(), 15.3, 1e-9);

    // A remark beginning with "z" freezes the stored totals; the figures are still given.
    data::Statement freeze(*session, u"UPDATE {KPROIZ} SET PRIMEDBA = 'zadrzano', MLEKA_KG = 1"_s);
    ASSERT_TRUE(freeze.exec());
    ASSERT_TRUE(ovce::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2023, 1, &out));
    EXPECT_DOUBLE_EQ(out.milk, 255);
    EXPECT_EQ(column(u"SELECT MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"1"_s});
}

TEST_P(OvceMilkLactation, WithoutALambingOrBeforeItNothingIsWrittenAndTheUserIsTold)
{
    testDay("T1", "RS0000000003", day(2024, 3, 1), 3.0);
    lactation("RS0000000003", 2024, 1, "A");
    QStringList told;
    const auto tell = [&](const QString &t, bool) { told << t; };
    ASSERT_TRUE(ovce::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2024, 1, nullptr, tell));
    lambingOf("RS0000000003", day(2024, 3, 10));
    ASSERT_TRUE(ovce::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2024, 1, nullptr, tell));
    EXPECT_EQ(told, (QStringList{u"Nema podataka o datumu jarenja!"_s,
                                 u"Datum početka laktacije nije dobar! (Proverite datum jarenja)"_s}));
    EXPECT_EQ(column(u"SELECT DATUM, MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"0|0"_s});
}

TEST_P(OvceMilkLactation, TheSendFileHoldsEveryPairingOfThePeriodInBarcodeOrder)
{
    pairing("B010", "RS0000000002", "E2", "0001", day(2024, 3, 31), 123.45, 2);
    pairing("B001", "RS0000000001", "E1", "0001", day(2024, 3, 1), 1.5, 1);
    pairing("B002", "", "", "0002", day(2024, 3, 15), 0, 1);
    pairing("B003", "RS0000000001", "E1", "0001", day(2024, 4, 1), 1.0, 1);
    const qint32 from = day(2024, 3, 1), to = day(2024, 3, 31);
    EXPECT_EQ(ovce::milkRuns().sendFilePath(from, to).section(u'/', -1), u"_oupareno_01 MAR 24_31 MAR 24.txt"_s);
    const QString path = folder.filePath(u"send.txt"_s);
    for (int pass = 0; pass < 2; ++pass) {   // the second writing replaces the first
        qint64 lines = 0;
        ASSERT_TRUE(common::laboratory::writeSendFile(*session, path, from, to, data::Condition(), {}, &lines,
                                                      ovce::milkRuns().sendFileProfile(), ovce::milkRuns().sendFileRules()));
        EXPECT_EQ(lines, 3);
    }
    QFile written(path), expected(QStringLiteral(HERDBOOK_TEST_DATA "/sendfile.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
}

TEST_P(OvceMilkLactation, ThePairingsSequenceNumberIsTheOwnersAndDatesLargestPlusOne)
{
    const qint32 d = day(2024, 3, 1);
    EXPECT_EQ(ovce::milkRuns().nextSampleNumber(*session, u"0001"_s, d), 1);
    pairing("B001", "RS0000000001", "E1", "0001", d, 1, 1);
    pairing("B002", "RS0000000002", "E2", "0001", d, 1, 4);
    pairing("B003", "RS0000000003", "E3", "0002", d, 1, 9);
    EXPECT_EQ(ovce::milkRuns().nextSampleNumber(*session, u"0001"_s, d), 5);
    EXPECT_EQ(ovce::milkRuns().nextSampleNumber(*session, u"0001"_s, d + 1), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceMilkLactation, HB_ENGINES);

} // namespace
