#pragma once
// The mating plans on each engine: Ovce's tables, a small flock (two owners,
// ewes of two breeds with their pedigrees, rams of both owners, one culled
// ewe), the clock at 1 March 2025, the working year 2025, the plans'
// procedures on the windows' own session and every message answered and
// recorded.

#include "ovce/mating-plans/matingplans.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "windowdriver.h"

#include "families/flock/matingplans/matingplanprofile.h"
#include "families/flock/matingplans/planfill.h"
#include "families/flock/matingplans/plancreation.h"
#include "ovce_dict/tables/T1.h"
#include "platform/data/exec.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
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

namespace ovce_plans_test {

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class PlanTest : public ovcetest::EngineTest
{
protected:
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
        state->setProgramName(QStringLiteral("Ovce"));
        state->setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("OOO Stado"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Ovce.INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ovce::registerMatingPlanProcedures(registry);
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

    const common::matingplans::MatingPlanProfile &profile() const { return ovce::matingPlanProfile(); }

    struct Sheep
    {
        const char *acs, *tattoo, *owner, *sex;
        qint32 born;
        const char *breed = "PRAMENKA";
        qint32 culled = 0;
        const char *sire = "", *dam = "";
    };

    bool sheep(const Sheep &x, const std::function<void(ovce::Ovce &)> &more = {})
    {
        return datatest::insertRow<ovce::Ovce>(*windows, [&](ovce::Ovce &o) {
            o.ACS = QString::fromLatin1(x.acs);
            o.TETOVIR = QString::fromLatin1(x.tattoo);
            o.SH_VLASNIKA = QString::fromLatin1(x.owner);
            o.POL = QString::fromUtf8(x.sex);
            o.DATUM = x.born;
            o.RASA = QString::fromLatin1(x.breed);
            o.DATUMIZL = x.culled;
            o.TETOVIR_O = QString::fromLatin1(x.sire);
            o.TETOVIR_M = QString::fromLatin1(x.dam);
            o.HB = QStringLiteral("HB-") + QString::fromLatin1(x.tattoo);
            o.KLJUC = 7;
            if (more)
                more(o);
        });
    }

    void flock()
    {
        data::Session &s = *windows;
        ASSERT_TRUE(datatest::insertRow<ovce::MESTA>(s, [&](ovce::MESTA &m) {
            m.SH_MESTA = QStringLiteral("11000");
            m.NAZIV = QStringLiteral("Beograd");
        }));
        for (const char *code : {"0001", "0002"})
            ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(s, [&](ovce::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QStringLiteral("Vlasnik ") + QString::fromLatin1(code);
                r.SH_MESTA = QStringLiteral("11000");
            }));
        for (const char *breed : {"PRAMENKA", "ROMANOVSKA"})
            ASSERT_TRUE(datatest::insertRow<ovce::Rase>(s, [&](ovce::Rase &r) { r.RASA = QString::fromLatin1(breed); }));
        ASSERT_TRUE(sheep({"RS0000000010", "R1", "0001", "M", day(2021, 5, 1), "PRAMENKA", 0, "S1", "D1"},
                          [](ovce::Ovce &o) { o.BROJDOZVOLE = QStringLiteral("L-12"); }));
        ASSERT_TRUE(sheep({"RS0000000011", "R2", "0002", "M", day(2021, 5, 2)}));
    }

    // The male as the owner's flock leaves him in the session's buffer.
    void currentSheep(const QString &acs)
    {
        data::TableAccess &t = windows->access<ovce::Ovce>();
        ASSERT_TRUE(t.open());
        windows->record<ovce::Ovce>().ACS = acs;
        ASSERT_TRUE(t.fetch(ovce::Ovce::Key::PO_ACS));
    }

    void currentOwner(const QString &code)
    {
        data::TableAccess &t = windows->access<ovce::VLASNICI>();
        ASSERT_TRUE(t.open());
        windows->record<ovce::VLASNICI>().SH_VLASNIKA = code;
        ASSERT_TRUE(t.fetch(ovce::VLASNICI::Key::PO_SHVLASNIKA));
        data::TableAccess &m = windows->access<ovce::MESTA>();
        ASSERT_TRUE(m.open());
        windows->record<ovce::MESTA>().SH_MESTA = QStringLiteral("11000");
        ASSERT_TRUE(m.fetch(ovce::MESTA::Key::PO_SIFRI));
    }

    bool period(const QString &male, int year, int quarter, qint32 from, qint32 to, const QString &owner = QStringLiteral("0001"),
                const QString &text = QString())
    {
        return datatest::insertRow<ovce::SPARN>(*windows, [&](ovce::SPARN &n) {
            n.ID = male;
            n.GODINA = qint16(year);
            n.KVARTAL = quint8(quarter);
            n.ODDANA = from;
            n.DODANA = to;
            n.SH_VLASNIKA = owner;
            n.OPIS = text;
        });
    }

    bool planned(const QString &male, int year, int quarter, qint32 from, const QString &ewe, const QString &owner,
                 const QString &tattoo, const QString &note = QString())
    {
        return datatest::insertRow<ovce::SPARS>(*windows, [&](ovce::SPARS &r) {
            r.ID = male;
            r.GODINA = qint16(year);
            r.KVARTAL = quint8(quarter);
            r.ODDANA = from;
            r.ID_OVCE = ewe;
            r.SH_VLASNIKA = owner;
            r.TETOVIR = tattoo;
            r.NAPOMENA = note;
        });
    }

    bool lambing(const QString &recno, const QString &dam, const QString &sire, qint32 service, qint32 born,
                 const QString &type, const QString &damTattoo = QStringLiteral("E1"), const QString &owner = QStringLiteral("0001"))
    {
        return datatest::insertRow<ovce::PJAG>(*windows, [&](ovce::PJAG &p) {
            p.RECNO = recno;
            p.SH_VLASNIKA = owner;
            p.REGVLASNIK = owner;
            p.IDM = dam;
            p.IDO = sire;
            p.TETOVIR_M = damTattoo;
            p.DATUM_O = service;
            p.DATUM = born;
            p.TIP = type;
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

} // namespace ovce_plans_test
