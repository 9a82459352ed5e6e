/*
 * Builds the common starting data for the parameterised reproduction tests and gives them short
 * helpers for adding to it. SetUp runs the base fixture first, then writes the place, the owners
 * and the pigs through the shared session. The litter and mating helpers insert rows for sow 101
 * of owner 0001, so they rely on those codes staying as seeded. Tests then adjust single columns
 * with SQL, or load the windows' record buffer before opening a window.
 */
#pragma once
// The litters' world on each engine: the reproduction procedures, a plain
// breeders' picker, two owners (0001 in place 11000 of organisation 5, 0002
// keeping registers of his own), sow 101 and boar 103 of owner 0001 and a
// sow 104 of breeder 0001 that a litter may wrongly name as its boar.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/reproduction/svinjereproductionprocedures.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

namespace svinje_reproduction_test {

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;

class LitterFixture : public CodeListFixture
{
protected:
    // A derived fixture that overrides this to add procedures must call it first, or the
    // reproduction windows are not registered.
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        svinje::registerReproductionProcedures(r);
        r.add(u"SelectODGAJIVAC"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
              [](const ui::ProcedureCall &call) {
                  ui::ListDeclaration d;
                  d.title = u"ODGAJIVAČI"_s;
                  d.table<svinje::ODGAJIVAC>();
                  d.column(svinje::ODGAJIVAC::Field::SH_VLASNIKA);
                  d.order(u"&1) Sifra"_s, svinje::ODGAJIVAC::Key::Po_ShVlasnika);
                  return ui::ListWindow::run(call, d);
              });
    }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the state is
        // checked here before the session is used. Derived SetUps repeat the check for the same
        // reason.
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<svinje::MESTA>(s, [](svinje::MESTA &m) {
            m.SH_MESTA = u"11000"_s;
            m.NAZIV = u"Požarevac"_s;
            m.SH_SLUZBE = 5;
        }));
        for (auto [code, name, own] : {std::tuple{"0001", "Petrović Marko", 0}, std::tuple{"0002", "Farma Dubravica", 1}})
            ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(s, [&](svinje::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                // The name holds a letter outside ASCII, so it is decoded as UTF-8; the codes are
                // plain digits.
                r.IME = QString::fromUtf8(name);
                r.SH_MESTA = u"11000"_s;
                r.POSEBANREG = qint16(own);
            }));
        for (auto [tattoo, sex] : {std::pair{"101", "Ž"}, std::pair{"103", "M"}, std::pair{"104", "Ž"}})
            ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(s, [&](svinje::SVINJE &p) {
                p.SH_VLASNIKA = u"0001"_s;
                p.SH_ODG = u"0001"_s;
                p.TETOVIR = QString::fromLatin1(tattoo);
                p.ID = u"RS"_s + QString::fromLatin1(tattoo);
                p.POL = QString::fromUtf8(sex);
                p.RASA = u"VELIKI JORKSIR"_s;
                p.DATUM = core::dayNumber(2022, 1, 1);
            }));
    }

    // A mating of sow 101 by boar 103, `days` before `farrowing`.
    void mating(qint32 farrowing, int days, const QString &boar = u"103"_s)
    {
        // The mating date is counted back from the farrowing: farrowing day 1000 with days 114
        // gives 886. A failed insert ends only this helper, not the calling test.
        ASSERT_TRUE(datatest::insertRow<svinje::PRIPUST>(*session, [&](svinje::PRIPUST &m) {
            m.SH_V = u"0001"_s;
            m.TETOVIR_K = u"101"_s;
            m.SH_O = u"0001"_s;
            m.TETOVIR_O = boar;
            m.DATUM = farrowing - days;
        }));
    }

    // Sets only the sow, the day and the record number. Tests fill in sire, parity or piglet
    // counts afterwards by RECNO, so each litter in a test needs its own.
    void litter(qint32 day, const QString &recno)
    {
        ASSERT_TRUE(datatest::insertRow<svinje::SPRAS>(*session, [&](svinje::SPRAS &l) {
            l.SH_VLAM = u"0001"_s;
            l.TETOVIRM = u"101"_s;
            l.DATUM = day;
            l.RECNO = recno;
        }));
    }

    // The sow in the windows' pig buffer, as the pig lists leave her.
    void currentSow()
    {
        svinje::SVINJE &p = windows->record<svinje::SVINJE>();
        // Assigning a fresh record through the reference clears whatever an earlier step left in
        // the shared buffer. Only the owner and tattoo are then set; nothing is read from the
        // database.
        p = svinje::SVINJE();
        p.SH_VLASNIKA = u"0001"_s;
        p.TETOVIR = u"101"_s;
    }
};

} // namespace svinje_reproduction_test
