/*
 * Hands the caller's one registry to two registrars in turn, lists first.
 */
#include "procedures.h"

#include "lambinglists.h"
#include "registerentry.h"

namespace ovce {

void registerLambingRegisterProcedures(ui::ProcedureRegistry &registry)
{
    registerLambingLists(registry);
    registerRegisterEntry(registry);
}

} // namespace ovce
