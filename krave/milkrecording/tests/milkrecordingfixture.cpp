/*
 * Stops the clock at 10:00 on 1 June 2024 and sets the profile before the window fixture is set
 * up, so that windows and reports read the same day in each run. prepare() then ties the herd
 * builder to the test's session and registers the procedures. The two helpers run a report, one
 * into plain text, the other through the registry with its reads cut short.
 */
#include "milkrecordingfixture.h"

#include "common/frame/profile.h"
#include "krave/frame/kraveprofile.h"
#include "krave/milkrecording/milkrecordingprocedures.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/procedureregistry.h"
#include "readcut.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace milkrecordingtest {

// The clock and Krave's profile stand before the managers are made.
void Fixture::SetUp()
{
    clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    clockGuard = std::make_unique<core::ClockOverride>(*clock);
    common::setProfile(krave::profile());
    kravetest::WindowTest::SetUp();
}

void Fixture::prepare()
{
    herd = kravetest::Herd(*session);
    state->setSetting(u"NAZIVFIRME"_s, u"PSS Test"_s);
    own(&krave::registerMilkRecordingProcedures);
}

void Fixture::TearDown()
{
    kravetest::WindowTest::TearDown();
    // Released only after the windows are gone, and before the clock it was given is destroyed
    // with the fixture.
    clockGuard.reset();
}

qint32 Fixture::today()
{
    return core::dayNumber(2024, 6, 1);
}

QString Fixture::toldWithReadsCut(const QString &name, const QString &marker)
{
    const qsizetype before = messages->messages().size();
    datatest::ReadCut cut(*windows, marker, 1);
    ui::ProcedureCall call;
    call.name = u"Test"_s;
    call.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(name, ui::RequestCode::None, call, nullptr),
              ui::ResponseCode::Cancelled);
    // One cut shows that a statement holding the marker was really read.
    EXPECT_EQ(cut.cuts(), 1) << marker.toStdString();
    EXPECT_EQ(messages->messages().size(), before + 1);
    return messages->messages().size() == before + 1 ? messages->messages().last().text : QString();
}

QString Fixture::rendered(const std::function<void(report::PageSink &)> &run)
{
    report::TextRenderer text;
    run(text);
    return text.text();
}

} // namespace milkrecordingtest
