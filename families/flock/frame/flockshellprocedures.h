#pragma once
// The shell's procedures the small flocks' programs register alike, over the
// program's shell records (ShellRecords, common/frame/shelltables.h) and the
// switch of its organisation's central row that allows the view (`viewSwitch`,
// its box named `boxName`): the shell's windows, the settings windows,
// DozvoliUvid, the administration, the schema conversion ZZZErrorcode47, the
// SQL client's installer InstalacijaSQLClienta (asked as a question) and the
// remote help.
//
//     flock::registerFlockShellProcedures<ShellRecords>(
//         registry, common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_K>(), u"DOZVOLI_K"_s);

#include "common/admin/adminprocedures.h"
#include "common/frame/clientinstaller.h"
#include "common/frame/remotehelp.h"
#include "common/frame/ruminantsettings.h"
#include "common/frame/settingswindows.h"
#include "common/frame/shellprocedures.h"
#include "common/frame/viewpermission.h"

#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>

namespace flock {

template<class ShellRecords>
void registerFlockShellProcedures(ui::ProcedureRegistry &registry, common::ViewSwitch viewSwitch, const QString &boxName)
{
    common::registerShellProcedures(registry);
    common::registerSettingsWindows<ShellRecords>(registry);
    registerViewPermission(registry, viewSwitch, QString::fromLatin1(common::ruminantSettings::kRegistrationNumber), boxName);
    common::registerAdminProcedures(registry);
    registry.add(QStringLiteral("ZZZErrorcode47"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 &common::schemaConversion);
    common::registerClientInstaller(registry, QStringLiteral("InstalacijaSQLClienta"), ui::MessageIcon::Question);
    common::registerRemoteHelp(registry);
}

} // namespace flock
