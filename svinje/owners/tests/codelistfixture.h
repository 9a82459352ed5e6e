#pragma once
// A code-list test's world on each engine: Svinje's tables, the process-wide
// managers, the procedures a test registers, a frame the windows call
// through, and every message answered and recorded. The helpers drive the
// windows as a user does: a list's buttons, a form's entries, a picker.

#include "tools/testmain/qstringprinter.h"
#include "svinje/dictionary/tests/svinjeenginetest.h"

#include "codelistdriver.h"
#include "framewindowstest.h"
#include "windowdriver.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>


namespace svinje_codelists_test {

// A list, its forms and their pickers driven as a user drives them
// (platform/ui/tests/support/codelistdriver.h).
using namespace uitest;

class CodeListFixture : public uitest::FrameWindowsTest<svinjetest::EngineTest>
{
protected:
    // The procedures of the test's world.
    virtual void registerProcedures(ui::ProcedureRegistry &registry) = 0;

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openManagers(QStringLiteral("Svinje"));
        if (HasFatalFailure())
            return;
        state->setOrganisationName(QStringLiteral("OOO Požarevac"));
        registerProcedures(registry);
        openFrame(1200, 760);
        answerMessages();
    }

    void TearDown() override
    {
        closeWindows();
        EngineTest::TearDown();
    }

    // "caption: text" of every message so far.
    QStringList shown() const { return shownWithCaptions(); }

    int count(const char *label)
    {
        return rows(QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(QLatin1String(label))).value(0).toInt();
    }

};

} // namespace svinje_codelists_test
