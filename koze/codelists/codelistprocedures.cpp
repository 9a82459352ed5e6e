#include "codelistprocedures.h"

#include "koze/dictionary/kozetables.h"

#include "families/flock/codelists/flockcodelists.h"
#include "common/frame/rightswindows.h"

namespace koze {

void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockCodeLists<KozeTables>(registry);
    // The assistants' print runs as the forms do: not from a list opened to view.
    common::registerAssistantWindows<KozeTables>(registry, ui::LocatorKind::Step, false, false);
}

} // namespace koze
