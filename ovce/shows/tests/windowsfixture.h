#pragma once
// The show windows on each engine (families/flock/tests/shows/flockshowwindowsfixture.h):
// Ovce's show procedures, the working year 2021 of organisation M12.

#include "showsfixture.h"

#include "ovce/shows/showprocedures.h"

#include "families/flock/tests/shows/flockshowwindowsfixture.h"

namespace ovce_shows_test {

struct WindowsProgram
{
    static QString workingYear() { return QStringLiteral("2021"); }
    static QString firm() { return QStringLiteral("Savez odgajivača ovaca"); }
    static QString iniFile() { return QStringLiteral("Ovce.INI"); }
    static void registerProcedures(ui::ProcedureRegistry &registry) { ovce::registerShowProcedures(registry); }
};

using ShowWindowsTest = flockshowstest::FlockShowWindowsTest<ShowsTest, WindowsProgram>;

} // namespace ovce_shows_test
