// The reporting-date dialog keeps what was typed whichever way it ends and
// offers today as the report date at every opening; the registry lists show
// the males or the females only, the count only while it is asked for.

#include "kravetestsupport.h"

#include "common/frame/dateentry.h"
#include "krave/herdbook/herdbookprocedures.h"
#include "krave_dict/tables/GRLA_GOO.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"
#include "windowdriver.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

class HerdBookSmallWindowsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 8, 1), QTime(9, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        shared = std::shared_ptr<data::Session>(newSession().release());
        ASSERT_TRUE(shared->connect());
        krave::registerHerdBookProcedures(registry);
    }
    void TearDown() override
    {
        shared.reset();
        clockGuard.reset();
        clock.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }
    template<class W>
    ui::ResponseCode run(const QString &name, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = shared;
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, ui::RequestCode::None, caller, nullptr); });
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::shared_ptr<data::Session> shared;
    ui::ProcedureRegistry registry;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, HerdBookSmallWindowsTest, KRAVE_ENGINES);

TEST_P(HerdBookSmallWindowsTest, ReportDateKeepsTheTypedDatesEvenAfterCancel)
{
    const qint32 today = core::dayNumber(2025, 8, 1);
    ui::Period p = state->period();
    p.to = core::dayNumber(2025, 6, 30);
    p.reportDate = core::dayNumber(2025, 1, 1);
    state->setPeriod(p);
    const auto cancelled = run<ui::WindowController>(u"IzaberiDan"_s, [&](ui::WindowController &w) {
        auto *stateDay = w.widget()->findChild<common::DateEntry *>(u"DODATUMA"_s);
        auto *report = w.widget()->findChild<common::DateEntry *>(u"DANAS"_s);
        ASSERT_TRUE(stateDay && report);
        EXPECT_EQ(stateDay->day(), core::dayNumber(2025, 6, 30));
        EXPECT_EQ(report->day(), today);
        stateDay->setDay(core::dayNumber(2025, 7, 15));
        report->setDay(core::dayNumber(2025, 7, 20));
        w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    EXPECT_EQ(cancelled, ui::ResponseCode::Cancelled);
    EXPECT_EQ(state->period().to, core::dayNumber(2025, 7, 15));
    EXPECT_EQ(state->period().reportDate, core::dayNumber(2025, 7, 20));
    const auto completed = run<ui::WindowController>(u"IzaberiDan"_s, [&](ui::WindowController &w) {
        EXPECT_EQ(w.widget()->findChild<common::DateEntry *>(u"DANAS"_s)->day(), today);   // today again
        w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(completed, ui::ResponseCode::Completed);
}

TEST_P(HerdBookSmallWindowsTest, RegistryListsShowOneSexEach)
{
    int key = 0;
    for (int sex : {1, 1, 2, 3}) {
        datatest::insertRow<krave::GRLA_GOO>(*shared, [&](krave::GRLA_GOO &g) {
            g.GRLO = ++key;
            g.POL = sex;
        });
    }
    run<ui::ListWindow>(u"BrowseBikovi_GOO"_s, [](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 2);
        auto *count = w.widget()->findChild<QLabel *>(u"count"_s);
        ASSERT_TRUE(count);
        EXPECT_TRUE(count->text().isEmpty());
        w.widget()->findChild<QCheckBox *>(u"showCount"_s)->setChecked(true);
        EXPECT_EQ(count->text().trimmed(), u"2"_s);
    });
    run<ui::ListWindow>(u"BrowseGrla_GOO"_s, [](ui::ListWindow &w) { EXPECT_EQ(w.list()->rowCount(), 1); });
}
