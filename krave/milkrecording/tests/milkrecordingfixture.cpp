#include "milkrecordingfixture.h"

#include "common/frame/profile.h"
#include "krave/frame/kraveprofile.h"
#include "krave/milkrecording/milkrecordingprocedures.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace milkrecordingtest {

void Fixture::SetUp()
{
    EngineTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    herd = kravetest::Herd(*session);
    clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    clockGuard = std::make_unique<core::ClockOverride>(*clock);
    common::setProfile(krave::profile());
    errors = std::make_unique<ui::ErrorManager>();
    state = std::make_unique<ui::AppState>();
    state->setProgramName(u"Krave"_s);
    state->setSetting(u"NAZIVFIRME"_s, u"PSS Test"_s);
    ini = std::make_unique<ui::IniManager>(folder.filePath(u"Krave.INI"_s));
    messages = std::make_unique<ui::MessageRecorder>(1);
    ui::ProcedureRegistry mine;
    krave::registerMilkRecordingProcedures(mine);
    names = mine.names();
    for (const QString &n : std::as_const(names))
        ui::ProcedureRegistry::program().remove(n);
    krave::registerMilkRecordingProcedures(ui::ProcedureRegistry::program());
}

void Fixture::TearDown()
{
    for (const QString &n : std::as_const(names))
        ui::ProcedureRegistry::program().remove(n);
    messages.reset();
    ini.reset();
    state.reset();
    errors.reset();
    clockGuard.reset();
    EngineTest::TearDown();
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
