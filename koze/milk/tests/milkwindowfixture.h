/*
 * Adapts the shared window fixture to Koze, joining the milk test data with a traits type that
 * supplies the program's name, procedures and window state.
 */
#pragma once
// Koze's milk recording windows on each engine
// (families/flock/tests/laboratory/flockmilkwindowfixture.h).

#include "milkfixture.h"

#include "families/flock/tests/laboratory/flockmilkwindowfixture.h"
#include "koze/milk/milkruns.h"
#include "koze/milk/milkprocedures.h"

namespace koze_milk_test {

using ui::RequestCode;
using ui::ResponseCode;

struct GoatWindows
{
    static QString program() { return QStringLiteral("Koze"); }
    static void registerProcedures(ui::ProcedureRegistry &registry) { koze::registerMilkProcedures(registry); }
    // Returns a reference, so a control date set by a test reaches the window.
    static flock::laboratory::SeasonWindowState &windowState() { return koze::milkRuns().windowState(); }
};

using MilkWindowTest = flockmilktest::MilkWindowTest<MilkTest, GoatWindows>;

} // namespace koze_milk_test
