#pragma once
// The kidding register's windows on each engine: Koze's tables, a small flock
// (two owners, does with their pedigrees, bucks of both owners, one culled),
// the clock standing at ten past midnight on 1 March 2025 (a clock value
// below 1,000,000), the register's procedures on the windows' own session
// and every message answered and recorded.

#include "koze/kidding-register/procedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "windowdriver.h"

#include "families/flock/calvings/flockbirthrules.h"
#include "koze_dict/tables/AOVCE.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <functional>
#include <memory>

namespace koze_kidding_test {

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class KiddingTest : public kozetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 3, 1), QTime(0, 10)), 11);
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        common::setFlockStartupShift(5);
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Koze"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Koze.INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        koze::registerKiddingRegisterProcedures(registry);
        registry.add(QStringLiteral("OdDoDatuma"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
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

    struct Goat
    {
        const char *acs, *tattoo, *owner, *sex;
        qint32 born;
        qint32 culled = 0;
        const char *sire = "", *dam = "", *oo = "", *mo = "", *mm = "";
    };

    void flock()
    {
        data::Session &s = *session;
        for (const char *code : {"0001", "0002"})
            ASSERT_TRUE(datatest::insertRow<koze::VLASNICI>(s, [&](koze::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QStringLiteral("Vlasnik ") + QString::fromLatin1(code);
            }));
        ASSERT_TRUE(datatest::insertRow<koze::Rase>(s, [](koze::Rase &r) { r.RASA = QStringLiteral("SANSKA"); }));
        const Goat goats[] = {
            {"RK0000000001", "D1", "0001", "Ž", day(2022, 1, 10), 0, "S1", "M1", "G1", "R7", "D9"},
            {"RK0000000002", "D2", "0001", "Ž", day(2024, 6, 1)},
            {"RK0000000010", "B1", "0001", "M", day(2021, 5, 1), 0, "S1", "", "", "", "M1"},
            {"RK0000000011", "B2", "0002", "M", day(2021, 5, 2)},
            {"RK0000000012", "B3", "0001", "M", day(2020, 5, 3), day(2024, 12, 1)},
        };
        for (const Goat &x : goats)
            ASSERT_TRUE(datatest::insertRow<koze::Ovce>(s, [&](koze::Ovce &o) {
                o.ACS = QString::fromLatin1(x.acs);
                o.TETOVIR = QString::fromLatin1(x.tattoo);
                o.SH_VLASNIKA = QString::fromLatin1(x.owner);
                o.POL = QString::fromUtf8(x.sex);
                o.DATUM = x.born;
                o.RASA = QStringLiteral("SANSKA");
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

    // A kidding row as the register holds it.
    bool kidding(const QString &recno, const QString &dam, qint32 on, const QString &type,
                 const std::function<void(koze::PJAG &)> &more = {})
    {
        return datatest::insertRow<koze::PJAG>(*session, [&](koze::PJAG &p) {
            p.RECNO = recno;
            p.SH_VLASNIKA = QStringLiteral("0001");
            p.IDM = dam;
            p.TETOVIR_M = QStringLiteral("D1");
            p.DATUM = on;
            p.TIP = type;
            if (more)
                more(p);
        });
    }

    template<class W>
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall c;
        c.name = QStringLiteral("Frame");
        c.session = windows;
        c.frame = frame.get();
        c.caller = frame.get();
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, request, c, frame.get()); });
    }

    QStringList shownMessages() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.text;
        return out;
    }

    // The goat the caller stands on, in the session's buffer.
    void currentGoat(const QString &acs)
    {
        data::TableAccess &t = windows->access<koze::Ovce>();
        ASSERT_TRUE(t.open());
        windows->record<koze::Ovce>().ACS = acs;
        ASSERT_TRUE(t.fetch(koze::Ovce::Key::PO_ACS));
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

    static void type(ui::FormWindow &form, int field, const QString &text)
    {
        ui::FormField *f = form.field(field);
        ASSERT_TRUE(f) << field;
        f->typeText(text);
        f->take();
        f->commit();
    }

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

} // namespace koze_kidding_test
