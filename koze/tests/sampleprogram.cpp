// The small organisation database the whole-program tests open Koze over.

#include "sampleprogram.h"

#include "koze/frame/kozeprofile.h"
#include "koze/parts.h"

#include "koze_dict/tables/Asist.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/OOOSIFRE.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/registry/tests/support/sampleflock.h"

#include "common/frame/profile.h"
#include "enginetest.h"
#include "platform/ui/procedureregistry.h"

namespace kozetest {

using namespace koze;

// Calling this also changes the program-wide profile, not just the registry it is given.
void registerEverything(ui::ProcedureRegistry &registry)
{
    // The shell's windows (version check, conversion) read the program's profile.
    common::setProfile(koze::profile());
    registerParts(registry);
}

// The inserts are chained with &&, so the first one refused stops the rest and gives false; rows
// already added are not taken back here.
bool addSampleRows(data::Session &s)
{
    // "RK" and "Sanska" must stay equal to KozeProgram::marks and KozeProgram::breed in the
    // header, which describe this same flock to the shared tests.
    return datatest::insertRow<Asist>(s, [](Asist &a) { a.SHASIST = 1; a.NAZIV = QStringLiteral("Petar Jovanović"); })
           && datatest::insertRow<OOOSIFRE>(s, [](OOOSIFRE &o) { o.IDOOO = QStringLiteral("0812"); })
           && flocktest::addSampleFlock<Sluzbe, MESTA, Rase, VLASNICI, Ovce>(s, QStringLiteral("RK"), QStringLiteral("Sanska"));
}

} // namespace kozetest
