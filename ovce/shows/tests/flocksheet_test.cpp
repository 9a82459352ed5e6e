// The owner's commission record sheet as text on every engine: the sheep
// listed and summed alike, the classes in numbers and per cent by group (a
// lower-case "e" as Elite, "EL" in none), a yearling ram only among the
// yearlings, the lambs of the working year's register whose dams are not
// culled, and the quotients of an empty group left blank.

#include "showsfixture.h"

#include "ovce/shows/showtraits_p.h"

#include "ovce_dict/tables/PJAG.h"

#include "families/flock/shows/flocksheetprint.h"
#include "families/flock/shows/flocksummary.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_shows_test;

TEST(OvceFlockSummary, CountsClassesByGroupInPerCent)
{
    flock::shows::FlockSummary s({u"E"_s, u"IA"_s, u"I"_s, u"II"_s, u"III"_s});
    s.add(false, true, u"E"_s, 5, 90, false);
    s.add(false, true, u"IA"_s, 6, 95, false);
    s.add(false, true, QString(), 7, 100, false);
    s.add(false, false, u"e"_s, 3, 60, true);
    s.add(false, false, u"EL"_s, 3, 60, true);
    s.add(true, true, u"I"_s, 2, 40, false);   // a yearling ram: among the yearlings only
    EXPECT_EQ(s.males().count, 3);
    EXPECT_NEAR(flock::shows::FlockSummary::percent(s.males(), 0), 33.33, 0.01);
    EXPECT_NEAR(flock::shows::FlockSummary::totalPercent(s.males()), 66.67, 0.01);
    EXPECT_EQ(s.females().classes.value(0), 1);
    EXPECT_NEAR(flock::shows::FlockSummary::totalPercent(s.females()), 50, 0.01);
    EXPECT_EQ(s.young().classes.value(2), 1);
    EXPECT_DOUBLE_EQ(s.adultWool(), 24.0 / 5);
    EXPECT_DOUBLE_EQ(s.adultWeight(), 405.0 / 5);
    EXPECT_DOUBLE_EQ(s.lambsPerLambed(), 0);
    s.setLambs(3, 10.5);
    EXPECT_DOUBLE_EQ(s.lambWeight(), 3.5);
    EXPECT_DOUBLE_EQ(s.lambsPerLambed(), 1.5);
}

class OvceFlockSheet : public ShowsTest
{
protected:
    void SetUp() override
    {
        ShowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača ovaca"_s);
        state->setSetting(u"GODINA"_s, u"2023"_s);
    }
    void TearDown() override
    {
        state.reset();
        ShowsTest::TearDown();
    }

    void lamb(const QString &damTattoo, int year, double weight)
    {
        static int n = 0;
        ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &l) {
            l.RECNO = u"L%1"_s.arg(++n);
            l.SH_VLASNIKA = u"V1"_s;
            l.TETOVIR_M = damTattoo;
            l.GODREG = qint16(year);
            l.TEZINA = weight;
        }));
    }

    std::unique_ptr<ui::AppState> state;
};

TEST_P(OvceFlockSheet, ListsTheShownSheepAndSumsThemOverTheSummaryForm)
{
    core::FixedClock clock(QDateTime(QDate(2023, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    ui::Period period = state->period();   // the record dated by the day chosen in the owner's window
    period.reportDate = core::dayNumber(2023, 5, 30);
    state->setPeriod(period);
    struct Sheep
    {
        const char *acs;
        const char *sex;
        const char *klass;
        bool yearling;
        double wool, weight;
        int lambedIn;
    } sheep[] = {{"RS01", "M", "E", false, 5, 90, 0},   {"RS02", "M", "IA", false, 6, 95, 0},
                 {"RS03", "M", "", false, 7, 100, 0},   {"RS04", "Ž", "e", false, 3, 60, 2023},
                 {"RS05", "Ž", "EL", false, 3, 60, 2023}, {"RS06", "M", "I", true, 2, 40, 0}};
    for (const Sheep &s : sheep)
        addSheep(QString::fromLatin1(s.acs), QString::fromLatin1(s.acs).right(2), u"V1"_s, 0, [&](Ovce &o) {
            o.POL = QString::fromUtf8(s.sex);
            o.KLASA = QString::fromLatin1(s.klass);
            o.SILJEZE = s.yearling ? 1 : 0;
            o.VUNA = s.wool;
            o.MASA = s.weight;
            o.JAG_GODREG = qint16(s.lambedIn);
            o.RASA = u"Pramenka"_s;
        });
    addSheep(u"RS07"_s, u"07"_s, u"V1"_s, 0, [](Ovce &o) { o.DATUMIZL = 80000; });   // culled: neither listed nor summed
    lamb(u"04"_s, 2023, 4);
    lamb(u"99"_s, 2023, 5);   // a dam the register does not hold: counted
    lamb(u"07"_s, 2023, 9);   // a culled dam: not counted
    lamb(u"05"_s, 2022, 9);   // another register year
    session->record<VLASNICI>().SH_VLASNIKA = u"V1"_s;
    ASSERT_TRUE(session->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    report::TextRenderer text;
    report::ReportRequest request;
    EXPECT_EQ(flock::shows::flockSheetPrint<ovce::OvceShows>(*session)->runTo(text, request),
              report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flocksheet.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceFlockSheet, HB_ENGINES);

} // namespace
