// The small organisation database the whole-program tests open Goveda over.

#include "sampleprogram.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda/parts.h"

#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/EIPERIODI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"
#include "enginetest.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

#include <functional>

namespace govedatest {

using namespace goveda;

void registerEverything(ui::ProcedureRegistry &registry)
{
    // Through the start the program's main runs: the profile made the
    // program's (the shell's windows read it) and what the prints need installed.
    common::registerProgram(goveda::profile(), registry, &goveda::registerParts);
}

bool addSampleRows(data::Session &s)
{
    bool ok = datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = QStringLiteral("00001"); m.NAZIV = QStringLiteral("Čačak"); })
              && datatest::insertRow<Asist>(s, [](Asist &a) { a.SHASIST = 1; a.NAZIV = QStringLiteral("Petar Jovanović"); })
              && datatest::insertRow<Rase>(s, [](Rase &r) { r.RASA = QStringLiteral("SIM"); })
              && datatest::insertRow<BIKOVI>(s, [](BIKOVI &b) { b.HB = QStringLiteral("B1"); b.RASA = QStringLiteral("SIM"); });
    for (const char *code : {"0001", "0002"}) {
        ok = ok && datatest::insertRow<VLASNICI>(s, [code](VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(code);
            v.IME = QString::fromLatin1(code) == QLatin1String("0001") ? QStringLiteral("Ana Đorđević") : QStringLiteral("Bora Šćekić");
            v.SH_MESTA = QStringLiteral("00001");
            v.SHASIST = 1;
            v.GOVEDA = 1;
        });
    }
    // The central database's report periods, so that the e-report windows open.
    for (const char *kind : {"Izlucena", "KZ", "REG", "ZL"}) {
        ok = ok && datatest::insertRow<EIPERIODI>(s, [kind](EIPERIODI &p) {
            p.IZVESTAJ = QString::fromLatin1(kind);
            p.GODINA = 2026;
            p.ODDATUMA = core::dayNumber(2026, 1, 1);
            p.DODATUMA = core::dayNumber(2026, 12, 31);
        });
    }
    const struct { const char *id; const char *name; const char *owner; const char *sex; } animals[] = {
        {"RS200000001", "Milka", "0001", "Ž"}, {"RS200000002", "Cvetka", "0001", "Ž"}, {"RS200000003", "Bata", "0002", "M"}};
    for (const auto &a : animals) {
        ok = ok && datatest::insertRow<GRLA>(s, [&a](GRLA &g) {
            g.IDG = QString::fromLatin1(a.id);
            g.IME_GRLA = QString::fromLatin1(a.name);
            g.SH_VLASNIKA = QString::fromLatin1(a.owner);
            g.POL = QString::fromUtf8(a.sex);
            g.STATUS = QStringLiteral("Ž");
            g.RASA = QStringLiteral("SIM");
            g.OTAC = QStringLiteral("B1");
        });
    }
    return ok;
}

} // namespace govedatest
