#pragma once
// The requests' world on each engine: the horse register's fixture (three
// owners, forty horses) with the owners' places under two regional offices,
// the request and register procedures, and the horse picker replaced by one
// that takes the owner's horse of the name typed (`pickerCalls` counts it).

#include "konji/registry/tests/horsefixture.h"

#include "konji/herdbook/herdbookprocedures.h"
#include "konji/registry/registryprocedures.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/ZAHTEVHB.h"
#include "rudiv_dict/tables/ZAHTEVHBV.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

namespace rudivherdbooktest {

using namespace Qt::StringLiterals;

class HerdBookFixture : public rudivhorsetest::HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override
    {
        rudiv::registerRegistryProcedures(r);
        rudiv::registerHerdBookProcedures(r);
    }

    void SetUp() override
    {
        HorseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        using namespace rudiv;
        for (auto [code, name] : {std::pair{1, "PSS Požarevac"}, std::pair{2, "PSS Sombor"}})
            ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [&](Sluzbe &r) {
                r.SH_SLUZBE = qint16(code);
                r.NAZIV1 = QString::fromUtf8(name);
            }));
        for (auto [code, name, office] : {std::tuple{"12", "Kostolac", 1}, std::tuple{"30", "Sombor", 2}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &r) {
                r.SH_MESTA = QString::fromLatin1(code);
                r.NAZIV = QString::fromUtf8(name);
                r.SH_SLUZBE = qint16(office);
            }));
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '12' WHERE SH_VLASNIKA = '0001'"_s);
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '30' WHERE SH_VLASNIKA = '0002'"_s);
        stubOut(u"IzborKonjaV"_s);
        stubOut(u"IzborKonjaVdnk"_s);
        stubOut(u"KonjiVlasnika"_s);
        stub = [this](const QString &name, const ui::ProcedureCall &call) {
            if (name != "IzborKonjaV"_L1 && name != "IzborKonjaVdnk"_L1 && name != "KonjiVlasnika"_L1)
                return ui::ResponseCode::Cancelled;
            ++pickerCalls;
            if (name == "KonjiVlasnika"_L1) {
                // The owner's horse of the chip typed (or `pickAs`).
                KONJI &k = call.session->record<KONJI>();
                if (!pickAs.isEmpty())
                    k.MIKROCIP = pickAs;
                return call.session->access<KONJI>().open() && call.session->access<KONJI>().fetch(KONJI::Key::PK_MIKROCIP)
                               && k.SH_VLASNIKA.trimmed() == call.session->record<VLASNICI>().SH_VLASNIKA.trimmed()
                           ? ui::ResponseCode::Completed
                           : ui::ResponseCode::Cancelled;
            }
            KONJI &k = call.session->record<KONJI>();
            const QString wanted = pickAs.isEmpty() ? k.IME_GRLA : pickAs;
            k.SH_VLASNIKA = call.session->record<VLASNICI>().SH_VLASNIKA;
            k.IME_GRLA = wanted;
            k.MIKROCIP.clear();
            (void)call.session->access<KONJI>().open();
            // The first horse of that name: the key's chip is the smallest.
            data::Statement s(*call.session, u"SELECT MIKROCIP FROM {KONJI} WHERE SH_VLASNIKA = :o AND IME_GRLA = :n"_s);
            s.bind(u"o"_s, k.SH_VLASNIKA.trimmed());
            s.bind(u"n"_s, wanted);
            if (!s.exec() || !s.next())
                return ui::ResponseCode::Cancelled;
            k.MIKROCIP = s.value(0).toString();
            return call.session->access<KONJI>().fetch(KONJI::Key::PK_MIKROCIP) ? ui::ResponseCode::Completed
                                                                                : ui::ResponseCode::Cancelled;
        };
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Ljubičevo"_s);
        state->setSetting(u"MESTO"_s, u"Požarevac"_s);
    }

    // The request `number` and its owner `owner` in the buffers, as the lists leave them.
    void inBuffers(qint32 number, const QString &owner = QString())
    {
        using namespace rudiv;
        ZAHTEVHB &h = windows->record<ZAHTEVHB>();
        h = ZAHTEVHB();
        h.BROJ = number;
        (void)windows->access<ZAHTEVHB>().open();
        (void)windows->access<ZAHTEVHB>().fetch(ZAHTEVHB::Key::PO_BROJU);
        ZAHTEVHBV &v = windows->record<ZAHTEVHBV>();
        v = ZAHTEVHBV();
        v.BROJ = number;
        v.SH_VLASNIKA = owner;
        (void)windows->access<ZAHTEVHBV>().open();
        (void)windows->access<ZAHTEVHBV>().fetch(ZAHTEVHBV::Key::Po_broju);
        VLASNICI &o = windows->record<VLASNICI>();
        o = VLASNICI();
        o.SH_VLASNIKA = owner;
        (void)windows->access<VLASNICI>().open();
        (void)windows->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA);
    }

    QString rendered(report::ViewReport &print)
    {
        // Each page looked at as a reader of the paper would: no text runs
        // into another one or off the sheet.
        report::testing::CheckedPages text;
        EXPECT_EQ(print.runTo(text, print.request()), report::ReportOutcome::Completed)
            << print.controller().errorString().toStdString();
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    }
    // The print's rendering as checked in (every page is held to its margins by the test program).
    void expectPrint(report::ViewReport &print, const QString &golden)
    {
        report::testing::expectMatchesGolden(rendered(print), QStringLiteral(HERDBOOK_TEST_DATA "/") + golden);
    }

    qint64 scalar(const QString &sql)
    {
        data::Statement s(*session, sql);
        return s.exec() && s.next() ? s.value(0).toLongLong() : -1;
    }

    int pickerCalls = 0;
    QString pickAs;   // the name the picker picks; empty: the name typed
};

} // namespace rudivherdbooktest
