#pragma once
// The lambing register's windows on each engine: Ovce's tables, a small flock
// (two owners, ewes with their pedigrees, rams of both owners, one culled),
// the clock standing at 1 March 2025, the register's procedures on the
// windows' own session and every message answered and recorded.

#include "ovce/lambing-register/procedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "windowdriver.h"

#include "families/flock/calvings/flockbirthrules.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <functional>
#include <memory>

namespace ovce_lambing_test {

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class LambingTest : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 3, 1), QTime(10, 30)), 11);
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        common::setFlockStartupShift(5);
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Ovce"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Ovce.INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ovce::registerLambingRegisterProcedures(registry);
        registry.add(QStringLiteral("OdDoDatuma"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &) { return periodAnswer; });
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
        flock();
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
        clockGuard.reset();
        EngineTest::TearDown();
    }

    struct Sheep
    {
        const char *acs, *tattoo, *owner, *sex;
        qint32 born;
        int key = 0;
        qint32 culled = 0;
        const char *sire = "", *dam = "", *oo = "", *mo = "", *mm = "";
    };

    void flock()
    {
        data::Session &s = *session;
        for (const char *code : {"0001", "0002"})
            ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(s, [&](ovce::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QStringLiteral("Vlasnik ") + QString::fromLatin1(code);
            }));
        ASSERT_TRUE(datatest::insertRow<ovce::Rase>(s, [](ovce::Rase &r) { r.RASA = QStringLiteral("PRAMENKA"); }));
        const Sheep sheep[] = {
            {"RS0000000001", "E1", "0001", "Ž", day(2022, 1, 10), 101, 0, "S1", "D1", "G1", "R7", "D9"},
            {"RS0000000002", "E2", "0001", "Ž", day(2024, 6, 1), 102},
            {"RS0000000010", "R1", "0001", "M", day(2021, 5, 1), 201, 0, "S1", "", "", "", "D9"},
            {"RS0000000011", "R2", "0002", "M", day(2021, 5, 2), 202},
            {"RS0000000012", "R3", "0001", "M", day(2020, 5, 3), 203, day(2024, 12, 1)},
        };
        for (const Sheep &x : sheep)
            ASSERT_TRUE(datatest::insertRow<ovce::Ovce>(s, [&](ovce::Ovce &o) {
                o.ACS = QString::fromLatin1(x.acs);
                o.TETOVIR = QString::fromLatin1(x.tattoo);
                o.SH_VLASNIKA = QString::fromLatin1(x.owner);
                o.POL = QString::fromUtf8(x.sex);
                o.DATUM = x.born;
                o.RASA = QStringLiteral("PRAMENKA");
                o.KLJUC = x.key;
                o.DATUMIZL = x.culled;
                o.SILJEZE = 1;
                o.TETOVIR_O = QString::fromLatin1(x.sire);
                o.TETOVIR_M = QString::fromLatin1(x.dam);
                o.OO = QString::fromLatin1(x.oo);
                o.MO = QString::fromLatin1(x.mo);
                o.MM = QString::fromLatin1(x.mm);
                o.HB = QStringLiteral("HB-") + QString::fromLatin1(x.tattoo);
            }));
    }

    // A lambing row as the register holds it.
    bool lambing(const QString &recno, const QString &dam, qint32 on, const QString &type,
                 const std::function<void(ovce::PJAG &)> &more = {})
    {
        return datatest::insertRow<ovce::PJAG>(*session, [&](ovce::PJAG &p) {
            p.RECNO = recno;
            p.SH_VLASNIKA = QStringLiteral("0001");
            p.IDM = dam;
            p.TETOVIR_M = QStringLiteral("E1");
            p.DATUM = on;
            p.TIP = type;
            if (more)
                more(p);
        });
    }

    ui::ProcedureCall caller()
    {
        ui::ProcedureCall c;
        c.name = QStringLiteral("Frame");
        c.session = windows;
        c.frame = frame.get();
        c.caller = frame.get();
        return c;
    }

    template<class W>
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        const ui::ProcedureCall c = caller();
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, request, c, frame.get()); });
    }

    QStringList shownMessages() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.text;
        return out;
    }

    // The dam as the form of one dam finds her in the session's buffer.
    void currentSheep(const QString &acs)
    {
        data::TableAccess &t = windows->access<ovce::Ovce>();
        ASSERT_TRUE(t.open());
        windows->record<ovce::Ovce>().ACS = acs;
        ASSERT_TRUE(t.fetch(ovce::Ovce::Key::PO_ACS));
    }

    QStringList column(const QString &sql)
    {
        QStringList out;
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec());
        while (st.next()) {
            QStringList row;
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i).toString().trimmed();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    ui::ResponseCode periodAnswer = ui::ResponseCode::Completed;   // what the period dialog answers
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace ovce_lambing_test
