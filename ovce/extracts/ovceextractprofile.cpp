/*
 * Builds the extract profile from `OvceTables` and the ram's sex code on the first call and
 * answers that same instance afterwards.
 */
#include "ovceextractprofile.h"

#include "families/flock/extracts/flockprofile.h"

#include "ovce/dictionary/ovcetables.h"

namespace ovce::extracts {

const common::extracts::ExtractProfile &extractProfile()
{
    static const common::extracts::ExtractProfile profile =
        flock::extracts::flockExtractProfile<OvceTables>(QStringLiteral("M"));
    return profile;
}

} // namespace ovce::extracts
