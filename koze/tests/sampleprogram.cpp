// The small organisation database the whole-program tests open Koze over.

#include "sampleprogram.h"

#include "koze/frame/kozeprofile.h"
#include "koze/parts.h"

#include "koze_dict/tables/Asist.h"
#include "koze_dict/tables/OOOSIFRE.h"

#include "common/frame/profile.h"
#include "enginetest.h"
#include "platform/ui/procedureregistry.h"

namespace kozetest {

using namespace koze;

void registerEverything(ui::ProcedureRegistry &registry)
{
    // The shell's windows (version check, conversion) read the program's profile.
    common::setProfile(koze::profile());
    registerParts(registry);
}

bool addSampleRows(data::Session &s)
{
    return datatest::insertRow<Asist>(s, [](Asist &a) { a.SHASIST = 1; a.NAZIV = QStringLiteral("Petar Jovanović"); })
           && datatest::insertRow<OOOSIFRE>(s, [](OOOSIFRE &o) { o.IDOOO = QStringLiteral("0812"); });
}

} // namespace kozetest
