// The small organisation database the whole-program tests open Svinje over.

#include "sampleprogram.h"

#include "svinje/frame/svinjeprofile.h"
#include "svinje/parts.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/Paramet.h"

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
              });
}

} // namespace svinjetest
