#pragma once
// The pig register's world on each engine: the registry's procedures, small
// pickers of the owners, breeders and breeds, and a herd of forty pigs of
// three owners (tattoos 101 to 140; every third pig a boar; pig 140 culled,
// pig 139 out of the extract), with a sow of owner 0001 that has litters and
// matings.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/registry/registryprocedures.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

namespace svinje_registry_test {

using namespace Qt::StringLiterals;

using namespace svinje_codelists_test;

class PigFixture : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        svinje::registerRegistryProcedures(r);
        // The owners' list as a plain picker.
        r.add(u"BrowseVlasnici"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
              [](const ui::ProcedureCall &call) {
                  ui::ListDeclaration d;
                  d.title = u"VLASNICI"_s;
                  d.table<svinje::VLASNICI>();
                  d.column(svinje::VLASNICI::Field::SH_VLASNIKA);
                  d.order(u"&1) Sifra"_s, svinje::VLASNICI::Key::Po_ShVlasnika);
                  return ui::ListWindow::run(call, d);
              });
    }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        for (auto [code, name] : {std::pair{"0001", "Petrović Marko"}, std::pair{"0002", "Farma Dubravica"},
                                  std::pair{"0003", "Jovanović Ana"}})
            ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(s, [&](svinje::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QString::fromUtf8(name);
            }));
        ASSERT_TRUE(datatest::insertRow<svinje::Rase>(s, [](svinje::Rase &r) { r.RASA = u"VELIKI JORKSIR"_s; }));
        for (int i = 1; i <= 40; ++i)
            ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(s, [&](svinje::SVINJE &p) {
                p.SH_VLASNIKA = owner(i);
                p.SH_ODG = owner(i);
                p.TETOVIR = QString::number(100 + i);
                p.ID = u"RS%1"_s.arg(7000 + i);
                p.POL = i % 3 == 0 ? u"M"_s : u"Ž"_s;
                p.STATUS = i == 40 ? u"I"_s : u"Ž"_s;
                p.DATUM_I = i == 40 ? core::dayNumber(2025, 5, 1) : 0;
                p.IZBACI_IZVOD = i == 39 ? 1 : 0;
                p.RASA = u"VELIKI JORKSIR"_s;
                p.DATUM = core::dayNumber(2023, 1, 1) + i;
            }));
        // Sow 101 of owner 0001: two litters and two matings, by boar 103.
        for (int n = 1; n <= 2; ++n) {
            ASSERT_TRUE(datatest::insertRow<svinje::SPRAS>(s, [&](svinje::SPRAS &l) {
                l.SH_VLAM = u"0001"_s;
                l.TETOVIRM = u"101"_s;
                l.SH_VLAO = u"0003"_s;
                l.TETOVIRO = u"103"_s;
                l.DATUM = core::dayNumber(2024, 3 * n, 10);
                l.RECNO = QString::number(n);
                l.LEGLO = qint16(n);
            }));
            ASSERT_TRUE(datatest::insertRow<svinje::PRIPUST>(s, [&](svinje::PRIPUST &m) {
                m.SH_V = u"0001"_s;
                m.TETOVIR_K = u"101"_s;
                m.SH_O = u"0003"_s;
                m.TETOVIR_O = u"103"_s;
                m.DATUM = core::dayNumber(2023, 11 + n - 1, 1);
            }));
        }
    }

    // Pig i belongs to owner 0001, 0002 or 0003 in turn.
    static QString owner(int i) { return u"000%1"_s.arg((i - 1) % 3 + 1); }

    // Calls a form of the register on the pig with this tattoo (empty: a new pig).
    ui::ResponseCode runPigForm(const QString &form, ui::RequestCode request, const QString &tattoo,
                                const std::function<void(ui::FormWindow &)> &act)
    {
        windows->record<svinje::SVINJE>() = svinje::SVINJE();
        if (!tattoo.isEmpty()) {
            data::Statement st(*windows, u"SELECT * FROM {SVINJE} WHERE TETOVIR = :t"_s);
            st.bind(u"t"_s, tattoo);
            EXPECT_TRUE(st.exec() && st.next());
            EXPECT_TRUE(st.readInto(windows->record<svinje::SVINJE>()));
        }
        return callWindow(form, request, [&](ui::WindowController &w) { act(asForm(w)); });
    }

    QString pigValue(const QString &tattoo, const QString &column)
    {
        return rows(u"SELECT "_s + column + u" FROM {SVINJE} WHERE TETOVIR = :t"_s, {{u"t"_s, tattoo}}).value(0);
    }
};

} // namespace svinje_registry_test
