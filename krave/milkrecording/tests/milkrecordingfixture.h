#pragma once
// The fixture of the milk-recording tests: Krave's window fixture (a session
// on each engine and one for the windows, the program's state, messages
// recorded) with a fixed clock, and this part's procedures registered with
// the program's registry for the test.

#include "kravetestsupport.h"
#include "krave/frame/tests/kravewindowtest.h"

#include "platform/core/clock.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace report { class PageSink; }

namespace milkrecordingtest {

class Fixture : public kravetest::WindowTest
{
protected:
    void SetUp() override;
    void prepare() override;
    void TearDown() override;

    // The clock's today: 1 June 2024.
    static qint32 today();
    // A report's plain-text rendering.
    static QString rendered(const std::function<void(report::PageSink &)> &run);
    // Calls the report `name` on the windows' session, as a list calls it,
    // while the session's reads of statements holding `marker` are cut after
    // their first row (SQLite); a report that prints nothing then and tells
    // one message gives that message, any other outcome fails the test.
    QString toldWithReadsCut(const QString &name, const QString &marker);

    kravetest::Herd herd;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
};

} // namespace milkrecordingtest
