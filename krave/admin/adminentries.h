#pragma once
// The entry operations of the administrative procedures (registered by
// registerAdminProcedures; each is defined wholly in its own .cpp).
#include "platform/ui/procedure.h"

namespace krave::Internal {

ui::ResponseCode schemaConversion(const ui::ProcedureCall &call);
ui::ResponseCode oldDataMigration(const ui::ProcedureCall &call);
ui::ResponseCode clearExtractMarkProcedure(const ui::ProcedureCall &call);

} // namespace krave::Internal
