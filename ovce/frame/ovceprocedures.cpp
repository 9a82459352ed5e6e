#include "ovceprocedures.h"

#include "shellrecords.h"

#include "ovce_dict/tables/OOOSIFRE.h"

#include "common/admin/adminprocedures.h"
#include "common/frame/clientinstaller.h"
#include "common/frame/shellprocedures.h"
#include "common/frame/remotehelp.h"
#include "common/frame/ruminantsettings.h"
#include "common/frame/settingswindows.h"
#include "common/frame/viewpermission.h"

#include "platform/ui/procedureregistry.h"

namespace ovce {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerShellProcedures(registry);
    common::registerSettingsWindows<ShellRecords>(registry);
    common::registerViewPermission(registry, common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_O>(),
                                   QString::fromLatin1(common::ruminantSettings::kRegistrationNumber),
                                   QStringLiteral("DOZVOLI_O"));
    common::registerAdminProcedures(registry);
    registry.add(QStringLiteral("ZZZErrorcode47"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 &common::schemaConversion);
    common::registerClientInstaller(registry, QStringLiteral("InstalacijaSQLClienta"), ui::MessageIcon::Question);
    common::registerRemoteHelp(registry);
}

} // namespace ovce
