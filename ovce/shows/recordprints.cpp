/*
 * Binds the flock's commission record prints to the sheep through OvceShows; the arguments pass
 * through unchanged and the caller owns the returned report.
 */
#include "recordprints.h"

#include "showtraits_p.h"

#include "families/flock/shows/flockrecordwindows.h"

namespace ovce {

std::unique_ptr<report::ViewReport> commissionRecordPrint(data::Session &session, bool autochthonous)
{
    return common::shows::flock::commissionRecordPrint<OvceShows>(session, autochthonous);
}

std::unique_ptr<report::ViewReport> yearsRecordsPrint(data::Session &session, int year, bool byName)
{
    return common::shows::flock::yearsRecordsPrint<OvceShows>(session, year, byName);
}

} // namespace ovce
