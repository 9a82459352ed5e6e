// The central registry's shows: the offices of a year (`SmotreROO`), the
// owners of an office's show (`SmotreVLA`), the rows of an office or an owner
// (`SmotraGrlaROO`, `SmotraGrlaVLA`) and the take into the sheep register,
// over the flock's registry windows of common/shows; a show year taken out
// of an owner's sheep (`ObrisiSmotruVlasnika`).

#include "showprocedures.h"
#include "registryprofile.h"
#include "showtraits_p.h"

#include "ovce_dict/tables/Ovce.h"

#include "families/flock/shows/flockrecordwindows.h"
#include "families/flock/shows/flockregistrywindows.h"
#include "families/flock/shows/flocksheetprint.h"
#include "families/flock/shows/ownershowremoval.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// The sheep register's eight class slots and latest show number.
const flock::shows::FlockShowColumns &sheepShowSlots()
{
    static const flock::shows::FlockShowColumns columns = registryShowProfile().animals;
    return columns;
}

} // namespace

void registerShowProcedures(ui::ProcedureRegistry &r)
{
    flock::shows::registerFlockRecordProcedures<OvceShows>(r);
    flock::shows::registerFlockRegistryProcedures<OvceShows>(r);
    // The register finds an owner's sheep by the code as typed.
    flock::shows::registerOwnersShowRemoval(r, u"ObrisiSmotruVlasnika"_s, sheepShowSlots(), &Ovce::def(),
                                            flock::shows::OwnerMatch::AsTyped);
    flock::shows::registerFlockSheet<OvceShows>(r);
}

} // namespace ovce
