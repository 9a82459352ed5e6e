// The small organisation database the whole-program tests open Rudiv over.

#include "sampleprogram.h"

#include "konji/frame/rudivprofile.h"
#include "konji/parts.h"

#include "rudiv_dict/tables/Asist.h"

#include "common/frame/profile.h"
#include "enginetest.h"
#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

namespace rudivtest {

using namespace rudiv;

void registerEverything(ui::ProcedureRegistry &registry)
{
    // The shell's windows (settings, version check) read the program's profile.
    common::setProfile(rudiv::profile());
    registerParts(registry);
}

bool addSampleRows(data::Session &s)
{
    return datatest::insertRow<Asist>(s, [](Asist &a) {
        a.SHASIST = 1;
        a.NAZIV = QString::fromUtf8("Petar Jovanović");
    });
}

} // namespace rudivtest
