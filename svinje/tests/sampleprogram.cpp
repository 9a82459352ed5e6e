// The small organisation database the whole-program tests open Svinje over.

#include "sampleprogram.h"

#include "svinje/frame/svinjeprofile.h"
#include "svinje/parts.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Paramet.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/frame/profile.h"
#include "enginetest.h"
#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

namespace svinjetest {

using namespace svinje;

void registerEverything(ui::ProcedureRegistry &registry)
{
    // The shell's windows (the version check) read the program's profile.
    common::setProfile(svinje::profile());
    registerParts(registry);
}

namespace {

// An office, a place, a breed, an owner with a sow and a boar.
bool addSampleHerd(data::Session &s)
{
    bool ok = datatest::insertRow<Sluzbe>(s, [](Sluzbe &o) {
        o.SH_SLUZBE = 1;
        o.NAZIV1 = QString::fromUtf8("PSS Čačak");
    });
    ok = ok && datatest::insertRow<MESTA>(s, [](MESTA &p) {
        p.SH_MESTA = QStringLiteral("32000");
        p.NAZIV = QString::fromUtf8("Čačak");
        p.SH_SLUZBE = 1;
    });
    ok = ok && datatest::insertRow<Rase>(s, [](Rase &b) {
        b.RASA = QStringLiteral("Landras");
        b.IDRASE = 2;
    });
    ok = ok && datatest::insertRow<VLASNICI>(s, [](VLASNICI &o) {
        o.SH_VLASNIKA = QStringLiteral("0001");
        o.IME = QString::fromUtf8("Đorđević Milan");
        o.SH_MESTA = QStringLiteral("32000");
    });
    struct Pig
    {
        const char *id;
        const char *tattoo;
        const char *sex;
        int born;
    };
    for (const Pig &p : {Pig{"RS0000000001", "1001", "Ž", 80000}, Pig{"RS0000000002", "1002", "M", 80400}})
        ok = ok && datatest::insertRow<SVINJE>(s, [&](SVINJE &a) {
            a.ID = QString::fromLatin1(p.id);
            a.TETOVIR = QString::fromLatin1(p.tattoo);
            a.POL = QString::fromUtf8(p.sex);
            a.DATUM = p.born;
            a.SH_VLASNIKA = QStringLiteral("0001");
            a.SH_MESTA = QStringLiteral("32000");
            a.SH_SLUZBE = 1;
            a.RASA = QStringLiteral("Landras");
        });
    return ok;
}

} // namespace

bool addSampleRows(data::Session &s)
{
    // Rows the start does not make itself (it seeds the settings and the book
    // "XX"), so that they go in before and after it alike.
    return datatest::insertRow<Paramet>(s, [](Paramet &p) {
               p.RB = 14;
               p.OPIS = QStringLiteral("Napomena");
               p.PODACI = QString::fromUtf8("Čačak, Šumadija");
           })
           && datatest::insertRow<Knjige>(s, [](Knjige &k) {
                  k.KNJIGA = QStringLiteral("A1");
                  k.NAZIV = QString::fromUtf8("Knjiga prašenja A1");
              })
           && addSampleHerd(s);
}

} // namespace svinjetest
