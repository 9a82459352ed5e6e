// A goat's lactation of a year over Koze's tables: the test-interval sums
// from the season's kidding, a frozen or milkless row left alone; the file of
// paired samples for the laboratory byte for byte; the pairing's number.

#include "milkfixture.h"

#include "koze/milk/milkruns.h"

#include "platform/data/condition.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace {

using namespace koze_milk_test;

class KozeMilkLactation : public MilkTest {};

struct TestDayAt
{
    qint32 date;
    double milk;
};

struct LactationCase
{
    const char *name;
    QList<qint32> kiddings;
    int year;
    QList<TestDayAt> testDays;
    qint32 start;
    qint32 last;
    int length;
    double milk;
};

TEST_P(KozeMilkLactation, TheYearsTestDaysAreCreditedFromTheSeasonsKidding)
{
    const qint32 k = day(2024, 1, 1);
    const qint32 spring = day(2023, 3, 15), autumn = day(2023, 11, 20);
    const QList<LactationCase> cases = {
        // 30 x 2.0 + 30 x (3.0 + 2.0) / 2 + 30 x 2.5
        {"ThreeTestDays", {k}, 2024, {{k + 30, 2.0}, {k + 60, 3.0}, {k + 90, 2.5}}, k, k + 90, 90, 210},
        {"OneTestDay", {k}, 2024, {{k + 40, 2.0}}, k, k + 40, 40, 80},
        // Of two test days on one date the first counts: 30 x 2.0 + 30 x 3.0.
        {"TwoOnOneDate", {k}, 2024, {{k + 30, 2.0}, {k + 30, 4.0}, {k + 60, 3.0}}, k, k + 60, 60, 150},
        // A kidding in November starts the next year's season.
        {"SpringKiddingFor2023", {spring, autumn}, 2023, {{spring + 60, 2.0}}, spring, spring + 60, 60, 120},
        {"AutumnKiddingFor2024", {spring, autumn}, 2024, {{autumn + 60, 2.0}}, autumn, autumn + 60, 60, 120},
    };
    int n = 0;
    for (const LactationCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray id = QByteArray("RS00000001") + QByteArray::number(++n).rightJustified(2, '0');
        goat(id.constData(), "K9", "0002", 0);
        for (qint32 on : c.kiddings)
            kiddingOf(id.constData(), on);
        int b = 0;
        for (const TestDayAt &t : c.testDays)
            testDay((id.right(2) + "T" + QByteArray::number(++b)).constData(), id.constData(), t.date, t.milk, c.year);
        lactation(id.constData(), c.year, 1, "A");
        common::lactation::SeasonLactation out;
        ASSERT_TRUE(koze::milkRuns().computeLactation(*session, QString::fromLatin1(id), c.year, 1, &out));
        EXPECT_EQ(column(u"SELECT DATUM, DATUMZ, DUZINA_LAK FROM {KPROIZ} WHERE ID = '%1'"_s.arg(QLatin1String(id))),
                  QStringList{u"%1|%2|%3"_s.arg(c.start).arg(c.last).arg(c.length)});
        EXPECT_NEAR(column(u"SELECT MLEKA_KG FROM {KPROIZ} WHERE ID = '%1'"_s.arg(QLatin1String(id))).value(0).toDouble(),
                    c.milk, 1e-9);
        EXPECT_NEAR(column(u"SELECT MM_PROC FROM {KPROIZ} WHERE ID = '%1'"_s.arg(QLatin1String(id))).value(0).toDouble(),
                    4.0, 1e-9);
    }
}

TEST_P(KozeMilkLactation, AFrozenRowOrOneWithoutMilkIsLeftAsItWas)
{
    const qint32 k = day(2024, 1, 1);
    kiddingOf("RS0000000003", k);
    testDay("T1", "RS0000000003", k + 30, 2.0);
    lactation("RS0000000003", 2024, 1, "A", u"zadržano"_s);
    data::Statement keep(*session, u"UPDATE {KPROIZ} SET MLEKA_KG = 1"_s);
    ASSERT_TRUE(keep.exec());
    common::lactation::SeasonLactation out;
    ASSERT_TRUE(koze::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2024, 1, &out));
    EXPECT_DOUBLE_EQ(out.milk, 60);
    EXPECT_EQ(column(u"SELECT MLEKA_KG, DATUM FROM {KPROIZ}"_s), QStringList{u"1|0"_s});

    // Milk 0: nothing is written.
    data::Statement thaw(*session, u"UPDATE {KPROIZ} SET PRIMEDBA = ''"_s);
    ASSERT_TRUE(thaw.exec());
    data::Statement dry(*session, u"UPDATE {KMLEKO} SET SVEGA = 0"_s);
    ASSERT_TRUE(dry.exec());
    ASSERT_TRUE(koze::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2024, 1, &out));
    EXPECT_EQ(column(u"SELECT MLEKA_KG, DATUM FROM {KPROIZ}"_s), QStringList{u"1|0"_s});
}

TEST_P(KozeMilkLactation, WithoutAKiddingOrBeforeItNothingIsWrittenAndTheUserIsTold)
{
    testDay("T1", "RS0000000003", day(2024, 3, 1), 3.0);
    lactation("RS0000000003", 2024, 1, "A");
    QStringList told;
    const auto tell = [&](const QString &t, bool) { told << t; };
    ASSERT_TRUE(koze::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2024, 1, nullptr, tell));
    kiddingOf("RS0000000003", day(2024, 3, 10));
    ASSERT_TRUE(koze::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2024, 1, nullptr, tell));
    EXPECT_EQ(told, (QStringList{u"Nema podataka o datumu jarenja!"_s,
                                 u"Datum početka laktacije nije dobar! (Proverite datum jarenja)"_s}));
    EXPECT_EQ(column(u"SELECT DATUM, MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"0|0"_s});
}

TEST_P(KozeMilkLactation, TheSendFileHoldsEveryPairingOfThePeriodThatTheQueryLetsThrough)
{
    pairing("B010", "RS0000000002", "K2", "0001", day(2024, 3, 31), 123.45, 2);
    pairing("B001", "RS0000000001", "K1", "0001", day(2024, 3, 1), 1.5, 1);
    pairing("B002", "", "", "0002", day(2024, 3, 15), 0, 1);     // a sample without ID is written too
    pairing("B003", "RS0000000001", "K1", "0001", day(2024, 4, 1), 1.0, 1);
    pairing("B004", "RS0000000003", "K3", "0002", day(2024, 3, 2), 2.0, 2);
    const qint32 from = day(2024, 3, 1), to = day(2024, 3, 31);
    EXPECT_EQ(koze::milkRuns().sendFilePath(from, to).section(u'/', -1), u"_kupareno_01 MAR 24_31 MAR 24.txt"_s);
    const QString path = folder.filePath(u"send.txt"_s);
    // The query leaves out the one sample of 2 kg.
    const data::Condition query =
        data::Condition::compare(0, koze::UPARENO::F::MLEKO, data::Condition::Op::NotEqual, 2.0);
    for (int pass = 0; pass < 2; ++pass) {   // the second writing replaces the first
        qint64 lines = 0;
        ASSERT_TRUE(common::laboratory::writeSendFile(*session, path, from, to, query, {}, &lines,
                                                      koze::milkRuns().sendFileProfile(), koze::milkRuns().sendFileRules()));
        EXPECT_EQ(lines, 3);
    }
    QFile written(path), expected(QStringLiteral(HERDBOOK_TEST_DATA "/sendfile.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
}

TEST_P(KozeMilkLactation, ThePairingsSequenceNumberIsTheOwnersAndDatesLargestPlusOne)
{
    const qint32 d = day(2024, 3, 1);
    EXPECT_EQ(koze::milkRuns().nextSampleNumber(*session, u"0001"_s, d), 1);
    pairing("B001", "RS0000000001", "K1", "0001", d, 1, 1);
    pairing("B002", "RS0000000002", "K2", "0001", d, 1, 4);
    pairing("B003", "RS0000000003", "K3", "0002", d, 1, 9);
    EXPECT_EQ(koze::milkRuns().nextSampleNumber(*session, u"0001"_s, d), 5);
    // After a deletion the largest left counts.
    data::Statement del(*session, u"DELETE FROM {UPARENO} WHERE BCODE = 'B002'"_s);
    ASSERT_TRUE(del.exec());
    EXPECT_EQ(koze::milkRuns().nextSampleNumber(*session, u"0001"_s, d), 2);
    EXPECT_EQ(koze::milkRuns().nextSampleNumber(*session, u"0001"_s, d + 1), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeMilkLactation, HB_ENGINES);

} // namespace
