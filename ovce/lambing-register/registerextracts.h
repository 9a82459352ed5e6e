#pragma once
// The register's extract for tattooing of one owner ("SPISAK ZA TETOVIRANJE")
// over Ovce's records (families/flock/calvingregister/flockregister.h): the owner's
// lambings with their parents, their marks for a lamb no longer in use
// ("!!!") and for a service no mating plan of the dam covers ("***").

#include "families/flock/calvingregister/flockregister.h"

namespace ovce {

using ExtractRequest = common::FlockExtractRequest;

// The register rows without an owner take their owner at registration
// (every owner's rows); a failure is told by the caller.
data::Result fillMissingOwners(data::Session &session);

std::unique_ptr<report::ViewReport> extractPrint(data::Session &session, const ExtractRequest &request);

// The process-wide choice of the window: only lambs with an ear tag.
bool &onlyTaggedLambs();

} // namespace ovce
