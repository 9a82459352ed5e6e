/*
 * Makes the registry's show prints by instantiating the flock's templates with OvceShows. The
 * session passes through unchanged, so its buffers must be filled beforehand, and the caller owns
 * the returned report.
 */
#include "registryprints.h"

#include "showtraits_p.h"

#include "families/flock/shows/flockregistrywindows.h"

namespace ovce {

std::unique_ptr<report::ViewReport> officeSummaryPrint(data::Session &session)
{
    return common::shows::flock::officeSummaryPrint<OvceShows>(session);
}

std::unique_ptr<report::ViewReport> ownerSummaryPrint(data::Session &session)
{
    return common::shows::flock::ownerSummaryPrint<OvceShows>(session);
}

std::unique_ptr<report::ViewReport> showRowsPrint(data::Session &session, bool oneOwner)
{
    return common::shows::flock::showRowsPrint<OvceShows>(session, oneOwner);
}

} // namespace ovce
