// A goat's lactation of a year over Koze's tables: the test-interval sums
// from the season's kidding, a frozen or milkless row left alone; the file of
// paired samples for the laboratory byte for byte; the pairing's number.

#include "milkfixture.h"

#include "koze/milk/milkruns.h"

#include "families/flock/tests/milkrecording/flocklactationcases.h"

using namespace Qt::StringLiterals;

namespace {

using namespace koze_milk_test;

// What the shared cases of FLOCK_MILK_LACTATION_CASES, expanded below, take from Koze: its runs,
// its pairing table, the letter of its tattoos and the expected name of the send file.
struct LactationTraits
{
    static flock::FlockMilkRuns &runs() { return koze::milkRuns(); }
    using Pairings = koze::UPARENO;
    static constexpr char tattoo = 'K';
    static inline const QString sendFileOfMarch = u"_kupareno_01 MAR 24_31 MAR 24.txt"_s;
};

class KozeMilkLactation : public MilkTest {};

struct TestDayAt
{
    qint32 date;
    double milk;
};

// One goat's input and the row expected in KPROIZ. The start is the kidding credited, the last is
// the final test day, and the length is the days between them, so nothing is credited after the
// last test day: 40 days at 2.0 give 80.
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
    // Both kiddings fall in calendar 2023, so only the season can tell which one a year's
    // lactation starts from.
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
        // IDs run from RS0000000101, clear of the fixture's three goats. The cases share one
        // database, so each needs its own goat.
        const QByteArray id = QByteArray("RS00000001") + QByteArray::number(++n).rightJustified(2, '0');
        goat(id.constData(), "K9", "0002", 0);
        for (qint32 on : c.kiddings)
            kiddingOf(id.constData(), on);
        // The bar codes carry the goat's last two digits, as in 01T1, and so stay distinct between
        // cases.
        int b = 0;
        for (const TestDayAt &t : c.testDays)
            testDay((id.right(2) + "T" + QByteArray::number(++b)).constData(), id.constData(), t.date, t.milk, c.year);
        lactation(id.constData(), c.year, 1, "A");
        flock::lactation::SeasonLactation out;
        ASSERT_TRUE(koze::milkRuns().computeLactation(*session, QString::fromLatin1(id), c.year, 1, &out));
        // Rows of earlier cases are still in the table, hence the filter by ID.
        EXPECT_EQ(column(u"SELECT DATUM, DATUMZ, DUZINA_LAK FROM {KPROIZ} WHERE ID = '%1'"_s.arg(QLatin1String(id))),
                  QStringList{u"%1|%2|%3"_s.arg(c.start).arg(c.last).arg(c.length)});
        EXPECT_NEAR(column(u"SELECT MLEKA_KG FROM {KPROIZ} WHERE ID = '%1'"_s.arg(QLatin1String(id))).value(0).toDouble(),
                    c.milk, 1e-9);
        // 4.0 is the fixture's fat figure, which averaging over the test days must not shift.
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
    // The 1 is a marker: a written row would show 60 (30 days x 2.0) and a start date instead of
    // 0.
    data::Statement keep(*session, u"UPDATE {KPROIZ} SET MLEKA_KG = 1"_s);
    ASSERT_TRUE(keep.exec());
    flock::lactation::SeasonLactation out;
    ASSERT_TRUE(koze::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2024, 1, &out));
    // The caller still gets the computed figures; only the write to the row is held back.
    EXPECT_DOUBLE_EQ(out.milk, 60);
    EXPECT_EQ(column(u"SELECT MLEKA_KG, DATUM FROM {KPROIZ}"_s), QStringList{u"1|0"_s});

    // Milk 0: nothing is written.
    data::Statement thaw(*session, u"UPDATE {KPROIZ} SET PRIMEDBA = ''"_s);
    // With the note cleared, the zero milk alone can keep the row from being written below.
    ASSERT_TRUE(thaw.exec());
    data::Statement dry(*session, u"UPDATE {KMLEKO} SET SVEGA = 0"_s);
    ASSERT_TRUE(dry.exec());
    ASSERT_TRUE(koze::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2024, 1, &out));
    EXPECT_EQ(column(u"SELECT MLEKA_KG, DATUM FROM {KPROIZ}"_s), QStringList{u"1|0"_s});
}

FLOCK_MILK_LACTATION_CASES(KozeMilkLactation, LactationTraits)

INSTANTIATE_TEST_SUITE_P(Engines, KozeMilkLactation, HB_ENGINES);

} // namespace
