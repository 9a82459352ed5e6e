// The small organisation database the whole-program tests open Rudiv over.

#include "sampleprogram.h"

#include "konji/frame/rudivprofile.h"
#include "konji/parts.h"

#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIGOO.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/Usluge.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/frame/profile.h"
#include "enginetest.h"
#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

namespace rudivtest {

using namespace rudiv;

// Besides filling the registry it sets the program's profile, so a call changes state outside the
// registry it is given.
void registerEverything(ui::ProcedureRegistry &registry)
{
    // The shell's windows (settings, version check) read the program's profile.
    common::setProfile(rudiv::profile());
    registerParts(registry);
}

// Returns false once an insert fails: each step is guarded by `ok &&`, so no later row is tried,
// and rows already inserted are not taken back here. The rows refer to one another by value, so a
// code changed in one has to be changed wherever it is repeated.
bool addSampleRows(data::Session &s)
{
    // An assistant, a place, a service, an owner with a mare and a stallion of one breed.
    struct Horse
    {
        const char *chip;
        const char *name;
        // Holds UTF-8, since "Ž" is more than one byte, so it is read with fromUtf8 like the name;
        // the chip is digits alone and fromLatin1 is enough.
        const char *sex;
        int born;
    };
    bool ok = datatest::insertRow<Asist>(s, [](Asist &a) {
        a.SHASIST = 1;
        a.NAZIV = QString::fromUtf8("Petar Jovanović");
    });
    ok = ok && datatest::insertRow<MESTA>(s, [](MESTA &m) {
        m.SH_MESTA = QStringLiteral("11000");
        m.NAZIV = QString::fromUtf8("Čačak");
    });
    ok = ok && datatest::insertRow<Usluge>(s, [](Usluge &u) {
        u.ARTIKAL = QStringLiteral("01");
        u.NAZIV = QString::fromUtf8("Upis ždrebeta");
        u.JM = QStringLiteral("kom");
        u.CENA = 1500;
    });
    ok = ok && datatest::insertRow<RASE>(s, [](RASE &r) {
        r.RASA = QStringLiteral("Lipicaner");
        // KONJIGOO points to the breed by this number, while KONJI repeats the text in RASA.
        r.IDRASE = 7;
    });
    ok = ok && datatest::insertRow<VLASNICI>(s, [](VLASNICI &v) {
        v.SH_VLASNIKA = QStringLiteral("0001");
        v.IME = QString::fromUtf8("Đorđević Milan");
        v.SH_MESTA = QStringLiteral("11000");
        v.OVCEKOZE = 1;   // the program's own owner: only such are listed
    });
    for (const Horse &h : {Horse{"688000000012345", "Favory Bistra", "M", 80000},
                           Horse{"688000000012346", "Zora", "Ž", 80500}})
        ok = ok && datatest::insertRow<KONJI>(s, [&](KONJI &k) {
            k.MIKROCIP = QString::fromLatin1(h.chip);
            k.IME_GRLA = QString::fromUtf8(h.name);
            k.POL = QString::fromUtf8(h.sex);
            k.DATUM = h.born;
            k.SH_VLASNIKA = QStringLiteral("0001");
            k.RASA = QStringLiteral("Lipicaner");
            // Both horses get this value; it does not come from `h.sex`, though the mare's sex is
            // the same letter.
            k.STATUS_GRLA = QString::fromUtf8("Ž");
        });
    // The mare's origin record and her row in the main organisation's registry.
    ok = ok && datatest::insertRow<POREKLO>(s, [](POREKLO &p) {
        p.IME_GRLA = QStringLiteral("Zora");
        // Name and chip repeat the second horse of the loop above, which ties this record to her
        // KONJI row.
        p.MIKROCIP = QStringLiteral("688000000012346");
        p.POL = QString::fromUtf8("Ž");
        p.KLJUC = 501;
        // The sire named in O_IME is the stallion inserted above; the dam, Bistra, has no KONJI
        // row.
        p.OKLJUC = 502;
        p.MKLJUC = 503;
        p.M_IME = QStringLiteral("Bistra");
        p.O_IME = QStringLiteral("Favory Bistra");
    });
    ok = ok && datatest::insertRow<KONJIGOO>(s, [](KONJIGOO &g) {
        // The same three keys as in the POREKLO row: 501, 502 and 503.
        g.GRLO = 501;
        g.OTAC = 502;
        g.MAJKA = 503;
        g.IME_GRLA = QStringLiteral("Zora");
        g.MIKROCIP = QStringLiteral("688000000012346");
        g.GODROD = 2019;
        g.RASA = 7;
        g.RASANAZIV = QStringLiteral("LIPICANER");
    });
    return ok;
}

} // namespace rudivtest
