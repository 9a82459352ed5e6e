// The small organisation database the whole-program tests open Ovce over.

#include "sampleprogram.h"

#include "ovce/frame/ovceprofile.h"
#include "ovce/parts.h"

#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OOOSIFRE.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "families/flock/registry/tests/support/sampleflock.h"

#include "common/frame/profile.h"
#include "enginetest.h"
#include "platform/ui/procedureregistry.h"

namespace ovcetest {

using namespace ovce;

// Sets the profile before registerParts(), so it is already in place when the parts are
// registered.
void registerEverything(ui::ProcedureRegistry &registry)
{
    // The shell's windows (version check, conversion) read the program's profile.
    common::setProfile(ovce::profile());
    registerParts(registry);
}

// The inserts are chained with &&, so the first that fails skips the rest and gives false; rows
// inserted before it are not taken back here.
bool addSampleRows(data::Session &s)
{
    // "RS" and "Pramenka" repeat the marks and breed of OvceProgram in sampleprogram.h; change
    // them together.
    return datatest::insertRow<Asist>(s, [](Asist &a) { a.SHASIST = 1; a.NAZIV = QStringLiteral("Petar Jovanović"); })
           && datatest::insertRow<OOOSIFRE>(s, [](OOOSIFRE &o) { o.IDOOO = QStringLiteral("0812"); })
           && flocktest::addSampleFlock<Sluzbe, MESTA, Rase, VLASNICI, Ovce>(s, QStringLiteral("RS"), QStringLiteral("Pramenka"));
}

} // namespace ovcetest
