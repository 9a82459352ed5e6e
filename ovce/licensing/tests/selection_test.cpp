// The selection and licensing reports on every engine: the daily gain, the
// measurements of the latest weighed set, the text block printed whole.

#include "ovce/licensing/licensingprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"

#include "families/flock/shows/selectionrules.h"
#include "families/flock/tests/shows/flocklicensingfixture.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

// Checks two calculation rules by numbers, then prints the selection and licensing forms for one
// ram on each database engine. The fixture opens the application state, stores an owner, text
// block 3 and the ram, and leaves the ram's identifier in the session's record, since the report
// is given none. The render helper fetches the text block, builds the form picked by its flag and
// returns the text for comparison with a golden file.
TEST(OvceSelectionRules, DailyGainAndTheLatestWeighedSet)
{
    // The gain is in grams a day over 365 days: (60 - 4.5) / 365 * 1000 = 152.05, given as 152.
    // Equal weights or a loss give 0 and not a negative figure.
    EXPECT_EQ(flock::shows::dailyGain(4.5, 60), 152);
    EXPECT_EQ(flock::shows::dailyGain(60, 60), 0);
    EXPECT_EQ(flock::shows::dailyGain(70, 60), 0);
    EXPECT_EQ(flock::shows::dailyGain(0, 0), 0);
    // The arguments are the weights of sets 1 to 3, and the result is the zero-based index of the
    // last one above 0: 40, 0, 70 gives 2. With no weight at all it is -1.
    EXPECT_EQ(flock::shows::latestWeighedSet(40, 55, 0), 1);
    EXPECT_EQ(flock::shows::latestWeighedSet(40, 0, 70), 2);
    EXPECT_EQ(flock::shows::latestWeighedSet(40, 0, 0), 0);
    EXPECT_EQ(flock::shows::latestWeighedSet(0, 0, 0), -1);
}

class OvceSelectionReports : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base leaves only the base's SetUp, so it has to be asked
        // for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača ovaca"_s);
        state->setSetting(u"ADRESA"_s, u"Glavna 1"_s);
        state->setSetting(u"MESTO"_s, u"Novi Sad"_s);
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"V1"_s;
            v.IME = u"Vlasnik V1"_s;
            v.ADRESA = u"Salaš 4"_s;
        }));
        ASSERT_TRUE(flocklicensingtest::addTextBlock<PIZVEST>(*session, 3));
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) {
            o.ACS = u"RS-100"_s;
            o.TETOVIR = u"O100"_s;
            o.SH_VLASNIKA = u"V1"_s;
            o.POL = u"M"_s;
            o.RASA = u"Pramenka"_s;
            o.DATUM = core::dayNumber(2022, 2, 1);
            o.TEZINAJAG = 4.5;
            o.MASA365 = 60;
            o.TEZ2 = 55;   // measurement 3 has heights but no weight: measurement 2 prints
            o.VG2 = 71;
            o.DG2 = 33;
            o.OBIMGRUDI2 = 95;
            o.DT2 = 80;
            o.VG3 = 99;
            o.KLASA = u"E"_s;
            o.BROJDOZVOLE = u"D-5"_s;
        }));
        session->record<Ovce>().ACS = u"RS-100"_s;
    }
    void TearDown() override
    {
        state.reset();
        EngineTest::TearDown();
    }
    QString render(bool licensing)
    {
        // The number must be that of the block stored in SetUp, and the fetch must come before the
        // report is built.
        session->record<PIZVEST>().RBI = 3;
        EXPECT_TRUE(session->access<PIZVEST>().fetch(PIZVEST::Key::PO_RBI));
        auto print = selectionReport(*session, licensing, QString());
        report::TextRenderer text;
        EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        return text.text();
    }
    std::unique_ptr<ui::AppState> state;
};

TEST_P(OvceSelectionReports, TheFormsCarryTheRamItsFiguresAndTheTextBlock)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    ui::Period period = state->period();   // the request dated by the report date of the working period
    period.reportDate = core::dayNumber(2024, 5, 27);
    state->setPeriod(period);
    report::testing::expectMatchesGolden(render(false), QStringLiteral(HERDBOOK_TEST_DATA "/selection.txt"));
    report::testing::expectMatchesGolden(render(true), QStringLiteral(HERDBOOK_TEST_DATA "/licensing.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceSelectionReports, HB_ENGINES);

} // namespace
