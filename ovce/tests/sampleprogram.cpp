// The small organisation database the whole-program tests open Ovce over.

#include "sampleprogram.h"

#include "ovce/frame/ovceprofile.h"
#include "ovce/parts.h"

#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/OOOSIFRE.h"

#include "common/frame/profile.h"
#include "enginetest.h"
#include "platform/ui/procedureregistry.h"

namespace ovcetest {

using namespace ovce;

void registerEverything(ui::ProcedureRegistry &registry)
{
    // The shell's windows (version check, conversion) read the program's profile.
    common::setProfile(ovce::profile());
    registerParts(registry);
}

bool addSampleRows(data::Session &s)
{
    return datatest::insertRow<Asist>(s, [](Asist &a) { a.SHASIST = 1; a.NAZIV = QStringLiteral("Petar Jovanović"); })
           && datatest::insertRow<OOOSIFRE>(s, [](OOOSIFRE &o) { o.IDOOO = QStringLiteral("0812"); });
}

} // namespace ovcetest
