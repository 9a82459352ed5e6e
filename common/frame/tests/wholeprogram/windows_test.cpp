// Every window the program registers, opened as a new user meets it on a
// 1366x768 screen over a small organisation database: each must lie inside the
// screen, show its OK, Cancel or Close, show every button and label text whole
// and keep its controls apart. The procedures are read from the registry, so a
// window added later is checked here without a new test.

#include "programundertest.h"

#include "programwindows.h"
#include "windowsweep.h"

#include <gtest/gtest.h>

namespace {

using programtest::programUnderTest;

class EveryWindow : public ::testing::TestWithParam<uitest::RegisteredWindow>, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        const programtest::ProgramUnderTest &program = programUnderTest();
        ASSERT_TRUE(openProgram(program.dictionary(), program.name, &programtest::registerAsMainDoes, program.addSampleRows));
    }
    void TearDown() override { closeProgram(); }
};

TEST_P(EveryWindow, FitsTheScreenAndShowsItsTextsWhole)
{
    bool opened = false;
    const QStringList found = uitest::sweepWindow(GetParam(), session, &opened);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    if (!opened)
        GTEST_SKIP() << "no window opened on this small fixture (the procedure ended at once)";
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindow,
                         ::testing::ValuesIn(uitest::registeredWindows(&programtest::registerAsMainDoes)),
                         uitest::windowTestName);

} // namespace
