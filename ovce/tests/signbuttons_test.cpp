// Every window of Ovce opened as a new user meets it: a button with only the
// "..." sign beside an entry (a lookup, a calendar, a file) is the mouse's way
// and never takes the keyboard focus, so Tab and Enter go from entry to entry
// and a value typed on never opens a list or a calendar.

#include "programundertest.h"

#include "programwindows.h"
#include "windowsweep.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace {

using programtest::programUnderTest;

class OvceSignButtons : public ::testing::TestWithParam<uitest::RegisteredWindow>, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        const programtest::ProgramUnderTest &program = programUnderTest();
        ASSERT_TRUE(openProgram(program.dictionary(), program.name, &programtest::registerAsMainDoes, program.addSampleRows));
    }
    void TearDown() override { closeProgram(); }
};

TEST_P(OvceSignButtons, TakeNoKeyboardFocus)
{
    QStringList focusable;
    uitest::callAndVisit(GetParam().name, uitest::firstRequest(GetParam().kind), session, [&](QWidget *window) {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (b->text() == QStringLiteral("...") && b->focusPolicy() != Qt::NoFocus)
                focusable << QStringLiteral("%1 (%2): %3").arg(window->windowTitle(), window->objectName(), b->objectName());
        }
    });
    EXPECT_TRUE(focusable.isEmpty()) << focusable.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Program, OvceSignButtons,
                         ::testing::ValuesIn(uitest::registeredWindows(&programtest::registerAsMainDoes)),
                         uitest::windowTestName);

} // namespace
