#pragma once
// Koze's pedigree orders on each engine: the goats' tables, the process-wide
// managers, the orders' procedures on the windows' own session, a frame they
// are called through, every message answered and recorded, and a failure
// forced on a table's statements.

#include "koze/pedigree-orders/procedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/dictionary.h"
#include "windowdriver.h"

#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <functional>
#include <memory>
#include <string>

namespace koze_orders_test {

// A list as a failure message shows it: a line each.
inline std::string lines(const QStringList &list)
{
    return list.join(u'\n').toStdString();
}

class OrdersTest : public kozetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Koze"));
        state->setSetting(QStringLiteral("MATICNIBROJ"), QStringLiteral("M12"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Koze.INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        koze::registerPedigreeOrderProcedures(registry);
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
    }

    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        windows.reset();
        EngineTest::TearDown();
    }

    // Calls the list `name` as `callerName` does and acts once on it.
    ui::ResponseCode callList(const QString &name, ui::RequestCode request, const std::function<void(ui::ListWindow &)> &act,
                              const QString &callerName = QStringLiteral("Frame"))
    {
        ui::ProcedureCall caller;
        caller.name = callerName;
        caller.session = windows;
        caller.frame = frame.get();
        return uitest::callAndAct<ui::WindowController>(
            name, [&](ui::WindowController &c) { act(*qobject_cast<ui::ListWindow *>(&c)); },
            [&] { return registry.call(name, request, caller, frame.get()); });
    }

    // A procedure called as `callerName` does, on the windows' session.
    ui::ResponseCode callProcedure(const QString &name, const QString &callerName, ui::RequestCode request = ui::RequestCode::None)
    {
        ui::ProcedureCall caller;
        caller.name = callerName;
        caller.session = windows;
        caller.frame = frame.get();
        return registry.call(name, request, caller, frame.get());
    }

    // The texts of the messages shown so far.
    QStringList shownMessages() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.text;
        return out;
    }

    // Every statement of `event` on `table` of `on`'s connection fails from now on.
    void failOn(data::Session &on, const QString &table, const QString &event)
    {
        const int n = ++m_triggers;
        QString sql;
        if (isPostgres()) {
            ASSERT_TRUE(data::exec(on, QStringLiteral("CREATE OR REPLACE FUNCTION pg_temp.kpo_fail() RETURNS trigger AS $$ "
                                                      "BEGIN RAISE EXCEPTION 'forced'; END $$ LANGUAGE plpgsql")));
            sql = QStringLiteral("CREATE TRIGGER kpo_fail_%1 BEFORE %2 ON {%3} FOR EACH ROW EXECUTE FUNCTION pg_temp.kpo_fail()");
        } else {
            sql = QStringLiteral("CREATE TEMP TRIGGER kpo_fail_%1 BEFORE %2 ON {%3} BEGIN SELECT RAISE(ABORT, 'forced'); END");
        }
        const data::Result r = data::exec(on, sql.arg(n).arg(event, table));
        ASSERT_TRUE(r) << r.text().toStdString();
    }
    // The triggers failOn() made on `on` dropped again.
    void failNoMore(data::Session &on, const QString &table)
    {
        for (int n = 1; n <= m_triggers; ++n) {
            const QString sql = isPostgres() ? QStringLiteral("DROP TRIGGER IF EXISTS kpo_fail_%1 ON {%2}").arg(n).arg(table)
                                             : QStringLiteral("DROP TRIGGER IF EXISTS kpo_fail_%1").arg(n);
            (void)data::exec(on, sql);
        }
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;

private:
    int m_triggers = 0;
};

} // namespace koze_orders_test
