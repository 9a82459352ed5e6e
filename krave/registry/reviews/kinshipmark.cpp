#include "kinshipmark.h"

#include "common/registry/registerbatches.h"
#include "families/cattle/dictionary/cowprofile.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"

namespace krave::reviews {

KinshipMarkResult recomputeKinshipMarks(data::Session &session)
{
    common::KinshipDeclaration d;
    d.events = &Promene::def();
    d.eventAnimal = Promene::Field::IDG;
    d.eventCalvingDay = Promene::Field::DATUM_T;
    d.eventBull = Promene::Field::BIK_OS;
    d.mark = GRLA::Field::TELE;
    // Marks are only ever set: a mark once given stays, also on a cow whose
    // calvings no longer match (or who has only inseminations left).
    d.clearStale = false;
    const common::KinshipMarks marks = common::markKinship(session, cowProfile(), d);
    return {marks.result, marks.marked};
}

} // namespace krave::reviews
