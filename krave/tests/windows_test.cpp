// Every window the program registers, opened as a new user meets it on a
// 1366x768 screen: lists as lookups (with Select), forms inserting, reports,
// processes and plain windows as the menu starts them. Each must lie inside
// the screen, show its OK, Cancel or Close, show every button and label text
// whole and keep its controls apart. The procedures are read from the
// registry, so a window added later is checked here without a new test.

#include "kravewindows.h"
#include "windowsweep.h"

namespace {

class EveryWindow : public kravetest::KraveWindows, public ::testing::WithParamInterface<uitest::RegisteredWindow>
{
};

TEST_P(EveryWindow, FitsTheScreenAndShowsItsTextsWhole)
{
    bool opened = false;
    const QStringList found = uitest::sweepWindow(GetParam(), session, &opened);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    if (!opened)
        GTEST_SKIP() << "no window opened on this small fixture (the procedure ended at once)";
}

INSTANTIATE_TEST_SUITE_P(Krave, EveryWindow, ::testing::ValuesIn(uitest::registeredWindows(&kravetest::registerEverything)),
                         uitest::windowTestName);

} // namespace
