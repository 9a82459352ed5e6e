/*
 * Adds Krave's two administrative windows and one process to the registry, after the shared set of
 * common.
 */
#include "procedures.h"

#include "adminentries.h"

#include "common/admin/procedures.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerAdminProcedures(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // Callers that look up PromenaLozinke rely on this call, as none of the entries added below
    // carries that name.
    common::registerAdminProcedures(registry);
    registry.add(QStringLiteral("ZZZErrorcode47"), ProcedureKind::PlainWindow, SessionUse::OwnSession,
                 &Internal::schemaConversion);
    registry.add(QStringLiteral("PreuzmiStariProgram"), ProcedureKind::PlainWindow, SessionUse::OwnSession,
                 &Internal::oldDataMigration);
    registry.add(QStringLiteral("UkloniOznakuIzvoda"), ProcedureKind::Process, SessionUse::OwnSession,
                 &Internal::clearExtractMarkProcedure);
}

} // namespace krave
