/*
 * Fills the procedure registry that turns the names used by menu and toolbar into windows. It
 * works in two phases: registerProcedures adds the start-up's entries, and keepSingleInstanceLists
 * later wraps two lists that are not among them.
 */
#include "rudivprocedures.h"

#include "rudivmenu.h"
#include "rudivperioddialogs.h"
#include "rudivshellrecords.h"
#include "singleinstance.h"

#include "common/admin/adminprocedures.h"
#include "common/frame/shellprocedures.h"
#include "common/frame/remotehelp.h"
#include "common/frame/settingswindows.h"

#include "platform/ui/procedureregistry.h"

namespace rudiv {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerShellProcedures(registry);
    // The settings windows are built on ShellRecords, the same record types from which the profile
    // makes its tables.
    common::registerSettingsWindows<ShellRecords>(registry);
    // PromenaLozinke, and the schema steps again from File / "Errorcode 47".
    common::registerAdminProcedures(registry);
    registry.add(QStringLiteral("ZZZErrorcode47"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 &common::schemaConversion);
    registerPeriodDialogs(registry);
    // The two tools are the installation's commands ([RemoteHelp] QuickAssist, AnyDesk).
    common::registerRemoteHelpChoice(registry, {
        {QStringLiteral("Quick Assist"), QStringLiteral("QuickAssist"), QStringLiteral("quickassist.exe")},
        {QStringLiteral("AnyDesk"), QStringLiteral("AnyDesk"), QStringLiteral("AnyDesk.exe")},
    });
}

void keepSingleInstanceLists(ui::ProcedureRegistry &registry)
{
    // Latin-1 is enough here because both names are plain ASCII.
    keepSingleInstance(registry, {QString::fromLatin1(kHorseList), QString::fromLatin1(kOwnerList)});
}

} // namespace rudiv
