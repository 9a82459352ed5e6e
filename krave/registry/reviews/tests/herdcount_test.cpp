#include "reviewsfixture.h"

#include "golden.h"
#include "krave/registry/reviews/kraveherdcount.h"
#include "krave/registry/reviews/kraveherdcountprint.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/textrenderer.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

using namespace krave::reviews;

namespace {

// Rows of a work table as text, one per row: "RASA GRP | counts...".
QStringList countRows(data::Session &s, const QString &table, const QString &group)
{
    data::Statement st(s, QStringLiteral("SELECT RASA, %1, BIKOVA, KRAVAPOSLE, JUNICEO, JUNICES, JUNADM, JUNADZ,"
                                         " TELADM, TELADZ, TOV, UKUPNO, HRDANI FROM {%2} ORDER BY RASA, %1")
                              .arg(group, table));
    EXPECT_TRUE(st.exec());
    QStringList out;
    while (st.next()) {
        QStringList r;
        for (int i = 0; i < 13; ++i)
            r << st.value(i).toString().trimmed();
        out << r.join(QLatin1Char(' '));
    }
    return out;
}

class HerdCountTest : public reviewstest::HerdTest
{
};

} // namespace

REVIEWS_ENGINES(HerdCountTest);

TEST(ControlYear, FromTheSettingOrTheCurrentYear)
{
    const ControlYear y = controlYear(QStringLiteral("2025"), core::dayNumber(2030, 1, 1));
    EXPECT_EQ(y.year, 2025);
    EXPECT_EQ(y.from, core::dayNumber(2024, 10, 1));
    EXPECT_EQ(y.to, core::dayNumber(2025, 9, 30));
    EXPECT_EQ(controlYear(QString(), core::dayNumber(2027, 3, 5)).to, core::dayNumber(2027, 9, 30));
    EXPECT_EQ(controlYear(QStringLiteral("0"), core::dayNumber(2027, 3, 5)).year, 2027);
}

// Columns: breed, office, bulls, cows, heifers before insemination, pregnant
// heifers, young M, young F, calves M, calves F, fattening, total, feeding days.
TEST_P(HerdCountTest, CategoriesAndFeedingDaysPerBreedAndOffice)
{
    HerdCount count(*session);
    ASSERT_TRUE(count.countByOffice(controlYear(QStringLiteral("2025"), R))) << count.errors().join(QLatin1Char('\n')).toStdString();
    // HF office 1: cows C1, C3 (culled the day after R), C8; H1 pregnant, H2
    // not inseminated; calf M of C1 at 183 days, calf F of C1 with mark 9; C3's
    // young heifer is not counted (her dam is culled). Feeding days: C1 365,
    // C2 365 (culled on R), C7 65 (culled R-300), C6 365 (inactive owner).
    // SIM: C4 with a young bull of 364 days (the calf born on R counts nowhere).
    // HF office 2: C5 with the calf without a sex (female); the dead calf and
    // the one marked P are left out; feeding days from her first calving R-30.
    EXPECT_EQ(countRows(*session, QStringLiteral("GODOBR"), QStringLiteral("SH_SLUZBE")),
              QStringList({QStringLiteral("HF 1 0 3 1 1 0 0 1 1 0 7 1160"),
                           QStringLiteral("HF 2 0 1 0 0 0 0 0 1 0 2 31"),
                           QStringLiteral("SIM 1 0 1 0 0 1 0 0 0 0 2 365")}));
}

TEST_P(HerdCountTest, TurnoverDayByDay)
{
    HerdCount count(*session);
    const ControlYear y = controlYear(QStringLiteral("2025"), R);
    ASSERT_TRUE(count.countByOffice(y));
    auto stateOn = [&](int office, const QString &breed, qint32 day) {
        data::Statement st(*session, QStringLiteral("SELECT STANJE FROM {OBRTD} WHERE SH_SLUZBE = :o AND RASA = :b AND DAN = :d"));
        st.bind(QStringLiteral("o"), office);
        st.bind(QStringLiteral("b"), breed);
        st.bind(QStringLiteral("d"), day);
        EXPECT_TRUE(st.exec());
        return st.next() ? st.value(0).toInt() : -1;
    };
    struct Case { int office; const char *breed; qint32 day; int cows; } cases[] = {
        {1, "HF", y.from, 4},          // C1, C2, C6, C7
        {1, "HF", R - 300, 4},         // C7 culled that day still counts
        {1, "HF", R - 299, 3},
        {1, "HF", R, 3},               // C2 culled on R counts on R
        {2, "HF", R - 31, 0},          // C5 before her first calving
        {2, "HF", R - 30, 1},
        {1, "SIM", y.from, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stateOn(c.office, QString::fromLatin1(c.breed), c.day), c.cows) << c.breed << " " << c.day;
    data::Statement days(*session, QStringLiteral("SELECT COUNT(*) FROM {DANI}"));
    ASSERT_TRUE(days.exec());
    ASSERT_TRUE(days.next());
    EXPECT_EQ(days.value(0).toInt(), 365);
    // A second count adds no days.
    ASSERT_TRUE(count.ensureCalendar(y.from, y.to));
    ASSERT_TRUE(days.exec());
    ASSERT_TRUE(days.next());
    EXPECT_EQ(days.value(0).toInt(), 365);
}

TEST_P(HerdCountTest, CountsPerHoldingLeaveOutMarkNineNotP)
{
    HerdCount count(*session);
    ASSERT_TRUE(count.countByHolding(R)) << count.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(countRows(*session, QStringLiteral("GODOBRG"), QStringLiteral("SH_VLASNIKA")),
              QStringList({QStringLiteral("HF O1 0 3 1 1 0 0 1 0 0 6 0"),
                           QStringLiteral("HF O2 0 1 0 0 0 0 0 2 0 3 0"),
                           QStringLiteral("SIM O1 0 1 0 0 1 0 0 0 0 2 0")}));
}

TEST_P(HerdCountTest, EditedBullsChangeTheTotal)
{
    HerdCount count(*session);
    ASSERT_TRUE(count.countByHolding(R));
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {GODOBRG} SET BIKOVA = 2 WHERE SH_VLASNIKA = 'O2'")).exec());
    ASSERT_TRUE(count.recomputeTotals(true));
    data::Statement st(*session, QStringLiteral("SELECT UKUPNO FROM {GODOBRG} WHERE SH_VLASNIKA = 'O2'"));
    ASSERT_TRUE(st.exec());
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.value(0).toInt(), 5);
    EXPECT_EQ(herdTotal(2, 1, 0, 0, 0, 0, 0, 2, 0), 5u);
}

TEST_P(HerdCountTest, PrintedFormsPerOfficeAndPerHolding)
{
    HerdCount count(*session);
    ASSERT_TRUE(count.countByOffice(controlYear(QStringLiteral("2025"), R)));
    HerdCountPrintValues values{QStringLiteral("OOO Mačva"), QStringLiteral("Glavna 1"), QStringLiteral("Bogatić"), 2025, R};
    {
        HerdCountPrint print(*session, values, false);
        report::testing::CheckedPages text;
        report::ReportRequest request;
        ASSERT_EQ(print.runTo(text, request), report::ReportOutcome::Completed) << print.controller().errorString().toStdString();
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        reviewstest::expectGolden(text.text(), QStringLiteral("herd_count_print.txt"));
    }
    ASSERT_TRUE(count.countByHolding(R));
    {
        HerdCountPrint print(*session, values, true);
        report::testing::CheckedPages text;
        report::ReportRequest request;
        ASSERT_EQ(print.runTo(text, request), report::ReportOutcome::Completed) << print.controller().errorString().toStdString();
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        reviewstest::expectGolden(text.text(), QStringLiteral("herd_count_holding_print.txt"));
    }
}

// A heifer whose only insemination has no date (its finding "+") is counted
// neither as pregnant nor as not yet inseminated, per office and per holding.
TEST_P(HerdCountTest, AHeiferWithAnUndatedInseminationIsNeitherPregnantNorOpen)
{
    herd.animal(QStringLiteral("RS0000000106"), QStringLiteral("O1"), heifer(QStringLiteral("HF"), R - 400));
    herd.insemination(QStringLiteral("RS0000000106"), 0, finding(QStringLiteral("+")));
    HerdCount count(*session);
    // H1 pregnant and H2 not inseminated, as without her.
    ASSERT_TRUE(count.countByOffice(controlYear(QStringLiteral("2025"), R))) << count.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(countRows(*session, QStringLiteral("GODOBR"), QStringLiteral("SH_SLUZBE")).value(0),
              QStringLiteral("HF 1 0 3 1 1 0 0 1 1 0 7 1160"));
    ASSERT_TRUE(count.countByHolding(R)) << count.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(countRows(*session, QStringLiteral("GODOBRG"), QStringLiteral("SH_VLASNIKA")).value(0),
              QStringLiteral("HF O1 0 3 1 1 0 0 1 0 0 6 0"));
}
