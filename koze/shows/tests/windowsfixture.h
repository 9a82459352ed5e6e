#pragma once
// The show windows on each engine (families/flock/tests/shows/flockshowwindowsfixture.h):
// Koze's show procedures, the working year 2024 of organisation M12.

#include "showsfixture.h"

#include "koze/shows/showprocedures.h"

#include "families/flock/tests/shows/flockshowwindowsfixture.h"

namespace koze_shows_test {

struct WindowsProgram
{
    static QString workingYear() { return QStringLiteral("2024"); }
    static QString firm() { return QStringLiteral("Savez odgajivača koza"); }
    static QString iniFile() { return QStringLiteral("Koze.INI"); }
    static void registerProcedures(ui::ProcedureRegistry &registry) { koze::registerShowProcedures(registry); }
};

using ShowWindowsTest = flockshowstest::FlockShowWindowsTest<ShowsTest, WindowsProgram>;

} // namespace koze_shows_test
