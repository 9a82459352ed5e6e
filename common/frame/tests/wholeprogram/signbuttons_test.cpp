// Every window of the program opened as a new user meets it: a button with only the
// "..." sign beside an entry (a lookup, a calendar, a file) is the mouse's way
// and never takes the keyboard focus, so Tab and Enter go from entry to entry
// and a value typed on never opens a list or a calendar. Its tip, where it has
// one, is words the user reads, never the bare name of the procedure it runs.

#include "programundertest.h"

#include "programwindows.h"
#include "windowsweep.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace {

using programtest::programUnderTest;

class SignButtons : public ::testing::TestWithParam<uitest::RegisteredWindow>, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        const programtest::ProgramUnderTest &program = programUnderTest();
        ASSERT_TRUE(openProgram(program.dictionary(), program.name, &programtest::registerAsMainDoes, program.addSampleRows));
    }
    void TearDown() override { closeProgram(); }
};

TEST_P(SignButtons, TakeNoKeyboardFocus)
{
    QStringList focusable;
    QStringList namedTips;
    const QRegularExpression procedureName(QStringLiteral("^[A-Za-z_]*[a-z][A-Z][A-Za-z0-9_]*$"));
    uitest::callAndVisit(GetParam().name, uitest::firstRequest(GetParam().kind), session, [&](QWidget *window) {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (b->text() != QStringLiteral("..."))
                continue;
            const QString where = QStringLiteral("%1 (%2): %3").arg(window->windowTitle(), window->objectName(), b->objectName());
            if (b->focusPolicy() != Qt::NoFocus)
                focusable << where;
            if (procedureName.match(b->toolTip()).hasMatch())
                namedTips << where + QStringLiteral(" \"") + b->toolTip() + u'"';
        }
    });
    EXPECT_TRUE(focusable.isEmpty()) << focusable.join(u'\n').toStdString();
    EXPECT_TRUE(namedTips.isEmpty()) << namedTips.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Program, SignButtons,
                         ::testing::ValuesIn(uitest::registeredWindows(&programtest::registerAsMainDoes)),
                         uitest::windowTestName);

} // namespace
