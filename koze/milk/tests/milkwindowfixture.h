#pragma once
// The milk recording's windows on each engine: a frame of 1366x768 over the
// registered procedures, a session of the windows' own, recorded messages.

#include "milkfixture.h"

#include "common/laboratory/seasonwindows.h"
#include "koze/milk/milkruns.h"
#include "koze/milk/procedures.h"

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
#include "checkedpages.h"
#include "windowdriver.h"

namespace koze_milk_test {

using ui::RequestCode;
using ui::ResponseCode;

class MilkWindowTest : public MilkTest
{
protected:
    void SetUp() override
    {
        MilkTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Koze"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Koze.INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        koze::registerMilkProcedures(registry);
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
        common::laboratory::SeasonWindowState &m = koze::milkWindowState();
        m.owner = QStringLiteral("0001");
        m.controlDate = day(2024, 3, 20);
    }

    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        windows.reset();
        MilkTest::TearDown();
    }

    template<class W>
    ResponseCode callWindow(const QString &name, RequestCode request, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall c;
        c.name = QStringLiteral("Frame");
        c.session = windows;
        c.frame = frame.get();
        c.caller = frame.get();
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, request, c, frame.get()); });
    }

    static void type(ui::FormWindow &form, int field, const QString &text)
    {
        ui::FormField *f = form.field(field);
        ASSERT_TRUE(f) << field;
        f->typeText(text);
        (void)f->accept();
    }

    // A report's whole rendering as text, checked for overlapping items.
    template<class Print>
    QString rendered(Print &print)
    {
        report::testing::CheckedPages pages;
        EXPECT_EQ(print.runTo(pages), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
        return pages.text();
    }

    QStringList shownMessages() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.text;
        return out;
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace koze_milk_test
