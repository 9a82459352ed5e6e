#pragma once
// The registry a procedure calls others through: its frame's, else the program's.

#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

namespace svinje {

inline ui::ProcedureRegistry &registryOf(const ui::ProcedureCall &call)
{
    return call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
}

} // namespace svinje
