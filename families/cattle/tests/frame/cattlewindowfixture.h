#pragma once
// A cattle program's windows on each engine, for a window test of any of its
// subsystems: the process-wide managers a window needs (the error manager,
// the application state under the program's name, the program's INI file in
// the test's folder), every message box recorded and answered with its first
// button, a session of its own for the windows (`windows`), the form's
// entries typed as a user types them, and the procedures a test puts into the
// program's registry taken out again at its end. P names the program's engine test (Engine, a datatest::DictionaryTest
// of its own dictionary) and its name (name, e.g. "Krave").
//
//     class BullsTest : public kravetest::WindowTest
//     {
//         void prepare() override { own(&registerBullProcedures); ... }
//     };
//
// A test's own set-up goes in prepare(), run once the managers and the
// windows' session stand; what it must undo before they go, in finish().

#include "platform/ui/tests/support/codelistdriver.h"
#include "platform/ui/tests/support/windowdriver.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace cattletest {

template<class P>
class WindowFixture : public P::Engine
{
protected:
    using Engine = typename P::Engine;

    void SetUp() override
    {
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(P::name);
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(P::name + QStringLiteral(".INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        prepare();
    }

    void TearDown() override
    {
        finish();
        for (const QString &n : names)
            ui::ProcedureRegistry::program().remove(n);
        QApplication::processEvents();
        windows.reset();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        Engine::TearDown();
    }

    // The test's own set-up, after the managers and the windows' session.
    virtual void prepare() {}
    // What the test undoes before its procedures, windows and managers go.
    virtual void finish() {}

    // The procedures `registerAll` gives put into the program's registry in
    // place of any of the same name; `more` names those the test adds itself.
    // All of them are taken out at the test's end.
    void own(const std::function<void(ui::ProcedureRegistry &)> &registerAll, const QStringList &more = {})
    {
        ui::ProcedureRegistry mine;
        registerAll(mine);
        const QStringList added = mine.names() + more;
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        for (const QString &n : added)
            program.remove(n);
        registerAll(program);
        names << added;
    }

    // As own(), with the forms `forms` the test stands in for besides (a
    // period or a number of copies a window asks first): each answers
    // Completed at once, unless `registerAll` gave one of that name.
    void ownWithCompletedForms(const std::function<void(ui::ProcedureRegistry &)> &registerAll, const QStringList &forms)
    {
        own(registerAll, forms);
        for (const QString &n : forms)
            ui::ProcedureRegistry::program().add(n, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                                                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    }

    // Calls `name` with `request` as a window on `on` (the windows' session
    // when none) would, and acts on its window of class W while it is open.
    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act,
                         std::shared_ptr<data::Session> on = {})
    {
        return uitest::callAndAct<W>(name, act, [&] {
            ui::ProcedureCall caller;
            caller.name = QStringLiteral("Test");
            caller.session = on ? on : windows;
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        });
    }

    // Calls `name` without a request as `run` does and acts on its window of
    // class W while it is open; the window not opening fails the test.
    template<class W>
    void open(const QString &name, const std::function<void(W &)> &act)
    {
        bool opened = false;
        run<W>(name, ui::RequestCode::None, [&](W &w) {
            opened = true;
            act(w);
        });
        EXPECT_TRUE(opened) << name.toStdString();
    }

    // The windows' session with the owner `code` of the program's owner
    // records in its buffer, read by the owner's code as a list leaves it.
    template<class VLASNICI>
    void currentOwner(const QString &code)
    {
        windows->template record<VLASNICI>() = VLASNICI();
        windows->template record<VLASNICI>().SH_VLASNIKA = code;
        ASSERT_TRUE(windows->template access<VLASNICI>().open());
        ASSERT_TRUE(windows->template access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
    }

    // Types into the form's entry of `field` and leaves it; whether it was accepted.
    static bool enter(ui::FormWindow &form, int field, const QString &text) { return uitest::enter(form, field, text); }
    // Types into the entry `f` and leaves it (a missing entry fails the test).
    static void type(ui::FormField *f, const QString &text)
    {
        ASSERT_TRUE(f);
        f->typeText(text);
        f->accept();
    }

    // The texts of the message boxes shown so far, in order.
    QStringList messageTexts() const
    {
        return uitest::messageTexts(*messages);
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    QStringList names;
};

} // namespace cattletest
