#pragma once
// Koze's mating plans on each engine: its tables, a small flock (two owners
// with a place, bucks of both owners, the first with a licence), the clock
// at 1 March 2025, the working year 2025, the plans' procedures on the
// windows' own session and every message answered and recorded.

#include "koze/mating-plans/procedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "windowdriver.h"

#include "families/flock/matingplans/matingplanprofile.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "koze_dict/tables/VLASNICI.h"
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

namespace koze_plans_test {

using namespace Qt::StringLiterals;

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class PlanTest : public kozetest::EngineTest
{
protected:
    const QString buck = u"RK0000000010"_s;    // B1 of owner 0001, SANSKA, sire S1, dam D1, licensed
    const QString other = u"RK0000000011"_s;   // B2 of owner 0002

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 3, 1), QTime(10, 30)), 11);
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Koze"_s);
        state->setSetting(u"GODINA"_s, u"2025"_s);
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Koze"_s);
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Koze.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        koze::registerMatingPlanProcedures(registry);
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

    const common::matingplans::MatingPlanProfile &profile() const { return koze::matingPlanProfile(); }

    struct Goat
    {
        const char *acs, *tattoo, *owner, *sex;
        qint32 born;
        const char *breed = "SANSKA";
        qint32 culled = 0;
        const char *sire = "", *dam = "", *mo = "";
    };

    bool goat(const Goat &x, const std::function<void(koze::Ovce &)> &more = {})
    {
        return datatest::insertRow<koze::Ovce>(*windows, [&](koze::Ovce &o) {
            o.ACS = QString::fromLatin1(x.acs);
            o.TETOVIR = QString::fromLatin1(x.tattoo);
            o.SH_VLASNIKA = QString::fromLatin1(x.owner);
            o.POL = QString::fromUtf8(x.sex);
            o.DATUM = x.born;
            o.RASA = QString::fromLatin1(x.breed);
            o.DATUMIZL = x.culled;
            o.TETOVIR_O = QString::fromLatin1(x.sire);
            o.TETOVIR_M = QString::fromLatin1(x.dam);
            o.MO = QString::fromLatin1(x.mo);
            o.HB = u"HB-"_s + QString::fromLatin1(x.tattoo);
            o.KLJUC = 7;
            if (more)
                more(o);
        });
    }

    // Does of owner 0001 and SANSKA, born on `born`.
    void does(std::initializer_list<std::pair<const char *, qint32>> list)
    {
        for (const auto &[acs, born] : list)
            ASSERT_TRUE(goat({acs, acs + 8, "0001", "Ž", born}));
    }

    void flock()
    {
        data::Session &s = *windows;
        ASSERT_TRUE(datatest::insertRow<koze::MESTA>(s, [&](koze::MESTA &m) {
            m.SH_MESTA = u"21000"_s;
            m.NAZIV = u"Novi Sad"_s;
        }));
        for (const char *code : {"0001", "0002"})
            ASSERT_TRUE(datatest::insertRow<koze::VLASNICI>(s, [&](koze::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = u"Odgajivac "_s + QString::fromLatin1(code);
                r.SH_MESTA = u"21000"_s;
            }));
        for (const char *breed : {"SANSKA", "RUSKA BELA"})
            ASSERT_TRUE(datatest::insertRow<koze::Rase>(s, [&](koze::Rase &r) { r.RASA = QString::fromLatin1(breed); }));
        ASSERT_TRUE(goat({"RK0000000010", "B1", "0001", "M", day(2021, 5, 1), "SANSKA", 0, "S1", "D1"},
                         [](koze::Ovce &o) { o.BROJDOZVOLE = u"L-7"_s; }));
        ASSERT_TRUE(goat({"RK0000000011", "B2", "0002", "M", day(2021, 5, 2)}));
    }

    // The buck and the owner as the owner's goats leave them in the session's buffers.
    void currentGoat(const QString &acs)
    {
        data::TableAccess &t = windows->access<koze::Ovce>();
        ASSERT_TRUE(t.open());
        windows->record<koze::Ovce>().ACS = acs;
        ASSERT_TRUE(t.fetch(koze::Ovce::Key::PO_ACS));
    }

    void currentOwner(const QString &code)
    {
        data::TableAccess &t = windows->access<koze::VLASNICI>();
        ASSERT_TRUE(t.open());
        windows->record<koze::VLASNICI>().SH_VLASNIKA = code;
        ASSERT_TRUE(t.fetch(koze::VLASNICI::Key::PO_SHVLASNIKA));
        data::TableAccess &m = windows->access<koze::MESTA>();
        ASSERT_TRUE(m.open());
        windows->record<koze::MESTA>().SH_MESTA = u"21000"_s;
        ASSERT_TRUE(m.fetch(koze::MESTA::Key::PO_SIFRI));
    }

    // The plan the buck's list leaves in the session's buffer.
    void currentPlan(const QString &male, int year, int quarter, qint32 from)
    {
        koze::SPARN &n = windows->record<koze::SPARN>();
        n.ID = male;
        n.GODINA = qint16(year);
        n.KVARTAL = quint8(quarter);
        n.ODDANA = from;
        ASSERT_TRUE(windows->access<koze::SPARN>().open());
        ASSERT_TRUE(windows->access<koze::SPARN>().fetch(koze::SPARN::Key::PO_ID));
    }

    bool plan(const QString &male, int year, int quarter, qint32 from, qint32 to, const QString &owner = u"0001"_s,
              const QString &text = QString())
    {
        return datatest::insertRow<koze::SPARN>(*windows, [&](koze::SPARN &n) {
            n.ID = male;
            n.GODINA = qint16(year);
            n.KVARTAL = quint8(quarter);
            n.ODDANA = from;
            n.DODANA = to;
            n.SH_VLASNIKA = owner;
            n.OPIS = text;
        });
    }

    bool line(const QString &male, int year, int quarter, qint32 from, const QString &doe, const QString &tattoo,
              const QString &owner = u"0001"_s, const QString &note = QString())
    {
        return datatest::insertRow<koze::SPARS>(*windows, [&](koze::SPARS &r) {
            r.ID = male;
            r.GODINA = qint16(year);
            r.KVARTAL = quint8(quarter);
            r.ODDANA = from;
            r.ID_OVCE = doe;
            r.SH_VLASNIKA = owner;
            r.TETOVIR = tattoo;
            r.NAPOMENA = note;
        });
    }

    bool kidding(const QString &recno, const QString &doe, const QString &sire, qint32 service, qint32 born,
                 const QString &type, const QString &doeTattoo, const QString &owner = u"0001"_s)
    {
        return datatest::insertRow<koze::PJAG>(*windows, [&](koze::PJAG &p) {
            p.RECNO = recno;
            p.SH_VLASNIKA = owner;
            p.REGVLASNIK = owner;
            p.IDM = doe;
            p.IDO = sire;
            p.TETOVIR_M = doeTattoo;
            p.DATUM_O = service;
            p.DATUM = born;
            p.TIP = type;
        });
    }

    ui::ProcedureCall caller()
    {
        ui::ProcedureCall c;
        c.name = u"Frame"_s;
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

    QStringList rows(const QString &sql)
    {
        QStringList out;
        data::Statement st(*windows, sql);
        EXPECT_TRUE(st.exec()) << sql.toStdString();
        while (st.next()) {
            QStringList row;
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i).toString().trimmed();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    QStringList lines(const QString &where = QString())
    {
        return rows(u"SELECT ID, KVARTAL, ODDANA, ID_OVCE, SH_VLASNIKA, TETOVIR, NAPOMENA FROM {SPARS}"_s
                    + (where.isEmpty() ? QString() : u" WHERE "_s + where) + u" ORDER BY ID_OVCE, ODDANA, ID"_s);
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

} // namespace koze_plans_test
