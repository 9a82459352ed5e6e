#include "kinshipmark.h"

#include "common/registry/registerbatches.h"
#include "families/cattle/dictionary/cowprofile.h"
#include "families/cattle/registry/kinshipfills.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"

namespace krave::reviews {

KinshipMarkResult recomputeKinshipMarks(data::Session &session)
{
    // Marks are only ever set: a mark once given stays, also on a cow whose
    // calvings no longer match (or who has only inseminations left).
    const common::KinshipMarks marks =
        common::markKinship(session, cowProfile(), cattle::kinshipDeclaration<Promene, GRLA>(false));
    return {marks.result, marks.marked};
}

} // namespace krave::reviews
