// IspisRemarkiraniGrla: the re-tagged sheep of the period, in the order chosen, the list's
// query narrowing it once (families/flock/registry/retaglog.h).

#include "retagged.h"

#include "common/registry/animalprofile.h"
#include "families/flock/registry/retaglog.h"
#include "ovce/dictionary/ovcetables.h"

using namespace Qt::StringLiterals;

namespace ovce::extracts {

// The print alone: the repeat of a change is the list's (ovce/registry).
const flock::FlockRetagLog &retagLog()
{
    static const flock::FlockRetagLog log = [] {
        flock::FlockRetagLog l = flock::sharedFlockRetagLog<REMARK, Ovce, VLASNICI>(QKeySequence(), {});
        l.pageLabel = u"Page"_s;
        l.printDocument = {.author = u"Ovce"_s, .subject = u"IspisRemarkiraniGrla"_s, .keywords = u"IspisRemarkiraniGrla"_s};
        return l;
    }();
    return log;
}

void registerRetagged(ui::ProcedureRegistry &registry)
{
    flock::registerFlockRetagLogPrint(registry, retagLog());
}

} // namespace ovce::extracts
