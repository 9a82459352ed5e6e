// The commission records: the heads of a show year (`KZapisniciOvceNS`), a
// head's form with the take-over, the rebuild and the numbering
// (`UpdateKZAPO_N_NS`, `SetPreuzimanjeKZ`), a record's items
// (`ZapisnikO_NS`), an item's form (`UpdateKZAPO_NS`) and the prints, over
// the flock's record windows of common/shows.

#include "showprocedures.h"
#include "showtraits_p.h"

#include "families/flock/shows/flockrecordwindows.h"

namespace ovce {

void registerRecordProcedures(ui::ProcedureRegistry &r)
{
    common::shows::flock::registerFlockRecordProcedures<OvceShows>(r);
}

} // namespace ovce
