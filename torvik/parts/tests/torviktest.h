#pragma once
// Torvik's lists and forms on each engine: an organisation database made by
// Krave's schema, a farm (owner 0012, cattle) and a neighbour (0099), every
// Torvik procedure registered, and every message answered and recorded.

#include "kravetestsupport.h"
#include "windowdriver.h"

#include "torvik/parts/farm.h"
#include "torvik/parts/torvikprocedures.h"
#include "torvik/parts/torvikprofile.h"

#include "common/frame/runprogram.h"

#include "families/cattle/dictionary/schemasteps.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>

namespace torviktest {

inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class TorvikTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The organisation's database as Krave leaves it.
        for (const data::TableDef *table : torvik::readTables()) {
            data::TableAccess &a = session->access(*table);
            ASSERT_TRUE(a.open()) << table->label;
            a.close();
        }
        ASSERT_TRUE(krave::upgradeSchema(*session).result);
        lists = newSession();
        ASSERT_TRUE(lists->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Torvik"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Torvik.INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ui::ProcedureRegistry mine;
        torvik::registerTorvikProcedures(mine);
        names = mine.names();
        for (const QString &n : std::as_const(names))
            ui::ProcedureRegistry::program().remove(n);
        // Through the start Torvik's main runs: its profile made the program's,
        // what its windows need installed, then its procedures.
        common::registerProgram(torvik::profile(), ui::ProcedureRegistry::program(), &torvik::registerTorvikProcedures);
        torvik::setFarm({1, QStringLiteral("0012"), QStringLiteral("Farma Jovanović"), true});

        herd.place(QStringLiteral("21000"), QStringLiteral("Novi Sad"));
        herd.owner(QStringLiteral("0012"), u8("Farma Jovanović"), QStringLiteral("21000"),
                   [](krave::VLASNICI &v) { v.GOVEDA = 1; });
        herd.owner(QStringLiteral("0099"), QStringLiteral("Komšija"), QStringLiteral("21000"),
                   [](krave::VLASNICI &v) { v.GOVEDA = 1; });
    }

    void TearDown() override
    {
        for (const QString &n : std::as_const(names))
            ui::ProcedureRegistry::program().remove(n);
        QApplication::processEvents();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        lists.reset();
        torvik::setFarm({});
        EngineTest::TearDown();
    }

    // Calls procedure `name` as the cows list does (on the list's session)
    // and acts on its window W once it is open.
    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        return uitest::callAndAct<W>(name, act, [&] {
            ui::ProcedureCall caller;
            caller.name = QStringLiteral("Test");
            caller.session = lists;
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        });
    }

    // The cow in the lists' GRLA buffer, as the cows list leaves it.
    void highlight(const QString &id)
    {
        lists->record<krave::GRLA>() = krave::GRLA();
        lists->record<krave::GRLA>().IDG = id;
        data::TableAccess &a = lists->access<krave::GRLA>();
        ASSERT_TRUE(a.open());
        ASSERT_TRUE(a.fetch(krave::GRLA::Key::Po_IDG));
        a.close();
    }

    QStringList messageTexts() const
    {
        return uitest::messageTexts(*messages);
    }

    std::shared_ptr<data::Session> lists;
    kravetest::Herd herd{[this]() -> data::Session & { return *session; }};
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    QStringList names;
    core::FixedClock clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
    core::ClockOverride clockOverride{clock};
};

} // namespace torviktest

#define TORVIK_ENGINES ::testing::Values("sqlite", "postgres"), datatest::engineName
