#pragma once
// The entry operations of Krave's own administrative procedures (registered
// by registerAdminProcedures; each is defined wholly in its own .cpp).
#include "platform/ui/procedure.h"

namespace krave::Internal {

ui::ResponseCode clearExtractMarkProcedure(const ui::ProcedureCall &call);

} // namespace krave::Internal
