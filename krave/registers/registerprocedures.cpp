/*
 * Puts Krave's register procedures into the procedure registry, one call for each group. The
 * functions are declared here by hand, so each signature must match its definition or the link
 * fails. A new group needs both a declaration and a call.
 */
#include "registerprocedures.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

namespace registers {
void registerClosingProcedures(ui::ProcedureRegistry &registry);
void registerRecordProcedures(ui::ProcedureRegistry &registry);
void registerReviewProcedures(ui::ProcedureRegistry &registry);
void registerQuarterlyListProcedures(ui::ProcedureRegistry &registry);
void registerInseminationProcedures(ui::ProcedureRegistry &registry);
void registerWithoutNumberProcedures(ui::ProcedureRegistry &registry);
} // namespace registers

void registerRegisterProcedures(ui::ProcedureRegistry &r)
{
    registers::registerClosingProcedures(r);
    registers::registerRecordProcedures(r);
    registers::registerReviewProcedures(r);
    registers::registerQuarterlyListProcedures(r);
    registers::registerInseminationProcedures(r);
    registers::registerWithoutNumberProcedures(r);
}

} // namespace krave
