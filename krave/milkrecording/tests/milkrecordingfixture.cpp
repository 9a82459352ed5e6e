#include "milkrecordingfixture.h"

#include "common/frame/profile.h"
#include "krave/frame/kraveprofile.h"
#include "krave/milkrecording/milkrecordingprocedures.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/procedureregistry.h"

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
    clockGuard.reset();
}

qint32 Fixture::today()
{
    return core::dayNumber(2024, 6, 1);
}

QString Fixture::rendered(const std::function<void(report::PageSink &)> &run)
{
    report::TextRenderer text;
    run(text);
    return text.text();
}

} // namespace milkrecordingtest
