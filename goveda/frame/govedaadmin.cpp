#include "govedaadmin.h"

#include "govedamigration.h"
#include "govedaschemasteps.h"
#include "govedashellrecords.h"

#include "common/admin/adminprocedures.h"
#include "common/frame/profile.h"
#include "common/frame/remotehelp.h"
#include "common/frame/rightswindows.h"

#include "platform/ui/procedureregistry.h"

namespace goveda {

void registerAdministration(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    common::registerAdminProcedures(registry, {.passwordOk = QStringLiteral("&OK")});
    // The rights' list keeps its last order and its print after "&Delete";
    // Ctrl+H in its form recalls the last assistant saved since the start.
    common::registerRightsList<ShellRecords>(registry, true, false, true);
    registry.add(QStringLiteral("ZZZErrorcode47"), ProcedureKind::PlainWindow, SessionUse::OwnSession,
                 &common::schemaConversion);
    registry.add(QStringLiteral("PreuzmiStariProgram"), ProcedureKind::PlainWindow, SessionUse::OwnSession,
                 &common::oldDataMigration);
    common::registerRemoteHelp(registry, ui::MessageIcon::Exclamation);
    // The work-list prints by place are not defined in this program.
    for (const char *procedure : {"RListDM", "RListM"}) {
        const QString name = QString::fromLatin1(procedure);
        registry.add(name, ProcedureKind::Report, SessionUse::CallersSession,
                     [name](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(name); });
    }
}

void addAdministration(common::Profile &profile)
{
    profile.schemaSteps = schemaSteps();
    profile.schemaUpgrade = common::upgradeAtOpening(profile.schemaSteps);
    profile.oldFiles = oldFileMigration();
}

} // namespace goveda
