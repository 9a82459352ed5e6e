// The extract for tattooing: common/calvingregister's over Ovce's records.

#include "registerextracts.h"

#include "lambingprofile.h"

namespace ovce {

bool &onlyTaggedLambs()
{
    return common::flockOnlyTagged();
}

data::Result fillMissingOwners(data::Session &session)
{
    return common::fillFlockMissingOwners<LambingRecords>(session);
}

std::unique_ptr<report::ViewReport> extractPrint(data::Session &session, const ExtractRequest &request)
{
    return common::flockExtractPrint<LambingRecords>(session, request);
}

} // namespace ovce
