#pragma once
// An Ovce database on each engine for the pedigree sheets' tests: an owner
// in a place of an office, the program's state, messages answered, and
// helpers that add sheep, lambs, production rows and outside ancestors. The
// data root is the test's folder, so the sheets' files stay in it.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/PODPOR_O.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>

#include <memory>

namespace ovcetest {

class SheetTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
        state = std::make_unique<ui::AppState>();
        messages = std::make_unique<ui::MessageRecorder>(1);
        office(1, "NS");
        office(2, "BG");
        place("00001", "Šid", 1);
        place("00002", "Čačak", 2);
        owner("0001", "Petrović Ana", "00001");
        owner("0002", "Farma Đurđevo, ZZ", "00002");
    }
    void TearDown() override
    {
        messages.reset();
        state.reset();
        qunsetenv("HERDBOOK_DATA_ROOT");
        EngineTest::TearDown();
    }

    static qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }
    static QString s(const char *text) { return QString::fromUtf8(text); }

    void office(qint16 code, const char *layout)
    {
        datatest::insertRow<ovce::Sluzbe>(*session, [&](ovce::Sluzbe &o) {
            o.SH_SLUZBE = code;
            o.NAZIV1 = s("Služba ") + QString::number(code);
            o.NS_BG = s(layout);
        });
    }
    void place(const char *code, const char *name, qint16 office)
    {
        datatest::insertRow<ovce::MESTA>(*session, [&](ovce::MESTA &m) {
            m.SH_MESTA = s(code);
            m.NAZIV = s(name);
            m.SH_SLUZBE = office;
        });
    }
    void owner(const char *code, const char *name, const char *place)
    {
        datatest::insertRow<ovce::VLASNICI>(*session, [&](ovce::VLASNICI &v) {
            v.SH_VLASNIKA = s(code);
            v.IME = s(name);
            v.SH_MESTA = s(place);
        });
    }
    template<class Fill>
    ovce::Ovce sheep(const char *acs, const char *tattoo, Fill &&fill)
    {
        ovce::Ovce out;
        datatest::insertRow<ovce::Ovce>(*session, [&](ovce::Ovce &o) {
            o.ACS = s(acs);
            o.TETOVIR = s(tattoo);
            o.SH_VLASNIKA = s("0001");
            o.POL = s("Ž");
            fill(o);
            out = o;
        });
        return out;
    }
    ovce::Ovce sheep(const char *acs, const char *tattoo) { return sheep(acs, tattoo, [](ovce::Ovce &) {}); }
    template<class Fill>
    void lamb(Fill &&fill)
    {
        datatest::insertRow<ovce::PJAG>(*session, [&](ovce::PJAG &p) {
            p.RECNO = QString::number(++recno);
            p.SH_VLASNIKA = s("0001");
            fill(p);
        });
    }
    // The sheep `acs` with its owner and the owner's place in the buffers, as the lists leave them.
    void current(const char *acs, const char *ownerCode = "0001")
    {
        datatest::fetchRow<ovce::Ovce>(*session, ovce::Ovce::def().primaryKey(),
                                       [&](ovce::Ovce &o) { o.ACS = s(acs); });
        datatest::fetchRow<ovce::VLASNICI>(*session, ovce::VLASNICI::def().primaryKey(), [&](ovce::VLASNICI &v) { v.SH_VLASNIKA = s(ownerCode); });
        datatest::fetchRow<ovce::MESTA>(*session, ovce::MESTA::def().primaryKey(),
                                        [&](ovce::MESTA &m) { m.SH_MESTA = session->record<ovce::VLASNICI>().SH_MESTA; });
    }

    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::MessageRecorder> messages;
    int recno = 0;
};

} // namespace ovcetest
