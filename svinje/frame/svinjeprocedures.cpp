/*
 * Fills the procedure registry with the shared shell, settings and administration procedures, then
 * adds two under names given here: the schema conversion, declared as writing data, and a
 * placeholder that answers with the registry's "not defined" result.
 */
#include "svinjeprocedures.h"

#include "svinjeshellrecords.h"

#include "common/admin/adminprocedures.h"
#include "common/frame/shellprocedures.h"
#include "common/frame/settingswindows.h"

#include "platform/ui/procedureregistry.h"

namespace svinje {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerShellProcedures(registry);
    common::registerSettingsWindows<ShellRecords>(registry);
    // The password of the database login (PromenaLozinke) and the schema
    // conversion of an older database.
    common::registerAdminProcedures(registry);
    registry.add(QStringLiteral("ZZZErrorcode47"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 &common::schemaConversion, ui::DataUse::Writes);
    // The lambda runs after this function has returned, so it captures its own copy of the name.
    const QString extracts = QStringLiteral("BrowseIzvodiNalozi");
    registry.add(extracts, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [extracts](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(extracts); });
}

} // namespace svinje
