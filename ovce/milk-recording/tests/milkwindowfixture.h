/*
 * Ties the shared flock window fixture to the sheep program: MilkTest brings the tables and seeded
 * rows, SheepWindows the program name, procedures and window state.
 */
#pragma once
// Ovce's milk recording windows on each engine
// (families/flock/tests/laboratory/flockmilkwindowfixture.h).

#include "milkfixture.h"

#include "families/flock/tests/laboratory/flockmilkwindowfixture.h"
#include "ovce/milk-recording/milkruns.h"
#include "ovce/milk-recording/milkrecordingprocedures.h"

namespace ovce_milk_test {

using ui::RequestCode;
using ui::ResponseCode;

struct SheepWindows
{
    static QString program() { return QStringLiteral("Ovce"); }
    static void registerProcedures(ui::ProcedureRegistry &registry) { ovce::registerMilkRecordingProcedures(registry); }
    // Returned by reference, so a control date set here before a window opens decides which
    // samples it lists.
    static flock::laboratory::SeasonWindowState &windowState() { return ovce::milkRuns().windowState(); }
};

using MilkWindowTest = flockmilktest::MilkWindowTest<MilkTest, SheepWindows>;

} // namespace ovce_milk_test
