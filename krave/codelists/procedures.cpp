#include "procedures.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    // The district print has no layout of its own: it answers with the
    // platform's "procedure not defined" message.
    registry.add(QStringLiteral("IspisTrezor"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) {
                     return ui::ProcedureRegistry::notDefined(QStringLiteral("IspisTrezor"));
                 });
}

} // namespace krave
