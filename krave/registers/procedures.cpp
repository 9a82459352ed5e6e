/*
 * Registers the register procedures through two functions declared here without a header, so a
 * changed signature shows only at link time.
 */
#include "procedures.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

namespace registers {
void registerClosingProcedures(ui::ProcedureRegistry &registry);
void registerRecordProcedures(ui::ProcedureRegistry &registry);
} // namespace registers

void registerRegisterProcedures(ui::ProcedureRegistry &r)
{
    registers::registerClosingProcedures(r);
    registers::registerRecordProcedures(r);
}

} // namespace krave
