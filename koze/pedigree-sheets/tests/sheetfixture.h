#pragma once
// A Koze database on each engine for the certificates' tests: two owners in
// places of an "NS" and a "BG" office, the program's state, messages
// answered, and helpers that add goats, kids and lactations. The data root is
// the test's folder, so the certificates' files stay in it.

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/PODPOR_O.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"

#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>

#include <memory>

namespace kozetest {

class CertificateTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
        ASSERT_TRUE(QDir().mkpath(core::DataRoot::mlistFolder(QStringLiteral("KOZE"))));
        state = std::make_unique<ui::AppState>();
        messages = std::make_unique<ui::MessageRecorder>(1);
        office(1, "NS");
        office(2, "BG");
        office(3, "");
        place("00001", "Čačak", 1);
        place("00002", "Šid", 2);
        place("00003", "Ub", 3);
        owner("0001", "Farma Šljivik, d.o.o.", "00001");
        owner("0002", "Đurić Ana", "00002");
        owner("0003", "Breeder Jovan", "00003");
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
        datatest::insertRow<koze::Sluzbe>(*session, [&](koze::Sluzbe &o) {
            o.SH_SLUZBE = code;
            o.NAZIV1 = s("Služba ") + QString::number(code);
            o.NS_BG = s(layout);
        });
    }
    void place(const char *code, const char *name, qint16 office)
    {
        datatest::insertRow<koze::MESTA>(*session, [&](koze::MESTA &m) {
            m.SH_MESTA = s(code);
            m.NAZIV = s(name);
            m.SH_SLUZBE = office;
        });
    }
    void owner(const char *code, const char *name, const char *place)
    {
        datatest::insertRow<koze::VLASNICI>(*session, [&](koze::VLASNICI &v) {
            v.SH_VLASNIKA = s(code);
            v.IME = s(name);
            v.SH_MESTA = s(place);
        });
    }
    template<class Fill>
    void goat(const char *acs, const char *tattoo, Fill &&fill)
    {
        datatest::insertRow<koze::Ovce>(*session, [&](koze::Ovce &o) {
            o.ACS = s(acs);
            o.TETOVIR = s(tattoo);
            o.SH_VLASNIKA = s("0001");
            o.POL = s("Ž");
            fill(o);
        });
    }
    void goat(const char *acs, const char *tattoo) { goat(acs, tattoo, [](koze::Ovce &) {}); }
    template<class Fill>
    void kid(Fill &&fill)
    {
        datatest::insertRow<koze::PJAG>(*session, [&](koze::PJAG &p) {
            p.RECNO = QString::number(++recno);
            p.SH_VLASNIKA = s("0001");
            fill(p);
        });
    }
    void kids(const char *column, const char *id, std::initializer_list<const char *> types)
    {
        for (const char *type : types)
            kid([&](koze::PJAG &p) {
                (QByteArray(column) == "IDM" ? p.IDM : p.IDO) = s(id);
                p.TIP = s(type);
            });
    }
    void lactation(const char *id, qint16 year, qint16 number, double milk, double fat, double protein)
    {
        datatest::insertRow<koze::KPROIZ>(*session, [&](koze::KPROIZ &k) {
            k.ID = s(id);
            k.GODINA = year;
            k.RBLAKT = number;
            k.MLEKA_KG = milk;
            k.MMKG = fat;
            k.PROTKG = protein;
        });
    }
    // The goat `acs` with its owner and the owner's place in the buffers, as the lists leave them.
    void current(const char *acs, const char *ownerCode = "0001")
    {
        datatest::fetchRow<koze::Ovce>(*session, koze::Ovce::def().primaryKey(), [&](koze::Ovce &o) { o.ACS = s(acs); });
        datatest::fetchRow<koze::VLASNICI>(*session, koze::VLASNICI::def().primaryKey(),
                                           [&](koze::VLASNICI &v) { v.SH_VLASNIKA = s(ownerCode); });
        datatest::fetchRow<koze::MESTA>(*session, koze::MESTA::def().primaryKey(),
                                        [&](koze::MESTA &m) { m.SH_MESTA = session->record<koze::VLASNICI>().SH_MESTA; });
    }

    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::MessageRecorder> messages;
    int recno = 0;
};

} // namespace kozetest
