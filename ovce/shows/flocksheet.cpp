// ZapisnikV: the commission record of the owner's flock in the owners'
// buffer, over the flock sheet of common/shows in the sheep's words.

#include "flocksheet.h"

#include "showtraits_p.h"

#include "families/flock/shows/flocksheetprint.h"

namespace ovce {

std::unique_ptr<report::ViewReport> flockSheetPrint(data::Session &session)
{
    return common::shows::flock::flockSheetPrint<OvceShows>(session);
}

} // namespace ovce
