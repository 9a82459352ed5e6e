#include "codelistprocedures.h"

#include "koze/dictionary/kozetables.h"

#include "families/flock/codelists/flockcodelists.h"
#include "common/frame/rightswindows.h"

namespace koze {

void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockCodeLists<KozeTables>(registry);
    common::registerAssistantWindows<KozeTables>(registry);
}

} // namespace koze
